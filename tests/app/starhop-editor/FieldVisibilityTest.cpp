#include <gtest/gtest.h>

#include "app/starhop-editor/FieldVisibility.h"

namespace starhop {
namespace {

using FilterType = NoiseSettings::FilterType;

struct FilterCase {
    FilterType type;
    bool simpleShown, ridgidShown;
};

// Each record shows only for its own filter type; a type outside the
// enumeration shows neither.
TEST(FieldVisibility, NoiseRecordsFollowTheFilterType) {
    const FilterCase cases[] = {
        {FilterType::Simple, true, false},
        {FilterType::Ridgid, false, true},
        {static_cast<FilterType>(7), false, false},
    };
    for (const FilterCase& c : cases) {
        NoiseSettings settings;
        settings.filterType = c.type;
        EXPECT_EQ(FieldVisibility::Shown(NoiseSettings::simpleNoiseSettingsAttribute, settings), c.simpleShown)
            << static_cast<int>(c.type);
        EXPECT_EQ(FieldVisibility::Shown(NoiseSettings::ridgidNoiseSettingsAttribute, settings), c.ridgidShown)
            << static_cast<int>(c.type);
    }
}

TEST(FieldVisibility, BooleanSourcesShowWhileTrueAndUnknownSourcesShow) {
    const ConditionalHideAttribute byBool("showDetail");
    EXPECT_TRUE(FieldVisibility::Shown(byBool, FieldVisibility::Source{true, 1}));
    EXPECT_FALSE(FieldVisibility::Shown(byBool, FieldVisibility::Source{true, 0}));
    // The bool form keeps enumIndex 0, which must not make a false flag show.
    EXPECT_EQ(byBool.enumIndex, 0);

    const ConditionalHideAttribute misspelt("filterTyp", 1);
    EXPECT_FALSE(FieldVisibility::SourceField(NoiseSettings{}, misspelt.conditionalSourceField));
    EXPECT_TRUE(FieldVisibility::Shown(misspelt, NoiseSettings{}));
}

}  // namespace
}  // namespace starhop
