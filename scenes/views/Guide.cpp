// The first-voyage guide: a hint at the thing to press on the first map,
// flight, stop, store, pharmacy and mini-games, in the order a voyage meets
// them.
#include "scenes/views/ProgramViews.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/world/WorldList.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/starmap/NextRowMarks.h"
#include "game/starmap/PlanetFocus.h"
#include "scenes/kit/GuideHint.h"

namespace starhop::program {

using engine::GameObject;

namespace {

// Every button whose object's name ends with `suffix`: the same control on
// each of the voyage's stops.
engine::Array<engine::Ref<engine::Button>> ButtonsNamed(const std::string& suffix) {
    engine::Array<engine::Ref<engine::Button>> found;
    engine::WorldList<engine::Button>::ForEach([&](engine::Button& button) {
        const std::string& name = button.gameObject().name;
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(button);
    });
    return found;
}

// The glows of the map's next row, under the planets its hints speak of.
engine::Array<engine::Ref<GameObject>> NextRowGlows(const NextRowMarks& next) {
    engine::Array<engine::Ref<GameObject>> glows;
    for (const engine::Ref<engine::SpriteRenderer>& mark : next.Marks) glows.push_back(mark->gameObject());
    return glows;
}

// The planets the next hop may reach, as the map stands now: those standing
// on a glow of the next row that is shown.
engine::Array<engine::Ref<engine::FocusTarget>> PlanetsToPick(const NextRowMarks& next,
                                                              const engine::Array<engine::Ref<PlanetFocus>>& planets) {
    engine::Array<engine::Ref<engine::FocusTarget>> reachable;
    for (const engine::Ref<PlanetFocus>& planet : planets) {
        const engine::Vector3 at = planet->transform().position();
        const bool onAGlow = std::any_of(next.Marks.begin(), next.Marks.end(), [&](const auto& mark) {
            const engine::Vector3 glow = mark->transform().position();
            return mark->enabled && std::abs(glow.x - at.x) < 1.0f && std::abs(glow.z - at.z) < 1.0f;
        });
        if (onAGlow) reachable.push_back(*planet);
    }
    return reachable;
}

// Whether the player has picked a planet the next hop may take: one chosen
// on the map open now that is not the ship's own and was not refused.
bool LegalPlanetPicked(const MiniMapPointanClick& map) {
    if (!MiniMapPointanClick::Raycaston || !map.Selected() || !map.Verdict.empty()) return false;
    return map.Travels().empty() || map.Selected() != map.Travels().back();
}

// Every planet of the map the focus can pick.
engine::Array<engine::Ref<PlanetFocus>> MapPlanets() {
    engine::Array<engine::Ref<PlanetFocus>> planets;
    engine::WorldList<engine::FocusTarget>::ForEach([&](engine::FocusTarget& target) {
        if (PlanetFocus* planet = dynamic_cast<PlanetFocus*>(&target)) planets.push_back(*planet);
    });
    return planets;
}

}  // namespace

void BuildFirstVoyageGuide(Wiring& w) {
    FirstVoyageGuide& guide = kit::BuildGuideHint();
    // The map's hints in turn: a planet to pick (Travel stays off until one
    // is), then Travel.
    GuideStep pick{.Name = "map",
                   .Words = "Pick a planet ahead to fly to next.",
                   .KeepClear = NextRowGlows(*w.nextRowMarks),
                   .Places = [next = w.nextRowMarks, planets = MapPlanets()] { return PlanetsToPick(*next, planets); },
                   .DoneWhen = [map = w.map] { return LegalPlanetPicked(*map); }};
    guide.Steps = {
        pick,
        {"travel", "Travel sets course for the planet picked.", {w.travelButton}, NextRowGlows(*w.nextRowMarks)},
        {"flight", "Fly sets the ship going; fuel and food drain on the way.", {w.flyButton}},
        {"stop", "Trade buys fuel and food here.", ButtonsNamed(" Shop")},
        {"store", "Pick an amount with + and -, then Buy.", ButtonsNamed("Buy Fuel")},
        // The cure matters the moment a shipmate first falls sick.
        {"pharmacy", "A sick shipmate? Cure them here, for money and food.", ButtonsNamed(" Cure"), {},
         [] { return ShipmatesStats1::IsSick() || ShipmatesStats2::IsSick(); }},
        {"asteroids", "Start, then drag anywhere to dodge the rocks.",
         ButtonsNamed("Asteroid Start Button")},
        {"hunting", "Buy bullets, press Hunt, then tap the beasts.", ButtonsNamed("Buy Bullets")},
    };
}

}  // namespace starhop::program
