#pragma once
// Puts class-wide fields back to the values they hold when the program
// starts, so that each run in one process (a test, a script) begins as the
// first one did. A class registers its fields next to its own code, one line
// a field:
//
//     STARHOP_RESET(ShipStats, Fuel);
//
// A registration runs before main, when the field still holds the value its
// header gives; Engine::Reset puts every registered field back to that value.
// Registrations live in the class's .cpp, so they run in every program that
// links the class.
#include <functional>

namespace engine {

class ClassStateResets {
public:
    // Registers `reset`, to run on every ResetAll in the order registered.
    static bool Add(std::function<void()> reset);
    // Keeps the field's present value and registers putting it back.
    template <class T>
    static bool AddField(T& field) {
        return Add([&field, initial = field] { field = initial; });
    }

    static void ResetAll();

    // A setting of the program rather than the state of a game (how planets
    // are built, say, which a host may set at start-up): put back by
    // ResetAll, kept by ResetGameState.
    static bool AddSetting(std::function<void()> reset);
    template <class T>
    static bool AddSettingField(T& field) {
        return AddSetting([&field, initial = field] { field = initial; });
    }
    // Every registered field but the settings: what a new game in the same
    // run starts from.
    static void ResetGameState();
};

}  // namespace engine

#define STARHOP_RESET_SETTING(Class, field)                                     \
    [[maybe_unused]] static const bool starhop_reset_setting_##Class##_##field = \
        ::engine::ClassStateResets::AddSettingField(Class::field)

#define STARHOP_RESET(Class, field)                                      \
    [[maybe_unused]] static const bool starhop_reset_##Class##_##field = \
        ::engine::ClassStateResets::AddField(Class::field)
