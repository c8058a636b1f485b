#pragma once
// The hunting ground as tests and benchmarks build it: a camera looking
// straight down at the ground, and the hunt on an object of its own with its
// animator and the seven labels it writes, each named after what it shows.
// The hunt spawns no animals until a test lowers AnimalSpawnHappen. Build it
// after the Harness, which starts every run from an empty world.
#include <string>

#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "game/minigames/AnimalAI.h"
#include "game/minigames/HuntingMiniGame.h"

namespace starhop::testing {

struct TopDownHunt {
    engine::Camera* camera = nullptr;
    HuntingMiniGame* hunt = nullptr;
    engine::Animator* animator = nullptr;

    // The camera shows `viewHalfHeight` units of ground above and below its centre, the origin.
    explicit TopDownHunt(float viewHalfHeight = 10.0f) {
        engine::GameObject& eye = engine::GameObject::Create("HuntCamera");
        eye.transform().SetPosition({0.0f, 2.0f * viewHalfHeight, 0.0f});
        eye.transform().SetRotation(engine::EulerDegrees(90.0f, 0.0f, 0.0f));
        camera = &eye.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = viewHalfHeight;

        engine::GameObject& object = engine::GameObject::Create("Hunt");
        hunt = &object.AddComponent<HuntingMiniGame>();
        animator = &object.AddComponent<engine::Animator>();
        hunt->animator = animator;
        hunt->MiniGamecamera = camera;
        hunt->BulletsDisplay = &Label("BulletsLabel");
        hunt->AmountFoodGathered = &Label("CrystalsLabel");
        hunt->MaxBulletImage = &Label("StockLabel");
        hunt->CostBulletText = &Label("PriceLabel");
        hunt->AmountBulletText = &Label("AmountLabel");
        hunt->SellingPerFood = &Label("SellLabel");
        hunt->FoodPercentagetoKeep = &Label("KeepLabel");
        hunt->AnimalSpawnHappen = 1000.0f;
        hunt->FoodMultiplayer = 1;
    }

    // One of the hunt's labels, by name.
    static engine::Text& label(const std::string& name) {
        return engine::GameObject::Find(name)->RequireComponent<engine::Text>();
    }

    // An animal as the hunt's templates make them: tagged "Animal", a trigger
    // sphere, walking its own way at `speed`.
    static engine::GameObject& MakeAnimal(const std::string& name, engine::Vector3 at, float speed) {
        engine::GameObject& beast = engine::GameObject::Create(name);
        beast.tag = "Animal";
        beast.transform().SetPosition(at);
        beast.AddComponent<engine::SphereCollider>().isTrigger = true;
        beast.AddComponent<AnimalAI>().speed = speed;
        return beast;
    }

private:
    static engine::Text& Label(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<engine::Text>();
    }
};

}  // namespace starhop::testing
