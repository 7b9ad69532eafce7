/*
 * Checks the Player type against fixed tables: the words and colours shown for roles, skills,
 * morale and injuries, age and club on the game date, contract end dates, country eligibility,
 * skill means, the on-file record layout and wage setting. Each test sets a few fields on a local
 * Player and, where the result depends on the game date or on the world's teams and countries,
 * first writes those into the shared globals g_cricket and g_world. The tables put cases on both
 * sides of each band edge and include values outside the valid range, so moving a boundary fails
 * on a named row. SetWageTest adds a club, a player with set skills and a fixed random seed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "season/GameState.h"
#include "world/DbFile.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {
namespace {

class PlayerTest : public ::testing::Test {
protected:
    // Tests write g_cricket.m_date and resize g_world's lists, so the state is reset on both ends
    // to keep each test independent of the order in which tests run.
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
};

// Positions 1 to 11 map to five roles in bands (1–2, 3–5, 6–7, 8–9, 10–11); 0, 12 and -1 fall
// outside and read "?". Hand 0 is right, 1 is left, and any other value gives a blank.
TEST_F(PlayerTest, BattingWords) {
    const struct {
        int m_position;
        const char* m_code;
        const char* m_text;
    } roles[] = {
        {0, "?", "?"},
        {1, "OP", "Opener"},
        {2, "OP", "Opener"},
        {3, "MO", "Middle Order"},
        {5, "MO", "Middle Order"},
        {6, "AR", "All Rounder"},
        {7, "AR", "All Rounder"},
        {8, "LO", "Late Order"},
        {9, "LO", "Late Order"},
        {10, "TE", "Tail Ender"},
        {11, "TE", "Tail Ender"},
        {12, "?", "?"},
        {-1, "?", "?"},
    };
    Player p;
    for (const auto& r : roles) {
        p.m_batPosition = r.m_position;
        EXPECT_STREQ(p.BattingPositionCode(), r.m_code) << r.m_position;
        EXPECT_STREQ(p.BattingPositionText(), r.m_text) << r.m_position;
    }
    const struct {
        int m_hand;
        const char* m_code;
        const char* m_text;
    } hands[] = {{0, "RHB", "Right"}, {1, "LHB", "Left"}, {2, " ", " "}};
    for (const auto& h : hands) {
        p.m_batHand = h.m_hand;
        EXPECT_STREQ(p.BattingHandCode(), h.m_code);
        EXPECT_STREQ(p.BattingHandText(), h.m_text);
    }
}

// A keeper flag of 1 replaces the bowling words with the keeper's own, while 2 leaves the bowling
// type in charge but still changes the fielding text. Otherwise arm 0 or 1 chooses the side and
// types 1 to 6 the style. Types 7 and -1 read blank, and field positions 0 to 3 give the fielding
// words.
TEST_F(PlayerTest, BowlingAndFieldingWords) {
    const struct {
        int m_keeper, m_arm, m_type, m_fieldPosition;
        const char* m_code;
        const char* m_text;
        const char* m_fielding;
    } cases[] = {
        {1, 0, 3, 0, "WK", "Wicket Keeper", "Wicket Keeper"},
        {2, 0, 0, 1, "-", "None", "Occ. Wicket Keeper"},
        {0, 0, 0, 0, "-", "None", "Mid/Covers"},
        {0, 0, 1, 1, "RF", "Right Arm Fast", "Slips"},
        {0, 0, 2, 2, "RFM", "Right Arm Fast Medium", "Boundary"},
        {0, 0, 3, 3, "RMF", "Right Arm Medium Fast", "None"},
        {0, 0, 4, 0, "RM", "Right Arm Medium", "Mid/Covers"},
        {0, 0, 5, 0, "OS", "Right Arm Off Spin", "Mid/Covers"},
        {0, 0, 6, 0, "LS", "Right Arm Leg Spin", "Mid/Covers"},
        {0, 1, 1, 0, "LF", "Left Arm Fast", "Mid/Covers"},
        {0, 1, 2, 0, "LFM", "Left Arm Fast Medium", "Mid/Covers"},
        {0, 1, 3, 0, "LMF", "Left Arm Medium Fast", "Mid/Covers"},
        {0, 1, 4, 0, "LM", "Left Arm Medium", "Mid/Covers"},
        {0, 1, 5, 0, "SLA", "Slow Left Arm", "Mid/Covers"},
        {0, 1, 6, 0, "CHI", "Left Arm Chinaman", "Mid/Covers"},
        {0, 0, 7, 0, " ", " ", "Mid/Covers"},
        {0, 1, -1, 0, " ", " ", "Mid/Covers"},
    };
    Player p;
    for (const auto& c : cases) {
        p.m_keeper = c.m_keeper;
        p.m_bowlArm = c.m_arm;
        p.m_bowlType = c.m_type;
        p.m_fieldPosition = c.m_fieldPosition;
        // The three expectations share one row, so the trace names the row in any failure.
        SCOPED_TRACE(c.m_text);
        EXPECT_STREQ(p.BowlingTypeCode(), c.m_code);
        EXPECT_STREQ(p.BowlingTypeText(), c.m_text);
        EXPECT_STREQ(p.FieldingText(), c.m_fielding);
    }
}

// Morale bands run below 10, 10–24, 25–49, then from 50, 60, 70 and 80 in steps of ten, and 90
// upward; -5 and 100 land in the end bands.
TEST_F(PlayerTest, MoraleAndAbilityBands) {
    const struct {
        int m_morale;
        const char* m_text;
    } morale[] = {{-5, "Rock bottom"}, {9, "Rock bottom"}, {10, "Very poor"}, {24, "Very poor"},
                  {25, "Poor"},        {49, "Poor"},       {50, "Ok"},        {60, "Good"},
                  {70, "Very good"},   {80, "Excellent"},  {89, "Excellent"}, {90, "Superb"},
                  {100, "Superb"}};
    Player p;
    for (const auto& m : morale) {
        p.m_morale = m.m_morale;
        EXPECT_STREQ(p.MoraleText(), m.m_text) << m.m_morale;
    }
    // Each morale word has a colour of its own, the same across its band.
    const auto colourAt = [&p](int value) {
        p.m_morale = value;
        return p.MoraleColour();
    };
    // Both ends of the Poor band share a colour, and the 49/50 edge changes it.
    EXPECT_EQ(colourAt(25), colourAt(49));
    EXPECT_NE(colourAt(49), colourAt(50));
    EXPECT_EQ(colourAt(-5), colourAt(9));
    const struct {
        int m_rating;
        const char* m_word;
    } ability[] = {{0, "Bad"},          {19, "Bad"},         {20, "Poor"}, {39, "Poor"},  {40, "Mediocre"},
                   {59, "Mediocre"},    {60, "Good"},        {74, "Good"}, {75, "Great"}, {87, "Great"},
                   {88, "World Class"}, {99, "World Class"}, {100, "Bad"}, {-3, "Bad"}};
    // Ability bands are 0–19, 20–39, 40–59, 60–74, 75–87 and 88–99; 100 and -3 lie outside the
    // scale and read Bad, not World Class.
    for (const auto& a : ability) EXPECT_STREQ(AbilityWord(a.m_rating), a.m_word) << a.m_rating;
}

// The three trailing 1s would pull a seven-skill mean far lower, so "Great" here shows that only
// the first four batting skills count.
TEST_F(PlayerTest, RatingWordsUseTruncatedMeans) {
    Player p;
    // Batting: (88 + 88 + 88 + 87) / 4 = 87.75, truncated to 87.
    const int bat[7] = {88, 88, 88, 87, 1, 1, 1};
    std::memcpy(p.m_batSkill, bat, sizeof bat);
    EXPECT_STREQ(p.BattingRatingWord(), "Great");
    // The word's colour is its band's, from the same truncated mean.
    EXPECT_EQ(p.BattingRatingColour(), AbilityColour(75));
    EXPECT_NE(p.BattingRatingColour(), AbilityColour(88));
    // The sum is now 352, whose mean of exactly 88 reaches the World Class edge.
    p.m_batSkill[3] = 88;
    EXPECT_STREQ(p.BattingRatingWord(), "World Class");
    EXPECT_EQ(p.BattingRatingColour(), AbilityColour(99));
    EXPECT_EQ(AbilityColour(100), AbilityColour(0)) << "past the scale reads Bad";

    // Bowling mean (40+40+40+39)/4 = 39.75 truncates to 39, just under Poor's upper edge of 39. A
    // keeper, flag 1 or 2, is rated instead by the keeping mean (80+70)/2 = 75, which is Great.
    const int bowl[4] = {40, 40, 40, 39};
    std::memcpy(p.m_bowlSkill, bowl, sizeof bowl);
    p.m_keepSkill[0] = 80;
    p.m_keepSkill[1] = 70;
    EXPECT_STREQ(p.BowlingRatingWord(), "Poor");
    p.m_keeper = 2;  // keepers are rated by their keeping
    EXPECT_STREQ(p.BowlingRatingWord(), "Great");
    p.m_keeper = 1;
    EXPECT_STREQ(p.BowlingRatingWord(), "Great");
    EXPECT_EQ(p.BowlingRatingColour(), AbilityColour(75));
}

// Negative days are printed as a raw count. From 0 up, each row sits at a band edge, so shifting a
// threshold by one day breaks a row; 384 is still "about a year" and 385 is "over a year".
TEST_F(PlayerTest, InjuryLengthWords) {
    const struct {
        int m_days;
        const char* m_text;
    } cases[] = {
        {-4, "-4 days"},
        {0, "a few days"},
        {1, "a day"},
        {2, "two days"},
        {5, "five days"},
        {6, "about a week"},
        {8, "about a week"},
        {9, "about ten days"},
        {10, "about ten days"},
        {11, "about two weeks"},
        {14, "about two weeks"},
        {16, "nearly three weeks"},
        {18, "about three weeks"},
        {24, "nearly four weeks"},
        {30, "nearly four weeks"},
        {31, "about a month"},
        {38, "about six weeks"},
        {52, "about two months"},
        {66, "about ten weeks"},
        {78, "about three months"},
        {104, "about three months"},
        {105, "about four months"},
        {131, "about five months"},
        {165, "about six months"},
        {200, "about seven months"},
        {230, "about eight months"},
        {260, "about nine months"},
        {290, "about ten months"},
        {320, "about eleven months"},
        {349, "about eleven months"},
        {350, "about a year"},
        {384, "about a year"},
        {385, "over a year"},
    };
    Player p;
    for (const auto& c : cases) {
        p.m_daysOut = c.m_days;
        EXPECT_EQ(p.InjuryLengthText(), c.m_text) << c.m_days;
    }
}

// The player is born on 15 June 1980. On 14 June 2006 he is still 25 and on the 15th he turns 26,
// so both month and day decide whether this year's birthday has passed.
TEST_F(PlayerTest, AgeOnTheGameDate) {
    Player p;
    p.m_birthDay = 15;
    p.m_birthMonth = 6;
    p.m_birthYear = 1980;
    const struct {
        int m_day, m_month, m_year, m_age;
    } cases[] = {
        {14, 6, 2006, 25}, {15, 6, 2006, 26}, {1, 5, 2006, 25}, {1, 7, 2006, 26}, {31, 12, 2006, 26}};
    for (const auto& c : cases) {
        g_cricket.m_date.m_day = c.m_day;
        g_cricket.m_date.m_month = c.m_month;
        g_cricket.m_date.m_year = c.m_year;
        EXPECT_EQ(p.Age(), c.m_age) << c.m_day << "/" << c.m_month;
    }
}

// Months 4 to 9 give the north club and 10 to 3 the south. If the season's club is 0, the other
// club is used; when neither is set (0 or -1), the result is 0.
TEST_F(PlayerTest, CurrentClubByHemisphereSeason) {
    const struct {
        int m_north, m_south, m_month, m_club;
    } cases[] = {
        {1001, 1500, 4, 1001}, {1001, 1500, 9, 1001}, {1001, 1500, 10, 1500}, {1001, 1500, 3, 1500},
        {0, 1500, 6, 1500},    {1001, 0, 12, 1001},   {0, 0, 6, 0},           {-1, -1, 1, 0},
    };
    Player p;
    for (const auto& c : cases) {
        p.m_northClub = c.m_north;
        p.m_southClub = c.m_south;
        g_cricket.m_date.m_month = c.m_month;
        EXPECT_EQ(p.CurrentClub(), c.m_club) << c.m_north << " " << c.m_south << " " << c.m_month;
    }
}

// A surname that fits the width stays whole. Otherwise it keeps width − 2 letters and a full stop:
// at width 10, "Fairweather" becomes 8 letters, "Fairweat.". Widths of 2 or less, down to negative
// ones, leave only ".".
TEST_F(PlayerTest, ShortNameCutsWithAFullStop) {
    Player p;
    std::strcpy(p.m_surname, "Fairweather");
    const struct {
        int m_width;
        const char* m_text;
    } cases[] = {{999, "Fairweather"},
                 {11, "Fairweather"},
                 {10, "Fairweat."},
                 {5, "Fai."},
                 {2, "."},
                 {1, "."},
                 {0, "."},
                 {-7, "."}};
    for (const auto& c : cases) EXPECT_EQ(p.ShortName(c.m_width), c.m_text) << c.m_width;

    // A surname filling its whole field has no terminator of its own.
    std::memset(p.m_surname, 'x', sizeof p.m_surname);
    EXPECT_EQ(p.ShortName(20), std::string(18, 'x') + ".");
    EXPECT_EQ(p.ShortName(9999), std::string(sizeof p.m_surname, 'x'));
}

// Kind 1 ends on Apr 30 and kind 2 on Oct 31. In a month up to the end month, the current season
// counts as the first: April 2006 with 2 seasons gives 2007, but May gives 2008. Likewise, October
// with 1 season gives 2006 and November gives 2007.
TEST_F(PlayerTest, ContractEndDates) {
    const struct {
        int m_month, m_kind, m_seasons;
        const char* m_text;
    } cases[] = {
        {4, 1, 2, "Apr 30 2007"},  {5, 1, 2, "Apr 30 2008"},  {1, 1, 1, "Apr 30 2006"},
        {10, 2, 1, "Oct 31 2006"}, {11, 2, 1, "Oct 31 2007"}, {6, 2, 3, "Oct 31 2008"},
    };
    for (const auto& c : cases) {
        g_cricket.m_date.m_month = c.m_month;
        g_cricket.m_date.m_year = 2006;
        EXPECT_EQ(ContractEndDateText(c.m_kind, c.m_seasons), c.m_text);
    }
}

// Country ids 2, 7 and 9 are stored at indexes 0 to 2, so lookups must go by id, not by index.
// Only 9 carries group 4. The rows fix which nationality, second nationality and group pairs pass:
// 9 may play for 2 but not for 7, and 5 matches no entry.
TEST_F(PlayerTest, CountryEligibility) {
    g_world.mv_countries.resize(3);
    g_world.mv_countries[0].m_id = 2;
    g_world.mv_countries[1].m_id = 7;
    g_world.mv_countries[2].m_id = 9;
    g_world.mv_countries[2].m_group = 4;

    const struct {
        int m_country, m_country2, m_for;
        bool m_ok;
    } cases[] = {
        {2, 0, 2, true}, {7, 0, 7, true},  {7, 2, 2, true},  {7, 0, 2, false}, {9, 0, 2, true},
        {7, 9, 2, true}, {7, 2, 9, false}, {9, 0, 7, false}, {7, 5, 2, false},  // 5 is no country
    };
    Player p;
    for (const auto& c : cases) {
        p.m_country = c.m_country;
        p.m_country2 = c.m_country2;
        EXPECT_EQ(p.IsEligibleFor(c.m_for), c.m_ok)
            << c.m_country << "/" << c.m_country2 << " for " << c.m_for;
    }
    // An unknown nationality never borrows the first country's group.
    g_world.mv_countries[0].m_group = 4;
    p.m_country = 5;
    p.m_country2 = 0;
    EXPECT_FALSE(p.IsEligibleFor(2));
    EXPECT_TRUE(p.IsOfCountry(5));
    EXPECT_FALSE(p.IsOfCountry(2));
}

// ClearContract zeroes only the wage and seasons of the side whose club id it is given; the other
// contract stays untouched.
TEST_F(PlayerTest, ContractsAndRatings) {
    Player p;
    p.m_northClub = 1001;
    p.m_southClub = 1500;
    p.m_northWage = 30000;
    p.m_northSeasons = 2;
    p.m_southWage = 20000;
    p.m_southSeasons = 3;
    p.ClearContract(1500);
    EXPECT_EQ(p.m_southWage, 0);
    EXPECT_EQ(p.m_southSeasons, 0);
    EXPECT_EQ(p.m_northWage, 30000);
    p.ClearContract(1001);
    EXPECT_EQ(p.m_northWage, 0);
    EXPECT_EQ(p.m_northSeasons, 0);

    const int bat[7] = {50, 60, 70, 80, 30, 10, 99};
    std::memcpy(p.m_batSkill, bat, sizeof bat);
    const int bowl[4] = {40, 20, 20, 20};
    std::memcpy(p.m_bowlSkill, bowl, sizeof bowl);
    p.m_keepSkill[0] = 5;
    p.m_keepSkill[1] = 15;
    // SkillMean is the ten-skill mean: the four batting skills 260, plus bowling 100, plus keeping
    // 20, give 380, and 380 / 10 = 38. The seventh batting skill, 99, does not enter it.
    EXPECT_EQ(p.OverallRating(), 300);
    EXPECT_FLOAT_EQ(p.SkillMean(), 38.0f);
    EXPECT_DOUBLE_EQ(p.BattingSkillMean(), 50.0);

    const struct {
        int m_type;
        float m_pace, m_spin;
    } values[] = {{0, 40.0f, 20.0f},  {1, 260.0f, 20.0f},  {2, 250.0f, 20.0f}, {3, 250.0f, 20.0f},
                  {4, 230.0f, 20.0f}, {5, 120.0f, 360.0f}, {6, 120.0f, 360.0f}};
    for (const auto& v : values) {
        p.m_bowlType = v.m_type;
        EXPECT_FLOAT_EQ(p.PaceValue(), v.m_pace) << v.m_type;
        EXPECT_FLOAT_EQ(p.SpinValue(), v.m_spin) << v.m_type;
    }

    // A default-built Player reads a mean of 1, not 0.
    Player empty;
    EXPECT_FLOAT_EQ(empty.SkillMean(), 1.0f);
}

// ResetStats clears every count and average in each block but keeps its team, player, season and
// kind. For block 5 the kind is 5 % 4 + 1 = 2.
TEST_F(PlayerTest, ResetStatsKeepsTheBlocksIdentity) {
    Player p;
    for (int b = 0; b < STATS_BLOCKS; ++b) {
        PlayerStats& s = p.m_stats[b];
        s.m_team = 1001;
        s.m_player = 12;
        s.m_season = 362;
        s.m_kind = b % 4 + 1;
        s.m_matches = 9;
        s.m_runs = 400;
        s.m_highestNotOut = 1;
        s.m_wickets = 20;
        s.m_bestMatchRuns = 55;
        s.m_haulsB = 2;
        s.m_battingAverage = 44.4;
        s.m_economy = 3.1;
    }
    p.ResetStats();
    for (const PlayerStats& s : p.m_stats) {
        EXPECT_EQ(s.m_team, 1001);
        EXPECT_EQ(s.m_player, 12);
        EXPECT_EQ(s.m_season, 362);
        EXPECT_EQ(s.m_matches, 0);
        EXPECT_EQ(s.m_runs, 0);
        EXPECT_EQ(s.m_highestNotOut, 0);
        EXPECT_EQ(s.m_wickets, 0);
        EXPECT_EQ(s.m_bestMatchRuns, 0);
        EXPECT_EQ(s.m_haulsB, 0);
        EXPECT_EQ(s.m_battingAverage, 0.0);
        EXPECT_EQ(s.m_economy, 0.0);
    }
    EXPECT_EQ(p.m_stats[5].m_kind, 2);
}

// Assembles a little-endian int32. The top byte is widened to unsigned before the 24-bit shift, so
// a byte of 0x80 or more does not shift into a signed int's sign bit.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    const uint8_t* p = bytes.data() + offset;
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The record written must be exactly sizeof(Player) bytes, with each field at a fixed offset. The
// table pins those offsets: stats blocks start at 576 and are 152 bytes apart, kind sits at +148
// and maidens at +64 within a block, and the reserved bytes start at 520.
TEST_F(PlayerTest, FileRecordFieldByField) {
    Player p;
    p.m_id = 4711;
    std::strcpy(p.m_firstName, "Tom");
    std::strcpy(p.m_surname, "Ashdown");
    p.m_birthYear = 1981;
    p.m_southClub = 1502;
    p.m_potential = 61;
    p.m_batSkill[6] = 77;
    p.m_bowlType = 5;
    p.m_keepSkill[1] = 33;
    p.m_condition = 87.5f;
    p.m_injured = 1;
    p.m_daysOut = 12;
    p.m_intlDuty = 1;
    p.m_generated = 1;
    p.m_reserved520[3] = 0xab;  // bytes of no known meaning travel too
    p.m_stats[STATS_SEASON_ODI].m_kind = KIND_ODI;
    p.m_stats[STATS_SEASON_ODI].m_maidens = 9;
    p.m_stats[STATS_CAREER_FC].m_highestNotOut = 1;
    p.m_stats[STATS_CAREER_FC].m_bowlingAverage = NO_BOWLING_AVERAGE;

    DbWriter w;
    IoPlayerRecord(w, p);
    const std::vector<uint8_t>& bytes = w.Bytes();
    ASSERT_EQ(bytes.size(), sizeof(Player));
    const struct {
        size_t m_offset;
        int32_t m_value;
    } ints[] = {{0, 4711},
                {340, 1981},
                {356, 1502},
                {408, 61},
                {448, 77},
                {460, 5},
                {508, 33},
                {548, 12},
                {576 + 7 * 152 + 148, KIND_ODI},
                {576 + 7 * 152 + 64, 9}};
    for (const auto& f : ints) EXPECT_EQ(Int32At(bytes, f.m_offset), f.m_value) << f.m_offset;
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[4]), "Tom");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[30]), "Ashdown");
    // Condition is compared by its bit pattern, copied out of the int32 at 536, so the float's
    // bytes must be stored unchanged.
    const int32_t condition = Int32At(bytes, 536);
    float read = 0.0f;
    std::memcpy(&read, &condition, 4);
    EXPECT_EQ(read, 87.5f);
    EXPECT_EQ(bytes[540], 1);
    EXPECT_EQ(bytes[553], 1);
    EXPECT_EQ(bytes[569], 1);
    EXPECT_EQ(bytes[523], 0xab);
    // Offset 28 in the first block holds the career first-class highest-not-out flag, which places
    // STATS_CAREER_FC as block 0.
    EXPECT_EQ(bytes[576 + 28], 1);

    // Reading the bytes back must leave the reader not bad and the Player byte-for-byte equal to
    // the one written, reserved bytes included.
    DbReader r(bytes);
    Player back;
    IoPlayerRecord(r, back);
    EXPECT_FALSE(r.Bad());
    EXPECT_EQ(std::memcmp(&back, &p, sizeof p), 0);
}

// A wage-setting fixture: one club with money, a player aged 30 on the
// game date, and figures set per case.
class SetWageTest : public PlayerTest {
protected:
    // Team 1001 has no money set, so only 1002 gives a bonus. The player's clubs are 1002 (north)
    // and 1500 (south).
    void SetUp() override {
        PlayerTest::SetUp();
        g_world.mv_teams.resize(2);
        g_world.mv_teams[0].m_id = 1001;
        g_world.mv_teams[1].m_id = 1002;
        g_world.mv_teams[1].m_money = 800000.0f;  // bonus 10000
        m_player.m_birthYear = 1976;
        m_player.m_birthMonth = 1;
        m_player.m_birthDay = 1;
        m_player.m_northClub = 1002;
        m_player.m_southClub = 1500;
        for (int i = 0; i < 4; ++i) {
            m_player.m_batSkill[i] = 50;
            m_player.m_bowlSkill[i] = 50;
        }
        m_player.m_keepSkill[0] = 50;
        m_player.m_keepSkill[1] = 50;  // ten-skill mean 50
        m_player.m_stats[STATS_CAREER_FC].m_matches = 40;
    }

    // The value before the random deduction, from the deduction Rand() picks.
    int ValueBeforeDeduction(int sideId, int* seasons = nullptr) {
        // Draws the two values SetWage will draw from seed 77, then reseeds so SetWage sees the
        // same sequence. The first draw chooses a 1000, 1500 or 2000 deduction by roll % 3, and
        // the second gives seasons 1 to 4. Adding the deduction back recovers the value, provided
        // SetWage draws in that order.
        SeedRand(77);
        const int roll = Rand();
        const int next = Rand();
        SeedRand(77);
        const int wage = m_player.SetWage(sideId);
        static const int DEDUCTIONS[3] = {1000, 1500, 2000};
        if (seasons) *seasons = next % 4 + 1;
        return wage + DEDUCTIONS[roll % 3];
    }

    Player m_player;
};

// With 40 career first-class matches, dropping to 29 halves the value from 30000 to 15000. The
// value flag then takes a quarter off, 15000 × 0.75.
TEST_F(SetWageTest, ValueFromSkillsMoneyAndRecord) {
    // 50 x 400 + 10000 bonus.
    EXPECT_EQ(ValueBeforeDeduction(1002), 30000);
    // No bonus from a side that is not a club.
    EXPECT_EQ(ValueBeforeDeduction(44), 20000);

    m_player.m_stats[STATS_CAREER_FC].m_matches = 29;
    EXPECT_EQ(ValueBeforeDeduction(1002), 15000);
    m_player.m_valueFlag = 1;
    EXPECT_EQ(ValueBeforeDeduction(1002), 12000);  // 11250 lifted to the floor
}

// A Test batting average is runs over innings minus not outs, for example 1020/20 = 51; the
// bowling average is conceded over wickets, for example 384/16 = 24. Lower bowling averages and
// higher batting ones earn ×1.4 or ×1.2, and a batting average of exactly 40 earns nothing. 15
// matches or 15 wickets are too few. The last row meets both averages with 301 wickets and expects
// a further 1.3.
TEST_F(SetWageTest, TestRecordRaisesTheValue) {
    PlayerStats& test = m_player.m_stats[STATS_CAREER_TEST];
    const struct {
        int m_matches, m_innings, m_notOuts, m_runs, m_wickets, m_conceded;
        double m_factor;
    } cases[] = {
        {16, 20, 0, 1020, 0, 0, 1.4},  // batting average 51
        {16, 20, 0, 820, 0, 0, 1.2},   // 41
        {16, 20, 0, 800, 0, 0, 1.0},   // exactly 40
        {15, 20, 0, 2000, 0, 0, 1.0},  // too few Tests
        {16, 2, 2, 0, 16, 384, 1.4},   // bowling average 24
        {16, 2, 2, 0, 16, 464, 1.2},   // 29
        {16, 2, 2, 0, 15, 100, 1.0},   // too few wickets
        {16, 20, 0, 1020, 301, 6020, 1.4 * 1.4 * 1.3},
    };
    for (const auto& c : cases) {
        test.m_matches = c.m_matches;
        test.m_innings = c.m_innings;
        test.m_notOuts = c.m_notOuts;
        test.m_runs = c.m_runs;
        test.m_wickets = c.m_wickets;
        test.m_runsConceded = c.m_conceded;
        EXPECT_NEAR(ValueBeforeDeduction(1002), 30000 * c.m_factor, 1.0)
            << c.m_matches << " " << c.m_runs << " " << c.m_wickets;
    }
}

// With 3 innings and 3 not outs there is no dismissal, so the first-class batting average becomes
// the -1 mark. With no wickets, the bowling average takes the exact value pinned here. The Test
// averages are 90/(5−1) = 22.5 and 100/4 = 25.
TEST_F(SetWageTest, AveragesRecomputedWithNoValueMarks) {
    m_player.m_stats[STATS_CAREER_FC].m_innings = 3;
    m_player.m_stats[STATS_CAREER_FC].m_notOuts = 3;
    m_player.m_stats[STATS_CAREER_FC].m_runs = 120;
    m_player.m_stats[STATS_CAREER_TEST].m_innings = 5;
    m_player.m_stats[STATS_CAREER_TEST].m_notOuts = 1;
    m_player.m_stats[STATS_CAREER_TEST].m_runs = 90;
    m_player.m_stats[STATS_CAREER_TEST].m_wickets = 4;
    m_player.m_stats[STATS_CAREER_TEST].m_runsConceded = 100;
    m_player.SetWage(1002);
    EXPECT_EQ(m_player.m_stats[STATS_CAREER_FC].m_battingAverage, -1.0);
    EXPECT_EQ(m_player.m_stats[STATS_CAREER_FC].m_bowlingAverage, 9999.16015625);
    EXPECT_DOUBLE_EQ(m_player.m_stats[STATS_CAREER_TEST].m_battingAverage, 22.5);
    EXPECT_DOUBLE_EQ(m_player.m_stats[STATS_CAREER_TEST].m_bowlingAverage, 25.0);
}

// The value sits at the 12000 floor, so after a 1000 to 2000 deduction every wage lands between
// 10000 and 11000. Club 1500 is the south club, so the contract fills only the south wage and
// seasons.
TEST_F(SetWageTest, ContractGoesToTheSideAndNeverBelowTenThousand) {
    g_cricket.m_date.m_year = 1995;  // aged 18: skills count for little
    for (uint64_t seed = 1; seed < 40; ++seed) {
        SeedRand(seed);
        const int wage = m_player.SetWage(1500);
        EXPECT_GE(wage, 10000);
        EXPECT_LE(wage, 11000);
        EXPECT_EQ(m_player.m_southWage, wage);
        EXPECT_GE(m_player.m_southSeasons, 1);
        EXPECT_LE(m_player.m_southSeasons, 4);
        EXPECT_EQ(m_player.m_northWage, 0);
    }
    int seasons = 0;
    // For the north club 1002, the seasons stored must equal the second draw's next % 4 + 1.
    const int value = ValueBeforeDeduction(1002, &seasons);
    EXPECT_EQ(value, 12000);
    EXPECT_EQ(m_player.m_northSeasons, seasons);
    EXPECT_GT(m_player.m_northWage, 0);
}

}  // namespace
}  // namespace ravel
