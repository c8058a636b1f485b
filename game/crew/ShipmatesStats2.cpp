/*
 * Runs the second shipmate through the same ShipmateRules templates as the first, but with its own
 * preference key, its own death check while hungry and a class-wide StartGame. Awake holds the
 * physics step off until Start has set up the name and condition. PhysicsStep then decides when to
 * call GetFeelings and GetDeath, and these pick the Being method that changes labels and flags.
 */
#include "game/crew/ShipmatesStats2.h"

#include "engine/world/ClassStateResets.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "game/crew/ShipmateRules.h"

namespace starhop {

// Dead is the voyage's flag, reset where it lives (game/voyage/CrewDeaths.cpp).
STARHOP_RESET(ShipmatesStats2, Health);
STARHOP_RESET(ShipmatesStats2, Sick);
// Being class-wide, this outlasts any one object and so needs a reset; the first shipmate's is a
// plain field.
STARHOP_RESET(ShipmatesStats2, StartGame);
[[maybe_unused]] static const bool starhop_reset_ShipmatesStats2_GotSickness =
    ShipmateRules::AddSicknessReset<ShipmatesStats2>();
// What a saved voyage keeps of this shipmate.
STARHOP_SAVE(ShipmatesStats2, Dead);
STARHOP_SAVE_FIELD(ShipmatesStats2, Shipmatename2, 0, 200);
STARHOP_SAVE_FIELD(ShipmatesStats2, HealthMinus, 0, 1e7);
STARHOP_SAVE_FIELD(ShipmatesStats2, SicknessMinus, 0, 1e7);
STARHOP_SAVE_FIELD(ShipmatesStats2, FoodCount, -1e7, 1e7);
STARHOP_SAVE_FIELD(ShipmatesStats2, FeelingFine);
// On loading, a shipmate that the save does not name keeps the labels it has.
[[maybe_unused]] static const bool starhop_save_ShipmatesStats2_condition =
    engine::SavedFields::Add(ShipmateRules::SavedCondition<ShipmatesStats2>("ShipmatesStats2.condition"));
STARHOP_STATE(ShipmatesStats2, Health);
STARHOP_STATE(ShipmatesStats2, Dead);
STARHOP_STATE(ShipmatesStats2, Sick);
STARHOP_STATE(ShipmatesStats2, StartGame);
[[maybe_unused]] static const bool starhop_state_ShipmatesStats2_GotSickness = engine::StateRegistry::AddStatic(
    "ShipmatesStats2.GotSickness", [] { return engine::ToStateValue(ShipmatesStats2::IsSick()); });
STARHOP_FIELD(ShipmatesStats2, Shipmatename2);
STARHOP_FIELD(ShipmatesStats2, ShipmateHealth);
STARHOP_FIELD(ShipmatesStats2, FoodCount);
STARHOP_FIELD(ShipmatesStats2, MaxSicknessDeath);
STARHOP_FIELD(ShipmatesStats2, SicknessRandom);
STARHOP_FIELD(ShipmatesStats2, FoodtoCauseSickness);
STARHOP_FIELD(ShipmatesStats2, PharmacyCostofCurrency);
STARHOP_FIELD(ShipmatesStats2, PharmacyCostofFood);
STARHOP_FIELD(ShipmatesStats2, DeadText);
STARHOP_FIELD(ShipmatesStats2, HealthyText);
STARHOP_FIELD(ShipmatesStats2, Fine);
STARHOP_FIELD(ShipmatesStats2, HealthMinus);
STARHOP_FIELD(ShipmatesStats2, SicknessMinus);
STARHOP_FIELD(ShipmatesStats2, Sickness);
STARHOP_FIELD(ShipmatesStats2, FeelingFine);

// StartGame is class-wide here: any second shipmate waking stops the model.
void ShipmatesStats2::Awake() { StartGame = false; }

void ShipmatesStats2::Start() {
    ShipmateRules::Start(*this, Shipmatename2, "SecondShipmate");
    StartGame = true;
}

// When SicknessMinus reaches 10 while food is low, the check passed here calls GetDeath, which
// zeroes the clock, so the test at the end of PhysicsStep finds 0 and does not roll again. With
// food above the threshold, that last test makes the roll.
void ShipmatesStats2::FixedUpdate() {
    if (!StartGame) return;
    // Hungry or not, the second shipmate rolls once per 10 seconds of sickness.
    ShipmateRules::PhysicsStep(*this, [this] { return SicknessMinus >= 10.0f; });
}

// Changes the labels only, so GetHealthy has to clear the sickness flag itself.
void ShipmatesStats2::BeingHealthy() { ShipmateRules::Show(Healthtext, HealthyText, ShipmateRules::GoodColour()); }
void ShipmatesStats2::BeingFine() { ShipmateRules::BeingFine(*this); }
// Once this sets GotSickness, PhysicsStep makes no more feelings draws until a cure clears it.
void ShipmatesStats2::BeingSick() { ShipmateRules::BeingSick(*this); }
void ShipmatesStats2::BeingDead() { ShipmateRules::BeingDead(*this); }
// A draw of 2 brings sickness and 5 feeling fine; 8 shows healthy, or fine if FeelingFine is
// already set.
void ShipmatesStats2::GetFeelings() { ShipmateRules::GetFeelings(*this); }
void ShipmatesStats2::GetDeath() { ShipmateRules::GetDeath(*this); }
void ShipmatesStats2::GetHealthy() { ShipmateRules::GetHealthy(*this); }

}  // namespace starhop
