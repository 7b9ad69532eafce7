/*
 * Google Test checks on how a match is built from a fixture and set up: ground, id, format and
 * length, no-draw flag, side kind, squad registration, titles, player records, pitch values,
 * sessions, the opening events and the toss for human sides. It ends with small arithmetic checks
 * on innings, session, partnership, team-slot and ball figures. The tests read and change the
 * shared globals g_world, g_cricket and g_currentMatches. The fixture calls BuildWorld before each
 * test, and looped cases call it again so each case starts from a fresh world with no current
 * matches.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/StepTestWorld.h"
#include "season/Selection.h"

namespace ravel {
namespace {

using namespace test;

class MatchSetup : public ::testing::Test {
protected:
    void SetUp() override { BuildWorld(); }

    // Appends a fixture dated today in the game calendar with no match yet, and returns a
    // reference into g_world.mv_fixtures. Callers read m_id at once, because a later push_back may
    // move the vector's storage.
    Fixture& AddTestFixture(int competition, int home, int away, int ground, int code = 0) {
        Fixture fixture;
        fixture.m_home = home;
        fixture.m_away = away;
        fixture.m_competition = competition;
        // The code goes into m_reserved. The no-draw test shows codes -84, -87 and -90 set
        // mb_noDraw, while 0 and -85 do not.
        fixture.m_reserved = code;
        // The id is one more than the current fixture count. After BuildWorld, each added fixture
        // gets a distinct id, which FixtureById finds again.
        fixture.m_id = static_cast<int32_t>(g_world.mv_fixtures.size()) + 1;
        fixture.m_ground = ground;
        fixture.m_date = g_cricket.m_date;
        fixture.m_match = 0;
        g_world.mv_fixtures.push_back(fixture);
        return g_world.mv_fixtures.back();
    }
};

TEST_F(MatchSetup, FixtureWithoutGroundPlaysAtHomeAndGetsItsMatchId) {
    // A ground of 0 is passed here, yet the match is expected at GROUND, the home side's ground in
    // the built world.
    int32_t fixtureId = AddTestFixture(COMP_FC, HOME, AWAY, 0).m_id;
    CreateMatchForFixture(fixtureId);
    ASSERT_EQ(g_currentMatches.size(), 1u);
    const Match& match = *g_currentMatches[0];
    EXPECT_EQ(match.mi_ground, GROUND);
    EXPECT_EQ(FixtureById(fixtureId)->m_match, match.mi_id);
    EXPECT_GT(match.mi_id, 0);
    EXPECT_EQ(match.mi_sideKind, SIDES_CLUBS);
    EXPECT_EQ(match.mi_matchType, FORMAT_FIRST_CLASS);
    EXPECT_EQ(match.mi_length, 4);
    EXPECT_EQ(match.mi_playState, PLAY_IN_PLAY);
    // Both sides picked by the computer from their squads.
    EXPECT_GE(match.m_team1.m_players[0].mi_player, 1);
    EXPECT_LE(match.m_team1.m_players[0].mi_player, 15);
    EXPECT_GE(match.m_team2.m_players[0].mi_player, 16);
}

TEST_F(MatchSetup, NoDrawByFixtureCodeAndSidesByCompetition) {
    struct Case {
        int competition;
        int code;
        bool noDraw;
        int sideKind;
        bool registered;
    };
    // Competitions 500, 501 and 551 still give club sides, but slot 3 of team 1 stays 0, so no
    // eleven was registered for them.
    const Case cases[] = {
        {COMP_FC, 0, false, SIDES_CLUBS, true},   {COMP_FC, -84, true, SIDES_CLUBS, true},
        {COMP_FC, -87, true, SIDES_CLUBS, true},  {COMP_FC, -90, true, SIDES_CLUBS, true},
        {COMP_FC, -85, false, SIDES_CLUBS, true}, {500, 0, false, SIDES_CLUBS, false},
        {501, 0, false, SIDES_CLUBS, false},      {551, 0, false, SIDES_CLUBS, false},
    };
    for (const Case& c : cases) {
        // Codes here are smaller than 1000 in size, so competition*1000+code tells the cases
        // apart. A code of -84 on competition c traces as c*1000-84.
        SCOPED_TRACE(c.competition * 1000 + c.code);
        BuildWorld();
        int32_t fixtureId = AddTestFixture(c.competition, HOME, AWAY, GROUND, c.code).m_id;
        CreateMatchForFixture(fixtureId);
        ASSERT_EQ(g_currentMatches.size(), 1u);
        const Match& match = *g_currentMatches[0];
        EXPECT_EQ(match.mb_noDraw != 0, c.noDraw);
        EXPECT_EQ(match.mi_sideKind, c.sideKind);
        EXPECT_EQ(match.m_team1.m_players[3].mi_player > 0, c.registered);
    }
}

// Two countries whose one-day squads are the two clubs' players.
void AddCountries(int competition, int format) {
    // Country ids 5 and 6 hold players 1 to 15 and 16 to 30 in both squads, the same ids as the
    // two clubs. Tournament matches therefore draw on known players.
    for (int side = 0; side < 2; ++side) {
        Country country;
        country.m_id = 5 + side;
        std::snprintf(country.m_name, sizeof(country.m_name), "%s", side == 0 ? "Westland" : "Eastland");
        for (int i = 0; i < 15; ++i) {
            country.mv_oneDaySquad.push_back(side * 15 + i + 1);
            country.mv_testSquad.push_back(side * 15 + i + 1);
        }
        g_world.mv_countries.push_back(country);
    }
    Competition tournament;
    tournament.m_id = competition;
    tournament.m_format = format;
    tournament.m_length = 50;
    tournament.mv_conditions.push_back(DayRules(competition, 0, 50, 10));
    std::snprintf(tournament.m_name, sizeof(tournament.m_name), "World Cup");
    g_world.mv_competitions.push_back(tournament);
}

// 550 is the first further event, not a tournament (world/Competitions.h).
TEST_F(MatchSetup, EveryTournamentRegistersBothCountries) {
    // Competitions 505 to 549 are taken as tournaments between countries 5 and 6.
    for (int competition : {505, 507, 520, 549}) {
        SCOPED_TRACE(competition);
        BuildWorld();
        AddCountries(competition, FORMAT_ODI);
        CreateMatchForFixture(AddTestFixture(competition, 5, 6, GROUND).m_id);
        ASSERT_EQ(g_currentMatches.size(), 1u);
        const Match& match = *g_currentMatches[0];
        EXPECT_EQ(match.mi_sideKind, SIDES_COUNTRIES);
        std::set<int32_t> players;
        for (const MatchPlayer& p : match.m_team1.m_players) players.insert(p.mi_player);
        for (const MatchPlayer& p : match.m_team2.m_players) players.insert(p.mi_player);
        // 22 distinct non-zero ids across both sides means every slot of both elevens was filled,
        // with no player on both sides.
        EXPECT_EQ(players.size(), 22u);
        EXPECT_EQ(players.count(0), 0u);
    }
}

TEST_F(MatchSetup, KnockoutMatchesAreTitledByTheirRound) {
    // Entry 1 of mv_competitions is the competition that COMP_ONE_DAY matches look up, as the
    // expected titles use the name set here.
    Competition& cup = g_world.mv_competitions[1];
    std::snprintf(cup.m_name, sizeof(cup.m_name), "County Cup");
    struct Case {
        int stage;
        const char* title;
    };
    const Case cases[] = {{STAGE_LEAGUE, "Northfield vs Southdown"},
                          {STAGE_QUARTER_FINALS, "County Cup Quarter Final"},
                          {STAGE_SEMI_FINALS, "County Cup Semi Final"},
                          {STAGE_FINAL, "County Cup Final"}};
    for (const Case& c : cases) {
        cup.m_stage = c.stage;
        Match match;
        // The arguments after home and away are day, month and year, so this match starts on 2 May
        // 2006.
        match.Setup(1, COMP_ONE_DAY, GROUND, HOME, AWAY, 2, 5, 2006, 0);
        cup.m_stage = STAGE_LEAGUE;  // the round is the match's own once set up
        EXPECT_EQ(MatchTitle(match), c.title);
    }

    AddCountries(520, FORMAT_ODI);
    InternationalTournament t;
    t.m_competition = 520;
    t.m_season = g_cricket.m_date.m_season;
    t.m_running = 1;
    std::snprintf(t.m_name, sizeof(t.m_name), "Champions Trophy");
    // The tournament's own stage, found by competition and season in mv_tournaments, picks the
    // title. The group stage falls back to the two country names.
    for (int stage : {TSTAGE_GROUPS, TSTAGE_SEMI_FINALS, TSTAGE_FINAL}) {
        t.m_stage = stage;
        // The list is replaced on every pass, so only one tournament entry is ever present.
        g_world.mv_tournaments = {t};
        Match match;
        match.Setup(1, 520, GROUND, 5, 6, 2, 5, 2006, 0);
        EXPECT_EQ(MatchTitle(match), stage == TSTAGE_GROUPS        ? "Westland vs Eastland"
                                     : stage == TSTAGE_SEMI_FINALS ? "Champions Trophy Semi Final"
                                                                   : "Champions Trophy Final");
    }
}

TEST_F(MatchSetup, TestAndOneDayPlayersHaveFiguresOfThatKind) {
    Competition test;
    test.m_id = COMP_TEST_CHAMPIONSHIP;
    test.m_format = FORMAT_TEST;
    g_world.mv_competitions.push_back(test);
    // Player 3 has empty test records and player 4 already has a career test record. Setting them
    // up this way shows that registering fills only empty records.
    Player& debutant = g_world.mv_players[3];
    debutant.m_stats[STATS_CAREER_TEST] = PlayerStats{};
    debutant.m_stats[STATS_SEASON_TEST] = PlayerStats{};
    Player& capped = g_world.mv_players[4];
    capped.m_stats[STATS_CAREER_TEST].m_player = 4;
    capped.m_stats[STATS_CAREER_TEST].m_kind = KIND_TEST;
    capped.m_stats[STATS_CAREER_TEST].m_team = 9;
    capped.m_stats[STATS_CAREER_TEST].m_matches = 12;

    Match match;
    match.Setup(1, 601, GROUND, 5, 6, 2, 5, 2006, 0);
    ASSERT_EQ(match.mi_matchType, FORMAT_TEST);
    EXPECT_EQ(match.mf_setupFigures, (std::array<float, 2>{-1.0f, 5.0f}));
    // The arguments are side, players, 0, keeper slot 5, and opening bowlers 9 and 10, as the toss
    // test reads back.
    match.RegisterSquads(1, Eleven(1), 0, 5, 9, 10);
    for (int block : {STATS_CAREER_TEST, STATS_SEASON_TEST}) {
        const PlayerStats& s = debutant.m_stats[block];
        EXPECT_EQ(s.m_player, 3);
        EXPECT_EQ(s.m_kind, KIND_TEST);
        // The side id 5 given to Setup becomes the record's team, with no matches counted yet.
        EXPECT_EQ(s.m_team, 5);
        EXPECT_EQ(s.m_matches, 0);
    }
    EXPECT_EQ(debutant.m_stats[STATS_SEASON_TEST].m_season, g_cricket.m_date.m_season);
    // A record found is left as it is.
    EXPECT_EQ(capped.m_stats[STATS_CAREER_TEST].m_team, 9);
    EXPECT_EQ(capped.m_stats[STATS_CAREER_TEST].m_matches, 12);
    // Other kinds of match leave the figures alone.
    Player& other = g_world.mv_players[20];
    other.m_stats[STATS_CAREER_ODI] = PlayerStats{};
    Match county;
    county.Setup(2, COMP_FC, GROUND, HOME, AWAY, 2, 5, 2006, 0);
    county.RegisterSquads(2, Eleven(16), 0, 5, 9, 10);
    // A first-class county match creates no one-day record, so player 20's ODI record keeps player
    // id 0.
    EXPECT_EQ(other.m_stats[STATS_CAREER_ODI].m_player, 0);
}

TEST_F(MatchSetup, MatchIdsStayUniqueAfterCompletedMatchesAreCleared) {
    std::vector<int32_t> ids;
    // Three rounds each create two matches, retire them and clear completed ones. The later ids
    // must not reuse any earlier id.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 2; ++i) {
            CreateMatchForFixture(AddTestFixture(COMP_ONE_DAY, HOME, AWAY, GROUND).m_id);
            ids.push_back(g_currentMatches.back()->mi_id);
        }
        while (!g_currentMatches.empty()) RetireMatch(0);
        ClearCompletedMatches();
    }
    std::sort(ids.begin(), ids.end());
    // After sorting, no equal neighbours means all six ids differ.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(MatchSetup, PitchValuesStayInRange) {
    // Bounce and turn are set from below 0 to above 9.9. Fifty seeds per value cover the random
    // part of Setup, and the results must stay clamped to 0 to 9.9, with wear between 0.005 and
    // 0.0171.
    for (float figure : {-5.0f, 0.0f, 1.0f, 9.0f, 9.9f, 30.0f}) {
        g_world.mv_grounds[0].m_bounce = figure;
        g_world.mv_grounds[0].m_turn = figure;
        for (int seed = 0; seed < 50; ++seed) {
            SeedRand(seed);
            Match match;
            match.Setup(1, COMP_FC, GROUND, HOME, AWAY, 2, 5, 2006, 0);
            EXPECT_GE(match.mf_bounce, 0.0f);
            EXPECT_LE(match.mf_bounce, 9.9f);
            EXPECT_GE(match.mf_turn, 0.0f);
            EXPECT_LE(match.mf_turn, 9.9f);
            EXPECT_GE(match.mf_wear, 0.005f);
            EXPECT_LE(match.mf_wear, 0.0171f);
        }
    }
}

TEST_F(MatchSetup, TypeAndLengthByCompetition) {
    struct Case {
        int competition;
        int type;
        int length;
    };
    Competition test;
    test.m_id = COMP_TEST_CHAMPIONSHIP;
    test.m_format = FORMAT_TEST;
    g_world.mv_competitions.push_back(test);
    Competition odi;
    odi.m_id = COMP_ODI_CHAMPIONSHIP;
    odi.m_format = FORMAT_ODI;
    g_world.mv_competitions.push_back(odi);
    // Ids 502 to 504 give club formats of their own. 601 and 602 map to the test and ODI
    // championship formats added above.
    const Case cases[] = {
        {COMP_FC, FORMAT_FIRST_CLASS, 4},
        {COMP_ONE_DAY, FORMAT_LIST_A, 50},
        {502, FORMAT_FIRST_CLASS, 3},
        {503, FORMAT_LIST_A, 50},
        {504, FORMAT_FIRST_CLASS, 4},
        {601, FORMAT_TEST, 5},
        {602, FORMAT_ODI, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        Match match;
        match.Setup(1, c.competition, GROUND, HOME, AWAY, 30, 4, 2006, 0);
        EXPECT_EQ(match.mi_matchType, c.type);
        EXPECT_EQ(match.mi_length, c.length);
        // The follow-on margin is 200 runs in a test and 150 in every other format checked.
        EXPECT_EQ(match.mi_followOnMargin, c.type == FORMAT_TEST ? 200 : 150);
        // The last day moves on across the month's end for matches over days.
        int days = IsFirstClassType(c.type) ? c.length : 1;
        // A four-day match starting 30 April ends on day 3, counting 30 April then 1, 2 and 3 May.
        // A five-day test ends on day 4, and a one-day match ends on 30 April itself.
        EXPECT_EQ(match.m_lastDay.m_day, days == 1 ? 30 : days - 1);
    }
}

TEST_F(MatchSetup, StartLaysOutSessionsAndLogsTheOpening) {
    CreateMatchForFixture(AddTestFixture(COMP_FC, HOME, AWAY, GROUND).m_id);
    const Match& fc = *g_currentMatches[0];
    EXPECT_EQ(fc.m_sessions[0].mi_number, 1);
    // Three sessions a day give twelve in slots 0 to 11, with the fourth day's last in slot 11.
    // Slot 12 keeps number 0 as unused.
    EXPECT_EQ(fc.m_sessions[11].mi_day, 4);
    EXPECT_EQ(fc.m_sessions[12].mi_number, 0);  // a four-day match has twelve
    // A first-class start logs a day start, then innings 0 with the side batting first as its
    // value. Play begins at 11 with 96 overs for the day.
    ASSERT_EQ(fc.mv_events.size(), 2u);
    EXPECT_EQ(fc.mv_events[0].mi_kind, MATCH_EVENT_DAY_START);
    EXPECT_EQ(fc.mv_events[1].mi_kind, MATCH_EVENT_INNINGS_START);
    EXPECT_EQ(fc.mv_events[1].mi_innings, 0);
    EXPECT_EQ(fc.mv_events[1].mi_values[0], fc.mi_battingFirst);
    EXPECT_EQ(fc.m_clock.m_hour, 11);
    EXPECT_EQ(fc.mi_oversLeftToday, 96);

    CreateMatchForFixture(AddTestFixture(COMP_ONE_DAY, HOME, AWAY, GROUND).m_id);
    const Match& oneDay = *g_currentMatches[1];
    // A one-day match uses at most three session slots. It logs only an innings-start event with
    // innings -1, before any innings is under way.
    EXPECT_EQ(oneDay.m_sessions[3].mi_number, 0);
    ASSERT_EQ(oneDay.mv_events.size(), 1u);
    EXPECT_EQ(oneDay.mv_events[0].mi_kind, MATCH_EVENT_INNINGS_START);
    EXPECT_EQ(oneDay.mv_events[0].mi_innings, -1);
    EXPECT_EQ(oneDay.m_rules.m_maxOversPerBowler, 10);
}

TEST_F(MatchSetup, HumanSideWaitsForTheTossAndPlaysItsOwnEleven) {
    // Team 1 is the away side, so team 2 of the match is the human one.
    g_world.mv_teams[1].m_human = 1;
    CreateMatchForFixture(AddTestFixture(COMP_FC, HOME, AWAY, GROUND).m_id);
    Match& match = *g_currentMatches[0];
    EXPECT_EQ(match.mb_humanMatch, 1);
    EXPECT_EQ(match.mb_team2Human, 1);
    // A human match is left waiting, with toss winner 0, until the toss is decided.
    EXPECT_EQ(match.mi_tossWinner, 0);
    // The human eleven is taken in squad order, players 16 onward, with keeper slot 5 and order
    // slot 0.
    for (int i = 0; i < SQUAD_SIZE; ++i) EXPECT_EQ(match.m_team2.m_players[i].mi_player, 16 + i);
    EXPECT_EQ(match.m_team2.KeeperSlot(0), 5);
    EXPECT_EQ(match.m_team2.OrderSlotA(0), 0);

    // The away side wins the toss and makes choice 2, so the home side bats first. The away side
    // then opens with bowlers 9 and 10.
    match.mi_tossWinner = AWAY;
    match.mi_tossChoice = 2;
    match.DecideToss();
    EXPECT_EQ(match.mi_battingFirst, HOME);
    EXPECT_EQ(match.CurrentInnings().mi_battingTeam, HOME);
    EXPECT_EQ(match.mi_bowler1, 9);
    EXPECT_EQ(match.mi_bowler2, 10);
}

TEST_F(MatchSetup, HumanSidesMatchPlayedWithoutTheTossTossesFirst) {
    g_world.mv_teams[0].m_human = 1;
    CreateMatchForFixture(AddTestFixture(COMP_ONE_DAY, HOME, AWAY, GROUND).m_id);
    Match& match = *g_currentMatches[0];
    // With the human flag cleared, Step does the toss itself. Two steps are enough to start the
    // innings and bowl at least one legal ball.
    match.mb_team1Human = 0;  // as autoplay leaves it
    match.Step();
    match.Step();
    EXPECT_GE(match.mi_tossWinner, HOME);
    EXPECT_NE(match.mi_battingFirst, 0);
    EXPECT_EQ(match.CurrentInnings().mi_battingTeam, match.mi_battingFirst);
    EXPECT_GT(match.CurrentInnings().mi_legalBalls, 0);
}

TEST_F(MatchSetup, InvalidPlayersAndOpeningBowlersAreRepaired) {
    Match match;
    match.Setup(1, COMP_FC, GROUND, HOME, AWAY, 2, 5, 2006, 0);
    std::array<int32_t, SQUAD_SIZE> players = Eleven(1);
    // Ids -4 and 5000 are outside the player range and are registered as 0.
    players[2] = -4;
    players[3] = 5000;
    // Side 1 names bowler 3 at both ends and side 2 names -1 at both ends. Either way the openers
    // become 9 and 10, and 9 bowls first.
    match.RegisterSquads(1, players, 0, 5, 3, 3);  // both ends the same bowler
    match.RegisterSquads(2, Eleven(16), 0, 5, -1, -1);
    EXPECT_EQ(match.m_team1.m_players[2].mi_player, 0);
    EXPECT_EQ(match.m_team1.m_players[3].mi_player, 0);
    match.mi_battingFirst = AWAY;
    match.mi_bowlingFirst = HOME;
    match.SetUpInnings();
    EXPECT_EQ(match.mi_bowler1, 9);
    EXPECT_EQ(match.mi_bowler2, 10);
    match.mi_battingFirst = HOME;
    match.mi_bowlingFirst = AWAY;
    match.SetUpInnings();
    EXPECT_EQ(match.mi_bowler1, 9);
    EXPECT_EQ(match.mi_bowler2, 10);
    EXPECT_EQ(match.mi_bowler, 9);
}

TEST(MatchFigures, SumsAndRates) {
    Innings innings;
    // Index i counts balls that scored i runs. Here 0×3 + 1×4 + 2×2 + 3×1 + 4×2 + 5×1 + 6×1 = 30
    // runs from 14 balls.
    innings.m_batsmen[0].mi_scored = {3, 4, 2, 1, 2, 1, 1};  // 4 + 4 + 3 + 8 + 5 + 6
    innings.m_batsmen[1].mi_scored = {0, 1, 0, 0, 0, 0, 0};
    innings.mi_byes = 2;
    innings.mi_wides = 1;
    innings.Recount();
    EXPECT_EQ(BatsmanRuns(innings.m_batsmen[0]), 30);
    EXPECT_EQ(innings.m_batsmen[0].Balls(), 14);
    // The total is 30 + 1 from the second batsman + 2 byes + 1 wide = 34. Until legal balls are
    // counted, the run rate is 0.
    EXPECT_EQ(InningsTotal(innings), 34);
    EXPECT_EQ(RunRate(innings), 0.0);
    innings.mi_legalBalls = 17;
    // 17 legal balls are 2 overs and 5 balls, giving 34 runs / 17 balls × 6 = 12 an over.
    EXPECT_EQ(innings.Overs(), 2);
    EXPECT_EQ(innings.BallsOfOver(), 5);
    EXPECT_DOUBLE_EQ(RunRate(innings), 34.0 / 17 * 6);

    PlaySession session;
    // A session with no balls reports -1. With 9 balls and 6 runs it is 1 over 3 balls at 6 × 6 /
    // 9 = 4.0 an over.
    EXPECT_EQ(session.RunRate(), -1.0);
    session.mi_balls = 9;
    session.mi_runs = 6;
    EXPECT_EQ(session.Overs(), 1);
    EXPECT_EQ(session.Balls(), 3);
    EXPECT_DOUBLE_EQ(session.RunRate(), 4.0);

    Partnership partnership;
    // Batsmen 4 and 9 start the stand. A batsman of -1 adds 2 runs to the total without a ball or
    // a batsman's share, so the stand is 4 + 0 + 2 + 46 = 52 runs from 3 balls.
    partnership.Begin(4, 9);
    partnership.AddRuns(9, 4);
    partnership.AddRuns(4, 0);
    partnership.AddRuns(-1, 2);
    partnership.AddRuns(4, 46);
    EXPECT_EQ(partnership.Runs(), 52);
    EXPECT_EQ(partnership.BatsmanRuns(0), 46);
    EXPECT_EQ(partnership.BatsmanRuns(1), 4);
    EXPECT_EQ(partnership.Balls(), 3);
    EXPECT_EQ(partnership.BatsmanBalls(0), 2);
    // At 52 runs the first reached flag is set and the second is not.
    EXPECT_EQ(partnership.mb_reached[0], 1);
    EXPECT_EQ(partnership.mb_reached[1], 0);

    MatchTeam team;
    team.SetKeeperSlot(0, 4);
    team.SetKeeperSlot(3, 7);
    team.SetOrderSlotA(0, 2);
    EXPECT_EQ(team.KeeperSlot(3), 7);
    // Keeper slots run from 0 to 3. Index -1 or 4, like order index 9, falls back to slot 0's
    // value.
    EXPECT_EQ(team.KeeperSlot(-1), 4);
    EXPECT_EQ(team.KeeperSlot(4), 4);
    EXPECT_EQ(team.OrderSlotA(9), 2);
}

TEST(MatchBall, AgeingAndNewBall) {
    Match match;
    // NewBall sets the value to 100 and the count to 0. Three AgeBall calls lower the value by
    // 1.386 + 1.104 in all and count three, and a second NewBall restores both.
    match.NewBall();
    match.AgeBall(1);
    match.AgeBall(2);
    match.AgeBall(3);
    EXPECT_NEAR(match.mf_ballValue, 100.0f - 1.386f - 1.104f, 1e-4);
    EXPECT_EQ(match.mi_ballCount, 3);
    match.NewBall();
    EXPECT_EQ(match.mf_ballValue, 100.0f);
    EXPECT_EQ(match.mi_ballCount, 0);
}

}  // namespace
}  // namespace ravel
