#pragma once
// What game code throws instead of reading through a missing reference or out
// of bounds. The engine catches it around every behaviour callback.
#include <stdexcept>
#include <string>

namespace engine {

struct MissingReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
