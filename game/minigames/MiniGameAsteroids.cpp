/*
 * Runs a timed dodging game on the ship object. StartMiniGame() clears the hit count and
 * EnableGame() sets the clock going; from then on Update() launches pooled asteroids, moves the
 * dragged ship and ends the game when the time is up. Trigger contacts raise TimesthatgotHit,
 * which feeds the labels each frame and later the penalties in Outcome(). The count outlives the
 * game, so Outcome() has to be called before the next StartMiniGame().
 */
#include "game/minigames/MiniGameAsteroids.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "game/voyage/ShipStats.h"

namespace starhop {

STARHOP_FIELD(MiniGameAsteroids, startPosition);
STARHOP_FIELD(MiniGameAsteroids, item);
STARHOP_FIELD(MiniGameAsteroids, ShipTouched);
STARHOP_FIELD(MiniGameAsteroids, StartGame);
STARHOP_FIELD(MiniGameAsteroids, Timetoend);
STARHOP_FIELD(MiniGameAsteroids, TimesthatgotHit);
STARHOP_FIELD(MiniGameAsteroids, AstroidNumber);
STARHOP_FIELD(MiniGameAsteroids, CurrentSpawnpoint);
STARHOP_FIELD(MiniGameAsteroids, AstroidSpeed);
STARHOP_FIELD(MiniGameAsteroids, MiniGameTime);
STARHOP_FIELD(MiniGameAsteroids, SpawnofAstroids);
STARHOP_FIELD(MiniGameAsteroids, ZeroHits);
STARHOP_FIELD(MiniGameAsteroids, OneHits);
STARHOP_FIELD(MiniGameAsteroids, FourHits);
STARHOP_FIELD(MiniGameAsteroids, SevenHits);
STARHOP_FIELD(MiniGameAsteroids, NineHits);
STARHOP_FIELD(MiniGameAsteroids, TenHits);
STARHOP_FIELD(MiniGameAsteroids, LiftAboveFinger);
STARHOP_FIELD(MiniGameAsteroids, FingerReach);

void MiniGameAsteroids::Awake() {
    ShipTouched = false;
    // Taken before any drag can move the ship, since LeaveGame() returns it here.
    startPosition = transform().position();
    AstroidNumber = 0;
    MiniGameOver->enabled = false;
    MiniGameStart->enabled = false;
}

void MiniGameAsteroids::Update() {
    // The labels follow the count whether or not a game runs; the last band
    // that holds wins.
    const int hits = TimesthatgotHit;
    if (hits == 0) {
        OutcomeText->text = ZeroHits;
    } else {
        if (hits >= 1) OutcomeText->text = OneHits;
        if (hits >= 4) OutcomeText->text = FourHits;
        if (hits >= 7) OutcomeText->text = SevenHits;
        if (hits >= 9) OutcomeText->text = NineHits;
        if (hits >= 10) OutcomeText->text = TenHits;
    }
    HitsText->text = " Hits: " + std::to_string(hits);

    if (!StartGame) return;
    MiniGameTime += engine::Time::deltaTime;
    Timetoend += engine::Time::deltaTime;
    LaunchCycle();
    // Wraps right after the cycle has advanced the index, so the next launch finds a valid one: a
    // pool of 3 goes 0, 1, 2, 0.
    if (AstroidNumber == Astroids.Length()) AstroidNumber = 0;
    if (MiniGameTime >= kGameSeconds) {
        // The count stays for the game-over screen and Outcome().
        MiniGameTime = 0.0f;
        StartGame = false;
        MiniGameOver->enabled = true;
        Timetoend = 0.0f;
        // Runs after LaunchCycle(), so an asteroid launched in this last frame is sent back as
        // well.
        RestartMiniGame();
    }
    DragShip();
}

// Alternates between a launch and a reset once the wait is over. With a wait of 0.5 s and frames
// of 0.25 s, frame 2 launches, frame 3 resets the timer, and frame 5 launches again.
void MiniGameAsteroids::LaunchCycle() {
    if (Timetoend < SpawnofAstroids) return;
    if (SpawnAstroid) {
        CurrentSpawnpoint = engine::Random::Range(0, Spawnpoint.Length());
        AstoridSpawn();
        SpawnAstroid = false;
    } else {
        // The frame after a launch begins the next cycle, however long the
        // frames were: an upper bound here would stall the field after one
        // slow frame.
        SpawnAstroid = true;
        Timetoend = 0.0f;
        AstroidNumber += 1;
    }
}

// Reuses the pool entry wherever it is now, so an asteroid still in flight jumps to the spawn
// point. LaunchCycle() must have chosen CurrentSpawnpoint first.
void MiniGameAsteroids::AstoridSpawn() {
    AstroidGameobject& astroid = *Astroids[AstroidNumber];
    astroid.transform().SetPosition(Spawnpoint[CurrentSpawnpoint]->transform().position());
    astroid.speed = static_cast<float>(AstroidSpeed);
}

namespace {

// Where the pointer went down this frame: a press and its first move may
// arrive in one frame, and the grab must start from the press.
engine::Vector3 PressPosition() {
    for (const engine::Input::PointerEvent& event : engine::Input::FrameEvents())
        if (event.action == engine::Input::PointerAction::Down) return engine::Vector3(event.position, 0.0f);
    // Reached when the frame's events hold no press; the current pointer is the best position
    // left.
    return engine::Input::mousePosition();
}

// Meets the pointer's ray with the level plane y = 0. On false, `point` is left as it was, so
// callers must test the result before using it.
bool OnPlayPlane(const engine::Camera& camera, const engine::Vector3& pointer, engine::Vector3& point) {
    const engine::Ray ray = camera.ScreenPointToRay(pointer);
    const engine::Plane playPlane(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f));
    float enter = 0.0f;
    if (!playPlane.Raycast(ray, enter)) return false;
    point = ray.GetPoint(enter);
    return true;
}

}  // namespace

void MiniGameAsteroids::DragShip() {
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 pressedAt = PressPosition();
        engine::RaycastHit hit;
        // This ray test only decides whether the log line is written; the drag below starts
        // wherever the press landed on the play plane.
        if (engine::Physics::Raycast(MiniGamecamera->ScreenPointToRay(pressedAt), hit) &&
            hit.gameObject().CompareTag("MiniGameShip"))
            engine::Log::Write("hitship");
        engine::Vector3 finger;
        if (OnPlayPlane(*MiniGamecamera, pressedAt, finger)) {
            ShipTouched = true;
            const engine::Vector3 ship = transform().position();
            // Keeping the offset stops the ship from jumping to the finger. With the ship at (2,
            // 0, 3) and the press at (1, 0, 1) the grab is (1, 0, 2), so a finger moved to (4, 0,
            // 1) puts the ship at (5, 0, 3), if the field allows it.
            grab_ = engine::Vector3(ship.x - finger.x, 0.0f, ship.z - finger.z);
            if (glm::length(grab_) < FingerReach) grab_ = LiftAboveFinger;
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        ShipTouched = false;
    }
    engine::Vector3 finger;
    // Also runs in the frame of the press, using the current pointer and not the press position,
    // so movement within that frame is not lost.
    if (engine::Input::GetMouseButton(0) && ShipTouched &&
        OnPlayPlane(*MiniGamecamera, engine::Input::mousePosition(), finger))
        transform().SetPosition(KeptInField(finger + grab_));
}

// Each axis is limited on its own, and only when its maximum exceeds its minimum, which also keeps
// std::clamp within its precondition. With x from -4 to 4, 5.5 becomes 4. Height is forced to 0,
// the level of the play plane.
engine::Vector3 MiniGameAsteroids::KeptInField(engine::Vector3 at) const {
    at.y = 0.0f;
    if (FieldMax.x > FieldMin.x) at.x = std::clamp(at.x, FieldMin.x, FieldMax.x);
    if (FieldMax.z > FieldMin.z) at.z = std::clamp(at.z, FieldMin.z, FieldMax.z);
    return at;
}

void MiniGameAsteroids::OnTriggerEnter(engine::Collider& other) {
    // Counts contacts whether or not a game is running; StartMiniGame() clears what came before.
    if (other.gameObject().CompareTag("Astroid")) TimesthatgotHit += 1;
}

void MiniGameAsteroids::StartMiniGame() {
    MiniGameStart->enabled = true;
    TimesthatgotHit = 0;
}

void MiniGameAsteroids::EnableGame() {
    // The last game may have ended between a launch and its reset, leaving this false; the first
    // cycle would then pass without an asteroid.
    SpawnAstroid = true;
    StartGame = true;
}

// Stops the pool and parks it at the shared start position. It touches neither the clock nor the
// hit count, and starts no game.
void MiniGameAsteroids::RestartMiniGame() {
    for (const engine::Ref<AstroidGameobject>& astroid : Astroids) {
        astroid->speed = 0.0f;
        astroid->transform().SetPosition(AstroidGameobject::StartPostion);
    }
}

void MiniGameAsteroids::LeaveGame() {
    MiniGameStart->enabled = true;
    RestartMiniGame();
    transform().SetPosition(startPosition);
    MiniGameOver->enabled = false;
}

// Takes the penalty from the ship on every call, as the count is not cleared here. 4 hits cost 5
// fuel and 10 food; 7 cost 10 food and 15 fuel; 10 make both shipmates sick and cost 30 fuel and
// 20 food.
void MiniGameAsteroids::Outcome() {
    // Every band that holds applies: neighbouring bands overlap at 4, 7, 9 and 10.
    const int hits = TimesthatgotHit;
    if (hits == 0) engine::Log::Write("Outcome0");
    if (hits >= 1 && hits <= 4) {
        ShipStats::Fuel -= 5.0f;
        engine::Log::Write("Outcome 1");
    }
    if (hits >= 4 && hits <= 7) {
        ShipStats::Food -= 10.0f;
        engine::Log::Write("Outcome 4");
    }
    if (hits >= 7 && hits <= 9) {
        ShipStats::Fuel -= 15.0f;
        engine::Log::Write("Outcome 7");
    }
    if (hits == 9 || hits == 10) {
        FirstShipmate->BeingSick();
        SecondShipmate->BeingSick();
        engine::Log::Write("Outcome 9");
    }
    if (hits >= 10) {
        ShipStats::Fuel -= 30.0f;
        ShipStats::Food -= 20.0f;
        engine::Log::Write("Outcome 10");
    }
}

}  // namespace starhop
