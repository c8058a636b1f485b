#pragma once
// The numbers a voyage is balanced with. They live together so that the
// economy can be read (and retuned) in one place:
//
//   A hop is one leg of 2 × kStopSpacing at kCruiseSpeed, 6 seconds of game
//   time, so it burns 21 points of fuel and of food. Ten hops burn 210 of
//   each; the ship starts full (100), so a voyage needs about 110 points of
//   fuel bought (11 units at 5..25 dollars) and rather less food, since the
//   hunting grounds pay crystals in food. With 600 dollars, the event tolls
//   and a cure or two, that leaves a careful player little to spare: buying a
//   few units at every store reaches the tenth hop, buying nothing runs the
//   tanks dry around the fifth.
#include "engine/core/Math.h"

namespace starhop::tuning {

// ---- The voyage -------------------------------------------------------------
inline constexpr float kStartFuel = 100.0f;  // percent
inline constexpr float kStartFood = 100.0f;
inline constexpr int kHops = 10;             // planets to reach

// ---- The ship view -----------------------------------------------------------
inline constexpr float kCruiseSpeed = 40.0f;   // world units per second
inline constexpr float kStopSpacing = 120.0f;  // 3 s apart at cruising speed
// Two stops a hop: an event in open space, then the planet with its store.
inline constexpr int kStopsPerHop = 2;
inline constexpr float kStopDepth = 4.0f;      // the stop triggers' thickness
inline constexpr float kStopWidth = 80.0f;
// The travelled planet is copied below the course, just beyond its stop.
inline constexpr engine::Vector3 kPlanetCopyOffset{0.0f, -70.0f, 100.0f};

// ---- The star map --------------------------------------------------------------
// The rows must sit between the cover's steps, so that every travel uncovers
// exactly the next row (the cover's near edge is its position).
inline constexpr float kMapX = -2588.7f;
inline constexpr float kRowZ0 = -1590.0f;
inline constexpr float kRowSpacing = 350.0f;
inline constexpr int kRows = 11;  // the tenth hop's row and one glimpse beyond
inline constexpr float kColumnSpacing = 190.0f;
// One row ahead only: at least 300, at most 400 along -z.
inline constexpr float kShortestHop = 300.0f;
inline constexpr float kFarthestReach = -400.0f;
inline constexpr float kMapPlanetScale = 34.0f;      // world units of radius
inline constexpr float kMapPlanetPickRadius = 2.2f;  // collider, in planet radii
inline constexpr float kHopMarkRadius = 50.0f;       // the glow under a reachable planet
inline constexpr int kSpareMapPlanets = 2;           // pool planets left off the map
inline constexpr int kPlanetResolution = 24;
inline constexpr int kMinSpin = 6, kMaxSpin = 30;    // degrees per second
// The map camera: high above the plane, panning 1700 units toward the end.
inline constexpr float kMapCameraHeight = 600.0f;
inline constexpr float kMapCameraStartZ = -2265.0f;
inline constexpr float kMapHalfLength = 900.0f;  // along z, always in view
inline constexpr float kMapHalfWidth = 330.0f;   // across the columns, with room for the bars
// Opened for a hop, the map shows the next row this far right of the middle.
inline constexpr float kMapLeadZ = 0.3f * kMapHalfLength;
inline constexpr float kDragSpeed = 16.0f;
inline constexpr float kCoverY = 86.0f;
inline constexpr float kMarkerHeight = 60.0f;

// ---- Shipmates -------------------------------------------------------------------
inline constexpr int kHungerThreshold = 20;   // food at or below: hungry
inline constexpr int kFeelingsRollBound = 10; // sick on 1 or 2 of 1..9: 2 in 9
inline constexpr int kDeathRollBound = 12;    // dead on 1 or 2 of 0..11: 1 in 6
inline constexpr int kCureDollars = 35;
inline constexpr int kCureFood = 5;
inline constexpr int kShipmateHealth = 100;

// ---- The asteroid field ------------------------------------------------------------
inline constexpr engine::Vector3 kAsteroidFieldCentre{3000.0f, 0.0f, 0.0f};
inline constexpr float kFieldHalfWidth = 100.0f;   // x
inline constexpr float kFieldHalfHeight = 110.0f;  // z
inline constexpr float kAsteroidLaunchSeconds = 0.9f;
inline constexpr int kAsteroidSpeed = 85;
inline constexpr int kAsteroidPool = 8;
inline constexpr float kAsteroidRadius = 9.0f;
inline constexpr float kFieldShipRadius = 7.0f;

// ---- The hunting ground --------------------------------------------------------------
inline constexpr engine::Vector3 kHuntingGroundCentre{6000.0f, 0.0f, 0.0f};
inline constexpr float kGroundHalfWidth = 110.0f;
inline constexpr float kGroundHalfHeight = 70.0f;
inline constexpr float kAnimalSeconds = 1.3f;  // between two spawns
inline constexpr float kAnimalSpeed = 16.0f;
inline constexpr int kCrystalFactor = 1;
inline constexpr float kHitEffectSeconds = 0.6f;

}  // namespace starhop::tuning
