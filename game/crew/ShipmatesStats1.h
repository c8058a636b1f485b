#pragma once
// The first shipmate: its name and condition labels, and the hunger, sickness
// and death model that runs on every physics step while food is low.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/voyage/CrewDeaths.h"

namespace starhop {

struct ShipmateRules;

class ShipmatesStats1 : public engine::Behaviour {
public:
    std::string Shipmatename1;
    engine::Array<engine::Ref<engine::Text>> ShipmateName;
    int ShipmateHealth = 0;
    inline static int Health = 0;

private:
    int HealthNumber = 0;
    bool GotEmotins = false;
    inline static bool GotSickness = false;

public:
    int FoodCount = 0;
    int MaxSicknessDeath = 0;
    int SicknessRandom = 0;
    // The voyage's flag (game/voyage/CrewDeaths.h), which its lose check reads.
    inline static bool& Dead = CrewDeaths::firstShipmateDead;
    int FoodtoCauseSickness = 0;
    int PharmacyCostofCurrency = 0;
    int PharmacyCostofFood = 0;
    std::string DeadText;
    std::string HealthyText;
    std::string Fine;
    inline static std::string Sick;
    engine::Array<engine::Ref<engine::Text>> Healthtext;
    float HealthMinus = 0.0f;
    float SicknessMinus = 0.0f;
    std::string Sickness;
    bool FeelingFine = false;
    bool StartGame = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void BeingFine();
    void BeingSick();
    void BeingDead();
    void GetFeelings();
    void GetDeath();
    // The pharmacy button: cures sickness for food and money.
    void GetHealthy();

    // Read-only view of the class-wide sickness flag, for state dumps and tests.
    static bool IsSick() { return GotSickness; }

private:
    friend struct ShipmateRules;
    void BeingHealthy();
};

}  // namespace starhop
