#pragma once
// The saved voyage: one versioned JSON file, voyage.json, in the storage
// folder (beside prefs.json), written atomically (engine/files/AtomicFile).
//
// What a voyage is: every value registered with STARHOP_SAVE beside its code
// (engine/world/SavedFields.h), the view and the pop-ups open, and the random
// generator twice: as it stood when "Program" began to be built, and now.
// Restoring rebuilds "Program" from the first of the two, so that everything
// the scene draws while it is built and started (the planets' places on the
// map, the stores' prices, the encounters and events the stops hold) comes
// out exactly as it did; then the saved values are put back over it, the
// travels are made again (a copy of each planet at its slot), and last the
// generator goes on from where it was (VoyageResume). New voyage state is one
// STARHOP_SAVE line beside its code; nothing here changes.
//
// A file written before a field was added still continues: the format's
// version counts up whenever fields are added, each new field registered with
// STARHOP_SAVE_SINCE the version that added it, and a file is asked for the
// fields its version has; those added since keep the values the rebuilt
// voyage gives them.
//
// The file is outside input: Read refuses one that is unreadable, too large,
// not JSON, of another format, of no version or of one newer than the game's;
// VoyageResume refuses one whose values are missing for its version, of the
// wrong type or out of range, or that names a planet or an object the scene
// does not have. A refused file is kept aside as
// voyage.json.corrupt-N, the menu says why, and the game plays on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/SavedFields.h"

namespace starhop {

// What the menu tells of a saved voyage.
struct VoyageHeadline {
    std::vector<std::string> crew;
    int hop = 0;   // travels made
    int hops = 0;  // travels a voyage has
    std::string difficulty = "Standard";  // a file from before difficulties were chosen is Standard
};

class VoyageFile {
public:
    // The save format's version, one more whenever fields are added:
    //   1  the first saved voyages
    //   2  the voyage's log, for its summary (game/record/VoyageLog)
    static constexpr int kVersion = 2;
    static constexpr const char* kFormat = "starhop voyage";

    static std::string Path();
    static bool Exists();

    // The voyage as it stands, written atomically (on the writer thread where
    // there is one: AtomicFile::WriteSoon); "" or why a save could not be
    // written (also logged), on a writer thread told by the save after it.
    static std::string Write(const engine::SavedValue& view, const VoyageHeadline& headline);
    // The file, checked as far as it can be without the scene; on a problem,
    // nothing, the file kept aside and `refusal` set.
    static std::optional<engine::SavedValue> Read();
    static VoyageHeadline HeadlineOf(const engine::SavedValue& save);
    // A won or lost voyage, or one the player chose to replace.
    static void Remove();
    // Keeps the file aside and tells the menu `why`.
    static void Refuse(const std::string& why);

    // Continue: the next "Program" is built from `save`, at its difficulty.
    static void BeginResume(engine::SavedValue save);
    // Called first thing by "Program"'s builder: seeds the generator for a
    // resumed voyage and notes where the new voyage's draws begin.
    static void BeginVoyage();

    // The save Continue opened, until VoyageResume has put it back.
    inline static std::optional<engine::SavedValue> resuming;
    // What the menu says of the last file refused; empty when none was.
    inline static std::string refusal;
    // The generator as it stood when "Program" began to be built.
    inline static std::uint64_t randomAtStart = 0;
    // A generator state as the file writes it: sixteen lowercase hex digits.
    static std::string Hex(std::uint64_t state);

    // Largest file read: a save is a few kilobytes.
    static constexpr std::uintmax_t kLargest = 1 << 20;
};

}  // namespace starhop
