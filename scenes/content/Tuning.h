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
// The status bar warns below these levels, and warns louder below the second.
inline constexpr float kLowLevel = 25.0f;
inline constexpr float kCriticalLevel = 10.0f;

// ---- The ship view -----------------------------------------------------------
inline constexpr float kCruiseSpeed = 40.0f;   // world units per second
inline constexpr float kStopSpacing = 120.0f;  // 3 s apart at cruising speed
// Two stops a hop: an event in open space, then the planet with its store.
inline constexpr int kStopsPerHop = 2;
inline constexpr float kStopDepth = 4.0f;      // the stop triggers' thickness
inline constexpr float kStopWidth = 80.0f;
// The travelled planet is copied below the course, just beyond its stop.
inline constexpr engine::Vector3 kPlanetCopyOffset{0.0f, -70.0f, 100.0f};

// ---- The drone fight (in the ship view) -------------------------------------------
// Five bolts bring the drone down: a thumb taps that in two or three seconds,
// in which time one shot or two may land (1.1 s of flight, one every 1.6 s),
// so a fight costs about 2 to 4 fuel and pays 12 food back.
inline constexpr float kDroneHealth = 5.0f;
inline constexpr float kDroneSpeed = 14.0f;
inline constexpr float kDroneHoldDistance = 36.0f;   // it closes in beyond this
inline constexpr float kDroneRetreatDistance = 22.0f;  // and backs off within this
// Where it appears, from the ship: it comes in along this line and holds
// above and right of the course, clear of the fight's panel and the beacon.
inline constexpr engine::Vector3 kDroneApproach{26.0f, 6.0f, 90.0f};
inline constexpr float kDroneShotSeconds = 1.6f;
inline constexpr float kDroneShotSpeed = 32.0f;
inline constexpr float kDroneFuelPerHit = 2.0f;
inline constexpr float kDroneSize = 7.0f;            // across; its hit sphere is as wide
inline constexpr float kBoltSpeed = 160.0f;
inline constexpr float kRadishFood = 12.0f;
inline constexpr float kRadishSpeed = 30.0f;

// ---- The star map --------------------------------------------------------------
// Each row sits between two of the cover's steps with room to spare on both
// sides (the cover's near edge is its position): a travel uncovers exactly
// the next row, whole, and the row beyond stays wholly hidden. Neighbouring
// rows lie 300 to 400 apart, the hop's range, so the spacing varies a little.
inline constexpr float kMapX = -2588.7f;
inline constexpr int kRows = 11;  // the tenth hop's row and one glimpse beyond
inline constexpr float kRowZ[kRows] = {-1520.0f, -1885.0f, -2280.0f, -2680.0f, -3070.0f, -3390.0f,
                                       -3700.0f, -4020.0f, -4350.0f, -4740.0f, -5140.0f};
inline constexpr float kRowZ0 = kRowZ[0];
inline constexpr float kColumnSpacing = 250.0f;
// One row ahead only: at least 300, at most 400 along -z.
inline constexpr float kShortestHop = 300.0f;
inline constexpr float kFarthestReach = -400.0f;
inline constexpr float kMapPlanetScale = 42.0f;      // world units of radius
inline constexpr float kMapPlanetPickRadius = 1.8f;  // collider, in planet radii
inline constexpr float kHopMarkRadius = 62.0f;       // the glow under a reachable planet
inline constexpr int kSpareMapPlanets = 2;           // pool planets left off the map
inline constexpr int kPlanetResolution = 24;
inline constexpr int kMinSpin = 6, kMaxSpin = 30;    // degrees per second
// The map camera: high above the plane, panning 1700 units toward the end.
inline constexpr float kMapCameraHeight = 600.0f;
inline constexpr float kMapCameraStartZ = -2240.0f;
// Half the map kept in view along the voyage and across the columns. Held
// upright the voyage runs up the screen, and the bars above and below take
// some of its height: a little more of the voyage's length is kept in view
// so that home shows at the start of the pan and the last row at its end.
inline constexpr float kMapHalfLength = 940.0f;
inline constexpr float kMapHalfWidth = 360.0f;
inline constexpr float kMapPortraitHalfLength = 1060.0f;
// Opened for a hop, the map shows the next row this far ahead of the middle.
inline constexpr float kMapLeadZ = 0.3f * kMapHalfLength;
inline constexpr float kDragSpeed = 16.0f;
inline constexpr float kCoverY = 86.0f;
inline constexpr float kMarkerHeight = 60.0f;
inline constexpr float kHopGlideSeconds = 1.2f;  // the ship icon's flight from planet to planet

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
// The field thickens over a game: launches from 0.9 s apart to 0.3 s, rocks
// from 85 to 120 units a second. Sitting still then takes seven hits or more;
// a steady thumb keeps to a few.
inline constexpr float kAsteroidLaunchSeconds = 0.9f;
inline constexpr float kAsteroidLastLaunchSeconds = 0.3f;
inline constexpr int kAsteroidSpeed = 85;
inline constexpr int kAsteroidLastSpeed = 120;
inline constexpr int kAsteroidPool = 16;  // enough that no rock in flight is taken for a launch
inline constexpr float kAsteroidRadius = 9.0f;
inline constexpr float kFieldShipRadius = 7.0f;
inline constexpr float kFingerLift = 24.0f;  // the ship above a finger pressed on it

// ---- The hunting ground --------------------------------------------------------------
inline constexpr engine::Vector3 kHuntingGroundCentre{6000.0f, 0.0f, 0.0f};
inline constexpr float kGroundHalfWidth = 110.0f;
inline constexpr float kGroundHalfHeight = 70.0f;
// The hunt pays a steady hunter: one who rests at the camp until bullets are
// cheap (resting restocks at new prices) and aims with care brings back about
// a crystal and a half a bullet, beasts and loose crystals together, worth
// more than the bullet as food or as money (tests/scenes/HuntingPaysTest).
// Bought dear and sprayed about, bullets still lose money: prices matter.
inline constexpr float kAnimalSeconds = 1.2f;  // between two spawns
inline constexpr float kAnimalSpeed = 14.0f;   // a brisk walk: a thumb can follow it
inline constexpr float kBeastPickRadius = 14.0f;  // world units around a beast that a shot hits
inline constexpr int kCrystalFactor = 1;  // each beast shot adds one crystal; 2 would double the count at each
inline constexpr float kHitEffectSeconds = 0.6f;
// Loose crystals: one every 2.2 s of a hunt, crossing the plain in about 6 s,
// gone after 7 s; a catch is worth three crystals, a prize beside a beast.
inline constexpr float kCrystalSeconds = 2.2f;
inline constexpr float kCrystalDriftSpeed = 36.0f;
inline constexpr float kCrystalLifetime = 7.0f;
inline constexpr int kCrystalsPerCatch = 3;

}  // namespace starhop::tuning
