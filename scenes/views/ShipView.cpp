// The ship view: the ship flying along +z from its home dock, the two
// shipmates, the ship's resources, the status display and the lose screen.
#include "engine/graphics/Material.h"
#include "engine/behaviours/ParticleEmitter.h"
#include "engine/graphics/Starfield.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/behaviours/SwitchWhen.h"
#include "engine/ui/HoldButton.h"
#include "game/voyage/FastForward.h"
#include "game/voyage/LoseReason.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/ResourceWarnings.h"
#include "scenes/content/Content.h"
#include "scenes/kit/Sparks.h"
#include "scenes/kit/WorldColours.h"
#include "scenes/kit/Meshes.h"
#include "scenes/views/ProgramViews.h"
#include "scenes/kit/SceneKit.h"
#include "game/voyage/StarfieldFollowsShip.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/Ui.h"

namespace starhop::program {

using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector3;
using namespace tuning;

namespace {

// Makes the ship with its physics parts, exhaust and camera, then the dock and the planet slots,
// and records ship, camera and slots in the wiring. The dock and slots are not parented to the
// ship, so they stay put in the world while it flies away.
void BuildShip(Wiring& w) {
    GameObject& ship = kit::MeshObject("Ship", meshes::Ship(), "Standard", {0.8f, 0.84f, 0.92f, 1.0f},
                                       {0, 0, 0}, Vector3(1.0f));
    ship.tag = "Player";
    ship.AddComponent<engine::Rigidbody>();
    ship.AddComponent<engine::BoxCollider>().size = {3.0f, 2.0f, 7.0f};
    ship.AddComponent<MovingSpeed>().StartSpeed = kCruiseSpeed;
    kit::MeshObject("Engine Glow", meshes::Cube(), "Unlit", {1.0f, 0.62f, 0.25f, 1.0f}, {0, 0.15f, -3.25f},
                    {1.1f, 0.5f, 0.3f}, &ship);
    // The exhaust, short-lived so that at speed it trails well clear of the camera.
    engine::ParticleEmitter& thrust =
        kit::Sparks("Ship Thrust", ship, {0, 0.15f, -3.5f}, 24, engine::kIdentityRotation);
    thrust.rate = 60.0f;
    thrust.direction = {0, 0, -1};
    thrust.spreadDegrees = 12.0f;
    // A spark's own motion carries it only 14 × 0.16 = 2.24 units, from z -3.5 to about -5.7,
    // while the camera sits at -19. Raising speed or lifetime lengthens that reach in proportion.
    thrust.speed = 14.0f;
    thrust.lifetime = 0.16f;
    thrust.startSize = 0.7f;
    thrust.endSize = 0.2f;
    thrust.startColor = kit::kThrust;
    thrust.endColor = {1.0f, 0.35f, 0.15f, 0.0f};
    w.ship = ship;

    engine::Camera& camera =
        kit::MakeCamera("Ship Camera", {0, 5.5f, -19.0f}, engine::EulerDegrees(9.0f, 0, 0), false);
    // As a child of the ship the camera keeps its place 5.5 above and 19 behind wherever the ship
    // goes, so nothing has to move it each frame.
    camera.gameObject().transform().SetParent(&ship.transform(), false);
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 1500.0f;
    camera.backgroundColor = {0.01f, 0.01f, 0.04f, 1.0f};
    camera.gameObject().AddComponent<engine::Starfield>().direction = {0, 0, 1};
    camera.gameObject().AddComponent<StarfieldFollowsShip>().Factor = 1.5f;
    w.shipCamera = camera;

    // The home dock the voyage leaves from.
    const engine::Color steel{0.45f, 0.5f, 0.58f, 1.0f};
    // With a cube one unit wide, the dock's top lies at y = -7 + 1.5 = -5.5. The pylons reach down
    // to -6, so they sink half a unit into it and show no gap, and the strip of lights rests on
    // its front edge at z -7.
    kit::MeshObject("Home Dock", meshes::Cube(), "Standard", steel, {0, -7, -14}, {26, 3, 14});
    kit::MeshObject("Dock Pylon Left", meshes::Cube(), "Standard", steel, {-12, 2, -14}, {2, 16, 2});
    kit::MeshObject("Dock Pylon Right", meshes::Cube(), "Standard", steel, {12, 2, -14}, {2, 16, 2});
    kit::MeshObject("Dock Lights", meshes::Cube(), "Unlit", {0.4f, 0.9f, 1.0f, 1.0f}, {0, -5.3f, -7}, {22, 0.4f, 0.4f});

    // Hops count from 1 because a slot marks the end of its hop: slot 2 stands two full hops down
    // the course, plus the fixed offset. They are pushed in course order, so hop n is at index n -
    // 1 of copySlots.
    for (int hop = 1; hop <= kHops; ++hop) {
        GameObject& slot = GameObject::Create("Planet Slot " + std::to_string(hop));
        slot.transform().localPosition = Vector3(0, 0, kStopSpacing * kStopsPerHop * hop) + kPlanetCopyOffset;
        w.copySlots.push_back(slot);
    }
}

// One template serves both shipmate classes by relying on their fields having the same names, so a
// field renamed in one class must be renamed in the other. The labels are not set here;
// ShipmateCell adds them afterwards.
template <class Shipmate>
Shipmate& BuildShipmate(const std::string& name) {
    Shipmate& mate = GameObject::Create(name).AddComponent<Shipmate>();
    const content::ConditionTexts& texts = content::ShipmateConditions();
    mate.ShipmateHealth = kShipmateHealth;
    // In spite of its name this field is not given the ship's stock of food: it takes the bound of
    // a roll. The starting food goes into ShipStats::FoodChange.
    mate.FoodCount = kFeelingsRollBound;
    mate.MaxSicknessDeath = kDeathRollBound;
    mate.FoodtoCauseSickness = kHungerThreshold;
    mate.PharmacyCostofCurrency = kCureDollars;
    mate.PharmacyCostofFood = kCureFood;
    mate.HealthyText = texts.healthy;
    mate.Fine = texts.fine;
    mate.Sickness = texts.sick;
    mate.DeadText = texts.dead;
    return mate;
}

// One resource of the top bar: its caption on the left, its value on the right.
engine::Text& ResourceCell(GameObject& bar, const std::string& name, const std::string& caption,
                           const RectTransform& landscape, const RectTransform& portrait) {
    // Returns only the value's text, still empty, for the caller to hand to ShipStats; the caption
    // never changes and is not kept.
    GameObject& cell = ui::Node(bar, name, landscape);
    ui::Orient(cell, landscape, portrait);
    // A narrow cell of the wide bar stacks its caption over its value, so that
    // both hold at the largest text size; the tall bar's cells are wide.
    engine::Text& label = ui::Label(cell, name + " Caption", ui::Full(), caption, ui::kSmallSize, TextAnchor::MiddleLeft,
                                    ui::kDim);
    // In the wide bar a cell is 96 - 16 = 80 high, so the caption takes 44 to 80 and the value 0
    // to 46.4. The small overlap gives both lines a little more height.
    ui::Orient(label.gameObject(), ui::Between({0, 0.55f}, {1, 1}), ui::Full());
    engine::Text& value = ui::Label(cell, name + " Value", ui::Full(), "", 24.0f, TextAnchor::MiddleRight);
    ui::Orient(value.gameObject(), ui::Between({0, 0}, {1, 0.58f}), ui::Full());
    value.bold = true;
    return value;
}

// One shipmate of the top bar: name, condition and the pharmacy button.
template <class Shipmate>
void ShipmateCell(GameObject& bar, Shipmate& mate, const std::string& name, const RectTransform& landscape,
                  const RectTransform& portrait) {
    GameObject& cell = ui::Node(bar, name, landscape);
    ui::Orient(cell, landscape, portrait);
    engine::Text& mateName = ui::Label(cell, name + " Name", ui::Full(), "", 20.0f, TextAnchor::MiddleLeft);
    mateName.bold = true;
    // The right inset of 132 keeps text off the cure button, which covers the last 124 units of
    // the cell, leaving a gap of 8. On a tall screen the name has a line to itself above the
    // button and may use the full width.
    ui::Orient(mateName.gameObject(), ui::Between({0, 0.5f}, {1, 1}, {0, 0}, {132, 0}),
               ui::Between({0, 0.58f}, {1, 1}, {0, 0}, {0, 0}));
    engine::Text& condition = ui::Label(cell, name + " Condition", ui::Full(), "", ui::kSmallSize,
                                        TextAnchor::MiddleLeft);
    ui::Orient(condition.gameObject(), ui::Between({0, 0}, {1, 0.5f}, {0, 0}, {132, 0}),
               ui::Between({0, 0}, {1, 0.58f}, {0, 0}, {132, 0}));
    engine::Button& cure = ui::MakeButton(cell, name + " Cure", ui::Full(),
                                          "Cure $" + std::to_string(kCureDollars), 18.0f);
    // On a tall screen 0.29 is the middle of the condition's band, which ends at 0.58. The cell is
    // about 102 high there, so the band is about 59 and the button's 52 fits under the name.
    ui::Orient(cure.gameObject(), ui::Centred({124, 56}, {1, 0.5f}, {-62, 0}),
               ui::Centred({124, 52}, {1, 0.29f}, {-62, 0}));
    // The label and the shipmate's PharmacyCostofCurrency both come from kCureDollars, so the
    // price on the button matches the one the shipmate was given.
    cure.AddListener(engine::Action(mate, &Shipmate::GetHealthy));
    mate.ShipmateName.push_back(mateName);
    mate.Healthtext.push_back(condition);
}

void BuildStatusDisplay(Wiring& w) {
    engine::Canvas& canvas = ui::MakeCanvas("Status Display", 0, false);
    GameObject& root = canvas.gameObject();
    // Set before the strips are made, since each strip's condition copies this reference at the
    // moment it is built.
    w.statusDisplay = canvas;

    // The top bar: one row on a wide screen, two on a tall one.
    engine::Image& bar = ui::Panel(root, "Status Bar", ui::Top(96), ui::kBar, 0.0f);
    ui::Orient(bar.gameObject(), ui::Top(96), ui::Top(178));
    GameObject& top = bar.gameObject();
    // The shares passed to this meet end to end from 0 to 1, so widening one cell means moving its
    // neighbour's edge too.
    auto landscapeCell = [](float a, float b) { return ui::Between({a, 0}, {b, 1}, {14, 8}, {14, 8}); };
    auto portraitResource = [](int k) {
        // Dividing by 3.0f matters: with whole numbers k / 3 would be 0 for all three cells. Cell
        // 1 spans one third to two thirds of the width, in the top 36 per cent of the bar, above
        // the shipmates.
        return ui::Between({k / 3.0f, 0.64f}, {(k + 1) / 3.0f, 1}, {14, 4}, {14, 6});
    };
    auto portraitMate = [](int k) { return ui::Between({k * 0.5f, 0}, {(k + 1) * 0.5f, 0.64f}, {14, 8}, {14, 4}); };

    ShipStats& stats = GameObject::Create("Ship Stats").AddComponent<ShipStats>();
    stats.FuelChange = kStartFuel;
    stats.FoodChange = kStartFood;
    stats.FuelText = ResourceCell(top, "Fuel", "Fuel", landscapeCell(0.0f, 0.12f), portraitResource(0));
    stats.FoodText = ResourceCell(top, "Food", "Food", landscapeCell(0.12f, 0.24f), portraitResource(1));
    stats.CurrencyText.push_back(ResourceCell(top, "Money", "Money", landscapeCell(0.24f, 0.38f), portraitResource(2)));
    w.stats = stats;

    ShipmatesStats1& first = BuildShipmate<ShipmatesStats1>("First Shipmate");
    ShipmatesStats2& second = BuildShipmate<ShipmatesStats2>("Second Shipmate");
    ShipmateCell(top, first, "Shipmate 1", landscapeCell(0.38f, 0.69f), portraitMate(0));
    ShipmateCell(top, second, "Shipmate 2", landscapeCell(0.69f, 1.0f), portraitMate(1));
    w.firstShipmate = first;
    w.secondShipmate = second;

    // The bottom bar: fly, star map, pause, and fast forward held down.
    GameObject& bottom = ui::Panel(root, "Controls Bar", ui::Bottom(82), ui::kBar, 0.0f).gameObject();
    GameObject& row = ui::Node(bottom, "Controls", ui::Full(12));
    w.flyButton = ui::MakeButton(row, "Fly", ui::Column(0, 4, 12), "Fly");
    w.mapButton = ui::MakeButton(row, "Open Map", ui::Column(1, 4, 12), "Star map");
    w.pauseButton = ui::MakeButton(row, "Pause", ui::Column(2, 4, 12), "Pause");
    // FastForward lives on the hold button: while the voyage is paused or
    // over, the pause control switches this object off.
    GameObject& hold = ui::Node(row, "Fast Forward", ui::Column(3, 4, 12));
    hold.AddComponent<engine::HoldButton>().virtualButton = "FastForward";
    hold.AddComponent<engine::Image>().cornerRadius = 12.0f;
    ui::Label(hold, "Fast Forward Label", ui::Full(4), "Hold >>", ui::kButtonSize).bold = true;
    hold.AddComponent<FastForward>();
    w.fastForward = hold;

    // The hint and the warning stand on dark strips of their own, readable
    // over a bright planet, shown while they have something to say; on a
    // narrow screen the warning takes two lines.
    auto strip = [&](const std::string& name, const RectTransform& landscape, const RectTransform& portrait,
                     engine::Color colour) -> engine::Text& {
        // Each strip has a canvas of its own so that it can be switched without touching the bars
        // or the other strip. The explicit return type makes the lambda hand back the label
        // itself, not a copy.
        engine::Canvas& canvas = ui::MakeCanvas(name + " Strip", 1, false);
        GameObject& back = ui::Panel(canvas.gameObject(), name + " Backing", landscape, ui::kBar, 10.0f).gameObject();
        ui::Orient(back, landscape, portrait);
        engine::Text& text = ui::Label(back, name, ui::Full(4), "", ui::kSmallSize, TextAnchor::MiddleCenter, colour);
        engine::CanvasWhen& when = canvas.gameObject().AddComponent<engine::CanvasWhen>();
        when.Target = canvas;
        // The condition is kept after this call returns, so it captures its own references by
        // value. The strip goes away with the status display, or as soon as its text is emptied.
        when.Condition = [status = w.statusDisplay, label = engine::Ref<engine::Text>(text)] {
            return status->enabled && !label->text.empty();
        };
        return text;
    };
    // The strips stack above the controls bar, which ends at 82: the hint fills 88 to 132 and the
    // warning starts at 138. The warning grows upwards on a tall screen, to 208, so it never
    // covers the hint.
    w.hint = strip("Hint", ui::Bottom(44, 88, 10), ui::Bottom(44, 88, 10), ui::kInk);
    engine::Text& warning = strip("Warning", ui::Bottom(44, 138, 10), ui::Bottom(70, 138, 10), ui::kInk);
    warning.bold = true;
    ResourceWarnings& warnings = root.AddComponent<ResourceWarnings>();
    // These are the same texts the top bar shows, so this must follow the ResourceCell calls that
    // fill them in.
    warnings.FuelText = stats.FuelText;
    warnings.FoodText = stats.FoodText;
    warnings.Warning = warning;
    warnings.Low = kLowLevel;
    warnings.Critical = kCriticalLevel;
    warnings.Normal = ui::kInk;
}

// Needs w.stats, so it runs after BuildStatusDisplay. Its order of 60 puts it over the status
// display at 0 and the strips at 1.
void BuildLoseScreen(Wiring& w) {
    engine::Canvas& canvas = ui::MakeCanvas("Lose Screen", 60, false);
    GameObject& root = canvas.gameObject();
    ui::Panel(root, "Lose Shade", ui::Full(), ui::kShade, 0.0f);
    GameObject& panel = ui::Panel(root, "Lose Panel", ui::Centred({640, 340})).gameObject();
    // On a tall screen both anchors lie on the middle line, and the negative insets push the edges
    // 200 out each way, giving a panel 400 high with 20 free at either side.
    ui::Orient(panel, ui::Centred({640, 340}), ui::Between({0, 0.5f}, {1, 0.5f}, {20, -200}, {20, -200}));
    ui::Label(panel, "Lose Title", ui::Top(60, 24, 24), "Voyage lost", ui::kTitleSize, TextAnchor::MiddleCenter,
              ui::kDanger)
        .bold = true;
    // The title ends 24 + 60 = 84 below the top, so 96 leaves 12 between them. The buttons start
    // 28 from the bottom, so kButtonHeight must stay under 82 to clear the reason.
    engine::Text& reason = ui::Label(panel, "Lose Text", ui::Between({0, 0}, {1, 1}, {32, 110}, {32, 96}), "",
                                     ui::kBodySize);
    LoseReason& why = root.AddComponent<LoseReason>();
    why.Lose = canvas;
    why.Reason = reason;
    const content::LoseTexts& texts = content::LoseReasons();
    why.NoFuel = texts.noFuel;
    why.NoCrew = texts.noCrew;
    why.Both = texts.both;
    GameObject& buttons = ui::Node(panel, "Lose Buttons", ui::Bottom(ui::kButtonHeight, 28, 32));
    w.tryAgainButton = ui::MakeButton(buttons, "Try Again", ui::Column(0, 2, 20), "Try again");
    w.loseSummaryButton = ui::MakeButton(buttons, "Lose Summary", ui::Column(1, 2, 20), "Summary");
    w.lose = canvas;
    w.stats->Lose = canvas;
}

}  // namespace

// The lose screen comes after the status display because it writes its canvas into the ShipStats
// made there.
void BuildShipView(Wiring& wiring) {
    BuildShip(wiring);
    BuildStatusDisplay(wiring);
    BuildLoseScreen(wiring);
}

}  // namespace starhop::program
