// One frame of 1,000 drifting spheres (half of them triggers) with a behaviour
// each, and 1,000 ray casts among them: our engine beside Bullet's collision
// world, on the same layout and the same rays.
//
// HerdPairs/N: the contact search alone (PairGrid::Overlaps) on the boxes of
// a hunting ground's herd of N animals, as the hunting ground lays it out (40
// columns 1.5 units apart, each animal jostled from its place so that
// neighbours touch) inside its four long edges. The boxes are the same every
// iteration, so 1,000 and 2,000 animals are measured on herds alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/world/Behaviour.h"
#include "engine/loop/Engine.h"
#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PairGrid.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Both engines get this many bodies, and the index k means the same body in each: even ones are
// triggers, odd ones solid.
constexpr int kObjects = 1000;
constexpr int kRays = 1000;
constexpr float kHalfSize = 20.0f;  // the objects drift inside this cube
constexpr float kRadius = 0.5f;
constexpr float kStep = 0.02f;      // one frame is one fixed step
// Far enough to miss nothing: rays start 40 units from the centre and the cube's corners lie about
// 34.6 from it, so a sphere near the cube is within some 76 units.
constexpr float kFarReach = 1000.0f;  // what "no limit" means for Bullet's segment rays

// The input both engines read: positions[k] and velocities[k] describe one body, casts the rays in
// the order they are fired.
struct Layout {
    std::vector<engine::Vector3> positions, velocities;
    struct Cast {
        engine::Vector3 origin, direction;
        float maxDistance;  // infinity for half of them
    };
    std::vector<Cast> casts;
};

// Built once, on the first call, from a fixed seed, and then shared by every benchmark in the run.
// Adding, dropping or moving a draw shifts all the values drawn after it.
const Layout& SharedLayout() {
    static const Layout layout = [] {
        Layout l;
        std::mt19937 generator(20240611u);
        std::uniform_real_distribution<float> inCube(-kHalfSize, kHalfSize), speed(-2.0f, 2.0f),
            unit(-1.0f, 1.0f), target(-0.75f * kHalfSize, 0.75f * kHalfSize);
        for (int k = 0; k < kObjects; ++k) {
            l.positions.emplace_back(inCube(generator), inCube(generator), inCube(generator));
            l.velocities.emplace_back(speed(generator), speed(generator), speed(generator));
        }
        for (int k = 0; k < kRays; ++k) {
            engine::Vector3 away;
            // Draws from a cube until the point falls inside the unit ball, which favours no
            // direction. Squared lengths under 0.01 are refused as well, so normalize never
            // divides by something near zero.
            do away = {unit(generator), unit(generator), unit(generator)};
            while (glm::dot(away, away) < 0.01f || glm::dot(away, away) > 1.0f);
            // On a sphere of radius 40 around the cube, so a ray starts outside the space the
            // bodies drift in.
            const engine::Vector3 origin = glm::normalize(away) * (2.0f * kHalfSize);
            const engine::Vector3 aim(target(generator), target(generator), target(generator));
            // Odd rays stop after 40 units, around the middle of the cube; even ones have no
            // limit.
            const float limit = k % 2 ? 2.0f * kHalfSize : std::numeric_limits<float>::infinity();
            // The aim is at most about 26 units from the centre and the origin 40, so their
            // difference is never zero. With a unit direction, maxDistance is in world units.
            l.casts.push_back({origin, glm::normalize(aim - origin), limit});
        }
        return l;
    }();
    return layout;
}

// Keeps a drifting object inside the cube by turning its velocity around.
void Bounce(const engine::Vector3& position, engine::Vector3& velocity) {
    // Each axis turns by itself, and only while the body is still heading outward. At x = 20.02 a
    // velocity of 1.5 becomes -1.5, but -1.5 is left alone; without that second test a body still
    // outside would be flipped back out.
    for (int axis = 0; axis < 3; ++axis)
        if ((position[axis] > kHalfSize && velocity[axis] > 0) || (position[axis] < -kHalfSize && velocity[axis] < 0))
            velocity[axis] = -velocity[axis];
}

// ---- ours -------------------------------------------------------------------

struct Drifter : engine::Behaviour {
    // Has to be set before the first step, since FixedUpdate follows it unchecked. It points to
    // the Rigidbody on the same object.
    engine::Rigidbody* body = nullptr;
    int enters = 0;
    // Bounce takes the velocity by reference, so the turn is written straight into the body.
    void FixedUpdate() override { Bounce(transform().position(), body->velocity); }
    // Triggers and solid contacts add to one counter, as BulletDrifter::OnEnter does for both
    // kinds.
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnCollisionEnter(engine::Collision&) override { ++enters; }
};

// Fills the engine's global state, hence the Reset first; benchmarks that call this reset again
// when they finish.
void BuildOurs() {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    const Layout& layout = SharedLayout();
    for (int k = 0; k < kObjects; ++k) {
        engine::GameObject& object = engine::GameObject::Create("Drifter");
        object.transform().localPosition = layout.positions[k];
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.radius = kRadius;
        sphere.isTrigger = k % 2 == 0;
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.velocity = layout.velocities[k];
        // The drifter keeps this address for later frames, so the Rigidbody must stay where it is
        // while components are added.
        object.AddComponent<Drifter>().body = &body;
    }
    engine::Engine::Step(kStep);  // Awake and Start
}

// Counts the rays that hit, each adding 0 or 1. The sum gives the benchmark a result to hold on to
// and a figure to set beside Bullet's.
int OurRays() {
    int hits = 0;
    for (const Layout::Cast& cast : SharedLayout().casts) {
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(engine::Ray(cast.origin, cast.direction), hit, cast.maxDistance);
    }
    return hits;
}

// ---- Bullet -----------------------------------------------------------------

struct BulletDrifter {
    virtual ~BulletDrifter() = default;
    // A bare collision world detects contacts but moves nothing, so the velocity lives here and
    // BulletScene::Frame applies it.
    btVector3 velocity;
    int enters = 0;
    // Virtual, so that each call is dispatched as a Behaviour's is. The values are copied into
    // engine vectors and back so that both sides share Bounce.
    virtual void FixedUpdate(btCollisionObject& object) {
        engine::Vector3 p(object.getWorldTransform().getOrigin().x(), object.getWorldTransform().getOrigin().y(),
                          object.getWorldTransform().getOrigin().z());
        engine::Vector3 v(velocity.x(), velocity.y(), velocity.z());
        Bounce(p, v);
        velocity.setValue(v.x, v.y, v.z);
    }
    virtual void OnEnter(btCollisionObject&) { ++enters; }
};

// Bullet's counterpart to BuildOurs and Engine::Step. It only detects contacts and has no solver,
// so spheres that meet pass through each other.
class BulletScene {
public:
    BulletScene() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_), sphere_(kRadius) {
        const Layout& layout = SharedLayout();
        objects_.reserve(kObjects);
        for (int k = 0; k < kObjects; ++k) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&sphere_);
            btTransform start;
            start.setIdentity();
            start.setOrigin(btVector3(layout.positions[k].x, layout.positions[k].y, layout.positions[k].z));
            object->setWorldTransform(start);
            // The same even bodies as in BuildOurs. The flag marks them as triggers, yet Bullet
            // still makes manifolds for them, so Frame sees their contacts too.
            if (k % 2 == 0) object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Frame reads this index back from a manifold to find the body's drifter.
            object->setUserIndex(k);
            world_.addCollisionObject(object.get());
            objects_.push_back(std::move(object));
            drifters_.push_back(std::make_unique<BulletDrifter>());
            drifters_.back()->velocity.setValue(layout.velocities[k].x, layout.velocities[k].y, layout.velocities[k].z);
        }
        Frame();  // as ours, which has run one frame by the time it is measured
    }

    // One fixed step: behaviours, motion, collision detection, begun pairs.
    void Frame() {
        // The behaviour runs before the move, so a turned velocity counts in the same step. At
        // speed 2 an axis moves 0.04 units.
        for (int k = 0; k < kObjects; ++k) {
            btCollisionObject& object = *objects_[k];
            drifters_[k]->FixedUpdate(object);
            object.getWorldTransform().setOrigin(object.getWorldTransform().getOrigin() + drifters_[k]->velocity * kStep);
        }
        // Refits every bounding box once, then finds the pairs: what a user
        // of a bare collision world calls once a step.
        world_.performDiscreteCollisionDetection();
        // After the swap below, this holds the keys of an older frame.
        touching_.clear();
        const int manifolds = dispatcher_.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
            bool touching = false;
            // A manifold can exist, and keep points, while the shapes are still slightly apart.
            // Only a distance of zero or less is a touch, and one such point is enough.
            for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
                touching = manifold->getContactPoint(c).getDistance() <= 0.0f;
            if (!touching) continue;
            std::uint64_t a = static_cast<std::uint64_t>(manifold->getBody0()->getUserIndex());
            std::uint64_t b = static_cast<std::uint64_t>(manifold->getBody1()->getUserIndex());
            // Smaller index first, so a pair has one key whichever way round the manifold holds
            // it. Bodies 7 and 3 give 3 << 32 | 7. The indices are widened to 64 bits beforehand,
            // or the shift would not fit.
            if (a > b) std::swap(a, b);
            touching_.push_back(a << 32 | b);
        }
        // set_difference needs both lists sorted; previous_ already is, having been sorted here a
        // frame earlier.
        std::sort(touching_.begin(), touching_.end());
        begun_.clear();
        // Keeps the pairs touching now that were not touching last frame: with {A, B} before and
        // {B, C} now, only C has begun.
        std::set_difference(touching_.begin(), touching_.end(), previous_.begin(), previous_.end(),
                            std::back_inserter(begun_));
        for (std::uint64_t key : begun_) {
            const int a = static_cast<int>(key >> 32), b = static_cast<int>(key & 0xffffffffu);
            drifters_[a]->OnEnter(*objects_[b]);
            drifters_[b]->OnEnter(*objects_[a]);
        }
        // Must come after the difference is taken. Swapping hands the list on without copying and
        // keeps both buffers for reuse.
        previous_.swap(touching_);
    }

    // count may not exceed kRays, as it indexes the shared casts directly.
    int Rays(std::size_t count = kRays) {
        int hits = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const Layout::Cast& cast = SharedLayout().casts[k];
            const btVector3 from(cast.origin.x, cast.origin.y, cast.origin.z);
            // Bullet wants an end point, and infinity times a zero component would be NaN. A limit
            // of 40 stays 40; infinity becomes 1000.
            const float reach = std::min(cast.maxDistance, kFarReach);
            const btVector3 to = from + btVector3(cast.direction.x, cast.direction.y, cast.direction.z) * reach;
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            world_.rayTest(from, to, callback);
            hits += callback.hasHit();
        }
        return hits;
    }

    // objects_ goes on owning the body; only its membership of the world ends and begins anew.
    void Rejoin(int k) {
        world_.removeCollisionObject(objects_[k].get());
        world_.addCollisionObject(objects_[k].get());
    }

private:
    // world_ is constructed with the addresses of these three members, so they are declared ahead
    // of it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    btSphereShape sphere_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::unique_ptr<BulletDrifter>> drifters_;
    // Pair keys of this frame, of the last one, and of the pairs just begun. previous_ starts
    // empty, so overlaps in the layout count as begun in the first frame.
    std::vector<std::uint64_t> touching_, previous_, begun_;
};

// ---- the benchmarks ---------------------------------------------------------

void BM_Frame_Ours(benchmark::State& state) {
    BuildOurs();
    // Iterations carry on from one another, so the bodies keep drifting as the run goes on.
    for (auto _ : state) engine::Engine::Step(kStep);
    engine::Engine::Reset();
}

void BM_Frame_Bullet(benchmark::State& state) {
    BulletScene scene;
    for (auto _ : state) scene.Frame();
}

void BM_Raycasts_Ours(benchmark::State& state) {
    BuildOurs();
    int hits = 0;
    // Nothing steps between passes, so each casts the same rays into the same scene, and the last
    // count stands for them all.
    for (auto _ : state) benchmark::DoNotOptimize(hits = OurRays());
    state.counters["hits"] = hits;
    engine::Engine::Reset();
}

void BM_Raycasts_Bullet(benchmark::State& state) {
    BulletScene scene;
    int hits = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hits = scene.Rays());
    state.counters["hits"] = hits;
}

// A frame followed by the rays: what a frame that moves everything and then
// casts costs, including any rebuild the rays need after the motion.
void BM_FrameThenRaycasts_Ours(benchmark::State& state) {
    BuildOurs();
    for (auto _ : state) {
        engine::Engine::Step(kStep);
        benchmark::DoNotOptimize(OurRays());
    }
    engine::Engine::Reset();
}

void BM_FrameThenRaycasts_Bullet(benchmark::State& state) {
    BulletScene scene;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.Rays());
    }
}

// A collider leaves and joins again, then one ray: the cost of a cast in a
// frame whose set of colliders changed (ours rebuilds its tree, Bullet's
// broadphase updates its own incrementally).
void BM_RayAfterJoin_Ours(benchmark::State& state) {
    BuildOurs();
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    // All the bodies bear this name; one of them is enough.
    engine::Collider* joining = engine::GameObject::Find("Drifter")->GetComponent<engine::SphereCollider>();
    const Layout::Cast& cast = SharedLayout().casts.front();
    for (auto _ : state) {
        world.Remove(joining);
        world.Add(joining);
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(world.Raycast(engine::Ray(cast.origin, cast.direction), hit, cast.maxDistance));
    }
    engine::Engine::Reset();
}

void BM_RayAfterJoin_Bullet(benchmark::State& state) {
    BulletScene scene;
    for (auto _ : state) {
        // Body 0 and the first cast, the same ray that our side uses.
        scene.Rejoin(0);
        benchmark::DoNotOptimize(scene.Rays(1));
    }
}

std::vector<engine::Aabb> HerdBoxes(int animals) {
    constexpr int kColumns = 40;
    std::mt19937 generator(20261226u);
    std::uniform_real_distribution<float> jostle(-0.45f, 0.45f);
    std::vector<engine::Aabb> boxes;
    for (int k = 0; k < animals; ++k) {
        // Column k % 40, row k / 40: animal 85 is in column 5, row 2, at x = -22.5, z = -15 before
        // the jostle. Boxes are 1 wide and 1.5 apart, so they overlap only where the jostle, up to
        // 0.45 each, brings two together.
        const engine::Vector3 at((k % kColumns) * 1.5f - 30.0f + jostle(generator), 0.0f,
                                 (k / kColumns) * 1.5f - 18.0f + jostle(generator));
        boxes.push_back({at - engine::Vector3(kRadius), at + engine::Vector3(kRadius)});
    }
    // Sides 0 and 2 run along x at z = -200 and 200, sides 1 and 3 along z at x = -200 and 200.
    // They put boxes 400 units long in the same search as boxes of 1.
    for (int side = 0; side < 4; ++side) {
        const float at = side < 2 ? -200.0f : 200.0f;
        const engine::Vector3 centre = side % 2 ? engine::Vector3(at, 0.0f, 0.0f) : engine::Vector3(0.0f, 0.0f, at);
        const engine::Vector3 half = side % 2 ? engine::Vector3(0.5f, 2.0f, 200.0f) : engine::Vector3(200.0f, 2.0f, 0.5f);
        boxes.push_back({centre - half, centre + half});
    }
    return boxes;
}

void BM_HerdPairs(benchmark::State& state) {
    // Made before the loop, so only the search is timed.
    const std::vector<engine::Aabb> boxes = HerdBoxes(static_cast<int>(state.range(0)));
    engine::PairGrid grid;
    std::size_t pairs = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pairs = grid.Overlaps(boxes).size());
    state.counters["pairs"] = static_cast<double>(pairs);
}

}  // namespace

// Each Arg arrives as state.range(0), the number of animals; the four edges come on top of it.
BENCHMARK(BM_HerdPairs)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycasts_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycasts_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameThenRaycasts_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameThenRaycasts_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RayAfterJoin_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RayAfterJoin_Bullet)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
