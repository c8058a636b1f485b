// Every planet of the star map described in one sentence, drawn once for the
// voyage; the map shows the chosen planet's sentence above its controls, and
// above that what the planet holds: its name, kind, stock and prices.
#include "engine/behaviours/SwitchWhen.h"
#include "game/crew/EmptyLabelFallback.h"
#include "game/crew/textTest2ThisTimeItsPersonal.h"
#include "game/starmap/PlanetProfile.h"
#include "game/starmap/SelectedPlanetText.h"
#include "game/voyage/Difficulty.h"
#include "scenes/content/Content.h"
#include "scenes/kit/Ui.h"
#include "scenes/views/ProgramViews.h"

namespace starhop::program {

using engine::GameObject;
using engine::TextAnchor;

void BuildPlanetDescriptions(Wiring& w) {
    engine::Canvas& canvas = ui::MakeCanvas("Planet Note", 6, false);
    GameObject& panel = ui::Panel(canvas.gameObject(), "Planet Note Panel", ui::Bottom(104, 92, 220)).gameObject();
    ui::Orient(panel, ui::Bottom(104, 92, 220), ui::Bottom(124, 92, 12));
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
