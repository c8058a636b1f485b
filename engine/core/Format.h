#pragma once
// Text forms of numbers and vectors for labels and log lines.
#include <string>
#include <typeinfo>

#include "engine/core/Math.h"

namespace engine {

// The shortest decimal that reads back to the same float ("104.5", "3", "-0.25").
std::string FormatFloat(float value);
std::string FormatDouble(double value);
// "(x, y, z)" with each component as FormatFloat gives it.
std::string FormatVector(const Vector3& v);
// A type's name as the source spells it ("engine::Text").
std::string TypeName(const std::type_info& type);

}  // namespace engine
