#include "scenes/builders/Scenes.h"

#include <vector>

#include "engine/world/GameObject.h"
#include "engine/loop/SceneManager.h"
#include "engine/ui/Button.h"
#include "scenes/content/Content.h"
#include "scenes/builders/SceneBuilders.h"

namespace starhop {

void RegisterGameScenes() {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(kMainMenuScene, BuildMainMenuScene);
    engine::SceneManager::Register(kCrewSelectionScene, BuildCrewSelectionScene);
    engine::SceneManager::Register(kProgramScene, BuildProgramScene);
    engine::SceneManager::Register(kCreditsScene, BuildCreditsScene);
}

namespace {

// The buttons that open the first story event leading into `game` and accept
// it: a space event's accept, or a planet's hunting offer and then its accept.
std::vector<std::string> FirstEventInto(content::MiniGame game) {
    const std::vector<content::StoryEvent>& events = content::SpaceEvents();
    for (std::size_t k = 0; k < events.size(); ++k)
        if (events[k].game == game) return {"Event " + std::to_string(k + 1) + " Accept"};
    const std::vector<content::PlanetStop>& stops = content::PlanetStops();
    for (std::size_t k = 0; k < stops.size(); ++k) {
        if (stops[k].huntingTrip < 0) continue;
        if (content::HuntingTrips().at(static_cast<std::size_t>(stops[k].huntingTrip)).game != game) continue;
        const std::string planet = "Planet " + std::to_string(k + 1);
        return {planet + " Hunt Offer", planet + " Trip Accept"};
    }
    return {"(no such event)"};
}

// Clicks the buttons in order, whether or not they are shown; false when one
// is missing.
bool Click(const std::vector<std::string>& buttons) {
    for (const std::string& name : buttons) {
        engine::GameObject* object = engine::GameObject::Find(name);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button) return false;
        button->Click();
    }
    return true;
}

}  // namespace

bool ShowView(const std::string& view) {
    if (engine::SceneManager::GetActiveScene().name != kProgramScene) return false;
    if (view == "map") return Click({"Open Map"});
    if (view == "ship") return Click({"To The Ship"});
    for (const auto& [name, game] : {std::pair{"asteroids", content::MiniGame::Asteroids},
                                     std::pair{"hunting", content::MiniGame::Hunting}}) {
        if (view != name) continue;
        std::vector<std::string> buttons = FirstEventInto(game);
        buttons.insert(buttons.begin(), "To The Ship");
        return Click(buttons);
    }
    return false;
}

}  // namespace starhop
