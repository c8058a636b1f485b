#include <gtest/gtest.h>

#include <string>

#include "engine/platform/headless/Harness.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "engine/world/World.h"
#include "game/starmap/SelectedPlanetText.h"

using namespace engine;
using starhop::SelectedPlanetText;

namespace {

constexpr const char* kUnchosen = "Tap a planet to read about it.";

// Three planets in a row, the first two with a sentence of their own, the
// third with none; the arrow starts away from all of them.
struct MapNote {
    GameObject* arrow = &GameObject::Create("Arrow");
    Text* label = &GameObject::Create("Note").AddComponent<Text>();
    SelectedPlanetText* note = &GameObject::Create("Planet Note").AddComponent<SelectedPlanetText>();

    MapNote() {
        arrow->transform().SetPosition({0.0f, 0.0f, 500.0f});
        note->Arrow = arrow;
        note->Label = label;
        note->Unchosen = kUnchosen;
        const char* sentences[] = {"A world of rust.", "Oceans of tar.", nullptr};
        for (int k = 0; k < 3; ++k) {
            GameObject& planet = GameObject::Create("Planet " + std::to_string(k));
            planet.transform().SetPosition({100.0f * k, 0.0f, 0.0f});
            if (sentences[k]) planet.AddComponent<Text>().text = sentences[k];
            note->Planets.push_back(&planet);
        }
    }
    GameObject& planet(int k) const { return *note->Planets[k]; }
    void PointAt(int k) const { arrow->transform().SetPosition(planet(k).transform().position()); }
};

}  // namespace

TEST(SelectedPlanetText, ShowsTheChosenPlanetsSentenceAndFollowsTheArrow) {
    Harness harness;
    MapNote map;
    harness.Step();
    EXPECT_EQ(map.label->text, kUnchosen);
    map.PointAt(1);
    harness.Step();
    EXPECT_EQ(map.label->text, "Oceans of tar.");
    map.PointAt(0);
    harness.Step();
    EXPECT_EQ(map.label->text, "A world of rust.");
    // A planet that carries no sentence reads as no choice, not as the last one.
    map.PointAt(2);
    harness.Step();
    EXPECT_EQ(map.label->text, kUnchosen);
}

TEST(SelectedPlanetText, APlanetGoneFromTheMapIsPassedOver) {
    Harness harness;
    MapNote map;
    map.PointAt(1);
    harness.Step();
    ASSERT_EQ(map.label->text, "Oceans of tar.");
    Destroy(map.planet(1));
    harness.Step(2);
    EXPECT_EQ(map.label->text, kUnchosen);
    EXPECT_TRUE(harness.LogLines().empty());
}
