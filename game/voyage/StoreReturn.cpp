/*
 * Carries a pending return to a store through a saved voyage by turning the reference into the
 * stop's name and back. Saving writes one entry per StoreReturn, the check compares those entries
 * with the objects present, and loading resolves each name through StopNamed. Loading needs a
 * value that has passed the check. Reopen then treats a loaded reference like one set in play.
 */
#include "game/voyage/StoreReturn.h"

#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(StoreReturn, Pending);

namespace {

// The stop of that saved name, or nothing.
StoppingStore* StopNamed(const engine::SavedValue& name) {
    StoppingStore* found = nullptr;
    if (!name.is_string()) return nullptr;
    engine::SavedFields::ForEachCarrier<StoppingStore>([&](const std::string& stop, StoppingStore& at) {
        // The walk runs to its end, so if two stops shared a name the later one would win.
        if (stop == name.get_ref<const std::string&>()) found = &at;
    });
    return found;
}

}  // namespace

// The store a hunt left from, by its stop's name; null when no hunt is out.
[[maybe_unused]] static const bool starhop_save_StoreReturn_Pending = engine::SavedFields::Add(
    {"StoreReturn.Pending",
     [] {
         engine::SavedValue all = engine::SavedValue::object();
         engine::SavedFields::ForEachCarrier<StoreReturn>([&](const std::string& name, StoreReturn& back) {
             std::string stop;
             if (back.Pending)
                 engine::SavedFields::ForEachCarrier<StoppingStore>([&](const std::string& at, StoppingStore& s) {
                     if (&s == back.Pending.get()) stop = at;
                 });
             // Null also stands for a pending store that the walk did not come across.
             all[name] = stop.empty() ? engine::SavedValue() : engine::SavedValue(stop);
         });
         return all;
     },
     [](const engine::SavedValue& v) -> std::string {
         if (!v.is_object()) return "is not an object of names";
         std::string problem;
         std::size_t present = 0;
         engine::SavedFields::ForEachCarrier<StoreReturn>([&](const std::string& name, StoreReturn&) {
             // Counted before the early return, so the total stays right once a problem is found.
             ++present;
             if (!problem.empty()) return;
             if (!v.contains(name)) problem = "has no value for " + name;
             else if (!v.at(name).is_null() && !StopNamed(v.at(name)))
                 problem = name + " returns to a store that is not there: " + v.at(name).dump();
         });
         // Each carrier's name has been found by now, so a differing count exposes extra entries:
         // two carriers against three entries fails.
         if (problem.empty() && v.size() != present) problem = "names an object that is not there";
         return problem;
     },
     [](const engine::SavedValue& v) {
         engine::SavedFields::ForEachCarrier<StoreReturn>([&](const std::string& name, StoreReturn& back) {
             StoppingStore* stop = v.at(name).is_null() ? nullptr : StopNamed(v.at(name));
             back.Pending = stop ? engine::Ref<StoppingStore>(*stop) : engine::Ref<StoppingStore>();
         });
     }});

void StoreReturn::Reopen() {
    if (!Pending) return;
    Pending->StorePopup();
    // Cleared so that a second call does nothing until another stop is remembered.
    Pending = engine::Ref<StoppingStore>();
}

}  // namespace starhop
