// The player pages across two careers: each is entered and left in the
// first, a new career begins (ResetGameState, as the new-game set-up does),
// and the page entered again shows nothing of the first career: not its
// subject, not the list or talks it kept.
#include <functional>
#include <string>

#include "TeamFixture.h"
#include "screens/team/CoachProfileScreen.h"
#include "screens/team/ContractScreen.h"
#include "screens/team/PlayerDetailsScreen.h"
#include "screens/team/PlayerSearchScreen.h"
#include "screens/team/TopRatedScreen.h"
#include "season/Contracts.h"
#include "shell/gui/Button.h"
#include "shell/gui/EditBox.h"

namespace ravel {
namespace {

CContractScreen& Talks() {
    return TheScreen<CContractScreen>();
}
CTopRatedScreen& TopRated() {
    return TheScreen<CTopRatedScreen>();
}
CPlayerDetailsScreen& PlayerPage() {
    return TheScreen<CPlayerDetailsScreen>();
}
CPlayerSearchScreen& Search() {
    return TheScreen<CPlayerSearchScreen>();
}

class PlayerPagesCareersTest;

struct Page {
    const char* name;
    int screen;
    // Opens the page in the first career and changes what it keeps, as a
    // player does.
    std::function<void(PlayerPagesCareersTest&)> firstVisit;
    // After the first career, before the page is entered again: nothing kept.
    std::function<void()> expectFresh;
    // Entered again in the second career: what it shows is the new career's.
    std::function<void(PlayerPagesCareersTest&)> secondVisit;
};

class PlayerPagesCareersTest : public TeamPageTest, public testing::WithParamInterface<Page> {
public:
    void Open(int screen) {
        m_game->ChangeScreen(screen);
        Idle(2);
    }
    void OpenTalks(int squadIndex) {
        OpenContractScreen(TeamById(CLUB_A)->m_squad[squadIndex], CLUB_A, ContractOffer{});
        Idle(2);
    }
    void Press(const CControl* control) { Tap(control); }
    void Pick(CComboBox* combo, int index) { Choose(combo, index); }
    void OpenPlayer(int id) {
        m_game->OpenScreen(SCREEN_PLAYER, {id});
        Idle(2);
    }
    void OpenCoach(int id) {
        m_game->OpenScreen(SCREEN_COACH, {id});
        Idle(2);
    }
    // An approach to another club's player outside the transfer window: the
    // page keeps the refusal.
    void ApproachOutOfWindow() {
        g_cricket.m_date = GameDate::FromSeasonDay(40, FIRST_SEASON);
        const int id = AddSquadPlayer(30);
        PlayerById(id)->m_northClub = CLUB_B;
        PlayerById(id)->m_northSeasons = 1;
        OpenPlayer(id);
        Tap(PlayerPage().m_btnActions);
        Idle();
        ChooseFromMenu(PlayerPage().m_menuActions, 0);
        Idle(2);
        TheMessageBox().Close(false);
        Idle(2);
    }

protected:
    // A smaller world for the second career: the user at the same club with
    // a squad of five.
    void BuildSecondCareer() {
        BuildWorld();
        Team& club = *TeamById(CLUB_A);
        club.m_salaryBudget = 400000;
        for (int i = 0; i < 5; ++i) club.m_squad[i] = AddSquadPlayer(i);
        Appoint(CLUB_A);
    }
};

const Page PAGES[] = {
    {"ContractTalks", SCREEN_CONTRACT,
     [](PlayerPagesCareersTest& t) {
         t.OpenTalks(12);
         t.Press(Talks().m_btnWageUp);
         EXPECT_EQ(Talks().Offer().m_offerWage, Talks().Offer().m_demandWage + WAGE_STEP);
     },
     [] {
         EXPECT_EQ(Talks().PlayerId(), 0);
         EXPECT_EQ(Talks().Offer().m_team, ContractOffer{}.m_team);
         EXPECT_EQ(Talks().Offer().m_offerWage, ContractOffer{}.m_offerWage);
     },
     [](PlayerPagesCareersTest& t) {
         t.OpenTalks(3);
         EXPECT_EQ(Talks().PlayerId(), TeamById(CLUB_A)->m_squad[3]);
         EXPECT_EQ(Talks().Offer().m_offerWage, Talks().Offer().m_demandWage)
             << "a new offer starts at the demand";
     }},
    {"TopRated", SCREEN_TOP_PLAYERS,
     [](PlayerPagesCareersTest& t) {
         t.Open(SCREEN_TOP_PLAYERS);
         t.Press(TopRated().m_btnBowlers);
         EXPECT_EQ(TopRated().List(), TOP_RATED_BOWLERS);
     },
     [] { EXPECT_EQ(TopRated().List(), TOP_RATED_BATSMEN); },
     [](PlayerPagesCareersTest& t) {
         t.Open(SCREEN_TOP_PLAYERS);
         EXPECT_EQ(TopRated().List(), TOP_RATED_BATSMEN);
         EXPECT_EQ(TopRated().Players().size(), 5u) << "the new world's players";
     }},
    {"PlayerDetails", SCREEN_PLAYER,
     [](PlayerPagesCareersTest& t) {
         t.ApproachOutOfWindow();
         EXPECT_EQ(PlayerPage().LastApproach(), SIGN_WINDOW);
         t.OpenPlayer(TeamById(CLUB_A)->m_squad[12]);
         t.Press(PlayerPage().m_tabs[5]);
         EXPECT_EQ(PlayerPage().m_tab, HISTORY_TAB);
     },
     [] {
         EXPECT_EQ(PlayerPage().PlayerId(), 0);
         EXPECT_EQ(PlayerPage().Subject().m_id, 0);
         EXPECT_EQ(PlayerPage().LastApproach(), SIGN_OK);
     },
     [](PlayerPagesCareersTest& t) {
         t.Open(SCREEN_PLAYER);
         EXPECT_EQ(PlayerPage().PlayerId(), 0) << "no player until one is opened";
         t.OpenPlayer(TeamById(CLUB_A)->m_squad[3]);
         EXPECT_EQ(PlayerPage().PlayerId(), TeamById(CLUB_A)->m_squad[3]);
         EXPECT_EQ(PlayerPage().m_tab, DETAILS_TAB);
         EXPECT_EQ(PlayerPage().LastApproach(), SIGN_OK);
     }},
    {"PlayerSearch", SCREEN_PLAYER_SEARCH,
     [](PlayerPagesCareersTest& t) {
         t.Open(SCREEN_PLAYER_SEARCH);
         Search().m_editName->SetCaption("Surname12");
         t.Press(Search().m_btnFind);
         t.Pick(Search().m_comboView, 0);  // "Basic"
         EXPECT_EQ(Search().m_view, SEARCH_BASIC);
         ASSERT_EQ(Search().mv_results.size(), 1u);
         EXPECT_EQ(Search().mv_results[0], TeamById(CLUB_A)->m_squad[12]);
     },
     [] {
         const UserCoach* coach = CurrentProfile();
         EXPECT_TRUE(!coach || !coach->m_searchPage.m_saved);
     },
     [](PlayerPagesCareersTest& t) {
         t.Open(SCREEN_PLAYER_SEARCH);
         EXPECT_STREQ(Search().m_editName->m_caption, "");
         EXPECT_EQ(Search().m_view, SEARCH_FIRST_VISIT_VIEW);
         EXPECT_EQ(Search().mv_results.size(), g_world.mv_players.size() - 1) << "the new world's players";
         for (int32_t id : Search().mv_results) EXPECT_NE(PlayerById(id), nullptr);
     }},
    // The coach shown last is the first career's; the page opened in the
    // next with no coach handed to it shows none.
    {"CoachProfile", SCREEN_COACH, [](PlayerPagesCareersTest& t) { t.OpenCoach(USER_COACH); },
     [] { EXPECT_EQ(TheScreen<CCoachProfileScreen>().CoachId(), 0); },
     [](PlayerPagesCareersTest& t) {
         t.Open(SCREEN_COACH);
         EXPECT_EQ(TheScreen<CCoachProfileScreen>().CoachId(), 0);
         EXPECT_TRUE(TheScreen<CCoachProfileScreen>().m_btnResign->mb_disabled) << "no coach to resign";
     }},
};

TEST_P(PlayerPagesCareersTest, NothingOfTheFirstCareerIsLeft) {
    const Page& page = GetParam();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first career" : "second career");
        (visit == 0 ? page.firstVisit : page.secondVisit)(*this);
        ASSERT_EQ(m_game->m_screenId, page.screen);
        Open(SCREEN_NEWS);
        if (visit > 0) break;
        ResetGameState();
        page.expectFresh();
        BuildSecondCareer();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PlayerPagesCareersTest, testing::ValuesIn(PAGES),
                         [](const testing::TestParamInfo<Page>& page) {
                             return std::string(page.param.name);
                         });

}  // namespace
}  // namespace ravel
