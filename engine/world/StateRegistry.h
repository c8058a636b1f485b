#pragma once
// The game's inspectable state, for state dumps and scripted expectations.
// A behaviour declares what it exposes next to its own code, one line a field:
//
//     STARHOP_STATE(ShipStats, Fuel);              // a class-wide field
//     STARHOP_FIELD(MiniMapPointanClick, Planetpopup);  // a public per-object field
//
// Class-wide fields read as "Class.field"; per-object fields as
// "Object/Class.field" for every object that carries the class.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/ComponentCast.h"

namespace engine {

class Component;
class GameObject;

using StateValue = std::variant<std::nullptr_t, bool, double, std::string>;

// Numbers are held as doubles. A float becomes the double of its shortest
// decimal form, so 0.1f reads as 0.1 and compares equal to a written "0.1".
inline StateValue ToStateValue(bool v) { return v; }
inline StateValue ToStateValue(int v) { return static_cast<double>(v); }
StateValue ToStateValue(float v);
inline StateValue ToStateValue(double v) { return v; }
inline StateValue ToStateValue(const std::string& v) { return v; }
StateValue ToStateValue(const Vector3& v);  // "(x, y, z)", as FormatVector gives it
// A reference reads as its object's name, or null when unset or gone.
StateValue ToStateValue(const Ref<GameObject>& v);
StateValue ToStateValue(const Component* target);
template <class T>
StateValue ToStateValue(const Ref<T>& v) {
    return ToStateValue(static_cast<const Component*>(v.get()));
}

class StateRegistry {
public:
    using StaticGetter = std::function<StateValue()>;
    using FieldGetter = std::function<std::optional<StateValue>(const Component&)>;
    struct Field {
        std::string className, fieldName;
        FieldGetter get;
    };

    static bool AddStatic(const std::string& path, StaticGetter getter);
    static bool AddField(const std::string& className, const std::string& fieldName, FieldGetter getter);

    static const std::map<std::string, StaticGetter>& Statics();
    static const std::vector<Field>& Fields();
};

}  // namespace engine

#define STARHOP_STATE(Class, field)                                                          \
    [[maybe_unused]] static const bool starhop_state_##Class##_##field =                     \
        ::engine::StateRegistry::AddStatic(#Class "." #field,                                \
                                           [] { return ::engine::ToStateValue(Class::field); })

#define STARHOP_FIELD(Class, field)                                                             \
    [[maybe_unused]] static const bool starhop_field_##Class##_##field =                        \
        ::engine::StateRegistry::AddField(                                                      \
            #Class, #field,                                                                     \
            [](const ::engine::Component& c) -> std::optional<::engine::StateValue> {          \
                if (auto* typed = ::engine::ComponentCast<const Class>(&c)) return ::engine::ToStateValue(typed->field); \
                return std::nullopt;                                                            \
            })
