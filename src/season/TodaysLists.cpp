/*
 * Builds the day's filtered lists for the fixtures screens and the scoreboard, and decides which
 * fixtures involve the human coach. The filter is all, international, one country's grounds, or
 * local. Local is judged against the user's country, which comes from the current profile's club
 * job, or else its national job. The build functions store indices into g_todaysFixtures or
 * g_currentMatches in g_todaysLists, so the rows stay valid only while those vectors are
 * unchanged. The starting-today and in-progress lists share one row vector, and the scoreboard has
 * its own.
 */
#include "season/TodaysLists.h"

#include "match/Match.h"
#include "match/MatchLists.h"
#include "season/DayMachine.h"
#include "season/News.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

// Fixture rows index g_todaysFixtures or g_currentMatches, depending on mi_fixtureMode. Score rows
// always index g_currentMatches.
TodaysLists g_todaysLists;

namespace {

const StaffMember* CurrentCoach() {
    const UserCoach* profile = CurrentProfile();
    // Without a profile the callers see no club and no national job.
    return profile ? &profile->m_staff : nullptr;
}

int32_t UserClub() {
    const StaffMember* coach = CurrentCoach();
    // A job id below 1 means no job and is reported as 0.
    return coach && coach->m_clubJob >= 1 ? coach->m_clubJob : 0;
}

int32_t UserNation() {
    const StaffMember* coach = CurrentCoach();
    return coach && coach->m_nationalJob >= 1 ? coach->m_nationalJob : 0;
}

// A club's country, a country's own id; 0 for an unknown side.
int32_t SideCountry(int32_t sideId) {
    // Ids from FIRST_CLUB_ID upward are clubs, and those below are countries.
    if (sideId >= FIRST_CLUB_ID) {
        const Team* team = TeamById(sideId);
        return team ? team->m_country : 0;
    }
    const Country* country = CountryById(sideId);
    return country ? sideId : 0;
}

// 500, 501 and the tour series from 600.
bool IsSeries(int32_t competition) {
    return IsWorldRankings(competition) || IsTourSeries(competition);
}

bool InCountry(int32_t groundId, int32_t filter) {
    // The filter holds a one-based country position, so filter minus one is passed to CountryAt.
    const Country* country = CountryAt(filter - 1);
    const Ground* ground = GroundById(groundId);
    return country && ground && ground->m_country == country->m_id;
}

// The competition's first side, and its places 49, 57 and 61 where the list
// reaches them.
bool CompetitionIsLocal(int32_t competitionId, int32_t userCountry, bool withLaterPlaces) {
    const Competition* competition = CompetitionById(competitionId);
    if (!competition || competition->mv_teams.empty()) return false;
    const std::vector<int32_t>& sides = competition->mv_teams;
    if (SideCountry(sides[0]) == userCountry) return true;
    if (!withLaterPlaces) return false;
    // A later place counts only when the side list reaches it and the slot is not -1.
    for (size_t place : {49u, 57u, 61u}) {
        if (place < sides.size() && sides[place] != -1 && SideCountry(sides[place]) == userCountry)
            return true;
    }
    return false;
}

bool LocalFixture(int32_t competition, int32_t home, int32_t away) {
    const int32_t country = UserCountry();
    // Series and tournaments are always local. A tour match is local when its home side is from
    // the user's country or its away side is human-run.
    if (IsSeries(competition) || IsTournament(competition)) return true;
    if (IsTourMatch(competition) && (SideCountry(home) == country || SideIsHumanRun(away))) return true;
    return CompetitionIsLocal(competition, country, true);
}

bool LocalMatchInProgress(const Match& match) {
    if (IsSeries(match.mi_competition)) return true;
    if (IsTourMatch(match.mi_competition)) {
        const int32_t club = UserClub();
        // For a club coach, a tour match is local when its first side shares the club's country.
        // Otherwise it is local only when the second side is the coach's nation.
        if (club) return SideCountry(club) == SideCountry(match.mi_team1);
        return UserNation() && match.mi_team2 == UserNation();
    }
    // Matches in progress check only the first side, never the later places.
    return CompetitionIsLocal(match.mi_competition, UserCountry(), false);
}

bool UserSidePlays(int32_t competition, int32_t home, int32_t away) {
    const int32_t club = UserClub(), nation = UserNation();
    // Club competitions need the user's club on either side. Tour matches and further events need
    // his nation away or his club at home. Any other match needs his nation on either side.
    if (IsClubCompetition(competition)) return club && (home == club || away == club);
    if (IsTourMatch(competition) || IsFurtherEvent(competition))
        return (nation && away == nation) || (club && home == club);
    return nation && (home == nation || away == nation);
}

}  // namespace

bool SideIsHumanRun(int32_t sideId) {
    if (sideId >= FIRST_CLUB_ID) {
        const Team* team = TeamById(sideId);
        return team && team->m_human;
    }
    const Country* country = CountryById(sideId);
    return country && country->m_human;
}

int32_t UserCountry() {
    // A club job takes precedence over a national one.
    if (const int32_t club = UserClub()) return SideCountry(club);
    if (const int32_t nation = UserNation()) return nation;
    return NO_USER_COUNTRY;
}

bool FixturePasses(const Fixture& fixture, int32_t filter) {
    const int32_t c = fixture.m_competition;
    // A filter value outside the known ones passes nothing.
    if (filter == FILTER_ALL) return true;
    if (filter == FILTER_INTERNATIONAL) return IsSeries(c) || IsTournament(c);
    if (filter >= FILTER_FIRST_COUNTRY && filter <= FILTER_LAST_COUNTRY)
        return InCountry(fixture.m_ground, filter);
    if (filter == FILTER_LOCAL) return LocalFixture(c, fixture.m_home, fixture.m_away);
    return false;
}

bool MatchPasses(const Match& match, int32_t filter, bool scoreboard) {
    const int32_t c = match.mi_competition;
    if (filter == FILTER_ALL) return true;
    // Tournament matches pass the international filter only on the scoreboard.
    if (filter == FILTER_INTERNATIONAL) return IsSeries(c) || (scoreboard && IsTournament(c));
    if (filter >= FILTER_FIRST_COUNTRY && filter <= FILTER_LAST_COUNTRY)
        return InCountry(match.mi_ground, filter);
    if (filter != FILTER_LOCAL) return false;
    // The scoreboard applies the fixture rule, taking team1 and team2 as home and away.
    return scoreboard ? LocalFixture(c, match.mi_team1, match.mi_team2) : LocalMatchInProgress(match);
}

namespace {

int KeepMatches(std::vector<int32_t>& rows, int32_t filter, bool scoreboard) {
    // The rows are cleared first, so no stale indices remain. Empty match slots are skipped, but
    // the indices still count them.
    rows.clear();
    for (size_t i = 0; i < g_currentMatches.size(); ++i) {
        const Match* match = g_currentMatches[i].get();
        if (match && MatchPasses(*match, filter, scoreboard)) rows.push_back(static_cast<int32_t>(i));
    }
    return static_cast<int>(rows.size());
}

}  // namespace

int BuildStartingToday(int32_t filter) {
    TodaysLists& lists = g_todaysLists;
    // The mode tells readers of mv_fixtureRows which vector its indices point into.
    lists.mi_fixtureMode = FIXTURES_STARTING_TODAY;
    lists.mi_fixtureFilter = filter;
    lists.mv_fixtureRows.clear();
    for (size_t i = 0; i < g_todaysFixtures.size(); ++i) {
        if (FixturePasses(g_todaysFixtures[i], filter))
            lists.mv_fixtureRows.push_back(static_cast<int32_t>(i));
    }
    return static_cast<int>(lists.mv_fixtureRows.size());
}

int BuildInProgress(int32_t filter) {
    g_todaysLists.mi_fixtureMode = FIXTURES_IN_PROGRESS;
    g_todaysLists.mi_fixtureFilter = filter;
    return KeepMatches(g_todaysLists.mv_fixtureRows, filter, false);
}

int BuildScoreboard(int32_t filter) {
    return KeepMatches(g_todaysLists.mv_scoreRows, filter, true);
}

bool HumanPlaysToday() {
    for (const Fixture& f : g_todaysFixtures) {
        if (UserSidePlays(f.m_competition, f.m_home, f.m_away)) return true;
    }
    DebugLog("no human in todays fixtures");
    // Matches already over are ignored. Only matches that are still being played count here.
    for (const auto& match : g_currentMatches) {
        if (match && match->mi_playState != PLAY_MATCH_OVER &&
            UserSidePlays(match->mi_competition, match->mi_team1, match->mi_team2))
            return true;
    }
    DebugLog("no human in todays cont fixtures");
    return false;
}

int CountTodaysFixtures() {
    // Counting also rebuilds the fixture rows with the local filter, replacing any list built
    // before.
    return BuildStartingToday(FILTER_LOCAL);
}

int CountTodaysResults() {
    // This likewise replaces the scoreboard rows.
    return BuildScoreboard(FILTER_LOCAL);
}

}  // namespace ravel
