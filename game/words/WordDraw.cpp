/*
 * Passes a missing word along as an empty optional: DrawWord starts it, JoinWords spreads it to
 * the whole text and LogWords skips it.
 */
#include "game/words/WordDraw.h"

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace starhop {

Words DrawWord(const engine::Array<std::string>& pool, const engine::Component& owner,
               std::string_view className, std::string_view poolName) {
    if (pool.empty()) {
        engine::Log::Warning(std::string(className) + " on '" + owner.gameObject().name + "': the list '" +
                             std::string(poolName) + "' is empty, nothing to pick from");
        return std::nullopt;
    }
    // Range leaves out its upper bound, so three entries give indexes 0 to 2.
    return pool[engine::Random::Range(0, pool.Length())];
}

Words JoinWords(std::initializer_list<Words> pieces) {
    std::string joined;
    for (const Words& piece : pieces) {
        // One gap discards what was already joined, while an empty list still yields an empty
        // string.
        if (!piece) return std::nullopt;
        joined += *piece;
    }
    return joined;
}

void LogWords(const Words& text) {
    if (text) engine::Log::Write(*text);
}

}  // namespace starhop
