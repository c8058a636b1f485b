#pragma once
// The settings screen: steps each setting up or down, stores it at once and
// shows every value; text size and volumes take effect in the same frame
// (SettingsApplier and AudioScript read them every frame, SettingsApplier
// recolours what the palette coloured), reduced motion wherever a motion next
// runs. The guide's button makes every hint of the first-voyage guide due again.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class SettingsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MusicValue;
    engine::Ref<engine::Text> SoundValue;
    engine::Ref<engine::Text> TextValue;
    engine::Ref<engine::Text> ColoursValue;
    engine::Ref<engine::Text> MotionValue;
    engine::Ref<engine::Text> GuideValue;

    void Update() override;

    // UI actions.
    void MusicUp();
    void MusicDown();
    void SoundUp();
    void SoundDown();
    void TextLarger();
    void TextSmaller();
    void ToggleColours();
    void ToggleMotion();
    void ShowGuideAgain();
};

}  // namespace starhop
