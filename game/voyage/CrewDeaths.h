#pragma once
// What the voyage must know of its crew: whether each shipmate has died. The
// voyage is a floor below the crew, so the flags live here and the crew points
// at them: ShipmatesStats1::Dead and ShipmatesStats2::Dead are references to
// these, under the names that tests, scripts and state dumps use. The lose
// check reads them without knowing the crew.
namespace starhop {

struct CrewDeaths {
    inline static bool firstShipmateDead = false;
    inline static bool secondShipmateDead = false;

    // The voyage is lost when both have died.
    static bool Both();
};

}  // namespace starhop
