/*
 * Orders the standings tables and keeps the figures they are ordered by. NetRunRate turns runs and
 * balls into a stored rate, and each kind of table gets its own comparison, always applied through
 * a stable sort. SortStandings chooses the comparison from the competition's id and status.
 * UpdatePositions renumbers the rows after a sort so movement can be shown.
 * UpdateChampionshipTables writes the counts and points that the rating comparison reads, so the
 * championship tables must be rebuilt before they are sorted.
 */
#include "season/Standings.h"

#include <algorithm>
#include <utility>

#include "world/GameDate.h"
#include "world/Random.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

namespace {

// One ball is a sixth of an over, so 300 balls times this gives 50 overs.
constexpr float OVERS_PER_BALL = 0.16666667f;
// Championship marker of a series too old to count for either table.
constexpr int32_t SERIES_RETIRED = 502;
// A championship table counts the results of this many years back.
constexpr int RATING_YEARS = 3;

// The limited-overs and tournament comparisons read the stored m_netRunRate rather than computing
// it, so this has to run before they rank.
void RecomputeNetRunRates(std::vector<StandingsRow>& rows) {
    for (StandingsRow& row : rows) NetRunRate(row);
}

// Limited overs: points, net run rate, wins, fewer losses.
bool BeforeLimitedOvers(const StandingsRow& a, const StandingsRow& b) {
    if (a.m_points != b.m_points) return a.m_points > b.m_points;
    if (a.m_netRunRate != b.m_netRunRate) return a.m_netRunRate > b.m_netRunRate;
    if (a.m_won != b.m_won) return a.m_won > b.m_won;
    return a.m_lost < b.m_lost;
}

// Longer formats: points, wins, fewer losses, bonus points.
bool BeforeMultiDay(const StandingsRow& a, const StandingsRow& b) {
    if (a.m_points != b.m_points) return a.m_points > b.m_points;
    if (a.m_won != b.m_won) return a.m_won > b.m_won;
    if (a.m_lost != b.m_lost) return a.m_lost < b.m_lost;
    return a.m_bonus1 + a.m_bonus2 > b.m_bonus1 + b.m_bonus2;
}

// Points per counted match, truncated: 2550 points over 23 matches rates 110. A row with no
// matches rates 0 instead of dividing by zero.
int Rating(int points, int count) {
    return count > 0 ? points / count : 0;
}

// Championship tables: rating, then the lower id.
template <int32_t StandingsRow::*Points, int32_t StandingsRow::*Count>
bool BeforeRating(const StandingsRow& a, const StandingsRow& b) {
    // Equal ratings fall back to the lower side id, so no two rows ever tie.
    const int ra = Rating(a.*Points, a.*Count);
    const int rb = Rating(b.*Points, b.*Count);
    return ra != rb ? ra > rb : a.m_team < b.m_team;
}

// Rows level on points and net run rate keep their previous order because Rank sorts stably.
bool BeforeTournament(const StandingsRow& a, const StandingsRow& b) {
    if (a.m_points != b.m_points) return a.m_points > b.m_points;
    return a.m_netRunRate > b.m_netRunRate;
}

// Rows level on every key keep their order, so a table never jitters.
template <typename Before>
void Rank(std::vector<StandingsRow>& rows, Before before) {
    std::stable_sort(rows.begin(), rows.end(), before);
}

// Championship weight of a series by its age in years; 0 once too old.
float SeriesWeight(int age, bool oneDay) {
    // Callers never pass an age above RATING_YEARS. A one-day series of age 0 or 1 counts in full,
    // and at age 3 it weighs 0.33. A Test series drops to half only at age 3.
    if (oneDay) {
        if (age == 3) return 0.33f;
        if (age == 2) return 0.66f;
        return 1.0f;
    }
    return age == 3 ? 0.5f : 1.0f;
}

}  // namespace

// Example: 250 runs off 300 balls is 5.0 an over, and 240 conceded off 300 balls is 4.8, so the
// rate is 0.2.
float NetRunRate(StandingsRow& row) {
    const float scored = row.m_ballsFaced > 0 ? static_cast<float>(row.m_runsFor) /
                                                    (static_cast<float>(row.m_ballsFaced) * OVERS_PER_BALL)
                                              : 0.0f;
    const float conceded =
        row.m_ballsBowled > 0
            ? static_cast<float>(row.m_runsAgainst) / (static_cast<float>(row.m_ballsBowled) * OVERS_PER_BALL)
            : 0.0f;
    row.m_netRunRate = scored - conceded;
    return row.m_netRunRate;
}

// The first row with that side id wins.
int StandingsRowIndex(const std::vector<StandingsRow>& rows, int sideId) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].m_team == sideId) return static_cast<int>(i);
    return -1;
}

int FindStandingsRow(const Competition& competition, int sideId) {
    // The -1 of a missing side becomes 0, the first row, so the result can always be used as an
    // index into a non-empty table.
    return std::max(StandingsRowIndex(competition.mv_standings, sideId), 0);
}

void SortStandings(Competition& competition) {
    // The championship tables have no season: they are always in play.
    if (competition.m_id == COMP_TEST_CHAMPIONSHIP) {
        // Championship tables are ranked whatever their status. Club tables are ranked only while
        // running, and any other competition is left as it is.
        Rank(competition.mv_standings, BeforeRating<&StandingsRow::m_testPoints, &StandingsRow::m_testCount>);
    } else if (competition.m_id == COMP_ODI_CHAMPIONSHIP) {
        Rank(competition.mv_standings, BeforeRating<&StandingsRow::m_odiPoints, &StandingsRow::m_odiCount>);
    } else if (IsClubCompetition(competition.m_id) && competition.m_status == COMP_RUNNING) {
        RankDomesticTable(competition);
    }
}

void RankDomesticTable(Competition& competition) {
    // Net run rates are refreshed first because BeforeLimitedOvers compares the stored values.
    // Multi-day tables do not use them.
    if (IsLimitedOversFormat(competition.m_format)) {
        RecomputeNetRunRates(competition.mv_standings);
        Rank(competition.mv_standings, BeforeLimitedOvers);
    } else {
        Rank(competition.mv_standings, BeforeMultiDay);
    }
}

bool BeforeAcrossTables(const StandingsRow& a, const StandingsRow& b, int format) {
    // A side that has not played scores 0.0. Example: 10 points from 4 matches (2.5) goes before
    // 12 points from 6 matches (2.0).
    auto perMatch = [](const StandingsRow& r) {
        return r.Played() > 0 ? static_cast<float>(r.m_points) / static_cast<float>(r.Played()) : 0.0f;
    };
    const float pa = perMatch(a);
    const float pb = perMatch(b);
    if (pa != pb) return pa > pb;
    return IsLimitedOversFormat(format) ? BeforeLimitedOvers(a, b) : BeforeMultiDay(a, b);
}

void UpdatePositions(Competition& competition) {
    int place = 1;
    for (StandingsRow& row : competition.mv_standings) {
        // A row whose position is still 0 has never been numbered. Its previous place is set to
        // its new place, so it shows no movement.
        row.m_previousPosition = row.m_position;
        row.m_position = place;
        if (row.m_previousPosition == 0) row.m_previousPosition = place;
        ++place;
    }
}

void ShuffleTeams(Competition& competition) {
    const int n = competition.TeamCount();
    if (n <= 0) return;
    // Both indices are taken modulo n and may be equal, which makes that swap change nothing. With
    // a single side nothing moves.
    for (int i = 0; i < 3 * n; ++i) {
        const int a = Rand() % n;
        const int b = Rand() % n;
        std::swap(competition.mv_teams[static_cast<size_t>(a)], competition.mv_teams[static_cast<size_t>(b)]);
    }
}

// One pass over the series, each adding to the rows of its two countries in
// the series' order, as a pass for each row would.
void UpdateChampionshipTables(bool oneDay) {
    const int id = oneDay ? COMP_ODI_CHAMPIONSHIP : COMP_TEST_CHAMPIONSHIP;
    Competition* table = CompetitionById(id);
    if (!table) return;
    std::vector<StandingsRow>& rows = table->mv_standings;
    const int year = g_cricket.m_date.m_year;
    // Float sums keep fractional weights such as 0.33 until the final truncation.
    struct Sums {
        float count = 0.0f;
        float points = 0.0f;
        void Add(float weight, int32_t matches, int32_t earned) {
            count += weight * static_cast<float>(matches);
            points += weight * static_cast<float>(earned);
        }
    };
    std::vector<Sums> sums(rows.size());
    // The table the game opens with stands for the results before its first
    // season: they age as a series of that year does.
    const int startAge = year - GameDate::FromSeasonDay(0, FIRST_SEASON).m_year;
    if (startAge >= 0 && startAge <= RATING_YEARS) {
        for (size_t r = 0; r < rows.size(); ++r)
            sums[r].Add(SeriesWeight(startAge, oneDay), rows[r].m_startCount, rows[r].m_startPoints);
    }
    for (TourSeries& series : g_world.mv_tourSeries) {
        // For the Test table a series needs a positive id that is not a one-day id.
        const bool ofKind =
            oneDay ? IsOneDayById(series.m_id) : (series.m_id > 0 && !IsOneDayById(series.m_id));
        // Only series whose competition field holds the one-day championship id are counted for
        // either table. Retired series carry 502 and are skipped here.
        if (!ofKind || series.m_competition != COMP_ODI_CHAMPIONSHIP) continue;
        const int home = StandingsRowIndex(rows, series.m_home);
        const int away = StandingsRowIndex(rows, series.m_away);
        // A series involving neither country in the table is skipped before its age is checked, so
        // it is not retired on this pass.
        if (home < 0 && away < 0) continue;
        const int age = year - series.m_startYear;
        // Marking the series old drops it from every later pass. Only series of the kind being
        // rebuilt get marked in this call.
        if (age > RATING_YEARS) {
            series.m_competition = SERIES_RETIRED;
            continue;
        }
        const float weight = SeriesWeight(age, oneDay);
        if (home >= 0) sums[static_cast<size_t>(home)].Add(weight, series.m_homeCount, series.m_homePoints);
        if (away >= 0) sums[static_cast<size_t>(away)].Add(weight, series.m_awayCount, series.m_awayPoints);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        // Truncation happens after all the weights are summed: three matches at 0.33 plus four at
        // 1.0 make 4.99, stored as 4.
        const auto count = static_cast<int32_t>(sums[r].count);
        const auto points = static_cast<int32_t>(sums[r].points);
        (oneDay ? rows[r].m_odiCount : rows[r].m_testCount) = count;
        (oneDay ? rows[r].m_odiPoints : rows[r].m_testPoints) = points;
    }
}

void SortGroupStandings(InternationalTournament& tournament) {
    // Each group and the super eight are ranked separately. Rows are never compared across them
    // here.
    for (auto& group : tournament.mv_groups) {
        RecomputeNetRunRates(group);
        Rank(group, BeforeTournament);
    }
    RecomputeNetRunRates(tournament.mv_superEight);
    Rank(tournament.mv_superEight, BeforeTournament);
}

int FindSuperEightRow(const InternationalTournament& tournament, int sideId) {
    const int index = StandingsRowIndex(tournament.mv_superEight, sideId);
    if (index >= 0) return index;
    // A missing side is logged and reported as row 0 rather than -1.
    DebugLog("*********************************** ERRROR ILLEGAL SUPER 8 TEAM ***************************");
    return 0;
}

void SortSeriesStandings(Series& series) {
    // Only points count. Sides level on points keep their current order.
    Rank(series.mv_standings,
         [](const StandingsRow& a, const StandingsRow& b) { return a.m_points > b.m_points; });
}

}  // namespace ravel
