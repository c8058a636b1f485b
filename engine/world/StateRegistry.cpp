/*
 * Holds the getters registered for class-wide and per-object state, and turns field values into
 * the few kinds a StateValue can hold. Values are read when a getter is called, not when it is
 * registered.
 */
#include "engine/world/StateRegistry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/world/GameObject.h"

namespace engine {

namespace {
// A function's static is made on first call, so registrations during static initialisation find
// the table ready.
std::map<std::string, StateRegistry::StaticGetter>& StaticTable() {
    static std::map<std::string, StateRegistry::StaticGetter> table;
    return table;
}
std::vector<StateRegistry::Field>& FieldTable() {
    static std::vector<StateRegistry::Field> table;
    return table;
}
}  // namespace

StateValue ToStateValue(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);
    // Widening 0.1f directly would give about 0.10000000149; going through its text gives 0.1.
    return std::strtod(FormatFloat(v).c_str(), nullptr);
}

StateValue ToStateValue(const Vector3& v) { return FormatVector(v); }

StateValue ToStateValue(const Ref<GameObject>& v) {
    if (GameObject* object = v.get()) return object->name;
    return nullptr;
}

StateValue ToStateValue(const Component* target) {
    if (target) return target->gameObject().name;
    return nullptr;
}

bool StateRegistry::AddStatic(const std::string& path, StaticGetter getter) {
    // A path registered again replaces the earlier getter, whereas AddField appends and keeps
    // both.
    StaticTable()[path] = std::move(getter);
    return true;
}

bool StateRegistry::AddField(const std::string& className, const std::string& fieldName, FieldGetter getter) {
    FieldTable().push_back({className, fieldName, std::move(getter)});
    return true;
}

const std::map<std::string, StateRegistry::StaticGetter>& StateRegistry::Statics() { return StaticTable(); }
const std::vector<StateRegistry::Field>& StateRegistry::Fields() { return FieldTable(); }

}  // namespace engine
