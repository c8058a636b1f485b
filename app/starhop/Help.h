#pragma once
// What `starhop --help` prints, and the short reminder after a mistake.
#include <string>

namespace starhop {

// Every option in a line, the scenes (read from the scene registry, so
// RegisterGameScenes comes first), the views, the keys, the folders and two
// examples.
std::string HelpText();
// The forms of the command line, and where the rest is.
std::string UsageText();

}  // namespace starhop
