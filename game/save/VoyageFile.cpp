/*
 * Turns the running voyage into one JSON document and checks such a document before it is used
 * again. Write gathers the view and headline it is given, both generator states and the registered
 * fields; Read parses the text and tests its frame, which lets HeadlineOf and BeginResume look
 * keys up without testing again. From there control passes through statics: BeginResume parks the
 * document in resuming, BeginVoyage seeds the generator from it, and VoyageResume clears it at the
 * end. BeginVoyage has to come before the scene's first draw, since the state it notes is what
 * later saves store as the start.
 */
#include "game/save/VoyageFile.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Prefs.h"
#include "engine/world/ClassStateResets.h"
#include "game/voyage/Difficulty.h"

namespace starhop {

// A new voyage in the same run keeps them (ResetGameState); a new run, which
// Engine::Reset stands for, starts without them.
STARHOP_RESET_SETTING(VoyageFile, resuming);
STARHOP_RESET_SETTING(VoyageFile, refusal);
STARHOP_RESET_SETTING(VoyageFile, randomAtStart);

namespace {

// Sixteen hex digits, exactly.
std::optional<std::uint64_t> FromHex(const engine::SavedValue& v) {
    // Sixteen digits of four bits fill the 64 bits exactly, so with the length settled here the
    // shifts below cannot push a digit out.
    if (!v.is_string() || v.get_ref<const std::string&>().size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : v.get_ref<const std::string&>()) {
        // Capitals give -1 and are refused, as Hex writes lowercase.
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        // Earlier digits move up four bits: a string ending in 1f, zeros before it, gives 1 and
        // then 1 * 16 + 15 = 31.
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

// What is wrong with the file's frame, before any field is looked at.
std::string FrameProblem(const engine::SavedValue& save) {
    if (!save.is_object()) return "it is not a saved voyage";
    // Looking up a missing key with at() throws, so each presence test has to stay ahead of the
    // lookup it guards.
    if (!save.contains("format") || save.at("format") != VoyageFile::kFormat) return "it is not a saved voyage";
    if (!save.contains("version") || !save.at("version").is_number_integer()) return "it has no version";
    if (save.at("version") < 1) return "it has no version";
    if (save.at("version") > VoyageFile::kVersion)
        return "it was saved by a newer version of the game (" + save.at("version").dump() + ")";
    for (const char* key : {"randomAtStart", "random"})
        if (!save.contains(key) || !FromHex(save.at(key))) return std::string("its ") + key + " is not a generator state";
    // Exactly two, because BeginResume takes names 0 and 1.
    if (!save.contains("crew") || !save.at("crew").is_array() || save.at("crew").size() != 2) return "it has no crew";
    for (const engine::SavedValue& name : save.at("crew"))
        if (!name.is_string() || name.get_ref<const std::string&>().size() > 200) return "a shipmate's name is not a name";
    // The integer test keeps out 3.5, and the bounds make the later conversion to int lossless.
    for (const char* key : {"hop", "hops"})
        if (!save.contains(key) || !save.at(key).is_number_integer() || save.at(key) < 0 || save.at(key) > 1000)
            return std::string("its ") + key + " is out of range";
    // A missing difficulty passes, and HeadlineOf fills in Standard; one that is present must be a
    // known name.
    if (save.contains("difficulty") &&
        (!save.at("difficulty").is_string() || !Difficulty::FromName(save.at("difficulty").get<std::string>())))
        return "its difficulty is not one of the game's";
    if (!save.contains("view") || !save.at("view").is_object()) return "it has no view";
    // The fields are checked against the scene they go back into (VoyageResume).
    if (!save.contains("fields") || !save.at("fields").is_object()) return "it has no fields";
    return "";
}

}  // namespace

std::string VoyageFile::Hex(std::uint64_t state) {
    // Sixteen digits and the closing zero. The padding matters: 31 becomes 000000000000001f, and
    // FromHex would refuse a bare 1f.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state));
    return text;
}

std::string VoyageFile::Path() {
    return (std::filesystem::path(engine::Prefs::SavesFolder()) / "voyage.json").string();
}

bool VoyageFile::Exists() { return engine::AtomicFile::Exists(Path()); }

std::string VoyageFile::Write(const engine::SavedValue& view, const VoyageHeadline& headline) {
    const engine::SavedValue save = {
        {"format", kFormat},
        {"version", kVersion},
        {"savedAt", static_cast<std::int64_t>(std::time(nullptr))},
        {"crew", headline.crew},
        {"hop", headline.hop},
        {"hops", headline.hops},
        {"difficulty", headline.difficulty},
        {"randomAtStart", Hex(randomAtStart)},
        {"random", Hex(engine::Random::State())},
        {"view", view},
        {"fields", engine::SavedFields::SaveAll()},
    };
    // A name with invalid UTF-8 is written with U+FFFD rather than throwing.
    const std::string text = save.dump(1, ' ', false, engine::SavedValue::error_handler_t::replace) + '\n';
    // On the writer thread where there is one: a failure is told by the next save.
    const std::string error = engine::AtomicFile::WriteSoon(Path(), text);
    if (!error.empty()) engine::Log::Error("Saved voyage: " + error + "; the voyage goes on unsaved");
    return error;
}

std::optional<engine::SavedValue> VoyageFile::Read() {
    std::string text;
    if (std::string error = engine::AtomicFile::Read(Path(), kLargest, text); !error.empty()) {
        // Having no save is the ordinary case and stays silent; a file that is there but failed to
        // load is refused.
        if (Exists()) Refuse(error);
        return std::nullopt;
    }
    // With exceptions switched off, bad text comes back as a discarded value, tested next.
    engine::SavedValue save = engine::SavedValue::parse(text, nullptr, false);
    if (save.is_discarded()) {
        Refuse("it is not whole JSON (cut short or damaged)");
        return std::nullopt;
    }
    if (std::string problem = FrameProblem(save); !problem.empty()) {
        Refuse(problem);
        return std::nullopt;
    }
    return save;
}

// Expects a document that passed FrameProblem: apart from difficulty, a missing key would throw.
VoyageHeadline VoyageFile::HeadlineOf(const engine::SavedValue& save) {
    return {save.at("crew").get<std::vector<std::string>>(), save.at("hop").get<int>(), save.at("hops").get<int>(),
            save.value("difficulty", std::string("Standard"))};
}

void VoyageFile::Remove() { engine::AtomicFile::Remove(Path()); }

void VoyageFile::Refuse(const std::string& why) {
    // Moved first, because both messages name the copy; an empty result leaves that part out. The
    // menu gets the bare file name, the log the whole path.
    const std::string aside = engine::AtomicFile::KeepAside(Path());
    refusal = "The saved voyage could not be used: " + why + "." +
              (aside.empty() ? "" : " It was kept as " + std::filesystem::path(aside).filename().string() + ".");
    engine::Log::Warning("Saved voyage: " + Path() + ": " + why + (aside.empty() ? "" : "; kept it as " + aside));
    // Destroys the parked document, so a caller holding a reference into it, as
    // VoyageResume::Start does, must not use it afterwards.
    resuming.reset();
}

void VoyageFile::BeginResume(engine::SavedValue save) {
    const VoyageHeadline headline = HeadlineOf(save);
    // The shipmates read their names from the preferences when they start.
    engine::Prefs::SetString("FirstShipmate", headline.crew.at(0));
    engine::Prefs::SetString("SecondShipmate", headline.crew.at(1));
    // So do the stores' prices, the events' costs and the asteroid field's pace.
    Difficulty::Choose(Difficulty::FromName(headline.difficulty).value_or(Difficulty::Level::Standard));
    // Last, since the move takes the document's contents; the headline above is already a copy.
    resuming = std::move(save);
}

void VoyageFile::BeginVoyage() {
    // Relies on Read having accepted the string. resuming stays set, as VoyageResume still needs
    // the fields.
    if (resuming) engine::Random::SetState(*FromHex(resuming->at("randomAtStart")));
    // Taken after the seeding, so a resumed voyage saved again keeps its original starting state.
    randomAtStart = engine::Random::State();
}

}  // namespace starhop
