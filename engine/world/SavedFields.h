#pragma once
// The values a game keeps when it is saved, registered beside the code that
// owns them, one line a field, the way STARHOP_RESET registers resets:
//
//     STARHOP_SAVE(ShipStats, Fuel, 0, 100);               // a class-wide field, in a range
//     STARHOP_SAVE(MovingSpeed, Shipmoving);               // a bool needs none
//     STARHOP_SAVE_FIELD(Store, MaxFuel, 0, 1000);         // a field of every object carrying Store
//
// A class-wide field saves as "Class.field"; a per-object field as
// "Class.field" holding {object name: value} for every object that carries
// the class (a second object of one name is "name#2", and so on).
// SaveAll gathers every registered value into one JSON object. A file read
// back is outside input: CheckAll refuses anything of the wrong type, out of
// its range, not finite, or naming an object that is not there, before
// LoadAll puts a single value back, so a refused file changes nothing.
// The engine knows no game: what is registered, and so what a saved game is,
// is the game's business.
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/world/Component.h"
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
    };

    static bool Add(Entry entry);

    // `low` and `high` bound a number (both included), or the length of a
    // string (`high`); a bool takes neither.
    template <class T>
    static bool AddStatic(const std::string& key, T& field, double low = 0, double high = kLongestText) {
        return Add({key, [&field] { return SavedValue(field); },
                    [low, high](const SavedValue& v) { return CheckValue<T>(v, low, high); },
                    [&field](const SavedValue& v) { field = FromSaved<T>(v); }});
    }

    template <class C, class T>
    static bool AddMember(const std::string& key, T C::*member, double low = 0, double high = kLongestText) {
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
                    }});
    }

    static SavedValue SaveAll();
    // The first problem, as "key: what is wrong", or "" when all may be loaded.
    static std::string CheckAll(const SavedValue& all);
    static void LoadAll(const SavedValue& all);

    static constexpr double kLongestText = 256;

    // Every object of the world carrying C, in creation order, under the
    // name its value is saved by.
    template <class C>
    static void ForEachCarrier(const std::function<void(const std::string&, C&)>& visit) {
        std::vector<std::pair<std::string, int>> seen;
        for (const auto& object : World::Current().objects()) {
            if (object->destroyPending()) continue;
            for (const auto& component : object->components()) {
                auto* typed = dynamic_cast<C*>(component.get());
                if (!typed) continue;
                int n = 1;
                for (auto& [name, count] : seen)
                    if (name == object->name) n = ++count;
                if (n == 1) seen.emplace_back(object->name, 1);
                visit(n == 1 ? object->name : object->name + "#" + std::to_string(n), *typed);
                break;
            }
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
};

}  // namespace engine

#define STARHOP_SAVE(Class, field, ...)                                     \
    [[maybe_unused]] static const bool starhop_save_##Class##_##field =     \
        ::engine::SavedFields::AddStatic(#Class "." #field, Class::field __VA_OPT__(, ) __VA_ARGS__)

#define STARHOP_SAVE_FIELD(Class, field, ...)                                     \
    [[maybe_unused]] static const bool starhop_save_field_##Class##_##field =     \
        ::engine::SavedFields::AddMember(#Class "." #field, &Class::field __VA_OPT__(, ) __VA_ARGS__)
