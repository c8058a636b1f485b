#pragma once
// The values a game keeps when it is saved, registered beside the code that
// owns them, one line a field, the way STARHOP_RESET registers resets:
//
//     STARHOP_SAVE(ShipStats, Fuel, 0, 100);               // a class-wide field, in a range
//     STARHOP_SAVE(MovingSpeed, Shipmoving);               // a bool needs none
//     STARHOP_SAVE_FIELD(Store, MaxFuel, 0, 1000);         // a field of every object carrying Store
//     STARHOP_SAVE_SINCE(2, Log, Seconds, 0, 1e9);         // a field files hold from format version 2 on
//
// A class-wide field saves as "Class.field"; a per-object field as
// "Class.field" holding {object name: value} for every object that carries
// the class (a second object of one name is "name#2", and so on).
// SaveAll gathers every registered value into one JSON object. A file read
// back is outside input: CheckAll refuses anything of the wrong type, out of
// its range, not finite, or naming an object that is not there, before
// LoadAll puts a single value back, so a refused file changes nothing.
//
// Files outlive the program that wrote them. A game counts its save format's
// version up whenever it adds fields, and registers each new field with the
// version from which files hold it (STARHOP_SAVE_SINCE; the others exist
// from version 1). A file of version N must hold every field that exists at
// N; a field added after N may be absent, and then keeps the value the game
// gave it as it set the scene up. Whether a version is one the game can read
// at all (none newer than its own) is the game's to say.
//
// The engine knows no game: what is registered, and so what a saved game is,
// is the game's business.
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/world/Component.h"
#include "engine/world/ComponentCast.h"
#include "engine/world/GameObject.h"
#include "engine/world/World.h"

namespace engine {

using SavedValue = nlohmann::json;

class SavedFields {
public:
    struct Entry {
        std::string key;
        std::function<SavedValue()> save;
        // "" when the value may be loaded, otherwise what is wrong with it.
        std::function<std::string(const SavedValue&)> check;
        std::function<void(const SavedValue&)> load;
        int since = 1;  // the first version of the save format that holds it
    };

    static bool Add(Entry entry);

    // `low` and `high` bound a number (both included), or the length of a
    // string (`high`); a bool takes neither.
    template <class T>
    static bool AddStatic(int since, const std::string& key, T& field, double low = 0, double high = kLongestText) {
        return Add({key, [&field] { return SavedValue(field); },
                    [low, high](const SavedValue& v) { return CheckValue<T>(v, low, high); },
                    [&field](const SavedValue& v) { field = FromSaved<T>(v); }, since});
    }

    template <class C, class T>
    static bool AddMember(int since, const std::string& key, T C::*member, double low = 0,
                          double high = kLongestText) {
        return Add({key,
                    [member] {
                        SavedValue all = SavedValue::object();
                        ForEachCarrier<C>([&](const std::string& name, C& c) { all[name] = SavedValue(c.*member); });
                        return all;
                    },
                    [low, high](const SavedValue& v) {
                        if (!v.is_object()) return std::string("is not an object of names");
                        std::size_t present = 0;
                        std::string problem;
                        ForEachCarrier<C>([&](const std::string& name, C&) {
                            ++present;
                            if (!problem.empty()) return;
                            if (!v.contains(name)) problem = "has no value for " + name;
                            else if (std::string why = CheckValue<T>(v.at(name), low, high); !why.empty())
                                problem = name + " " + why;
                        });
                        if (problem.empty() && v.size() != present) problem = "names an object that is not there";
                        return problem;
                    },
                    [member](const SavedValue& v) {
                        ForEachCarrier<C>([&](const std::string& name, C& c) { c.*member = FromSaved<T>(v.at(name)); });
                    },
                    since});
    }

    static SavedValue SaveAll();
    // The first problem, as "key: what is wrong", or "" when all may be
    // loaded, for a file of save format `version`.
    static std::string CheckAll(const SavedValue& all, int version);
    // Puts back every field the file holds; the others keep their values.
    static void LoadAll(const SavedValue& all);

    static constexpr double kLongestText = 256;

    // The objects of the world, with their components grouped by class, in
    // one walk: while one is open, every ForEachCarrier reads it instead of
    // walking the world again, so a save walks the objects once, however
    // many fields it gathers. Open one only where nothing is created or
    // destroyed while it is (SaveAll and CheckAll open one unless one is).
    class OneWalk {
    public:
        OneWalk();
        ~OneWalk();
        OneWalk(const OneWalk&) = delete;
        OneWalk& operator=(const OneWalk&) = delete;

        // Every object carrying the class `cast` finds (the component cast to
        // it, or null), once, under its saved name, in creation order.
        using Cast = void* (*)(Component*);
        const std::vector<std::pair<std::string, void*>>& Carriers(std::type_index type, Cast cast);

    private:
        struct Slot {
            std::size_t object;  // index into objects_
            std::size_t order;   // of the walk: the world's order, then the object's
            Component* component;
        };
        std::vector<const GameObject*> objects_;
        // By each component's own class, in walk order; keyed by the class's
        // type_info itself, which needs no hashing of its name (a class that
        // had two would only be looked at twice).
        std::unordered_map<const std::type_info*, std::vector<Slot>> byClass_;
        std::unordered_map<std::type_index, std::vector<std::pair<std::string, void*>>> carriers_;
        OneWalk* outer_;
    };

    // Every object of the world carrying C, in creation order, under the
    // name its value is saved by.
    template <class C>
    static void ForEachCarrier(const std::function<void(const std::string&, C&)>& visit) {
        const auto cast = [](Component* component) -> void* { return ComponentCast<C>(component); };
        const auto walk = [&](OneWalk& open) {
            for (const auto& [name, carrier] : open.Carriers(typeid(C), cast)) visit(name, *static_cast<C*>(carrier));
        };
        if (open_) {
            walk(*open_);
        } else {
            OneWalk fresh;
            walk(fresh);
        }
    }

    template <class T>
    static std::string CheckValue(const SavedValue& v, double low, double high) {
        if constexpr (std::is_same_v<T, bool>) {
            return v.is_boolean() ? "" : "is not true or false";
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return "is not a text";
            return v.get_ref<const std::string&>().size() <= high ? "" : "is too long";
        } else {
            static_assert(std::is_arithmetic_v<T>, "a saved field is a bool, a number or a string");
            if (!v.is_number()) return "is not a number";
            const double d = v.get<double>();
            if (!std::isfinite(d) || d < low || d > high)
                return "is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")";
            if (std::is_integral_v<T> && d != std::floor(d)) return "is not a whole number";
            return "";
        }
    }

    // Only after CheckValue has passed it: the conversion is then in range.
    template <class T>
    static T FromSaved(const SavedValue& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) return v.get<T>();
        else return static_cast<T>(v.get<double>());
    }

private:
    static std::vector<Entry>& Entries();
    inline static OneWalk* open_ = nullptr;
};

}  // namespace engine

#define STARHOP_SAVE_SINCE(version, Class, field, ...)                                                 \
    [[maybe_unused]] static const bool starhop_save_##Class##_##field =                                \
        ::engine::SavedFields::AddStatic(version, #Class "." #field, Class::field __VA_OPT__(, ) __VA_ARGS__)

#define STARHOP_SAVE_FIELD_SINCE(version, Class, field, ...)                                           \
    [[maybe_unused]] static const bool starhop_save_field_##Class##_##field =                          \
        ::engine::SavedFields::AddMember(version, #Class "." #field, &Class::field __VA_OPT__(, ) __VA_ARGS__)

#define STARHOP_SAVE(Class, field, ...) STARHOP_SAVE_SINCE(1, Class, field __VA_OPT__(, ) __VA_ARGS__)
#define STARHOP_SAVE_FIELD(Class, field, ...) STARHOP_SAVE_FIELD_SINCE(1, Class, field __VA_OPT__(, ) __VA_ARGS__)
