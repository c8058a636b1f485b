/*
 * Checks that a stored setting takes hold of objects that already exist. Each test builds a small
 * scene, writes a key through Settings::Store, steps the harness one frame and reads the effect.
 * The palette shows in the colours of labels, the text size in the class-wide Text::sizeScale, and
 * reduced motion in the speed of a star field.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Starfield.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/Palette.h"
#include "game/voyage/Settings.h"
#include "game/voyage/SettingsApplier.h"
#include "game/voyage/StarfieldFollowsShip.h"

using namespace starhop;

TEST(SettingsApplier, ASwitchOfPaletteRecoloursEveryMeaningColourAtOnceShownOrHidden) {
    engine::Harness harness;
    engine::GameObject::Create("Settings").AddComponent<SettingsApplier>();
    engine::Text& sick = engine::GameObject::Create("Condition").AddComponent<engine::Text>();
    sick.color = Palette::Danger();
    engine::GameObject& hidden = engine::GameObject::Create("Hidden Condition");
    engine::Text& fine = hidden.AddComponent<engine::Text>();
    fine.color = Palette::Caution();
    hidden.SetActive(false);  // a shipmate's label on a view not shown now
    engine::Text& plain = engine::GameObject::Create("Plain").AddComponent<engine::Text>();
    // Only its colour sets this label apart from the other two, so recolouring every text
    // regardless would fail the check on it below.
    plain.color = {0.3f, 0.4f, 0.5f, 1.0f};
    harness.Step();

    Settings::Store(Settings::kPaletteKey, 1);
    harness.Step();
    // Danger() and Caution() are asked again after the switch, so these compare with the new
    // palette. The check against plain red then rules out a pass in which nothing changed at all.
    EXPECT_EQ(sick.color, Palette::Danger());
    EXPECT_EQ(fine.color, Palette::Caution());
    EXPECT_NE(sick.color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));  // no longer the standard red
    EXPECT_EQ(plain.color, engine::Color(0.3f, 0.4f, 0.5f, 1.0f));

    // The way back matters too: the labels now hold palette 1's colours, and those must be
    // recognised as well.
    Settings::Store(Settings::kPaletteKey, 0);
    harness.Step();
    EXPECT_EQ(sick.color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(fine.color, Palette::Caution());
}

TEST(SettingsApplier, TheLargestTextSizeIsClearlyLarger) {
    engine::Harness harness;
    engine::GameObject::Create("Settings").AddComponent<SettingsApplier>();
    Settings::Store(Settings::kTextKey, Settings::kTextSizes - 1);
    harness.Step();
    EXPECT_GE(engine::Text::sizeScale, 1.3f);
    Settings::Store(Settings::kTextKey, 0);
    harness.Step();
    EXPECT_EQ(engine::Text::sizeScale, 1.0f);
}

TEST(StarfieldFollowsShip, StarsDriftSlowerWithReducedMotion) {
    engine::Harness harness;
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    engine::Starfield& stars = camera.AddComponent<engine::Starfield>();
    camera.AddComponent<StarfieldFollowsShip>().Factor = 2.0f;
    MovingSpeed::speed = 10.0f;
    harness.Step();
    EXPECT_FLOAT_EQ(stars.speed, 20.0f);
    Settings::Store(Settings::kMotionKey, 1);
    harness.Step();
    // Speed 10 times Factor 2 gave 20 above; with the motion setting at 1 the same ship speed
    // gives 4, a fifth of it.
    EXPECT_FLOAT_EQ(stars.speed, 4.0f);
}
