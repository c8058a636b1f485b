#pragma once
// The main game scene, "Program", built view by view. Each view lives in its
// own region of the world with its own camera; the builders hand each other
// the objects they wire across views through one Wiring record, in the order
// BuildProgramScene calls them.
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/minigames/DroneFight.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/minigames/MiniGameAsteroids.h"
#include "game/starmap/LegPlanner.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/starmap/NextRowMarks.h"
#include "game/voyage/EventPop.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/StoreReturn.h"

namespace starhop::program {

// DragCamera finds MapPopUp's object by this name.
inline constexpr const char* kViews = "CameraChange";

struct Wiring {
    // The ship view (ShipView.cpp).
    engine::Ref<engine::Camera> shipCamera;
    engine::Ref<engine::GameObject> ship;
    engine::Ref<ShipStats> stats;
    engine::Ref<ShipmatesStats1> firstShipmate;
    engine::Ref<ShipmatesStats2> secondShipmate;
    engine::Ref<engine::Canvas> statusDisplay;
    engine::Ref<engine::Button> flyButton;
    engine::Ref<engine::Button> mapButton;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::GameObject> fastForward;
    engine::Ref<engine::Canvas> lose;
    engine::Ref<engine::Button> tryAgainButton;
    engine::Ref<engine::Button> loseSummaryButton;
    engine::Array<engine::Ref<engine::GameObject>> copySlots;  // where travelled planets appear

    // The asteroid field (AsteroidFieldView.cpp).
    engine::Ref<engine::Camera> asteroidCamera;
    engine::Ref<MiniGameAsteroids> asteroids;
    engine::Ref<engine::Canvas> asteroidStart;
    engine::Ref<engine::Button> asteroidContinue;

    // The drone fight in the ship view (DroneEncounter.cpp).
    engine::Ref<DroneFight> droneFight;

    // The hunting ground (HuntingGroundView.cpp).
    engine::Ref<engine::Camera> huntingCamera;
    engine::Ref<HuntingMiniGame> hunting;
    engine::Ref<engine::Button> huntingShipButton;
    engine::Ref<engine::Button> huntingMapButton;

    // The star map (StarMapView.cpp).
    engine::Ref<MiniMapPointanClick> map;
    engine::Ref<engine::Button> travelButton;
    engine::Ref<engine::Text> mapHint;
    engine::Ref<engine::Button> findButton;
    engine::Ref<engine::GameObject> foundMark;
    engine::Ref<NextRowMarks> nextRowMarks;  // the glows under the planets the next hop may reach
    engine::Ref<LegPlanner> legs;  // deals each leg's stops from the planet chosen

    // The stops along the course (Stops.cpp).
    engine::Array<engine::Ref<engine::Canvas>> popups;
    engine::Array<engine::Ref<engine::GameObject>> planetStops;
    engine::Ref<engine::Canvas> arrival;
    engine::Ref<engine::Button> arrivalSummaryButton;
    engine::Ref<engine::Button> arrivalCreditsButton;
    engine::Ref<EventPop> asteroidEvent;  // any asteroid event: they all switch the same views
    engine::Ref<EventPop> huntingEvent;
    engine::Ref<StoreReturn> storeReturn;  // the store a hunt left from
};

void BuildShipView(Wiring& wiring);
void BuildAsteroidField(Wiring& wiring);
void BuildHuntingGround(Wiring& wiring);
void BuildDriftingCrystals(Wiring& wiring);
void BuildStarMap(Wiring& wiring);
void BuildPlanetDescriptions(Wiring& wiring);
void BuildDroneEncounter(Wiring& wiring);
void BuildStops(Wiring& wiring);
// What ties the views together: the exits of the mini-games, the hop gate,
// the pause and the music.
void BuildVoyageControls(Wiring& wiring);
// The first-voyage guide's hints, once every control they point at is built.
void BuildFirstVoyageGuide(Wiring& wiring);
// The short fade whenever the view changes.
void BuildViewFade(Wiring& wiring);
// The voyage's log: its statistics, and its end put into the record.
void BuildVoyageLog(Wiring& wiring);
// The saved voyage: when it is written and, on Continue, putting it back.
// Built last, so that putting it back starts after everything else.
void BuildVoyageSaving(Wiring& wiring);

}  // namespace starhop::program
