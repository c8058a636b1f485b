#pragma once
// The record of voyages: the best scores, each with its date, crew and
// difficulty, and the voyage that ended last (what the summary screen shows).
// One versioned JSON file, record.json, beside the saved voyage in the
// storage folder, written atomically (engine/files/AtomicFile) as the saved
// voyage is.
//
// The file is outside input. One that is unreadable, too large, not JSON, of
// another format or version, or holds a voyage that does not check out is
// kept aside as record.json.corrupt-N, `refusal` says why, and the record
// starts again empty: the game plays on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/record/VoyageSummary.h"

namespace starhop {

class VoyageRecord {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kFormat = "starhop record";
    static constexpr std::size_t kKept = 10;             // best voyages kept
    static constexpr std::uintmax_t kLargest = 1 << 20;  // a record is a few kilobytes

    struct Voyages {
        std::vector<VoyageSummary> best;  // highest score first; of equal scores, the earlier
        std::optional<VoyageSummary> last;
    };

    static std::string Path();
    static Voyages Read();
    // Adds a finished voyage as the last one and among the best, replacing
    // any of the same id (a voyage continued after a kill at its very end
    // counts once), and writes the file. "" or why it could not be written
    // (also logged).
    static std::string Add(const VoyageSummary& voyage);

    // The voyage Add was last given, whether or not its file could be
    // written: what the summary screen shows first.
    inline static std::optional<VoyageSummary> lastAdded;
    // What the record screen says of the last file refused; empty when none was.
    inline static std::string refusal;

private:
    static void Refuse(const std::string& why);
};

}  // namespace starhop
