// The screens that hold the side bar (contract talks, the auto-simulation),
// left every way a player has: while the screen is up every side-bar button
// stays disabled, and afterwards each has its state of before again, Back and
// Forward following their histories.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "TeamFixture.h"
#include "screens/team/ContractScreen.h"
#include "screens/team/PlayerDetailsScreen.h"
#include "season/Contracts.h"
#include "shell/gui/Button.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/SideBar.h"
#include "shell/platform/Keys.h"

namespace ravel {
namespace {

CButton* CSideBar::*const SIDE_BAR[] = {
    &CSideBar::m_btnExit,         &CSideBar::m_btnContinue,     &CSideBar::m_btnOptions,
    &CSideBar::m_btnMain,         &CSideBar::m_btnSquad,        &CSideBar::m_btnWorldCricket,
    &CSideBar::m_btnCompetitions, &CSideBar::m_btnPlayerSearch, &CSideBar::m_btnJobs,
    &CSideBar::m_btnBack,         &CSideBar::m_btnForward};
constexpr size_t HISTORY_BUTTONS = 9;  // Back and Forward come last

enum class Way {
    OWN_BUTTON,       // the screen's first way out
    OTHER_BUTTON,     // its second
    BACK,             // the side bar's "<"
    FORWARD,          // and ">"
    ESCAPE,           // the key
    CLOSE_ANSWER_NO,  // the window's close box, "No" to the exit question
    ELSEWHERE,        // another screen made current by the game itself
};

struct Case {
    const char* name;
    int screen;
    Way way;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class HeldSideBarTest : public TeamPageTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        TeamPageTest::SetUp();
        g_contractOffers.clear();
        // The news, the squad, a player, Back to the squad and the player
        // again: both histories have a page.
        m_game->ChangeScreen(SCREEN_NEWS);
        Idle(2);
        OpenPage();
        OpenPlayerDetails(Player());
        Idle(2);
        Tap(TheSideBar().m_btnBack);
        ASSERT_EQ(m_game->m_screenId, SCREEN_TEAM);
        OpenPlayerDetails(Player());
        Idle(2);
        ASSERT_FALSE(m_game->mv_backHistory.empty());
        ASSERT_FALSE(m_game->mv_forwardHistory.empty());
        for (size_t i = 0; i < std::size(SIDE_BAR); ++i)
            m_before[i] = (TheSideBar().*SIDE_BAR[i])->mb_disabled;
    }

    static int Player() { return SquadPlayer(12).m_id; }
    static CContractScreen& Talks() { return TheScreen<CContractScreen>(); }

    void Open(int screen) {
        if (screen == SCREEN_CONTRACT) {
            OpenContractScreen(Player(), CLUB_A, ContractOffer{});
        } else {
            // Far enough off that the simulation runs on while the test tries
            // the ways out.
            StartAutoSimulation(g_cricket.m_date.m_dayOfSeason + 60);
        }
        Idle(2);
    }
    // The screen's own ways out: Cancel and Offer Contract; Space and its
    // own stop.
    void LeaveByItsOwn(int screen, bool second) {
        if (screen == SCREEN_CONTRACT) return Tap(second ? Talks().m_btnOffer : Talks().m_btnCancel);
        if (second) {
            for (int tick = 0; tick < 200 && m_game->m_screenId == SCREEN_AUTO_SIM; ++tick) Idle();
            return;
        }
        PressKey(DIK_SPACE);
    }
    void Try(Way way) {
        switch (way) {
            case Way::BACK:
                return Tap(TheSideBar().m_btnBack);
            case Way::FORWARD:
                return Tap(TheSideBar().m_btnForward);
            case Way::ESCAPE:
                return PressKey(DIK_ESCAPE);
            case Way::CLOSE_ANSWER_NO:
                m_system->HeadlessInput()->Close();
                Idle(2);
                ASSERT_TRUE(TheMessageBox().IsOpen());
                AnswerMessageBox(CMessageBox::NO);
                Idle(2);
                EXPECT_TRUE(m_game->m_running);
                return;
            default:
                return;
        }
    }
    // Every button disabled, and drawn so: its caption grey.
    void ExpectHeld(const char* when) {
        m_game->RenderFrame();
        for (CButton* CSideBar::*button : SIDE_BAR) {
            const CButton& b = *(TheSideBar().*button);
            EXPECT_TRUE(b.mb_disabled) << b.m_caption << " " << when;
            const auto drawn = std::find_if(Texts().begin(), Texts().end(), [&](const DrawnText& t) {
                return t.text == b.m_caption && t.x == b.m_x + b.m_width / 2;
            });
            ASSERT_NE(drawn, Texts().end()) << b.m_caption << " " << when;
            EXPECT_EQ(drawn->colour, BUTTON_CAPTION_GREY) << b.m_caption << " " << when;
        }
    }

    uint8_t m_before[std::size(SIDE_BAR)] = {};
};

TEST_P(HeldSideBarTest, EveryWayOutLeavesTheSideBarWhole) {
    const Case& c = GetParam();
    for (size_t i = 0; i < std::size(SIDE_BAR); ++i)
        ASSERT_FALSE(m_before[i]) << (TheSideBar().*SIDE_BAR[i])->m_caption << " before";
    Open(c.screen);
    ASSERT_EQ(m_game->m_screenId, c.screen);
    ExpectHeld("on entering");
    switch (c.way) {
        case Way::OWN_BUTTON:
        case Way::OTHER_BUTTON:
            LeaveByItsOwn(c.screen, c.way == Way::OTHER_BUTTON);
            break;
        case Way::ELSEWHERE:
            m_game->ChangeScreen(SCREEN_NEWS);
            Idle(2);
            break;
        default:
            // No way out: the screen and its hold stay, and its own button
            // still leads out.
            Try(c.way);
            ASSERT_EQ(m_game->m_screenId, c.screen);
            ExpectHeld("after the try");
            LeaveByItsOwn(c.screen, false);
    }
    ASSERT_NE(m_game->m_screenId, c.screen);
    EXPECT_FALSE(TheSideBar().Held());
    for (size_t i = 0; i < HISTORY_BUTTONS; ++i)
        EXPECT_EQ((TheSideBar().*SIDE_BAR[i])->mb_disabled, m_before[i])
            << (TheSideBar().*SIDE_BAR[i])->m_caption;
    EXPECT_EQ(TheSideBar().m_btnBack->mb_disabled != 0, m_game->mv_backHistory.empty());
    EXPECT_EQ(TheSideBar().m_btnForward->mb_disabled != 0, m_game->mv_forwardHistory.empty());
    // The talks go back to the player, with both ways still open.
    if (c.screen == SCREEN_CONTRACT && c.way != Way::ELSEWHERE) {
        EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
        EXPECT_FALSE(TheSideBar().m_btnBack->mb_disabled);
        EXPECT_FALSE(TheSideBar().m_btnForward->mb_disabled);
    }
    // Continue moves the date again.
    m_game->ChangeScreen(SCREEN_NEWS);
    Idle(2);
    const GameDate before = g_cricket.m_date;
    const int32_t phase = g_cricket.m_dayPhase;
    Tap(TheSideBar().m_btnContinue);
    Idle(2);
    EXPECT_FALSE(g_cricket.m_date.SameDay(before) && g_cricket.m_dayPhase == phase) << "Continue did nothing";
}

// Held, the side bar's arrows look as out of action as they are: the whole
// button dimmed, not only its one-glyph caption greyed.
TEST_F(HeldSideBarTest, HeldArrowsLookDisabled) {
    auto brightness = [this](const CButton& b) {
        m_game->RenderFrame();
        long sum = 0;
        for (int y = b.m_y; y < b.m_y + b.m_height; ++y)
            for (int x = b.m_x; x < b.m_x + b.m_width; ++x) {
                const uint32_t p = Pixel(x, y);
                sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
            }
        return sum;
    };
    const long back = brightness(*TheSideBar().m_btnBack), forward = brightness(*TheSideBar().m_btnForward);
    Open(SCREEN_CONTRACT);
    Shot("held_arrows.png");
    EXPECT_LT(brightness(*TheSideBar().m_btnBack) * 4, back * 3);
    EXPECT_LT(brightness(*TheSideBar().m_btnForward) * 4, forward * 3);
}

constexpr Case CASES[] = {
    {"TalksCancel", SCREEN_CONTRACT, Way::OWN_BUTTON},
    {"TalksOffer", SCREEN_CONTRACT, Way::OTHER_BUTTON},
    {"TalksBack", SCREEN_CONTRACT, Way::BACK},
    {"TalksForward", SCREEN_CONTRACT, Way::FORWARD},
    {"TalksEscape", SCREEN_CONTRACT, Way::ESCAPE},
    {"TalksCloseNo", SCREEN_CONTRACT, Way::CLOSE_ANSWER_NO},
    {"TalksElsewhere", SCREEN_CONTRACT, Way::ELSEWHERE},
    {"AutoSimSpace", SCREEN_AUTO_SIM, Way::OWN_BUTTON},
    {"AutoSimStops", SCREEN_AUTO_SIM, Way::OTHER_BUTTON},
    {"AutoSimBack", SCREEN_AUTO_SIM, Way::BACK},
    {"AutoSimForward", SCREEN_AUTO_SIM, Way::FORWARD},
    {"AutoSimEscape", SCREEN_AUTO_SIM, Way::ESCAPE},
    {"AutoSimCloseNo", SCREEN_AUTO_SIM, Way::CLOSE_ANSWER_NO},
    {"AutoSimElsewhere", SCREEN_AUTO_SIM, Way::ELSEWHERE},
};

INSTANTIATE_TEST_SUITE_P(Screens, HeldSideBarTest, testing::ValuesIn(CASES), CaseName);

}  // namespace
}  // namespace ravel
