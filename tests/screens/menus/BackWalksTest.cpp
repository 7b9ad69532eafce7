// Back and Forward return to the page the user was on: the player, side,
// competition or records table it showed, not whichever the screen showed
// last.
#include <cstdio>

#include "CompetitionFixture.h"
#include "screens/menus/RecordsScreen.h"
#include "screens/menus/ScreenControls.h"
#include "screens/team/PlayerDetailsScreen.h"
#include "shell/gui/Button.h"
#include "shell/gui/SideBar.h"

namespace ravel {
namespace {

class BackWalksTest : public CompetitionWorldTest {
protected:
    // The id is the player's index in mv_players. He takes the first squad slot not above zero;
    // with none free he is added to the world but not to the squad. The club must exist, as
    // TeamById's result is dereferenced.
    static int AddSquadPlayer(int club, const char* first, const char* surname) {
        Player p;
        p.m_id = static_cast<int32_t>(g_world.mv_players.size());
        std::snprintf(p.m_firstName, sizeof p.m_firstName, "%s", first);
        std::snprintf(p.m_surname, sizeof p.m_surname, "%s", surname);
        p.m_country = 1;
        p.m_northClub = club;
        g_world.mv_players.push_back(p);
        Team& team = *TeamById(club);
        for (int32_t& slot : team.m_squad) {
            if (slot > 0) continue;
            slot = p.m_id;
            break;
        }
        return p.m_id;
    }
    // The two ticks let the screen change settle before the test checks it.
    void Back() {
        Tap(TheSideBar().m_btnBack);
        Idle(2);
    }
    void Forward() {
        Tap(TheSideBar().m_btnForward);
        Idle(2);
    }
};

// Each page pushed keeps its own subject, so stepping Back returns to Lister although Armstrong
// was shown last.
TEST_F(BackWalksTest, PlayerSearchAPlayerHisSideAnotherPlayerBackBack) {
    Appoint(CLUB_A);
    const int lister = AddSquadPlayer(CLUB_A, "Max", "Lister");
    const int armstrong = AddSquadPlayer(CLUB_B, "Benjamin", "Armstrong");
    m_game->ChangeScreen(SCREEN_PLAYER_SEARCH);
    Idle(2);
    OpenPlayerDetails(lister);
    Idle(2);
    OpenSide(CLUB_B);
    Idle(2);
    OpenPlayerDetails(armstrong);
    Idle(2);
    ASSERT_TRUE(Shows("Armstrong"));

    Back();
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
    EXPECT_EQ(SubjectOf(SCREEN_TEAM).m_id, CLUB_B);
    Back();
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
    EXPECT_EQ(SubjectOf(SCREEN_PLAYER).m_id, lister) << "the first player, not the last one shown";
    EXPECT_TRUE(Shows("Lister"));
    Back();
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER_SEARCH);

    // Three steps forward retrace player, side and player, ending on Armstrong.
    Forward();
    Forward();
    Forward();
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
    EXPECT_EQ(SubjectOf(SCREEN_PLAYER).m_id, armstrong) << "and forward to the last again";
    EXPECT_TRUE(Shows("Armstrong"));
}

TEST_F(BackWalksTest, TwoCompetitionsAndTwoRecordsTables) {
    Appoint(CLUB_A);
    // A copy of the first competition with a new id and name, so two competitions differ only in
    // those.
    Competition cup = g_world.mv_competitions[0];
    cup.m_id = LEAGUE + 1;
    std::snprintf(cup.m_name, sizeof cup.m_name, "Harbour Trophy");
    g_world.mv_competitions.push_back(cup);

    m_game->ChangeScreen(SCREEN_NEWS);
    Idle(2);
    OpenCompetition(LEAGUE);
    OpenCompetition(LEAGUE + 1);
    ASSERT_TRUE(Shows("Harbour Trophy"));
    Back();
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION);
    EXPECT_EQ(SubjectOf(SCREEN_COMPETITION).m_id, LEAGUE);
    EXPECT_TRUE(Shows("County League"));
    Back();
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);

    // Two records tables on the same screen, each with its kind and section, must be two history
    // steps.
    OpenRecordsScreen(RECORDS_TEST, REC_HIGHEST_SCORE);
    Idle(2);
    OpenRecordsScreen(RECORDS_ODI, REC_BEST_BOWLING);
    Idle(2);
    Back();
    EXPECT_EQ(m_game->m_screenId, SCREEN_RECORDS) << "the first table is a step back";
    EXPECT_EQ(SubjectOf(SCREEN_RECORDS).m_kind, RECORDS_TEST);
    EXPECT_EQ(SubjectOf(SCREEN_RECORDS).m_section, REC_HIGHEST_SCORE);
    Forward();
    EXPECT_EQ(SubjectOf(SCREEN_RECORDS).m_kind, RECORDS_ODI);
    EXPECT_EQ(SubjectOf(SCREEN_RECORDS).m_section, REC_BEST_BOWLING);
}

}  // namespace
}  // namespace ravel
