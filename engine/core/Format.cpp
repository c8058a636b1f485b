/*
 * Turns numbers, vectors and type names into text. The float and double forms share one template,
 * which tries growing precision until the text parses back to the same value.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

namespace {

// The shortest "%g" form that reads back to the same value; whole numbers
// print plainly ("-400", not "-4e+02").
template <class Number>
std::string ShortestDecimal(Number value, int maxPrecision, Number (*readBack)(const char*, char**)) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[48];
    // Below this bound whole numbers skip the search, which would stop at "-4e+02" for -400
    // because that already reads back equal.
    if (value == std::trunc(value) && std::fabs(value) < Number(1e15)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
        return buffer;
    }
    for (int precision = 1; precision <= maxPrecision; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        // 0.1f stops at one digit. The callers' limits, 9 for float and 17 for double, are enough
        // digits for any finite value to read back.
        if (readBack(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

std::string FormatFloat(float value) { return ShortestDecimal<float>(value, 9, std::strtof); }

std::string FormatDouble(double value) { return ShortestDecimal<double>(value, 17, std::strtod); }

std::string FormatVector(const Vector3& v) {
    return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ")";
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace engine
