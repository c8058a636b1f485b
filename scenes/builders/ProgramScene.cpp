// "Program", the main game scene: its four views and what ties them together.
#include "scenes/views/ProgramViews.h"

#include "engine/loop/SceneManager.h"
#include "engine/world/ClassStateResets.h"
#include "game/save/VoyageFile.h"
#include "game/voyage/MainMenu.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/Pause.h"
#include "game/starmap/HopGate.h"
#include "game/voyage/PauseControl.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/kit/SettingsScreen.h"
#include "engine/behaviours/SwitchWhen.h"
#include "scenes/kit/Ui.h"

namespace starhop {

namespace program {

using engine::GameObject;
using engine::TextAnchor;

namespace {

// Builds the pause screen and joins it to the pause button that an earlier builder left in the
// wiring. Each press runs three listeners: one changes the Pause state, one shows or hides the
// panel, and one refreshes PauseControl.
void BuildPause(Wiring& w, MainMenu& menus) {
    GameObject& controls = GameObject::Create("Pause Control");
    Pause& pause = controls.AddComponent<Pause>();
    // Starts hidden; the pause button's second listener shows it and Resume hides it again.
    engine::Canvas& panelCanvas = ui::MakeCanvas("Pause Screen", 50, false);
    GameObject& root = panelCanvas.gameObject();
    ui::Panel(root, "Pause Shade", ui::Full(), ui::kShade, 0.0f);
    GameObject& panel = ui::Panel(root, "Pause Panel", ui::Centred({460, 380})).gameObject();
    ui::Label(panel, "Pause Title", ui::Top(60, 26, 24), "Paused", ui::kTitleSize, TextAnchor::MiddleCenter, ui::kAccent)
        .bold = true;
    engine::Button& resume = ui::MakeButton(panel, "Resume", ui::Top(ui::kButtonHeight, 110, 60), "Resume");
    engine::Canvas& settings = kit::BuildSettingsScreen();
    ui::MakeButton(panel, "Pause Settings", ui::Top(ui::kButtonHeight, 190, 60), "Settings")
        .AddListener(ui::ShowCanvas(settings, true));
    engine::Button& menu = ui::MakeButton(panel, "Pause Main Menu", ui::Top(ui::kButtonHeight, 270, 60), "Main menu");
    // Leaving this way does not go through Pause::Resume. The menu backdrop adds a FastForward of
    // its own, which puts the time scale back to 1 there.
    menu.AddListener(engine::Action(menus, &MainMenu::GobacktoMenu));

    PauseControl& control = controls.AddComponent<PauseControl>();
    control.PauseButton = w.pauseButton;
    control.ResumeButton = resume;
    control.PausePanel = panelCanvas;
    control.Lose = w.lose;
    control.Arrival = w.arrival;
    control.FastForwardObject = w.fastForward;
    // Refresh is added last, so that it runs once the pause state and the panel have both changed.
    // The resume button below keeps the same order.
    w.pauseButton->AddListener(engine::Action(pause, &Pause::PauseGame));
    w.pauseButton->AddListener(ui::ShowCanvas(panelCanvas, true));
    w.pauseButton->AddListener(engine::Action(control, &PauseControl::Refresh));
    resume.AddListener(engine::Action(pause, &Pause::Resume));
    resume.AddListener(ui::ShowCanvas(panelCanvas, false));
    resume.AddListener(engine::Action(control, &PauseControl::Refresh));
}

}  // namespace

// Runs after the views are built: it dereferences buttons, the ship and the mini-game behaviours
// from the wiring, which would still be empty if this came first.
void BuildVoyageControls(Wiring& w) {
    MainMenu& menus = GameObject::Create("Menus").AddComponent<MainMenu>();
    // The end of a voyage, won or lost, leads to its summary.
    w.loseSummaryButton->AddListener([] { engine::SceneManager::LoadScene(kSummaryScene); });
    // Trying again loads this same scene, so BuildProgramScene runs afresh, with its reset and
    // BeginVoyage, before anything is rebuilt.
    w.tryAgainButton->AddListener([] { engine::SceneManager::LoadScene(kProgramScene); });
    w.arrivalSummaryButton->AddListener([] { engine::SceneManager::LoadScene(kSummaryScene); });
    w.arrivalCreditsButton->AddListener(engine::Action(menus, &MainMenu::Credits));
    BuildPause(w, menus);

    // The mini-games' ways back, in the order their behaviours support: the
    // outcome once, the field left, then the view switched back.
    w.asteroidContinue->AddListener(engine::Action(*w.asteroids, &MiniGameAsteroids::Outcome));
    w.asteroidContinue->AddListener(engine::Action(*w.asteroids, &MiniGameAsteroids::LeaveGame));
    w.asteroidContinue->AddListener(engine::Action(*w.asteroidEvent, &EventPop::StopAstroidMiniGame));
    // The hunt is stopped first and the store reopened after it, so the store does not come back
    // while the hunt is still on.
    w.huntingShipButton->AddListener(engine::Action(*w.huntingEvent, &EventPop::StopHuntingGame));
    w.huntingShipButton->AddListener(engine::Action(*w.storeReturn, &StoreReturn::Reopen));

    // The ship's MovingSpeed is looked up now, while building, and not at the click, so it must
    // already be on the ship.
    w.flyButton->AddListener(engine::Action(w.ship->RequireComponent<MovingSpeed>(), &MovingSpeed::Resume));
    HopGate& gate = GameObject::Create("Hop Gate").AddComponent<HopGate>();
    gate.Map = w.map;
    gate.Ship = w.ship;
    gate.PlanetStops = w.planetStops;
    gate.ArrivalDistance = 8.0f;
    gate.Popups = w.popups;
    gate.FlyButton = w.flyButton;
    gate.TravelButton = w.travelButton;
    gate.MapButtons = {w.mapButton, w.huntingMapButton};
    gate.Hint = w.hint;
    gate.MapHint = w.mapHint;
    gate.FoundMark = w.foundMark;
    w.findButton->AddListener(engine::Action(gate, &HopGate::ReportFoundPlanet));

    // The status display belongs to the ship view alone, also while a
    // mini-game has taken the ship's camera.
    engine::CanvasWhen& status = w.statusDisplay->gameObject().AddComponent<engine::CanvasWhen>();
    status.Target = w.statusDisplay;
    // The camera handle is copied into the lambda because the wiring is a local of
    // BuildProgramScene and is gone when the condition is checked later. A reference to w would
    // dangle.
    status.Condition = [camera = w.shipCamera] { return camera->enabled; };

    kit::AddMusic("Music");
    kit::AddPlayerNotice();
}

}  // namespace program

void BuildProgramScene() {
    // A voyage starts clean: nothing the last one left in a class-wide field
    // (a sickness, a frozen ship) carries over into this one.
    engine::ClassStateResets::ResetGameState();
    // Comes after the reset, so that the reset cannot wipe what it sets up, and before the
    // builders. The menu's Continue calls BeginResume and then loads this scene, so a resumed
    // voyage passes through here too.
    VoyageFile::BeginVoyage();
    // Handed by reference from builder to builder: the earlier ones fill it and the later ones
    // read it, so the order of the calls matters. It lives only until this function returns.
    program::Wiring wiring;
    program::BuildShipView(wiring);
    program::BuildAsteroidField(wiring);
    program::BuildHuntingGround(wiring);
    program::BuildDriftingCrystals(wiring);
    program::BuildStarMap(wiring);
    program::BuildPlanetDescriptions(wiring);
    program::BuildDroneEncounter(wiring);
    program::BuildStops(wiring);
    program::BuildVoyageControls(wiring);
    program::BuildViewFade(wiring);
    program::BuildFirstVoyageGuide(wiring);
    program::BuildVoyageLog(wiring);
    program::BuildVoyageSaving(wiring);
}

}  // namespace starhop
