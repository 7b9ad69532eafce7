// The match screens as objects of the screen table: each left with a subject,
// a card, a toss or a filter in one career, and entered again in the next,
// shows nothing of the first.
#include <cstdio>
#include <functional>
#include <string>

#include "MatchViewFixture.h"
#include "screens/match/MatchPlayerScreen.h"
#include "screens/match/PreMatchScreen.h"
#include "screens/match/ScorecardScreen.h"
#include "screens/match/TodaysScreens.h"
#include "season/GameState.h"
#include "season/TodaysLists.h"
#include "shell/platform/Keys.h"

namespace ravel {
namespace {

// Checks that the match screens, which stay the same objects in the screen table from one career
// to the next, start a new career with nothing the previous career left on them. Enter and Leave
// move between a case's screen and the competition screen. Pick sets a drop-down as if the mouse
// chose it. NewCareer goes back to the competition screen, resets the game state, and builds the
// small world and the user's one-day match again. The first test runs each ScreenCase through two
// careers: mark changes the screen in the first career, and fresh checks the defaults in the
// second. The second test fills the highlights playback by hand and expects NewCareer to empty it.
class MatchScreensStateTest : public MatchViewTest {
protected:
    // Switches to the screen, idles two ticks and draws one frame, so mark and fresh read the
    // controls only after the screen has run and drawn once.
    void Enter(int32_t screen) {
        m_game->ChangeScreen(screen);
        Idle(2);
        m_game->RenderFrame();
    }
    // Every case leaves through the competition screen, so each Enter is a real change of screen.
    void Leave() { m_game->ChangeScreen(SCREEN_COMPETITION); }
    // A drop-down's item chosen as the mouse chooses it.
    void Pick(CComboBox* combo, int value) {
        // If several items carry the value, the last one wins. If none does, m_selected keeps its
        // old index, but the box is still marked as chosen.
        for (int i = 0; i < combo->ItemCount(); ++i)
            if (combo->mv_items[i].m_value == value) combo->m_selected = i;
        combo->m_comboState = COMBO_CHOSEN;
        Idle();
    }
    void CloseInfoboxes() {
        // Clicks OK once per pass for as long as an infobox is showing, because closing one can
        // bring up another. The guard ends the loop after 20 passes even if a box is still
        // visible.
        for (int guard = 0; guard < 20 && Visible(MatchView().m_ui.infobox.window); ++guard) {
            Idle(2);
            ClickIn(MatchView().m_ui.infobox.window, MatchView().m_ui.infobox.ok);
        }
    }
    // A second career in the same run: the game state reset, the small
    // world and today's match made again.
    void NewCareer() {
        // Leaves first, so the reset happens with the competition screen open rather than the
        // case's screen.
        Leave();
        ResetGameState();
        test::BuildWorld();
        g_userMatch = -1;
        MakeUserMatch(test::COMP_ONE_DAY, true);
    }
};

// Pairs a screen id with two checks. The name labels failures through SCOPED_TRACE.
struct ScreenCase {
    const char* name;
    int32_t screen;
    // Leaves the first career's mark on the open screen.
    std::function<void()> mark;
    // Expects none of it on the screen entered in the next career.
    std::function<void()> fresh;
};

// The references are taken once and held across both careers, so fresh checks the very objects
// that mark changed.
TEST_F(MatchScreensStateTest, NoScreenKeepsAnythingOfTheCareerBefore) {
    auto& card = TheScreen<CScorecardScreen>();
    auto& toss = TheScreen<CPreMatchScreen>();
    auto& fixtures = TheScreen<CTodaysFixturesScreen>();
    auto& scores = TheScreen<CTodaysScoreboardScreen>();
    CMatchViewScreen& view = MatchView();
    const ScreenCase cases[] = {
        {"scorecard", SCREEN_SCORECARD,
         [&] {
             OpenScorecard(MATCH_LIST_IN_PROGRESS, 0);
             Idle(2);
             // The second tab is the first innings, as the VIEW_INNINGS_1 assertion below
             // requires.
             Tap(card.m_tabs[1]);
             Pick(card.m_cardBox, 2);  // the bowling card
             ASSERT_EQ(card.mi_card, CARD_BOWLING);
             ASSERT_EQ(card.mi_view, VIEW_INNINGS_1);
             ASSERT_EQ(card.Subject().m_kind, MATCH_LIST_IN_PROGRESS);
         },
         [&] {
             // A new career gives the scorecard the completed list's first entry as its subject,
             // the summary view and the batting card.
             EXPECT_EQ(card.Subject().m_kind, MATCH_LIST_COMPLETED) << "the subject goes with the career";
             EXPECT_EQ(card.Subject().m_id, 0);
             EXPECT_EQ(card.mi_view, VIEW_SUMMARY);
             EXPECT_EQ(card.mi_card, CARD_BATTING);
             EXPECT_STREQ(card.m_cardBox->m_caption, "Batting Card");
         }},
        {"pre-match", SCREEN_PRE_MATCH,
         [&] {
             // Only a made toss is required; its outcome is left to the game.
             Tap(toss.m_btnCoinToss);
             ASSERT_NE(toss.mi_toss, TOSS_NOT_MADE);
         },
         [&] {
             EXPECT_EQ(toss.mi_toss, TOSS_NOT_MADE);
             EXPECT_EQ(toss.mi_choice, CHOICE_NOT_MADE);
             // With no toss made, the toss button is usable again and Continue is not.
             EXPECT_TRUE(Usable(toss.m_btnCoinToss));
             EXPECT_FALSE(Usable(toss.m_btnContinue));
         }},
        {"today's fixtures", SCREEN_TODAYS_FIXTURES,
         [&] {
             Pick(fixtures.m_filter, FILTER_INTERNATIONAL);
             ASSERT_STREQ(fixtures.m_filter->m_caption, "International");
         },
         [&] { EXPECT_STREQ(fixtures.m_filter->m_caption, "Local & Int"); }},
        {"today's scoreboard", SCREEN_TODAYS_SCOREBOARD,
         [&] {
             Pick(scores.m_filter, FILTER_INTERNATIONAL);
             ASSERT_STREQ(scores.m_filter->m_caption, "International Games");
         },
         [&] {
             EXPECT_STREQ(scores.m_filter->m_caption, "Local & Int");
             // The scroll position must go back to the top as well as the filter.
             EXPECT_EQ(scores.m_scroll->m_position, 0);
         }},
        {"match view", SCREEN_MATCH_VIEW,
         [&] {
             CloseInfoboxes();
             Pick(view.m_ui.infoTab, 32);  // the worm
             // After the right arrow the asserts expect a highlight speed above real time and the
             // first step done.
             PressKey(DIK_RIGHT);
             ASSERT_EQ(view.m_kept.mv_infoTab, TAB_WORM);
             ASSERT_GT(view.m_kept.mv_highlightSpeed, SPEED_REAL_TIME);
             ASSERT_EQ(view.m_kept.mv_firstStepDone, 1);
             // Tapping the ball plays a ball in this career's match. The fresh check then expects
             // no legal ball in the new one.
             Tap(view.m_ui.ball);
             CloseInfoboxes();
         },
         [&] {
             EXPECT_EQ(view.m_kept.mv_infoTab, TAB_RECENT_OVERS);
             EXPECT_STREQ(view.m_ui.infoTab->m_caption, "Recent Overs");
             EXPECT_EQ(view.m_kept.mv_highlightSpeed, SPEED_REAL_TIME);
             EXPECT_EQ(UserMatch()->CurrentInnings().mi_legalBalls, 0) << "the new match has not begun";
             CloseInfoboxes();
         }},
        {"match player", SCREEN_MATCH_PLAYER,
         [&] { ASSERT_NE(TheScreen<CMatchPlayerScreen>().m_exit, nullptr); },
         [&] { EXPECT_TRUE(Visible(TheScreen<CMatchPlayerScreen>().m_exit)); }},
    };
    // Within each career the screen is visited twice. In the first career, the second visit marks
    // a screen that was already entered once. In the next career, the second visit checks that the
    // screen stays fresh after an ordinary leave and return.
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewCareer();
        for (int visit = 0; visit < 2; ++visit) {
            Enter(c.screen);
            c.mark();
            Leave();
        }
        NewCareer();
        for (int visit = 0; visit < 2; ++visit) {
            Enter(c.screen);
            c.fresh();
            Leave();
        }
    }
}

// The highlights a career collected, half played on a ground view with its
// stumps broken: the next career finds the list empty and the view as at
// start-up.
TEST_F(MatchScreensStateTest, ANewCareerEmptiesTheHighlightsAndTheGroundView) {
    // Every part of the playback is set away from its start-up value, so any field that NewCareer
    // misses fails a check below.
    HighlightsPlayback& playback = Playback();
    playback.m_list.mv_scripts.assign(2, BallAnimScript{});
    playback.m_list.mi_currentClip = 1;
    playback.m_list.mi_totalTicks = 500;
    playback.m_list.mi_elapsedTicks = 40;
    std::snprintf(playback.m_list.mc_title, sizeof playback.m_list.mc_title, "Day one");
    playback.mb_prepared = 1;
    playback.m_view.mi_stumpsEnd1 = ANIM_STUMPS_END1;
    playback.m_view.mb_scoreAfter = 1;
    // All figures get the same player, x and pose, so a figure skipped by the reset shows as a
    // mismatch at its own index.
    for (GroundFigure& f : playback.m_view.m_figures) {
        f.mi_player = 7;
        f.mf_x = 120.0f;
        f.mi_pose = 2;
    }

    NewCareer();
    const HighlightsPlayback& fresh = Playback();
    EXPECT_TRUE(fresh.m_list.mv_scripts.empty());
    EXPECT_EQ(fresh.m_list.mi_currentClip, 0);
    EXPECT_EQ(fresh.m_list.mi_totalTicks, 0);
    EXPECT_EQ(fresh.m_list.mi_elapsedTicks, 0);
    EXPECT_STREQ(fresh.m_list.mc_title, "");
    EXPECT_EQ(fresh.mb_prepared, 0);
    EXPECT_EQ(fresh.m_view.mi_stumpsEnd1, STUMPS_END1_INTACT);
    EXPECT_EQ(fresh.m_view.mb_scoreAfter, 0);
    for (int f = 0; f < GROUND_FIGURES; ++f) {
        SCOPED_TRACE(f);
        // After the reset each figure's id is its own index and its player is -1, however the
        // figures were set before.
        EXPECT_EQ(fresh.m_view.m_figures[f].mi_id, f);
        EXPECT_EQ(fresh.m_view.m_figures[f].mi_player, -1);
        EXPECT_EQ(fresh.m_view.m_figures[f].mf_x, 0.0f);
        EXPECT_EQ(fresh.m_view.m_figures[f].mi_pose, 0);
    }
}

}  // namespace
}  // namespace ravel
