/*
 * Turns pad events into holds and releases on the shared ButtonHolders, which decides when a
 * virtual button really changes. Buttons go through a table; a stick axis is first reduced to -1,
 * 0 or 1, and only a change of that state goes further. Each button and stick direction of each
 * pad has its own control number, so two sources of one virtual button do not cancel each other.
 */
#include "engine/input/GamepadBindings.h"

#include <array>
#include <cmath>

#include "engine/input/MenuButtons.h"

namespace engine {

namespace {

// Must match the number of PadButton values: their enum values serve as control numbers, and the
// stick directions start right after them at 10.
constexpr int kButtonCount = 10;
// A stick's four directions follow the buttons among a pad's controls.
constexpr int kStickControls = kButtonCount;
// Above every key a host numbers.
constexpr ButtonHolders::Control kGamepadControls = ButtonHolders::Control{1} << 40;

struct Named {
    GamepadBindings::PadButton button;
    const char* name;
    const char* holds;  // null: holds nothing
};

// Three buttons share Cancel, which stays held until the last of them is let go.
constexpr std::array<Named, kButtonCount> kButtons{{
    {GamepadBindings::PadButton::South, "South", MenuButtons::kSubmit},
    {GamepadBindings::PadButton::East, "East", MenuButtons::kCancel},
    {GamepadBindings::PadButton::West, "West", nullptr},
    {GamepadBindings::PadButton::North, "North", nullptr},
    {GamepadBindings::PadButton::Back, "Back", MenuButtons::kCancel},
    {GamepadBindings::PadButton::Start, "Start", MenuButtons::kCancel},
    {GamepadBindings::PadButton::DpadUp, "DpadUp", MenuButtons::kUp},
    {GamepadBindings::PadButton::DpadDown, "DpadDown", MenuButtons::kDown},
    {GamepadBindings::PadButton::DpadLeft, "DpadLeft", MenuButtons::kLeft},
    {GamepadBindings::PadButton::DpadRight, "DpadRight", MenuButtons::kRight},
}};

// The virtual button a pad's button holds, or null.
const char* ButtonFor(GamepadBindings::PadButton button) {
    for (const Named& named : kButtons)
        if (named.button == button) return named.holds;
    return nullptr;
}

}  // namespace

std::optional<GamepadBindings::PadButton> GamepadBindings::ParseButton(const std::string& name) {
    for (const Named& named : kButtons)
        if (name == named.name) return named.button;
    return std::nullopt;
}

std::string GamepadBindings::ButtonNames() {
    std::string names;
    for (const Named& named : kButtons) names += (names.empty() ? "" : ", ") + std::string(named.name);
    return names;
}

// The low 8 bits hold the control, so it must stay below 256. Pad 1 with control 2 gives 256 + 2
// plus the gamepad bit. The cast through 32 bits keeps a negative pad number from spilling over
// that bit.
ButtonHolders::Control GamepadBindings::ControlOf(int pad, int control) {
    // 32 bits of pad number, then the control.
    return kGamepadControls | (static_cast<ButtonHolders::Control>(static_cast<std::uint32_t>(pad)) << 8) |
           static_cast<ButtonHolders::Control>(control);
}

void GamepadBindings::Button(int pad, PadButton button, bool down) {
    const ButtonHolders::Control control = ControlOf(pad, static_cast<int>(button));
    if (!down) {
        // Harmless for a button that holds nothing, as Release ignores unknown controls.
        holders_.Release(control);
        return;
    }
    if (const char* holds = ButtonFor(button)) holders_.Hold(control, holds);
}

void GamepadBindings::AxisMoved(int pad, Axis axis, float value) {
    int& now = sticks_[{pad, axis}];
    const float push = std::fabs(value);
    // Between the two marks the old state stands: 0.6 gives 1, a fall to 0.4 keeps 1, and 0.3
    // gives 0, while 0.4 reached from rest stays 0.
    int next = now;
    if (push >= kPushed)
        next = value < 0.0f ? -1 : 1;
    else if (push < kLetGo)
        next = 0;
    if (next == now) return;
    // Each of the four directions is a control: left, right, up, down.
    const int base = kStickControls + (axis == Axis::LeftX ? 0 : 2);
    // A stick can swing from left to right in one event, so the old direction is let go before the
    // new one takes hold.
    if (now != 0) holders_.Release(ControlOf(pad, base + (now < 0 ? 0 : 1)));
    now = next;
    if (now == 0) return;
    const char* towards = axis == Axis::LeftX ? (now < 0 ? MenuButtons::kLeft : MenuButtons::kRight)
                                              : (now < 0 ? MenuButtons::kUp : MenuButtons::kDown);
    holders_.Hold(ControlOf(pad, base + (now < 0 ? 0 : 1)), towards);
}

void GamepadBindings::Disconnected(int pad) {
    for (int control = 0; control < kStickControls + 4; ++control) holders_.Release(ControlOf(pad, control));
    // Forgetting the axes makes a pad that returns under this number start centred; a stale 1
    // would swallow its first push that way.
    sticks_.erase({pad, Axis::LeftX});
    sticks_.erase({pad, Axis::LeftY});
}

}  // namespace engine
