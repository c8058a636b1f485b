/*
 * Compares the end of a path with an extension, byte by byte.
 */
#include "engine/files/FileNames.h"

#include <cctype>

namespace engine {

bool HasExtension(const std::string& path, const std::string& extension) {
    // A name that is only the extension gives false: ".png" has no stem before ".png".
    if (path.size() <= extension.size()) return false;
    const std::size_t start = path.size() - extension.size();
    for (std::size_t k = 0; k < extension.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(path[start + k])) !=
            std::tolower(static_cast<unsigned char>(extension[k])))
            return false;
    return true;
}

}  // namespace engine
