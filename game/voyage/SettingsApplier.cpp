#include "game/voyage/SettingsApplier.h"

#include "engine/ui/Text.h"
#include "game/voyage/Settings.h"

namespace starhop {

void SettingsApplier::Awake() { engine::Text::sizeScale = Settings::TextScale(); }

void SettingsApplier::Update() { engine::Text::sizeScale = Settings::TextScale(); }

}  // namespace starhop
