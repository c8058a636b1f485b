#pragma once
// The asteroid field, on the player's mini-game ship: the 18.5-second game
// clock, one asteroid launched per cycle from the pool, the hit count and its
// labels, dragging the ship, and the outcome's penalty.
//
// The drag is relative, for a thumb: a press anywhere on the field takes
// hold of the ship, which then moves as the finger moves, kept inside the
// field; a press that would cover the ship lifts it just above the finger.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/minigames/AstroidGameobject.h"

namespace starhop {

class MiniGameAsteroids : public engine::Behaviour {
    bool isOver = false;
    bool up = false;

public:
    engine::Vector3 startPosition{0.0f};  // where LeaveGame() puts the ship back
    engine::Ref<engine::GameObject> item;
    bool ShipTouched = false;  // a drag that began on the ship lasts
    engine::Ref<engine::Camera> MiniGamecamera;
    bool StartGame = false;  // a game is running
    float Timetoend = 0.0f;  // seconds into the current launch cycle
    int TimesthatgotHit = 0;
    engine::Array<engine::Ref<AstroidGameobject>> Astroids;
    int AstroidNumber = 0;  // pool index of the next launch
    engine::Array<engine::Ref<engine::GameObject>> Spawnpoint;
    int CurrentSpawnpoint = 0;
    int AstroidSpeed = 0;

private:
    bool SpawnAstroid = false;  // this cycle's asteroid is still to go

public:
    float MiniGameTime = 0.0f;  // seconds since the game began
    engine::Ref<engine::Canvas> MiniGameOver;
    engine::Ref<engine::Canvas> MiniGameStart;
    float SpawnofAstroids = 0.0f;  // seconds from a cycle's start to its launch
    engine::Ref<engine::Text> HitsText;
    engine::Ref<engine::Text> OutcomeText;
    engine::Ref<ShipmatesStats1> FirstShipmate;
    engine::Ref<ShipmatesStats2> SecondShipmate;
    std::string ZeroHits;
    std::string OneHits;
    std::string FourHits;
    std::string SevenHits;
    std::string NineHits;
    std::string TenHits;

    // The drag: where the ship appears when a press would cover it (an
    // offset from the finger on the play plane), how near counts as covering,
    // and the area the ship's centre is kept in (none while min equals max).
    engine::Vector3 LiftAboveFinger{0.0f};
    float FingerReach = 0.0f;
    engine::Vector3 FieldMin{0.0f};
    engine::Vector3 FieldMax{0.0f};

    // Length of a game in seconds.
    static constexpr float kGameSeconds = 18.5f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // UI actions.
    void StartMiniGame();
    void EnableGame();
    void RestartMiniGame();
    void LeaveGame();
    void Outcome();

private:
    void LaunchCycle();
    void AstoridSpawn();
    void DragShip();
    engine::Vector3 KeptInField(engine::Vector3 at) const;

    engine::Vector3 grab_{0.0f};  // from the finger to the ship, on the play plane
};

}  // namespace starhop
