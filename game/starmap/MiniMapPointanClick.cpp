/*
 * Turns presses on the star map into a voyage of hops. A press is cast from the camera as a ray; a
 * planet it strikes becomes the selection, the arrow moves there and UpdateTravelButton sets the
 * button and Verdict. TravelDestination then copies the selection into the next slot, makes it
 * current and raises Planetpopup, from which ShowProgress works out the cover and the lines.
 * Raycaston, shared by the whole class, gates the presses and is cleared by a travel until a view
 * sets it again. Saving stores planets by name, and RestoreTravels repeats the travels after Start
 * has zeroed the counters.
 */
#include "game/starmap/MiniMapPointanClick.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"

namespace starhop {

STARHOP_RESET(MiniMapPointanClick, Raycaston);
STARHOP_STATE(MiniMapPointanClick, Raycaston);
STARHOP_SAVE(MiniMapPointanClick, Raycaston);

namespace {

// A planet of the map by name: tagged "Planet" and not a copy made by a travel.
engine::GameObject* MapPlanet(const engine::SavedValue& name) {
    if (!name.is_string()) return nullptr;
    engine::GameObject* planet = engine::GameObject::Find(name.get<std::string>());
    if (!planet || planet->tag != "Planet" || planet->destroyPending()) return nullptr;
    const std::string& n = planet->name;
    // The length test comes first because size() is unsigned and the subtraction would wrap on a
    // shorter name. "Vega(Clone)" has 11 characters, so the comparison starts at 4.
    return n.size() >= 7 && n.compare(n.size() - 7, 7, "(Clone)") == 0 ? nullptr : planet;
}

std::vector<engine::GameObject*> GreyPlanets(const MiniMapPointanClick& map) {
    std::vector<engine::GameObject*> grey;
    for (engine::GameObject* planet : engine::GameObject::FindGameObjectsWithTag("Planet")) {
        const auto* renderer = planet->GetComponent<engine::MeshRenderer>();
        // The name has to lead back to this very object, because the save knows planets by name
        // alone; this also drops the travels' copies. Grey is recognised by the material pointer
        // that MakeGrey hands out.
        if (MapPlanet(planet->name) == planet && renderer && renderer->sharedMaterial == map.GreyPlanet)
            grey.push_back(planet);
    }
    return grey;
}

}  // namespace

// The travels made, the planet chosen and every planet turned grey: the map as
// a saved voyage keeps it. A planet that is not on the map refuses the file.
[[maybe_unused]] static const bool starhop_save_MiniMapPointanClick_map = engine::SavedFields::Add(
    {"MiniMapPointanClick.map",
     [] {
         engine::SavedValue all = engine::SavedValue::object();
         engine::SavedFields::ForEachCarrier<MiniMapPointanClick>([&](const std::string& name, MiniMapPointanClick& map) {
             engine::SavedValue travels = engine::SavedValue::array(), grey = engine::SavedValue::array();
             for (const auto& planet : map.Travels()) travels.push_back(planet ? planet->name : "");
             for (engine::GameObject* planet : GreyPlanets(map)) grey.push_back(planet->name);
             all[name] = {{"travels", travels},
                          {"selected", map.Selected() ? engine::SavedValue(map.Selected()->name) : engine::SavedValue()},
                          {"grey", grey}};
         });
         return all;
     },
     [](const engine::SavedValue& v) -> std::string {
         if (!v.is_object()) return "is not an object of names";
         std::string problem;
         engine::SavedFields::ForEachCarrier<MiniMapPointanClick>([&](const std::string& name, MiniMapPointanClick& map) {
             if (!problem.empty()) return;
             const engine::SavedValue* m = v.contains(name) ? &v.at(name) : nullptr;
             if (!m || !m->is_object() || !m->contains("travels") || !m->at("travels").is_array() ||
                 !m->contains("grey") || !m->at("grey").is_array() || !m->contains("selected")) {
                 problem = name + " is not a map";
                 return;
             }
             // RestoreTravels reads one slot per travel, so a longer list would run past
             // Spawnpoints.
             if (static_cast<int>(m->at("travels").size()) > map.Spawnpoints.Length()) {
                 problem = name + " has more travels than the map has slots";
                 return;
             }
             std::vector<engine::GameObject*> seen;
             for (const engine::SavedValue& planet : m->at("travels")) {
                 engine::GameObject* found = MapPlanet(planet);
                 // Repeats are refused as well. A hop the button allows lowers z by at least
                 // RangeofShip.z, so with a positive shortest hop no planet can come up twice.
                 if (!found || std::find(seen.begin(), seen.end(), found) != seen.end()) {
                     problem = name + " travels to a planet that is not on the map: " + planet.dump();
                     return;
                 }
                 seen.push_back(found);
             }
             for (const engine::SavedValue& planet : m->at("grey"))
                 if (!MapPlanet(planet)) problem = name + " greys a planet that is not on the map: " + planet.dump();
             if (!m->at("selected").is_null() && !MapPlanet(m->at("selected")))
                 problem = name + " has chosen a planet that is not on the map";
         });
         return problem;
     },
     [](const engine::SavedValue& v) {
         engine::SavedFields::ForEachCarrier<MiniMapPointanClick>([&](const std::string& name, MiniMapPointanClick& map) {
             const engine::SavedValue& m = v.at(name);
             std::vector<engine::GameObject*> travels;
             for (const engine::SavedValue& planet : m.at("travels")) travels.push_back(MapPlanet(planet));
             map.RestoreTravels(travels, m.at("selected").is_null() ? nullptr : MapPlanet(m.at("selected")));
             // The travelled planets are grey by now; this adds those that CheckSecondPlanet
             // greyed, which the travels alone would not bring back.
             for (const engine::SavedValue& planet : m.at("grey"))
                 MapPlanet(planet)->RequireComponent<engine::MeshRenderer>().sharedMaterial = map.GreyPlanet;
         });
     }});
STARHOP_FIELD(MiniMapPointanClick, BlackCover);
STARHOP_FIELD(MiniMapPointanClick, Ship);
STARHOP_FIELD(MiniMapPointanClick, ArrowSprite);
STARHOP_FIELD(MiniMapPointanClick, LineSprite);
STARHOP_FIELD(MiniMapPointanClick, LineSprite2);
STARHOP_FIELD(MiniMapPointanClick, LineSprite3);
STARHOP_FIELD(MiniMapPointanClick, LineSprite4);
STARHOP_FIELD(MiniMapPointanClick, LineSprite5);
STARHOP_FIELD(MiniMapPointanClick, LineSprite6);
STARHOP_FIELD(MiniMapPointanClick, LineSprite7);
STARHOP_FIELD(MiniMapPointanClick, LineSprite8);
STARHOP_FIELD(MiniMapPointanClick, LineSprite9);
STARHOP_FIELD(MiniMapPointanClick, LineSprite10);
STARHOP_FIELD(MiniMapPointanClick, LineSprite11);
STARHOP_FIELD(MiniMapPointanClick, LineSprite12);
STARHOP_FIELD(MiniMapPointanClick, LineSprite13);
STARHOP_FIELD(MiniMapPointanClick, LineSprite14);
STARHOP_FIELD(MiniMapPointanClick, LineSprite15);
STARHOP_FIELD(MiniMapPointanClick, LineSprite16);
STARHOP_FIELD(MiniMapPointanClick, LineSprite17);
STARHOP_FIELD(MiniMapPointanClick, LineSprite18);
STARHOP_FIELD(MiniMapPointanClick, Planetpopup);
STARHOP_FIELD(MiniMapPointanClick, FirstPlanet);
STARHOP_FIELD(MiniMapPointanClick, RangeofShip);
STARHOP_FIELD(MiniMapPointanClick, FowardRangeShip);
STARHOP_FIELD(MiniMapPointanClick, Verdict);
STARHOP_FIELD(MiniMapPointanClick, LastPressed);

namespace {

using SpriteField = engine::Ref<engine::GameObject> MiniMapPointanClick::*;

// The line sprites in the order travels reveal them, two per travel.
// LineSprite9 comes last on its own, from the ninth travel on, and
// LineSprite18 is not part of the display.
constexpr SpriteField kRevealOrder[] = {
    &MiniMapPointanClick::LineSprite,   &MiniMapPointanClick::LineSprite2,
    &MiniMapPointanClick::LineSprite3,  &MiniMapPointanClick::LineSprite4,
    &MiniMapPointanClick::LineSprite5,  &MiniMapPointanClick::LineSprite6,
    &MiniMapPointanClick::LineSprite7,  &MiniMapPointanClick::LineSprite8,
    &MiniMapPointanClick::LineSprite10, &MiniMapPointanClick::LineSprite11,
    &MiniMapPointanClick::LineSprite12, &MiniMapPointanClick::LineSprite13,
    &MiniMapPointanClick::LineSprite14, &MiniMapPointanClick::LineSprite15,
    &MiniMapPointanClick::LineSprite16, &MiniMapPointanClick::LineSprite17,
};
// Has to stay at half the length of kRevealOrder: 8 travels for its 16 entries.
constexpr int kPairedTravels = 8;  // travels that each reveal a pair
constexpr int kLineSprite9Travels = 9;

// The cover's z by completed travels; the last entry holds from 10 on.
constexpr float kCoverZ[] = {-1630.0f, -1990.0f, -2450.0f, -2950.0f, -3250.0f, -3550.0f,
                             -3850.0f, -4250.0f, -4450.0f, -5050.0f, -5450.0f};
constexpr int kCoverSteps = static_cast<int>(sizeof kCoverZ / sizeof kCoverZ[0]);
// Only x and y are read; z comes from kCoverZ.
const engine::Vector3 kCoverXY{-2588.7f, 86.0f, 0.0f};

const engine::Vector3 kMarkerLift{0.0f, 60.0f, 0.0f};
constexpr float kPressReach = 1000.0f;

void MakeGrey(engine::GameObject& planet, const std::shared_ptr<engine::Material>& grey) {
    planet.RequireComponent<engine::MeshRenderer>().sharedMaterial = grey;
}

}  // namespace

void MiniMapPointanClick::Awake() {
    TravelButton->interactable = false;
    SelectedPlanet = nullptr;
    CurrentPlanet = nullptr;
    FirstPlanet = false;
}

// The two counters start together, since i picks the slot for the travel that Planetpopup counts
// next. Restoring travels has to come after this, or they would be counted from zero again.
void MiniMapPointanClick::Start() {
    Planetpopup = 0;
    i = 0;
    Raycaston = true;
    SelectedPlanet = nullptr;
    CurrentPlanet = nullptr;
    FirstPlanet = false;
    // ShowProgress switches this sprite on but never off, so it has to be hidden here.
    LineSprite9->SetActive(false);
}

void MiniMapPointanClick::Update() {
    // Set every frame from the current planet, so neither a travel nor a restored voyage has to
    // move the marker itself. Until the first travel the marker stays put.
    if (CurrentPlanet) Ship->transform().SetPosition(CurrentPlanet->transform().position() + kMarkerLift);
    if (Raycaston && engine::Input::GetMouseButtonDown(0))
        EvaluatePress(engine::Vector2(engine::Input::mousePosition()));
    ShowProgress();
}

void MiniMapPointanClick::PressAt(engine::Vector2 screenPoint) {
    if (Raycaston) EvaluatePress(screenPoint);
}

namespace {

// The ray a press at the point makes from the camera, when it meets the map's
// plane in front of it; a press whose ray does not is ignored.
std::optional<engine::Ray> PressRay(const engine::Camera& camera, engine::Vector2 screenPoint) {
    const engine::Ray ray = camera.ScreenPointToRay(engine::Vector3(screenPoint, 0.0f));
    float enter = 0.0f;
    // The plane y = 0 only decides whether the press counts. The distance in enter is not used,
    // and what was struck is found by physics afterwards.
    if (!engine::Plane(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f)).Raycast(ray, enter))
        return std::nullopt;
    return ray;
}

// What the ray of a press strikes first, or null.
engine::GameObject* StruckBy(const engine::Ray& ray) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(ray, hit, kPressReach) ? &hit.gameObject() : nullptr;
}

}  // namespace

engine::GameObject* MiniMapPointanClick::StruckAt(engine::Vector2 screenPoint) const {
    // Takes the same two steps as EvaluatePress, so that a preview and a press agree, but changes
    // no state and does not look at Raycaston.
    const std::optional<engine::Ray> ray = PressRay(*MiniCamera, screenPoint);
    return ray ? StruckBy(*ray) : nullptr;
}

void MiniMapPointanClick::EvaluatePress(engine::Vector2 screenPoint) {
    const std::optional<engine::Ray> ray = PressRay(*MiniCamera, screenPoint);
    // An ignored press leaves LastPressed, the selection and Verdict as they were.
    if (!ray) return;
    engine::GameObject* struck = StruckBy(*ray);
    LastPressed = struck;
    // Only the first thing struck is looked at, so a cover lying in front of a planet keeps it
    // from being chosen.
    if (struck && struck->tag == "Planet") {
        engine::Log::Write(engine::FormatFloat(struck->transform().position().z));
        SelectedPlanet = struck;
        ArrowMovement();
    }
    // A miss keeps the previous selection, which is checked again.
    UpdateTravelButton();
}

void MiniMapPointanClick::UpdateTravelButton() {
    // Cleared first so that the early returns leave no refusal from an earlier choice.
    Verdict.clear();
    if (!SelectedPlanet) {
        TravelButton->interactable = false;
        return;
    }
    if (!CurrentPlanet) {
        // The first hop may go to any planet.
        TravelButton->interactable = true;
        return;
    }
    const engine::Vector3 s = SelectedPlanet->transform().position();
    const engine::Vector3 c = CurrentPlanet->transform().position();
    const char* refusal = nullptr;
    // Hops run towards lower z. With the current planet at -1000, a reach of -500 and a shortest
    // hop of 200, z from -1500 to -1200 is allowed: -1600 is too far and -1100 too close. A planet
    // in range is still refused when it has the same x as the current one. The first refusal that
    // applies is the one shown.
    if (!(s.z >= c.z + FowardRangeShip.z))
        refusal = "Too far away";
    else if (!(s.z <= c.z - RangeofShip.z))
        refusal = "Too close";
    else if (!(s.x != c.x) || !(s.z != c.z))
        refusal = "On the Z axis";
    else if (CurrentPlanet->name == SelectedPlanet->name)
        refusal = "Already on planet";
    TravelButton->interactable = refusal == nullptr;
    Verdict = refusal ? refusal : "";
    if (refusal) engine::Log::Write(refusal);
}

void MiniMapPointanClick::ShowProgress() {
    // A negative count would index before the start of kCoverZ.
    if (Planetpopup < 0) return;
    // Three travels take entry 3, which is -2950; twelve are held at entry 10, which is -5450.
    BlackCover->transform().SetPosition(
        engine::Vector3(kCoverXY.x, kCoverXY.y, kCoverZ[std::min(Planetpopup, kCoverSteps - 1)]));
    const int shown = 2 * std::min(Planetpopup, kPairedTravels);
    int k = 0;
    // Each sprite is set both ways, so these lines also follow a count that drops. After three
    // travels shown is 6 and entries 0 to 5 are on.
    for (const SpriteField sprite : kRevealOrder) (this->*sprite)->SetActive(k++ < shown);
    if (Planetpopup >= kLineSprite9Travels) LineSprite9->SetActive(true);
}

void MiniMapPointanClick::TravelDestination() {
    // On a new map both are null and compare equal, so this also stops a travel before the first
    // choice. A second call straight after a travel ends here too, as the selection is then the
    // current planet.
    if (SelectedPlanet == CurrentPlanet) {
        TravelButton->interactable = false;
        Verdict = "Already on planet";
        engine::Log::Write("Already on planet");
        return;
    }
    // Reading the slot first refuses a travel past the last slot with no change.
    const engine::Transform& slot = Spawnpoints[i]->transform();
    // Done before MakeGrey below, so the copy is taken from the planet as it looked before this
    // travel.
    engine::Instantiate(*SelectedPlanet, slot.position(), slot.rotation());
    travels_.push_back(SelectedPlanet);
    // LegPlanner::Update deals the next leg once this passes its Planned. It finds the planet by
    // the arrow, which still stands on the selection.
    ++Planetpopup;
    ++i;
    Raycaston = false;
    CurrentPlanet = SelectedPlanet;
    MakeGrey(*CurrentPlanet, GreyPlanet);
    engine::Log::Write(engine::FormatVector(CurrentPlanet->transform().position()));
    // Here FirstPlanet only decides whether the shortest hop is logged, which starts with the
    // second travel.
    if (FirstPlanet)
        engine::Log::Write(engine::FormatVector(RangeofShip));
    else
        FirstPlanet = true;
}

void MiniMapPointanClick::FindSecondPlanet() {
    SecondPlanet = engine::GameObject::FindWithTag("Planet");
    engine::Log::Write(SecondPlanet ? SecondPlanet->name : "no object tagged Planet");
    CheckSecondPlanet();
}

void MiniMapPointanClick::CheckSecondPlanet() {
    if (!CurrentPlanet) return;
    const engine::Vector3 second = SecondPlanet->transform().position();
    const engine::Vector3 current = CurrentPlanet->transform().position();
    // A planet level with the current one in z cannot be the next hop while the shortest hop is
    // positive, so it is greyed. The x test keeps the current planet itself out.
    if (second.z == current.z && second.x != current.x) MakeGrey(*SecondPlanet, GreyPlanet);
}

void MiniMapPointanClick::RestoreTravels(const std::vector<engine::GameObject*>& planets, engine::GameObject* selected) {
    // Put back once: a second call finds the travels made.
    if (!travels_.empty()) return;
    // Repeats the steps of TravelDestination without the logging and without clearing Raycaston,
    // which is saved on its own. A new lasting effect of a travel has to be added here too.
    for (engine::GameObject* planet : planets) {
        const engine::Transform& slot = Spawnpoints[i]->transform();
        engine::Instantiate(*planet, slot.position(), slot.rotation());
        travels_.push_back(planet);
        ++Planetpopup;
        ++i;
        CurrentPlanet = planet;
        MakeGrey(*planet, GreyPlanet);
    }
    FirstPlanet = !planets.empty();
    SelectedPlanet = selected;
    // LegPlanner::Chosen looks for the planet under the arrow, so the arrow has to be put back
    // along with the selection.
    if (SelectedPlanet) ArrowMovement();
}

void MiniMapPointanClick::ArrowMovement() {
    // Needs a selection, which both callers make sure of. The position has to be copied unchanged,
    // because LegPlanner::Chosen compares it for equality.
    ArrowSprite->transform().SetPosition(SelectedPlanet->transform().position());
}

}  // namespace starhop
