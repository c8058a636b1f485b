#include "game/crew/DialogLine.h"

#include <vector>

#include "engine/core/Random.h"

namespace starhop {

void DialogLine::Update() {
    if (drawn_ || !Lines->started()) return;
    drawn_ = true;
    std::vector<std::string> lines;
    for (std::string line : Lines->DialogLines()) {
        // A file saved with carriage returns still reads cleanly.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    Label->text = lines.empty() ? Fallback
                                : lines[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
}

}  // namespace starhop
