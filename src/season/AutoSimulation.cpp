/*
 * Decides when an auto-simulation run stops. BeginAutoSimRun fixes the start season and the mode
 * from a stop rule. AutoSimStopReached is checked before each day and stops on a day the user's
 * side plays, or when the rule's day or a new season comes.
 */
#include "season/AutoSimulation.h"

#include <algorithm>

#include "season/DayMachine.h"
#include "world/GameDate.h"
#include "world/World.h"

namespace ravel {

AutoSimRun BeginAutoSimRun(int32_t stopRule) {
    AutoSimRun run;
    run.m_startSeason = g_cricket.m_date.m_season;
    // Only a rule from 0 to SEASON_DAYS-1 stops on a day; -1 or SEASON_DAYS runs to the season's
    // end.
    const bool dayRule = stopRule >= 0 && stopRule < SEASON_DAYS;
    run.m_mode = dayRule ? AUTO_MODE_DAY : AUTO_MODE_SEASON_END;
    run.m_stopDay = dayRule ? stopRule : 0;
    return run;
}

bool UserSidePlaysToday() {
    const int32_t side = g_cricket.m_team;
    auto involves = [&](const Fixture& f) {
        // A fixture with a side id of 0 or less on either end never counts.
        return f.m_home > 0 && f.m_away > 0 && (f.m_home == side || f.m_away == side);
    };
    if (std::any_of(g_todaysFixtures.begin(), g_todaysFixtures.end(), involves)) return true;
    // Between two days the day's list is empty: today's fixtures are still in the world's table.
    const GameDate& today = g_cricket.m_date;
    return std::any_of(g_world.mv_fixtures.begin(), g_world.mv_fixtures.end(),
                       [&](const Fixture& f) { return f.m_date.SameDay(today) && involves(f); });
}

bool AutoSimStopReached(const AutoSimRun& run) {
    const GameDate& today = g_cricket.m_date;
    if (UserSidePlaysToday()) return true;
    if (run.m_mode == AUTO_MODE_DAY) return today.m_dayOfSeason == run.m_stopDay;
    // Day 0 of a new season does not stop the run; the first day after it does.
    return today.m_season != run.m_startSeason && today.m_dayOfSeason > 0;
}

}  // namespace ravel
