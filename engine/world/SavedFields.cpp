#include "engine/world/SavedFields.h"

namespace engine {

std::vector<SavedFields::Entry>& SavedFields::Entries() {
    // Built on first use: registrations run before main, in no set order.
    static std::vector<Entry> entries;
    return entries;
}

bool SavedFields::Add(Entry entry) {
    Entries().push_back(std::move(entry));
    return true;
}

SavedValue SavedFields::SaveAll() {
    SavedValue all = SavedValue::object();
    for (const Entry& entry : Entries()) all[entry.key] = entry.save();
    return all;
}

std::string SavedFields::CheckAll(const SavedValue& all) {
    if (!all.is_object()) return "the fields are not an object";
    for (const Entry& entry : Entries()) {
        if (!all.contains(entry.key)) return entry.key + ": missing";
        if (std::string problem = entry.check(all.at(entry.key)); !problem.empty()) return entry.key + ": " + problem;
    }
    return "";
}

void SavedFields::LoadAll(const SavedValue& all) {
    for (const Entry& entry : Entries()) entry.load(all.at(entry.key));
}

}  // namespace engine
