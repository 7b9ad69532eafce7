/*
 * Runs the game day as a phase machine kept in g_cricket.m_dayPhase: each AdvanceDay call runs as
 * many phases as it can and returns whenever a screen must wait for the user. A day goes from the
 * start (pending messages, world step, today's fixtures) through fixtures, the human sides' eleven
 * checks and match creation, to the user's match, the computer matches, close of play, scoreboard
 * and EndOfDay. EndOfDay settles finished matches, retires them and moves the date on. The screens
 * go through a replaceable CDayScreenServices whose page and side record lets Showing tell the
 * phases what the user has already seen.
 */
#include "season/DayMachine.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "match/Match.h"
#include "match/MatchDay.h"
#include "match/MatchLists.h"
#include "match/MatchServices.h"
#include "match/Results.h"
#include "season/Finance.h"
#include "season/News.h"
#include "season/RecordsUpdate.h"
#include "season/ResultNews.h"
#include "season/Results.h"
#include "season/Selection.h"
#include "season/Squads.h"
#include "season/TodaysLists.h"
#include "season/Tournaments.h"
#include "season/Tours.h"
#include "season/WorldStep.h"
#include "world/Random.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

std::vector<Fixture> g_todaysFixtures;
std::vector<int32_t> g_humanSidesToday;
std::vector<RecordEvent> g_recordEvents;
DayScreenState g_dayScreenState;

namespace {

CDayScreenServices g_plainDayScreens;
// Points at the plain services until InstallDayScreenServices sets others; a null argument there
// returns it to the plain ones.
CDayScreenServices* g_dayScreens = &g_plainDayScreens;

constexpr int DAY_START_HOUR = 8;
constexpr int DAY_START_MINUTE = 45;
constexpr int CLOSE_HOUR = 22;
constexpr int CLOSE_MINUTE = 45;

void SetClock(int hour, int minute) {
    g_cricket.m_date.m_hour = hour;
    g_cricket.m_date.m_minute = minute;
}

}  // namespace

// Compares minutes since midnight, so the clock only ever moves forward: at 10:30, MoveClockOn(10,
// 15) leaves it unchanged while MoveClockOn(11, 0) sets 11:00.
void MoveClockOn(int hour, int minute) {
    const GameDate& now = g_cricket.m_date;
    if (hour * 60 + minute > now.m_hour * 60 + now.m_minute) SetClock(hour, minute);
}

void FollowMatchClock(const GameDate& matchClock) {
    MoveClockOn(matchClock.m_hour, matchClock.m_minute);
}

namespace {

// An unknown id counts as not human.
bool TeamIsHuman(int id) {
    const Team* t = TeamById(id);
    return t && t->m_human;
}

bool CountryIsHuman(int id) {
    const Country* c = CountryById(id);
    return c && c->m_human;
}

void MarkTeamPlaying(int id, uint8_t flag) {
    if (Team* t = TeamById(id)) t->m_playingToday = flag;
}

void MarkCountryPlaying(int id, uint8_t flag) {
    if (Country* c = CountryById(id)) c->m_playingToday = flag;
}

// Flags both sides of today's fixture; true when either has a human coach.
bool FlagSidesPlaying(const Fixture& f) {
    if (IsClubCompetition(f.m_competition)) {
        MarkTeamPlaying(f.m_home, 1);
        MarkTeamPlaying(f.m_away, 1);
        return TeamIsHuman(f.m_home) || TeamIsHuman(f.m_away);
    }
    if (IsTourMatch(f.m_competition)) {
        MarkTeamPlaying(f.m_home, 1);
        MarkCountryPlaying(f.m_away, 1);
        return TeamIsHuman(f.m_home) || CountryIsHuman(f.m_away);
    }
    MarkCountryPlaying(f.m_home, 1);
    MarkCountryPlaying(f.m_away, 1);
    return CountryIsHuman(f.m_home) || CountryIsHuman(f.m_away);
}

// Tour matches put a club at home and a country away, so each side is looked up in its own table;
// competitions that are none of these kinds add no sides.
void AddHumanSides(const Fixture& f) {
    const int c = f.m_competition;
    if (IsClubCompetition(c)) {
        if (TeamIsHuman(f.m_home)) g_humanSidesToday.push_back(f.m_home);
        if (TeamIsHuman(f.m_away)) g_humanSidesToday.push_back(f.m_away);
    } else if (IsTourMatch(c)) {
        if (TeamIsHuman(f.m_home)) g_humanSidesToday.push_back(f.m_home);
        if (CountryIsHuman(f.m_away)) g_humanSidesToday.push_back(f.m_away);
    } else if (IsTournament(c) || IsTourSeries(c)) {
        if (CountryIsHuman(f.m_home)) g_humanSidesToday.push_back(f.m_home);
        if (CountryIsHuman(f.m_away)) g_humanSidesToday.push_back(f.m_away);
    }
}

// Creates the matches of today's fixtures not yet created or skipped.
void CreateTodaysMatches(bool includeHuman) {
    for (Fixture& f : g_todaysFixtures) {
        if (f.m_state == TODAY_MATCH_CREATED || f.m_state == TODAY_SKIPPED) continue;
        // With includeHuman false, fixtures marked TODAY_HUMAN wait until their coach has checked
        // his eleven.
        if (!includeHuman && f.m_state == TODAY_HUMAN) continue;
        CreateMatchForFixture(f.m_id);
        f.m_state = TODAY_MATCH_CREATED;
        if (Fixture* world = FixtureById(f.m_id); world) world->m_state = FIXTURE_IN_PROGRESS;
    }
}

// Under auto-simulation the computer plays a human side's match for him: the
// match stops waiting for his answers, and any question left open is answered.
void HandToComputer(Match& match) {
    // Read before the human flags are cleared, so only a match that had a human side gets its open
    // question answered.
    const bool human = match.HasHumanSide();
    match.mb_team1Human = 0;
    match.mb_team2Human = 0;
    match.mb_humanMatch = 0;
    if (human) match.AnswerForComputer();
}

void PlayComputerMatches() {
    // The index is passed on as the match's position in g_currentMatches; matches already over
    // only lose their watched flag.
    for (size_t i = 0; i < g_currentMatches.size(); ++i) {
        Match& m = *g_currentMatches[i];
        m.mb_watched = 0;
        if (m.mi_playState == PLAY_MATCH_OVER) continue;
        if (g_cricket.m_autoSimulate) HandToComputer(m);
        PlayToCloseOfPlay(m, static_cast<int>(i));
    }
}

bool AnyCurrentHumanMatch() {
    for (const auto& m : g_currentMatches)
        if (m->HasHumanSide()) return true;
    return false;
}

int CoachClubSide() {
    // The club job of the first user coach, 0 when there is none; CheckUsersEleven treats a value
    // of 1 or more as coaching a club.
    return g_userCoaches.empty() ? 0 : g_userCoaches[0].m_staff.m_clubJob;
}

void OpenSelectionPage(int side) {
    g_dayScreens->ShowSelection(side, !g_cricket.m_autoSimulate);
}

void ShowPage(DayPage page) {
    g_dayScreens->ShowPage(page);
}

// An injury always rules a man out; m_unavailable only matters for a club side.
bool PlayerFit(int id, bool clubSide) {
    const Player* p = PlayerById(id);
    if (!p) return false;
    return !p->m_injured && !(clubSide && p->m_unavailable);
}

// Whether today's match of the side is limited-overs.
bool PlaysOneDayToday(int side) {
    // The first of today's fixtures that involves the side decides; other competitions count as
    // limited-overs when their m_format is even.
    for (const Fixture& f : g_todaysFixtures) {
        if (f.m_home != side && f.m_away != side) continue;
        if (IsTourSeries(f.m_competition)) return IsOneDayById(f.m_competition);
        if (IsTournament(f.m_competition) || IsFurtherEvent(f.m_competition) ||
            f.m_competition == COMP_ODI_CHAMPIONSHIP || f.m_competition == COMP_TOUR_ONE_DAY)
            return true;
        const Competition* c = CompetitionById(f.m_competition);
        return c && c->m_format % 2 == 0;
    }
    return false;
}

// A national eleven is picked from its squad: a man outside it may not play.
bool ElevenInSquad(const Country& c) {
    for (int i = 0; i < XI_PLAYERS; ++i)
        if (!IsInSquad(c, c.m_xi[i])) return false;
    return true;
}

bool SideXiComplete(int side, bool clubSide) {
    if (clubSide) {
        const Team* t = TeamById(side);
        return t && XiComplete(t->m_xi, true);
    }
    const Country* c = CountryById(side);
    return c && XiComplete(c->m_xi, false) && ElevenInSquad(*c);
}

// The day takes the user to his side's page to check his eleven. A national
// squad short of its size still plays, but its coach is told there, where he
// can fill it.
void OpenSelectionForTheDay(int side) {
    OpenSelectionPage(side);
    // Under auto-simulation ShowSelection with open false does nothing and no shortage message is
    // shown.
    Country* c = g_cricket.m_autoSimulate ? nullptr : CountryById(side);
    if (!c) return;
    // For example a squad of 12 where 15 are required gives the message asking for 3 more.
    const int size = static_cast<int>(SquadList(*c, c->m_squadKind).size());
    const int required = RequiredSquadSize(c->m_squadKind);
    if (size >= required) return;
    char text[160];
    std::snprintf(text, sizeof text,
                  "Your squad has %d of the %d players it needs. Please select %d more on the Squad tab.",
                  size, required, required - size);
    ShowMessage(text, MSG_OK);
}

void ComputerPicksFor(int side, bool clubSide) {
    if (clubSide) {
        if (Team* t = TeamById(side))
            StoreSelection(ChooseXI(side, false, PlaysOneDayToday(side), 0), t->m_xi);
    } else if (Country* c = CountryById(side)) {
        StoreSelection(ChooseXI(side, true, PlaysOneDayToday(side), 0), c->m_xi);
    }
}

// Under auto-simulation the day goes straight to the computer matches: the
// computer picks the eleven of a human side that has not picked his own.
void PickForHumanSidesToday() {
    // The list is swapped out and back in so the sides gathered here do not disturb the list the
    // day phases use.
    std::vector<int32_t> sides;
    sides.swap(g_humanSidesToday);
    for (const Fixture& f : g_todaysFixtures)
        if (f.m_state != TODAY_MATCH_CREATED && f.m_state != TODAY_SKIPPED) AddHumanSides(f);
    for (int32_t side : g_humanSidesToday) {
        const bool clubSide = side >= FIRST_CLUB_ID;
        if (!SideXiComplete(side, clubSide)) ComputerPicksFor(side, clubSide);
    }
    g_humanSidesToday.swap(sides);
}

// Phase 4's check of the user's eleven; true when it passed.
bool CheckUsersEleven() {
    // Only the first human side is checked; the phase needs g_humanSidesToday to be non-empty.
    const int side = g_humanSidesToday.front();
    // A side is checked as a club side only when it has a club id and the first coach holds a club
    // job.
    const bool clubSide = CoachClubSide() >= 1 && side >= FIRST_CLUB_ID;
    if (!g_cricket.m_autoSimulate) {
        // The check waits until the user has the selection page of this very side open, which the
        // first call opens; a later call does the check.
        if (!g_dayScreens->Showing(DayPage::SELECTION, side)) {
            OpenSelectionForTheDay(side);
            return false;
        }
    }
    if (SideXiComplete(side, clubSide)) return true;
    if (g_cricket.m_autoSimulate) {
        ComputerPicksFor(side, clubSide);
        return true;
    }
    ShowMessage(
        "Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two opening "
        "bowlers",
        MSG_OK);
    OpenSelectionPage(side);
    return false;
}

void RouteResult(const Match& m) {
    const MatchOutcome o = OutcomeOf(m);
    const int c = m.mi_competition;
    // Tournaments, club competitions and tour series each keep their own table; a result of any
    // other competition is routed nowhere here.
    if (IsTournament(c)) {
        if (InternationalTournament* t = TournamentForCompetition(c)) WorldCupDaily(*t, o);
    } else if (IsClubCompetition(c)) {
        Competition* comp = CompetitionById(c);
        if (comp) RecordResult(*comp, o);
    } else if (IsTourSeries(c)) {
        RouteSeriesResult(c, o);
    }
}

void PayGateMoney(const Match& m) {
    float gate = 0.0f;
    // A first-class gate lies between 1601 and 1800 and a List A gate between 1851 and 2050 when
    // Rand() is not negative; other formats pay nothing.
    if (m.mi_matchType == FORMAT_FIRST_CLASS)
        gate = static_cast<float>(1800 - Rand() % 200);
    else if (m.mi_matchType == FORMAT_LIST_A)
        gate = static_cast<float>(2050 - Rand() % 200);
    else
        return;
    // The first side takes 85 percent and the second 15, each only when it is a club: a gate of
    // 1700 pays 1445 and 255.
    if (m.mi_team1 >= FIRST_CLUB_ID) AddFinanceToSide(m.mi_team1, PAY_GATE, gate * 0.85f);
    if (m.mi_team2 >= FIRST_CLUB_ID) AddFinanceToSide(m.mi_team2, PAY_GATE, gate * 0.15f);
}

RecordsTable* RecordsOfKind(int kind) {
    for (RecordsTable& t : g_world.mv_records)
        if (t.m_kind == kind) return &t;
    return nullptr;
}

void UpdateRecordsOfKinds(const Match& m, std::initializer_list<int> kinds) {
    for (int kind : kinds)
        if (RecordsTable* t = RecordsOfKind(kind)) UpdateRecordTables(m, *t);
}

void ClearPlayingFlags(const Match& m) {
    if (m.mi_sideKind == SIDES_COUNTRIES) {
        MarkCountryPlaying(m.mi_team1, 0);
        MarkCountryPlaying(m.mi_team2, 0);
    } else if (m.mi_sideKind == SIDES_CLUB_V_COUNTRY) {
        MarkTeamPlaying(m.mi_team1, 0);
        MarkCountryPlaying(m.mi_team2, 0);
    } else {
        MarkTeamPlaying(m.mi_team1, 0);
        MarkTeamPlaying(m.mi_team2, 0);
    }
}

void RetireFinishedMatches() {
    // The index is not advanced after RetireMatch, so that call must take the match at i out of
    // g_currentMatches.
    for (size_t i = 0; i < g_currentMatches.size();) {
        Match& m = *g_currentMatches[i];
        if (m.mi_playState != PLAY_MATCH_OVER) {
            ++i;
            continue;
        }
        switch (m.mi_matchType) {
            // A Test also counts in the first-class tables and an ODI in the List A ones.
            case FORMAT_TEST:
                UpdateRecordsOfKinds(m, {RECORDS_TEST, RECORDS_FIRST_CLASS});
                break;
            case FORMAT_FIRST_CLASS:
                UpdateRecordsOfKinds(m, {RECORDS_FIRST_CLASS});
                break;
            case FORMAT_ODI:
                UpdateRecordsOfKinds(m, {RECORDS_ODI, RECORDS_LIST_A});
                break;
            case FORMAT_LIST_A:
                UpdateRecordsOfKinds(m, {RECORDS_LIST_A});
                break;
            default:
                break;
        }
        ClearPlayingFlags(m);
        RetireMatch(static_cast<int>(i));
    }
}

NewsLink SideNewsLink(int side) {
    // Ids below FIRST_CLUB_ID link to a country, the rest to a club.
    return {side < FIRST_CLUB_ID ? LINK_COUNTRY : LINK_CLUB, side};
}

void PostRecordNews() {
    // Record stories go only to the first user coach, so without a coach the events are dropped
    // when EndOfDay clears them.
    if (g_userCoaches.empty()) return;
    const GameDate& today = g_cricket.m_date;
    for (const RecordEvent& e : g_recordEvents) {
        const int code = RecordNewsCode(e[0]);
        // Kinds that RecordNewsCode does not list give 0 and make no story.
        if (code == 0) continue;
        PendingNewsItem item;
        item.m_code = code;
        item.m_headlineVariant = item.m_storyVariant = NEWS_VARIANT_UNSET;
        item.m_date = today;
        // Which stand or mark the story looks up in the table.
        item.m_figure = e[0] == REC_PARTNERSHIPS ? e[7] : e[5];
        const NewsLink first = SideNewsLink(e[4]);
        // A highest-total record keeps its second side in e[7], every other kind in e[6].
        const NewsLink second = SideNewsLink(e[0] == REC_HIGHEST_TOTAL ? e[7] : e[6]);
        item.AddLink(first.m_kind, first.m_value);
        item.AddLink(second.m_kind, second.m_value);
        item.AddLink(LINK_SCORECARD, e[3]);
        // Packs the record's e[2] and kind into one value: e[2] of 2 with kind 5 gives 2005.
        item.AddLink(LINK_RECORDS, e[2] * 1000 + e[0]);
        g_userCoaches[0].mv_pending.push_back(item);
        // Each item is delivered as soon as it is queued, dated today.
        g_userCoaches[0].DeliverPendingNews(today.m_day, today.m_month, today.m_year);
    }
}

void EndOfDay() {
    // Kept before the date moves on, so result news carries the day the match was played.
    const GameDate played = g_cricket.m_date;
    g_cricket.m_date.NextDay();
    SetClock(DAY_START_HOUR, DAY_START_MINUTE);
    for (size_t i = 0; i < g_currentMatches.size(); ++i) {
        Match& m = *g_currentMatches[i];
        const int position = static_cast<int>(i);
        // A match stopped at close of play only gets its player points; a finished one is scored,
        // routed, paid and reported before it is retired below.
        if (m.mi_playState == PLAY_CLOSE) {
            m.UpdatePlayerPoints();
            FinishMatch(position);
        } else if (m.mi_playState == PLAY_MATCH_OVER) {
            m.UpdatePlayerRecords();
            m.StoreRunRateFigures();
            RouteResult(m);
            PayGateMoney(m);
            FinishMatch(position);
            PostMatchResultNews(m, played);
        }
    }
    RetireFinishedMatches();
    g_todaysFixtures.clear();
    PostRecordNews();
    g_recordEvents.clear();
    g_cricket.m_dayPhase = DAY_PHASE_START;
    if (!g_cricket.m_autoSimulate) ShowPage(DayPage::NEWS);
}

int FitCount(const std::vector<int32_t>& squad) {
    // Unknown ids and injured players are not counted.
    int fit = 0;
    for (int32_t id : squad) {
        const Player* p = PlayerById(id);
        fit += p && !p->m_injured;
    }
    return fit;
}

// The selectors of a computer national side call up players in place of the
// injured when the squad can no longer raise a fit eleven.
void ReplaceInjuredInNationalSquads() {
    for (Country& c : g_world.mv_countries) {
        // Only computer-run national sides are served; human coaches fill their own squads.
        if (c.m_human || c.m_nationalSide != 1) continue;
        for (bool oneDay : {false, true}) {
            std::vector<int32_t>& squad = oneDay ? c.mv_oneDaySquad : c.mv_testSquad;
            // An empty squad, or one that can still raise XI_PLAYERS fit men, is left alone.
            if (squad.empty() || FitCount(squad) >= XI_PLAYERS) continue;
            std::vector<int32_t> sentHome;
            // Injured men and ids with no player are taken out before the selectors choose, so the
            // reselection fills their places.
            std::erase_if(squad, [&sentHome](int32_t id) {
                const Player* p = PlayerById(id);
                if (p && !p->m_injured) return false;
                sentHome.push_back(id);
                return true;
            });
            // The one-day list has one selector; the Test list uses SelectTestSquad for a touring
            // Test squad and SelectTestSquadB otherwise.
            if (oneDay)
                SelectOneDaySquad(c, 1);
            else if (c.m_squadKind == SQUAD_TOUR_TEST)
                SelectTestSquad(c, 1);
            else
                SelectTestSquadB(c, 1);
            // Back with his club once fit, unless the other list still holds him.
            for (int32_t id : sentHome) {
                Player* p = PlayerById(id);
                if (p && !InAnyList(c, id)) p->m_intlDuty = 0;
            }
        }
    }
}

// A computer club that plays today can raise eleven who are fit and not away
// with a national squad.
void CoverClubSides(const Fixture& f) {
    // Country ids are skipped, so only clubs get cover signed.
    for (int side : {f.m_home, f.m_away})
        if (Team* team = side >= FIRST_CLUB_ID ? TeamById(side) : nullptr) SignCoverForEleven(*team);
}

void StartOfDay() {
    ReplaceInjuredInNationalSquads();
    const GameDate today = g_cricket.m_date;
    g_todaysFixtures.clear();
    // Each fixture dated today is copied before its own state changes, so the copy in
    // g_todaysFixtures keeps its earlier state while the world's fixture becomes
    // FIXTURE_IN_PROGRESS, or TODAY_HUMAN when a human coaches either side.
    for (Fixture& f : g_world.mv_fixtures) {
        if (!f.m_date.SameDay(today)) continue;
        CoverClubSides(f);
        g_todaysFixtures.push_back(f);
        f.m_state = FIXTURE_IN_PROGRESS;
        if (FlagSidesPlaying(f)) f.m_state = TODAY_HUMAN;
    }
    // Matches carried over from earlier days keep the day going even when nothing new is
    // scheduled; otherwise the day goes straight to its end.
    g_cricket.m_dayPhase =
        !g_currentMatches.empty() || !g_todaysFixtures.empty() ? DAY_PHASE_FIXTURES : DAY_PHASE_END;
}

// Phase 5: the user's match becomes current; false when there is none.
bool StartUsersMatch() {
    // The first running match with a human side becomes both the stepped and the user's match;
    // matches over or stopped at close are passed by.
    for (size_t i = 0; i < g_currentMatches.size(); ++i) {
        Match& m = *g_currentMatches[i];
        if (m.mi_playState == PLAY_MATCH_OVER || m.mi_playState == PLAY_CLOSE || !m.HasHumanSide()) continue;
        g_steppedMatch = static_cast<int>(i);
        g_userMatch = static_cast<int>(i);
        g_cricket.m_dayPhase = DAY_PHASE_MATCH_PLAYING;
        // Under auto-simulation the phase ends at close of play at once, which AdvanceDay tests
        // right after this call returns true.
        if (g_cricket.m_autoSimulate) {
            // Nobody watches: the computer plays the whole day's matches.
            PlayComputerMatches();
            g_cricket.m_dayPhase = DAY_PHASE_CLOSE_OF_PLAY;
            return true;
        }
        // The match has begun once the first innings has six legal balls or the current innings is
        // declared; only then, if it was started, does it resume in the match view.
        const bool begun =
            m.m_innings[0].mi_legalBalls >= 6 || m.CurrentInnings().mi_status == INNINGS_DECLARED;
        if (begun && m.mb_started) {
            m.mb_paused = 0;
            m.Step();
            FollowMatchClock(m.m_clock);
            ShowPage(DayPage::MATCH_VIEW);
        } else {
            // The clock goes to fifteen minutes before the match clock, borrowing an hour when the
            // minutes go below zero: 11:10 gives 10:55, 10:00 gives 9:45; MoveClockOn still never
            // moves it back.
            int hour = m.m_clock.m_hour;
            int minute = m.m_clock.m_minute - 15;
            if (minute < 0) {
                minute += 60;
                --hour;
            }
            MoveClockOn(hour, minute);
            ShowPage(DayPage::PRE_MATCH);
        }
        return true;
    }
    return false;
}

void RemoveStaleScoreboards() {
    const GameDate& today = g_cricket.m_date;
    const GameDate& board = g_dayScreenState.m_scoreboardDate;
    // Set when the day of the month differs from the scoreboard's date.
    g_dayScreenState.m_dateChanged = today.m_day != board.m_day;
    // The stored scoreboard is forgotten when today is more than one day of the month past its
    // date or in a later month or year: boards from the 3rd go on the 5th but stay on the 4th.
    if (today.m_day > board.m_day + 1 || today.m_month > board.m_month || today.m_year > board.m_year)
        g_dayScreens->ForgetScoreboard();
}

void ShowScoreboard() {
    SetScoreboardDate(g_cricket.m_date);
    ShowPage(DayPage::SCOREBOARD);
}

}  // namespace

// Any page other than the selection page is recorded without a side.
void CDayScreenServices::ShowPage(DayPage page) {
    m_shown = page;
    m_shownSide = 0;
}

void CDayScreenServices::ShowSelection(int32_t side, bool open) {
    // A closed selection page records nothing, so Showing still reports the earlier page.
    if (!open) return;
    m_shown = DayPage::SELECTION;
    m_shownSide = side;
}

bool CDayScreenServices::Showing(DayPage page, int32_t side) const {
    // The side is compared only for the selection page; every other page matches whatever side is
    // asked about.
    return m_shown == page && (page != DayPage::SELECTION || m_shownSide == side);
}

void CDayScreenServices::ResetScreens() {
    m_shown = DayPage::NONE;
    m_shownSide = 0;
}

// Sets the stop rule and the auto-simulation flag before showing its page, so the day phases see
// the flag from their next call.
void CDayScreenServices::StartAutoSimulation(int stopRule) {
    g_dayScreenState.m_autoStopRule = stopRule;
    g_cricket.m_autoSimulate = true;
    ShowPage(DayPage::AUTO_SIMULATION);
}

void SetScoreboardDate(const GameDate& date) {
    // Only the day, month and year are copied; the board's hour and minute are left as they were.
    GameDate& board = g_dayScreenState.m_scoreboardDate;
    board.m_day = date.m_day;
    board.m_month = date.m_month;
    board.m_year = date.m_year;
}

void InstallDayScreenServices(CDayScreenServices* services) {
    g_dayScreens = services ? services : &g_plainDayScreens;
}

CDayScreenServices& DayScreens() {
    return *g_dayScreens;
}

void StartAutoSimulation(int stopRule) {
    g_dayScreens->StartAutoSimulation(stopRule);
}

int RecordNewsCode(int kind) {
    // Pairs of record kind and news code; a kind not listed gives 0.
    static const int32_t CODES[][2] = {
        {REC_PARTNERSHIPS, 3010},    {REC_HIGHEST_SCORE, 3011},        {REC_FASTEST_FIFTY, 3012},
        {REC_FASTEST_HUNDRED, 3013}, {REC_HIGHEST_TOTAL, 3020},        {REC_HIGHEST_FOURTH_INNINGS, 3021},
        {REC_LOWEST_TOTAL, 3023},    {REC_LOWEST_AGGREGATE, 3024},     {REC_HIGHEST_AGGREGATE, 3022},
        {REC_BEST_BOWLING, 3014},    {REC_BEST_MATCH_BOWLING, 3015},   {REC_INNINGS_MARGIN, 3016},
        {REC_RUNS_MARGIN, 3017},     {REC_SMALLEST_RUNS_MARGIN, 3018}, {REC_CLOSEST_DRAW, 3019},
    };
    for (const auto& c : CODES)
        if (c[0] == kind) return c[1];
    return 0;
}

bool XiComplete(const int32_t (&xi)[XI_SIZE], bool clubSide) {
    for (int i = 0; i < XI_PLAYERS; ++i) {
        // Club slots are empty at -1, national slots at 0 or below; an empty or unfit man in any
        // of the first XI_PLAYERS slots fails the eleven.
        if (clubSide ? xi[i] == -1 : xi[i] <= 0) return false;
        if (!PlayerFit(xi[i], clubSide)) return false;
    }
    // The role slots from the keeper on must name someone, where a club eleven needs at least 1
    // and a national one at least 0.
    const int least = clubSide ? 1 : 0;
    for (int r = XI_KEEPER; r < XI_SIZE; ++r)
        if (xi[r] < least) return false;
    // The two opening bowlers must be different men.
    return xi[XI_OPEN_BOWLER1] != xi[XI_OPEN_BOWLER2];
}

// Finds the first open question across every coach's inbox; the index it gives is within that
// coach's inbox, and no coach is reported.
bool FindUnansweredMessage(int* messageIndex) {
    for (const UserCoach& coach : g_userCoaches) {
        for (size_t i = 0; i < coach.mv_inbox.size(); ++i) {
            if (coach.mv_inbox[i].m_needsAnswer && !coach.mv_inbox[i].m_handled) {
                if (messageIndex) *messageIndex = static_cast<int>(i);
                return true;
            }
        }
    }
    return false;
}

void AdvanceDay() {
    RemoveStaleScoreboards();
    // A custom league only ever shows the match view; its day is not moved on here.
    if (g_cricket.m_gameMode == MODE_CUSTOM_LEAGUE) {
        ShowPage(DayPage::MATCH_VIEW);
        return;
    }
    int32_t& phase = g_cricket.m_dayPhase;
    // Outside auto-simulation a running match whose view is not showing is shown again and the
    // call ends; under auto-simulation it is played out with the rest.
    if (phase == DAY_PHASE_MATCH_PLAYING && !g_dayScreens->Showing(DayPage::MATCH_VIEW)) {
        if (!g_cricket.m_autoSimulate) {
            ShowPage(DayPage::MATCH_VIEW);
            return;
        }
        // A match left running when auto-simulation began is played out.
        PlayComputerMatches();
        phase = DAY_PHASE_CLOSE_OF_PLAY;
    }

    if (phase == DAY_PHASE_START) {
        g_cricket.m_coachIndex = 0;
        // Keeps the last open question in the first coach's inbox; while any is open the day does
        // not begin, and the next call looks again.
        g_cricket.m_pendingMessage = -1;
        if (!g_userCoaches.empty()) {
            const auto& inbox = g_userCoaches[0].mv_inbox;
            for (size_t i = 0; i < inbox.size(); ++i)
                if (inbox[i].m_needsAnswer && !inbox[i].m_handled)
                    g_cricket.m_pendingMessage = static_cast<int>(i);
            if (g_cricket.m_pendingMessage >= 0) return;
            g_userCoaches[0].m_daily[DAILY_DAY_STARTED] = 1;
        }
        DailyWorldStep();
        // Matches stopped at close yesterday are put back in play before today's fixtures are
        // gathered.
        for (auto& m : g_currentMatches) {
            if (m->mi_playState == PLAY_CLOSE) {
                m->mi_playState = PLAY_IN_PLAY;
                m->mi_resumeState = PLAY_IN_PLAY;
            }
        }
        StartOfDay();
    }

    if (phase == DAY_PHASE_FIXTURES) {
        SetClock(DAY_START_HOUR, DAY_START_MINUTE);
        const bool humanNext = AnyCurrentHumanMatch();
        // Under auto-simulation the fixtures page is skipped and every match, a human side's too,
        // is played by the computer.
        if (g_cricket.m_autoSimulate) {
            phase = DAY_PHASE_COMPUTER_MATCHES;
        } else if (CountTodaysFixtures() < 1) {
            phase = humanNext ? DAY_PHASE_HUMAN_PLAYS : DAY_PHASE_COMPUTER_MATCHES;
            g_dayScreenState.m_fixturesSeen = true;
        } else if (g_dayScreens->Showing(DayPage::TODAYS_FIXTURES)) {
            phase = HumanPlaysToday() || humanNext ? DAY_PHASE_HUMAN_PLAYS : DAY_PHASE_COMPUTER_MATCHES;
            g_dayScreenState.m_fixturesSeen = true;
        } else {
            g_dayScreenState.m_fixturesSeen = false;
            ShowPage(DayPage::TODAYS_FIXTURES);
            return;
        }
    }

    if (phase == DAY_PHASE_COMPUTER_MATCHES) {
        // Under auto-simulation the computer fills any human side's incomplete eleven before the
        // matches are created.
        if (g_cricket.m_autoSimulate) PickForHumanSidesToday();
        CreateTodaysMatches(true);
        PlayComputerMatches();
        phase = DAY_PHASE_CLOSE_OF_PLAY;
    }

    if (phase == DAY_PHASE_HUMAN_PLAYS) {
        // Each fixture not yet created, skipped or marked human is marked human and its human
        // sides are gathered; a fixture already marked adds no sides here.
        for (Fixture& f : g_todaysFixtures) {
            if (f.m_state == TODAY_MATCH_CREATED || f.m_state == TODAY_SKIPPED || f.m_state == TODAY_HUMAN)
                continue;
            f.m_state = TODAY_HUMAN;
            AddHumanSides(f);
        }
        // With human sides to check, the first one's selection page is opened and the call ends
        // unless under auto-simulation; with none, every fixture's match is created at once.
        if (!g_humanSidesToday.empty()) {
            phase = DAY_PHASE_CHECK_XI;
            g_cricket.m_coachIndex = 0;
            g_cricket.m_team = g_humanSidesToday.front();
            OpenSelectionForTheDay(g_humanSidesToday.front());
            if (!g_cricket.m_autoSimulate) return;
        } else {
            CreateTodaysMatches(true);
            phase = DAY_PHASE_MATCH_READY;
        }
    }

    if (phase == DAY_PHASE_CHECK_XI) {
        if (g_humanSidesToday.empty()) {
            phase = DAY_PHASE_MATCH_READY;
        } else {
            // Stays in this phase, returning, until the first side's eleven passes; the list is
            // then cleared and every fixture's match is created.
            if (!CheckUsersEleven()) return;
            g_humanSidesToday.clear();
            CreateTodaysMatches(true);
            phase = DAY_PHASE_MATCH_READY;
        }
    }

    if (phase == DAY_PHASE_MATCH_READY) {
        // When the user has no match left today the computer plays the rest; when his match
        // started, the call ends unless auto-simulation already moved the phase to close of play.
        if (!StartUsersMatch()) {
            // No match of his is left to play today: the day goes on without him.
            PlayComputerMatches();
            phase = DAY_PHASE_CLOSE_OF_PLAY;
        } else if (phase != DAY_PHASE_CLOSE_OF_PLAY) {
            return;
        }
    }

    if (phase == DAY_PHASE_MATCH_PLAYING) return;  // the match screens move the day on

    if (phase == DAY_PHASE_CLOSE_OF_PLAY) {
        // Close of play is 22:45; outside auto-simulation the scoreboard is shown only when today
        // has results, otherwise the news page is shown and the next call ends the day.
        SetClock(CLOSE_HOUR, CLOSE_MINUTE);
        phase = DAY_PHASE_SCOREBOARD;
        if (!g_cricket.m_autoSimulate) {
            if (CountTodaysResults() != 0) {
                ShowScoreboard();
            } else {
                phase = DAY_PHASE_END;
                ShowPage(DayPage::NEWS);
            }
            return;
        }
    }

    if (phase == DAY_PHASE_MATCH_ENDED) {
        // The scorecard is shown first when g_showScorecard is set; the scoreboard follows on the
        // next call once the scorecard is showing.
        if (g_dayScreens->Showing(DayPage::SCORECARD) || !g_showScorecard) {
            phase = DAY_PHASE_SCOREBOARD;
            ShowScoreboard();
        } else {
            ShowPage(DayPage::SCORECARD);
        }
        return;
    }

    if (phase == DAY_PHASE_SCOREBOARD) {
        if (g_cricket.m_autoSimulate) {
            phase = DAY_PHASE_END;
            return;
        }
        // The scoreboard must be seen before the day ends; with no results to show the phase moves
        // to the end without it.
        if (!g_dayScreens->Showing(DayPage::SCOREBOARD)) {
            if (CountTodaysResults() == 0) {
                phase = DAY_PHASE_END;
            } else {
                ShowScoreboard();
            }
            return;
        }
        phase = DAY_PHASE_END;
    }

    if (phase == DAY_PHASE_END) EndOfDay();
}

}  // namespace ravel
