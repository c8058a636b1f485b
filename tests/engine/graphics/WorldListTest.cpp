/*
 * Checks which sprites and mesh filters a WorldList holds, in what order it visits them, and which
 * of them take part in drawing. The tests change a small world, then compare the names gathered by
 * two walks: one over every member, one over those that are enabled and active. A Harness has to
 * exist before the first object is made, and some changes show at once while others need a Step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/headless/Harness.h"
#include "engine/time/Time.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/world/World.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

Names Drawn() {
    Names names;
    WorldList<SpriteRenderer>::ForEachTakingPart([&](SpriteRenderer& s) { names.push_back(s.gameObject().name); });
    return names;
}

// Unlike Drawn, this counts disabled sprites and those on inactive objects too.
Names Members() {
    Names names;
    WorldList<SpriteRenderer>::ForEach([&](SpriteRenderer& s) { names.push_back(s.gameObject().name); });
    return names;
}

SpriteRenderer& Sprite(const std::string& name) { return GameObject::Create(name).AddComponent<SpriteRenderer>(); }

// A sprite "A", a sprite "B" under "Parent" (which draws nothing), a sprite "C".
struct Scene {
    // Members are initialised in the order they are declared, so the objects are made as A,
    // Parent, B, C. The expected names rely on that order; B moves under Parent only afterwards,
    // in the constructor's body.
    SpriteRenderer& a = Sprite("A");
    GameObject& parent = GameObject::Create("Parent");
    SpriteRenderer& b = Sprite("B");
    SpriteRenderer& c = Sprite("C");
    Scene() { b.transform().SetParent(&parent.transform()); }
};

// Makes a sprite and destroys a given object, both in its Update.
struct MakeAndDestroy : Behaviour {
    // Not owned. It must be set before the first Update and still point to a living object at each
    // one, so the test takes a single Step with it.
    GameObject* doomed = nullptr;
    void Update() override {
        Sprite("Made in Update");
        Destroy(*doomed);
    }
};

}  // namespace

TEST(WorldList, TakingPartFollowsEnabledActiveAndDestroyed) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Names drawn;
    };
    const Case cases[] = {
        {"as made", [](Scene&) {}, {"A", "B", "C"}},
        {"sprite disabled", [](Scene& s) { s.b.enabled = false; }, {"A", "C"}},
        {"sprite disabled and enabled again", [](Scene& s) { s.b.enabled = false, s.b.enabled = true; }, {"A", "B", "C"}},
        {"object deactivated", [](Scene& s) { s.b.gameObject().SetActive(false); }, {"A", "C"}},
        {"parent deactivated", [](Scene& s) { s.parent.SetActive(false); }, {"A", "C"}},
        {"parent deactivated and activated again",
         [](Scene& s) { s.parent.SetActive(false), s.parent.SetActive(true); }, {"A", "B", "C"}},
        {"moved under an inactive object",
         [](Scene& s) {
             // C is active itself but its new parent is not, so both A and C drop out and B alone
             // is left.
             s.a.gameObject().SetActive(false);
             s.c.transform().SetParent(&s.a.transform());
         },
         {"B"}},
        {"object destroyed, before the frame ends", [](Scene& s) { Destroy(s.b.gameObject()); }, {"A", "C"}},
        {"destroyed later: drawn until then", [](Scene& s) { Destroy(s.b.gameObject(), 1.0f); }, {"A", "B", "C"}},
    };
    for (const Case& test : cases) {
        Harness harness;
        Scene scene;
        test.change(scene);
        // No Step comes between the change and this walk: the list has to answer correctly within
        // the same frame.
        EXPECT_EQ(Drawn(), test.drawn) << test.what;
    }
}

TEST(WorldList, MembersLeaveWithTheirObjectsAndOnClear) {
    Harness harness;
    std::vector<GameObject*> objects;
    for (int k = 0; k < 40; ++k) objects.push_back(&Sprite(std::to_string(k)).gameObject());
    // Enough removals that the list closes its gaps.
    for (int k = 1; k < 40; k += 2) Destroy(*objects[k]);
    // Due only at 0.5 s, so "0" is still among the 20 even names after the first Step, while the
    // odd ones are gone.
    Destroy(*objects[0], 0.5f);
    harness.Step();
    Names even;
    for (int k = 0; k < 40; k += 2) even.push_back(std::to_string(k));
    EXPECT_EQ(Members(), even);
    for (int k = 2; k < 40; k += 2)
        EXPECT_EQ(WorldList<SpriteRenderer>::FirstOn(*objects[k]), objects[k]->GetComponent<SpriteRenderer>()) << k;

    while (Time::time < 0.5) harness.Step();
    EXPECT_EQ(Members().front(), "2") << "a delayed destroy leaves when it comes due";

    // An object made and another destroyed in the middle of a frame.
    GameObject& doomed = Sprite("Doomed").gameObject();
    GameObject::Create("Spawner").AddComponent<MakeAndDestroy>().doomed = &doomed;
    harness.Step();
    EXPECT_EQ(Drawn().back(), "Made in Update");
    // Of the even names 2 to 38 remain, which is 19. Doomed has left, and the spawner has no
    // sprite of its own.
    EXPECT_EQ(Members().size(), 20u) << "19 of the first 40, and the one made in Update";

    World::Current().Clear();
    EXPECT_TRUE(Members().empty());
}

TEST(WorldList, KeepsTheWorldsOrderAndCopiesJoin) {
    Harness harness;
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<SpriteRenderer>();
    // The order is that of the objects, not of the components: First is drawn first although its
    // sprite came second.
    first.AddComponent<SpriteRenderer>();  // added later, to an older object
    EXPECT_EQ(Drawn(), (Names{"First", "Second"}));

    GameObject& hidden = Sprite("Hidden").gameObject();
    hidden.GetComponent<SpriteRenderer>()->enabled = false;
    GameObject& child = Sprite("Child").gameObject();
    child.transform().SetParent(&first.transform());
    // The copy brings its child along. Only the root's name gains "(Clone)", so a second "Child"
    // follows "First(Clone)".
    Instantiate(first, {1, 0, 0}, kIdentityRotation);
    Instantiate(hidden, {2, 0, 0}, kIdentityRotation);
    EXPECT_EQ(Drawn(), (Names{"First", "Second", "Child", "First(Clone)", "Child"}));
    // FirstOn has to find the sprite while it is still disabled, or there would be nothing to
    // enable here.
    WorldList<SpriteRenderer>::FirstOn(*GameObject::Find("Hidden(Clone)"))->enabled = true;
    EXPECT_EQ(Drawn().back(), "Hidden(Clone)") << "a copy of a disabled sprite is a member, drawn once enabled";
}

TEST(WorldList, FirstOnFindsWhatGetComponentFinds) {
    Harness harness;
    GameObject& none = GameObject::Create("no filter");
    none.AddComponent<MeshRenderer>();
    GameObject& late = GameObject::Create("filter after the renderer");
    late.AddComponent<MeshRenderer>();
    late.AddComponent<MeshFilter>();
    GameObject& two = GameObject::Create("two filters");
    two.AddComponent<MeshFilter>();
    two.AddComponent<MeshFilter>();
    for (const GameObject* object : {&none, &late, &two})
        EXPECT_EQ(WorldList<MeshFilter>::FirstOn(*object), object->GetComponent<MeshFilter>()) << object->name;
    // The comparisons above would also hold if both sides were null, as they are for the object
    // without a filter; this rules that out for the late one.
    EXPECT_NE(WorldList<MeshFilter>::FirstOn(late), nullptr);
}
