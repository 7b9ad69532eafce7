/*
 * Each test drives AdvanceDay, the day's state machine, and checks the globals it changes. It sets
 * g_cricket.m_dayPhase and the current matches, fixtures and inboxes, then calls AdvanceDay once
 * or twice. Covered are moving to the next day, holding for an unanswered question, checking
 * elevens, paying gate money and retiring matches. Also covered are turning record events and
 * results into news, replacing injured squad players and signing cover for a short club. The
 * DayMachine fixture gives every test a world at day 20 of the season with services installed and
 * their message list cleared. Matches are pushed straight into g_currentMatches, so no fixture has
 * to make them.
 */
#include <memory>
#include <tuple>

#include "SeasonWorld.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "match/MatchServices.h"
#include "season/DayMachine.h"
#include "season/RecordsUpdate.h"
#include "season/Selection.h"
#include "season/Squads.h"
#include "world/Services.h"

namespace ravel {
namespace {

class DayMachine : public SeasonWorld {
protected:
    void SetUp() override {
        SeasonWorld::SetUp();
        InstallServices(nullptr);
        Services().mv_messages.clear();
        g_cricket.m_date.m_dayOfSeason = 20;  // no dated work of the season's first days
        g_cricket.m_date.m_day = 21;
    }
    void TearDown() override { ResetMatchLists(); }

    // The Match lives behind a unique_ptr, so the returned reference stays valid when later pushes
    // reallocate g_currentMatches.
    static Match& AddMatch(int type, int home, int away, int sideKind, int state) {
        auto m = std::make_unique<Match>();
        m->mi_id = NextMatchId();
        m->mi_matchType = type;
        m->mi_team1 = home;
        m->mi_team2 = away;
        m->mi_sideKind = sideKind;
        m->mi_competition = COMP_FIRST_FURTHER_EVENT;  // books into no competition
        m->mi_playState = state;
        g_currentMatches.push_back(std::move(m));
        return *g_currentMatches.back();
    }

    // A fit player of the country, with an id that is his position.
    static int32_t FitPlayer(bool injured = false, bool unavailable = false) {
        Player& p = AddPlayer();
        p.m_injured = injured;
        p.m_unavailable = unavailable;
        return p.m_id;
    }

    // The first XI_PLAYERS slots get fresh players. The keeper, captain and two opening bowlers
    // then name players 0, 1, 9 and 10 of them, so every role slot points inside the eleven.
    static void FillXi(int32_t (&xi)[XI_SIZE]) {
        for (int i = 0; i < XI_PLAYERS; ++i) xi[i] = FitPlayer();
        xi[XI_KEEPER] = xi[0];
        xi[XI_CAPTAIN] = xi[1];
        xi[XI_OPEN_BOWLER1] = xi[9];
        xi[XI_OPEN_BOWLER2] = xi[10];
    }
};

// With no fixtures, a single call runs a whole day. The date moves on by one, the phase returns to
// DAY_PHASE_START, the news page opens and the clock resets to 8:45.
TEST_F(DayMachine, DayWithoutFixturesGoesStraightToTheEndOfTheDay) {
    const GameDate before = g_cricket.m_date;
    AdvanceDay();
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, before.m_dayOfSeason + 1);
    EXPECT_EQ(g_cricket.m_date.m_day, before.m_day + 1);
    EXPECT_EQ(g_cricket.m_dayPhase, DAY_PHASE_START);
    EXPECT_TRUE(DayScreens().Showing(DayPage::NEWS));
    EXPECT_EQ(g_cricket.m_date.m_hour, 8);
    EXPECT_EQ(g_cricket.m_date.m_minute, 45);
}

// The first message is a default one needing no answer, so the search skips it and reports index
// 1. The day stays where it is until that message is marked handled. The next call then moves the
// date on.
TEST_F(DayMachine, UnansweredQuestionHoldsTheDay) {
    g_userCoaches.resize(1);
    InboxMessage question;
    question.m_needsAnswer = 1;
    g_userCoaches[0].mv_inbox = {InboxMessage{}, question};
    const GameDate before = g_cricket.m_date;
    AdvanceDay();
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, before.m_dayOfSeason);
    EXPECT_EQ(g_cricket.m_pendingMessage, 1);
    int index = -1;
    EXPECT_TRUE(FindUnansweredMessage(&index));
    EXPECT_EQ(index, 1);

    g_userCoaches[0].mv_inbox[1].m_handled = 1;
    EXPECT_FALSE(FindUnansweredMessage(&index));
    AdvanceDay();
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, before.m_dayOfSeason + 1);
}

// Each case spoils an otherwise valid eleven in one way. The clubSide flag decides whether an
// unavailable player is refused: his club cannot pick him, but his country can. An injured player
// is refused by either side.
TEST_F(DayMachine, ElevenCheck) {
    struct Case {
        const char* name;
        bool clubSide;
        void (*spoil)(int32_t (&xi)[XI_SIZE]);
        bool complete;
    };
    const Case cases[] = {
        {"complete club eleven", true, [](int32_t(&)[XI_SIZE]) {}, true},
        {"complete national eleven", false, [](int32_t(&)[XI_SIZE]) {}, true},
        {"same opening bowler twice", true,
         [](int32_t(&xi)[XI_SIZE]) { xi[XI_OPEN_BOWLER2] = xi[XI_OPEN_BOWLER1]; }, false},
        {"empty slot", true, [](int32_t(&xi)[XI_SIZE]) { xi[4] = -1; }, false},
        {"injured player", false, [](int32_t(&xi)[XI_SIZE]) { xi[3] = FitPlayer(true); }, false},
        {"unavailable to his club", true, [](int32_t(&xi)[XI_SIZE]) { xi[3] = FitPlayer(false, true); },
         false},
        {"unavailable plays for his country", false,
         [](int32_t(&xi)[XI_SIZE]) { xi[3] = FitPlayer(false, true); }, true},
        {"no captain", true, [](int32_t(&xi)[XI_SIZE]) { xi[XI_CAPTAIN] = -1; }, false},
        {"no keeper", false, [](int32_t(&xi)[XI_SIZE]) { xi[XI_KEEPER] = -1; }, false},
    };
    for (const Case& c : cases) {
        int32_t xi[XI_SIZE];
        FillXi(xi);
        // The spoilers are lambdas without captures, so they convert to the plain function pointer
        // the Case struct holds.
        c.spoil(xi);
        EXPECT_EQ(XiComplete(xi, c.clubSide), c.complete) << c.name;
    }
}

// A national coach's match day: the day opens his page and tells him there
// of a squad short of its size, which still plays; the check of his eleven
// then refuses a man outside the squad as it refuses an empty slot.
TEST_F(DayMachine, NationalElevenIsOfItsSquadAndAShortSquadIsTold) {
    struct Case {
        const char* name;
        bool outsider;
        bool shortSquad;
        bool passes;
        const char* message;  // the start of the one message; nullptr for none
    };
    const Case cases[] = {
        {"his eleven of a full squad", false, false, true, nullptr},
        {"a man outside the squad", true, false, false, "Team incomplete."},
        {"a squad one short", false, true, true, "Your squad has 15 of the 16 players it needs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        constexpr int NATION = 5, VISITORS = 6;
        AddCountry(VISITORS, "Southland").m_nationalSide = 1;
        Country& country = AddCountry(NATION, "Northland");
        country.m_nationalSide = 1;
        country.m_human = 1;
        country.m_squadKind = SQUAD_TOUR_TEST;
        for (int i = 0; i < RequiredSquadSize(SQUAD_TOUR_TEST); ++i)
            country.mv_testSquad.push_back(FitPlayer());
        for (int i = 0; i < XI_PLAYERS; ++i) country.m_xi[i] = country.mv_testSquad[static_cast<size_t>(i)];
        country.m_xi[XI_KEEPER] = country.m_xi[0];
        country.m_xi[XI_CAPTAIN] = country.m_xi[1];
        country.m_xi[XI_OPEN_BOWLER1] = country.m_xi[9];
        country.m_xi[XI_OPEN_BOWLER2] = country.m_xi[10];
        if (c.outsider) country.m_xi[3] = FitPlayer();
        if (c.shortSquad) country.mv_testSquad.pop_back();
        g_userCoaches.assign(1, UserCoach{});
        g_userCoaches[0].m_staff.m_nationalJob = NATION;
        Fixture test;
        test.m_home = NATION;
        test.m_away = VISITORS;
        test.m_competition = FIRST_TOUR_SERIES_ID + 1;
        g_todaysFixtures = {test};
        // From DAY_PHASE_HUMAN_PLAYS, the first call reaches DAY_PHASE_CHECK_XI. The second runs
        // the check, which passes when the phase moves on.
        g_cricket.m_dayPhase = DAY_PHASE_HUMAN_PLAYS;
        Services().mv_messages.clear();
        AdvanceDay();
        ASSERT_EQ(g_cricket.m_dayPhase, DAY_PHASE_CHECK_XI);
        EXPECT_TRUE(DayScreens().Showing(DayPage::SELECTION, NATION)) << "his page, to check his eleven";
        g_todaysFixtures.clear();  // no match to make in this small world
        AdvanceDay();
        EXPECT_EQ(g_cricket.m_dayPhase != DAY_PHASE_CHECK_XI, c.passes);
        if (!c.message) {
            EXPECT_TRUE(Services().mv_messages.empty());
            continue;
        }
        ASSERT_EQ(Services().mv_messages.size(), 1u);
        // rfind with position 0 returns 0 only when the text begins with the expected message.
        EXPECT_EQ(Services().mv_messages[0].m_text.rfind(c.message, 0), 0u)
            << Services().mv_messages[0].m_text;
    }
}

// The home club keeps 85 percent of the gate and a club opponent gets the other 15. A touring
// country gets nothing, and a Twenty20 match pays no gate at all. For a first-class gate of 1700,
// home gets 1445 and away 255, which is 1445 × 15 / 85. Twenty seeds sample the random gate, with
// teams and match lists reset each time so money starts afresh.
TEST_F(DayMachine, GateMoneyGoesToClubSidesByMatchType) {
    struct Case {
        int type;
        int away;
        int sideKind;
        float least;  // the whole gate's range
        float most;
    };
    const Case cases[] = {
        {FORMAT_FIRST_CLASS, 1002, SIDES_CLUBS, 1601.0f, 1800.0f},
        {FORMAT_LIST_A, 1002, SIDES_CLUBS, 1851.0f, 2050.0f},
        {FORMAT_FIRST_CLASS, 5, SIDES_CLUB_V_COUNTRY, 1601.0f, 1800.0f},
        {FORMAT_TWENTY, 1002, SIDES_CLUBS, 0.0f, 0.0f},
    };
    AddCountry(5, "Tourists");
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            ResetMatchLists();
            g_world.mv_teams.clear();
            AddTeam(1001);
            AddTeam(1002);
            SeedRand(static_cast<uint64_t>(seed));
            // Starting from DAY_PHASE_END, the call runs the end-of-day work in which the finished
            // match pays its gate.
            g_cricket.m_dayPhase = DAY_PHASE_END;
            AddMatch(c.type, 1001, c.away, c.sideKind, PLAY_MATCH_OVER);
            AdvanceDay();
            const float home = TeamById(1001)->m_money;
            const float away = TeamById(1002)->m_money;
            if (c.most == 0.0f) {
                EXPECT_EQ(home, 0.0f) << c.type;
                EXPECT_EQ(away, 0.0f) << c.type;
                continue;
            }
            // The bounds are 85 percent of the gate's range, with a small allowance for float
            // rounding.
            EXPECT_GE(home, 0.85f * c.least - 0.01f) << c.type;
            EXPECT_LE(home, 0.85f * c.most + 0.01f) << c.type;
            // Team ids below FIRST_CLUB_ID are countries, like the touring side 5, and they
            // receive no share.
            if (c.away >= FIRST_CLUB_ID)
                EXPECT_NEAR(away, home * 15.0f / 85.0f, 0.01f) << c.type;
            else
                EXPECT_EQ(away, 0.0f) << "a touring country pays no club";
        }
    }
}

// At the end of a day, a match stopped at close of play stays current and untouched. A finished
// match moves to the completed list, and its team's playing-today flag is cleared.
TEST_F(DayMachine, MatchAtCloseOfPlayStaysForTomorrowAndFinishedOnesRetire) {
    AddTeam(1001);
    AddTeam(1002);
    AddTeam(1003);
    AddTeam(1004);
    Match& overnight = AddMatch(FORMAT_FIRST_CLASS, 1001, 1002, SIDES_CLUBS, PLAY_CLOSE);
    AddMatch(FORMAT_LIST_A, 1003, 1004, SIDES_CLUBS, PLAY_MATCH_OVER);
    TeamById(1003)->m_playingToday = 1;
    g_cricket.m_dayPhase = DAY_PHASE_END;
    AdvanceDay();
    ASSERT_EQ(g_currentMatches.size(), 1u);
    EXPECT_EQ(g_currentMatches[0].get(), &overnight);
    EXPECT_EQ(overnight.mi_playState, PLAY_CLOSE);
    ASSERT_EQ(g_completedMatches.size(), 1u);
    EXPECT_EQ(g_completedMatches[0]->mi_team1, 1003);
    EXPECT_EQ(TeamById(1003)->m_playingToday, 0);
    EXPECT_FALSE(overnight.mb_recordsDone) << "a match that goes on is not finished";

    // Next morning it is back in play when today's fixtures are shown: the
    // user coaches 1003, whose league lists it first.
    g_userCoaches.resize(1);
    g_userCoaches[0].m_staff.m_clubJob = 1003;
    Competition league;
    league.m_id = 3;
    league.mv_teams = {1003, 1004};
    g_world.mv_competitions.push_back(league);
    Fixture f;
    f.m_home = 1003;
    f.m_away = 1004;
    f.m_competition = 3;
    f.m_id = 1;
    f.m_date = g_cricket.m_date;
    g_world.mv_fixtures.push_back(f);
    // On the next call the day opens on today's fixtures. The overnight match is back in play with
    // its resume state set. The fixture is marked in progress, and its away club is flagged as
    // playing today.
    AdvanceDay();
    EXPECT_EQ(g_cricket.m_dayPhase, DAY_PHASE_FIXTURES);
    EXPECT_TRUE(DayScreens().Showing(DayPage::TODAYS_FIXTURES));
    EXPECT_EQ(overnight.mi_playState, PLAY_IN_PLAY);
    EXPECT_EQ(overnight.mi_resumeState, PLAY_IN_PLAY);
    ASSERT_EQ(g_todaysFixtures.size(), 1u);
    EXPECT_EQ(g_world.mv_fixtures[0].m_state, FIXTURE_IN_PROGRESS);
    EXPECT_EQ(TeamById(1004)->m_playingToday, 1);
}

// The user's match becomes both the stepped match and the user's match; the
// finished and the computer's matches before it are passed over.
TEST_F(DayMachine, UsersMatchBecomesTheUserMatch) {
    for (int id = 1001; id <= 1006; ++id) AddTeam(id);
    AddMatch(FORMAT_LIST_A, 1001, 1002, SIDES_CLUBS, PLAY_IN_PLAY);
    AddMatch(FORMAT_LIST_A, 1003, 1004, SIDES_CLUBS, PLAY_MATCH_OVER).mb_team1Human = 1;
    AddMatch(FORMAT_LIST_A, 1005, 1006, SIDES_CLUBS, PLAY_IN_PLAY).mb_team2Human = 1;
    g_cricket.m_dayPhase = DAY_PHASE_MATCH_READY;
    AdvanceDay();
    EXPECT_EQ(g_userMatch, 2);
    EXPECT_EQ(g_steppedMatch, 2);
    EXPECT_EQ(g_cricket.m_dayPhase, DAY_PHASE_MATCH_PLAYING);
    EXPECT_TRUE(DayScreens().Showing(DayPage::PRE_MATCH));
}

// The three events are all consumed, but the unknown kind produces no message. The records link
// packs table and kind as table × 1000 + kind.
TEST_F(DayMachine, RecordEventsBecomeNewsForCoachZero) {
    g_userCoaches.resize(1);
    g_recordEvents.push_back({REC_HIGHEST_SCORE, 1, RECORDS_TEST, 77, 3, 250, 4, 12});
    g_recordEvents.push_back({REC_HIGHEST_TOTAL, 1, RECORDS_FIRST_CLASS, 78, 1001, 700, 5, 1002});
    g_recordEvents.push_back({999, 1, RECORDS_TEST, 79, 3, 1, 4, 0});  // no news for unknown kinds
    AdvanceDay();
    EXPECT_TRUE(g_recordEvents.empty());
    const auto& inbox = g_userCoaches[0].mv_inbox;
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0].m_code, 3011);
    ASSERT_EQ(inbox[0].mv_links.size(), 4u);
    EXPECT_EQ(inbox[0].mv_links[0].m_kind, LINK_COUNTRY);
    EXPECT_EQ(inbox[0].mv_links[1].m_value, 4);
    EXPECT_EQ(inbox[0].mv_links[2].m_kind, LINK_SCORECARD);
    EXPECT_EQ(inbox[0].mv_links[2].m_value, 77);
    EXPECT_EQ(inbox[0].mv_links[3].m_kind, LINK_RECORDS);
    EXPECT_EQ(inbox[0].mv_links[3].m_value, RECORDS_TEST * 1000 + REC_HIGHEST_SCORE);
    EXPECT_EQ(inbox[1].m_code, 3020);
    EXPECT_EQ(inbox[1].mv_links[0].m_kind, LINK_CLUB);
    EXPECT_EQ(inbox[1].mv_links[1].m_value, 1002) << "a total's other side is in word 7";
    EXPECT_EQ(inbox[1].m_day, g_cricket.m_date.m_day) << "dated the new day";
}

// The result is dated by the match's last day, not by the new day AdvanceDay has already moved to.
TEST_F(DayMachine, AResultIsNewsOfTheDayTheMatchEnded) {
    AddTeam(1003);
    AddTeam(1004);
    g_userCoaches.resize(1);
    g_userCoaches[0].m_staff.m_clubJob = 1003;
    AddMatch(FORMAT_LIST_A, 1003, 1004, SIDES_CLUBS, PLAY_MATCH_OVER).mi_resultKind = RESULT_DRAW;
    const GameDate played = g_cricket.m_date;
    g_cricket.m_dayPhase = DAY_PHASE_END;
    AdvanceDay();
    ASSERT_FALSE(g_cricket.m_date.SameDay(played));
    const auto& inbox = g_userCoaches[0].mv_inbox;
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].m_code, NEWS_MATCH_RESULT);
    EXPECT_EQ(inbox[0].m_day, played.m_day);
    EXPECT_EQ(inbox[0].m_month, played.m_month);
    EXPECT_EQ(inbox[0].m_year, played.m_year);
}

// Players' ids equal their index in mv_players. Country 4 has 25 players whose skills rise with
// id, and country 5 has the last five. Squad members 1 to 4 are injured for 30 days. The computer
// must send them home, release them from international duty and leave at least XI_PLAYERS fit. The
// human country's squad stays as picked even though player 26 is injured.
TEST_F(DayMachine, ComputerSelectorsReplaceInjuredSquadPlayers) {
    Country& c = AddCountry(4, "Selectors");
    c.m_nationalSide = 1;
    AddCountry(5, "Human").m_nationalSide = 1;
    for (int i = 0; i < 30; ++i) {
        Player& p = AddPlayer();
        p.m_country = i < 25 ? 4 : 5;
        p.m_batBase = p.m_bowlBase = 40 + i;
    }
    for (int id = 1; id <= 14; ++id) {
        CountryById(4)->mv_testSquad.push_back(id);
        Player& p = g_world.mv_players[static_cast<size_t>(id)];
        p.m_injured = id <= 4;
        p.m_daysOut = id <= 4 ? 30 : 0;
        p.m_intlDuty = 1;
    }
    // A Test in three days: the squad stays together.
    Fixture test;
    test.m_home = 4;
    test.m_away = 5;
    test.m_competition = 500;
    test.m_state = FIXTURE_SCHEDULED;
    test.m_date = GameDate::FromCurrentSeasonDay(g_cricket.m_date.m_dayOfSeason + 3);
    g_world.mv_fixtures.push_back(test);
    Country& human = *CountryById(5);
    human.m_human = 1;
    human.mv_testSquad = {26, 27};
    g_world.mv_players[26].m_injured = 1;
    g_world.mv_players[26].m_daysOut = 30;
    AdvanceDay();
    const std::vector<int32_t>& squad = CountryById(4)->mv_testSquad;
    int fit = 0;
    for (int32_t id : squad) fit += !PlayerById(id)->m_injured;
    EXPECT_GE(fit, XI_PLAYERS);
    for (int id = 1; id <= 4; ++id) {
        EXPECT_FALSE(IsIdInList(squad, id)) << "injured player " << id << " sent home";
        EXPECT_EQ(PlayerById(id)->m_intlDuty, 0) << "player " << id << " is his club's again";
    }
    EXPECT_EQ(CountryById(5)->mv_testSquad, (std::vector<int32_t>{26, 27})) << "a human picks his own squad";
}

// National duty, injuries and one man kept out leave each club eight who can
// play. On the day they meet, the computer's club signs free agents who can
// play, its own country's first, then from abroad, then a young player; a
// human coach's club is left to him.
TEST_F(DayMachine, ComputerClubShortOfElevenSignsCoverOnItsMatchDay) {
    AddCountry(4, "Hosts").m_nationalSide = 1;
    AddCountry(5, "Visitors").m_nationalSide = 1;
    CountryById(4)->m_overseasLimit = 2;
    auto addPlayer = [](int country, int club, int skill) {
        Player& p = AddPlayer();
        p.m_country = country;
        // Giving each player a south club and two seasons puts him under contract to that club. A
        // free agent has club 0 and no seasons.
        p.m_southClub = club;
        p.m_southSeasons = club > 0 ? 2 : 0;
        for (int& s : p.m_batSkill) s = skill;
        for (int& s : p.m_bowlSkill) s = skill;
        // The bowling type alternates between 2 and 5 with the parity of the id.
        p.m_bowlType = p.m_id % 2 == 0 ? 2 : 5;
        return p.m_id;
    };
    auto injure = [](int id) {
        g_world.mv_players[static_cast<size_t>(id)].m_injured = 1;
        g_world.mv_players[static_cast<size_t>(id)].m_daysOut = 30;
    };
    auto callUp = [](int id) {
        CountryById(4)->mv_testSquad.push_back(id);
        g_world.mv_players[static_cast<size_t>(id)].m_intlDuty = 1;
    };
    for (int club : {1001, 1002}) {
        AddTeam(club).m_country = 4;
        for (int i = 0; i < 22; ++i) {
            const int id = addPlayer(4, club, 50);
            AddToClubSquad(*TeamById(club), id);
            if (i < 10) callUp(id);
            if (i >= 10 && i < 13) injure(id);
            // Kept out by his club for his own reasons: no more pickable than the injured.
            if (i == 13) g_world.mv_players[static_cast<size_t>(id)].m_unavailable = 1;
        }
    }
    TeamById(1002)->m_human = 1;
    const int calledUp = addPlayer(4, 0, 90);
    callUp(calledUp);
    const int injured = addPlayer(4, 0, 85);
    injure(injured);
    const int home = addPlayer(4, 0, 60);
    const int abroad = addPlayer(5, 0, 70);
    const GameDate today = g_cricket.m_date;
    // The clubs meet today; the Test in three days keeps the squad together.
    for (auto [side1, side2, competition, day] :
         {std::tuple{1001, 1002, 7, today.m_dayOfSeason}, std::tuple{4, 5, 500, today.m_dayOfSeason + 3}}) {
        Fixture f;
        f.m_home = side1;
        f.m_away = side2;
        f.m_competition = competition;
        f.m_state = FIXTURE_SCHEDULED;
        f.m_date = GameDate::FromCurrentSeasonDay(day);
        g_world.mv_fixtures.push_back(f);
    }
    AdvanceDay();
    // The clubs meet today, so the call does the match day's work without moving on to the next
    // date.
    ASSERT_TRUE(g_cricket.m_date.SameDay(today));
    const Team& computer = *TeamById(1001);
    // A full eleven, with every slot a positive id, shows the signings made up the three missing
    // players.
    const Selection pick = ChooseXI(computer.m_id, false, false, 0);
    for (int i = 0; i < XI_PLAYERS; ++i) EXPECT_GT(pick[i], 0) << "slot " << i;
    EXPECT_TRUE(IsInClubSquad(computer, home));
    EXPECT_TRUE(IsInClubSquad(computer, abroad)) << "an overseas place was free";
    EXPECT_FALSE(IsInClubSquad(computer, calledUp));
    EXPECT_FALSE(IsInClubSquad(computer, injured));
    EXPECT_EQ(SquadCount(computer), 25) << "two free agents and a young player cover the eight who can play";
    // Squad slots that hold no player are skipped. Every member, new signings included, must be
    // contracted to this club for at least one season.
    for (int32_t id : computer.m_squad) {
        const Player* p = id > 0 ? PlayerById(id) : nullptr;
        if (!p) continue;
        EXPECT_EQ(p->m_southClub, computer.m_id) << id;
        EXPECT_GE(p->m_southSeasons, 1) << id;
    }
    EXPECT_EQ(SquadCount(*TeamById(1002)), 22) << "a human coach signs his own players";
}

// Each record kind maps to its news code. Kind 109 and kind 0 map to none, given as 0.
TEST_F(DayMachine, RecordNewsCodes) {
    const int pairs[][2] = {{100, 3010}, {101, 3011}, {102, 3012}, {103, 3013}, {104, 3020}, {105, 3021},
                            {106, 3023}, {107, 3024}, {108, 3022}, {110, 3014}, {111, 3015}, {120, 3016},
                            {121, 3017}, {122, 3018}, {123, 3019}, {109, 0},    {0, 0}};
    for (const auto& p : pairs) EXPECT_EQ(RecordNewsCode(p[0]), p[1]) << p[0];
}

// Only the day is kept: the hour of 9 comes back as 0.
TEST_F(DayMachine, ScoreboardDateKeepsTheDayOnly) {
    GameDate date = g_cricket.m_date;
    date.m_hour = 9;
    SetScoreboardDate(date);
    EXPECT_TRUE(g_dayScreenState.m_scoreboardDate.SameDay(date));
    EXPECT_EQ(g_dayScreenState.m_scoreboardDate.m_hour, 0);
}

}  // namespace
}  // namespace ravel
