#pragma once
// Honours ConditionalHideAttribute on the editor's panels: the field the
// attribute names is looked up on the record that holds the annotated field.
#include <optional>
#include <string>

#include "game/planets/ConditionalHideAttribute.h"
#include "game/planets/NoiseSettings.h"

namespace starhop {

class FieldVisibility {
public:
    // A field that can decide visibility: a boolean, or an enumeration's number.
    struct Source {
        bool isBool = false;
        int value = 0;
    };

    // Shown while a boolean source is true, or an enumeration source holds
    // the value numbered enumIndex. A source the record does not have shows
    // the field: a misspelt name must not hide settings from view.
    static bool Shown(const ConditionalHideAttribute& attribute, const std::optional<Source>& source);
    static bool Shown(const ConditionalHideAttribute& attribute, const NoiseSettings& record);

    // The fields of NoiseSettings an attribute can name.
    static std::optional<Source> SourceField(const NoiseSettings& record, const std::string& name);
};

}  // namespace starhop
