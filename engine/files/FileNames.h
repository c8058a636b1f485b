#pragma once
// Small questions about file names.
#include <string>

namespace engine {

// True when `path` ends in `extension` (".png"), in any mix of cases.
bool HasExtension(const std::string& path, const std::string& extension);

}  // namespace engine
