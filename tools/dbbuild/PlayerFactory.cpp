// The world's people: every player and coach is made up here from the name
// lists with a fixed seed, so every build writes the same world.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "WorldBuilder.h"
#include "world/GameDate.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {

using nlohmann::json;

namespace {

// Passed to SeedRand at the start of GeneratePeople. Every later Rand call, and so every name,
// skill and career, comes out the same on each build as long as the order of the calls does not
// change.
constexpr uint64_t PEOPLE_SEED = 20060401;
// Used only to turn a player's age into a birth year in MakePlayer.
constexpr int START_YEAR = 2006;
// Number of players made for each country whose group is not 1. Their roles are taken from SQUAD
// in order, wrapping after its 20 entries, so entries 21 to 24 repeat the first four roles.
constexpr int ASSOCIATE_SQUAD = 24;
// Coaches made with no club or national job, each from a random country 1..10 with a level of
// 35..75.
constexpr int FREE_COACHES = 30;
// Players younger than this are below the quality of their class, by so much a year.
constexpr int CLASS_AGE = 23;
// Worked example with CLASS_AGE 23 and a gain of 2 a year: a 19-year-old loses 8 from his quality
// in MakePlayer and gets a potential of about 9.
constexpr int CLASS_GAIN_A_YEAR = 2;

// The role decides which of bat, bowl and keep follow the quality passed to MakePlayer, and sets
// the ranges for batting position and bowling type.
enum Role { OPENER, MIDDLE, KEEPER, RESERVE_KEEPER, PACE_ALLROUNDER, SPIN_ALLROUNDER, PACE, SPINNER };

// A club squad: specialists in realistic proportions, then a few extras.
const Role SQUAD[] = {OPENER, OPENER,         OPENER,          MIDDLE,          MIDDLE, MIDDLE, MIDDLE,
                      KEEPER, RESERVE_KEEPER, PACE_ALLROUNDER, SPIN_ALLROUNDER, PACE,   PACE,   PACE,
                      PACE,   PACE,           SPINNER,         SPINNER,         MIDDLE, PACE};
// Each club squad gets 0 to 3 extra players, and each extra's role is drawn from this list.
const Role EXTRAS[] = {MIDDLE, PACE, SPINNER, OPENER, PACE_ALLROUNDER};

// One name group's first names and surnames, read from the group's _first.txt and _last.txt files.
struct NameList {
    std::vector<std::string> m_first, m_last;
};

// Cleared at the start of GeneratePeople, so each group's files are loaded once even when several
// countries share the group.
std::map<std::string, NameList> g_names;
std::map<int, std::string> g_countryNames;  // country id -> name list group
// The "strength" value of each country from countries.json, keyed by country id. Club quality,
// associate-player quality and national coach levels are all derived from it.
std::map<int, int> g_strength;

// Integer from lo to hi inclusive; hi must not be below lo. For example, Between(1, 12) adds
// Rand() % 12, which is 0..11, to 1.
int Between(int lo, int hi) {
    return lo + Rand() % (hi - lo + 1);
}
// The default range 1..99 is the skill scale. Coach attributes pass 20..95 instead, and potential
// passes 1..40.
int Clamp(int v, int lo = 1, int hi = 99) {
    return std::max(lo, std::min(hi, v));
}
// Offset from -spread to +spread. For example, Noise(5) takes Rand() % 11, which is 0..10, and
// subtracts 5.
int Noise(int spread) {
    return Rand() % (2 * spread + 1) - spread;
}

// Blank lines are dropped. A list must still end up non-empty, because MakePlayer and MakeCoach
// take Rand() modulo its size.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw BuildError{"missing name list " + path};
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// Both lookups use map::at, so a country missing from countries.json throws std::out_of_range.
const NameList& NamesOf(int country) {
    return g_names.at(g_countryNames.at(country));
}

// Copies the text into a fixed char array, cutting it to N-1 characters and always ending with a
// zero. Unlike Copy in WorldBuilder, it never reports a text that is too long.
template <size_t N>
void SetText(char (&dst)[N], const std::string& src) {
    std::snprintf(dst, N, "%s", src.c_str());
}

// Scores of fifty and more as real careers have them: about a third of the
// innings of a batsman averaging 50, a tenth at 20, the share of hundreds
// rising with the average; none above the highest score, and at least one
// of the highest score's kind.
void CountFiftyPlusScores(PlayerStats& s, int completed, double average, bool limitedOvers) {
    // Worked example: a first-class average of 50 gives (50-8)/130 = 0.32 of completed innings at
    // fifty or more, and an average of 20 gives 0.09. The share is capped at 0.45.
    const double fiftyPlus = std::clamp((average - 8.0) / (limitedOvers ? 110.0 : 130.0), 0.0, 0.45);
    // Worked example: a first-class average of 50 gives (50-15)/90 = 0.39 of those scores as
    // hundreds.
    const double hundredShare = std::clamp((average - (limitedOvers ? 20.0 : 15.0)) / 90.0, 0.0, 0.5);
    // Worked example: 100 completed innings at an average of 50 give 32 scores, of which 12 are
    // hundreds and 20 are fifties.
    const int32_t scores = static_cast<int32_t>(completed * fiftyPlus);
    s.m_hundreds = static_cast<int32_t>(scores * hundredShare);
    s.m_fifties = scores - s.m_hundreds;
    // A highest score under 100 leaves no room for a hundred, so every fifty-plus score counts as
    // a fifty.
    if (s.m_highest < 100) {
        s.m_fifties += s.m_hundreds;
        s.m_hundreds = 0;
    } else if (s.m_hundreds == 0) {
        // The highest score is one of the fifty-plus scores.
        s.m_hundreds = 1;
        s.m_fifties = std::max(0, s.m_fifties - 1);
    }
    // The hundreds are already zero at this point, so a highest score under 50 leaves no
    // fifty-plus scores at all.
    if (s.m_highest < 50) s.m_fifties = 0;
    // A highest score of 50..99 is itself a fifty, so there must be at least one.
    if (s.m_highest >= 50 && s.m_highest < 100) s.m_fifties = std::max(s.m_fifties, 1);
}

// Career figures of a player of this age and skill in one kind of cricket.
void MakeCareer(PlayerStats& s, int matches, int batting, int bowling, int notOutRate, bool keeper,
                bool limitedOvers) {
    // Counters that are not set below, such as wickets for a non-bowler, keep whatever value they
    // had. That is why Rerate calls ResetCounters before remaking a career.
    s.m_matches = matches;
    // With no matches only the averages are set to their "none" markers. Test and ODI blocks stay
    // this way until AwardCaps fills them.
    if (matches <= 0) {
        s.m_battingAverage = NO_BATTING_AVERAGE;
        s.m_bowlingAverage = s.m_strikeRate = s.m_economy = NO_BOWLING_AVERAGE;
        return;
    }
    // A first-class match gives 1.7 innings and a limited-overs match gives 0.9. For example, 10
    // matches give 17 or 9 innings, never fewer than 1.
    int innings = limitedOvers ? matches * 9 / 10 : matches * 17 / 10;
    innings = std::max(1, innings);
    // Worked example: 17 innings at a 15% not-out rate give 2 not outs and 15 completed innings.
    int notOuts = innings * notOutRate / 100;
    int completed = std::max(1, innings - notOuts);
    // Worked example: batting 60 in first-class cricket gives 3 + 28.8 plus noise of -4..4, so an
    // average of 27.8..35.8, with a floor of 2.
    double average = std::max(2.0, 3.0 + batting * (limitedOvers ? 0.38 : 0.48) + Noise(4));
    s.m_innings = innings;
    s.m_notOuts = notOuts;
    // Runs are completed innings times the average, so the batting average worked out below comes
    // back close to this average, short only by the integer truncation.
    s.m_runs = static_cast<int32_t>(completed * average);
    // Worked example: a first-class average of 30 gives a highest score of 102 plus 0..39, never
    // more than the career runs.
    s.m_highest =
        std::min(s.m_runs, static_cast<int32_t>(average * (limitedOvers ? 2.4 : 3.4)) + Rand() % 40);
    s.m_highestNotOut = Rand() % 4 == 0;
    CountFiftyPlusScores(s, completed, average, limitedOvers);
    // Keepers take 2.4 catches per first-class match and 1.3 per limited-overs match. Other
    // players take 0.3..0.7 per match.
    s.m_catches = keeper ? matches * (limitedOvers ? 13 : 24) / 10 : matches * (3 + Rand() % 5) / 10;
    s.m_stumpings = keeper ? matches * (1 + Rand() % 3) / 10 : 0;
    s.m_battingAverage = static_cast<double>(s.m_runs) / completed;

    // Genuine bowlers are players with a bowling rating of 35 or more who are not keepers. Worked
    // example: bowling 71 in first-class cricket gives 0.6 + 36/24 = 2.1 wickets a match, so 50
    // matches give 105 wickets, give or take 2.
    if (bowling >= 35 && !keeper) {
        double perMatch = (limitedOvers ? 0.4 : 0.6) + (bowling - 35) / (limitedOvers ? 40.0 : 24.0);
        s.m_wickets = std::max(0, static_cast<int32_t>(matches * perMatch) + Noise(2));
        // Worked example: in first-class cricket, bowling 71 gives an average of 54 - 21.3 = 32.7,
        // give or take 3, with a floor of 16.
        double bowlAverage = std::max(16.0, (limitedOvers ? 46.0 : 54.0) - bowling * 0.3 + Noise(3));
        double strikeRate = bowlAverage * (limitedOvers ? 1.25 : 1.85);
        s.m_runsConceded = static_cast<int32_t>(s.m_wickets * bowlAverage);
        // Keeps the ball count at least equal to the wicket count.
        s.m_balls = std::max(s.m_wickets, static_cast<int32_t>(s.m_wickets * strikeRate));
        if (s.m_wickets > 0) {
            // Best innings figures are 4..7 wickets in first-class cricket and 3..6 in limited
            // overs, never more than the career wickets.
            s.m_bestInnsWickets = std::min(s.m_wickets, (limitedOvers ? 3 : 4) + Rand() % 4);
            s.m_bestInnsRuns = std::max(s.m_bestInnsWickets * 4,
                                        static_cast<int32_t>(s.m_bestInnsWickets * bowlAverage * 0.55));
            // A limited-overs match has one innings, so its best match figures equal its best
            // innings figures.
            s.m_bestMatchWickets = limitedOvers ? s.m_bestInnsWickets
                                                : std::min(s.m_wickets, s.m_bestInnsWickets + 2 + Rand() % 4);
            s.m_bestMatchRuns = limitedOvers ? s.m_bestInnsRuns
                                             : static_cast<int32_t>(s.m_bestMatchWickets * bowlAverage * 0.7);
            // m_haulsA grows by one per 22 first-class or 30 limited-overs wickets. m_haulsB grows
            // by one per 120 first-class or 70 limited-overs wickets.
            s.m_haulsA = s.m_wickets / (limitedOvers ? 30 : 22);
            s.m_haulsB = s.m_wickets / (limitedOvers ? 70 : 120);
        }
    } else if (!keeper && bowling >= 15 && matches > 5) {
        s.m_wickets = Rand() % (matches / 5 + 1);
        s.m_runsConceded = s.m_wickets * Between(40, 70) + Rand() % 60;
        // Balls are runs times 6/5, which works out to 5 runs an over, with at least one over.
        s.m_balls = std::max(6, s.m_runsConceded * 6 / 5);
        if (s.m_wickets > 0) {
            s.m_bestInnsWickets = std::min(s.m_wickets, 1 + Rand() % 3);
            s.m_bestInnsRuns = s.m_bestInnsWickets * Between(10, 30);
            s.m_bestMatchWickets = s.m_bestInnsWickets;
            s.m_bestMatchRuns = s.m_bestInnsRuns;
        }
    }
    // The averages are worked out from the counters so they always agree with them. With no
    // wickets or no balls the "none" marker is used.
    s.m_bowlingAverage =
        s.m_wickets > 0 ? static_cast<double>(s.m_runsConceded) / s.m_wickets : NO_BOWLING_AVERAGE;
    s.m_strikeRate = s.m_wickets > 0 ? static_cast<double>(s.m_balls) / s.m_wickets : NO_BOWLING_AVERAGE;
    s.m_economy = s.m_balls > 0 ? s.m_runsConceded * 6.0 / s.m_balls : NO_BOWLING_AVERAGE;
}

// What MakePlayer decided before the per-skill noise: base batting, base bowling and overall
// quality. GeneratePeople keeps these in a vector indexed by player id, with entry 0 for the
// nobody player. PlaceStars, AwardCaps and SignOverseasPlayers rank players by them.
struct Made {
    int m_batting = 0;
    int m_bowling = 0;
    int m_quality = 0;
};

// One player of a role and class; the club and contract come later.
Player MakePlayer(int id, int country, Role role, int quality, Made& made) {
    // The id must equal the player's index in g_world.mv_players, because later code indexes both
    // players and made by id.
    Player p;
    p.m_id = id;
    const NameList& names = NamesOf(country);
    SetText(p.m_firstName, names.m_first[Rand() % names.m_first.size()]);
    SetText(p.m_surname, names.m_last[Rand() % names.m_last.size()]);
    p.m_initials[0] = p.m_firstName[0];

    // Age is 18 plus two separate draws of 0..9 and 0..10, so 18..37, with middle ages most
    // likely.
    int age = 18 + Rand() % 10 + Rand() % 11;
    p.m_birthMonth = Between(1, 12);
    p.m_birthDay = Between(1, 28);
    // A birthday after the first of month 4 makes the birth year one earlier. For example, age 25
    // with a June birthday gives START_YEAR - 26.
    bool birthdayToCome = p.m_birthMonth > 4 || (p.m_birthMonth == 4 && p.m_birthDay > 1);
    p.m_birthYear = START_YEAR - age - (birthdayToCome ? 1 : 0);
    p.m_country = country;

    // Young players have room to grow; veterans have passed their best.
    const int yearsToClass = std::max(0, CLASS_AGE - age);
    // Worked example: a 19-year-old loses 8 here, and a 36-year-old loses 6 on the next line.
    quality -= yearsToClass * CLASS_GAIN_A_YEAR;
    if (age > 33) quality -= (age - 33) * 2;
    // These two sets of country ids raise some batting skills and shift the odds of the spinner
    // and pace bowling types below.
    const bool asian = country == 3 || country == 5 || country == 7 || country == 10;
    const bool fastPitches = country == 1 || country == 6 || country == 8;

    // Non-keepers keep a low 1..10 keeping rating; only keepers get a keeping rating tied to
    // quality.
    int bat = 0, bowl = 0, keep = Between(1, 10);
    p.m_keeper = 0;
    p.m_bowlType = 0;
    // About 18% of players get m_bowlArm 1. Spinners may have it drawn again below.
    p.m_bowlArm = Rand() % 100 < 18 ? 1 : 0;
    switch (role) {
        case OPENER:
            bat = quality + Noise(5);
            bowl = Between(5, 30);
            p.m_batPosition = Between(1, 2);
            break;
        case MIDDLE:
            bat = quality + Noise(5);
            bowl = Between(8, 40);
            p.m_batPosition = Between(3, 5);
            if (bowl > 25) p.m_bowlType = Rand() % 2 ? 4 : 5;
            break;
        case KEEPER:
        case RESERVE_KEEPER:
            p.m_keeper = 1;
            // The first keeper bats 10 below quality and keeps 6 above it. The reserve keeper bats
            // 18 below and keeps 4 below.
            bat = quality - (role == KEEPER ? 10 : 18) + Noise(6);
            keep = quality + (role == KEEPER ? 6 : -4) + Noise(4);
            bowl = Between(1, 8);
            p.m_batPosition = role == KEEPER ? Between(6, 7) : Between(7, 8);
            break;
        case PACE_ALLROUNDER:
            bat = quality - 8 + Noise(5);
            bowl = quality - 6 + Noise(5);
            p.m_batPosition = Between(6, 7);
            p.m_bowlType = Between(2, 4);
            break;
        case SPIN_ALLROUNDER:
            bat = quality - 8 + Noise(5);
            bowl = quality - 6 + Noise(5);
            p.m_batPosition = Between(6, 7);
            p.m_bowlType = 5;
            break;
        case PACE: {
            bat = Between(8, 35);
            bowl = quality + Noise(5);
            p.m_batPosition = Between(8, 11);
            int r = Rand() % 100;
            // Worked example: r is 0..99. Below 40 (fast-pitch countries) or below 25 (others)
            // gives type 1, below 65 gives 2, below 88 gives 3, and anything higher gives 4. So r
            // = 50 gives type 2.
            p.m_bowlType = r < (fastPitches ? 40 : 25) ? 1 : r < 65 ? 2 : r < 88 ? 3 : 4;
            break;
        }
        case SPINNER:
            bat = Between(8, 35);
            bowl = quality + Noise(5);
            p.m_batPosition = Between(8, 10);
            // When the type chosen equals BOWL_WRIST_SPIN, the arm is drawn again with an 8%
            // chance of 1.
            p.m_bowlType = Rand() % 100 < (asian ? 40 : 30) ? 6 : 5;
            if (p.m_bowlType == BOWL_WRIST_SPIN) p.m_bowlArm = Rand() % 100 < 8 ? 1 : 0;
            break;
    }
    // Clamping after the role switch keeps all three ratings in 1..99, whatever quality and noise
    // gave.
    bat = Clamp(bat);
    bowl = Clamp(bowl);
    keep = Clamp(keep);
    // Fielding is 40..85, less 2 for each year past 30.
    int field = Clamp(40 + Rand() % 46 - std::max(0, age - 30) * 2);

    p.m_batHand = Rand() % 100 < 22 ? 1 : 0;
    p.m_batBase = bat;
    p.m_bowlBase = bowl;
    p.m_fieldBase = field;
    // Each of the seven batting skills varies by up to 7 around the base before the bonuses below.
    for (int i = 0; i < 7; ++i) p.m_batSkill[i] = Clamp(bat + Noise(7));
    if (asian) p.m_batSkill[5] = Clamp(p.m_batSkill[5] + 5);        // vs spin
    if (fastPitches) p.m_batSkill[4] = Clamp(p.m_batSkill[4] + 4);  // vs pace
    if (role == OPENER) p.m_batSkill[1] = Clamp(p.m_batSkill[1] + 3);
    for (int& s : p.m_bowlSkill) s = Clamp(bowl + Noise(7));
    for (int& s : p.m_fieldSkill) s = Clamp(field + Noise(7));
    p.m_keepSkill[0] = Clamp(keep + Noise(3));
    p.m_keepSkill[1] = Clamp(keep + Noise(3));
    // Openers and middle-order batsmen get position 1 one time in three. Pace bowlers get 2.
    // Everyone else draws 0..2.
    p.m_fieldPosition =
        (role == OPENER || role == MIDDLE) && Rand() % 3 == 0 ? 1 : (role == PACE ? 2 : Rand() % 3);
    // What he has still to gain at his trade, the quality his youth took off,
    // above the 1 of a player fully grown.
    p.m_potential = Clamp(1 + yearsToClass * CLASS_GAIN_A_YEAR + Rand() % 3 - 1, 1, 40);
    p.m_morale = Between(55, 85);
    p.m_condition = 100.0f;
    // Captaincy is 15..59, plus 2 for each year over 20 (minus 2 for each year under), plus 10 for
    // batsmen in positions 1..5.
    p.m_captaincy = Clamp(15 + Rand() % 45 + (age - 20) * 2 + (p.m_batPosition <= 5 ? 10 : 0));
    p.m_xiSlot = 999;

    // 8% for positions 1..5, 15% for 6..8 and 25% below that. Rerate and AwardCaps repeat the same
    // rule.
    int notOutRate = p.m_batPosition <= 5 ? 8 : p.m_batPosition <= 8 ? 15 : 25;
    // Seasons played are the age minus 19 minus 0..2, never below zero. For example, age 28 gives
    // 7..9 seasons.
    int seasons = std::max(0, age - 19 - Rand() % 3);
    // Players from country 2 play 11..15 first-class and 12..16 List A matches a season. Everyone
    // else plays 5..9 and 5..8.
    int perSeason = country == 2 ? Between(11, 15) : Between(5, 9);
    int perSeasonLa = country == 2 ? Between(12, 16) : Between(5, 8);
    // Every block gets the player id and a kind. Only the four career blocks get figures below.
    static const int32_t KINDS[STATS_BLOCKS] = {KIND_FIRST_CLASS, KIND_LIST_A, KIND_TEST, KIND_ODI,
                                                KIND_FIRST_CLASS, KIND_LIST_A, KIND_TEST, KIND_ODI};
    for (int b = 0; b < STATS_BLOCKS; ++b) {
        p.m_stats[b].m_player = id;
        p.m_stats[b].m_kind = KINDS[b];
    }
    bool keeper = p.m_keeper == 1;
    // Caps are 250 first-class and 280 List A matches. Test and ODI careers start empty, and
    // AwardCaps fills them for capped players.
    MakeCareer(p.m_stats[STATS_CAREER_FC], std::min(250, seasons * perSeason), bat, bowl, notOutRate, keeper,
               false);
    MakeCareer(p.m_stats[STATS_CAREER_LA], std::min(280, seasons * perSeasonLa), bat, bowl, notOutRate,
               keeper, true);
    MakeCareer(p.m_stats[STATS_CAREER_TEST], 0, bat, bowl, notOutRate, keeper, false);
    MakeCareer(p.m_stats[STATS_CAREER_ODI], 0, bat, bowl, notOutRate, keeper, true);

    made.m_batting = bat;
    made.m_bowling = bowl;
    // For example, a keeper batting 50 and keeping 80 gets quality 65, unless his batting or
    // bowling alone is higher.
    made.m_quality = std::max(keeper ? (bat + keep) / 2 : 0, std::max(bat, bowl));
    return p;
}

// The wage a side offers, in the way contracts are priced in the game.
void Contract(Player& p, const Team& team) {
    // Worked example: a skill sum of 500 gives 20000, and team money of 1,000,000 adds 12500, for
    // 32500. Players with fewer than 30 first-class matches get half. The floor is 12000, and
    // 1000..2000 is then taken off, so the lowest wage is 10000..11000.
    int skillSum = 0;
    for (int i = 0; i < 4; ++i) skillSum += p.m_batSkill[i] + p.m_bowlSkill[i];
    skillSum += p.m_keepSkill[0] + p.m_keepSkill[1];
    double value = skillSum / 10.0 * 400.0 + static_cast<int>(team.m_money * 0.025f * 0.5f);
    if (p.m_stats[STATS_CAREER_FC].m_matches < 30) value *= 0.5;
    value = std::max(12000.0, value) - 1000 - 500 * (Rand() % 3);
    // Contracts run 1..4 seasons.
    int seasons = Rand() % 4 + 1;
    // Clubs of country 2 fill the player's north fields; all other clubs fill the south fields.
    if (team.m_country == 2) {
        p.m_northClub = team.m_id;
        p.m_northWage = static_cast<int32_t>(value);
        p.m_northSeasons = seasons;
    } else {
        p.m_southClub = team.m_id;
        p.m_southWage = static_cast<int32_t>(value);
        p.m_southSeasons = seasons;
    }
    // Only the domestic career blocks carry the club; Test and ODI blocks get the country in
    // AwardCaps.
    for (int b : {STATS_CAREER_FC, STATS_CAREER_LA}) p.m_stats[b].m_team = team.m_id;
}

// Three quarters of the country's strength, plus 5, plus the team's adjustment. For example,
// strength 80 with adjustment -3 gives 62.
int ClubQuality(const Team& t, int adjust) {
    return g_strength.at(t.m_country) * 3 / 4 + 5 + adjust;
}

// A player's batting or bowling rating moved to `rating`: the skills of that
// trade shift together (not his scoring speed), and his first-class and List A
// careers are made again for the player he now is.
void Rerate(Player& p, Made& m, bool batting, int rating) {
    // The shift is the gap between the new rating and the current one, so every skill of the trade
    // moves by the same amount before clamping.
    const int shift = rating - (batting ? p.BattingRatingValue() : p.BowlingRatingValue());
    if (batting) {
        for (int i = 0; i < 6; ++i) p.m_batSkill[i] = Clamp(p.m_batSkill[i] + shift);
        p.m_batBase = Clamp(p.m_batBase + shift);
        m.m_batting = Clamp(m.m_batting + shift);
    } else {
        for (int& s : p.m_bowlSkill) s = Clamp(s + shift);
        p.m_bowlBase = Clamp(p.m_bowlBase + shift);
        m.m_bowling = Clamp(m.m_bowling + shift);
    }
    // Quality becomes the better of the two ratings with no keeper term. Keepers never get here,
    // because PlaceStars leaves them out of its pool.
    m.m_quality = std::max(m.m_batting, m.m_bowling);
    const bool keeper = p.m_keeper == 1;
    const int notOutRate = p.m_batPosition <= 5 ? 8 : p.m_batPosition <= 8 ? 15 : 25;
    for (int b : {STATS_CAREER_FC, STATS_CAREER_LA}) {
        PlayerStats& s = p.m_stats[b];
        const int matches = s.m_matches;
        // The match count is kept, and the other counters are cleared first because MakeCareer
        // does not overwrite every one of them.
        s.ResetCounters();
        MakeCareer(s, matches, m.m_batting, m.m_bowling, notOutRate, keeper, b == STATS_CAREER_LA);
    }
}

// The world's best are spread over the nations as the 2006 rankings had
// them: each nation's best batsmen and bowlers in their prime take the
// ratings of its stars, and no one else of the nation is rated as high as
// its last star.
void PlaceStars(const json& countries, std::vector<Made>& made) {
    // Prime ages are judged on day 0 of FIRST_SEASON.
    constexpr int PRIME_FIRST = 24, PRIME_LAST = 35;
    for (const auto& c : countries["countries"]) {
        // Countries with no stars keep their players exactly as made.
        if (!c.contains("stars")) continue;
        const int country = c["id"];
        for (const bool batting : {true, false}) {
            const std::vector<int> stars = c["stars"][batting ? "batting" : "bowling"];
            if (stars.empty()) continue;
            std::vector<int> pool;
            for (const Player& p : g_world.mv_players) {
                // id > 0 skips the nobody player. Keepers are never in the pool.
                if (p.m_id <= 0 || p.m_country != country || p.m_keeper == 1) continue;
                // Batsmen must bat in positions 1..7, and bowlers must have a bowling type other
                // than BOWL_NONE.
                if (batting ? p.m_batPosition > 7 : p.m_bowlType == BOWL_NONE) continue;
                pool.push_back(p.m_id);
            }
            auto rating = [batting](int id) {
                // This works because a player's id is his index in mv_players.
                const Player& p = g_world.mv_players[static_cast<size_t>(id)];
                return batting ? p.BattingRatingValue() : p.BowlingRatingValue();
            };
            // The sort puts the highest rating first. Being stable, it leaves ties in id order, so
            // the seeded build stays repeatable.
            std::stable_sort(pool.begin(), pool.end(), [&](int a, int b) { return rating(a) > rating(b); });
            size_t next = 0;
            // Each star rating, in listed order, goes to the best remaining player in his prime.
            // Players out of their prime are stepped over but stay in the pool for the ceiling
            // pass below.
            for (int star : stars) {
                while (next < pool.size()) {
                    const int age = g_world.mv_players[static_cast<size_t>(pool[next])].AgeOn(
                        GameDate::FromSeasonDay(0, FIRST_SEASON));
                    if (age >= PRIME_FIRST && age <= PRIME_LAST) break;
                    ++next;
                }
                // If there are fewer prime players than stars, the remaining star ratings are not
                // given to anyone.
                if (next >= pool.size()) break;
                const int id = pool[next];
                Rerate(g_world.mv_players[static_cast<size_t>(id)], made[static_cast<size_t>(id)], batting,
                       star);
                pool.erase(pool.begin() + static_cast<long>(next));
            }
            // Worked example: with stars 88, 85 and 80, the ceiling is 79, and any other pool
            // player rated above 79 is moved to 77..79.
            const int ceiling = stars.back() - 1;
            for (int id : pool)
                if (rating(id) > ceiling)
                    Rerate(g_world.mv_players[static_cast<size_t>(id)], made[static_cast<size_t>(id)],
                           batting, ceiling - Rand() % 3);
        }
    }
}

// The best players of each nation have international careers.
void AwardCaps(const std::vector<Made>& made) {
    // Every player of the country, including those with no club, is ranked by quality from made.
    for (const Country& c : g_world.mv_countries) {
        std::vector<int> ids;
        for (Player& p : g_world.mv_players)
            if (p.m_country == c.m_id && p.m_id > 0) ids.push_back(p.m_id);
        std::stable_sort(ids.begin(), ids.end(),
                         [&](int a, int b) { return made[a].m_quality > made[b].m_quality; });
        const bool testNation = c.m_group == 1;
        // No more than 26 players of any country are capped.
        int capped = std::min<int>(static_cast<int>(ids.size()), 26);
        for (int rank = 0; rank < capped; ++rank) {
            Player& p = g_world.mv_players[ids[rank]];
            int age = p.AgeOn(GameDate::FromSeasonDay(0, FIRST_SEASON));
            // Worked example: age 30 with a draw of 0 gives 9 years. Rank 0 keeps all 9, and rank
            // 13 of 26 gets 9*13/26 = 4.
            int years = std::max(0, age - 21 - Rand() % 3) * (capped - rank) / capped;
            // Only group-1 countries play Tests, 5..10 a year. They play 12..24 ODIs a year, and
            // other countries play 2..6.
            int tests = testNation ? years * Between(5, 10) : 0;
            int odis = years * (testNation ? Between(12, 24) : Between(2, 6));
            bool keeper = p.m_keeper == 1;
            int notOutRate = p.m_batPosition <= 5 ? 8 : p.m_batPosition <= 8 ? 15 : 25;
            // These ratings come from made after PlaceStars has moved them, so stars get
            // international figures that fit their star ratings.
            MakeCareer(p.m_stats[STATS_CAREER_TEST], tests, made[p.m_id].m_batting, made[p.m_id].m_bowling,
                       notOutRate, keeper, false);
            MakeCareer(p.m_stats[STATS_CAREER_ODI], odis, made[p.m_id].m_batting, made[p.m_id].m_bowling,
                       notOutRate, keeper, true);
            for (int b : {STATS_CAREER_TEST, STATS_CAREER_ODI}) p.m_stats[b].m_team = c.m_id;
        }
    }
}

// Each English county signs one player from abroad for the summer.
void SignOverseasPlayers(const std::vector<Made>& made) {
    // The pool holds clubbed players from countries other than 2 with ids up to 8, ranked by
    // quality.
    std::vector<int> pool;
    for (const Player& p : g_world.mv_players)
        if (p.m_southClub > 0 && p.m_country != 2 && p.m_country <= 8) pool.push_back(p.m_id);
    std::stable_sort(pool.begin(), pool.end(),
                     [&](int a, int b) { return made[a].m_quality > made[b].m_quality; });
    // Past the national stars: counties get good players their boards release.
    size_t next = 40;
    for (Team& t : g_world.mv_teams) {
        // Teams of other countries are passed over, and signing stops once the pool runs out.
        if (t.m_country != 2 || next >= pool.size()) continue;
        Player& p = g_world.mv_players[pool[next]];
        next += 1 + Rand() % 3;
        // The player keeps his home club contract in the south fields as well.
        p.m_northClub = t.m_id;
        // A one-season wage of 45000..74999.
        p.m_northWage = 45000 + Rand() % 30000;
        p.m_northSeasons = 1;
    }
}

StaffMember MakeCoach(int id, int country, int level) {
    StaffMember s;
    s.m_id = id;
    const NameList& names = NamesOf(country);
    SetText(s.m_firstName, names.m_first[Rand() % names.m_first.size()]);
    SetText(s.m_surname, names.m_last[Rand() % names.m_last.size()]);
    // The coach's birthday follows the same rules as a player's: day 1..28 and month 1..12.
    s.m_birthDay = Between(1, 28);
    s.m_birthMonth = Between(1, 12);
    s.m_birthYear = Between(1944, 1972);
    s.m_country = country;
    // The first two attributes vary by up to 12 around the level and the other two by up to 15,
    // all kept in 20..95.
    s.m_attributes[0] = Clamp(level + Noise(12), 20, 95);  // reputation
    s.m_attributes[1] = Clamp(level + Noise(12), 20, 95);  // skill
    s.m_attributes[2] = Clamp(level + Noise(15), 20, 95);
    s.m_attributes[3] = Clamp(level + Noise(15), 20, 95);
    return s;
}

}  // namespace

// Needs the teams and countries already in g_world, which is why BuildWorld calls this last.
void GeneratePeople(const std::string& dataDir) {
    // Seeding before any Rand call makes the whole set of people the same on every build.
    SeedRand(PEOPLE_SEED);
    g_names.clear();
    std::ifstream in(dataDir + "/countries.json");
    json countries = json::parse(in);
    for (const auto& c : countries["countries"]) {
        std::string group = c["names"];
        g_countryNames[c["id"]] = group;
        g_strength[c["id"]] = c["strength"];
        // Countries that share a name group read its files only once.
        if (!g_names.count(group))
            g_names[group] = {ReadLines(dataDir + "/names/" + group + "_first.txt"),
                              ReadLines(dataDir + "/names/" + group + "_last.txt")};
    }
    std::ifstream tin(dataDir + "/teams.json");
    json teams = json::parse(tin);
    std::map<int, int> adjust;
    // Each teams.json row has the team id in column 0 and a quality adjustment in column 6. A team
    // missing from the file gets 0 through map::operator[].
    for (const auto& t : teams["teams"]) adjust[t[0]] = t[6];

    auto& players = g_world.mv_players;
    // made starts with one entry so that made[id] lines up with players, where index 0 is the
    // nobody player.
    std::vector<Made> made(1);
    // Player 0 stands for "nobody": no country, no club.
    Player nobody;
    SetText(nobody.m_firstName, "Unknown");
    SetText(nobody.m_surname, "Player");
    nobody.m_initials[0] = 'U';
    nobody.m_birthDay = -1;
    players.push_back(nobody);

    // Each team gets the 20 SQUAD roles plus 0..3 extras, each player at its ClubQuality give or
    // take 12.
    for (const Team& t : g_world.mv_teams) {
        int quality = ClubQuality(t, adjust[t.m_id]);
        std::vector<Role> roles(std::begin(SQUAD), std::end(SQUAD));
        for (int extra = Rand() % 4; extra > 0; --extra) roles.push_back(EXTRAS[Rand() % 5]);
        for (Role role : roles) {
            Made m;
            Player p =
                MakePlayer(static_cast<int>(players.size()), t.m_country, role, quality + Noise(12), m);
            Contract(p, t);
            players.push_back(p);
            made.push_back(m);
        }
    }
    // Nations without first-class sides pick from players with no club.
    for (const Country& c : g_world.mv_countries) {
        // Group-1 countries are skipped. Every other country gets 24 players with no contract, at
        // three quarters of its strength plus 5, with no team adjustment.
        if (c.m_group == 1) continue;
        int quality = g_strength.at(c.m_id) * 3 / 4 + 5;
        for (int i = 0; i < ASSOCIATE_SQUAD; ++i) {
            Made m;
            Role role = SQUAD[i % (sizeof SQUAD / sizeof SQUAD[0])];
            players.push_back(
                MakePlayer(static_cast<int>(players.size()), c.m_id, role, quality + Noise(12), m));
            made.push_back(m);
        }
    }
    // The order matters. Stars are rerated first, caps then use the rerated values, and overseas
    // signings rank players by their final quality.
    PlaceStars(countries, made);
    AwardCaps(made);
    SignOverseasPlayers(made);

    // Staff ids run from 1: club coaches first, then national coaches, then free coaches.
    int id = 1;
    for (Team& t : g_world.mv_teams) {
        // A club coach's level is 5 below the club's quality.
        StaffMember s = MakeCoach(id++, t.m_country, ClubQuality(t, adjust[t.m_id]) - 5);
        s.m_clubJob = t.m_id;
        t.m_coach = s.m_id;
        g_world.mv_staff.push_back(s);
    }
    for (Country& c : g_world.mv_countries) {
        // Smaller nations often look abroad for a coach.
        int from = c.m_group == 1 || Rand() % 2 ? c.m_id : Between(1, 8);
        // A national coach's level is the country's strength plus 5, at most 90.
        StaffMember s = MakeCoach(id++, from, std::min(90, g_strength.at(c.m_id) + 5));
        s.m_nationalJob = c.m_id;
        c.m_coach = s.m_id;
        g_world.mv_staff.push_back(s);
    }
    for (int i = 0; i < FREE_COACHES; ++i)
        g_world.mv_staff.push_back(MakeCoach(id++, Between(1, 10), Between(35, 75)));
}

}  // namespace ravel
