// A squad as its captain sees it: the role of each player, the least a squad
// needs, and the new players made for a role.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CareersWorld.h"
#include "season/SquadRoles.h"

namespace ravel {

namespace {

// Every player this fixture adds belongs to the NORTH country.
class SquadRolesTest : public CareersWorld {
protected:
    static Player& AddRated(int club, int bat, int bowl, int bowlType, int keeper = 0) {
        return CareersWorld::AddRated(NORTH, club, bat, bowl, bowlType, keeper);
    }

    // A squad of the given roles: batsmen, all-rounders, seamers, spinners,
    // keepers.
    static Team& AddShapedClub(int id, const int (&counts)[SQUAD_ROLES]) {
        // The counts are indexed by SquadRole, and each role gets one fixed profile: batsman 60/20
        // who does not bowl, all-rounder 50/50 medium, seamer 20/60 fast, spinner 20/60 finger
        // spin, and keeper 45/5 with keeper flag 1.
        Team& team = AddClub(id, NORTH);
        for (int i = 0; i < counts[ROLE_BATSMAN]; ++i) AddRated(id, 60, 20, BOWL_NONE);
        for (int i = 0; i < counts[ROLE_ALLROUNDER]; ++i) AddRated(id, 50, 50, BOWL_MEDIUM);
        for (int i = 0; i < counts[ROLE_SEAMER]; ++i) AddRated(id, 20, 60, BOWL_FAST);
        for (int i = 0; i < counts[ROLE_SPINNER]; ++i) AddRated(id, 20, 60, BOWL_FINGER_SPIN);
        for (int i = 0; i < counts[ROLE_KEEPER]; ++i) AddRated(id, 45, 5, BOWL_NONE, 1);
        return team;
    }
};

}  // namespace

// The edges are traced here: with bowling 50, batting 66 makes a batsman and 65 an all-rounder,
// while batting 35 is an all-rounder and 34 a seamer. In these rows the worth is the higher of
// batting and bowling (65 over 50, 50 over 35). Keeper flag 1 makes a keeper whatever his skills,
// but flag 2 does not.
TEST_F(SquadRolesTest, RoleFollowsTheIconAndABatsmanWhoDoesNotBowl) {
    struct Case {
        const char* m_what;
        int m_bat, m_bowl, m_type, m_keeper;
        SquadRole m_role;
        int m_worth;
    };
    const Case cases[] = {
        {"batsman", 66, 50, BOWL_MEDIUM, 0, ROLE_BATSMAN, 66},
        {"all-rounder at the batting edge", 65, 50, BOWL_MEDIUM, 0, ROLE_ALLROUNDER, 65},
        {"all-rounder at the bowling edge", 35, 50, BOWL_FAST, 0, ROLE_ALLROUNDER, 50},
        {"seamer", 34, 50, BOWL_FAST, 0, ROLE_SEAMER, 50},
        {"medium pacer", 20, 60, BOWL_MEDIUM, 0, ROLE_SEAMER, 60},
        {"finger spinner", 20, 60, BOWL_FINGER_SPIN, 0, ROLE_SPINNER, 60},
        {"wrist spinner", 20, 60, BOWL_WRIST_SPIN, 0, ROLE_SPINNER, 60},
        {"weak batsman who does not bowl", 32, 30, BOWL_NONE, 0, ROLE_BATSMAN, 32},
        {"keeper whatever his skills", 80, 10, BOWL_NONE, 1, ROLE_KEEPER, (80 + 70) / 2},
        {"occasional keeper by his skills", 80, 10, BOWL_MEDIUM, 2, ROLE_BATSMAN, 80},
    };
    for (const Case& c : cases) {
        const Player& p = AddRated(0, c.m_bat, c.m_bowl, c.m_type, c.m_keeper);
        EXPECT_EQ(RoleInSquad(p), c.m_role) << c.m_what;
        EXPECT_EQ(RoleWorth(p), c.m_worth) << c.m_what;
    }
}

TEST_F(SquadRolesTest, ASquadLacksARoleBelowFiveBatsmenFourBowlersOrOneToTwoKeepers) {
    struct Case {
        int m_counts[SQUAD_ROLES];  // batsmen, all-rounders, seamers, spinners, keepers
        bool m_lacks;
    };
    // All-rounders count toward neither the five batsmen ({4,6,6,2,2} lacks). Spinners count as
    // bowlers ({5,0,0,4,1} is enough), and both zero keepers and three keepers lack.
    const Case cases[] = {
        {{5, 0, 3, 1, 1}, false}, {{4, 6, 6, 2, 2}, true}, {{5, 0, 2, 1, 1}, true},  {{5, 0, 0, 4, 1}, false},
        {{7, 2, 6, 3, 0}, true},  {{7, 2, 6, 3, 3}, true}, {{7, 2, 6, 3, 2}, false}, {{0, 0, 0, 0, 0}, true},
    };
    // Each case gets a new club id, so the squads never mix.
    int id = 1300;
    for (const Case& c : cases) {
        const Team& team = AddShapedClub(id++, c.m_counts);
        const SquadShape shape = ShapeOf(team);
        std::string what;
        for (int r = 0; r < SQUAD_ROLES; ++r) {
            // The shape must count exactly the players that were added, which shows that each
            // profile falls into its intended role.
            EXPECT_EQ(shape.m_count[r], c.m_counts[r]) << team.m_id << " role " << r;
            what += std::to_string(c.m_counts[r]) + " ";
        }
        EXPECT_EQ(LacksRole(shape), c.m_lacks) << what;
    }
}

TEST_F(SquadRolesTest, AShortRoleIsLookedForKeepersFirst) {
    SquadShape shape;
    // A default shape has every count at zero, and the keeper is the first role reported short.
    EXPECT_EQ(ShortRole(shape, ROLE_LEAST), ROLE_KEEPER);
    shape.m_count[ROLE_KEEPER] = 1;
    EXPECT_EQ(ShortRole(shape, ROLE_LEAST), ROLE_BATSMAN);
    shape.m_count[ROLE_BATSMAN] = ROLE_LEAST[ROLE_BATSMAN];
    shape.m_count[ROLE_SEAMER] = ROLE_LEAST[ROLE_SEAMER];
    EXPECT_EQ(ShortRole(shape, ROLE_LEAST), ROLE_SPINNER);
    shape.m_count[ROLE_SPINNER] = ROLE_LEAST[ROLE_SPINNER];
    // The all-rounder count is still zero, yet no role is reported short against ROLE_LEAST.
    EXPECT_EQ(ShortRole(shape, ROLE_LEAST), SQUAD_ROLES);
    EXPECT_EQ(ShortRole(shape, ROLE_WANTED), ROLE_KEEPER) << "a full squad wants two keepers";
    EXPECT_TRUE(HasRoomFor(shape, ROLE_KEEPER));
    shape.m_count[ROLE_KEEPER] = 2;
    EXPECT_FALSE(HasRoomFor(shape, ROLE_KEEPER)) << "never a third keeper";
}

// Three established countrymen of each kind (batsman, fast bowler, keeper) give the newcomers a
// standard to grow toward.
TEST_F(SquadRolesTest, AYoungPlayerIsMadeForTheRoleAsked) {
    // Established countrymen of each trade for the newcomers to grow towards.
    for (int i = 0; i < 3; ++i) {
        AddRated(0, 65, 25, BOWL_NONE).m_batPosition = 3;
        AddRated(0, 20, 65, BOWL_FAST).m_batPosition = 9;
        AddRated(0, 50, 5, BOWL_NONE, 1).m_batPosition = 6;
    }
    for (SquadRole role : {ROLE_BATSMAN, ROLE_SEAMER, ROLE_SPINNER, ROLE_KEEPER}) {
        for (int n = 0; n < 5; ++n) {
            // CreateYoungPlayer returns an index into mv_players. Five newcomers per role must
            // each be classified into that role, belong to NORTH, and have no northern club.
            const Player& p = g_world.mv_players[static_cast<size_t>(CreateYoungPlayer(NORTH, role))];
            EXPECT_EQ(RoleInSquad(p), role) << "role " << role << ", player " << p.m_id;
            EXPECT_EQ(p.m_country, NORTH);
            EXPECT_EQ(p.m_northClub, 0);
        }
    }
}

}  // namespace ravel
