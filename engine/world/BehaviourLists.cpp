/*
 * Files each behaviour under the passes that concern it and hands a pass a copy of its list to
 * walk. Join reads the started flag and hook bits when called; later only Started and Leave take a
 * behaviour off. Snapshots share a stack of buffers, indexed by how many passes are under way.
 */
#include "engine/world/BehaviourLists.h"

#include <array>
#include <cstddef>

#include "engine/world/Behaviour.h"
#include "engine/world/WorldList.h"

namespace engine {

namespace {

using Lists = std::array<UntypedWorldList, static_cast<std::size_t>(BehaviourLists::List::Count)>;

// Never destroyed: the world is a static too, and its behaviours leave as it
// goes at exit, whichever was made first.
Lists& TheLists() {
    static Lists* lists = new Lists;
    return *lists;
}

UntypedWorldList& Of(BehaviourLists::List list) { return TheLists()[static_cast<std::size_t>(list)]; }

struct HookList {
    unsigned hook;
    BehaviourLists::List list;
};
constexpr HookList kHookLists[] = {{Behaviour::kUpdate, BehaviourLists::List::Update},
                                   {Behaviour::kLateUpdate, BehaviourLists::List::LateUpdate},
                                   {Behaviour::kFixedUpdate, BehaviourLists::List::FixedUpdate},
                                   {Behaviour::kOnGUI, BehaviourLists::List::OnGUI}};

}  // namespace

void BehaviourLists::Join(Behaviour& behaviour) {
    Of(List::All).Join(behaviour);
    if (!behaviour.started()) Of(List::NotStarted).Join(behaviour);
    for (const HookList& entry : kHookLists)
        if (behaviour.hooks() & entry.hook) Of(entry.list).Join(behaviour);
}

void BehaviourLists::Leave(const Behaviour& behaviour) {
    // Leaving a list it is not on does nothing.
    for (UntypedWorldList& list : TheLists()) list.Leave(behaviour);
}

void BehaviourLists::Started(const Behaviour& behaviour) { Of(List::NotStarted).Leave(behaviour); }

// The depth before the increment picks the buffer: an outermost pass uses buffers_[0], one begun
// inside it buffers_[1], added if the deque is still too short.
BehaviourLists::Snapshot::Snapshot(List list)
    : members_(passesUnderWay_ < buffers_.size() ? buffers_[passesUnderWay_] : buffers_.emplace_back()) {
    ++passesUnderWay_;
    members_.clear();
    const UntypedWorldList& members = Of(list);
    for (std::size_t k = 0; k < members.slots(); ++k)
        if (Component* member = members.at(k)) members_.push_back(static_cast<Behaviour*>(member));
}

// Snapshots must end in reverse order of their making, since the count alone says which buffer is
// free. Clearing keeps the vector's capacity for the next pass.
BehaviourLists::Snapshot::~Snapshot() {
    members_.clear();
    --passesUnderWay_;
}

}  // namespace engine
