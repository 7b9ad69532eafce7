// An auto-simulation run: the world's days run without the user, one whole
// day at a time, until his side has a fixture or the run's stop rule is met.
// The auto-simulation page runs one; career_bench drives one as it does.
#pragma once

#include <cstdint>

namespace ravel {

enum AutoSimMode : int32_t {
    AUTO_MODE_SEASON_END = 2,  // until a new season has begun
    AUTO_MODE_DAY = 3,         // until a given day of the season
};

struct AutoSimRun {
    int32_t m_mode = AUTO_MODE_SEASON_END;
    int32_t m_startSeason = 0;
    int32_t m_stopDay = 0;  // AUTO_MODE_DAY: the day of season to stop on
};

// The run that a stop rule of StartAutoSimulation begins today. A day the
// season does not have could never be reached: such a rule runs to the
// season's end.
AutoSimRun BeginAutoSimRun(int32_t stopRule);
// Whether the user's current side has a fixture today.
bool UserSidePlaysToday();
// Whether the run stops here, before today is run.
bool AutoSimStopReached(const AutoSimRun& run);

}  // namespace ravel
