// career_bench: a new career coaching a club whose season the game opens on,
// played headless as a player plays it in the window: the assistant plays
// the user's matches (which keep their balls' animations as in the window),
// and while the auto-simulation runs the days it stops where its page stops,
// at the user's next match or once a new season has begun. Prints the heap
// in use and the resident set on the first of each month and at each turn
// of the season: what a long career keeps.
//
//   career_bench [--seed S] [--seasons N] [--keep-job] [--db ROOT] [--saves DIR]
//
// --keep-job: the boards keep human coaches whatever their results
// (g_boardsSackHumanCoaches), so that the seasons are measured in a job.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../common/BenchWorld.h"
#include "../common/HeadlessGame.h"
#include "season/AutoSimulation.h"
#include "season/Coaches.h"
#include "world/Database.h"
#include "world/PlayerHistory.h"
#include "world/Random.h"
#include "world/SaveGame.h"

using namespace ravel;

namespace {

struct Options {
    unsigned long seed = 1;
    int seasons = 1;
    bool keepJob = false;
    std::string root = RAVEL_RUNTIME_DIR;
    std::string saves = (std::filesystem::temp_directory_path() / "career_bench").string();
};

bool ReadOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--seed" && value)
            o.seed = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--seasons" && value)
            o.seasons = std::atoi(argv[++i]);
        else if (arg == "--keep-job")
            o.keepJob = true;
        else if (arg == "--db" && value)
            o.root = argv[++i];
        else if (arg == "--saves" && value)
            o.saves = argv[++i];
        else
            return false;
    }
    return o.seasons >= 1;
}

double Mb(size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double RssMb() {
    return static_cast<double>(headless::ResidentKb()) / 1024.0;
}

const char* CoachClub() {
    if (g_userCoaches.empty() || g_userCoaches[0].m_staff.m_clubJob <= 0) return "none";
    return SideName(g_userCoaches[0].m_staff.m_clubJob);
}

// What one season of the career did.
struct SeasonCounts {
    int days = 0;
    int userMatchDays = 0;  // days the assistant played the user's match
    int autoSimDays = 0;    // days the auto-simulation ran without him
};

// The career as the window drives it, one morning at a time.
class CareerDriver {
public:
    // One game day from its morning: the auto-simulation's page while it
    // runs (stopping where it stops), else Continue after Continue. False,
    // with the reason on stderr, when the day did not end or the career did.
    bool PlayDay(SeasonCounts& counts) {
        const GameDate start = g_cricket.m_date;
        for (int step = 0; step < 400 && g_cricket.m_date.SameDay(start); ++step) {
            if (!g_cricket.m_autoSimulate) {
                m_run.reset();
                if (!headless::PlayDay(counts.userMatchDays)) break;
                continue;
            }
            if (g_dayScreenState.m_autoStopRule == AUTO_CAREER_OVER) {
                std::fprintf(stderr, "career_bench: the career is over\n");
                return false;
            }
            // The page opens on the day the run began and looks before each day.
            if (!m_run) m_run = BeginAutoSimRun(g_dayScreenState.m_autoStopRule);
            if (AutoSimStopReached(*m_run)) {
                g_cricket.m_autoSimulate = false;
                m_run.reset();
                continue;
            }
            headless::AnswerLetters();
            AdvanceDay();
            if (!g_cricket.m_date.SameDay(start)) ++counts.autoSimDays;
        }
        if (g_cricket.m_date.SameDay(start)) {
            std::fprintf(stderr, "career_bench: the day of %d/%d did not end (phase %d)\n", start.m_day,
                         start.m_month, g_cricket.m_dayPhase);
            return false;
        }
        ++counts.days;
        return true;
    }

private:
    std::optional<AutoSimRun> m_run;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ReadOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: career_bench [--seed S] [--seasons N] [--keep-job] [--db ROOT] [--saves DIR]\n");
        return 2;
    }
    if (!bench::LoadBenchWorld("career_bench", o.root, o.saves, o.seed)) return 1;
    const int32_t club = headless::FirstClubInSeason();
    if (club == 0 || !headless::BeginClubCareer(club)) {
        std::fprintf(stderr, "career_bench: no club to coach\n");
        return 1;
    }
    if (o.keepJob) g_boardsSackHumanCoaches = false;
    std::printf("seed=%lu\nclub=%s\nkeep_job=%d\nseasons=%d\n", o.seed, SideName(club), o.keepJob ? 1 : 0,
                o.seasons);

    CareerDriver driver;
    size_t firstMatchDayHeap = 0, lastHeap = 0;
    double firstMatchDayRss = 0.0, lastRss = 0.0;
    for (int played = 0; played < o.seasons; ++played) {
        const int season = g_cricket.m_date.m_season;
        SeasonCounts counts;
        while (g_cricket.m_date.m_season == season) {
            const GameDate& d = g_cricket.m_date;
            lastHeap = headless::HeapInUse();
            lastRss = RssMb();
            if (firstMatchDayHeap == 0 && headless::UserClubPlaysToday(club)) {
                firstMatchDayHeap = lastHeap;
                firstMatchDayRss = lastRss;
                std::printf("first_match_day=%d%s heap_mb=%.1f rss_mb=%.1f\n", d.m_day,
                            MonthShortName(d.m_month), Mb(lastHeap), lastRss);
            }
            if (d.m_day == 1)
                std::printf("season=%d month=%s heap_mb=%.1f rss_mb=%.1f\n", season,
                            MonthShortName(d.m_month), Mb(lastHeap), lastRss);
            if (!driver.PlayDay(counts)) return 1;
        }
        // lastHeap: the morning of the season's last day, before its turn.
        std::printf(
            "season=%d turn heap_before_mb=%.1f heap_after_mb=%.1f rss_before_mb=%.1f rss_after_mb=%.1f\n",
            season, Mb(lastHeap), Mb(headless::HeapInUse()), lastRss, RssMb());
        std::printf("season=%d days=%d user_match_days=%d auto_simulation_days=%d coach_club=%s\n", season,
                    counts.days, counts.userMatchDays, counts.autoSimDays, CoachClub());
    }
    std::printf("heap_at_first_match_day_mb=%.1f\nheap_at_last_turn_mb=%.1f\nheap_growth_mb=%.1f\n",
                Mb(firstMatchDayHeap), Mb(lastHeap), Mb(lastHeap) - Mb(firstMatchDayHeap));
    std::printf("heap_after_last_turn_mb=%.1f\n", Mb(headless::HeapInUse()));
    std::printf("rss_growth_mb=%.1f\n", lastRss - firstMatchDayRss);
    return 0;
}
