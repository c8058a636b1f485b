/*
 * Draws the editor's menus, settings panel, preview and dialogs with Dear ImGui, and turns input
 * into calls on the model and the preview camera. Controls change the settings in place and then
 * report the edit to the model. New, Open and Quit go through Proceed, which asks first if there
 * are unsaved changes. A dialog is requested through popupToOpen_ and opened by DrawDialogs, the
 * last drawing step of Draw. afterConfirm_ and afterSave_ carry the waiting action from one dialog
 * to the next until Do runs it or the user cancels.
 */
#include "app/starhop-editor/EditorPanels.h"

#include <algorithm>
#include <cfloat>
#include <filesystem>

#include <SDL2/SDL_scancode.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/starhop-editor/FieldVisibility.h"

namespace starhop {

namespace {

namespace fs = std::filesystem;

// These titles are also the names by which ImGui finds a popup, so the request and the dialog that
// draws it must use the same constant.
constexpr const char* kOpenPopup = "Open planet";
constexpr const char* kSaveAsPopup = "Save planet as";
constexpr const char* kUnsavedPopup = "Unsaved changes";
constexpr const char* kDefaultFolder = "assets/planets";
constexpr float kPanelWidth = 470.0f;
constexpr float kLabelWidth = 175.0f;
constexpr float kDialogWidth = 520.0f;
// One click in the View menu zooms as far as a wheel movement of 3, since both go to the same
// Zoom.
constexpr float kZoomSteps = 3.0f;

const ImVec4 kErrorColour(1.0f, 0.45f, 0.4f, 1.0f);
const ImVec4 kWarningColour(1.0f, 0.82f, 0.35f, 1.0f);
const ImVec4 kQuietColour(0.65f, 0.68f, 0.74f, 1.0f);

// Both lists are indexed by the value of an enum, so their order must follow
// NoiseSettings::FilterType here and FaceRenderMask below.
const char* const kFilterTypeNames[] = {"Simple", "Ridgid"};
const char* const kFaceMaskNames[] = {"All", "Top", "Bottom", "Left", "Right", "Front", "Back"};

// Typed values stay within these, so a file never gets a number it cannot hold.
bool Float(const char* label, float& value, float speed = 0.01f, float min = -10000.0f, float max = 10000.0f) {
    return ImGui::DragFloat(label, &value, speed, min, max, "%.3f", ImGuiSliderFlags_AlwaysClamp);
}

// Key repeat is off, so holding Escape down counts once and does not go on to close whatever comes
// next.
bool EscapePressed() { return ImGui::IsKeyPressed(SDL_SCANCODE_ESCAPE, false); }

void ErrorText(const std::string& text) {
    if (text.empty()) return;
    ImGui::PushStyleColor(ImGuiCol_Text, kErrorColour);
    // The text is passed as an argument and not as the format, so a percent sign in a file name is
    // printed as it is.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

}  // namespace

EditorPanels::EditorPanels(EditorModel& model, PreviewCamera& preview) : model_(model), preview_(preview) {}

std::string EditorPanels::windowTitle() const {
    return "Starhop planet editor - " + model_.displayName() + (model_.dirty() ? " *" : "");
}

void EditorPanels::RequestQuit() { Proceed(Action::Quit); }

// With unsaved changes the action is put aside and the question is asked instead. Ctrl+N on an
// edited planet stores New in afterConfirm_, and Discard Changes later hands it to Do. Without
// changes the action runs at once.
void EditorPanels::Proceed(Action action) {
    if (action != Action::New && action != Action::Open && action != Action::Quit) return;
    if (model_.dirty()) {
        afterConfirm_ = action;
        popupToOpen_ = kUnsavedPopup;
        return;
    }
    Do(action);
}

// Does not ask about unsaved changes; Proceed and the dialogs settle that before they call it.
// None does nothing, which lets the Save As dialog call this after every save, whether or not an
// action was waiting.
void EditorPanels::Do(Action action) {
    switch (action) {
        case Action::New:
            model_.New();
            preview_.ResetView();
            break;
        case Action::Open: {
            const std::string folder = SettingsFolder();
            openChoices_ = SettingsFilesIn(folder);
            // The field starts with the planet's own file. An unnamed planet gets the folder with
            // a slash, ready for a name to be typed, or nothing when there is no folder to
            // suggest.
            openPath_ = model_.path().empty() ? (folder.empty() ? "" : folder + "/") : model_.path();
            model_.DismissError();
            popupToOpen_ = kOpenPopup;
            break;
        }
        case Action::Quit: quit_ = true; break;
        case Action::None: break;
    }
}

// The model refuses to save a planet that has no file, so such a planet is sent to the Save As
// dialog.
void EditorPanels::SaveOrAsk() {
    if (model_.path().empty())
        AskSaveAs();
    else
        model_.Save();
}

void EditorPanels::AskSaveAs() {
    const std::string folder = SettingsFolder();
    // An unnamed planet is offered "assets/planets/new-planet.json" when that folder exists, and
    // plain "new-planet.json" otherwise.
    saveAsPath_ = !model_.path().empty() ? model_.path() : (folder.empty() ? "" : folder + "/") + "new-planet.json";
    // A confirmation left over from an earlier use of the dialog would let a file be replaced
    // without the question.
    confirmReplace_ = false;
    model_.DismissError();
    popupToOpen_ = kSaveAsPopup;
}

// The folder of the planet's file, else the game's planet looks when run from the project.
std::string EditorPanels::SettingsFolder() const {
    // A bare file name gives an empty folder, which SettingsFilesIn reads as the current one.
    if (!model_.path().empty()) return fs::path(model_.path()).parent_path().string();
    std::error_code ec;
    return fs::is_directory(kDefaultFolder, ec) ? kDefaultFolder : "";
}

std::vector<std::string> EditorPanels::SettingsFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    // The error code versions are used so that a folder that cannot be read ends the list early,
    // or leaves it empty, and does not throw in the middle of a frame.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            files.push_back(folder.empty() ? it->path().filename().string() : (fs::path(folder) / it->path().filename()).string());
    // Folders are listed in no particular order.
    std::sort(files.begin(), files.end());
    return files;
}

void EditorPanels::HandleShortcuts() {
    const ImGuiIO& io = ImGui::GetIO();
    // With a dialog or menu open the shortcuts are ignored, so that a second request cannot
    // overwrite the action the open dialog is waiting to finish.
    if (!io.KeyCtrl || ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId)) return;
    if (ImGui::IsKeyPressed(SDL_SCANCODE_S, false)) {
        if (io.KeyShift)
            AskSaveAs();
        else
            SaveOrAsk();
    }
    if (ImGui::IsKeyPressed(SDL_SCANCODE_O, false)) Proceed(Action::Open);
    if (ImGui::IsKeyPressed(SDL_SCANCODE_N, false)) Proceed(Action::New);
    if (ImGui::IsKeyPressed(SDL_SCANCODE_Q, false)) Proceed(Action::Quit);
}

void EditorPanels::Draw() {
    HandleShortcuts();
    DrawMenuBar();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    if (display.x <= 0.0f || display.y <= 0.0f) return;  // minimised: nothing to lay out
    const float top = ImGui::GetFrameHeight();
    // The panel takes at most half the window: 470 pixels of 1280, but 400 of 800.
    const float panelWidth = std::min(kPanelWidth, display.x * 0.5f);
    const float height = std::max(display.y - top, 1.0f);
    DrawSettingsPanel(top, panelWidth, height);
    DrawPreview(panelWidth, top, std::max(display.x - panelWidth, 1.0f), height);
    DrawDialogs();
    // Fractions of the window for the area right of the panel and below the menu bar. The vertical
    // part starts at 0 and stops short by the bar's height, so it counts from the bottom edge. At
    // 1280 pixels wide with a 470 pixel panel, the area starts at about 0.37 and is about 0.63
    // wide.
    previewViewport_ = {panelWidth / display.x, 0.0f, 1.0f - panelWidth / display.x, height / display.y};
}

void EditorPanels::DrawMenuBar() {
    if (!ImGui::BeginMainMenuBar()) return;
    if (ImGui::BeginMenu("File")) {
        if (ImGui::MenuItem("New", "Ctrl+N")) Proceed(Action::New);
        if (ImGui::MenuItem("Open...", "Ctrl+O")) Proceed(Action::Open);
        if (ImGui::MenuItem("Save", "Ctrl+S")) SaveOrAsk();
        if (ImGui::MenuItem("Save As...", "Ctrl+Shift+S")) AskSaveAs();
        ImGui::Separator();
        if (ImGui::MenuItem("Quit", "Ctrl+Q")) Proceed(Action::Quit);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("View")) {
        // For touch, which has no wheel.
        if (ImGui::MenuItem("Zoom In")) preview_.Zoom(kZoomSteps);
        if (ImGui::MenuItem("Zoom Out")) preview_.Zoom(-kZoomSteps);
        if (ImGui::MenuItem("Reset View")) preview_.ResetView();
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
}

void EditorPanels::DrawSettingsPanel(float top, float width, float height) {
    ImGui::SetNextWindowPos(ImVec2(0.0f, top));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoTitleBar |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::Begin("Planet settings", nullptr, flags);
    // A negative width makes each control end that many pixels before the right edge, which leaves
    // room for its label.
    ImGui::PushItemWidth(-kLabelWidth);
    DrawMessages();
    ImGui::Separator();
    DrawPlanetFields();
    ImGui::Spacing();
    DrawShapePanel();
    DrawColourPanel();
    ImGui::PopItemWidth();
    ImGui::End();
}

void EditorPanels::DrawMessages() {
    ImGui::Text("%s%s", model_.displayName().c_str(), model_.dirty() ? "  (unsaved changes)" : "");
    if (!model_.path().empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, kQuietColour);
        ImGui::TextWrapped("%s", model_.path().c_str());
        ImGui::PopStyleColor();
    }
    // An error takes the place of the status line until it is dismissed or the model clears it.
    if (!model_.error().empty()) {
        ErrorText(model_.error());
        if (ImGui::SmallButton("Dismiss")) model_.DismissError();
    } else if (!model_.status().empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, kQuietColour);
        ImGui::TextWrapped("%s", model_.status().c_str());
        ImGui::PopStyleColor();
    }
}

void EditorPanels::DrawPlanetFields() {
    Planet& planet = model_.planet();
    if (ImGui::SliderInt("Resolution", &planet.resolution, TerrainFace::kMinResolution, TerrainFace::kMaxResolution,
                         "%d", ImGuiSliderFlags_AlwaysClamp))
        model_.MeshOptionEdited();
    if (ImGui::Checkbox("Auto Update", &planet.autoUpdate)) model_.AutoUpdateEdited();
    // The combo writes to an int, so the mask goes through a copy and is stored back only when
    // another entry is picked.
    int mask = static_cast<int>(planet.faceRenderMask);
    if (ImGui::Combo("Face Render Mask", &mask, kFaceMaskNames, IM_ARRAYSIZE(kFaceMaskNames))) {
        planet.faceRenderMask = static_cast<FaceRenderMask>(mask);
        model_.MeshOptionEdited();
    }
    // The tiny negative width stretches the button to the right edge.
    if (ImGui::Button("Generate", ImVec2(-FLT_MIN, 0.0f))) model_.Generate();
    if (model_.previewStale()) {
        ImGui::PushStyleColor(ImGuiCol_Text, kWarningColour);
        ImGui::TextWrapped("Auto Update is off: the preview shows the planet as it was. Press Generate.");
        ImGui::PopStyleColor();
    }
    ErrorText(model_.buildError());
}

void EditorPanels::DrawShapePanel() {
    Planet& planet = model_.planet();
    // The planet holds the fold state, so the header is set from it on every frame, and the line
    // after reads back what a click made of it.
    ImGui::SetNextItemOpen(planet.shapeSettingsFoldout, ImGuiCond_Always);
    planet.shapeSettingsFoldout = ImGui::CollapsingHeader("Shape");
    if (!planet.shapeSettingsFoldout) return;

    ShapeSettings& shape = model_.shape();
    if (Float("Planet Radius", shape.planetRadius, 0.01f, 0.01f, 10000.0f)) model_.ShapeEdited();
    ImGui::Text("Noise Layers: %zu", shape.noiseLayers.size());
    // The request is only noted here. Erasing or adding inside the loop would change the list
    // while DrawLayer holds a reference into it.
    LayerOp op = LayerOp::None;
    std::size_t opIndex = 0;
    for (std::size_t i = 0; i < shape.noiseLayers.size(); ++i) {
        // Starts fresh for each layer, so a request can be matched to the index of the layer that
        // made it.
        LayerOp layerOp = LayerOp::None;
        if (DrawLayer(i, shape.noiseLayers.size(), layerOp)) model_.ShapeEdited();
        if (layerOp != LayerOp::None) {
            op = layerOp;
            opIndex = i;
        }
    }
    // Layers are reordered after the loop that draws them.
    switch (op) {
        case LayerOp::Remove: model_.RemoveLayer(opIndex); break;
        // The neighbouring index is always in range, because DrawLayer offers Move Up only above
        // index 0 and Move Down only before the last layer.
        case LayerOp::Up: model_.MoveLayer(opIndex, opIndex - 1); break;
        case LayerOp::Down: model_.MoveLayer(opIndex, opIndex + 1); break;
        case LayerOp::None: break;
    }
    if (ImGui::Button("Add Layer")) model_.AddLayer();
}

// Returns whether a field was edited. `op` is set only when one of the layer's buttons is pressed,
// and the caller carries it out.
bool EditorPanels::DrawLayer(std::size_t index, std::size_t count, LayerOp& op) {
    NoiseLayer& layer = model_.shape().noiseLayers.at(index);
    // Every layer has controls with the same labels, and the index keeps them apart. Fold states
    // belong to the position too, so they stay in place when layers are swapped.
    ImGui::PushID(static_cast<int>(index));
    const int type = static_cast<int>(layer.noiseSettings.filterType);
    // A type outside the list is shown as "unknown" and never used as an index.
    const char* typeName = type >= 0 && type < IM_ARRAYSIZE(kFilterTypeNames) ? kFilterTypeNames[type] : "unknown";
    // ImGui takes only the part from "###" on as the node's identity. The visible text can
    // therefore change, say to "Layer 2 (Ridgid, off, masked)", without the node losing its fold
    // state.
    const std::string label = "Layer " + std::to_string(index + 1) + " (" + typeName +
                              (layer.enabled ? "" : ", off") + (layer.useFirstLayerAsMask ? ", masked" : "") +
                              ")###layer";
    bool changed = false;
    // Opens the node the first time it is drawn and leaves it to the user afterwards.
    ImGui::SetNextItemOpen(true, ImGuiCond_Once);
    if (ImGui::TreeNodeEx(label.c_str(), ImGuiTreeNodeFlags_Framed)) {
        // The right side of |= runs whatever `changed` already holds. With || the controls after
        // an edited one would not be drawn in that frame.
        changed |= ImGui::Checkbox("Enabled", &layer.enabled);
        changed |= ImGui::Checkbox("Use First Layer As Mask", &layer.useFirstLayerAsMask);
        changed |= DrawNoiseSettings(layer.noiseSettings);
        if (index > 0 && ImGui::SmallButton("Move Up")) op = LayerOp::Up;
        if (index + 1 < count) {
            // SameLine is called only when a button has already been drawn in this row. The first
            // layer starts with Move Down, and a single layer has Remove Layer alone.
            if (index > 0) ImGui::SameLine();
            if (ImGui::SmallButton("Move Down")) op = LayerOp::Down;
        }
        if (count > 1) ImGui::SameLine();
        if (ImGui::SmallButton("Remove Layer")) op = LayerOp::Remove;
        ImGui::TreePop();
    }
    ImGui::PopID();
    return changed;
}

bool EditorPanels::DrawNoiseSettings(NoiseSettings& settings) {
    bool changed = false;
    const int type = static_cast<int>(settings.filterType);
    const bool known = type >= 0 && type < IM_ARRAYSIZE(kFilterTypeNames);
    if (ImGui::BeginCombo("Filter Type", known ? kFilterTypeNames[type] : "unknown")) {
        // Picking the type that is already set does not count as an edit, so it costs no rebuild.
        for (int k = 0; k < IM_ARRAYSIZE(kFilterTypeNames); ++k)
            if (ImGui::Selectable(kFilterTypeNames[k], k == type) && k != type) {
                settings.filterType = static_cast<NoiseSettings::FilterType>(k);
                changed = true;
            }
        ImGui::EndCombo();
    }
    // The node comes last in the condition because testing it also draws it. A type picked just
    // above is already in `settings`, so the matching fields appear in the same frame.
    if (settings.simpleNoiseSettings &&
        FieldVisibility::Shown(NoiseSettings::simpleNoiseSettingsAttribute, settings) &&
        ImGui::TreeNodeEx("Simple Noise Settings", ImGuiTreeNodeFlags_DefaultOpen)) {
        changed |= DrawSimpleFields(*settings.simpleNoiseSettings);
        ImGui::TreePop();
    }
    if (settings.ridgidNoiseSettings &&
        FieldVisibility::Shown(NoiseSettings::ridgidNoiseSettingsAttribute, settings) &&
        ImGui::TreeNodeEx("Ridgid Noise Settings", ImGuiTreeNodeFlags_DefaultOpen)) {
        NoiseSettings::RidgidNoiseSettings& ridgid = *settings.ridgidNoiseSettings;
        // The ridgid settings are passed as simple ones, so the shared fields are drawn by the
        // same code and only the weight multiplier is added.
        changed |= DrawSimpleFields(ridgid);
        changed |= Float("Weight Multiplier", ridgid.weightMultiplier);
        ImGui::TreePop();
    }
    return changed;
}

bool EditorPanels::DrawSimpleFields(NoiseSettings::SimpleNoiseSettings& settings) {
    bool changed = false;
    changed |= Float("Strength", settings.strength);
    changed |= ImGui::SliderInt("Num Layers", &settings.numLayers, 1, 8, "%d", ImGuiSliderFlags_AlwaysClamp);
    changed |= Float("Base Roughness", settings.baseRoughness);
    changed |= Float("Roughness", settings.roughness);
    changed |= Float("Persistence", settings.persistence);
    // DragFloat3 needs three floats in a row, so the vector is edited through a copy.
    float centre[3] = {settings.centre.x, settings.centre.y, settings.centre.z};
    if (ImGui::DragFloat3("Centre", centre, 0.01f, -10000.0f, 10000.0f, "%.3f", ImGuiSliderFlags_AlwaysClamp)) {
        settings.centre = {centre[0], centre[1], centre[2]};
        changed = true;
    }
    changed |= Float("Min Value", settings.minValue);
    return changed;
}

void EditorPanels::DrawColourPanel() {
    Planet& planet = model_.planet();
    ImGui::SetNextItemOpen(planet.colourSettingsFoldout, ImGuiCond_Always);
    planet.colourSettingsFoldout = ImGui::CollapsingHeader("Colour");
    if (!planet.colourSettingsFoldout) return;
    engine::Color& c = model_.colour().planetColour;
    // The picker works on a copy, and the planet's colour is written only when it reports a
    // change.
    float rgba[4] = {c.r, c.g, c.b, c.a};
    if (ImGui::ColorEdit4("Planet Colour", rgba,
                          ImGuiColorEditFlags_Float | ImGuiColorEditFlags_AlphaBar |
                              ImGuiColorEditFlags_AlphaPreviewHalf)) {
        c = {rgba[0], rgba[1], rgba[2], rgba[3]};
        model_.ColourEdited();
    }
}

void EditorPanels::DrawPreview(float left, float top, float width, float height) {
    ImGui::SetNextWindowPos(ImVec2(left, top));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    // Without padding the button below fills the window to its edges, so a drag can start anywhere
    // in the preview. The style is needed only while Begin runs and is taken off right after it.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::Begin("Preview", nullptr, flags);
    ImGui::PopStyleVar();
    // Mouse and finger alike: a press on the preview starts a drag that turns the planet.
    ImGui::InvisibleButton("planet", ImVec2(width, height));
    if (ImGui::IsItemActivated()) lastDrag_ = {0.0f, 0.0f};
    if (ImGui::IsItemActive()) {
        // ImGui gives the whole distance since the press, while Drag is handed only the new part.
        // Totals of 10 and then 16 pixels are passed on as 10 and then 6. The threshold of 0 lets
        // the planet follow from the first pixel.
        const ImVec2 drag = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0.0f);
        preview_.Drag({drag.x - lastDrag_.x, drag.y - lastDrag_.y});
        lastDrag_ = {drag.x, drag.y};
    }
    if (ImGui::IsItemHovered() && ImGui::GetIO().MouseWheel != 0.0f) preview_.Zoom(ImGui::GetIO().MouseWheel);

    ImDrawList* draw = ImGui::GetWindowDrawList();
    const char* hint = "Drag to turn the planet; zoom with the wheel or the View menu";
    const ImVec2 hintSize = ImGui::CalcTextSize(hint);
    draw->AddText(ImVec2(left + (width - hintSize.x) * 0.5f, top + height - hintSize.y - 10.0f),
                  ImGui::GetColorU32(kQuietColour), hint);
    // The settings panel is drawn before the preview, so an edit made in this frame is already
    // pending and its notice appears at once.
    if (model_.meshRebuildPending() && model_.EstimatedBuildSeconds() > kAnnounceBuildSeconds) {
        const std::string text = "Building the planet at resolution " +
                                 std::to_string(model_.planet().resolution) + "...";
        const ImVec2 size = ImGui::CalcTextSize(text.c_str());
        const ImVec2 at(left + (width - size.x) * 0.5f, top + 24.0f);
        draw->AddRectFilled(ImVec2(at.x - 14.0f, at.y - 8.0f), ImVec2(at.x + size.x + 14.0f, at.y + size.y + 8.0f),
                            IM_COL32(20, 24, 34, 220), 6.0f);
        draw->AddText(at, ImGui::GetColorU32(kWarningColour), text.c_str());
    }
    ImGui::End();
}

void EditorPanels::DrawDialogs() {
    // Requests can come from inside a menu, but ImGui ties a popup to the window that opens it.
    // Opening it here puts it at the same level as the Begin calls of the dialogs below.
    if (popupToOpen_) {
        ImGui::OpenPopup(popupToOpen_);
        popupToOpen_ = nullptr;
    }
    const ImVec2 centre(ImGui::GetIO().DisplaySize.x * 0.5f, ImGui::GetIO().DisplaySize.y * 0.5f);
    // The position holds for the next window only, so it is set again before each dialog. It
    // applies when the dialog appears, and the pivot of 0.5 puts the dialog's middle on the
    // centre.
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    DrawOpenDialog();
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    DrawSaveAsDialog();
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    DrawUnsavedDialog();
}

void EditorPanels::DrawOpenDialog() {
    if (!ImGui::BeginPopupModal(kOpenPopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::TextUnformatted("Settings file:");
    ImGui::SetNextItemWidth(kDialogWidth);
    // Focus is given on the first frame only; doing it every frame would take the keyboard away
    // from the other controls.
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    // True only when Enter is pressed, not on every typed letter.
    bool open = ImGui::InputText("##path", &openPath_, ImGuiInputTextFlags_EnterReturnsTrue);
    if (!openChoices_.empty()) {
        // At most eight files show at once, and the rest are reached by scrolling.
        const float rows = std::min(8.0f, static_cast<float>(openChoices_.size()));
        const float padding = ImGui::GetStyle().WindowPadding.y * 2.0f;
        ImGui::BeginChild("choices", ImVec2(kDialogWidth, rows * ImGui::GetTextLineHeightWithSpacing() + padding),
                          true);
        for (const std::string& file : openChoices_) {
            if (ImGui::Selectable(file.c_str(), file == openPath_, ImGuiSelectableFlags_AllowDoubleClick)) {
                openPath_ = file;
                // A single click only fills in the path, and a double click opens the file as
                // well.
                open = open || ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
            }
        }
        ImGui::EndChild();
    }
    ImGui::PushTextWrapPos(kDialogWidth);
    ErrorText(model_.error());
    ImGui::PopTextWrapPos();
    // The button stands first so that it is drawn even when Enter or a double click has already
    // set `open`.
    open = ImGui::Button("Open") || open;
    // After a failure the dialog stays open, and the model's error appears above the buttons on
    // the next frame.
    if (open && model_.Open(openPath_)) {
        preview_.ResetView();
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel") || EscapePressed()) {
        model_.DismissError();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void EditorPanels::DrawSaveAsDialog() {
    if (!ImGui::BeginPopupModal(kSaveAsPopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::TextUnformatted("Save the planet's settings to:");
    ImGui::SetNextItemWidth(kDialogWidth);
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    bool save = ImGui::InputText("##path", &saveAsPath_, ImGuiInputTextFlags_EnterReturnsTrue);
    // The question was about the old name, so typing another withdraws the confirmation.
    if (ImGui::IsItemEdited()) confirmReplace_ = false;
    // Uses the same rule as SaveAs, so the question is about the file that would really be
    // written: "moon" asks about "moon.json".
    const std::string target = EditorModel::WithJsonExtension(saveAsPath_);
    ImGui::PushTextWrapPos(kDialogWidth);
    if (confirmReplace_) {
        ImGui::PushStyleColor(ImGuiCol_Text, kWarningColour);
        ImGui::TextWrapped("%s already exists. Replace it?", target.c_str());
        ImGui::PopStyleColor();
    }
    ErrorText(model_.error());
    ImGui::PopTextWrapPos();
    save = ImGui::Button(confirmReplace_ ? "Replace" : "Save") || save;
    if (save) {
        std::error_code ec;
        // The first press on another file that exists only raises the question, and the second
        // press replaces it. The planet's own file is written without asking.
        if (!confirmReplace_ && target != model_.path() && fs::exists(target, ec)) {
            confirmReplace_ = true;
        } else if (model_.SaveAs(saveAsPath_)) {
            ImGui::CloseCurrentPopup();
            // afterSave_ is emptied before the action runs, so it cannot run again after a later
            // save. For an ordinary Save As it holds None.
            const Action next = afterSave_;
            afterSave_ = Action::None;
            Do(next);
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel") || EscapePressed()) {
        // Cancelling also drops the waiting action; otherwise a later, unrelated save would carry
        // it out.
        afterSave_ = Action::None;
        model_.DismissError();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void EditorPanels::DrawUnsavedDialog() {
    if (!ImGui::BeginPopupModal(kUnsavedPopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::Text("%s has changes that are not saved.", model_.displayName().c_str());
    ImGui::PushTextWrapPos(kDialogWidth);
    ErrorText(model_.error());
    ImGui::PopTextWrapPos();
    // Copied first, because the branches below clear afterConfirm_ before they use the action.
    const Action next = afterConfirm_;
    if (ImGui::Button(model_.path().empty() ? "Save As..." : "Save")) {
        if (model_.path().empty()) {
            afterConfirm_ = Action::None;
            // The action moves on to the Save As dialog. Quitting with an unnamed, edited planet
            // stores Quit here, and the Save As dialog hands it to Do once the file is written. A
            // failed save leaves it waiting there.
            afterSave_ = next;
            ImGui::CloseCurrentPopup();
            SaveOrAsk();
        } else if (model_.Save()) {
            afterConfirm_ = Action::None;
            // Reached only when the save worked. If it failed, this dialog stays open with the
            // error and the action still waits.
            ImGui::CloseCurrentPopup();
            Do(next);
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Discard Changes")) {
        afterConfirm_ = Action::None;
        model_.DismissError();
        ImGui::CloseCurrentPopup();
        // The edits themselves are not undone here. After choosing Open, they last until a file
        // has been opened, so cancelling that dialog returns to the edited planet.
        Do(next);
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel") || EscapePressed()) {
        afterConfirm_ = Action::None;
        model_.DismissError();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

}  // namespace starhop
