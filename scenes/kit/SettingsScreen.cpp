/*
 * Builds the settings canvas as a stack of rows and wires it to one SettingsPanel component.
 * SettingRow() makes a setting's controls, binds their clicks to the panel's methods and returns
 * the text that shows the value. BuildSettingsScreen() stores that text in the panel, so clicks go
 * in through the methods and values come out through the stored texts.
 */
#include "scenes/kit/SettingsScreen.h"

#include <string>

#include "game/voyage/SettingsPanel.h"
#include "scenes/kit/Ui.h"

namespace starhop::kit {

using engine::GameObject;
using engine::TextAnchor;

namespace {

// The title, five settings, the motion setting's help (two rows), the guide and Done.
constexpr int kRows = 10;
constexpr float kRowGap = 10.0f;

engine::RectTransform Rows(int first, int last) {
    // Rows count from the top, so the last row gives the lower corner and the first row the upper
    // one. Rows(6, 7) covers both rows and the gap between them.
    const engine::RectTransform top = ui::Row(first, kRows, kRowGap), bottom = ui::Row(last, kRows, kRowGap);
    return engine::RectTransform::Stretch(bottom.anchorMin, top.anchorMax, bottom.offsetMin, top.offsetMax);
}

// One setting's row: its name on the left, then a step down, the value and a
// step up (or one wide button that switches it).
engine::Text& SettingRow(GameObject& rows, int k, const std::string& name, const std::string& caption,
                         SettingsPanel& panel, void (SettingsPanel::*down)(), void (SettingsPanel::*up)()) {
    GameObject& row = ui::Node(rows, name + " Row", ui::Row(k, kRows, kRowGap));
    ui::Label(row, name + " Caption", ui::Between({0, 0}, {0.34f, 1}), caption, ui::kBodySize, TextAnchor::MiddleLeft,
              ui::kDim);
    GameObject& controls = ui::Node(row, name + " Controls", ui::Between({0.34f, 0}, {1, 1}));
    // No `up` method means a switch: `down` is then its only action, and the button's own caption
    // shows the value.
    if (!up) {
        engine::Button& toggle = ui::MakeButton(controls, name, ui::Full(), "");
        toggle.AddListener(engine::Action(panel, down));
        return ui::CaptionOf(toggle);
    }
    ui::MakeButton(controls, name + " Down", ui::Between({0, 0}, {0, 1}, {0, 0}, {-64, 0}), "-", 30.0f)
        .AddListener(engine::Action(panel, down));
    // Inset by 72 on both sides: each step button is 64 wide, which leaves 8 between it and the
    // value.
    engine::Text& value = ui::Label(controls, name + " Value", ui::Between({0, 0}, {1, 1}, {72, 0}, {72, 0}), "",
                                    ui::kBodySize);
    value.bold = true;
    ui::MakeButton(controls, name + " Up", ui::Between({1, 0}, {1, 1}, {-64, 0}, {0, 0}), "+", 30.0f)
        .AddListener(engine::Action(panel, up));
    return value;
}

}  // namespace

engine::Canvas& BuildSettingsScreen() {
    engine::Canvas& canvas = ui::MakeCanvas("Settings Screen", 70, false);
    GameObject& root = canvas.gameObject();
    ui::Panel(root, "Settings Shade", ui::Full(), ui::kShade, 0.0f);
    GameObject& panel = ui::Panel(root, "Settings Panel", ui::Centred({760, 700})).gameObject();
    // The second layout is the full width less 16 on each side, and 960 high: 480 each way from
    // the middle.
    ui::Orient(panel, ui::Centred({760, 700}), ui::Between({0, 0.5f}, {1, 0.5f}, {16, -480}, {16, -480}));
    GameObject& rows = ui::Node(panel, "Settings Rows", ui::Full(24));
    ui::Label(rows, "Settings Title", ui::Row(0, kRows, kRowGap), "Settings", ui::kHeadingSize,
              TextAnchor::MiddleCenter, ui::kAccent)
        .bold = true;

    // Added before the rows, because their buttons bind to it.
    SettingsPanel& settings = root.AddComponent<SettingsPanel>();
    settings.MusicValue = SettingRow(rows, 1, "Music", "Music", settings, &SettingsPanel::MusicDown,
                                     &SettingsPanel::MusicUp);
    settings.SoundValue = SettingRow(rows, 2, "Sound", "Sound", settings, &SettingsPanel::SoundDown,
                                     &SettingsPanel::SoundUp);
    settings.TextValue = SettingRow(rows, 3, "Text Size", "Text size", settings, &SettingsPanel::TextSmaller,
                                    &SettingsPanel::TextLarger);
    settings.ColoursValue = SettingRow(rows, 4, "Colours", "Colours", settings, &SettingsPanel::ToggleColours, nullptr);
    settings.MotionValue = SettingRow(rows, 5, "Motion", "Motion", settings, &SettingsPanel::ToggleMotion, nullptr);
    ui::Label(rows, "Motion Help", Rows(6, 7),
              "Reduced motion: no shaking, no camera glides or fades, slower stars, fewer sparks, and words shown at once.",
              ui::kSmallSize, TextAnchor::MiddleLeft, ui::kDim);
    // The help fills rows 6 and 7, so the guide is row 8 and Done is row 9, the last that kRows
    // allows. A new row means renumbering those below it and raising kRows.
    settings.GuideValue = SettingRow(rows, 8, "Guide", "Guide", settings, &SettingsPanel::ShowGuideAgain, nullptr);

    engine::Button& done = ui::MakeButton(ui::Node(rows, "Settings Done Row", ui::Row(9, kRows, kRowGap)),
                                          "Settings Done", ui::Between({0.25f, 0}, {0.75f, 1}), "Done");
    done.AddListener(ui::ShowCanvas(canvas, false));
    return canvas;
}

}  // namespace starhop::kit
