// The saved voyage in "Program": what it watches to know when to save, and,
// when the player chose Continue, what puts the saved voyage back.
#include "game/save/VoyageAutosave.h"
#include "game/save/VoyageFile.h"
#include "game/save/VoyageResume.h"
#include "game/save/VoyageView.h"
#include "scenes/views/ProgramViews.h"

namespace starhop::program {

void BuildVoyageSaving(Wiring& w) {
    engine::GameObject& object = engine::GameObject::Create("Voyage Save");
    VoyageView& view = object.AddComponent<VoyageView>();
    view.Views = engine::GameObject::Find(kViews)->RequireComponent<MapPopUp>();
    view.ShipCamera = w.shipCamera;
    view.MapCamera = w.map->MiniCamera;
    view.AsteroidCamera = w.asteroidCamera;
    view.HuntingCamera = w.huntingCamera;
    view.AsteroidEvent = w.asteroidEvent;
    view.HuntingEvent = w.huntingEvent;
    view.Drone = w.droneFight;
    view.Popups = w.popups;

    VoyageAutosave& autosave = object.AddComponent<VoyageAutosave>();
    autosave.View = view;
    autosave.Map = w.map;
    autosave.Lose = w.lose;
    autosave.Arrival = w.arrival;

    if (!VoyageFile::resuming) return;
    VoyageResume& resume = object.AddComponent<VoyageResume>();
    resume.View = view;
    resume.Autosave = autosave;
    resume.PauseButton = w.pauseButton;
    resume.Menus = object.AddComponent<MainMenu>();
}

}  // namespace starhop::program
