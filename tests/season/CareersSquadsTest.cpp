// National squads and their locks, club squads, and the squads the computer
// picks.
#include <gtest/gtest.h>

#include <algorithm>

#include "CareersWorld.h"
#include "season/Selection.h"

namespace ravel {

namespace {

// Fixture that adds only a shortcut to the country with id NORTH; the shortcut dereferences the
// lookup directly, so every test here relies on the CareersWorld world holding that country.
class SquadsTest : public CareersWorld {
protected:
    Country& North() { return *CountryById(NORTH); }
};

// One row of the add-to-squad table: the squad kind to set on the country, a function that alters
// a fresh player first, and whether AddToSquad should accept him.
struct AddCase {
    const char* m_name;
    int m_kind;
    void (*m_setUp)(Player&);
    bool m_added;
};

void Fit(Player&) {}
// Sixteen days out must block selection while fifteen must not, so the cut-off the table checks
// lies between these two values.
void LongInjury(Player& p) {
    p.m_injured = 1;
    p.m_daysOut = 16;
}
void ShortInjury(Player& p) {
    p.m_injured = 1;
    p.m_daysOut = 15;
}
void RetiredFromTests(Player& p) {
    p.m_retiredTest = 1;
}
void RetiredFromOneDay(Player& p) {
    p.m_retiredOdi = 1;
}
void OtherCountry(Player& p) {
    // The table expects this player to be refused, so this country value must differ from NORTH.
    p.m_country = 1;
}

}  // namespace

TEST_F(SquadsTest, AddToSquadRules) {
    // Retirement is checked against the squad kind. Test retirement refuses a touring Test squad
    // but not a one-day squad, and one-day retirement refuses one-day kind 4.
    const AddCase cases[] = {
        {"fit player", SQUAD_HOME_TEST, Fit, true},
        {"out for 16 days", SQUAD_HOME_TEST, LongInjury, false},
        {"out for 15 days", SQUAD_HOME_TEST, ShortInjury, true},
        {"retired from Tests, Test squad", SQUAD_TOUR_TEST, RetiredFromTests, false},
        {"retired from Tests, one-day squad", SQUAD_ONE_DAY, RetiredFromTests, true},
        {"retired from one-day cricket, kind 4", SQUAD_ONE_DAY_4, RetiredFromOneDay, false},
        {"another country's player", SQUAD_HOME_TEST, OtherCountry, false},
    };
    for (const AddCase& c : cases) {
        // Rebuilding the world on each pass keeps one case's player, squad kind and list contents
        // out of the next case.
        SetUp();
        Player& p = AddCricketer(NORTH, 0, 0);
        c.m_setUp(p);
        North().m_squadKind = c.m_kind;
        EXPECT_EQ(AddToSquad(North(), p.m_id), c.m_added) << c.m_name;
        // International duty is set exactly when the add succeeds, so a refused player keeps duty
        // 0.
        EXPECT_EQ(g_world.mv_players[p.m_id].m_intlDuty, c.m_added ? 1 : 0) << c.m_name;
        // A second add of the same id fails whether or not the first one got in, so no list can
        // hold a player twice.
        EXPECT_FALSE(AddToSquad(North(), p.m_id)) << c.m_name << ": listed twice";
    }
}

TEST_F(SquadsTest, LocksGuardEachKindsList) {
    const int id = AddCricketer(NORTH, 0, 0).m_id;
    struct LockCase {
        int m_kind;
        int m_lock;  // index of the lock byte, -1 none
    };
    // Lock index 0 guards the home Test kind and index 1 the touring Test kind. Every one-day kind
    // shares index 2, because they all use the one one-day list.
    for (const LockCase& c :
         {LockCase{SQUAD_HOME_TEST, 0}, LockCase{SQUAD_TOUR_TEST, 1}, LockCase{SQUAD_ONE_DAY, 2},
          LockCase{SQUAD_ONE_DAY_3, 2}, LockCase{SQUAD_ONE_DAY_4, 2}, LockCase{SQUAD_ONE_DAY_5, 2}}) {
        Country& c2 = North();
        // The same player is reused across kinds, so both lists and every lock are reset before
        // each pass.
        c2.mv_testSquad.clear();
        c2.mv_oneDaySquad.clear();
        std::fill(std::begin(c2.m_squadLock), std::end(c2.m_squadLock), 0);
        c2.m_squadKind = c.m_kind;
        // While the kind's lock is set, an add is refused; the lock is lifted again before the
        // real add.
        if (c.m_lock >= 0) {
            c2.m_squadLock[c.m_lock] = 1;
            EXPECT_FALSE(AddToSquad(c2, id)) << c.m_kind;
            c2.m_squadLock[c.m_lock] = 0;
        }
        // ASSERT stops the test here, because the checks that follow need the player in the list.
        ASSERT_TRUE(AddToSquad(c2, id)) << c.m_kind;
        // With the lock set, both removal and clearing fail, and the list still holds its one
        // player.
        if (c.m_lock >= 0) {
            c2.m_squadLock[c.m_lock] = 1;
            EXPECT_FALSE(RemoveFromSquad(c2, id)) << c.m_kind;
            EXPECT_FALSE(ClearSquad(c2)) << c.m_kind;
            EXPECT_EQ(SquadList(c2, c.m_kind).size(), 1u) << c.m_kind;
            c2.m_squadLock[c.m_lock] = 0;
        }
        // Once unlocked, removal works and leaves the list empty, ready for the next kind.
        EXPECT_TRUE(RemoveFromSquad(c2, id)) << c.m_kind;
        EXPECT_TRUE(SquadList(c2, c.m_kind).empty()) << c.m_kind;
    }
}

TEST_F(SquadsTest, EachKindMeansOneListEverywhere) {
    const int inTest = AddCricketer(NORTH, 0, 0).m_id;
    const int inOneDay = AddCricketer(NORTH, 0, 0).m_id;
    // This keeps the two players' overall ratings apart, so AverageRating can only match if it
    // reads the list for the current kind.
    g_world.mv_players[inOneDay].m_batSkill[0] = 99;  // the one-day list rates apart from the Test list
    Country& c = North();
    c.mv_testSquad = {inTest};
    c.mv_oneDaySquad = {inOneDay};
    for (int kind : {SQUAD_HOME_TEST, SQUAD_ONE_DAY, SQUAD_TOUR_TEST, SQUAD_ONE_DAY_3, SQUAD_ONE_DAY_4,
                     SQUAD_ONE_DAY_5}) {
        // This counts SQUAD_ONE_DAY and every kind numbered from SQUAD_ONE_DAY_3 upward as
        // one-day, which relies on the order of the kind constants.
        const bool oneDay = kind == SQUAD_ONE_DAY || kind >= SQUAD_ONE_DAY_3;
        const int member = oneDay ? inOneDay : inTest;
        c.m_squadKind = kind;
        EXPECT_EQ(IsOneDaySquadKind(kind), oneDay) << kind;
        // Comparing addresses shows that SquadList and Country::SquadFor hand back the country's
        // own list rather than a copy.
        EXPECT_EQ(&SquadList(c, kind), oneDay ? &c.mv_oneDaySquad : &c.mv_testSquad) << kind;
        EXPECT_EQ(&c.SquadFor(kind), &SquadList(c, kind)) << kind;
        EXPECT_TRUE(IsInSquad(c, member)) << kind;
        EXPECT_FALSE(IsInSquad(c, oneDay ? inTest : inOneDay)) << kind;
        // AverageRating takes only the country id, so it must pick the list from the m_squadKind
        // set above. With one member, the average is that member's overall rating.
        EXPECT_FLOAT_EQ(AverageRating(NORTH), static_cast<float>(g_world.mv_players[member].OverallRating()))
            << kind;
    }
}

// The player is put into both lists, then removed under the one-day kind. He leaves the eleven and
// the captaincy, but keeps international duty until the Test squad is cleared too.
TEST_F(SquadsTest, RemovingKeepsDutyWhileInTheOtherListAndLeavesTheEleven) {
    const int id = AddCricketer(NORTH, 0, 0).m_id;
    Country& c = North();
    c.m_squadKind = SQUAD_HOME_TEST;
    ASSERT_TRUE(AddToSquad(c, id));
    c.m_squadKind = SQUAD_ONE_DAY;
    ASSERT_TRUE(AddToSquad(c, id));
    // The player fills batting slot 3 and the captain role, so the removal must clear both.
    c.m_xi[3] = id;
    c.m_xi[XI_CAPTAIN] = id;
    ASSERT_TRUE(RemoveFromSquad(c, id));
    EXPECT_EQ(c.m_xi[3], -1);
    EXPECT_EQ(c.m_xi[XI_CAPTAIN], -1);
    EXPECT_EQ(g_world.mv_players[id].m_intlDuty, 1) << "still in the Test squad";
    c.m_squadKind = SQUAD_HOME_TEST;
    ASSERT_TRUE(ClearSquad(c));
    EXPECT_EQ(g_world.mv_players[id].m_intlDuty, 0);
}

// Id 5 is in neither list. Clearing a Test squad leaves his slot alone, but clearing any one-day
// kind sets every slot of m_xi, roles included, to -1.
TEST_F(SquadsTest, ClearingAOneDaySquadEmptiesTheEleven) {
    Country& c = North();
    c.m_xi[0] = 5;
    c.m_xi[XI_KEEPER] = 5;
    c.m_squadKind = SQUAD_HOME_TEST;
    ASSERT_TRUE(ClearSquad(c));
    EXPECT_EQ(c.m_xi[0], 5);
    c.m_squadKind = SQUAD_ONE_DAY_3;
    ASSERT_TRUE(ClearSquad(c));
    for (int32_t slot : c.m_xi) EXPECT_EQ(slot, -1);
}

// Out of the squad is out of the eleven: clearing a Test squad takes its men
// out of the eleven and its roles, and leaves a man of the other list.
TEST_F(SquadsTest, ClearingATestSquadTakesItsMenOutOfTheEleven) {
    Country& c = North();
    // The one-day man joins the one-day list before the kind switches to the touring Test squad.
    c.m_squadKind = SQUAD_ONE_DAY;
    const int oneDayMan = AddCricketer(NORTH, 0, 0).m_id;
    ASSERT_TRUE(AddToSquad(c, oneDayMan));
    c.m_squadKind = SQUAD_TOUR_TEST;
    // Eleven Test players fill every batting slot and become Test squad members.
    for (int i = 0; i < XI_PLAYERS; ++i) {
        const int id = AddCricketer(NORTH, 0, 0).m_id;
        ASSERT_TRUE(AddToSquad(c, id));
        c.m_xi[i] = id;
    }
    // Slot 5 goes to the one-day man instead, so after the clear it is the only batting slot kept.
    c.m_xi[5] = oneDayMan;
    c.m_xi[XI_CAPTAIN] = c.m_xi[0];
    // The captain is a Test man and loses the role. The keeper is the one-day man and keeps it.
    c.m_xi[XI_KEEPER] = oneDayMan;
    ASSERT_TRUE(ClearSquad(c));
    for (int i = 0; i < XI_PLAYERS; ++i) EXPECT_EQ(c.m_xi[i], i == 5 ? oneDayMan : -1) << i;
    EXPECT_EQ(c.m_xi[XI_CAPTAIN], -1);
    EXPECT_EQ(c.m_xi[XI_KEEPER], oneDayMan);
}

TEST_F(SquadsTest, ComputerSquadsHaveTheirSizesAndAKeeper) {
    // Forty eligible players with fourth arguments 30 to 69, so no two rank level.
    for (int i = 0; i < 40; ++i) AddCricketer(NORTH, 0, 0, 30 + i);
    // Only player 7 is a keeper, so the selectors must include him in each one-day squad whatever
    // his rating.
    g_world.mv_players[7].m_keeper = 1;
    // This player ranks highest, so a squad with no southerner shows that eligibility is checked
    // before rating.
    AddCricketer(SOUTH, 0, 0, 99);  // the best player, but not eligible
    struct SizeCase {
        int m_kind;
        size_t m_size;
    };
    // The plain one-day kind selects 16 players and kind 3 selects 15.
    for (const SizeCase& s : {SizeCase{SQUAD_ONE_DAY, 16}, SizeCase{SQUAD_ONE_DAY_3, 15}}) {
        Country& c = North();
        // The list is emptied first, so the size check counts only this selection.
        c.mv_oneDaySquad.clear();
        c.m_squadKind = s.m_kind;
        SelectOneDaySquad(c, 0);
        EXPECT_EQ(c.mv_oneDaySquad.size(), s.m_size);
        EXPECT_TRUE(std::find(c.mv_oneDaySquad.begin(), c.mv_oneDaySquad.end(), 7) != c.mv_oneDaySquad.end());
        for (int32_t id : c.mv_oneDaySquad) EXPECT_EQ(g_world.mv_players[id].m_country, NORTH);
    }
    // Lock 0 guards the home Test list, and the selection leaves a locked list empty; unlocked, it
    // fills to 14.
    North().m_squadLock[0] = 1;
    SelectTestSquadB(North(), 1);
    EXPECT_TRUE(North().mv_testSquad.empty()) << "locked list untouched";
    North().m_squadLock[0] = 0;
    SelectTestSquadB(North(), 1);
    EXPECT_EQ(North().mv_testSquad.size(), 14u);
}

// Of players level for the last places the selectors take the earlier in
// the world, so that a squad repeats; a squad that takes every candidate lists
// the level ones in that order too.
TEST_F(SquadsTest, PlayersLevelForAPlaceGoInTheWorldsOrder) {
    // Fifteen players rated 80 take the first fifteen of the sixteen one-day places. Three players
    // rated 50 compete for the last one.
    for (int i = 0; i < 15; ++i) AddCricketer(NORTH, 0, 0, 80);
    std::vector<int32_t> level;
    for (int i = 0; i < 3; ++i) {
        Player& p = AddCricketer(NORTH, 0, 0, 50);
        // The level players share bowling type and batting position, so only their order in the
        // world tells them apart.
        p.m_bowlType = 0;
        p.m_batPosition = 5;
        level.push_back(p.m_id);
    }
    struct Case {
        const char* m_name;
        size_t m_levelAvailable;
        std::vector<int32_t> m_tail;  // the squad's last places
    } cases[] = {{"one place for three", 3, {level[0]}}, {"a place each", 1, {level[2]}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_name);
        // The level players left out of this case are injured for long.
        for (size_t i = 0; i < level.size(); ++i) {
            Player& p = g_world.mv_players[static_cast<size_t>(level[i])];
            // The first (3 - available) level players are ruled out. For example, with one
            // available, i < 2 injures level[0] and level[1].
            const bool out = i < level.size() - c.m_levelAvailable;
            p.m_injured = out ? 1 : 0;
            // Thirty days out is well beyond the sixteen days that already kept a player out of
            // AddToSquad.
            p.m_daysOut = out ? 30 : 0;
        }
        Country& north = North();
        north.mv_oneDaySquad.clear();
        north.m_squadKind = SQUAD_ONE_DAY;
        SelectOneDaySquad(north, 0);
        ASSERT_EQ(north.mv_oneDaySquad.size(), 16u);
        // The tail has one element, so only the squad's last member is compared.
        EXPECT_TRUE(std::equal(c.m_tail.begin(), c.m_tail.end(), north.mv_oneDaySquad.end() - 1));
    }
    // All three level players for two places: the earlier two, in order.
    for (int32_t id : level) g_world.mv_players[static_cast<size_t>(id)].m_injured = 0;
    // The expected tail of two level players only works if player 1 is one of the fifteen rated
    // 80. Injuring him leaves fourteen of them, which opens a second place. The squad kind is
    // still SQUAD_ONE_DAY from the loop above.
    g_world.mv_players[1].m_injured = 1;
    g_world.mv_players[1].m_daysOut = 30;
    Country& north = North();
    north.mv_oneDaySquad.clear();
    SelectOneDaySquad(north, 0);
    ASSERT_EQ(north.mv_oneDaySquad.size(), 16u);
    EXPECT_EQ(std::vector<int32_t>(north.mv_oneDaySquad.end() - 2, north.mv_oneDaySquad.end()),
              (std::vector<int32_t>{level[0], level[1]}));
}

// A four-case check that the home Test squad takes a second spinner only when most grounds turn.
TEST_F(SquadsTest, HomeTestSquadTakesASecondSpinnerWhenMostGroundsTurn) {
    // Good batsmen and seamers, and four weak spinners that only the spinner
    // places bring in.
    for (int i = 0; i < 24; ++i) AddCricketer(NORTH, 0, 0, 60).m_bowlType = i % 2 == 0 ? 0 : 2;
    // Bowling type 5 must count as spin and types 0 and 2 must not, since the expected counts only
    // include these weak players.
    for (int i = 0; i < 4; ++i) AddCricketer(NORTH, 0, 0, 20).m_bowlType = 5;
    struct Case {
        std::vector<float> pitches;
        int spinners;
    } cases[] = {
        {{6.0f, 6.69f, 8.0f}, 2},
        {{6.0f, 6.7f, 8.0f}, 1},
        {{6.0f, 8.0f}, 1},  // half is not most
        {{}, 1},
    };
    for (const Case& c : cases) {
        // Grounds are rebuilt for each case, so only that case's pitches count. They get ids 1 to
        // n, all in NORTH.
        g_world.mv_grounds.clear();
        for (float pitch : c.pitches)
            AddGround(static_cast<int>(g_world.mv_grounds.size()) + 1, NORTH, 9.9f - pitch).m_pitch = pitch;
        Country& north = North();
        SelectTestSquadB(north, 0);
        ASSERT_EQ(north.mv_testSquad.size(), 14u);
        const auto spinners =
            std::count_if(north.mv_testSquad.begin(), north.mv_testSquad.end(),
                          [](int32_t id) { return IsSpin(g_world.mv_players[id].m_bowlType); });
        EXPECT_EQ(spinners, c.spinners) << c.pitches.size() << " grounds";
    }
}

TEST_F(SquadsTest, AverageRatingOfClubsAndCountries) {
    // The club gets players 1 to 3, and the next call adds player 4, so the club mean covers ids 1
    // to 4.
    AddClubWithSquad(1300, NORTH, 3, 2, 40);
    AddCricketer(NORTH, 1300, 2, 70);
    AddClub(1301, NORTH);
    Country& north = North();
    north.mv_testSquad = {1, 4};
    north.mv_oneDaySquad = {2, 3, 99};  // an unknown id counts for nothing
    auto overall = [](int id) { return static_cast<float>(g_world.mv_players[id].OverallRating()); };
    const float clubMean = (overall(1) + overall(2) + overall(3) + overall(4)) / 4.0f;
    // If players 1 and 4 rated the same, a wrong member could still give the right Test average.
    ASSERT_NE(overall(1), overall(4));

    struct Case {
        int side, squadKind;
        float rating;
    } cases[] = {
        {1300, SQUAD_HOME_TEST, clubMean},
        {NORTH, SQUAD_HOME_TEST, (overall(1) + overall(4)) / 2.0f},
        {NORTH, SQUAD_ONE_DAY, (overall(2) + overall(3)) / 2.0f},
        {1301, SQUAD_HOME_TEST, 1.0f},  // no players
        {SOUTH, SQUAD_HOME_TEST, 1.0f},
        {1999, SQUAD_HOME_TEST, 1.0f},  // no such side
        {7, SQUAD_HOME_TEST, 1.0f},
    };
    for (const Case& c : cases) {
        north.m_squadKind = c.squadKind;
        EXPECT_FLOAT_EQ(AverageRating(c.side), c.rating) << c.side;
    }
    // The Team overload must agree with the lookup by id.
    EXPECT_FLOAT_EQ(AverageRating(*TeamById(1300)), clubMean);
    // Between engagements the lists are empty: the country's own players rate it.
    north.mv_testSquad.clear();
    north.m_squadKind = SQUAD_HOME_TEST;
    // With the Test list empty, NORTH's eligible players are exactly the four club players, so the
    // fallback gives the club mean.
    EXPECT_FLOAT_EQ(AverageRating(NORTH), clubMean);
}

// Rebuilding reads each player's north and south club fields. One player joins both clubs, and a
// player whose north club is 0 drops out of 1300's squad and eleven.
TEST_F(SquadsTest, RebuildFollowsTheClubFieldsOfEachHemisphere) {
    AddClub(1300, NORTH);
    AddClub(1001, SOUTH);
    Player& p = AddCricketer(NORTH, 1300, 2);
    p.m_southClub = 1001;
    const int id = p.m_id;
    Player& gone = AddCricketer(NORTH, 1300, 2);
    gone.m_northClub = 0;
    TeamById(1300)->m_xi[0] = gone.m_id;
    RebuildSquads();
    EXPECT_TRUE(IsInClubSquad(*TeamById(1300), id));
    EXPECT_TRUE(IsInClubSquad(*TeamById(1001), id));
    EXPECT_FALSE(IsInClubSquad(*TeamById(1300), gone.m_id));
    EXPECT_EQ(TeamById(1300)->m_xi[0], -1);
}

TEST_F(SquadsTest, TopUpReachesSixteenWithFreeAgentsThenYoungPlayers) {
    // Day-of-season 40 means the rebuild may only use free agents and young players, not signings
    // inside the window.
    SetDay(362, 40);  // the window has shut
    // Three northern players against a minimum of sixteen leaves thirteen places to fill.
    AddClubWithSquad(1300, NORTH, 3, 2);
    AddClubWithSquad(1001, SOUTH, 20, 2);
    const int home = AddCricketer(NORTH, 0, 0, 60).m_id;
    const int abroad = AddCricketer(SOUTH, 0, 0, 90).m_id;
    TopUpTeamSquads();
    const Team& north = *TeamById(1300);
    EXPECT_EQ(SquadCount(north), MIN_CONTRACTED);
    EXPECT_TRUE(IsInClubSquad(north, home));
    EXPECT_TRUE(IsInClubSquad(north, abroad)) << "an overseas place was free";
    int overseas = 0;
    for (int32_t id : north.m_squad) {
        // Ids of 0 or below mark empty squad slots.
        if (id <= 0) continue;
        if (!g_world.mv_players[id].IsEligibleFor(NORTH)) ++overseas;
        // Each signing carries the club id, and a contract of between one and four seasons.
        EXPECT_EQ(g_world.mv_players[id].m_northClub, 1300);
        EXPECT_GE(g_world.mv_players[id].m_northSeasons, 1);
        EXPECT_LE(g_world.mv_players[id].m_northSeasons, 4);
    }
    // The southern star fills one overseas place, and a second non-eligible player fills the
    // other.
    EXPECT_EQ(overseas, 2) << "the overseas limit";
    // A southern club's player signed in the north keeps his southern contract.
    for (int32_t id : TeamById(1001)->m_squad) {
        if (id <= 0 || id == abroad) continue;
        // The southern squad's own players keep the wage and seasons the fixture gave them.
        EXPECT_EQ(g_world.mv_players[id].m_southWage, 20000) << id;
        EXPECT_EQ(g_world.mv_players[id].m_southSeasons, 2) << id;
    }
    // Above sixteen a computer club takes only home players: the southerner,
    // not the free northerners.
    const Team& south = *TeamById(1001);
    // The southern club had twenty players and adds only the southern free agent, making
    // twenty-one.
    EXPECT_EQ(SquadCount(south), 21);
    EXPECT_TRUE(IsInClubSquad(south, abroad));
    EXPECT_FALSE(IsInClubSquad(south, home));
}

TEST_F(SquadsTest, WorldCompletionGivesCountriesAPoolAndSidesTheirElevens) {
    AddClubWithSquad(1300, NORTH, 18, 2, 30);
    // Twenty northern free agents rated 70, two of them keepers, with only five southern players
    // for SOUTH.
    for (int i = 0; i < 20; ++i) AddCricketer(NORTH, 0, 0, 70).m_keeper = i < 2 ? 1 : 0;
    for (int i = 0; i < 5; ++i) AddCricketer(SOUTH, 0, 0);
    // Topping up must give each country at least thirty eligible players and two keepers, even
    // SOUTH, which starts with five.
    TopUpCountryPlayers();
    for (int country : {SOUTH, NORTH}) {
        int pool = 0;
        int keepers = 0;
        for (const Player& p : g_world.mv_players) {
            if (p.m_id <= 0 || !p.IsEligibleFor(country)) continue;
            ++pool;
            if (p.m_keeper == 1) ++keepers;
        }
        EXPECT_GE(pool, 30) << country;
        EXPECT_GE(keepers, 2) << country;
    }
    SelectAllNationalSquads();
    // Loading finishes only after every national squad is chosen, and every country then has 14
    // Test players, 16 one-day players and eleven filled slots.
    FinishWorldLoad();
    for (const Country& c : g_world.mv_countries) {
        EXPECT_EQ(c.mv_testSquad.size(), 14u) << c.m_id;
        EXPECT_EQ(c.mv_oneDaySquad.size(), 16u) << c.m_id;
        for (int i = 0; i < XI_PLAYERS; ++i) EXPECT_GT(c.m_xi[i], 0) << c.m_id;
    }
    // National duty takes players from their clubs; this one still fields eleven.
    for (int i = 0; i < XI_PLAYERS; ++i) EXPECT_GT(TeamById(1300)->m_xi[i], 0);
}

}  // namespace ravel
