#pragma once
// Drawing from word pools and joining the draws into label texts. A pool with
// nothing in it gives no word and says so in one log line; every text that
// needs that word comes out empty, so bad scene data shows as a blank label
// instead of a crash.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/world/Component.h"

namespace starhop {

// A drawn word or a joined text; no value when a pool had nothing to give.
using Words = std::optional<std::string>;

// The entry at a random index in [0, size). An empty pool draws nothing and
// logs "<className> on '<object>': the list '<poolName>' is empty, nothing to pick from".
Words DrawWord(const engine::Array<std::string>& pool, const engine::Component& owner,
               std::string_view className, std::string_view poolName);

// The pieces run together, or no value when any piece has none.
Words JoinWords(std::initializer_list<Words> pieces);

// Writes the text to the log when there is one (a missing text was already
// reported by its draw).
void LogWords(const Words& text);

// The draws of one behaviour, each naming it in its empty-pool line.
struct WordDrawer {
    const engine::Component& owner;
    std::string_view className;
    Words operator()(const engine::Array<std::string>& pool, std::string_view poolName) const {
        return DrawWord(pool, owner, className, poolName);
    }
};

}  // namespace starhop
