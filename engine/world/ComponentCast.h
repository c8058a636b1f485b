#pragma once
// A component as a T, or null: what dynamic_cast says, without its cost on
// every look-up. A component's own class is compared first; whether another
// class is a T is worked out once (by dynamic_cast) and remembered, since
// look-ups ask the same few questions every frame.
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/world/Component.h"

namespace engine {

template <class T, class C>
T* ComponentCast(C* component) {
    static_assert(std::is_base_of_v<Component, std::remove_const_t<C>>, "casts a component");
    if (!component) return nullptr;
    if constexpr (!std::is_base_of_v<Component, std::remove_const_t<T>>) {
        return dynamic_cast<T*>(component);  // an interface beside Component
    } else {
        const std::type_info* own = &typeid(*component);
        if (own == &typeid(T)) return static_cast<T*>(component);
        if constexpr (std::is_final_v<T>) return nullptr;
        // Classes met so far and whether each is a T: one list a thread.
        thread_local std::vector<std::pair<const std::type_info*, bool>> known;
        for (const auto& [type, isT] : known)
            if (type == own) return isT ? static_cast<T*>(component) : nullptr;
        T* found = dynamic_cast<T*>(component);
        known.emplace_back(own, found != nullptr);
        return found;
    }
}

}  // namespace engine
