#include "engine/world/ClassStateResets.h"

#include <vector>

namespace engine {

namespace {
// Reached through a function, so that registrations from any file's static
// initialisation find it made.
struct Reset {
    std::function<void()> run;
    bool setting;
};
std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}
}  // namespace

bool ClassStateResets::Add(std::function<void()> reset) {
    Resets().push_back({std::move(reset), false});
    return true;
}

bool ClassStateResets::AddSetting(std::function<void()> reset) {
    Resets().push_back({std::move(reset), true});
    return true;
}

void ClassStateResets::ResetAll() {
    for (const Reset& reset : Resets()) reset.run();
}

void ClassStateResets::ResetGameState() {
    for (const Reset& reset : Resets())
        if (!reset.setting) reset.run();
}

}  // namespace engine
