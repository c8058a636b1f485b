#pragma once
// Editing annotation: the planet editor shows the annotated field only while
// the named field is true, or holds the enumeration value numbered enumIndex.
// It carries data only; the editor's panel honours it.
#include <string>

namespace starhop {

class ConditionalHideAttribute {
public:
    std::string conditionalSourceField;
    int enumIndex = 0;

    explicit ConditionalHideAttribute(std::string boolVariableName)
        : conditionalSourceField(std::move(boolVariableName)) {}
    ConditionalHideAttribute(std::string enumVariableName, int enumIndex)
        : conditionalSourceField(std::move(enumVariableName)), enumIndex(enumIndex) {}
};

}  // namespace starhop
