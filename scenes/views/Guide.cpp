// The first-voyage guide: a hint at the thing to press on the first map,
// flight, stop, store, pharmacy and mini-games, in the order a voyage meets
// them.
#include "scenes/views/ProgramViews.h"

#include <string>

#include "engine/world/WorldList.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/starmap/NextRowMarks.h"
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

// The marks of the map's next row, around the planets its hint asks the
// player to tap.
engine::Array<engine::Ref<GameObject>> NextRowPlanets() {
    engine::Array<engine::Ref<GameObject>> marks;
    if (const GameObject* row = GameObject::Find("Next Row Marks"))
        if (const NextRowMarks* next = row->GetComponent<NextRowMarks>())
            for (const engine::Ref<engine::SpriteRenderer>& mark : next->Marks) marks.push_back(mark->gameObject());
    return marks;
}

}  // namespace

void BuildFirstVoyageGuide(Wiring& w) {
    FirstVoyageGuide& guide = kit::BuildGuideHint();
    guide.Steps = {
        {"map", "Pick a planet ahead, then Travel.", {w.travelButton}, NextRowPlanets()},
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
