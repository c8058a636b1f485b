#pragma once
// The virtual buttons that work on-screen menus (engine/ui/FocusNavigator):
// the arrow keys, Tab and Enter hold them, and so do a gamepad's D-pad, left
// stick and face buttons. "Cancel" is the way back, as Escape has it.
namespace engine::MenuButtons {

inline constexpr char kUp[] = "Up";
inline constexpr char kDown[] = "Down";
inline constexpr char kLeft[] = "Left";
inline constexpr char kRight[] = "Right";
inline constexpr char kNext[] = "Next";          // Tab: on in reading order
inline constexpr char kPrevious[] = "Previous";  // Shift+Tab: back in reading order
inline constexpr char kSubmit[] = "Submit";      // presses the focused button
inline constexpr char kCancel[] = "Cancel";

}  // namespace engine::MenuButtons
