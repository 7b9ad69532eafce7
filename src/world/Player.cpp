/*
 * Turns a player's stored numbers into what the game shows and pays. Bowling, batting-position and
 * fielding codes and texts come from small lookup tables, ability and morale words and colours
 * from descending bands, injury lengths from day bands, and ages from the game's current date.
 * Statistics blocks recompute their averages from their counters, with the NO_ constants standing
 * in where there is nothing to divide by. SetWage combines skill, age, the side's money and the
 * career Test and first-class records, then applies a random deduction and contract length and
 * stores them against whichever of the player's two clubs matches the side.
 */
#include "world/Player.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "world/GameDate.h"
#include "world/Random.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

namespace {

// These are indexed by bowling type minus one; the left-arm tables are used when m_bowlArm is 1.
const char* const RIGHT_ARM_CODES[6] = {"RF", "RFM", "RMF", "RM", "OS", "LS"};
const char* const LEFT_ARM_CODES[6] = {"LF", "LFM", "LMF", "LM", "SLA", "CHI"};
const char* const RIGHT_ARM_TEXTS[6] = {"Right Arm Fast",   "Right Arm Fast Medium", "Right Arm Medium Fast",
                                        "Right Arm Medium", "Right Arm Off Spin",    "Right Arm Leg Spin"};
const char* const LEFT_ARM_TEXTS[6] = {"Left Arm Fast",   "Left Arm Fast Medium", "Left Arm Medium Fast",
                                       "Left Arm Medium", "Slow Left Arm",        "Left Arm Chinaman"};

// Role band of a batting position: 0 opener .. 4 tail ender, -1 none.
int RoleBand(int position) {
    // Position 4 falls in band 1, shown as "MO" or "Middle Order".
    if (position >= 1 && position <= 2) return 0;
    if (position >= 3 && position <= 5) return 1;
    if (position >= 6 && position <= 7) return 2;
    if (position >= 8 && position <= 9) return 3;
    if (position >= 10 && position <= 11) return 4;
    return -1;
}

// A word with its colour for values from m_from up (bands highest first; the
// last band takes everything below).
struct WordBand {
    // This is the band's lowest value; the band covers everything up to the next band above it.
    int m_from;
    const char* m_word;
    uint32_t m_colour;
};

constexpr int ABILITY_SCALE_END = 100;

// Listed highest first, so BandOf returns the first band whose m_from is at or below the value; 65
// gives "Good".
constexpr WordBand ABILITY_BANDS[] = {
    {88, "World Class", 0xff40ff40}, {75, "Great", 0xffa0ff40}, {60, "Good", 0xffffff80},
    {40, "Mediocre", 0xffffc040},    {20, "Poor", 0xffff8040},  {0, "Bad", 0xffff4040},
};

constexpr WordBand MORALE_BANDS[] = {
    {90, "Superb", 0xff40ff40},    {80, "Excellent", 0xff70ff40},  {70, "Very good", 0xffa0ff40},
    {60, "Good", 0xffffff80},      {50, "Ok", 0xffffc040},         {25, "Poor", 0xffff8040},
    {10, "Very poor", 0xffff6040}, {0, "Rock bottom", 0xffff4040},
};

template <size_t N>
const WordBand& BandOf(const WordBand (&bands)[N], int value) {
    for (const WordBand& band : bands)
        if (value >= band.m_from) return band;
    // This is reached only for a value below the last band's m_from, such as a negative one.
    return bands[N - 1];
}

struct InjuryBand {
    int m_maxDays;
    const char* m_text;
};

// Listed in ascending order of m_maxDays, and the first band whose m_maxDays is not below the days
// wins: 9 days gives "about ten days", 0 gives "a few days".
const InjuryBand INJURY_BANDS[] = {
    {0, "a few days"},
    {1, "a day"},
    {2, "two days"},
    {3, "three days"},
    {4, "four days"},
    {5, "five days"},
    {8, "about a week"},
    {10, "about ten days"},
    {15, "about two weeks"},
    {17, "nearly three weeks"},
    {23, "about three weeks"},
    {30, "nearly four weeks"},
    {37, "about a month"},
    {51, "about six weeks"},
    {65, "about two months"},
    {77, "about ten weeks"},
    {104, "about three months"},
    {130, "about four months"},
    {164, "about five months"},
    {199, "about six months"},
    {229, "about seven months"},
    {259, "about eight months"},
    {289, "about nine months"},
    {319, "about ten months"},
    {349, "about eleven months"},
    {384, "about a year"},
};

double BattingAverage(const PlayerStats& s) {
    // Not-out innings do not count: 400 runs in 10 innings with 2 not outs gives 50.0.
    const int completed = s.m_innings - s.m_notOuts;
    return completed < 1 ? NO_BATTING_AVERAGE : static_cast<double>(s.m_runs) / completed;
}

double BowlingAverage(const PlayerStats& s) {
    return s.m_wickets < 1 ? NO_BOWLING_AVERAGE : static_cast<double>(s.m_runsConceded) / s.m_wickets;
}

}  // namespace

void PlayerStats::ResetCounters() {
    // The identity fields survive the reset that zeroes every counter.
    const int32_t team = m_team;
    const int32_t player = m_player;
    const int32_t season = m_season;
    const int32_t kind = m_kind;
    *this = PlayerStats{};
    m_team = team;
    m_player = player;
    m_season = season;
    m_kind = kind;
}

void PlayerStats::RecomputeAverages() {
    m_battingAverage = BattingAverage(*this);
    m_bowlingAverage = BowlingAverage(*this);
    // Strike rate is balls per wicket; economy is runs per six balls, so 30 runs from 36 balls
    // gives 5.0.
    m_strikeRate = m_wickets < 1 ? NO_BOWLING_AVERAGE : static_cast<double>(m_balls) / m_wickets;
    m_economy = m_balls < 1 ? NO_BOWLING_AVERAGE : static_cast<double>(m_runsConceded) / m_balls * 6.0;
}

const WordBand& AbilityBand(int rating) {
    // A rating past the scale is no rating at all.
    const int shown = rating >= ABILITY_SCALE_END ? -1 : rating;
    return BandOf(ABILITY_BANDS, shown);
}

const char* AbilityWord(int rating) {
    return AbilityBand(rating).m_word;
}

uint32_t AbilityColour(int rating) {
    return AbilityBand(rating).m_colour;
}

const char* Player::BattingHandCode() const {
    if (m_batHand == 0) return "RHB";
    if (m_batHand == 1) return "LHB";
    // Any hand value other than 0 or 1 shows as a single space.
    return " ";
}

const char* Player::BattingHandText() const {
    if (m_batHand == 0) return "Right";
    if (m_batHand == 1) return "Left";
    return " ";
}

const char* Player::BattingPositionCode() const {
    static const char* const CODES[5] = {"OP", "MO", "AR", "LO", "TE"};
    const int band = RoleBand(m_batPosition);
    return band < 0 ? "?" : CODES[band];
}

const char* Player::BattingPositionText() const {
    static const char* const TEXTS[5] = {"Opener", "Middle Order", "All Rounder", "Late Order", "Tail Ender"};
    const int band = RoleBand(m_batPosition);
    return band < 0 ? "?" : TEXTS[band];
}

const char* Player::BowlingTypeCode() const {
    // The keeper test comes first, so a wicket keeper shows "WK" whatever bowling type is stored.
    if (m_keeper == 1) return "WK";
    if (m_bowlType == BOWL_NONE) return "-";
    if (!IsBowlType(m_bowlType)) return " ";
    // Types count from 1 here, so the type is shifted down by one to index the six-entry tables.
    return (m_bowlArm == 1 ? LEFT_ARM_CODES : RIGHT_ARM_CODES)[m_bowlType - 1];
}

const char* Player::BowlingTypeText() const {
    if (m_keeper == 1) return "Wicket Keeper";
    if (m_bowlType == BOWL_NONE) return "None";
    if (!IsBowlType(m_bowlType)) return " ";
    return (m_bowlArm == 1 ? LEFT_ARM_TEXTS : RIGHT_ARM_TEXTS)[m_bowlType - 1];
}

const char* Player::FieldingText() const {
    if (m_keeper == 1) return "Wicket Keeper";
    // A keeper value of 2 marks an occasional keeper.
    if (m_keeper == 2) return "Occ. Wicket Keeper";
    switch (m_fieldPosition) {
        case 0:
            return "Mid/Covers";
        case 1:
            return "Slips";
        case 2:
            return "Boundary";
        default:
            return "None";
    }
}

const char* Player::MoraleText() const {
    return BandOf(MORALE_BANDS, m_morale).m_word;
}

uint32_t Player::MoraleColour() const {
    return BandOf(MORALE_BANDS, m_morale).m_colour;
}

int Player::BattingRatingValue() const {
    // Integer division truncates: skills of 70, 71, 72 and 74 sum to 287 and give 71.
    return (m_batSkill[0] + m_batSkill[1] + m_batSkill[2] + m_batSkill[3]) / 4;
}

int Player::BowlingRatingValue() const {
    // Both full and occasional keepers are rated on their two keeping skills instead of bowling.
    if (m_keeper == 1 || m_keeper == 2) return (m_keepSkill[0] + m_keepSkill[1]) / 2;
    return (m_bowlSkill[0] + m_bowlSkill[1] + m_bowlSkill[2] + m_bowlSkill[3]) / 4;
}

const char* Player::BattingRatingWord() const {
    return AbilityWord(BattingRatingValue());
}

const char* Player::BowlingRatingWord() const {
    return AbilityWord(BowlingRatingValue());
}

std::string Player::InjuryLengthText() const {
    // Negative day counts are shown as the bare number.
    if (m_daysOut < 0) return Format("%d days", m_daysOut);
    for (const InjuryBand& band : INJURY_BANDS) {
        if (m_daysOut <= band.m_maxDays) return band.m_text;
    }
    return "over a year";
}

int Player::AgeOn(const GameDate& date) const {
    int age = date.m_year - m_birthYear;
    // One year comes off when the birthday is still ahead: born 15 June 2000, on 10 June 2020 the
    // age is 19.
    if (date.m_month < m_birthMonth || (date.m_month == m_birthMonth && date.m_day < m_birthDay)) --age;
    return age;
}

int Player::Age() const {
    return AgeOn(g_cricket.m_date);
}

bool Player::IsOfCountry(int countryId) const {
    return m_country == countryId;
}

bool Player::PlaysAsLocal() const {
    // Either nationality can make the player local; ids of 0 or below are skipped without a
    // lookup.
    for (int nationality : {m_country, m_country2}) {
        const Country* country = nationality > 0 ? CountryById(nationality) : nullptr;
        if (country && country->m_group == 4) return true;
    }
    return false;
}

int Player::CurrentClub() const {
    return CurrentClubIn(g_cricket.m_date.m_month);
}

std::string Player::ShortName(int width) const {
    // A surname that fills its whole field carries no terminator.
    const std::string surname(m_surname, strnlen(m_surname, sizeof m_surname));
    // A negative width always shortens the name.
    if (width >= 0 && surname.size() <= static_cast<size_t>(width)) return surname;
    // A width below 2 leaves only the full stop.
    const size_t keep = static_cast<size_t>(std::clamp(width - 2, 0, static_cast<int>(surname.size())));
    return surname.substr(0, keep) + '.';
}

void Player::ClearContract(int sideId) {
    // Any side other than the north club clears the south contract.
    if (sideId == m_northClub) {
        m_northWage = 0;
        m_northSeasons = 0;
    } else {
        m_southWage = 0;
        m_southSeasons = 0;
    }
}

int Player::OverallRating() const {
    return m_batSkill[0] + m_batSkill[1] + m_batSkill[2] + m_batSkill[3] + m_bowlSkill[0];
}

float Player::SkillMean() const {
    int sum = m_keepSkill[0] + m_keepSkill[1];
    for (int i = 0; i < 4; ++i) sum += m_batSkill[i] + m_bowlSkill[i];
    // This sums ten skills; when all are zero it gives 1.0 instead of 0.
    return sum > 0 ? static_cast<float>(sum) / 10.0f : 1.0f;
}

double Player::BattingSkillMean() const {
    int sum = 0;
    // Only the first SCORING_SPEED batting skills are averaged.
    for (int i = 0; i < SCORING_SPEED; ++i) sum += m_batSkill[i];
    return sum / static_cast<double>(SCORING_SPEED);
}

float Player::SpinValue() const {
    // Spinners weigh 1.8 and everyone else 0.1, so a spin skill of 20 gives 20 × 5 × 1.8 = 180.
    const float factor = IsSpin(m_bowlType) ? 1.8f : 0.1f;
    return static_cast<float>(m_bowlSkill[0]) * 5.0f * factor;
}

float Player::PaceValue() const {
    float factor = 1.0f;
    switch (m_bowlType) {
        case BOWL_NONE:
            factor = 0.2f;
            break;
        case BOWL_FAST:
            factor = 1.3f;
            break;
        case BOWL_FAST_MEDIUM:
        case BOWL_MEDIUM_FAST:
            factor = 1.25f;
            break;
        case BOWL_MEDIUM:
            factor = 1.15f;
            break;
        case BOWL_FINGER_SPIN:
        case BOWL_WRIST_SPIN:
            factor = 0.6f;
            break;
        default:
            break;
    }
    // A fast bowler with skill 20 gives 20 × 5 × 1.3 = 130; a type outside the listed cases keeps
    // 1.0.
    return static_cast<float>(m_bowlSkill[0]) * 5.0f * factor;
}

void Player::ResetStats() {
    for (PlayerStats& block : m_stats) block.ResetCounters();
}

int Player::SetWage(int sideId) {
    const Team* side = TeamById(sideId);
    // The bonus is 1.25% of the side's money, so 1,000,000 gives 12,500; an unknown side gives
    // none.
    const int bonus = side ? static_cast<int>(side->m_money * 0.025 * 0.5) : 0;
    // Players under 23 are valued at 12.5 per skill point, older ones at 400.
    double value = SkillMean() * (Age() < 23 ? 12.5 : 400.0) + bonus;

    for (int block : {STATS_CAREER_FC, STATS_CAREER_TEST}) {
        // The career averages are recomputed before the Test checks read them, so stored averages
        // do not decide the bonus.
        m_stats[block].m_battingAverage = BattingAverage(m_stats[block]);
        m_stats[block].m_bowlingAverage = BowlingAverage(m_stats[block]);
    }
    const PlayerStats& test = m_stats[STATS_CAREER_TEST];
    // Any Test bonus needs more than 15 Test matches, and the bowling bonuses also need more than
    // 15 wickets.
    if (test.m_matches > 15) {
        if (test.m_battingAverage > 50.0) {
            value *= 1.4;
        } else if (test.m_battingAverage > 40.0) {
            value *= 1.2;
        }
        if (test.m_wickets > 15) {
            if (test.m_bowlingAverage < 25.0) {
                value *= 1.4;
            } else if (test.m_bowlingAverage < 30.0) {
                value *= 1.2;
            }
            if (test.m_wickets > 300) value *= 1.3;
        }
    }
    // Fewer than 30 first-class matches halve the value.
    if (m_stats[STATS_CAREER_FC].m_matches < 30) value *= 0.5;
    if (m_valueFlag == 1) value *= 0.75;
    // The 12,000 floor applies before the random deduction.
    value = std::max(value, 12000.0);

    static const int DEDUCTIONS[3] = {1000, 1500, 2000};
    // Two separate draws pick the deduction and the contract length.
    value -= DEDUCTIONS[Rand() % 3];
    const int seasons = Rand() % 4 + 1;
    // The conversion truncates toward zero.
    const int wage = static_cast<int>(value);
    // The same north-or-south choice as ClearContract decides which contract is set.
    if (sideId == m_northClub) {
        m_northWage = wage;
        m_northSeasons = seasons;
    } else {
        m_southWage = wage;
        m_southSeasons = seasons;
    }
    return wage;
}

std::string ContractEndDateText(int kind, int seasons) {
    const GameDate& now = g_cricket.m_date;
    int year = now.m_year + seasons;
    // Kind 1 contracts end on 30 April, all others on 31 October. A date on or before that month
    // counts as the current season: in March 2020 with 2 seasons, a kind-1 contract ends "Apr 30
    // 2021".
    if (kind == 1) {
        if (now.m_month <= 4) --year;
        return Format("Apr 30 %d", year);
    }
    // In November 2020 with 1 season, the year stays 2021, giving "Oct 31 2021".
    if (now.m_month <= 10) --year;
    return Format("Oct 31 %d", year);
}

}  // namespace ravel
