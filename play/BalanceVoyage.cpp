/*
 * Runs one voyage frame by frame until the pilot finishes or the frame limit is reached, sampling
 * supplies on the way. The outcome is then copied from the pilot, and the cause of a loss is read
 * from the ship and crew state as the last frame left it.
 */
#include "play/BalanceVoyage.h"

#include "engine/loop/SceneManager.h"
#include "engine/platform/headless/Harness.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/voyage/ShipStats.h"
#include "scenes/builders/Scenes.h"

namespace starhop {

namespace {

// Far more frames than any voyage takes.
constexpr long kMostFrames = 60L * 60 * 15;

VoyageCourse::Supplies Aboard() { return {ShipStats::currency, ShipStats::Fuel, ShipStats::Food}; }

std::string LostTo() {
    // Meant for a lost voyage: whatever is not dry counts as crew. Empty tanks with one shipmate
    // alive give "fuel".
    const bool dry = ShipStats::Fuel <= 0.0f, crewGone = ShipmatesStats1::Dead && ShipmatesStats2::Dead;
    return dry && crewGone ? "fuel and crew" : dry ? "fuel" : "crew";
}

}  // namespace

VoyageCourse PlayBalanceVoyage(Difficulty::Level level, DemoPilot::Style style, std::uint64_t seed) {
    engine::Harness harness(1280, 720, seed);
    Difficulty::Choose(level);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
    DemoPilot pilot(style);
    VoyageCourse course;
    bool departed = false;
    for (; course.frames < kMostFrames && !pilot.finished(); ++course.frames) {
        // The pilot queues its input before the step and looks for charted hops after it.
        pilot.BeforeFrame();
        harness.Step(1);
        pilot.AfterFrame();
        // Entry 0 is the departure, so the list holds hops + 1 entries; two hops charted in one
        // frame would get equal supplies.
        if (!departed && pilot.Reached("departed")) {
            departed = true;
            course.byHop.push_back(Aboard());
        }
        while (departed && static_cast<int>(course.byHop.size()) <= pilot.hops()) course.byHop.push_back(Aboard());
    }
    course.finished = pilot.finished();
    course.won = pilot.won();
    course.hops = pilot.hops();
    if (course.finished && !course.won) course.lostTo = LostTo();
    for (const DemoPilot::Milestone& milestone : pilot.milestones()) course.story.push_back(milestone.line);
    return course;
}

}  // namespace starhop
