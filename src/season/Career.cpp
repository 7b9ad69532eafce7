/*
 * Loads the world in steps and starts a career or a custom-tour coach. RunWorldLoadStep resets the
 * game state on step 0, runs one database step per call, checks the database after the last of
 * them, and completes the world on the final step. LoadWorld runs every step and stops at the
 * first fault. PrepareNewCareer hands earlier coaches to the computer, sets the first morning and
 * picks elevens. BeginCareer then adds the user's coach to a side no human holds. All of these
 * change the shared g_userCoaches, g_cricket and g_world.
 */
#include "season/Career.h"

#include <cstdio>
#include <ctime>

#include "match/Conditions.h"
#include "season/Coaches.h"
#include "season/GameState.h"
#include "season/Selection.h"
#include "season/Squads.h"
#include "world/Database.h"
#include "world/PlayerHistory.h"
#include "world/Random.h"

namespace ravel {

namespace {

// A club needs this many players before it picks an eleven for a new career.
constexpr int XI_PICKING_SQUAD = 15;
constexpr int FIRST_MORNING_HOUR = 8;
// England's clubs, whose season is the one the game opens on.
constexpr int32_t ENGLAND_CLUBS_FIRST = 1300, ENGLAND_CLUBS_LAST = 1399;
constexpr int32_t COACH_BIRTH_YEAR = 1960;
constexpr float NEW_COACH_RATING = 50.0f;
// The start stamp's year is a random number, as the saved-game header keeps it.
constexpr int32_t START_YEAR_SPAN = 770, START_YEAR_BASE = 7;

// The earlier game's coaches become the computer's: their sides are no
// longer the user's, and the day machine only serves this game's profile.
void HandOverEarlierCoaches() {
    // Clears the human flag on each profile's staff record and on any club or country it held,
    // then empties the profile list.
    for (const UserCoach& profile : g_userCoaches) {
        if (StaffMember* staff = StaffMemberById(profile.m_staff.m_id)) staff->m_human = 0;
        if (Team* team = TeamById(profile.m_staff.m_clubJob)) team->m_human = 0;
        if (Country* country = CountryById(profile.m_staff.m_nationalJob)) country->m_human = 0;
    }
    g_userCoaches.clear();
}

bool SideHeldByHuman(int32_t sideId) {
    // Goes by g_userCoaches, not by the sides' m_human flags.
    for (const UserCoach& coach : g_userCoaches)
        if (coach.m_staff.m_clubJob == sideId || coach.m_staff.m_nationalJob == sideId) return true;
    return false;
}

StaffMember NewCoach(const NewCoachRequest& request) {
    StaffMember coach;
    coach.m_id = NextStaffId();
    // Blank names are filled in: first name "Mr", surname "Player N" with N one more than
    // UserCoachCount, so "Player 1" when there are no coaches yet. Names are cut to fit their
    // buffers.
    const char* first = request.m_firstName && request.m_firstName[0] ? request.m_firstName : "Mr";
    std::snprintf(coach.m_firstName, sizeof coach.m_firstName, "%s", first);
    if (request.m_surname && request.m_surname[0])
        std::snprintf(coach.m_surname, sizeof coach.m_surname, "%s", request.m_surname);
    else
        std::snprintf(coach.m_surname, sizeof coach.m_surname, "Player %d", UserCoachCount() + 1);
    coach.m_birthDay = 1;
    coach.m_birthMonth = 1;
    coach.m_birthYear = COACH_BIRTH_YEAR;
    coach.m_reputation = NEW_COACH_RATING;
    coach.m_skill = NEW_COACH_RATING;
    coach.m_human = 1;
    // Only one job is set, national or club, as the request says.
    if (request.m_national)
        coach.m_nationalJob = request.m_sideId;
    else
        coach.m_clubJob = request.m_sideId;
    return coach;
}

void AddHumanCoach(const NewCoachRequest& request, Team* club, Country* country) {
    const StaffMember coach = NewCoach(request);
    g_world.mv_staff.push_back(coach);
    UserCoach profile;
    profile.m_staff = coach;
    g_userCoaches.push_back(profile);
    // The current profile becomes the list's front, whatever was just added.
    g_cricket.m_coachIndex = 0;
    // The club is used when given; otherwise country must not be null.
    if (club)
        AppointCoach(*club, coach.m_id);
    else
        AppointCoach(*country, coach.m_id);
}

// Day and month come from today's UTC date (POSIX gmtime_r). The year is random, from
// START_YEAR_BASE to START_YEAR_BASE + START_YEAR_SPAN - 1.
void StampStartDate() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    g_cricket.m_startDay = utc.tm_mday;
    g_cricket.m_startMonth = utc.tm_mon + 1;
    g_cricket.m_startYear = Rand() % START_YEAR_SPAN + START_YEAR_BASE;
}

}  // namespace

std::optional<DatabaseFault> CompleteWorld() {
    // Squads and coaches are topped up before budgets and national squads. A bad stages file
    // returns its fault before FinishWorldLoad runs.
    TopUpTeamSquads();
    TopUpCountryPlayers();
    CreateMissingCoaches();
    InitTeamBudgets();
    SelectAllNationalSquads();
    LoadTournamentStages();
    if (auto fault = CheckDatabaseFile(DB_TOURNAMENT_STAGES)) return fault;
    FinishWorldLoad();
    return std::nullopt;
}

WorldLoadProgress RunWorldLoadStep(int step) {
    WorldLoadProgress progress;
    // An out-of-range step does nothing and returns default progress.
    if (step < 0 || step >= WORLD_LOAD_STEPS) return progress;
    // A world loads into a fresh game state; the options set at start-up stay.
    if (step == 0) ResetGameStateKeepingOptions();
    // The final step completes the world and always reports 100 percent, with any fault.
    if (step == WORLD_LOAD_STEPS - 1) {
        progress.m_fault = CompleteWorld();
        progress.m_percent = 100;
        return progress;
    }
    const DatabaseLoadStep& load = DatabaseLoadStepAt(step);
    if (load.work) load.work();
    progress.m_percent = load.percent;
    progress.m_next = load.next;
    // Nothing past here plays with a value the checks have not seen.
    if (step == DATABASE_LOAD_STEPS - 1) progress.m_fault = CheckDatabase();
    return progress;
}

std::optional<DatabaseFault> LoadWorld() {
    for (int step = 0; step < WORLD_LOAD_STEPS; ++step)
        if (auto fault = RunWorldLoadStep(step).m_fault) return fault;
    return std::nullopt;
}

void PrepareNewCareer() {
    HandOverEarlierCoaches();
    ResetCareerState();
    GameDate& date = g_cricket.m_date;
    // Day 0 of FIRST_SEASON at 8:00:00; m_climateMonth is the month less one.
    date = GameDate::FromSeasonDay(0, FIRST_SEASON);
    date.m_hour = FIRST_MORNING_HOUR;
    date.m_minute = 0;
    date.m_second = 0;
    g_cricket.m_climateMonth = date.m_month - 1;
    for (Team& team : g_world.mv_teams) {
        // Only a club with more than 15 players picks an eleven; exactly 15 is not enough.
        if (SquadCount(team) > XI_PICKING_SQUAD)
            StoreSelection(ChooseXI(team.m_id, false, false, 0), team.m_xi);
    }
    // Each climate's forecast moves on once for the new start.
    for (Climate& climate : g_world.mv_climates) AdvanceForecast(climate);
    g_cricket.m_gameMode = MODE_CAREER;
}

bool BeginCareer(const NewCoachRequest& request) {
    Team* club = request.m_national ? nullptr : TeamById(request.m_sideId);
    Country* country = request.m_national ? CountryById(request.m_sideId) : nullptr;
    // An unknown side, or one a human coach already holds, fails before anything changes.
    if ((!club && !country) || SideHeldByHuman(request.m_sideId)) return false;

    StampStartDate();
    AddHumanCoach(request, club, country);
    const GameDate& today = g_cricket.m_date;
    // Pending news is delivered with today's date.
    for (UserCoach& each : g_userCoaches) each.DeliverPendingNews(today.m_day, today.m_month, today.m_year);

    const StaffMember& first = g_userCoaches.front().m_staff;
    // The current side is the first profile's club, or its national side when it has no club.
    g_cricket.m_team = first.m_clubJob > 0 ? first.m_clubJob : first.m_nationalJob;
    CreatePlayerHistoryFiles();
    g_cricket.m_autoSimulate = false;
    return true;
}

bool BeginCustomTourCoach(int32_t countryId) {
    Country* country = CountryById(countryId);
    if (!country) return false;
    HandOverEarlierCoaches();
    NewCoachRequest request;
    request.m_sideId = countryId;
    request.m_national = true;
    AddHumanCoach(request, nullptr, country);
    // The tour coach's profile is marked as having started its day.
    g_userCoaches.front().m_daily[DAILY_DAY_STARTED] = 1;
    g_cricket.m_autoSimulate = false;
    return true;
}

bool CareerOpensWithAutoSimulation(int32_t sideId) {
    // True for ids at or above FIRST_CLUB_ID outside England's range: 1300 gives false, 1400 true.
    return sideId >= FIRST_CLUB_ID && (sideId < ENGLAND_CLUBS_FIRST || sideId > ENGLAND_CLUBS_LAST);
}

}  // namespace ravel
