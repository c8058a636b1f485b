// The star map's planet note never hides the chosen planet, nor any planet
// the next hop may reach: for every hop of a voyage, with the map framed as
// it opens for that hop, and every planet of the rows the player can press
// chosen in turn, in a wide window and a tall one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/SphereOnScreen.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/GameObject.h"
#include "game/starmap/DragCamera.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/starmap/NextRowMarks.h"
#include "scenes/builders/Scenes.h"
#include "scenes/content/Tuning.h"

namespace starhop {
namespace {

using engine::GameObject;
using engine::Rect;

std::vector<GameObject*> PlanetsOfRow(int row) {
    std::vector<GameObject*> planets;
    for (GameObject* planet : GameObject::FindGameObjectsWithTag("Planet"))
        if (planet->transform().position().z == tuning::kRowZ[row] && planet->name.find("(Clone)") == std::string::npos)
            planets.push_back(planet);
    return planets;
}

class PlanetNoteLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PlanetNoteLayoutTest, ThePanelHidesNeitherTheChosenPlanetNorOneTheNextHopMayReach) {
    engine::Harness harness(GetParam().first, GetParam().second, 3);
    RegisterGameScenes();
    harness.LoadScene("Program");
    harness.Step(3);
    MiniMapPointanClick& map = GameObject::Find("Star Map")->RequireComponent<MiniMapPointanClick>();
    engine::Camera& camera = *map.MiniCamera;
    const DragCamera& drag = camera.gameObject().RequireComponent<DragCamera>();
    GameObject& arrow = *map.ArrowSprite;
    const NextRowMarks& marks = GameObject::Find("Next Row Marks")->RequireComponent<NextRowMarks>();
    const engine::RectTransform& panel = GameObject::Find("Planet Note Panel")->RequireComponent<engine::RectTransform>();
    const float disc = tuning::kHopMarkRadius + 12.0f;  // the chosen planet's bright disc

    for (int hops = 0; hops < tuning::kHops; ++hops) {
        map.Planetpopup = hops;
        // Framed as the map opens for this hop.
        engine::Vector3 at = camera.transform().position();
        at.z = std::clamp(tuning::kRowZ[hops] + tuning::kMapLeadZ, drag.EndCameraPostion.z, drag.StarCameraPostion.z);
        camera.transform().SetPosition(at);
        std::vector<GameObject*> choices = PlanetsOfRow(hops);
        if (hops > 0)
            for (GameObject* planet : PlanetsOfRow(hops - 1)) choices.push_back(planet);
        ASSERT_GE(choices.size(), 3u);
        for (GameObject* planet : choices) {
            arrow.transform().SetPosition(planet->transform().position());
            harness.Step();
            const std::string where = "hop " + std::to_string(hops + 1) + ", " + planet->name + " chosen";
            const Rect note = panel.ScreenRect();
            const auto chosen = engine::SphereOnScreen(camera, planet->transform().position(), disc);
            ASSERT_TRUE(chosen.has_value()) << where << ": the chosen planet is out of view";
            EXPECT_FALSE(note.Overlaps(*chosen)) << where;
            for (const auto& mark : marks.Marks) {
                if (!mark->enabled) continue;
                const auto glow = engine::SphereOnScreen(camera, mark->transform().position(), tuning::kHopMarkRadius);
                if (glow) {
                    EXPECT_FALSE(note.Overlaps(*glow)) << where << ": hides " << mark->gameObject().name;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, PlanetNoteLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace starhop
