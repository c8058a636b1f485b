#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/headless/Harness.h"
#include "engine/world/Component.h"
#include "engine/world/GameObject.h"
#include "engine/world/SavedFields.h"
#include "engine/world/World.h"

using engine::SavedFields;
using engine::SavedValue;

namespace {

// A game whose save format has two versions: version 2 added Gauge.spare and
// Tank.reserve.
struct Gauge {
    inline static double level = 5;
    inline static double spare = 7;
};
struct Tank : engine::Component {
    float litres = 1;
    int reserve = 2;
};
struct BigTank : Tank {};  // carries Tank, as a subclass does
struct Pump : engine::Component {};

STARHOP_SAVE(Gauge, level, 0, 100);
STARHOP_SAVE_SINCE(2, Gauge, spare, 0, 100);
STARHOP_SAVE_FIELD(Tank, litres, 0, 100);
STARHOP_SAVE_FIELD_SINCE(2, Tank, reserve, 0, 100);

std::map<std::string, float> Litres() {
    std::map<std::string, float> litres;
    SavedFields::ForEachCarrier<Tank>([&](const std::string& name, Tank& tank) { litres[name] = tank.litres; });
    return litres;
}

class SavedFieldsTest : public ::testing::Test {
protected:
    SavedFieldsTest() {
        Gauge::level = 5;
        Gauge::spare = 7;
        first.litres = 10;
        second.litres = 20;
    }
    engine::Harness harness;
    Tank& first = engine::GameObject::Create("Tank").AddComponent<Tank>();
    Tank& second = engine::GameObject::Create("Tank").AddComponent<Tank>();
};

}  // namespace

// Carriers are named by their objects, a second object of one name "#2";
// a subclass carries its class, an object carries it once however many
// components it has of it, and an object being destroyed carries nothing.
// Inside one walk of the world or each on its own, every field sees the same.
TEST_F(SavedFieldsTest, CarriersAreNamedInCreationOrder) {
    engine::GameObject& big = engine::GameObject::Create("Big");
    big.AddComponent<Pump>();
    big.AddComponent<BigTank>().litres = 30;
    big.AddComponent<Tank>().litres = 99;
    engine::GameObject::Create("Gone").AddComponent<Tank>();
    engine::World::Current().Destroy(*engine::GameObject::Find("Gone"));

    const std::map<std::string, float> expected = {{"Tank", 10}, {"Tank#2", 20}, {"Big", 30}};
    EXPECT_EQ(Litres(), expected);
    {
        const SavedFields::OneWalk walk;
        EXPECT_EQ(Litres(), expected);
        EXPECT_EQ(SavedFields::SaveAll().at("Tank.litres"), SavedValue({{"Tank", 10}, {"Tank#2", 20}, {"Big", 30}}));
    }
    std::vector<std::string> order;
    SavedFields::ForEachCarrier<Tank>([&](const std::string& name, Tank&) { order.push_back(name); });
    EXPECT_EQ(order, (std::vector<std::string>{"Tank", "Tank#2", "Big"}));
}

// A file must hold every field its version has; one added since may be
// missing and keeps the value the game set up, and whatever a file holds is
// checked, whatever its version.
TEST_F(SavedFieldsTest, AFileHoldsTheFieldsOfItsVersion) {
    const SavedValue whole = SavedFields::SaveAll();
    struct Case {
        const char* what;
        int version;
        std::vector<std::string> dropped;
        SavedValue changed;  // merged over the file
        std::string problem;
    };
    const Case cases[] = {
        {"the game's own", 2, {}, {}, ""},
        {"older, without what was added since", 1, {"Gauge.spare", "Tank.reserve"}, {}, ""},
        {"older, with what was added since", 1, {}, {}, ""},
        {"older, without a field it had", 1, {"Gauge.level"}, {}, "Gauge.level: missing"},
        {"the game's own, without a field added at it", 2, {"Tank.reserve"}, {}, "Tank.reserve: missing"},
        {"older, holding a newer field out of range", 1, {}, {{"Gauge.spare", 1e9}}, "Gauge.spare: is out of range"},
        {"older, naming an object not there", 1, {}, {{"Tank.litres", {{"Tank", 1}, {"Tank#2", 2}, {"Ghost", 3}}}},
         "Tank.litres: names an object that is not there"},
        {"older, without an object's value", 1, {}, {{"Tank.litres", {{"Tank", 1}}}}, "Tank.litres: has no value for Tank#2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedValue file = whole;
        for (const std::string& key : c.dropped) file.erase(key);
        if (c.changed.is_object()) file.update(c.changed);
        const std::string problem = SavedFields::CheckAll(file, c.version);
        if (c.problem.empty()) EXPECT_EQ(problem, "");
        else EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }
}

// An older file puts back what it holds; what was added since keeps the
// values the scene was set up with.
TEST_F(SavedFieldsTest, AnOlderFileLeavesNewerFieldsAsTheSceneSetThem) {
    SavedValue file = SavedFields::SaveAll();
    file.erase("Gauge.spare");
    file.erase("Tank.reserve");
    file["Gauge.level"] = 50;
    file["Tank.litres"] = {{"Tank", 11}, {"Tank#2", 22}};
    second.reserve = 8;
    ASSERT_EQ(SavedFields::CheckAll(file, 1), "");
    SavedFields::LoadAll(file);
    EXPECT_EQ(Gauge::level, 50);
    EXPECT_EQ(Gauge::spare, 7);
    EXPECT_EQ(first.litres, 11);
    EXPECT_EQ(second.litres, 22);
    EXPECT_EQ(first.reserve, 2);
    EXPECT_EQ(second.reserve, 8);
}
