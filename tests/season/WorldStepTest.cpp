#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "FileSizeLimit.h"
#include "SeasonWorld.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "season/DayMachine.h"
#include "season/Squads.h"
#include "season/WorldStep.h"
#include "world/Folders.h"
#include "world/PlayerHistory.h"
#include "world/SaveGame.h"
#include "world/Services.h"

namespace ravel {
namespace {

class WorldStep : public SeasonWorld {
protected:
    void SetUp() override {
        SeasonWorld::SetUp();
        InstallServices(nullptr);
        InstallDayScreenServices(nullptr);
        m_saves = std::filesystem::temp_directory_path() /
                  ("ravel_worldstep_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_saves);
        Folders().m_saves = m_saves.string();
    }
    void TearDown() override {
        ResetMatchLists();
        std::filesystem::remove_all(m_saves);
    }

    static void AddEvent(int season, int type, int day, int competition) {
        CompetitionEvent e;
        e.m_season = season;
        e.m_type = type;
        e.m_dayOfSeason = day;
        e.m_competition = competition;
        g_world.mv_events.push_back(e);
    }

    static void SetDay(int season, int day) {
        g_cricket.m_date.m_season = season;
        g_cricket.m_date.m_dayOfSeason = day;
    }

    // A fast bowler with his trade's skills (batting before number 7,
    // bowling after) at the level, born `age` years before 2006.
    static Player& AddAtLevel(int country, int batPosition, int age, int level, int potential) {
        Player& p = AddPlayer();
        p.m_country = country;
        p.m_batPosition = batPosition;
        p.m_bowlType = BOWL_FAST;
        p.m_birthYear = 2006 - age;
        p.m_potential = potential;
        if (batPosition < 7)
            for (int32_t& s : p.m_batSkill) s = level;
        else
            for (int32_t& s : p.m_bowlSkill) s = level;
        return p;
    }

    // The level a young player's turns take him to by the peak age.
    static int GrownLevel(Player young) {
        for (int age = young.Age(); age < 27; ++age)
            for (int turn = 0; turn < 2; ++turn) DevelopPlayer(young, age);
        return TradeLevel(young);
    }

    std::filesystem::path m_saves;
};

TEST_F(WorldStep, EventSeasons) {
    struct Case {
        int event;
        int season;
        bool fires;
    };
    const Case cases[] = {
        {EVERY_EVEN_SEASON, 362, true},
        {EVERY_EVEN_SEASON, 363, false},
        {EVERY_ODD_SEASON, 363, true},
        {EVERY_ODD_SEASON, 364, false},
        {364, 364, true},
        {364, 366, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventSeasonMatches(c.event, c.season), c.fires) << c.event << " " << c.season;
}

TEST_F(WorldStep, EvenSeasonEventFiresOnceAndIsReArmedAtTheTurn) {
    AddLeague(3, 4);
    AddEvent(EVERY_EVEN_SEASON, EVENT_START_SEASON, 5, 3);
    AddEvent(EVERY_EVEN_SEASON, EVENT_NEW_SEASON, 182, 0);
    SetDay(362, 5);
    FireCompetitionEvents();
    EXPECT_EQ(CompetitionById(3)->m_status, COMP_RUNNING);
    EXPECT_TRUE(g_world.mv_events[0].m_fired);
    const size_t fixtures = g_world.mv_fixtures.size();
    FireCompetitionEvents();
    EXPECT_EQ(g_world.mv_fixtures.size(), fixtures) << "fired once";

    SetDay(362, 182);
    FireCompetitionEvents();
    EXPECT_EQ(g_cricket.m_date.m_season, 363);
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, -1);
    EXPECT_FALSE(g_world.mv_events[0].m_fired);
    EXPECT_FALSE(g_world.mv_events[1].m_fired);

    SetDay(363, 5);
    FireCompetitionEvents();
    EXPECT_FALSE(g_world.mv_events[0].m_fired) << "not in an odd season";
}

// Fixtures and their matches finish in any order; a fixture that no finished
// match names keeps its state.
TEST_F(WorldStep, EveryFixtureTakesTheResultOfItsOwnMatch) {
    AddTeam(1001);
    AddTeam(1002);
    const int32_t fixtureMatches[] = {57, -1, 43, 99, 50};  // -1: no match yet
    for (int32_t match : fixtureMatches) {
        Fixture f;
        f.m_home = 1001;
        f.m_away = 1002;
        f.m_id = static_cast<int32_t>(g_world.mv_fixtures.size()) + 1;
        f.m_match = match;
        f.m_state = FIXTURE_IN_PROGRESS;
        g_world.mv_fixtures.push_back(f);
    }
    const int32_t finished[] = {50, 57, 43};
    for (int32_t id : finished) {
        auto m = std::make_unique<Match>();
        m->mi_id = id;
        m->mi_resultKind = RESULT_WON_BOWLING_LAST;
        m->mi_margin = id;  // tells the matches apart
        m->mi_winner = 1002;
        g_completedMatches.push_back(std::move(m));
    }
    SetDay(362, 182);
    StartNewSeason();
    for (size_t i = 0; i < std::size(fixtureMatches); ++i) {
        SCOPED_TRACE(i);
        const Fixture& f = g_world.mv_fixtures[i];
        const int32_t match = fixtureMatches[i];
        const bool played = std::find(std::begin(finished), std::end(finished), match) != std::end(finished);
        EXPECT_EQ(f.m_state, played ? FIXTURE_PLAYED : FIXTURE_IN_PROGRESS);
        EXPECT_EQ(f.m_match, played ? -1 : match);
        EXPECT_EQ(f.m_result[1], played ? match : 0);
    }
}

TEST_F(WorldStep, NewSeasonClosesTheOldOne) {
    AddTeam(1001);
    AddTeam(1002);
    Player& p = AddPlayer();
    p.m_birthYear = 1985;
    p.m_potential = 10;
    p.m_stats[STATS_SEASON_FC].m_matches = 3;
    p.m_stats[STATS_SEASON_FC].m_runs = 150;
    p.m_stats[STATS_CAREER_FC].m_runs = 900;
    Fixture f;
    f.m_home = 1001;
    f.m_away = 1002;
    f.m_id = 1;
    f.m_match = 42;
    f.m_state = FIXTURE_IN_PROGRESS;
    g_world.mv_fixtures.push_back(f);
    auto m = std::make_unique<Match>();
    m->mi_id = 42;
    m->mi_resultKind = RESULT_WON_BOWLING_LAST;
    m->mi_margin = 30;
    m->mi_winner = 1002;
    g_completedMatches.push_back(std::move(m));
    g_world.mv_records.assign(1, RecordsTable());
    RecordEntry& e = g_world.mv_records[0].Section(REC_HIGHEST_TOTAL)[0];
    e.m_team = 1001;
    e.m_value = 500;

    SetDay(362, 182);
    StartNewSeason();
    EXPECT_EQ(g_cricket.m_date.m_season, 363);
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, -1);
    EXPECT_NE(g_almanackTitle.find("363"), std::string::npos);
    const Fixture& played = g_world.mv_fixtures[0];
    EXPECT_EQ(played.m_state, FIXTURE_PLAYED);
    EXPECT_EQ(played.m_match, -1);
    EXPECT_EQ(played.m_result[0], RESULT_WON_BOWLING_LAST);
    EXPECT_EQ(played.m_result[1], 30);
    EXPECT_EQ(played.m_result[2], 1002);
    EXPECT_TRUE(g_completedMatches.empty());
    EXPECT_EQ(e.m_team, -1) << "records frozen";
    EXPECT_STREQ(e.TeamText(), "Club 1001");

    const Player& after = g_world.mv_players[1];
    EXPECT_EQ(after.m_stats[STATS_SEASON_FC].m_runs, 0);
    EXPECT_EQ(after.m_stats[STATS_SEASON_FC].m_season, 363);
    EXPECT_EQ(after.m_stats[STATS_CAREER_FC].m_runs, 900);

    std::vector<PlayerStats> history;
    ReadPlayerHistory(history, 1);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_season, 362);
    EXPECT_EQ(history[0].m_kind, KIND_FIRST_CLASS);
    EXPECT_EQ(history[0].m_runs, 150);
    EXPECT_TRUE(DayScreens().Showing(DayPage::AUTO_SIMULATION)) << "nobody coaches a side this season";
    EXPECT_EQ(g_dayScreenState.m_autoStopRule, AUTO_TO_NEXT_SEASON);
    EXPECT_TRUE(g_cricket.m_autoSimulate);
}

TEST_F(WorldStep, HistoriesMergeSeasonBySeason) {
    AddPlayer();
    AddPlayer();
    g_world.mv_players[1].m_stats[STATS_SEASON_ODI].m_matches = 2;
    g_world.mv_players[2].m_stats[STATS_SEASON_TEST].m_matches = 1;
    ASSERT_TRUE(MergePlayerHistories(362));
    g_world.mv_players[1].m_stats[STATS_SEASON_ODI].m_matches = 4;
    g_world.mv_players[2].m_stats[STATS_SEASON_TEST].m_matches = 0;
    ASSERT_TRUE(MergePlayerHistories(363));
    std::vector<PlayerStats> history;
    ReadPlayerHistory(history, 1);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].m_season, 362);
    EXPECT_EQ(history[0].m_matches, 2);
    EXPECT_EQ(history[1].m_season, 363);
    EXPECT_EQ(history[1].m_matches, 4);
    EXPECT_EQ(history[1].m_kind, KIND_ODI);
    ReadPlayerHistory(history, 2);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_kind, KIND_TEST);
    EXPECT_EQ(ReadAllPlayerHistories().size(), 3u);
}

// On a full disk the season's turn says once that the histories could not be
// saved; the seasons' figures stay in the History tabs and are saved with
// the first turn that has room.
TEST_F(WorldStep, HistoriesThatCannotBeSavedAreToldOnceAndKept) {
    AddPlayer().m_birthYear = 1985;
    Services().mv_messages.clear();
    const auto turn = [](int season, int runs) {
        PlayerStats& s = g_world.mv_players[1].m_stats[STATS_SEASON_FC];
        s.m_matches = 1;
        s.m_runs = runs;
        SetDay(season, 182);
        StartNewSeason();
    };
    {
        const test::FileSizeLimit full(0);
        turn(362, 10);
        turn(363, 11);
    }
    ASSERT_EQ(Services().mv_messages.size(), 1u);
    EXPECT_EQ(Services().mv_messages[0].m_text.rfind(
                  "The players' histories could not be saved (" + std::string(std::strerror(EFBIG)) + ")", 0),
              0u)
        << Services().mv_messages[0].m_text;
    std::vector<PlayerStats> history;
    ReadPlayerHistory(history, 1);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1].m_season, 363);
    EXPECT_EQ(history[1].m_runs, 11);

    turn(364, 12);
    EXPECT_EQ(Services().mv_messages.size(), 1u);
    EXPECT_TRUE(UnsavedPlayerHistories().empty());
    EXPECT_EQ(ReadAllPlayerHistories().size(), 3u);
}

TEST_F(WorldStep, CoachWithAJobThisSeasonKeepsControl) {
    struct Case {
        int national;
        int clubCountry;  // 0: no club job
        int newSeason;
        bool autoSim;
    };
    const Case cases[] = {
        {3, 0, 363, false},  // a national job always counts
        {0, 2, 364, false},  // a northern club in an even season
        {0, 2, 363, true},   // ... is idle in an odd one
        {0, 5, 363, false},  // a southern club in an odd season
        {0, 0, 364, true},   // no job
    };
    for (const Case& c : cases) {
        ResetGameState();
        g_world.mv_players.resize(1);
        Team& club = AddTeam(1001);
        club.m_country = c.clubCountry;
        g_userCoaches.assign(1, UserCoach{});
        g_userCoaches[0].m_staff.m_nationalJob = c.national;
        g_userCoaches[0].m_staff.m_clubJob = c.clubCountry ? 1001 : 0;
        SetDay(c.newSeason - 1, 182);
        StartNewSeason();
        EXPECT_EQ(g_cricket.m_autoSimulate, c.autoSim)
            << c.national << " " << c.clubCountry << " " << c.newSeason;
    }
}

TEST_F(WorldStep, CareerEndsAfterTheLastSeason) {
    AddEvent(EVERY_EVEN_SEASON, EVENT_NEW_SEASON, 182, 0);
    AddEvent(EVERY_EVEN_SEASON, EVENT_CLOSE, 182, 3);
    AddLeague(3, 4);
    SetDay(LAST_CAREER_SEASON, 182);
    FireCompetitionEvents();
    EXPECT_EQ(g_cricket.m_date.m_season, LAST_CAREER_SEASON + 1);
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, 182) << "the turn stops at once";
    EXPECT_FALSE(g_world.mv_events[1].m_fired) << "no further event";
    EXPECT_EQ(g_dayScreenState.m_autoStopRule, AUTO_CAREER_OVER);
    EXPECT_TRUE(DayScreens().Showing(DayPage::AUTO_SIMULATION));
}

// Without its roll-over event a season still ends on its last day: the next
// morning's world step turns it.
TEST_F(WorldStep, SeasonWithoutItsRollOverTurnsTheDayAfterItsEnd) {
    struct Case {
        int season, lastDay;
        int day, month, year;  // the first day of the next season
    };
    for (Case c : {Case{362, 182, 1, 10, 2006}, Case{363, 181, 1, 4, 2007}}) {
        g_world.mv_events.clear();
        g_cricket.m_date = GameDate::FromSeasonDay(c.lastDay, c.season);
        DailyWorldStep();
        EXPECT_EQ(g_cricket.m_date.m_season, c.season) << "the last day is still the season's";
        g_cricket.m_date.NextDay();
        DailyWorldStep();
        EXPECT_EQ(g_cricket.m_date.m_season, c.season + 1);
        EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, 0);
        EXPECT_EQ(g_cricket.m_date.m_day, c.day);
        EXPECT_EQ(g_cricket.m_date.m_month, c.month);
        EXPECT_EQ(g_cricket.m_date.m_year, c.year);
    }
}

TEST_F(WorldStep, DailyStepKeepsTheWorldStateAndRebuildsTheTablesEachFirstOfJanuary) {
    Competition table;
    table.m_id = COMP_TEST_CHAMPIONSHIP;
    table.m_status = COMP_RUNNING;
    table.mv_standings = {StandingsRow(1, COMP_TEST_CHAMPIONSHIP)};
    g_world.mv_competitions.push_back(table);
    TourSeries series;
    series.m_id = 601;
    series.m_home = 1;
    series.m_away = 2;
    series.m_startYear = 2006;
    series.m_homeCount = 4;
    series.m_homePoints = 480;
    g_world.mv_tourSeries.push_back(series);
    Tour other;
    other.m_series = 601;
    other.m_season = 360;
    other.mv_steps = {{92, TOUR_START}};
    g_world.mv_tours.push_back(other);
    g_userCoaches.resize(1);
    g_userCoaches[0].m_staff.m_nationalJob = 4;
    g_userCoaches[0].m_staff.m_clubJob = 1001;
    g_userCoaches[0].m_daily[DAILY_DAY_STARTED] = 1;

    // From the game's first new year on, not only from the fourth.
    struct Case {
        int year, day;
        bool rebuilt;
    };
    for (const Case c : {Case{2007, 2, false}, Case{2007, 1, true}, Case{2008, 1, true}}) {
        CompetitionById(COMP_TEST_CHAMPIONSHIP)->mv_standings[0].m_testCount = 0;
        g_cricket.m_date.m_day = c.day;
        g_cricket.m_date.m_month = 1;
        g_cricket.m_date.m_year = c.year;
        SetDay(363, 92);
        DailyWorldStep();
        EXPECT_EQ(CompetitionById(COMP_TEST_CHAMPIONSHIP)->mv_standings[0].m_testCount, c.rebuilt ? 4 : 0)
            << c.year << "-01-" << c.day;
    }
    EXPECT_EQ(g_cricket.m_climateMonth, 0);
    EXPECT_EQ(g_cricket.m_team, 4) << "a national job comes first";
    EXPECT_EQ(g_userCoaches[0].m_daily[DAILY_DAY_STARTED], 0);
    EXPECT_EQ(g_world.mv_tours[0].m_state, TOUR_NOT_STARTED) << "a tour of another season is left alone";
}

TEST_F(WorldStep, WindowShutsOnDayThirtyNorthAndThirtyOneSouth) {
    struct Case {
        int season;
        int day;
        bool shut;
    };
    const Case cases[] = {{363, 30, false}, {363, 31, true}, {362, 30, true}, {362, 31, false}};
    for (const Case& c : cases) {
        ResetGameState();
        g_world.mv_players.resize(1);
        Team& club = AddTeam(1001);
        club.m_country = c.season % 2 == 0 ? NORTHERN_COUNTRY : 5;
        Player& p = AddPlayer();
        ClubIn(p, HemisphereOfSeason(c.season)) = 1001;
        SeasonsIn(p, HemisphereOfSeason(c.season)) = 3;
        club.m_squad[0] = p.m_id;
        SetDay(c.season, c.day);
        DailyWorldStep();
        EXPECT_EQ(SeasonsIn(g_world.mv_players[1], HemisphereOfSeason(c.season)), c.shut ? 2 : 3)
            << "season " << c.season << " day " << c.day;
    }
}

TEST_F(WorldStep, PlayersDevelopWithAgeAndPotential) {
    for (int age : {20, 29, 36}) {
        Player p;
        p.m_potential = 30;
        for (int32_t& s : p.m_batSkill) s = 50;
        p.m_bowlSkill[0] = 50;
        int32_t before = 0, after = 0;
        for (int32_t s : p.m_batSkill) before += s;
        for (int round = 0; round < 6; ++round) DevelopPlayer(p, age);
        for (int32_t s : p.m_batSkill) after += s;
        if (age < 27) {
            EXPECT_GT(after, before) << age;
            EXPECT_LT(p.m_potential, 30) << "growth uses up potential";
        } else if (age < 32) {
            EXPECT_EQ(after, before) << age;
        } else {
            EXPECT_LT(after, before) << age;
        }
        for (int32_t s : p.m_batSkill) {
            EXPECT_GE(s, 1);
            EXPECT_LE(s, 99);
        }
    }
    EXPECT_EQ(RetirementChance(25), 0);
    for (int age = 33; age < 45; ++age) EXPECT_LE(RetirementChance(age), RetirementChance(age + 1)) << age;
    EXPECT_LT(RetirementChance(45), 100);
}

// A youngster realises his potential by 25, or at his first turn when he
// comes in later: his trade by the whole of it, just that and no more, his
// fielding too, his other skills by half; his scoring speed is his style and
// stays.
TEST_F(WorldStep, YoungPlayersGrowByTheirPotentialToThePeak) {
    struct Case {
        int batPosition;
        int keeper;
        int startAge;
    };
    const Case cases[] = {{3, 0, 18}, {3, 0, 22}, {3, 0, 26}, {9, 0, 20}, {9, 0, 25}, {6, 1, 21}, {6, 1, 24}};
    constexpr int POTENTIAL = 24;
    constexpr int GROWN_BY = 25;
    for (const Case& c : cases) {
        Player p;
        p.m_batPosition = c.batPosition;
        p.m_keeper = c.keeper;
        p.m_potential = POTENTIAL;
        for (int32_t& s : p.m_batSkill) s = 40;
        for (int32_t& s : p.m_bowlSkill) s = 40;
        for (int32_t& s : p.m_fieldSkill) s = 40;
        for (int32_t& s : p.m_keepSkill) s = 40;
        const Player before = p;
        for (int age = c.startAge; age < std::max(GROWN_BY, c.startAge + 1); ++age) {
            DevelopPlayer(p, age);
            DevelopPlayer(p, age);
        }
        const int trade = TradeLevel(p) - TradeLevel(before);
        // A potential of 1 is a player fully grown.
        EXPECT_EQ(trade, POTENTIAL - 1) << c.startAge;
        int field = 0;
        for (int i = 0; i < 4; ++i) field += p.m_fieldSkill[i] - before.m_fieldSkill[i];
        EXPECT_NEAR(field / 4, POTENTIAL - 1, 4) << c.startAge;
        int other = 0;
        for (int i = 0; i < 4; ++i)
            other += c.batPosition < 7 ? p.m_bowlSkill[i] - before.m_bowlSkill[i]
                                       : p.m_batSkill[i] - before.m_batSkill[i];
        EXPECT_NEAR(other / 4, (POTENTIAL - 1) / 2, 3) << c.startAge;
        EXPECT_EQ(p.m_batSkill[6], before.m_batSkill[6]) << c.startAge;
        EXPECT_EQ(p.m_potential, 1) << "used up, to a value that draws no new one";
        const Player peak = p;
        for (int age = std::max(GROWN_BY, c.startAge + 1); age < 32; ++age) DevelopPlayer(p, age);
        EXPECT_EQ(TradeLevel(p), TradeLevel(peak)) << "no growth once grown";
    }
}

// Twenty years of turns, retirements and newcomers: the level of the players
// at their peak stays where it was, for each country and trade.
TEST_F(WorldStep, SkillsStayStationaryOverACareer) {
    struct Nation {
        int id;
        int classLevel;
    };
    const Nation nations[] = {{1, 70}, {2, 50}};
    g_cricket.m_date.m_day = 30;
    g_cricket.m_date.m_month = 9;
    g_cricket.m_date.m_year = 2006;
    for (const Nation& n : nations) {
        for (int i = 0; i < 160; ++i) {
            Player& p = AddPlayer();
            p.m_country = n.id;
            p.m_batPosition = i % 2 == 0 ? 3 : 9;
            const int age = 18 + i % 20;
            p.m_birthYear = 2006 - age;
            p.m_birthMonth = 1 + i % 12;
            p.m_birthDay = 1;
            // At his class from the peak on, short of it by his potential
            // before, and past it by the fade after.
            const int level = n.classLevel + i % 11 - 5;
            p.m_potential = std::max(2 * (27 - age), 0) + 1;
            const int now = level - (p.m_potential - 1) - (age > 31 ? 2 * (age - 31) : 0);
            const bool batsman = i % 2 == 0;
            for (int32_t& s : p.m_batSkill) s = batsman ? now : 15;
            for (int32_t& s : p.m_bowlSkill) s = batsman ? 15 : now;
            for (int32_t& s : p.m_fieldSkill) s = 60;
            for (int32_t& s : p.m_keepSkill) s = 5;
        }
    }
    auto peakLevel = [](int country, Trade trade) {
        int sum = 0, count = 0;
        for (const Player& p : g_world.mv_players) {
            const int age = p.Age();
            if (p.m_id <= 0 || p.m_country != country || TradeOf(p) != trade || age < 27 || age > 31)
                continue;
            sum += TradeLevel(p);
            ++count;
        }
        return count > 0 ? sum / count : 0;
    };
    int replaced = 0;
    for (int turn = 0; turn < 40; ++turn) {
        if (turn % 2 == 0) {
            g_cricket.m_date.m_month = 3;
            ++g_cricket.m_date.m_year;
        } else {
            g_cricket.m_date.m_month = 9;
        }
        replaced += SeasonTurnover().m_newPlayers;
    }
    EXPECT_GT(replaced, 160) << "most of the first players have retired";
    for (const Nation& n : nations)
        for (Trade trade : {TRADE_BATTING, TRADE_BOWLING})
            // Within what a cohort of a score of players wanders by chance.
            EXPECT_NEAR(peakLevel(n.id, trade), n.classLevel, 7) << "country " << n.id << " trade " << trade;
}

// A new player grows to an established countryman's level in his second
// skill too (a batsman's bowling, a bowler's batting), going by one who bowls
// when he bowls and by one who does not when he does not.
TEST_F(WorldStep, NewPlayerGrowsToHisPeersSecondSkill) {
    struct Case {
        int batPosition;
        int bowlType;
        int secondOfBowler;     // of the countryman who bowls
        int secondOfNonBowler;  // of the one who does not
        int expected;
    };
    constexpr int TRADE = 60;
    const Case cases[] = {{3, BOWL_FAST, 40, 15, 40}, {3, BOWL_NONE, 40, 15, 15}, {9, BOWL_FAST, 35, 35, 35}};
    for (const Case& c : cases) {
        g_world.mv_players.resize(1);
        g_cricket.m_date.m_day = 30;
        g_cricket.m_date.m_month = 9;
        g_cricket.m_date.m_year = 2006;
        const bool bowler = c.batPosition >= 7;
        for (int bowlType : {BOWL_FAST, BOWL_NONE}) {
            Player& peer = AddPlayer();
            peer.m_country = 3;
            peer.m_batPosition = c.batPosition;
            peer.m_bowlType = bowlType;
            peer.m_birthYear = 2006 - 29;
            peer.m_potential = 1;
            const int second = bowlType == BOWL_NONE ? c.secondOfNonBowler : c.secondOfBowler;
            for (int32_t& s : peer.m_batSkill) s = bowler ? second : TRADE;
            for (int32_t& s : peer.m_bowlSkill) s = bowler ? TRADE : second;
        }
        Player& old = AddPlayer();
        old.m_country = 3;
        old.m_batPosition = c.batPosition;
        old.m_bowlType = c.bowlType;
        old.m_retiring = 1;
        old.m_birthYear = 2006 - 36;
        const int id = old.m_id;
        ASSERT_EQ(SeasonTurnover().m_newPlayers, 1);
        Player& young = g_world.mv_players[static_cast<size_t>(id)];
        for (int age = young.Age(); age < 27; ++age)
            for (int turn = 0; turn < 2; ++turn) DevelopPlayer(young, age);
        const int second = bowler ? young.BattingRatingValue() : young.BowlingRatingValue();
        EXPECT_NEAR(second, c.expected, 5)
            << "batting position " << c.batPosition << " bowling " << c.bowlType;
        EXPECT_NEAR(TradeLevel(young), TRADE, 5) << "batting position " << c.batPosition;
    }
}

// A new bowler grows to the level of a countryman who bowls as he does, spin
// or pace, and a new keeper keeps and bats in the proportion his peer does:
// spinners stand below seamers, and keepers made with their gloves far ahead
// of their bat would lift the world's keeping and sink its keepers' batting.
TEST_F(WorldStep, NewPlayersGoByAPeerOfTheirKind) {
    struct Case {
        int bowlType;
        int keeper;
        int bowling, keeping, batting;  // expected, after growth; -1 not checked
    };
    // One spinner of 50 and three seamers of 75; one keeper keeping at 76 and
    // batting at 60.
    const Case cases[] = {
        {BOWL_FINGER_SPIN, 0, 50, -1, -1}, {BOWL_FAST, 0, 75, -1, -1}, {BOWL_NONE, 1, -1, 76, 60}};
    for (const Case& c : cases) {
        g_world.mv_players.resize(1);
        g_cricket.m_date.m_day = 30;
        g_cricket.m_date.m_month = 9;
        g_cricket.m_date.m_year = 2006;
        for (int i = 0; i < 5; ++i) {
            Player& peer = AddPlayer();
            peer.m_country = 3;
            peer.m_birthYear = 2006 - 29;
            peer.m_potential = 1;
            const bool keeper = i == 4;
            peer.m_keeper = keeper ? 1 : 0;
            peer.m_batPosition = keeper ? 6 : 9;
            peer.m_bowlType = keeper ? BOWL_NONE : i == 0 ? BOWL_FINGER_SPIN : BOWL_FAST;
            std::fill(std::begin(peer.m_bowlSkill), std::end(peer.m_bowlSkill),
                      keeper   ? 5
                      : i == 0 ? 50
                               : 75);
            std::fill(std::begin(peer.m_batSkill), std::end(peer.m_batSkill), keeper ? 60 : 20);
            std::fill(std::begin(peer.m_keepSkill), std::end(peer.m_keepSkill), keeper ? 76 : 5);
        }
        std::vector<int> ids;
        for (int i = 0; i < 4; ++i) {
            Player& old = AddPlayer();
            old.m_country = 3;
            old.m_keeper = c.keeper;
            old.m_batPosition = c.keeper ? 6 : 9;
            old.m_bowlType = c.bowlType;
            old.m_retiring = 1;
            old.m_birthYear = 2006 - 36;
            ids.push_back(old.m_id);
        }
        ASSERT_EQ(SeasonTurnover().m_newPlayers, 4);
        for (int id : ids) {
            Player& young = g_world.mv_players[static_cast<size_t>(id)];
            for (int age = young.Age(); age < 27; ++age)
                for (int turn = 0; turn < 2; ++turn) DevelopPlayer(young, age);
            SCOPED_TRACE(testing::Message() << "bowling " << c.bowlType << " keeper " << c.keeper);
            if (c.bowling >= 0) {
                EXPECT_EQ(TradeLevel(young), c.bowling);
                continue;
            }
            EXPECT_NEAR((young.m_keepSkill[0] + young.m_keepSkill[1]) / 2, c.keeping, 3);
            EXPECT_NEAR(young.BattingRatingValue(), c.batting, 3);
        }
    }
}

// Whoever makes a young player, a squad short of players or the turn in
// place of one who retired, he grows to the level of his countrymen of his
// trade, a strong country's or a weak one's: one made above it starts there.
TEST_F(WorldStep, NewPlayersGrowToTheirCountrysLevel) {
    struct Case {
        bool filler;  // made to fill a squad, else in place of a retired player
        bool bowler;
        int level;  // of every established countryman of his trade
    };
    const Case cases[] = {{true, false, 72}, {true, true, 72},   {true, false, 20},
                          {true, true, 20},  {false, false, 72}, {false, true, 20}};
    for (const Case& c : cases) {
        g_world.mv_players.resize(1);
        g_cricket.m_date.m_day = 30;
        g_cricket.m_date.m_month = 9;
        g_cricket.m_date.m_year = 2006;
        const int batPosition = c.bowler ? 9 : 3;
        for (int i = 0; i < 4; ++i) {
            Player& peer = AddPlayer();
            peer.m_country = 3;
            peer.m_batPosition = batPosition;
            peer.m_bowlType = BOWL_FAST;
            peer.m_birthYear = 2006 - 29;
            peer.m_potential = 1;
            if (c.bowler)
                std::fill(std::begin(peer.m_bowlSkill), std::end(peer.m_bowlSkill), c.level);
            else
                std::fill(std::begin(peer.m_batSkill), std::end(peer.m_batSkill), c.level);
        }
        int id = 0;
        if (c.filler) {
            id = CreateYoungPlayer(3, c.bowler ? ROLE_SEAMER : ROLE_BATSMAN);
        } else {
            Player& old = AddPlayer();
            old.m_country = 3;
            old.m_batPosition = batPosition;
            old.m_bowlType = BOWL_FAST;
            old.m_retiring = 1;
            old.m_birthYear = 2006 - 36;
            id = old.m_id;
            ASSERT_EQ(SeasonTurnover().m_newPlayers, 1);
        }
        Player& young = g_world.mv_players[static_cast<size_t>(id)];
        const std::string what = std::string(c.filler ? "filler " : "newcomer ") +
                                 (c.bowler ? "bowler" : "batsman") + " level " + std::to_string(c.level);
        EXPECT_LE(TradeLevel(young), c.level) << what << ": starts no higher than his peers";
        for (int age = young.Age(); age < 27; ++age)
            for (int turn = 0; turn < 2; ++turn) DevelopPlayer(young, age);
        EXPECT_EQ(TradeLevel(young), c.level) << what;
    }
}

// At the first turn of a career the world's own young players grow to where
// their place among the young of their country and trade puts them among its
// established players, whatever their potentials promised; later turns leave
// their potentials be.
TEST_F(WorldStep, FirstTurnSetsTheWorldsYoungToTheirPlaceAmongTheirPeers) {
    struct Case {
        int season;
        bool placed;
    };
    const Case cases[] = {{FIRST_SEASON + 1, true}, {FIRST_SEASON + 3, false}};
    const int established[] = {60, 65, 70, 75};
    constexpr int YOUNG_LEVEL = 44;
    for (const Case& c : cases) {
        for (const int batPosition : {3, 9}) {
            g_world.mv_players.resize(1);
            g_cricket.m_date.m_season = c.season;
            g_cricket.m_date.m_day = 30;
            g_cricket.m_date.m_month = 9;
            g_cricket.m_date.m_year = 2006;
            auto add = [&](int age, int level, int potential) -> Player& {
                return AddAtLevel(3, batPosition, age, level, potential);
            };
            for (int level : established) add(29, level, 1);
            // The better one promises a point more.
            const int better = add(22, YOUNG_LEVEL + 1, 6).m_id;
            const int other = add(22, YOUNG_LEVEL, 6).m_id;
            ASSERT_EQ(SeasonTurnover().m_newPlayers, 0);
            const int best = GrownLevel(g_world.mv_players[static_cast<size_t>(better)]);
            const int next = GrownLevel(g_world.mv_players[static_cast<size_t>(other)]);
            const std::string where =
                "season " + std::to_string(c.season) + " batting position " + std::to_string(batPosition);
            if (c.placed) {
                EXPECT_GE(best, established[2] - 3) << where;
                EXPECT_NEAR(next, established[0], 3) << where;
                EXPECT_GT(best, next) << where;
            } else {
                EXPECT_NEAR(best, YOUNG_LEVEL + 1 + 5, 3) << where;
                EXPECT_NEAR(next, YOUNG_LEVEL + 5, 3) << where;
            }
        }
    }
}

// The young of another country or another trade, however much they
// promise, leave a young player's place among his own alone.
TEST_F(WorldStep, FirstTurnPlacesTheYoungAmongTheirOwnCountryAndTrade) {
    g_world.mv_players.resize(1);
    g_cricket.m_date.m_season = FIRST_SEASON + 1;
    g_cricket.m_date.m_day = 30;
    g_cricket.m_date.m_month = 9;
    g_cricket.m_date.m_year = 2006;
    constexpr int BATSMAN = 3, BOWLER = 9;
    const int established[] = {60, 65, 70, 75};
    for (int level : established) AddAtLevel(3, BATSMAN, 29, level, 1);
    const int better = AddAtLevel(3, BATSMAN, 22, 45, 6).m_id;
    AddAtLevel(4, BATSMAN, 22, 80, 6);  // another country's
    AddAtLevel(4, BATSMAN, 29, 50, 1);
    AddAtLevel(3, BOWLER, 22, 80, 6);  // another trade's
    AddAtLevel(3, BOWLER, 29, 50, 1);
    const int other = AddAtLevel(3, BATSMAN, 22, 44, 6).m_id;
    ASSERT_EQ(SeasonTurnover().m_newPlayers, 0);
    // The better of two young batsmen is placed second of the four, the other last.
    EXPECT_NEAR(GrownLevel(g_world.mv_players[static_cast<size_t>(better)]), established[2], 3);
    EXPECT_NEAR(GrownLevel(g_world.mv_players[static_cast<size_t>(other)]), established[0], 3);
}

// A new player made at 26 may be 27 by his first turn: he still grows to the
// level he was measured against, at once; an established player of that age
// keeps his skills whatever his potential.
TEST_F(WorldStep, NewPlayerPastThePeakAtHisFirstTurnStillGrows) {
    for (const bool generated : {true, false}) {
        Player p;
        p.m_generated = generated ? 1 : 0;
        p.m_batPosition = 3;
        p.m_potential = 21;
        for (int32_t& s : p.m_batSkill) s = 40;
        DevelopPlayer(p, 27);
        EXPECT_NEAR(p.BattingRatingValue(), generated ? 60 : 40, generated ? 10 : 0)
            << "generated " << generated;
        EXPECT_EQ(p.m_potential, generated ? 1 : 21) << "generated " << generated;
        DevelopPlayer(p, 27);
        EXPECT_NEAR(p.BattingRatingValue(), generated ? 60 : 40, generated ? 10 : 0) << "grows once";
    }
}

TEST_F(WorldStep, RetiringPlayerLeavesHisSidesForANewOne) {
    Team& club = AddTeam(1001);
    Country& country = AddCountry(3, "Country");
    Player& p = AddPlayer();
    p.m_retiring = 1;
    p.m_country = 3;
    p.m_northClub = 1001;
    p.m_birthYear = 1990;
    const int id = p.m_id;
    club.m_squad[0] = id;
    country.mv_testSquad = {id};
    country.m_xi[XI_CAPTAIN] = id;
    Player& settled = AddPlayer();
    settled.m_birthYear = 1976;  // settled: his drawn potential is not used up
    settled.m_potential = 0;
    const TurnoverCounts counts = SeasonTurnover();
    EXPECT_EQ(counts.m_retired, 1);
    EXPECT_EQ(counts.m_newPlayers, 1);
    const Player& replaced = g_world.mv_players[static_cast<size_t>(id)];
    EXPECT_EQ(replaced.m_northClub, 0);
    EXPECT_TRUE(replaced.m_generated);
    EXPECT_LE(TeamById(1001)->m_squad[0], 0);
    EXPECT_TRUE(CountryById(3)->mv_testSquad.empty());
    EXPECT_EQ(CountryById(3)->m_xi[XI_CAPTAIN], -1);
    EXPECT_GE(g_world.mv_players[2].m_potential, 1) << "a missing potential is drawn";
}

}  // namespace
}  // namespace ravel
