/*
 * Turns floats, vectors and C++ type names into readable text, with FormatVector built on
 * FormatFloat.
 */
#include "engine/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string FormatFloat(float value) {
    char buffer[48];
    // Whole numbers print plainly ("-400", not "-4e+02").
    if (value == std::trunc(value) && std::fabs(value) < 1e9f) {
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
        return buffer;
    }
    // Adds significant digits until the text reads back as the same float: 0.25 tries "0.2", then
    // stops at "0.25". Nine digits are enough for any finite float; a NaN equals nothing, so it
    // runs through all nine.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::string FormatVector(const Vector3& v) {
    return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ")";
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result must be released with std::free.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace engine
