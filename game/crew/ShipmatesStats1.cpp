/*
 * Ties the first shipmate to the shared templates of ShipmateRules, which do the work and call
 * back the Being and Get methods here. Start loads the name and shows the healthy label; after
 * that each physics step runs the hunger and sickness clocks, whose limits lead to random draws.
 * The registrations run as the program starts and cover both class-wide flags and fields of the
 * instance.
 */
#include "game/crew/ShipmatesStats1.h"

#include "engine/world/ClassStateResets.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "game/crew/ShipmateRules.h"

namespace starhop {

// Dead is the voyage's flag, reset where it lives (game/voyage/CrewDeaths.cpp).
STARHOP_RESET(ShipmatesStats1, Health);
STARHOP_RESET(ShipmatesStats1, Sick);
[[maybe_unused]] static const bool starhop_reset_ShipmatesStats1_GotSickness =
    ShipmateRules::AddSicknessReset<ShipmatesStats1>();
// What a saved voyage keeps of this shipmate.
STARHOP_SAVE(ShipmatesStats1, Dead);
STARHOP_SAVE_FIELD(ShipmatesStats1, Shipmatename1, 0, 200);
STARHOP_SAVE_FIELD(ShipmatesStats1, HealthMinus, 0, 1e7);
STARHOP_SAVE_FIELD(ShipmatesStats1, SicknessMinus, 0, 1e7);
// Saved because play can change it: PhysicsStep has a branch that takes 5 off.
STARHOP_SAVE_FIELD(ShipmatesStats1, FoodCount, -1e7, 1e7);
STARHOP_SAVE_FIELD(ShipmatesStats1, FeelingFine);
// The label is saved as a word, found by comparing its text with the shipmate's own four texts; a
// text that matches none is saved as healthy.
[[maybe_unused]] static const bool starhop_save_ShipmatesStats1_condition =
    engine::SavedFields::Add(ShipmateRules::SavedCondition<ShipmatesStats1>("ShipmatesStats1.condition"));
STARHOP_STATE(ShipmatesStats1, Health);
STARHOP_STATE(ShipmatesStats1, Dead);
STARHOP_STATE(ShipmatesStats1, Sick);
[[maybe_unused]] static const bool starhop_state_ShipmatesStats1_GotSickness = engine::StateRegistry::AddStatic(
    "ShipmatesStats1.GotSickness", [] { return engine::ToStateValue(ShipmatesStats1::IsSick()); });
STARHOP_FIELD(ShipmatesStats1, Shipmatename1);
STARHOP_FIELD(ShipmatesStats1, ShipmateHealth);
STARHOP_FIELD(ShipmatesStats1, FoodCount);
STARHOP_FIELD(ShipmatesStats1, MaxSicknessDeath);
STARHOP_FIELD(ShipmatesStats1, SicknessRandom);
STARHOP_FIELD(ShipmatesStats1, FoodtoCauseSickness);
STARHOP_FIELD(ShipmatesStats1, PharmacyCostofCurrency);
STARHOP_FIELD(ShipmatesStats1, PharmacyCostofFood);
STARHOP_FIELD(ShipmatesStats1, DeadText);
STARHOP_FIELD(ShipmatesStats1, HealthyText);
STARHOP_FIELD(ShipmatesStats1, Fine);
STARHOP_FIELD(ShipmatesStats1, HealthMinus);
STARHOP_FIELD(ShipmatesStats1, SicknessMinus);
STARHOP_FIELD(ShipmatesStats1, Sickness);
STARHOP_FIELD(ShipmatesStats1, FeelingFine);
STARHOP_FIELD(ShipmatesStats1, StartGame);

void ShipmatesStats1::Awake() { StartGame = false; }

void ShipmatesStats1::Start() {
    ShipmateRules::Start(*this, Shipmatename1, "FirstShipmate");
    // Set last, so that no physics step runs before Sick holds the text that BeingSick shows.
    StartGame = true;
}

// GetFeelings zeroes HealthMinus as it makes the shipmate sick, so the 15 seconds count from then.
// A death roll leaves that clock running; food above the threshold zeroes it.
void ShipmatesStats1::FixedUpdate() {
    if (!StartGame) return;
    // Hungry and sick, the first shipmate rolls for death on every step once
    // it has gone hungry for 15 seconds.
    ShipmateRules::PhysicsStep(*this, [this] { return HealthMinus >= 15.0f; });
}

void ShipmatesStats1::BeingHealthy() { ShipmateRules::Show(Healthtext, HealthyText, ShipmateRules::GoodColour()); }
void ShipmatesStats1::BeingFine() { ShipmateRules::BeingFine(*this); }
void ShipmatesStats1::BeingSick() { ShipmateRules::BeingSick(*this); }
void ShipmatesStats1::BeingDead() { ShipmateRules::BeingDead(*this); }
void ShipmatesStats1::GetFeelings() { ShipmateRules::GetFeelings(*this); }
// A draw of 1 or 2 kills; after any other, the sickness clock starts again from zero.
void ShipmatesStats1::GetDeath() { ShipmateRules::GetDeath(*this); }
void ShipmatesStats1::GetHealthy() { ShipmateRules::GetHealthy(*this); }

}  // namespace starhop
