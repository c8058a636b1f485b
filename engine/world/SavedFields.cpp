#include "engine/world/SavedFields.h"

#include <algorithm>
#include <optional>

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
    std::optional<OneWalk> walk;
    if (!open_) walk.emplace();
    SavedValue all = SavedValue::object();
    for (const Entry& entry : Entries()) all[entry.key] = entry.save();
    return all;
}

std::string SavedFields::CheckAll(const SavedValue& all, int version) {
    if (!all.is_object()) return "the fields are not an object";
    std::optional<OneWalk> walk;
    if (!open_) walk.emplace();
    for (const Entry& entry : Entries()) {
        if (!all.contains(entry.key)) {
            // Added to the game after the file was written: it keeps the value the scene gives it.
            if (entry.since > version) continue;
            return entry.key + ": missing";
        }
        if (std::string problem = entry.check(all.at(entry.key)); !problem.empty()) return entry.key + ": " + problem;
    }
    return "";
}

void SavedFields::LoadAll(const SavedValue& all) {
    // Each field walks the world afresh: putting one back may make objects
    // (a travel made again) that the next one finds.
    for (const Entry& entry : Entries())
        if (all.contains(entry.key)) entry.load(all.at(entry.key));
}

SavedFields::OneWalk::OneWalk() : outer_(open_) {
    const auto& objects = World::Current().objects();
    objects_.reserve(objects.size());
    std::size_t order = 0;
    for (const auto& object : objects) {
        if (object->destroyPending()) continue;
        const std::size_t index = objects_.size();
        objects_.push_back(object.get());
        for (const auto& component : object->components())
            byClass_[&typeid(*component)].push_back({index, order++, component.get()});
    }
    open_ = this;
}

SavedFields::OneWalk::~OneWalk() { open_ = outer_; }

const std::vector<std::pair<std::string, void*>>& SavedFields::OneWalk::Carriers(std::type_index type, Cast cast) {
    auto [found, fresh] = carriers_.try_emplace(type);
    if (!fresh) return found->second;

    // Whether a component is a C depends on its class alone: one cast a class.
    std::vector<std::pair<Slot, void*>> matches;
    for (const auto& [ownClass, slots] : byClass_) {
        if (!cast(slots.front().component)) continue;
        for (const Slot& slot : slots) matches.emplace_back(slot, cast(slot.component));
    }
    // In creation order, and an object's first such component alone, as an
    // object carries a class once.
    std::sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a.first.order < b.first.order; });
    std::unordered_map<std::string, int> seen;
    std::size_t last = objects_.size();
    for (const auto& [slot, carrier] : matches) {
        if (slot.object == last) continue;
        last = slot.object;
        const std::string& name = objects_[slot.object]->name;
        const int n = ++seen[name];
        found->second.emplace_back(n == 1 ? name : name + "#" + std::to_string(n), carrier);
    }
    return found->second;
}

}  // namespace engine
