#include "game/save/VoyageResume.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/save/VoyageFile.h"

namespace starhop {

void VoyageResume::Start() {
    if (!VoyageFile::resuming) return;
    const engine::SavedValue& save = *VoyageFile::resuming;
    std::string problem = View->Check(save.at("view"));
    if (problem.empty()) problem = engine::SavedFields::CheckAll(save.at("fields"), save.at("version").get<int>());
    if (!problem.empty()) {
        VoyageFile::Refuse(problem);
        Autosave->enabled = false;
        Menus->GobacktoMenu();
        return;
    }
    // The view first: opening one halts the ship and sets the map's presses,
    // which the saved values then put back as they were.
    View->Show(save.at("view"));
    engine::SavedFields::LoadAll(save.at("fields"));
    // The ship is back inside whatever stop it was in: a step of no time lets
    // physics see it there already, so that it is not "entered" again (and
    // its pop-up opened) when time runs.
    engine::PhysicsWorld::Current().Step(0.0f);
    PauseButton->Click();
    engine::Log::Write("Saved voyage: resumed at hop " + save.at("hop").dump());
}

void VoyageResume::LateUpdate() {
    if (!VoyageFile::resuming) return;
    // Whatever started in this frame after Start above (a store on a pop-up
    // shown again draws its prices as it starts) gets the saved values back.
    engine::SavedFields::LoadAll(VoyageFile::resuming->at("fields"));
    const std::string random = VoyageFile::resuming->at("random").get<std::string>();
    engine::Random::SetState(std::stoull(random, nullptr, 16));
    VoyageFile::resuming.reset();
    enabled = false;
}

}  // namespace starhop
