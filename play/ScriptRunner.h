#pragma once
// Plays a script (engine/testing/Script.h) through a Harness: pointer and
// button input goes in through the same queue a finger's does, frames advance
// only on `frames`, `wait`, `tap`, `hold`, `click` and a tapped `key` or `pad`, always at the
// harness's fixed frame time, and `dump` / `expect` read a StateSnapshot.
//
// The first scene in build order is built before the first line other than
// `seed` runs, so a seed at the top of a script also covers building it.
#include <cstddef>
#include <ostream>
#include <cstdint>
#include <string>

#include "engine/input/ButtonHolders.h"
#include "engine/input/GamepadBindings.h"

namespace engine {

class Harness;
struct ScriptCommand;

class ScriptRunner {
public:
    // Exit statuses.
    static constexpr int kPassed = 0;     // ran to its end
    static constexpr int kFailed = 1;     // an expect did not hold
    static constexpr int kMalformed = 2;  // a malformed line, an unknown name, or the run could not go on

    // `out` takes dumps and log lines; `errors` the one message of a failure,
    // as "<source>:<line>: <what>".
    ScriptRunner(Harness& harness, std::ostream& out, std::ostream& errors);

    int Run(const std::string& text, const std::string& source);
    // Reads and runs a file; one that cannot be read is kMalformed.
    int RunFile(const std::string& path);

    // Builds the first scene in build order now, unless a scene is active or
    // none is registered; objects wake in the next frame. A recorded run
    // starts with this too, after seeding, so that its script replays.
    static void BuildFirstScene();

private:
    // Returns false when an expectation failed (already reported).
    bool Execute(const ScriptCommand& command, const std::string& source);
    std::string Where(const std::string& source, int line) const;

    Harness& harness_;
    std::ostream& out_;
    std::ostream& errors_;
    std::size_t logShown_ = 0;
    bool started_ = false;
    // The generator's seed as the run began: what a restarted game is seeded with.
    std::uint64_t runSeed_ = 0;
    // `pad` lines go through a gamepad's bindings, as a host's pad does.
    ButtonHolders padHolders_;
    GamepadBindings pads_{padHolders_};
};

}  // namespace engine
