/*
 * Reads, updates and rewrites the JSON file of finished voyages. Add is a whole round: it
 * remembers the voyage in memory, reads the file, puts the voyage in, trims the list and writes
 * everything back. Read hands back either a fully checked record or an empty one, and on a bad
 * file Refuse sets it aside and leaves the reason for the player.
 */
#include "game/record/VoyageRecord.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Prefs.h"
#include "engine/world/ClassStateResets.h"

namespace starhop {

// A new voyage in the same run keeps them (ResetGameState); a new run, which
// Engine::Reset stands for, starts without them.
STARHOP_RESET_SETTING(VoyageRecord, lastAdded);
STARHOP_RESET_SETTING(VoyageRecord, refusal);

namespace {

using nlohmann::json;

bool Better(const VoyageSummary& a, const VoyageSummary& b) {
    return a.score != b.score ? a.score > b.score : a.endedAt < b.endedAt;
}

// The voyages of a file, or what is wrong with it.
std::string Parse(const json& file, VoyageRecord::Voyages& out) {
    if (!file.is_object() || !file.contains("format") || file.at("format") != VoyageRecord::kFormat)
        return "it is not a record of voyages";
    if (!file.contains("version") || file.at("version") != VoyageRecord::kVersion)
        return "it was written by another version of the game";
    if (!file.contains("best") || !file.at("best").is_array() || file.at("best").size() > VoyageRecord::kKept)
        return "its best voyages are not a list";
    std::string problem;
    for (const json& entry : file.at("best")) {
        std::optional<VoyageSummary> voyage = VoyageSummary::FromJson(entry, problem);
        if (!voyage) return "a voyage in it does not check out: " + problem;
        out.best.push_back(std::move(*voyage));
    }
    // A file without a last voyage is accepted; one with a bad last voyage is refused as a whole.
    if (file.contains("last")) {
        out.last = VoyageSummary::FromJson(file.at("last"), problem);
        if (!out.last) return "its last voyage does not check out: " + problem;
    }
    std::stable_sort(out.best.begin(), out.best.end(), Better);
    return "";
}

}  // namespace

std::string VoyageRecord::Path() {
    return (std::filesystem::path(engine::Prefs::SavesFolder()) / "record.json").string();
}

VoyageRecord::Voyages VoyageRecord::Read() {
    std::error_code ec;
    // No file yet is an ordinary empty record, with no refusal to show.
    if (!std::filesystem::exists(Path(), ec)) return {};
    std::string text;
    if (std::string error = engine::AtomicFile::Read(Path(), kLargest, text); !error.empty()) {
        Refuse(error);
        return {};
    }
    // With exceptions off, bad text gives a discarded value instead of a throw.
    const json file = json::parse(text, nullptr, false);
    if (file.is_discarded()) {
        Refuse("it is not whole JSON (cut short or damaged)");
        return {};
    }
    Voyages voyages;
    // Parse may have filled part of voyages before it met the bad entry, so an empty record is
    // returned in its place.
    if (std::string problem = Parse(file, voyages); !problem.empty()) {
        Refuse(problem);
        return {};
    }
    return voyages;
}

std::string VoyageRecord::Add(const VoyageSummary& voyage) {
    lastAdded = voyage;
    Voyages voyages = Read();
    // The old entry goes first, so a voyage ended twice holds one place, with its newest numbers.
    std::erase_if(voyages.best, [&](const VoyageSummary& kept) { return kept.id == voyage.id; });
    voyages.best.push_back(voyage);
    std::stable_sort(voyages.best.begin(), voyages.best.end(), Better);
    // An eleventh voyage pushes out the lowest. That may be the one just added, which is still
    // written as "last".
    if (voyages.best.size() > kKept) voyages.best.resize(kKept);

    json best = json::array();
    for (const VoyageSummary& kept : voyages.best) best.push_back(kept.ToJson());
    const json file = {{"format", kFormat}, {"version", kVersion}, {"best", best}, {"last", voyage.ToJson()}};
    // A name with invalid UTF-8 is written with U+FFFD rather than throwing.
    const std::string text = file.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
    const std::string error = engine::AtomicFile::Write(Path(), text);
    if (!error.empty()) engine::Log::Write("Record of voyages: " + error + "; this voyage is not in it");
    return error;
}

void VoyageRecord::Refuse(const std::string& why) {
    const std::string aside = engine::AtomicFile::KeepAside(Path());
    // The player reads just the name of the file kept; the log line has the record's whole path. A
    // later good Read leaves this text in place.
    refusal = "The record of voyages could not be read: " + why + "." +
              (aside.empty() ? "" : " It was kept as " + std::filesystem::path(aside).filename().string() + ".");
    engine::Log::Write("Record of voyages: " + Path() + ": " + why + (aside.empty() ? "" : "; kept it as " + aside));
}

}  // namespace starhop
