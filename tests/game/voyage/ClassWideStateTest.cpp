// Every class-wide field of the game's behaviours, across the subsystems:
// what one test writes, the next test's harness has put back.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/headless/Harness.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/encounters/store3.h"
#include "game/minigames/AstroidGameobject.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/ShipStats.h"

using namespace starhop;

// Each row pairs a write with a check that the field holds its starting value. Under the first
// harness the check must turn false right after the write; under the second it must hold again. A
// field without a row is not covered, so a new class-wide field needs one here.
TEST(ClassWideState, ANewHarnessBringsBackTheStartingValues) {
    struct Field {
        const char* name;
        std::function<void()> write;
        std::function<bool()> atStart;  // the value the header gives
    };
    // A written value has to differ from the starting one, so Shipmoving, which starts true, is
    // written false. GotSickness is set through BeingSick() on a temporary and read through
    // IsSick(). The largeAnimal check looks at the length and the first entry only: {"moose"}
    // fails it with length 1 instead of 12.
    const Field fields[] = {
        {"ShipStats::currency", [] { ShipStats::currency = -40; }, [] { return ShipStats::currency == 0; }},
        {"ShipStats::Fuel", [] { ShipStats::Fuel = 55.0f; }, [] { return ShipStats::Fuel == 0.0f; }},
        {"ShipStats::Food", [] { ShipStats::Food = 12.0f; }, [] { return ShipStats::Food == 0.0f; }},
        {"MovingSpeed::speed", [] { MovingSpeed::speed = 7.0f; }, [] { return MovingSpeed::speed == 0.0f; }},
        {"MovingSpeed::Shipmoving", [] { MovingSpeed::Shipmoving = false; }, [] { return MovingSpeed::Shipmoving; }},
        {"MovingSpeed::Stoponplanet", [] { MovingSpeed::Stoponplanet = true; },
         [] { return !MovingSpeed::Stoponplanet; }},
        {"ShipmatesStats1::Health", [] { ShipmatesStats1::Health = 77; }, [] { return ShipmatesStats1::Health == 0; }},
        {"ShipmatesStats1::Sick", [] { ShipmatesStats1::Sick = "Sick"; }, [] { return ShipmatesStats1::Sick.empty(); }},
        {"ShipmatesStats1::Dead", [] { ShipmatesStats1::Dead = true; }, [] { return !ShipmatesStats1::Dead; }},
        {"ShipmatesStats1::GotSickness", [] { ShipmatesStats1().BeingSick(); },
         [] { return !ShipmatesStats1::IsSick(); }},
        {"ShipmatesStats2::Health", [] { ShipmatesStats2::Health = 77; }, [] { return ShipmatesStats2::Health == 0; }},
        {"ShipmatesStats2::Sick", [] { ShipmatesStats2::Sick = "Sick"; }, [] { return ShipmatesStats2::Sick.empty(); }},
        {"ShipmatesStats2::Dead", [] { ShipmatesStats2::Dead = true; }, [] { return !ShipmatesStats2::Dead; }},
        {"ShipmatesStats2::GotSickness", [] { ShipmatesStats2().BeingSick(); },
         [] { return !ShipmatesStats2::IsSick(); }},
        {"ShipmatesStats2::StartGame", [] { ShipmatesStats2::StartGame = true; },
         [] { return !ShipmatesStats2::StartGame; }},
        {"MiniMapPointanClick::Raycaston", [] { MiniMapPointanClick::Raycaston = true; },
         [] { return !MiniMapPointanClick::Raycaston; }},
        {"AstroidGameobject::StartPostion", [] { AstroidGameobject::StartPostion = {4.0f, 5.0f, 6.0f}; },
         [] { return AstroidGameobject::StartPostion == engine::Vector3(0.0f); }},
        {"store3::largeAnimal", [] { store3::largeAnimal = {"moose"}; },
         [] { return store3::largeAnimal.Length() == 12 && store3::largeAnimal.front() == "bear"; }},
        {"store3::animalsString", [] { store3::animalsString = "moose"; },
         [] { return store3::animalsString.empty(); }},
    };
    {
        // The braces end this harness before the next one is made, so the two never exist at once.
        engine::Harness earlier;
        for (const Field& field : fields) {
            field.write();
            // Without this check, a row whose write equals the starting value would pass the last
            // loop though nothing had been put back.
            ASSERT_FALSE(field.atStart()) << field.name << " was not written";
        }
    }
    engine::Harness next;
    // No frame is stepped first, so the values must be back as soon as the constructor returns.
    // EXPECT instead of ASSERT lets one run name each field that was left over.
    for (const Field& field : fields) EXPECT_TRUE(field.atStart()) << field.name;
}
