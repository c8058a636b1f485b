// A panel that keeps clear of things in the world: it stands in the first of
// its places that leaves the foremost thing uncovered and covers the fewest
// of the others, for the window's present shape.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/behaviours/KeepClear.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/GameObject.h"

using namespace engine;

namespace {

// Two places, a band along the bottom and one along the top of 1280 × 720.
const std::vector<Rect> kBands = {{0, 0, 1280, 100}, {0, 620, 1280, 100}};

TEST(KeepClearChoice, TheFirstPlaceThatHidesTheForemostLeastAndThenTheFewestOthers) {
    const Rect low{600, 50, 40, 40}, high{600, 650, 40, 40}, middle{600, 340, 40, 40};
    const struct {
        const char* what;
        std::optional<Rect> foremost;
        std::vector<Rect> others;
        std::size_t place;
    } cases[] = {
        {"nothing to keep clear: the first", std::nullopt, {}, 0},
        {"clear of the foremost where both are", middle, {}, 0},
        {"the foremost low: the top", low, {}, 1},
        {"the foremost high: the bottom", high, {}, 0},
        {"fewest others hidden", middle, {low, low, high}, 1},
        {"the foremost before any number of others", low, {high, high, high}, 1},
        {"hidden everywhere: the fewest others, then the first", std::nullopt, {low, high}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepClear::Choose(kBands, c.foremost, c.others), c.place) << c.what;
    EXPECT_EQ(KeepClear::Choose({}, low, {}), 0u);
}

// A camera looking straight down on the world, 720 units across its height,
// so a world unit is a pixel; a panel with a bottom and a top place in a
// landscape window, and one place of its own in a portrait one.
class KeepClearTest : public ::testing::Test {
protected:
    KeepClearTest() {
        GameObject& eye = GameObject::Create("Camera");
        eye.transform().SetPosition({0, 500, 0});
        eye.transform().SetRotation(EulerDegrees(90, 0, 0));
        camera = &eye.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 360;
        chosen = &GameObject::Create("Chosen");
        mark = &GameObject::Create("Mark").AddComponent<SpriteRenderer>();

        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {1, 1}));
        panel = &GameObject::Create("Panel");
        panel->transform().SetParent(&root.transform());
        panel->AddComponent<RectTransform>();
        clear = &panel->AddComponent<KeepClear>();
        clear->Landscape = {{{0, 0}, {1, 0}, {0, 0}, {0, 100}}, {{0, 1}, {1, 1}, {0, -100}, {0, 0}}};
        clear->Portrait = {{{0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 100}}};
        clear->View = camera;
        clear->Foremost = chosen;
        clear->ForemostRadius = 30;
        clear->Others.push_back(mark);
        clear->OthersRadius = 30;
    }
    // The world point shown at these pixels (from the bottom left).
    static Vector3 At(float x, float y) { return {x - 640, 0, y - 360}; }
    float PanelBottom() const { return panel->RequireComponent<RectTransform>().ScreenRect().y; }

    Harness harness;
    Camera* camera = nullptr;
    GameObject* chosen = nullptr;
    SpriteRenderer* mark = nullptr;
    GameObject* panel = nullptr;
    KeepClear* clear = nullptr;
};

TEST_F(KeepClearTest, StepsAsideForWhatItWouldHideWhereItShows) {
    chosen->transform().SetPosition(At(640, 360));
    mark->transform().SetPosition(At(200, 360));
    harness.Step();
    EXPECT_EQ(PanelBottom(), 0.0f);
    // The chosen thing low on the screen: the panel goes up.
    chosen->transform().SetPosition(At(640, 80));
    harness.Step();
    EXPECT_EQ(PanelBottom(), 620.0f);
    // Up there it would hide a mark, which still counts for less.
    mark->transform().SetPosition(At(200, 660));
    harness.Step();
    EXPECT_EQ(PanelBottom(), 620.0f);
    // The chosen thing in the middle again: clear of the mark, below.
    chosen->transform().SetPosition(At(640, 360));
    harness.Step();
    EXPECT_EQ(PanelBottom(), 0.0f);
    // A mark not drawn, or a thing off the screen, is nothing to keep clear of.
    mark->transform().SetPosition(At(200, 60));
    mark->enabled = false;
    chosen->transform().SetPosition(At(-300, 60));
    harness.Step();
    EXPECT_EQ(PanelBottom(), 0.0f);
    // Nor is anything while the camera is off.
    mark->enabled = true;
    camera->enabled = false;
    harness.Step();
    EXPECT_EQ(PanelBottom(), 0.0f);
}

TEST_F(KeepClearTest, TakesThePlacesOfTheWindowsShape) {
    harness.Resize(720, 1280);
    harness.Step();
    EXPECT_EQ(PanelBottom(), 640.0f);
}

}  // namespace
