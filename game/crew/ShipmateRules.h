#pragma once
// The condition model both shipmate classes run. The two classes keep their
// own fields and class-wide flags; these templates hold the steps they share,
// so a fix to the model lands in both at once. Each class passes in what
// differs (its preference key, its name field, its death check while hungry).
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/files/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/world/ClassStateResets.h"
#include "game/voyage/Palette.h"
#include "game/voyage/PlayerNotice.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

struct ShipmateRules {
    using Labels = engine::Array<engine::Ref<engine::Text>>;

    // The engine's named colours, or their colour-blind-safe counterparts.
    static engine::Color GoodColour() { return Palette::Good(); }
    static engine::Color CautionColour() { return Palette::Caution(); }
    static engine::Color DangerColour() { return Palette::Danger(); }

    template <class Mate>
    static std::string NameOf(const Mate& mate) {
        return mate.ShipmateName.Length() > 0 ? mate.ShipmateName[0]->text : std::string("The shipmate");
    }

    // Every label, in order: text first, then colour.
    static void Show(const Labels& labels, const std::string& text, engine::Color colour) {
        for (int k = 0; k < labels.Length(); ++k) {
            labels[k]->text = text;
            labels[k]->color = colour;
        }
    }

    // The class's private sickness flag, registered for Engine::Reset from the
    // class's own file (STARHOP_RESET cannot reach a private field).
    template <class Mate>
    static bool AddSicknessReset() {
        return engine::ClassStateResets::AddField(Mate::GotSickness);
    }

    template <class Mate>
    static void Start(Mate& mate, std::string& nameField, const std::string& prefsKey) {
        Mate::Sick = mate.Sickness;
        Mate::Health = mate.ShipmateHealth;
        Mate::Dead = false;
        // GotSickness is left alone on purpose: a shipmate sick at the end of
        // the last game starts this one sick.
        nameField = engine::Prefs::GetString(prefsKey, "No name");
        engine::Log::Write(nameField);
        for (int k = 0; k < mate.ShipmateName.Length(); ++k) mate.ShipmateName[k]->text = nameField;
        mate.BeingHealthy();
    }

    // One physics step; `hungryDeathCheck` is the class's own test for a death
    // roll while hungry and sick.
    template <class Mate, class Check>
    static void PhysicsStep(Mate& mate, Check hungryDeathCheck) {
        const float dt = engine::Time::fixedDeltaTime;
        const float threshold = static_cast<float>(mate.FoodtoCauseSickness);
        if (!Mate::Dead && Mate::GotSickness) mate.SicknessMinus += dt;
        if (ShipStats::Food >= threshold) mate.HealthMinus = 0.0f;
        const float food = ShipStats::Food;
        if (food <= threshold) {
            mate.HealthMinus += dt;
            if (mate.HealthMinus >= 10.0f && !Mate::GotSickness) {
                mate.GetFeelings();
                engine::Log::Write(std::to_string(mate.HealthNumber) + "1");
            }
            if (Mate::Dead)
                mate.HealthMinus = 0.0f;
            else if (Mate::GotSickness && hungryDeathCheck())
                mate.GetDeath();
        } else if (food <= 0.0f) {
            // Only reachable with a negative threshold.
            mate.FoodCount -= 5;
            mate.HealthMinus += dt;
            if (!Mate::GotSickness) {
                mate.GetFeelings();
                engine::Log::Write(std::to_string(mate.HealthNumber) + "2");
            }
        }
        if (!Mate::Dead && Mate::GotSickness && mate.SicknessMinus >= 10.0f) mate.GetDeath();
    }

    template <class Mate>
    static void GetFeelings(Mate& mate) {
        mate.HealthNumber = engine::Random::Range(1, mate.FoodCount);
        if (mate.HealthNumber == 1 || mate.HealthNumber == 2)
            mate.BeingSick();
        else if (mate.HealthNumber >= 3 && mate.HealthNumber <= 6)
            mate.BeingFine();
        else if (mate.FeelingFine)
            mate.BeingFine();
        else
            mate.BeingHealthy();
        mate.HealthMinus = 0.0f;
    }

    template <class Mate>
    static void GetDeath(Mate& mate) {
        mate.SicknessRandom = engine::Random::Range(0, mate.MaxSicknessDeath);
        if (mate.SicknessRandom == 1 || mate.SicknessRandom == 2) mate.BeingDead();
        mate.SicknessMinus = 0.0f;
    }

    // The pharmacy. It does not look at Dead: a dead shipmate is shown healthy
    // and the costs are taken, but it stays dead.
    template <class Mate>
    static void GetHealthy(Mate& mate) {
        if (ShipStats::Food < static_cast<float>(mate.PharmacyCostofFood) ||
            ShipStats::currency < mate.PharmacyCostofCurrency) {
            PlayerNotice::Say("No cure: it takes $" + std::to_string(mate.PharmacyCostofCurrency) + " and " +
                              std::to_string(mate.PharmacyCostofFood) + "% food, more than the ship has.");
            return;
        }
        // The pharmacy charges whatever the shipmate's state; say so when
        // there was nothing to cure.
        if (!Mate::GotSickness)
            PlayerNotice::Say(NameOf(mate) + " was not sick: the cure cost $" +
                              std::to_string(mate.PharmacyCostofCurrency) + " and " +
                              std::to_string(mate.PharmacyCostofFood) + "% food and changed nothing.");
        else
            SoundCues::Play("purchase");
        mate.BeingHealthy();
        Mate::GotSickness = false;
        mate.HealthMinus = 0.0f;
        ShipStats::Food -= static_cast<float>(mate.PharmacyCostofFood);
        ShipStats::currency -= mate.PharmacyCostofCurrency;
    }

    template <class Mate>
    static void BeingFine(Mate& mate) {
        Show(mate.Healthtext, mate.Fine, CautionColour());
        mate.FeelingFine = true;
        mate.GotEmotins = true;
    }

    template <class Mate>
    static void BeingSick(Mate& mate) {
        Show(mate.Healthtext, Mate::Sick, DangerColour());
        Mate::GotSickness = true;
        mate.GotEmotins = true;
    }

    template <class Mate>
    static void BeingDead(Mate& mate) {
        Show(mate.Healthtext, mate.DeadText, DangerColour());
        mate.SicknessMinus = 0.0f;
        Mate::Dead = true;
    }
};

}  // namespace starhop
