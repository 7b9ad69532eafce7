// Which players a search request keeps.
#include <gtest/gtest.h>

#include <cstring>

#include "CareersWorld.h"
#include "season/PlayerSearch.h"

namespace ravel {

namespace {

class PlayerSearchTest : public CareersWorld {
protected:
    // Reset leaves the Test-retired switch off, so both retired switches are set here. Players
    // with m_retired are still dropped, as the next tests show.
    static PlayerFilter Everyone() {
        PlayerFilter f;
        f.Reset();
        f.m_testRetired = f.m_odiRetired = 1;
        return f;
    }
    // Starts from a stale 99, so the results show that SearchPlayers replaces the vector's
    // contents rather than appending to them.
    static std::vector<int32_t> Search(const PlayerFilter& f) {
        std::vector<int32_t> found = {99};
        SearchPlayers(f, found);
        return found;
    }
    // Adds a southern cricketer with no club; snprintf cuts each name to fit its array and
    // terminates it.
    static Player& Named(const char* first, const char* surname) {
        Player& p = AddCricketer(SOUTH, 0, 0);
        std::snprintf(p.m_firstName, sizeof p.m_firstName, "%s", first);
        std::snprintf(p.m_surname, sizeof p.m_surname, "%s", surname);
        return p;
    }
};

// Reset clears nationality and Test-retired and turns on every batting group, every bowling type,
// keepers and injured. It leaves sort, view, name, team and availability as the caller set them.
TEST_F(PlayerSearchTest, ResetSwitchesOnGroupsButLeavesTheCallersFields) {
    PlayerFilter f;
    f.m_sortIndex = 4;
    f.m_viewIndex = 7;
    f.m_name = "ar";
    f.m_nationality = 10;
    f.m_team = 1001;
    f.m_available = 1;
    f.Reset();
    EXPECT_EQ(f.m_nationality, 0);
    EXPECT_EQ(f.m_sortIndex, 4);
    EXPECT_EQ(f.m_viewIndex, 7);
    EXPECT_EQ(f.m_name, "ar");
    EXPECT_EQ(f.m_team, 1001);
    EXPECT_EQ(f.m_available, 1);
    EXPECT_EQ(f.m_testRetired, 0);
    EXPECT_TRUE(f.m_openers && f.m_specialists && f.m_allRounders && f.m_lateOrder && f.m_tailEnders);
    for (uint8_t type : f.m_bowlTypes) EXPECT_EQ(type, 1);
    EXPECT_TRUE(f.m_keepers && f.m_injured);
}

// Ben is dropped for his empty surname and Cal for m_retired; the rest come back in the order they
// were added.
TEST_F(PlayerSearchTest, OpenRequestKeepsEveryNamedActivePlayerInTableOrder) {
    const int a = Named("Abe", "Marsh").m_id;
    Named("Ben", "");  // no surname
    Named("Cal", "Gone").m_retired = 1;
    const int d = Named("Dan", "Parr").m_id;
    EXPECT_EQ(Search(Everyone()), (std::vector<int32_t>{a, d}));
}

// The fragment is matched without regard to case, inside surnames only. Marsh, ARNOLD and Clarke
// contain it and Smith does not. Mark counts for nothing as a first name, and Ra holds the letters
// only in the other order.
TEST_F(PlayerSearchTest, NameFragmentMatchesSurnamesInAnyCaseNeverFirstNames) {
    const int a = Named("Ross", "Marsh").m_id;
    const int b = Named("Ted", "ARNOLD").m_id;
    const int c = Named("Sam", "Clarke").m_id;
    Named("Mark", "Smith");
    Named("Al", "Ra");
    PlayerFilter f = Everyone();
    f.m_name = "aR";
    EXPECT_EQ(Search(f), (std::vector<int32_t>{a, b, c}));
}

// A player whose second country is the one asked for is still left out.
TEST_F(PlayerSearchTest, NationalityCountsTheFirstCountryOnly) {
    Player& both = Named("Eoin", "Dual");
    both.m_country = NORTH;
    both.m_country2 = SOUTH;
    const int south = Named("Sid", "Home").m_id;
    PlayerFilter f = Everyone();
    f.m_nationality = SOUTH;
    f.m_limitNationality = 0;  // the nationality limits whatever the switch says
    EXPECT_EQ(Search(f), (std::vector<int32_t>{south}));
}

struct SwitchCase {
    const char* name;
    void (*player)(Player&);
    void (*filter)(PlayerFilter&);
    bool kept;
};

// Batting position 2 falls under openers, 9 under late order and 11 under tail enders. Position 6
// is in both specialists and all-rounders, so either switch drops it, while 7 is not among the
// specialists. Positions and bowling types outside their ranges keep the player even with every
// switch off.
const SwitchCase SWITCHES[] = {
    {"opener out", [](Player& p) { p.m_batPosition = 2; }, [](PlayerFilter& f) { f.m_openers = 0; }, false},
    {"six out with specialists off", [](Player& p) { p.m_batPosition = 6; },
     [](PlayerFilter& f) { f.m_specialists = 0; }, false},
    {"six out with all-rounders off", [](Player& p) { p.m_batPosition = 6; },
     [](PlayerFilter& f) { f.m_allRounders = 0; }, false},
    {"seven kept with specialists off", [](Player& p) { p.m_batPosition = 7; },
     [](PlayerFilter& f) { f.m_specialists = 0; }, true},
    {"late order out", [](Player& p) { p.m_batPosition = 9; }, [](PlayerFilter& f) { f.m_lateOrder = 0; },
     false},
    {"tail ender out", [](Player& p) { p.m_batPosition = 11; }, [](PlayerFilter& f) { f.m_tailEnders = 0; },
     false},
    {"position outside 1..11 untouched", [](Player& p) { p.m_batPosition = 12; },
     [](PlayerFilter& f) {
         f.m_openers = f.m_specialists = f.m_allRounders = f.m_lateOrder = f.m_tailEnders = 0;
     },
     true},
    {"leg spinner out", [](Player& p) { p.m_bowlType = BOWL_WRIST_SPIN; },
     [](PlayerFilter& f) { f.m_bowlTypes[BOWL_WRIST_SPIN] = 0; }, false},
    {"fast bowler kept with leg spin off", [](Player& p) { p.m_bowlType = BOWL_FAST; },
     [](PlayerFilter& f) { f.m_bowlTypes[BOWL_WRIST_SPIN] = 0; }, true},
    {"non-bowler out", [](Player& p) { p.m_bowlType = BOWL_NONE; },
     [](PlayerFilter& f) { f.m_bowlTypes[BOWL_NONE] = 0; }, false},
    {"type outside 0..6 untouched", [](Player& p) { p.m_bowlType = 7; },
     [](PlayerFilter& f) {
         for (uint8_t& t : f.m_bowlTypes) t = 0;
     },
     true},
    {"keeper out", [](Player& p) { p.m_keeper = 2; }, [](PlayerFilter& f) { f.m_keepers = 0; }, false},
    {"injured out", [](Player& p) { p.m_injured = 1; }, [](PlayerFilter& f) { f.m_injured = 0; }, false},
    {"Test-retired out", [](Player& p) { p.m_retiredTest = 1; }, [](PlayerFilter& f) { f.m_testRetired = 0; },
     false},
    {"one-day-retired kept when included", [](Player& p) { p.m_retiredOdi = 1; }, [](PlayerFilter&) {}, true},
};

// Each case rebuilds the world so that players from earlier cases are gone. It then starts from a
// player at position 4 with bowling type 3 and changes only what the case names.
TEST_F(PlayerSearchTest, EachSwitchLeavesOutOnlyThePlayersItNames) {
    for (const SwitchCase& c : SWITCHES) {
        SCOPED_TRACE(c.name);
        ResetGameState();
        SetUp();
        Player& p = Named("Joe", "Case");
        p.m_batPosition = 4;
        p.m_bowlType = 3;
        c.player(p);
        const int id = p.m_id;
        PlayerFilter f = Everyone();
        c.filter(f);
        EXPECT_EQ(Search(f), c.kept ? std::vector<int32_t>{id} : std::vector<int32_t>{});
    }
}

// The club's own southern player takes one of its two overseas places, leaving room for the
// unattached southerner. The 1002 player in his last season can be signed; the one with seasons
// still to run cannot.
TEST_F(PlayerSearchTest, OnlyAvailableKeepsWhomTheClubMaySignAndRecountsItsOverseasPlayers) {
    // A northern club in its window: one overseas place left of two.
    SetDay(362, 20);
    AddClub(1001, NORTH);
    AddClub(1002, NORTH);
    const int own = AddCricketer(SOUTH, 1001, 1).m_id;
    const int free = AddCricketer(NORTH, 0, 0).m_id;
    const int lastSeason = AddCricketer(NORTH, 1002, 1).m_id;
    AddCricketer(NORTH, 1002, 3);  // two seasons to run after this one
    const int foreign = AddCricketer(SOUTH, 0, 0).m_id;
    PlayerFilter f = Everyone();
    f.m_available = 1;
    f.m_team = 1001;
    // The search counts club 1001's overseas players itself instead of using this global.
    g_overseasCount = 5;  // another club's count
    EXPECT_EQ(Search(f), (std::vector<int32_t>{own, free, lastSeason, foreign}));

    f.m_team = 4242;  // no such club
    EXPECT_TRUE(Search(f).empty());
}

}  // namespace

}  // namespace ravel
