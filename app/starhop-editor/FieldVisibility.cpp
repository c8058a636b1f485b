/*
 * Resolves an attribute's source name to a value on the record, then tests that value to decide
 * whether the field shows.
 */
#include "app/starhop-editor/FieldVisibility.h"

namespace starhop {

bool FieldVisibility::Shown(const ConditionalHideAttribute& attribute, const std::optional<Source>& source) {
    if (!source) return true;
    // With enumIndex 1, an enumeration value of 0 hides the field; booleans ignore enumIndex.
    return source->isBool ? source->value != 0 : source->value == attribute.enumIndex;
}

bool FieldVisibility::Shown(const ConditionalHideAttribute& attribute, const NoiseSettings& record) {
    return Shown(attribute, SourceField(record, attribute.conditionalSourceField));
}

std::optional<FieldVisibility::Source> FieldVisibility::SourceField(const NoiseSettings& record,
                                                                     const std::string& name) {
    // Matching is exact and case-sensitive; a new source field needs its own line here.
    if (name == "filterType") return Source{false, static_cast<int>(record.filterType)};
    return std::nullopt;
}

}  // namespace starhop
