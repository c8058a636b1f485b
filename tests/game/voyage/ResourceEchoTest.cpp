#include <gtest/gtest.h>

#include "engine/platform/headless/Harness.h"
#include "game/voyage/ResourceEcho.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

// The echo follows the status display in the same frame, after its clamp's
// label is written, colour and all.
TEST(ResourceEcho, ShowsTheStatusLabelWithItsPrefixAndColour) {
    engine::Harness harness;
    ShipStats& stats = BuildStatus(80.0f, 60.0f);
    ResourceEcho& echo = engine::GameObject::Create("Bar").AddComponent<ResourceEcho>();
    echo.Source = stats.FuelText;
    echo.Target = Label("Bar Fuel");
    echo.Prefix = "Fuel ";
    harness.Step();
    EXPECT_EQ(echo.Target->text, "Fuel 80%");
    ShipStats::Fuel = 12.5f;
    stats.FuelText->color = engine::Color::red();
    harness.Step();
    EXPECT_EQ(echo.Target->text, "Fuel 12%");
    EXPECT_EQ(echo.Target->color, engine::Color::red());
}
