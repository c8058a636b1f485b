#include "game/crew/DialogLine.h"

#include "engine/core/Array.h"
#include "engine/core/Random.h"

namespace starhop {

void DialogLine::Update() {
    if (drawn_ || (Lines && !Lines->started())) return;
    drawn_ = true;
    // With no generator left to draw from, the label still says something.
    engine::Array<std::string> lines;
    if (Lines) {
        for (std::string line : Lines->DialogLines()) {
            // A file saved with carriage returns still reads cleanly.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
    }
    // The checked index: a draw outside the lines throws, it never reads past them.
    Label->text = lines.empty() ? Fallback : lines[engine::Random::Range(0, lines.Length())];
}

}  // namespace starhop
