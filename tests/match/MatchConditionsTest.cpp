/*
 * Checks the match conditions helpers: weather codes, texts and icons drawn from a ground's
 * climate thresholds by a roll, the week's forecast moving on, the bands behind pitch, rain and
 * ball-age words and icons, and the rain class and seam help taken from a climate's monthly high
 * and rain days. The later tests build the step-test world and start a first-class computer match,
 * then drive its pitch through UpdatePitch steps or check the hours it was given. The pure lookups
 * need no world, and the Climate values are built in the test itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "match/Conditions.h"
#include "match/StepTestWorld.h"

namespace ravel {
namespace {

using namespace test;

TEST(MatchConditions, WeatherCodeByTheClimateThresholds) {
    BuildWorld();  // thresholds 20, 40, 60, 80, 95
    const Ground& ground = g_world.mv_grounds[0];
    struct Case {
        int roll;
        int32_t code;
        const char* text;
    };
    // A roll equal to a threshold already takes the next code up: 19 is Sunny, 20 is Fine, and 95
    // and 100 are both Rain.
    const Case cases[] = {
        {0, WEATHER_SUNNY, "Sunny"},        {19, WEATHER_SUNNY, "Sunny"},   {20, WEATHER_FINE, "Fine"},
        {45, WEATHER_OVERCAST, "Overcast"}, {79, WEATHER_CLOUDY, "Cloudy"}, {80, WEATHER_SHOWERS, "Showers"},
        {95, WEATHER_RAIN, "Rain"},         {100, WEATHER_RAIN, "Rain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(WeatherCode(ground, c.roll), c.code);
        EXPECT_STREQ(WeatherText(WeatherCode(ground, c.roll)), c.text);
        // The icon is an offset by the code: from 104 with the flag unset, from 113 with it set.
        EXPECT_EQ(WeatherIcon(ground, c.roll, false), 104 + c.code);
        EXPECT_EQ(WeatherIcon(ground, c.roll, true), 113 + c.code);
    }
}

// Seeded so that the one new day drawn is the same on every run.
TEST(MatchConditions, ForecastMovesOnADayAndKeepsAWeek) {
    SeedRand(3);
    Climate climate;
    climate.mv_outlook = {1, 2, 3, 4, 5, 6, 7};
    AdvanceForecast(climate);
    ASSERT_EQ(climate.mv_outlook.size(), 7u);
    // Every day shifts down one place, so index 0 now holds 2 and index 5 holds 7, and a new roll
    // in 0..100 fills the last place.
    EXPECT_EQ(climate.mv_outlook[0], 2);
    EXPECT_EQ(climate.mv_outlook[5], 7);
    EXPECT_GE(climate.mv_outlook[6], 0);
    EXPECT_LE(climate.mv_outlook[6], 100);

    Climate empty;
    // An empty outlook is filled to a whole week rather than shifted.
    AdvanceForecast(empty);
    EXPECT_EQ(empty.mv_outlook.size(), 7u);
}

TEST(MatchConditions, PitchWordsAndIcons) {
    struct Case {
        float value;
        int32_t bounceIcon, turnIcon;
    };
    // Bands start at 123 and 128 below 2.0 and go up to 127 and 132; 10.1 still falls in the top
    // band, while 10.2 and any negative value give 86 for both icons.
    const Case cases[] = {{0.0f, 123, 128},  {1.9f, 123, 128}, {2.0f, 124, 129}, {9.9f, 127, 132},
                          {10.1f, 127, 132}, {10.2f, 86, 86},  {-0.1f, 86, 86}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PitchBounceIcon(c.value), c.bounceIcon);
        EXPECT_EQ(PitchTurnIcon(c.value), c.turnIcon);
        // Text is never empty, even for a value outside the bands.
        EXPECT_GT(std::strlen(PitchBounceText(c.value)), 0u);
        EXPECT_GT(std::strlen(PitchTurnText(c.value)), 0u);
    }
    EXPECT_STREQ(BallAgeText(100.0f), "New");
    EXPECT_STREQ(BallAgeText(5.0f), "Very old");
    EXPECT_STREQ(PitchWearText(0.0f), "Fresh");
    EXPECT_STREQ(PitchWearText(7.0f), "Crumbling");
    EXPECT_STREQ(MonthName(1), "January");
    EXPECT_STREQ(MonthName(12), "December");
    EXPECT_STREQ(MonthName(13), "");
}

TEST(MatchConditions, RainAndBallAgeIcons) {
    struct Rain {
        float level;
        int32_t icon;
    };
    // Below 15 the icon is 111, from 15 through 60 it is 112, and above 60 it is 113.
    for (const Rain& c : {Rain{0.0f, 111}, Rain{14.9f, 111}, Rain{15.0f, 112}, Rain{60.0f, 112},
                          Rain{60.1f, 113}, Rain{100.0f, 113}}) {
        EXPECT_EQ(RainIcon(c.level), c.icon) << c.level;
    }
    struct Age {
        int32_t overs, icon;
    };
    // The age icon counts bands of overs, 0-9, 10-19, 20-34, 35-49 and 50-64, and stops at 5 from
    // 65 on.
    for (const Age& c : {Age{0, 0}, Age{9, 0}, Age{10, 1}, Age{19, 1}, Age{20, 2}, Age{34, 2}, Age{35, 3},
                         Age{49, 3}, Age{50, 4}, Age{64, 4}, Age{65, 5}, Age{140, 5}}) {
        EXPECT_EQ(BallAgeIcon(c.overs), c.icon) << c.overs;
    }
}

TEST(MatchConditions, PitchWearsAndTurnsMoreAsTheMatchGoesOn) {
    BuildWorld();
    Match& match = StartComputerMatch(COMP_FC);
    // Turn starts just under its cap of 9.9, and bounce just above zero, to test both limits.
    match.mf_turn = 9.8f;
    match.mf_bounce = 0.05f;
    float turn = match.mf_turn;
    for (int over = 0; over < 400; ++over) match.UpdatePitch(PITCH_OVER);
    match.UpdatePitch(PITCH_OVERNIGHT);
    EXPECT_GE(match.mf_turn, turn);
    EXPECT_LE(match.mf_turn, 9.9f);
    EXPECT_GE(match.mf_bounce, 0.0f);
    // The wear after the night equals 400 overs at the per-over rate, so the overnight step adds
    // no wear.
    EXPECT_NEAR(match.mf_pitchWear, 400 * match.mf_wear, 1e-3);
}

TEST(MatchConditions, RainClassFromTheMonthsRainDaysAndWarmth) {
    struct Case {
        int month, high, rainDays;
        int32_t rainClass;
    };
    const Case cases[] = {
        {5, 18, 12, 7},   // a mild maritime May: long rain
        {4, 13, 10, 7},   // a cold April: a wet ground slow to dry
        {3, 6, 10, 8},    // colder still, no more than at 12 degrees
        {6, 30, 12, 5},   // as many rain days in a hot month: storms
        {7, 24, 12, 6},   // halfway between
        {8, 40, 3, 1},    // a dry hot month
        {9, 15, 40, 10},  // beyond the scale
        {1, 20, 0, 0},    // no rain days
    };
    // One Climate serves every case; each case writes only its own month, index 0 being the high
    // and index 1 the rain days.
    Climate climate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        climate.m_monthly[c.month - 1][0] = c.high;
        climate.m_monthly[c.month - 1][1] = c.rainDays;
        EXPECT_EQ(RainClass(&climate, c.month), c.rainClass);
    }
    // An out-of-range month and a null climate both give class 0.
    EXPECT_EQ(RainClass(&climate, 13), 0);
    EXPECT_EQ(RainClass(nullptr, 5), 0);
}

TEST(MatchConditions, ACoolMonthLeavesThePitchGreen) {
    struct Case {
        int month, high;
        float help;
    };
    const Case cases[] = {
        {4, 13, 1.0f},                        // an English April: wholly green
        {5, 17, 0.5f},                        // its May: half so
        {9, 19, 1.0f / 6.0f}, {7, 22, 0.0f},  // a summer month dries it out
        {1, 35, 0.0f},        {10, 5, 1.0f},
    };
    Climate climate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        climate.m_monthly[c.month - 1][0] = c.high;
        EXPECT_NEAR(SeamHelp(&climate, c.month), c.help, 1e-5f);
    }
    EXPECT_EQ(SeamHelp(&climate, 0), 0.0f);
    EXPECT_EQ(SeamHelp(&climate, 13), 0.0f);
    EXPECT_EQ(SeamHelp(nullptr, 4), 0.0f);
}

// The match takes the help of its ground's climate in its month, and a green
// pitch takes turn more slowly as it wears.
TEST(MatchConditions, AGreenPitchTakesTurnMoreSlowly) {
    BuildWorld();
    Match& match = StartComputerMatch(COMP_FC);
    // A started match's seam help is the one its climate gives for its start month.
    EXPECT_FLOAT_EQ(match.mf_seamHelp, SeamHelp(ClimateById(match.mi_climate), match.m_startDate.m_month));
    // Each call resets help and turn but not the wear, which keeps building from one call to the
    // next.
    auto turnGained = [&](float help) {
        match.mf_seamHelp = help;
        match.mf_turn = 2.0f;
        for (int over = 0; over < 90; ++over) match.UpdatePitch(PITCH_OVER);
        match.UpdatePitch(PITCH_AFTER_LUNCH);
        match.UpdatePitch(PITCH_OVERNIGHT);
        return match.mf_turn - 2.0f;
    };
    const float dry = turnGained(0.0f);
    const float green = turnGained(1.0f);
    EXPECT_GT(dry, 0.0f);
    EXPECT_GT(green, 0.0f);
    // Full green help leaves 0.4 of the turn that a dry pitch gains.
    EXPECT_NEAR(green, dry * 0.4f, 1e-3f);
}

TEST(MatchConditions, StandardHoursWhenACompetitionHoldsNone) {
    BuildWorld();
    // With the first competition's conditions cleared, the match has to fall back on standard
    // hours, which must still run in order and set a positive number of overs for the day.
    g_world.mv_competitions[0].mv_conditions.clear();
    Match& match = StartComputerMatch(COMP_FC);
    EXPECT_LT(match.m_rules.m_times[TIME_START].m_hour, match.m_rules.m_times[TIME_LUNCH].m_hour);
    EXPECT_LT(match.m_rules.m_times[TIME_TEA].m_hour, match.m_rules.m_times[TIME_CLOSE].m_hour);
    EXPECT_GT(match.m_rules.m_oversForDay, 0);
}

}  // namespace
}  // namespace ravel
