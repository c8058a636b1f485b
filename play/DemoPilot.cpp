#include "play/DemoPilot.h"


#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/minigames/AstroidGameobject.h"
#include "game/minigames/CrystalCatch.h"
#include "game/minigames/DroneFight.h"
#include "game/minigames/Enemiesv2.h"
#include "game/minigames/ShipGun.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/minigames/MiniGameAsteroids.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/Store.h"
#include "scenes/content/Content.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/content/Tuning.h"

namespace starhop {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// What a player sees: the shown UI element of that name, if any.
std::optional<engine::UiElement> Shown(const std::string& name) {
    for (const engine::UiElement& element : engine::VisibleUi())
        if (element.object->name == name) return element;
    return std::nullopt;
}

bool CanPress(const std::string& name) {
    const std::optional<engine::UiElement> element = Shown(name);
    return element && element->button && element->button->interactable;
}

std::string TextOf(const std::string& name) {
    const std::optional<engine::UiElement> element = Shown(name);
    return element && element->text ? element->text->text : "";
}

template <class T>
T* Find(const std::string& objectName) {
    GameObject* object = GameObject::Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

bool CameraOn(const std::string& name) {
    const engine::Camera* camera = Find<engine::Camera>(name);
    return camera && camera->enabled;
}

std::optional<Vector2> ScreenOf(const engine::Camera& camera, Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    if (p.z <= camera.nearClipPlane) return std::nullopt;
    return Vector2(p);
}

// Inside the part of the screen the view's bars leave free.
bool InPlayArea(Vector2 p, float margin) {
    return p.x > margin && p.x < engine::Screen::width - margin && p.y > 130.0f &&
           p.y < engine::Screen::height - 150.0f;
}

constexpr int kCure = tuning::kCureDollars;
// The careless pilot shops only with the fuel below this, and buys it up to
// the second figure.
constexpr float kCarelessRefuelBelow = 40.0f, kCarelessFuelUpTo = 60.0f;

}  // namespace

const std::vector<std::string>& DemoPilot::RequiredMilestones() {
    static const std::vector<std::string> required = {
        "names drawn", "crew picked", "departed", "hop 1 charted", "flying", "supplies bought", "encounter read",
        "asteroid field played", "hunt played", "crystal caught", "drone beaten", "hop 10 charted",
        "voyage complete"};
    return required;
}

DemoPilot::DemoPilot(Style style)
    : style_(style), talked_(tuning::kHops + 1), traded_(tuning::kHops + 1), hunted_(tuning::kHops + 1) {}

bool DemoPilot::Reached(const std::string& what) const {
    return std::any_of(milestones_.begin(), milestones_.end(), [&](const Milestone& m) { return m.what == what; });
}

std::vector<std::string> DemoPilot::Missing() const {
    std::vector<std::string> missing;
    for (const std::string& what : RequiredMilestones()) {
        // The pirate drone is one card of the hazard deck, which a voyage
        // may not reach: a voyage that never met one owes no fight with it.
        if (what == "drone beaten" && !Reached("drone fight")) continue;
        if (!Reached(what)) missing.push_back(what);
    }
    return missing;
}

// ---- The frame ---------------------------------------------------------------------

void DemoPilot::BeforeFrame() {
    if (finished_) return;
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene != scene_) {
        scene_ = scene;
        framesInScene_ = 0;
        taps_.clear();
        mode_ = Mode::Idle;
        held_ = false;
    }
    // A new scene's objects start in the frame after its load; give its
    // screens a moment, as a person would.
    if (++framesInScene_ < 8) return;
    if (framesInScene_ == 8 && scene_ == kProgramScene && picks_ >= 2) Reach("departed");
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!done_.reaches.empty()) {
        Reach(done_.reaches, done_.detail);
        done_ = {};
    }
    if (!taps_.empty()) return RunTap();
    switch (mode_) {
        case Mode::Flying: return Fly();
        case Mode::Dodging: return Dodge();
        case Mode::Panning: return Pan();
        case Mode::Idle: return Decide();
    }
}

void DemoPilot::AfterFrame() {
    if (engine::SceneManager::GetActiveScene().name == kProgramScene)
        if (const auto* map = Find<MiniMapPointanClick>("Star Map"))
            while (hops_ < map->Planetpopup) Reach("hop " + std::to_string(++hops_) + " charted");
    for (; reported_ < milestones_.size(); ++reported_)
        if (onMilestone) onMilestone(milestones_[reported_]);
}

void DemoPilot::LetGo() {
    if (held_) Release();
    taps_.clear();
}

// ---- Deciding ------------------------------------------------------------------------

void DemoPilot::Decide() {
    if (scene_ == kMainMenuScene) return TapButton("Play", 20);
    if (scene_ == kCrewSelectionScene) return DecideCrew();
    if (scene_ == kProgramScene) return DecideProgram();
    if (scene_ == kCreditsScene) return TapButton("Back", 20);
}

void DemoPilot::DecideCrew() {
    if (CanPress("Depart")) {
        Reach("crew picked", TextOf("First shipmate Name") + " and " + TextOf("Second shipmate Name"));
        return TapButton("Depart", 20);
    }
    // A look at other names first, as a player shopping for a crew would.
    if (!Reached("names drawn") && CanPress("New Names")) {
        return TapButtonReaching("New Names", 10, "names drawn",
                                 "candidate 2 was " + TextOf("Candidate 2 Label"));
    }
    // The second and the fifth candidate, if they are still free.
    for (int k : {2, 5, 1, 3, 4, 6}) {
        const std::string name = "Candidate " + std::to_string(k);
        if (!CanPress(name)) continue;
        ++picks_;
        return TapButton(name, 15);
    }
    wait_ = 10;
}

void DemoPilot::DecideProgram() {
    if (Shown("Lose Title")) {
        Reach("voyage lost");
        finished_ = true;
        return;
    }
    if (Shown("Arrival Title")) {
        Reach("voyage complete");
        won_ = finished_ = true;
        return;
    }
    if (CanPress("Resume")) return TapButton("Resume");
    if (CameraOn("Asteroid Camera")) {
        const MiniGameAsteroids* game = Find<MiniGameAsteroids>("Field Ship");
        if (game && game->StartGame) {
            mode_ = Mode::Dodging;
            return;
        }
        dodgeNoted_ = false;
        if (CanPress("Asteroid Over Button")) {
            Reach("asteroid field played", std::to_string(game ? game->TimesthatgotHit : 0) + " hits");
            return TapButton("Asteroid Over Button", 10);
        }
        if (CanPress("Asteroid Start Button")) return TapButton("Asteroid Start Button", 6);
        wait_ = 5;
        return;
    }
    if (CameraOn("Hunting Camera")) return DecideHunt();
    boughtBullets_ = startedHunt_ = false;
    if (CameraOn("Map Camera")) return DecideMap();
    if (CameraOn("Ship Camera")) return DecideShip();
    wait_ = 5;
}

void DemoPilot::DecideShip() {
    if (style_ == Style::Careful) {
        for (int k : {1, 2}) {
            const std::string mate = "Shipmate " + std::to_string(k);
            if (TextOf(mate + " Condition") == content::ShipmateConditions().sick && ShipStats::currency >= kCure &&
                ShipStats::Food >= static_cast<float>(tuning::kCureFood) && CanPress(mate + " Cure")) {
                Reach("shipmate cured", TextOf(mate + " Name"));
                return TapButton(mate + " Cure", 10);
            }
        }
    }
    if (const DroneFight* fight = Find<DroneFight>("Drone Encounter")) {
        if (fight->Running) return DecideDrone(*fight);
        if (fight->Won && !Reached("drone beaten")) {
            const ShipGun* gun = Find<ShipGun>("Drone Encounter");
            Reach("drone beaten", std::to_string(gun ? gun->Shots : 0) + " bolts fired");
        }
    }
    for (int k = 1; k <= tuning::kHops; ++k) {
        const std::string event = "Event " + std::to_string(k);
        if (CanPress(event + " Accept")) return TapButton(event + " Accept", 10);
        const std::string planet = "Planet " + std::to_string(k);
        if (Shown(planet + " Panel")) return DecidePopup(planet);
    }
    if (CanPress("Fly")) {
        if (!Reached("flying")) Reach("flying");
        TapButton("Fly", 2);
        mode_ = Mode::Flying;
        return;
    }
    if (CanPress("Open Map")) return TapButton("Open Map", 10);
    wait_ = 10;
}

// Taps the drone as a thumb would, a few times a second (the careless pilot
// at half the pace), until it is down.
void DemoPilot::DecideDrone(const DroneFight& fight) {
    const engine::Camera* camera = Find<engine::Camera>("Ship Camera");
    const GameObject* drone = GameObject::Find("Pirate Drone");
    if (!fight.Won && drone && camera) {
        const Enemiesv2* enemy = drone->GetComponent<Enemiesv2>();
        if (++droneTaps_ == 3 && enemy)
            Reach("drone fight", "drone health " + std::to_string(static_cast<int>(enemy->health)));
        if (const std::optional<Vector2> p = ScreenOf(*camera, drone->transform().position()))
            return TapPoint(*p, style_ == Style::Careful ? 12 : 26);
    }
    wait_ = 5;
}

void DemoPilot::DecidePopup(const std::string& planet) {
    const int k = std::stoi(planet.substr(7));
    const bool careful = style_ == Style::Careful;
    if (CanPress(planet + " Trip Accept"))
        return TapButton(careful ? planet + " Trip Accept" : planet + " Trip Decline", 10);
    if (CanPress(planet + " Talk Back")) {
        // The owner has had a moment to talk; the rest is read at a glance.
        if (CanPress(planet + " Skip")) return TapButton(planet + " Skip", 10);
        Reach("encounter read", TextOf(planet + " Location"));
        return TapButton(planet + " Talk Back", 30);
    }
    if (CanPress(planet + " Trade Back")) {
        if (GameObject* popup = GameObject::Find(planet + " Popup")) return DecideTrade(*popup);
        return TapButton(planet + " Trade Back");
    }
    if (!CanPress(planet + " Leave")) {
        wait_ = 5;
        return;
    }
    if (lastPopupPlanet_ != k) {
        lastPopupPlanet_ = k;
        Reach("planet " + std::to_string(k) + " reached", TextOf(planet + " Location"));
    }
    if (!talked_[k] && CanPress(planet + " Talk To")) {
        talked_[k] = 1;
        return TapButton(planet + " Talk To", 20);
    }
    // The careless pilot forgets every other store, and looks into the others
    // only once the gauge is under half.
    if (!traded_[k] && (careful || (k % 2 == 1 && ShipStats::Fuel < kCarelessRefuelBelow))) {
        traded_[k] = 1;
        return TapButton(planet + " Shop", 10);
    }
    if (careful && !hunted_[k] && CanPress(planet + " Hunt Offer")) {
        hunted_[k] = 1;
        return TapButton(planet + " Hunt Offer", 20);
    }
    TapButton(planet + " Leave", 10);
}

// The careful pilot tops fuel up to a full tank, as far as the money goes,
// then food, keeping the price of a cure aside; the careless one buys fuel
// to a little over half a tank and no food. One press a decision.
void DemoPilot::DecideTrade(GameObject& popup) {
    const std::string planet = popup.name.substr(0, popup.name.size() - 6);
    const std::string back = planet + " Trade Back";
    GameObject* holder = GameObject::Find(planet + " Store");
    Store* store = holder ? holder->GetComponent<Store>() : nullptr;
    if (!store) return TapButton(back);
    const bool careful = style_ == Style::Careful;
    // The units that bring `level` up to `upTo` and that the store will sell
    // for `money`: it refuses an order that costs more than the ship has.
    auto wanted = [](float level, float upTo, int stock, int price, int money) {
        if (money < 0) return 0;
        int units = std::min(stock, static_cast<int>((upTo - level) / 10.0f));
        if (price > 0) units = std::min(units, money / price);
        return std::max(0, units);
    };
    const int fuel =
        wanted(ShipStats::Fuel, careful ? 100.0f : kCarelessFuelUpTo, store->MaxFuel, store->FuelCost, ShipStats::currency);
    // Up to what it wants, and down from more, which other hands may have chosen.
    if (store->AmountFuel < fuel) return TapButton("More Fuel", 3);
    if (store->AmountFuel > fuel) return TapButton("Less Fuel", 3);
    if (store->AmountFuel > 0) {
        return TapButtonReaching("Buy Fuel", 6, "supplies bought",
                                 std::to_string(store->AmountFuel) + " fuel at $" + std::to_string(store->FuelCost));
    }
    const int food =
        careful ? wanted(ShipStats::Food, 100.0f, store->MaxFood, store->FoodCost, ShipStats::currency - kCure) : 0;
    if (store->AmountFood < food) return TapButton("More Food", 3);
    if (store->AmountFood > food) return TapButton("Less Food", 3);
    if (store->AmountFood > 0) {
        return TapButtonReaching("Buy Food", 6, "supplies bought",
                                 std::to_string(store->AmountFood) + " food at $" + std::to_string(store->FoodCost));
    }
    TapButton(back, 10);
}

// How much the pilot wants a planet of `kind` now: for what it has not yet met.
float DemoPilot::Wanted(PlanetTerms::Kind kind) const {
    switch (kind) {
        case PlanetTerms::Kind::Trader: return Reached("encounter read") ? 0.0f : 1.0f;
        case PlanetTerms::Kind::Hunting: return Reached("hunt played") && Reached("crystal caught") ? 0.0f : 1.5f;
        case PlanetTerms::Kind::Danger:
            return Reached("drone beaten") && Reached("asteroid field played") ? 0.0f : 2.0f;
        case PlanetTerms::Kind::Depot: return 0.5f;
    }
    return 0.0f;
}

void DemoPilot::DecideMap() {
    const auto* map = Find<MiniMapPointanClick>("Star Map");
    const engine::Camera* camera = Find<engine::Camera>("Map Camera");
    if (!map || !camera || !MiniMapPointanClick::Raycaston || map->Planetpopup >= tuning::kHops)
        return TapButton("To The Ship", 10);

    // The next row: any planet of the first, or one a row beyond the marker
    // in another column, the one nearest the middle of the map.
    const GameObject* marker = GameObject::Find("Map Ship");
    const Vector3 at = marker ? marker->transform().position() : Vector3(0.0f);
    GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (GameObject* planet : GameObject::FindGameObjectsWithTag("Planet")) {
        const Vector3 p = planet->transform().position();
        if (planet->name.find("(Clone)") != std::string::npos || std::abs(p.y) > 1.0f) continue;
        const bool next = map->Planetpopup == 0 ? p.z == tuning::kRowZ0
                                                : p.z <= at.z - tuning::kShortestHop &&
                                                      p.z >= at.z + tuning::kFarthestReach && p.x != at.x;
        // Nearest the middle; the careful pilot first seeks out what the
        // voyage has not yet shown it, from what the map says a planet holds.
        float off = std::abs(p.x - tuning::kMapX);
        if (style_ == Style::Careful)
            if (const PlanetProfile* profile = planet->GetComponent<PlanetProfile>()) off -= 1000.0f * Wanted(profile->Terms.kind);
        if (next && off < best) best = off, target = planet;
    }
    if (!target) return TapButton("To The Ship", 10);

    // Well inside the view, or as far in as the map's pan allows.
    const std::optional<Vector2> p = ScreenOf(*camera, target->transform().position());
    const bool panned = panTarget_ == target->name && panStill_ > 20;
    if (!p || !InPlayArea(*p, panned ? 40.0f : engine::Screen::width * 0.12f)) {
        if (panTarget_ != target->name) panStill_ = 0;
        panTarget_ = target->name;
        mode_ = Mode::Panning;
        return;
    }
    const GameObject* arrow = GameObject::Find("Selection Arrow");
    if (arrow && arrow->transform().position() != target->transform().position()) return TapPoint(*p, 6);
    if (CanPress("Travel")) return TapButton("Travel", 20);
    TapPoint(*p, 6);
}

void DemoPilot::DecideHunt() {
    HuntingMiniGame* game = Find<HuntingMiniGame>("Hunting Ground");
    if (!game) return TapButton("Hunting To Ship");
    if (game->StartGame) {
        const CrystalCatch* catching = Find<CrystalCatch>("Crystal Drift");
        if (catching && catching->Caught > 0 && !Reached("crystal caught"))
            Reach("crystal caught", std::to_string(game->Food) + " crystals gathered");
        if (game->Bullets <= 0) return TapButton("Stop Hunt", 10);
        const engine::Camera* camera = Find<engine::Camera>("Hunting Camera");
        // A loose crystal is worth two beasts: the pilot goes for one first.
        if (const GameObject* crystal = GameObject::Find("Drifting Crystal(Clone)")) {
            const std::optional<Vector2> p = ScreenOf(*camera, crystal->transform().position());
            if (p && InPlayArea(*p, 60.0f) && !Reached("crystal caught")) return TapPoint(*p, 12);
        }
        std::optional<Vector2> aim;
        float best = std::numeric_limits<float>::max();
        const Vector2 middle(engine::Screen::width * 0.5f, engine::Screen::height * 0.5f);
        for (GameObject* beast : GameObject::FindGameObjectsWithTag("Animal")) {
            const std::optional<Vector2> p = ScreenOf(*camera, beast->transform().position());
            if (!p || !InPlayArea(*p, 30.0f)) continue;
            const float d = glm::length(*p - middle);
            if (d < best) best = d, aim = p;
        }
        if (aim) {
            if (++huntShots_ == 2) Reach("hunting beasts", std::to_string(game->Bullets) + " bullets left");
            return TapPoint(*aim, 12);
        }
        wait_ = 6;
        return;
    }
    if (style_ == Style::Careful && !boughtBullets_) {
        // Enough bullets to fill the pantry (a couple more for misses), fewer
        // when they are dear, never the money for a cure.
        const int price = std::max(1, game->BulletCost);
        const int hungry = static_cast<int>((100.0f - ShipStats::Food) / std::max(1, game->PercentagePerFood)) + 2;
        const int want = std::min({game->MaxBullets, price > 15 ? 2 : 6, hungry,
                                   std::max(0, ShipStats::currency - kCure) / price});
        if (game->BulletAmount < want) return TapButton("More Bullets", 3);
        boughtBullets_ = true;
        if (want > 0) return TapButton("Buy Bullets", 6);
    }
    if (!startedHunt_ && game->Bullets > 0) {
        startedHunt_ = true;
        huntShots_ = 0;
        return TapButton("Start Hunt", 10);
    }
    if (game->Food > 0) {
        const bool eat = ShipStats::Food <= 90.0f;
        Reach("hunt played", std::to_string(game->Food) + (eat ? " crystals eaten" : " crystals sold"));
        startedHunt_ = false;
        return TapButton(eat ? "Keep Crystals Button" : "Sell Crystals Button", 10);
    }
    if (startedHunt_) Reach("hunt played", "no crystals");
    startedHunt_ = boughtBullets_ = false;
    TapButton(CanPress("Hunting To Map") ? "Hunting To Map" : "Hunting To Ship", 20);
}

// ---- Continuous moves ----------------------------------------------------------------

// Holds the fast-forward button while the ship flies, and lets go when it halts.
void DemoPilot::Fly() {
    if (!held_) {
        const std::optional<engine::UiElement> hold = Shown("Fast Forward");
        if (!hold || MovingSpeed::speed == 0.0f) {
            mode_ = Mode::Idle;
            return;
        }
        return Press(hold->rect.center());
    }
    // Halted at a stop, or the button gone with the voyage's end.
    if (MovingSpeed::speed == 0.0f || !Shown("Fast Forward")) {
        Release();
        mode_ = Mode::Idle;
        wait_ = 20;
    }
}

// Keeps the ship where the falling rocks will not be when they get there.
void DemoPilot::Dodge() {
    const MiniGameAsteroids* game = Find<MiniGameAsteroids>("Field Ship");
    const engine::Camera* camera = Find<engine::Camera>("Asteroid Camera");
    // A voyage lost among the rocks freezes the field mid-game: the end is
    // on the lose screen.
    if (!game || !camera || !game->StartGame || Shown("Lose Title")) {
        if (held_) Release();
        mode_ = Mode::Idle;
        return;
    }
    if (game->MiniGameTime >= 9.0f && !dodgeNoted_) {
        dodgeNoted_ = true;
        Reach("dodging rocks", std::to_string(game->TimesthatgotHit) + " hits so far");
    }
    if (style_ == Style::Careless) return;
    const Vector3 ship = game->transform().position();
    if (!held_ || !game->ShipTouched) {
        if (held_) return Release();
        if (const std::optional<Vector2> p = ScreenOf(*camera, ship)) Press(*p);
        return;
    }
    const Vector3 centre = tuning::kAsteroidFieldCentre;
    const float reach = tuning::kAsteroidRadius + tuning::kFieldShipRadius + 10.0f;
    float bestX = ship.x, bestScore = std::numeric_limits<float>::max();
    for (float cx = centre.x - 85.0f; cx <= centre.x + 85.0f; cx += 5.0f) {
        float score = 0.02f * std::abs(cx - ship.x) + 0.01f * std::abs(cx - centre.x);
        for (const engine::Ref<AstroidGameobject>& rock : game->Astroids) {
            if (!rock || rock->speed <= 0.0f) continue;
            const Vector3 p = rock->transform().position();
            const Vector3 v = rock->transform().right() * rock->speed;
            if (v.z >= -1.0f) continue;
            const float t = (p.z - ship.z) / -v.z;
            if (t < -0.25f || t > 2.0f) continue;
            const float x = p.x + v.x * std::max(t, 0.0f);
            score += std::max(0.0f, reach - std::abs(x - cx)) * (2.5f - t);
        }
        if (score < bestScore) bestScore = score, bestX = cx;
    }
    const float step = std::clamp(bestX - ship.x, -4.0f, 4.0f);
    if (const std::optional<Vector2> p = ScreenOf(*camera, Vector3(ship.x + step, 0.0f, ship.z))) MoveTo(*p);
}

// Drags the map sideways until the planet to press is well inside the view.
void DemoPilot::Pan() {
    const GameObject* target = GameObject::Find(panTarget_);
    const engine::Camera* camera = Find<engine::Camera>("Map Camera");
    if (!target || !camera || !CameraOn("Map Camera")) {
        if (held_) Release();
        mode_ = Mode::Idle;
        return;
    }
    const float z = camera->transform().position().z;
    const Vector2 origin = ScreenOf(*camera, {tuning::kMapX + 95.0f, 0.0f, z}).value_or(Vector2(0.0f));
    if (!held_) {
        panLastZ_ = z;
        return Press(origin);
    }
    const std::optional<Vector2> p = ScreenOf(*camera, target->transform().position());
    const float off = p ? p->x - engine::Screen::width * 0.5f : 0.0f;
    // The frames the camera has stood still: at its limit, DecideMap settles
    // for the planet where it is.
    panStill_ = z == panLastZ_ ? panStill_ + 1 : 0;
    panLastZ_ = z;
    if (!p || std::abs(off) < engine::Screen::width * 0.15f || panStill_ > 20) {
        Release();
        mode_ = Mode::Idle;
        wait_ = 6;
        return;
    }
    const float drag = std::clamp(-off * 0.6f, -engine::Screen::width * 0.4f, engine::Screen::width * 0.4f);
    MoveTo(pointer_ + Vector2(drag - (pointer_.x - origin.x), 0.0f) * 0.25f);
}

// ---- The hand -------------------------------------------------------------------------

void DemoPilot::TapButton(const std::string& name, int waitAfter) {
    taps_.push_back({name, std::nullopt, waitAfter, {}, {}});
}

void DemoPilot::TapButtonReaching(const std::string& name, int waitAfter, const std::string& what,
                                  const std::string& detail) {
    taps_.push_back({name, std::nullopt, waitAfter, what, detail});
}

void DemoPilot::TapPoint(Vector2 point, int waitAfter) { taps_.push_back({"", point, waitAfter, {}, {}}); }

// A tap is a press in one frame and a release at the same place in the next.
void DemoPilot::RunTap() {
    Tap& tap = taps_.front();
    if (tapFrame_ == 0) {
        std::optional<Vector2> point = tap.point;
        if (!tap.button.empty()) {
            const std::optional<engine::UiElement> element = Shown(tap.button);
            if (element && element->button && element->button->interactable) point = element->rect.center();
        }
        if (!point) {
            taps_.erase(taps_.begin());
            return;
        }
        tapPoint_ = *point;
        Press(tapPoint_);
        tapFrame_ = 1;
        return;
    }
    Release();
    wait_ = tap.waitAfter;
    tapFrame_ = 0;
    done_ = std::move(tap);
    taps_.erase(taps_.begin());
}

void DemoPilot::Press(Vector2 point) {
    engine::Input::QueuePointer(engine::Input::PointerAction::Down, point);
    pointer_ = point;
    held_ = true;
}

void DemoPilot::MoveTo(Vector2 point) {
    engine::Input::QueuePointer(engine::Input::PointerAction::Move, point);
    pointer_ = point;
}

void DemoPilot::Release() {
    engine::Input::QueuePointer(engine::Input::PointerAction::Up, pointer_);
    held_ = false;
}

// ---- Milestones -----------------------------------------------------------------------

void DemoPilot::Reach(const std::string& what, const std::string& detail) {
    milestones_.push_back({what, (detail.empty() ? what : what + " (" + detail + ")") + " | " + StatusLine()});
}

std::string DemoPilot::StatusLine() const {
    if (engine::SceneManager::GetActiveScene().name != kProgramScene) return "in " + scene_;
    std::string line = "fuel " + std::to_string(static_cast<int>(ShipStats::Fuel)) + "%, food " +
                       std::to_string(static_cast<int>(ShipStats::Food)) + "%, money $" +
                       std::to_string(ShipStats::currency);
    for (int k : {1, 2}) {
        const std::string mate = "Shipmate " + std::to_string(k);
        const engine::Text* name = Find<engine::Text>(mate + " Name");
        const engine::Text* condition = Find<engine::Text>(mate + " Condition");
        line += " | " + (name ? name->text : "?") + ": " + (condition ? condition->text : "?");
    }
    return line;
}

}  // namespace starhop
