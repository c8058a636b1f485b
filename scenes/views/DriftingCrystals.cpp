// The hunting ground's loose crystals: while a hunt runs they drift across
// the plain from its flanks, and a tap catches one before its time is up or
// it drifts out past an edge.
#include <array>

#include "engine/behaviours/ParticleEmitter.h"
#include "engine/behaviours/SwitchWhen.h"
#include "engine/physics/Collider.h"
#include "game/minigames/Crystal.h"
#include "game/minigames/CrystalCatch.h"
#include "game/minigames/CrystalDrift.h"
#include "game/minigames/hitParticlesDestroy.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/kit/Sparks.h"
#include "scenes/kit/WorldColours.h"
#include "scenes/kit/Ui.h"
#include "scenes/views/ProgramViews.h"

namespace starhop::program {

using engine::GameObject;
using engine::Vector3;
using namespace tuning;

void BuildDriftingCrystals(Wiring& w) {
    HuntingMiniGame& hunt = *w.hunting;
    GameObject& templates = GameObject::Create("Crystal Templates");
    templates.SetActive(false);

    // Above the beasts, so that a tap on a crystal over a beast catches the crystal.
    GameObject& crystal = kit::MeshObject("Drifting Crystal", meshes::Octahedron(), "Unlit", kit::kCrystalColours[0],
                                          {0, 14, 0}, {4, 7, 4}, &templates);
    auto& trigger = crystal.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 1.6f;  // a thumb's width at the hunting ground's scale
    Crystal& drift = crystal.AddComponent<Crystal>();
    drift.speed = kCrystalDriftSpeed;
    drift.deltemagic = kCrystalLifetime;

    // A catch: a flash where the crystal was, and glints flying off it.
    GameObject& sparkle = GameObject::Create("Crystal Sparkle");
    sparkle.transform().SetParent(&templates.transform(), false);
    sparkle.AddComponent<hitParticlesDestroy>().destroyHitParticlesAfterTime = kHitEffectSeconds;
    kit::Sprite("Crystal Flash", engine::SpriteRenderer::Shape::Diamond, {0.7f, 1.0f, 1.0f, 1.0f}, {0, 6, 0},
                kit::FlatOnGround(), Vector3(14.0f), 6, &sparkle);
    engine::ParticleEmitter& glints = kit::Sparks("Crystal Glints", sparkle, {0, 8, 0}, 16);
    glints.burstOnStart = 14;
    glints.speed = 45.0f;
    glints.lifetime = 0.5f;
    glints.startSize = 3.0f;
    glints.startColor = {0.8f, 1.0f, 1.0f, 1.0f};
    glints.endColor = {0.5f, 0.8f, 1.0f, 0.0f};
    glints.shape = engine::SpriteRenderer::Shape::Diamond;
    glints.sortingOrder = 6;

    GameObject& drifting = GameObject::Create("Crystal Drift");
    CrystalDrift& spawner = drifting.AddComponent<CrystalDrift>();
    spawner.Hunt = hunt;
    spawner.CrystalTemplate = crystal;
    spawner.IntervalSeconds = kCrystalSeconds;
    // From the west flank heading east and from the east heading west, some
    // slanting toward the hedges.
    const std::array<Vector3, 4> points = {Vector3{-kGroundHalfWidth, 14, -30}, {-kGroundHalfWidth, 14, 35},
                                           {kGroundHalfWidth, 14, -45}, {kGroundHalfWidth, 14, 20}};
    const std::array<float, 4> headings = {-12.0f, 8.0f, 190.0f, 172.0f};
    for (std::size_t k = 0; k < points.size(); ++k) {
        GameObject& point = GameObject::Create("Crystal Spawn " + std::to_string(k + 1));
        point.transform().localPosition = kHuntingGroundCentre + points[k];
        point.transform().localRotation = engine::EulerDegrees(0, headings[k], 0);
        spawner.Spawnpoints.push_back(point);
    }
    CrystalCatch& catching = drifting.AddComponent<CrystalCatch>();
    catching.Hunt = hunt;
    catching.CrystalsPerCatch = kCrystalsPerCatch;
    catching.Sparkle = sparkle;

    engine::Canvas& help = ui::MakeCanvas("Crystal Help", 5, false);
    engine::CanvasWhen& showHelp = help.gameObject().AddComponent<engine::CanvasWhen>();
    showHelp.Target = help;
    showHelp.Condition = [hunting = engine::Ref<HuntingMiniGame>(hunt)] {
        return hunting->MiniGamecamera->enabled && hunting->StartGame;
    };
    ui::Label(help.gameObject(), "Crystal Help Line", ui::Top(30, 100, 16),
              "Loose crystals drift past: tap one before it fades or leaves to catch " +
                  std::to_string(kCrystalsPerCatch) + ".",
              ui::kSmallSize, engine::TextAnchor::MiddleCenter, kit::kCrystalColours[0]);
}

}  // namespace starhop::program
