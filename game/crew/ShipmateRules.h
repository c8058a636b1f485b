#pragma once
// The condition model both shipmate classes run. The two classes keep their
// own fields and class-wide flags; these templates hold the steps they share,
// so a fix to the model lands in both at once. Each class passes in what
// differs (its preference key, its name field, its death check while hungry).
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/files/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/SavedFields.h"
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

    // What a saved voyage keeps of a shipmate beyond its plain fields: the
    // class's private sickness flag and the condition its labels show (which
    // the flags do not always tell: a cured dead shipmate shows healthy).
    // Loading shows the labels again without touching any flag.
    template <class Mate>
    static engine::SavedFields::Entry SavedCondition(const std::string& key) {
        static const char* const kShown[] = {"healthy", "fine", "sick", "dead"};
        auto texts = [](const Mate& mate) {
            return std::vector<std::string>{mate.HealthyText, mate.Fine, Mate::Sick, mate.DeadText};
        };
        return {key,
                [texts] {
                    engine::SavedValue value{{"sick", Mate::GotSickness}, {"shown", engine::SavedValue::object()}};
                    engine::SavedFields::ForEachCarrier<Mate>([&](const std::string& name, Mate& mate) {
                        const std::string now = mate.Healthtext.Length() > 0 ? mate.Healthtext[0]->text : "";
                        const std::vector<std::string> known = texts(mate);
                        std::string shown = kShown[0];
                        for (std::size_t k = 0; k < known.size(); ++k)
                            if (known[k] == now) shown = kShown[k];
                        value["shown"][name] = shown;
                    });
                    return value;
                },
                [](const engine::SavedValue& v) -> std::string {
                    if (!v.is_object() || !v.contains("sick") || !v.at("sick").is_boolean() || !v.contains("shown") ||
                        !v.at("shown").is_object())
                        return "is not a shipmate's condition";
                    for (const auto& [name, shown] : v.at("shown").items())
                        if (!shown.is_string() || std::find(std::begin(kShown), std::end(kShown), shown.template get<std::string>()) ==
                                                       std::end(kShown))
                            return name + " shows an unknown condition";
                    return "";
                },
                [texts](const engine::SavedValue& v) {
                    Mate::GotSickness = v.at("sick").template get<bool>();
                    const engine::Color colours[] = {GoodColour(), CautionColour(), DangerColour(), DangerColour()};
                    engine::SavedFields::ForEachCarrier<Mate>([&](const std::string& name, Mate& mate) {
                        if (!v.at("shown").contains(name)) return;
                        const std::string shown = v.at("shown").at(name).template get<std::string>();
                        const std::vector<std::string> known = texts(mate);
                        for (std::size_t k = 0; k < known.size(); ++k)
                            if (shown == kShown[k]) Show(mate.Healthtext, known[k], colours[k]);
                    });
                }};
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
