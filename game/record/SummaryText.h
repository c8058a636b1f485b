#pragma once
// How a finished voyage reads on the summary screen and in the record: one
// caption and one value a line, in the words a player uses.
#include <string>
#include <vector>

#include "game/record/VoyageSummary.h"

namespace starhop {

struct SummaryLine {
    std::string key;      // names the line's labels for scripts ("Hops", "Fuel", ...)
    std::string caption;  // "Hops made"
    std::string value;    // "7 of 10"

    bool operator==(const SummaryLine&) const = default;
};

// "6 min 05 s"; "1 h 02 min" from an hour on; "45 s" under a minute.
std::string TimeTaken(double seconds);
// "1,234".
std::string Thousands(long long value);
// Fourteen lines, in the order the screen shows them.
std::vector<SummaryLine> SummaryLines(const VoyageSummary& voyage);
// "Won" or "Lost at hop 4".
std::string Outcome(const VoyageSummary& voyage);

}  // namespace starhop
