#include "engine/world/WorldList.h"

#include <algorithm>

#include "engine/world/GameObject.h"

namespace engine {

namespace {

// Gaps tolerated before the list is closed up, as the physics world does.
constexpr std::size_t kSlack = 16;

// Orders entries by their object's serial, for the binary searches.
struct BySerial {
    template <class Entry>
    bool operator()(const Entry& e, std::uint64_t serial) const { return e.object < serial; }
    template <class Entry>
    bool operator()(std::uint64_t serial, const Entry& e) const { return serial < e.object; }
};

}  // namespace

bool TakesPart(const Component& component) {
    const GameObject& object = component.gameObject();
    return component.enabled && !object.destroyPending() && object.activeInHierarchy();
}

void UntypedWorldList::Join(Component& member) {
    // A component joins as it is added, so it is its object's newest: after
    // the members already on it. Nearly always that is the end.
    const std::uint64_t object = member.gameObject().serial();
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), object, BySerial()), {&member, object});
}

void UntypedWorldList::Leave(const Component& member) {
    const auto [first, last] =
        std::equal_range(entries_.begin(), entries_.end(), member.gameObject().serial(), BySerial());
    const auto entry = std::find_if(first, last, [&](const Entry& e) { return e.member == &member; });
    if (entry == last) return;
    // A gap keeps its key, so the list stays sorted for the searches.
    entry->member = nullptr;
    if (++gaps_ <= std::max(kSlack, entries_.size() / 4)) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.member; }),
                   entries_.end());
    gaps_ = 0;
}

Component* UntypedWorldList::FirstOn(const GameObject& object) const {
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), object.serial(), BySerial());
    const auto entry = std::find_if(first, last, [](const Entry& e) { return e.member != nullptr; });
    return entry == last ? nullptr : entry->member;
}

}  // namespace engine
