/*
 * These tests drive the physics through small scenes and compare contacts and ray hits with values
 * worked out by hand, then with a brute-force answer. The scenes are built in the current world,
 * which a Harness declared first in the test steps frame by frame. Contacts are seen either
 * through a logging behaviour's callbacks or straight from the list that PhysicsWorld's Step
 * returns. The two larger tests keep a plain list of colliders beside the world and ask both the
 * same questions, so that list must follow each collider that is added or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/world/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Writes down each enter callback as its kind and the other object's name, so that one comparison
// of the list checks kind, partner, order and number of calls together.
struct ContactLog : Behaviour {
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override { seen.push_back("trigger " + other.gameObject().name); }
    void OnCollisionEnter(Collision& collision) override {
        seen.push_back("collision " + collision.gameObject().name);
    }
};

GameObject& Sphere(const std::string& name, Vector3 at, float radius, bool trigger = false) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition = at;
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return object;
}

GameObject& Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition = at;
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return object;
}

}  // namespace

// The ship covers 5 * 0.02 = 0.1 a step, so 60 steps take it from x = -3 to 3. The two spheres
// touch while |x| is at most 1.0 + 0.5 = 1.5, which is about 30 steps; a report for each step of
// contact would fill the logs instead of leaving one entry.
TEST(Physics, TriggerEnterFiresOncePerEntryToBothSides) {
    Harness harness;
    GameObject& gate = Sphere("Gate", {0, 0, 0}, 1.0f, true);
    ContactLog& gateLog = gate.AddComponent<ContactLog>();
    GameObject& ship = Sphere("Ship", {-3, 0, 0}, 0.5f);
    ContactLog& shipLog = ship.AddComponent<ContactLog>();
    auto& body = ship.AddComponent<Rigidbody>();
    body.velocity = {5, 0, 0};

    harness.Step(60, 0.02f);  // through the gate and out at x = 3: one entry
    EXPECT_EQ(gateLog.seen, std::vector<std::string>{"trigger Ship"});
    EXPECT_EQ(shipLog.seen, std::vector<std::string>{"trigger Gate"});

    body.velocity = {-5, 0, 0};  // back through it: a second entry
    harness.Step(60, 0.02f);
    EXPECT_EQ(gateLog.seen.size(), 2u);
    EXPECT_EQ(shipLog.seen.size(), 2u);
}

TEST(Physics, SolidPairsReportCollisionsAndReenterAfterDeactivation) {
    Harness harness;
    // The rock's face is at x = 1 and the probe reaches back to 1.2 - 0.5 = 0.7, so they overlap
    // by 0.3. Neither is a trigger, which is why a collision is expected, and neither is given a
    // Rigidbody, so they stay in contact through all five steps.
    GameObject& rock = Box("Rock", {0, 0, 0}, {2, 2, 2});
    ContactLog& rockLog = rock.AddComponent<ContactLog>();
    GameObject& probe = Sphere("Probe", {1.2f, 0, 0}, 0.5f);
    ContactLog& probeLog = probe.AddComponent<ContactLog>();
    harness.Step(5, 0.02f);
    EXPECT_EQ(rockLog.seen, std::vector<std::string>{"collision Probe"});
    EXPECT_EQ(probeLog.seen, std::vector<std::string>{"collision Rock"});

    // Leaving the world while touching ends the pair; coming back is a new enter.
    probe.SetActive(false);
    // Steps run while the probe is inactive so that the physics meets the pair apart before it
    // returns. The logs are then expected to hold the first enter and one more.
    harness.Step(2, 0.02f);
    probe.SetActive(true);
    harness.Step(2, 0.02f);
    EXPECT_EQ(rockLog.seen.size(), 2u);
    EXPECT_EQ(probeLog.seen.size(), 2u);
}

// With radius 1 a pair touches when its centres are at most 2 apart: c and d (4 and 5) do, a and b
// (0 and 1) do, b and c (1 and 4) do not. Counted by addition, c is 0, a is 1, b is 2 and d is 3,
// so the pair (0, 3) comes before (1, 2), although a and b lie further left.
TEST(Physics, BegunPairsComeInTheOrderCollidersWereAdded) {
    Harness harness;
    // Added in this order; placed so that the sweep along x meets them in another.
    Sphere("c", {4, 0, 0}, 1.0f);
    Sphere("a", {0, 0, 0}, 1.0f);
    Sphere("b", {1, 0, 0}, 1.0f);
    Sphere("d", {5, 0, 0}, 1.0f);
    std::vector<std::string> order;
    // Steps the physics world itself rather than the harness, to read the list of begun pairs. In
    // each pair the collider added first is `a`, hence "cd" and not "dc".
    for (const ContactBegin& contact : PhysicsWorld::Current().Step(0.02f))
        order.push_back(contact.a->gameObject().name + contact.b->gameObject().name);
    EXPECT_EQ(order, (std::vector<std::string>{"cd", "ab"}));
    EXPECT_TRUE(PhysicsWorld::Current().Step(0.02f).empty());  // still touching: nothing begins
}

// Along the z axis the ray meets Near's surface at 5 - 1 = 4 and Far's face at 10 - 1 = 9. Aside
// covers x from 2 to 4 and is never on the ray, though its centre is the closest of the three.
TEST(Physics, RaycastFindsTheNearestHitWithinTheLimit) {
    Harness harness;
    Box("Far", {0, 0, 10}, {2, 2, 2});
    Sphere("Near", {0, 0, 5}, 1.0f, true);  // triggers are hit too
    Sphere("Aside", {3, 0, 2}, 1.0f);
    const Ray ray({0, 0, 0}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject().name, "Near");
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_FLOAT_EQ(hit.point.z, 4.0f);

    EXPECT_FALSE(Physics::Raycast(ray, hit, 3.99f));
    EXPECT_TRUE(Physics::Raycast(ray, hit, 4.0f));  // a hit exactly at the limit counts

    // Starting inside a shape does not hit that shape.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
    // From z = 5, the middle of Near, the next surface is Far's face at z = 9, which gives 9 - 5 =
    // 4 again.
    EXPECT_EQ(hit.gameObject().name, "Far");
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);

    // Everything lies at positive z, so a ray the other way must not report what is behind its
    // origin.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit));  // no direction, no hit
}

TEST(Physics, RaycastSeesChangesToTheWorld) {
    Harness harness;
    GameObject& target = Sphere("Target", {0, 0, 5}, 1.0f);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));

    // Leaving and joining are seen at once.
    target.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    target.SetActive(true);
    Sphere("Closer", {0, 0, 3}, 0.5f);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // Closer's surface is at 3 - 0.5 = 2.5, in front of Target's at 4. No step has run since it
    // was created, so the cast itself has to take in the new collider.
    EXPECT_EQ(hit.gameObject().name, "Closer");
    Destroy(*GameObject::Find("Closer"));
    // The destroyed object is looked for again only after a frame has run, when Target's surface
    // is the nearest once more.
    harness.Step();
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject().name, "Target");

    // A move is seen by the next frame's queries, or at once after SyncTransforms.
    target.transform().localPosition = {0, 0, 8};
    harness.Step();
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.0f);
    target.transform().localPosition = {0, 0, 9};
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 8.0f);
    // A changed size is held to the same rule as a move: after a step the surface is at 9 - 2 = 7.
    target.GetComponent<SphereCollider>()->radius = 2.0f;
    harness.Step();
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.0f);
}

TEST(Physics, PlaneRaycast) {
    const Plane ground({0, 2, 0}, {0, -1, 0});  // y = -1, normal normalised
    // Raycast writes the signed distance even when it returns false: from y = 3 to the plane at y
    // = -1 it is 4 going down and -4 going up, and 0 for a parallel ray. Each expected value
    // differs from the one before, so a call that left `enter` alone would be noticed.
    float enter = -1.0f;
    EXPECT_TRUE(ground.Raycast(Ray({0, 3, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 3, 0}, {0, 1, 0}), enter));  // pointing away: behind
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 3, 0}, {1, 0, 0}), enter));  // parallel
    EXPECT_FLOAT_EQ(enter, 0.0f);
}

namespace {

// The world the accelerated queries must agree with: every collider tested
// against every other, and against every ray, in the order they were added.
struct Reference {
    // The order decides the order of the expected pairs, and which collider wins a tie between
    // rays' hits. The pointers are not owned: a collider has to be taken out before its object is
    // destroyed.
    std::vector<Collider*> colliders;  // in order of addition

    // Active here means active in the hierarchy, so a child of an inactive parent is left out too.
    static bool TakesPart(const Collider& c) {
        return c.enabled && !c.gameObject().destroyPending() && c.gameObject().activeInHierarchy();
    }

    // Takes i before j in both loops, so the pairs come out sorted by the first collider's place
    // and then the second's, the order in which begun contacts are expected. Shapes are computed
    // afresh for each test and nothing is remembered between calls. Colliders on the same object
    // do not form a pair.
    std::vector<std::pair<Collider*, Collider*>> Touching() const {
        std::vector<std::pair<Collider*, Collider*>> pairs;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                Collider* a = colliders[i];
                Collider* b = colliders[j];
                if (!TakesPart(*a) || !TakesPart(*b) || &a->gameObject() == &b->gameObject()) continue;
                if (ShapesOverlap(a->ComputeWorldShape(), b->ComputeWorldShape())) pairs.emplace_back(a, b);
            }
        return pairs;
    }

    // The search starts at maxDistance and accepts equality, so a hit exactly at the limit counts,
    // and of two equal hits the later added one is kept. With no hit the result is null and
    // `distance` is left at maxDistance.
    const Collider* Nearest(const Ray& ray, float maxDistance, float& distance) const {
        const Collider* found = nullptr;
        float nearest = maxDistance;
        for (Collider* c : colliders) {
            if (!TakesPart(*c)) continue;
            const std::optional<float> d = RayHitDistance(ray, c->ComputeWorldShape());
            if (d && *d <= nearest) nearest = *d, found = c;
        }
        distance = nearest;
        return found;
    }
};

}  // namespace

// Random scenes of spheres and turned, scaled, parented boxes, moving,
// appearing and leaving: pairs and ray hits must match the exhaustive answer.
TEST(Physics, AcceleratedQueriesMatchExhaustiveOnes) {
    Harness harness;
    // A fixed seed makes the generator give the same numbers on every run, so that a failure can
    // be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-12.0f, 12.0f), unit(-1.0f, 1.0f), size(0.3f, 2.5f);
    Reference reference;
    // Roots carry a Rigidbody and are only switched on and off or turned; children hang from a
    // random root, have no Rigidbody of their own and are the ones destroyed. Pointers in `roots`
    // therefore stay good for the whole test.
    std::vector<GameObject*> roots, children;
    // The number k settles what is made: multiples of 5 are scaled, multiples of 3 are boxes and
    // the rest spheres, even spheres are triggers, and multiples of 7 become children. So 35 is a
    // scaled solid sphere on a parent. Each collider enters the reference as it is added, which
    // keeps both orders alike.
    auto addObject = [&](int k) {
        GameObject& object = GameObject::Create("o" + std::to_string(k));
        object.transform().localPosition = {place(random), place(random), place(random)};
        object.transform().localRotation = EulerDegrees(unit(random) * 180, unit(random) * 180, unit(random) * 180);
        if (k % 5 == 0) object.transform().localScale = {size(random), size(random), size(random)};
        if (k % 3 == 0) {
            auto& box = object.AddComponent<BoxCollider>();
            box.size = {size(random), size(random), size(random)};
            box.center = {unit(random), 0, 0};
            reference.colliders.push_back(&box);
        } else {
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.radius = size(random) * 0.5f;
            sphere.isTrigger = k % 2 == 0;
            reference.colliders.push_back(&sphere);
        }
        // The check for an empty list matters for k = 0, a multiple of 7 with no root to hang from
        // yet: it becomes a root, and random() % 0 is never worked out.
        if (k % 7 == 0 && !roots.empty()) {
            object.transform().SetParent(&roots[random() % roots.size()]->transform());
            children.push_back(&object);
        } else {
            roots.push_back(&object);
            object.AddComponent<Rigidbody>().velocity = {unit(random) * 8, unit(random) * 8, unit(random) * 8};
        }
    };
    for (int k = 0; k < 300; ++k) addObject(k);

    // The pairs that touched after the previous step. A pair is expected to begin when it touches
    // now and is not in here.
    std::set<std::pair<Collider*, Collider*>> touching;
    int begunSeen = 0, hitsSeen = 0;
    auto checkRays = [&](int step) {
        for (int r = 0; r < 60; ++r) {
            const Ray ray({place(random) * 2, place(random) * 2, place(random) * 2},
                          {unit(random), unit(random), r % 10 == 0 ? 0.0f : unit(random)});
            // Odd rays have no limit; even ones get 5 + 20 * (u + 1) with u from -1 to 1, so
            // between 5 and 45. Every tenth ray also has a z direction of exactly zero, the case
            // where dividing by the direction would go wrong.
            const float limit = r % 2 ? kInf : 5.0f + 20.0f * (unit(random) + 1.0f);
            float expectedDistance = 0;
            const Collider* expected = reference.Nearest(ray, limit, expectedDistance);
            RaycastHit hit;
            const bool found = Physics::Raycast(ray, hit, limit);
            // ASSERT_EQ returns from this lambda only, so the remaining rays of this call are
            // dropped while the test itself carries on.
            ASSERT_EQ(found, expected != nullptr) << "step " << step << " ray " << r;
            if (!found) continue;
            ++hitsSeen;
            EXPECT_EQ(hit.collider, expected) << "step " << step << " ray " << r;
            // Compared with no tolerance: the accelerated search may skip colliders, but must give
            // the very same float for the one it finds.
            EXPECT_EQ(hit.distance, expectedDistance) << "step " << step << " ray " << r;
        }
    };
    int added = 0;
    for (int step = 0; step < 40; ++step) {
        // Runs at steps 5, 15, 25 and 35, on a different root each time. Switching off or turning
        // a root also affects the children under it, which the physics has to notice although the
        // children themselves were not touched.
        if (step % 10 == 5) {  // some leave, some join, a root turns
            GameObject* leaving = roots[step];
            leaving->SetActive(!leaving->activeSelf());
            addObject(1000 + step);
            roots[step + 1]->transform().Rotate({0, 30, 0});
        }
        if (step % 3 == 1) {  // colliders destroyed and made between two steps, and cast at
            for (int k = 0; k < 6 && !children.empty(); ++k) {
                const std::size_t pick = random() % children.size();
                GameObject* leaving = children[pick];
                children.erase(children.begin() + static_cast<std::ptrdiff_t>(pick));
                // The collider is looked up and struck from the reference while its object is
                // still alive. The find always succeeds, since addObject entered one collider for
                // each child.
                const Collider* gone = leaving->GetComponent<Collider>();
                reference.colliders.erase(std::find(reference.colliders.begin(), reference.colliders.end(), gone));
                Destroy(*leaving);
            }
            // Ends the frame by hand, so that the destruction is dealt with and new colliders are
            // added with no physics step before the rays are cast.
            World::Current().EndOfFrame();
            // A multiple of 7 always makes a child, so the six just removed are replaced by six
            // that a later round may pick.
            for (int k = 0; k < 6; ++k) addObject(7 * (2000 + added++));
            checkRays(step);
        }
        const std::vector<ContactBegin> begun = PhysicsWorld::Current().Step(0.05f);
        std::set<std::pair<Collider*, Collider*>> now;
        std::vector<std::pair<Collider*, Collider*>> expectedBegun;
        // Asked after the step, so that the reference sees the colliders where the step left them.
        for (const auto& pair : reference.Touching()) {
            now.insert(pair);
            if (!touching.count(pair)) expectedBegun.push_back(pair);
        }
        // Replaced as a whole rather than added to, so a pair that has parted drops out and may
        // begin again later.
        touching = now;
        // Stops the test when the counts differ, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(begun.size(), expectedBegun.size()) << "step " << step;
        for (std::size_t k = 0; k < begun.size(); ++k) {
            EXPECT_EQ(begun[k].a, expectedBegun[k].first) << "step " << step;
            EXPECT_EQ(begun[k].b, expectedBegun[k].second) << "step " << step;
        }
        begunSeen += static_cast<int>(begun.size());
        checkRays(step);
    }
    // The scene must really exercise both paths.
    EXPECT_GT(begunSeen, 20);
    EXPECT_GT(hitsSeen, 200);
}

// Colliders spaced ever wider apart make the most lopsided tree; rays along
// the row must still find the nearest one.
TEST(Physics, LopsidedSpreadsStillFindTheNearestHit) {
    // Each sphere lies 1.15 times as far out as the last, from x = 1 to about 1.2e12. The rays run
    // at y = 0.1, inside the radius of 0.25. The one from x = 3 starts within the sphere at 1.15^8
    // = 3.06, which does not count, so the next at 3.52 is the first it can hit.
    Harness harness;
    Reference reference;
    float x = 1.0f;
    for (int k = 0; k < 200; ++k, x *= 1.15f) {
        GameObject& object = Sphere("s" + std::to_string(k), {x, 0, 0}, 0.25f);
        reference.colliders.push_back(object.GetComponent<SphereCollider>());
    }
    for (float from : {0.0f, 3.0f, 1000.0f, 1e6f}) {
        const Ray ray({from, 0.1f, 0}, {1, 0, 0});
        float expected = 0;
        const Collider* nearest = reference.Nearest(ray, kInf, expected);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(ray, hit), nearest != nullptr) << from;
        if (nearest) {
            EXPECT_EQ(hit.collider, nearest) << from;
        }
    }
}
