#pragma once
// Text forms of numbers and vectors for labels and log lines.
#include <string>

#include "engine/Math.h"

namespace engine {

// The shortest decimal that reads back to the same float ("104.5", "3", "-0.25").
std::string FormatFloat(float value);
// "(x, y, z)" with each component as FormatFloat gives it.
std::string FormatVector(const Vector3& v);

}  // namespace engine
