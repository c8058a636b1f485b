/*
 * Derives the open view from the cameras and the drone fight's running flag, and turns it and the
 * enabled pop-ups into names that can be stored. Show goes the other way, opening the view and
 * then setting the pop-ups. It reads its input untested, so Check has to accept the value first.
 */
#include "game/save/VoyageView.h"

#include <algorithm>

namespace starhop {

namespace {

constexpr const char* kViews[] = {"map", "ship", "asteroids", "hunting", "drone"};

}  // namespace

// Mini-games are asked about before the map, so one under way wins even if the map camera is also
// enabled; with none of the four on, the answer is the ship.
std::string VoyageView::Current() const {
    if (AsteroidCamera->enabled) return "asteroids";
    if (HuntingCamera->enabled) return "hunting";
    if (Drone->Running) return "drone";
    if (MapCamera->enabled) return "map";
    return "ship";
}

bool VoyageView::InMiniGame(const std::string& view) {
    return view == "asteroids" || view == "hunting" || view == "drone";
}

engine::SavedValue VoyageView::Save() const {
    engine::SavedValue popups = engine::SavedValue::array();
    for (const auto& popup : Popups)
        if (popup->enabled) popups.push_back(popup->gameObject().name);
    return {{"view", Current()}, {"popups", popups}};
}

std::string VoyageView::Check(const engine::SavedValue& saved) const {
    if (!saved.contains("view") || !saved.at("view").is_string() ||
        std::find(std::begin(kViews), std::end(kViews), saved.at("view").get<std::string>()) == std::end(kViews))
        return "its view is not one of the game's";
    if (!saved.contains("popups") || !saved.at("popups").is_array()) return "it has no pop-ups";
    for (const engine::SavedValue& name : saved.at("popups")) {
        // The type is tested before the conversion, which would throw on a number. An empty list
        // passes: no pop-up was open.
        const bool known = std::any_of(Popups.begin(), Popups.end(), [&](const engine::Ref<engine::Canvas>& popup) {
            return name.is_string() && popup->gameObject().name == name.get<std::string>();
        });
        if (!known) return "it opens a pop-up the voyage does not have: " + name.dump();
    }
    return "";
}

void VoyageView::Show(const engine::SavedValue& saved) {
    const std::string view = saved.at("view").get<std::string>();
    if (view == "map") {
        Views->MapCameraChange();
    } else {
        // The ship view is opened first for a mini-game too, so that the mini-game's own start has
        // the last word.
        Views->ShipCameraChange();
        if (view == "asteroids") AsteroidEvent->StartAstroidMiniGame();
        if (view == "hunting") HuntingEvent->StartHunting();
        if (view == "drone") Drone->Begin();
    }
    // Done after the view, so the saved list overrides whatever opening it did to these pop-ups.
    // Those not listed are closed.
    for (const auto& popup : Popups) {
        const std::string& name = popup->gameObject().name;
        popup->enabled = std::any_of(saved.at("popups").begin(), saved.at("popups").end(),
                                     [&](const engine::SavedValue& open) { return open == name; });
    }
}

}  // namespace starhop
