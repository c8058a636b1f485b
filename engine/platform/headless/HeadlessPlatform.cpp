/*
 * Keeps a headless run's lasting files in the user data folder that Prefs names.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/files/Prefs.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(int width, int height) : drawable_{width, height, 1.0f} {}

std::string HeadlessPlatform::StorageFolder() const { return Prefs::UserDataFolder(); }

}  // namespace engine
