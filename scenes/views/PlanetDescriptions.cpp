// Every planet of the star map described in one sentence, drawn once for the
// voyage; the map shows the chosen planet's sentence on a panel clear of the
// planet, and above it what the planet holds: its name, kind, stock and
// prices.
#include "engine/behaviours/KeepClear.h"
#include "engine/behaviours/SwitchWhen.h"
#include "game/crew/EmptyLabelFallback.h"
#include "game/crew/textTest2ThisTimeItsPersonal.h"
#include "game/starmap/PlanetProfile.h"
#include "game/starmap/SelectedPlanetText.h"
#include "game/voyage/Difficulty.h"
#include "scenes/content/Content.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/Ui.h"
#include "scenes/views/ProgramViews.h"

namespace starhop::program {

using engine::GameObject;
using engine::TextAnchor;

namespace {

// A share of the window's width at its left or right, `inset` from its bottom or top.
engine::RectTransform CornerBand(float share, bool right, bool top, float height, float inset) {
    const float left = right ? 1.0f - share : 0.0f, edge = top ? 1.0f : 0.0f;
    const float bottom = top ? -inset - height : inset;
    return engine::RectTransform::Stretch({left, edge}, {left + share, edge}, {right ? 6.0f : 12.0f, bottom},
                                          {right ? -12.0f : -6.0f, bottom + height});
}

}  // namespace

void BuildPlanetDescriptions(Wiring& w) {
    engine::Canvas& canvas = ui::MakeCanvas("Planet Note", 6, false);
    GameObject& panel = ui::Panel(canvas.gameObject(), "Planet Note Panel", ui::Bottom(124, 92, 12)).gameObject();
    // The panel never hides the chosen planet, and hides as few as it can of
    // those the next hop may reach. A wide map shows the rows across the
    // window, the charted ones on the left: the panel takes a bottom corner,
    // or a top one, clear of the bars. A tall map shows them up the window,
    // the rows not reached above: the panel takes the bottom, or the top.
    engine::KeepClear& clear = panel.AddComponent<engine::KeepClear>();
    constexpr float kWideHeight = 128.0f, kWideInset = 92.0f, kTallHeight = 124.0f;
    // Half the width where that hides nothing, else narrower.
    for (const float share : {0.5f, 0.4f})
        for (const bool top : {false, true})
            for (const bool right : {true, false})
                clear.Landscape.push_back(ui::PlacementOf(CornerBand(share, right, top, kWideHeight, kWideInset)));
    clear.Portrait = {ui::PlacementOf(ui::Bottom(kTallHeight, 92, 12)),
                      ui::PlacementOf(ui::Top(kTallHeight, 136, 12))};
    clear.View = w.map->MiniCamera;
    clear.Foremost = w.map->ArrowSprite;
    clear.ForemostRadius = tuning::kHopMarkRadius + 12.0f;  // the bright disc under the chosen planet
    for (const engine::Ref<engine::SpriteRenderer>& mark : w.nextRowMarks->Marks) clear.Others.push_back(mark.get());
    clear.OthersRadius = tuning::kHopMarkRadius;
    clear.Apply();
    // What the planet holds on top, in the accent; what its sky is like below.
    engine::Text& profile = ui::Label(panel, "Planet Profile", ui::Top(58, 4, 8), "", ui::kSmallSize,
                                      TextAnchor::MiddleCenter, ui::kAccent);
    engine::Text& note = ui::Label(panel, "Planet Description", ui::Between({0, 0}, {1, 1}, {8, 4}, {8, 62}), "",
                                   ui::kSmallSize, TextAnchor::MiddleCenter, ui::kInk);

    SelectedPlanetText& chosen = canvas.gameObject().AddComponent<SelectedPlanetText>();
    chosen.Arrow = w.map->ArrowSprite;
    chosen.Label = note;
    SelectedPlanetText& holds = canvas.gameObject().AddComponent<SelectedPlanetText>();
    holds.Arrow = w.map->ArrowSprite;
    holds.Label = profile;
    const float prices = Difficulty::PriceScale(Difficulty::Current());
    // The map's planets are all built by now; each keeps its sentence on a
    // text of its own object, which no canvas shows.
    for (GameObject* planet : GameObject::FindGameObjectsWithTag("Planet")) {
        engine::Text& sentence = planet->AddComponent<engine::Text>();
        textTest2ThisTimeItsPersonal& describe = planet->AddComponent<textTest2ThisTimeItsPersonal>();
        describe.myText = sentence;
        describe.smallAdjectives = content::StarAdjectives();
        EmptyLabelFallback& fallback = planet->AddComponent<EmptyLabelFallback>();
        fallback.Label = sentence;
        fallback.Fallback = "A planet no one has described yet";
        chosen.Planets.push_back(*planet);
        // The profile's line on a text of a child that stands where the planet does.
        if (const PlanetProfile* terms = planet->GetComponent<PlanetProfile>()) {
            GameObject& line = GameObject::Create(planet->name + " Profile");
            line.transform().SetParent(&planet->transform(), false);
            line.AddComponent<engine::Text>().text = ProfileLine(terms->Terms, 5, prices);
            holds.Planets.push_back(line);
        }
    }

    engine::CanvasWhen& show = canvas.gameObject().AddComponent<engine::CanvasWhen>();
    show.Target = canvas;
    show.Condition = [camera = w.map->MiniCamera, label = engine::Ref<engine::Text>(note)] {
        return camera->enabled && !label->text.empty();
    };
}

}  // namespace starhop::program
