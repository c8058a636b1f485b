#include "scenes/builders/Scenes.h"

#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/loop/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/voyage/EventDeal.h"
#include "scenes/content/Content.h"
#include "scenes/builders/SceneBuilders.h"

namespace starhop {

void RegisterGameScenes() {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(kMainMenuScene, BuildMainMenuScene);
    engine::SceneManager::Register(kCrewSelectionScene, BuildCrewSelectionScene);
    engine::SceneManager::Register(kProgramScene, BuildProgramScene);
    engine::SceneManager::Register(kCreditsScene, BuildCreditsScene);
    engine::SceneManager::Register(kSummaryScene, BuildSummaryScene);
    engine::SceneManager::Register(kRecordScene, BuildRecordScene);
}

namespace {

// The buttons that lead into `game`: the first event's accept, with an
// asteroid card dealt onto it, or the first planet's hunting offer and then
// its accept.
std::vector<std::string> FirstEventInto(content::MiniGame game) {
    if (game == content::MiniGame::Hunting) return {"Planet 1 Hunt Offer", "Planet 1 Trip Accept"};
    engine::GameObject* popup = engine::GameObject::Find("Event 1 Popup");
    EventDeal* deal = popup ? popup->GetComponent<EventDeal>() : nullptr;
    if (!deal) return {"(no such event)"};
    for (const content::StoryEvent& card : content::HazardEvents())
        if (card.game == game) {
            deal->Deal(card);
            return {"Event 1 Accept"};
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

// The voyage opens on the map; a player opens it again only from the ship.
// Pressing "Open Map" while it is shown would switch Travel on with no
// planet picked, a state no player can reach.
bool MapShown() {
    engine::GameObject* object = engine::GameObject::Find("Map Camera");
    engine::Camera* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
    return camera && camera->enabled;
}

}  // namespace

bool ShowView(const std::string& view) {
    if (engine::SceneManager::GetActiveScene().name != kProgramScene) return false;
    if (view == "map") return MapShown() || Click({"Open Map"});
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
