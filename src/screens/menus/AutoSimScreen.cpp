/*
 * Runs the world a day per tick until a stop, and shows either the progress page or the
 * career-over page. Enter holds the side bar and clears page history. It then resumes a run that
 * was left to answer a message, or starts a fresh run from the stop rule. Tick stops on the
 * career-over page, at the stop point, while a message box is open, or when a message needs an
 * answer, which opens the news page. Otherwise it sets the auto-simulate flag and advances a day.
 * Update and Render read the same state, and Leave hands the side bar back with
 * RestoreSideBarAfterAutoSim.
 */
#include "screens/menus/AutoSimScreen.h"

#include <algorithm>

#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "season/DayMachine.h"
#include "season/News.h"
#include "season/Squads.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/SideBar.h"
#include "shell/platform/Keys.h"
#include "shell/platform/System.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr uint32_t BAR_GREY = 0xff787878u;
constexpr int BAR_LEFT = 208, BAR_TOP = 685, BAR_RIGHT = 1004, BAR_BOTTOM = 690;
constexpr int NEWS_DATE_X = 220, NEWS_TEXT_X = 350, NEWS_TOP = 230, NEWS_LINE = 20;

// Null buttons are skipped; the state goes back to normal along with the enabled flag.
void SetButton(CButton* button, bool enabled) {
    if (!button) return;
    button->mb_disabled = enabled ? 0 : 1;
    button->m_state = STATE_NORMAL;
}

// Example: day 90 gives 90 / 181 × 100 ≈ 49.7, shown as " 50"; day 200 gives about 110, which is
// capped at 100.
float SeasonPercent() {
    const float percent =
        static_cast<float>(g_cricket.m_date.m_dayOfSeason) * (1.0f / AUTO_BAR_DAYS) * 100.0f;
    return std::min(100.0f, percent);
}

// Clears the flag Tick sets before each day, then moves to the news page.
void StopAndShowNews() {
    g_cricket.m_autoSimulate = false;
    g_game->ChangeScreen(SCREEN_NEWS);
}

}  // namespace

void RestoreSideBarAfterAutoSim() {
    CSideBar& bar = g_game->SideBar();
    for (CButton* button :
         {bar.m_btnExit, bar.m_btnContinue, bar.m_btnOptions, bar.m_btnMain, bar.m_btnWorldCricket,
          bar.m_btnCompetitions, bar.m_btnPlayerSearch, bar.m_btnJobs})
        SetButton(button, true);
    // A national job outranks a club job, and ids below 1 mean no job; a missing country or team
    // leaves an empty caption.
    if (CButton* squad = bar.m_btnSquad) {
        const StaffMember* coach = CurrentUserStaff();
        const int32_t national = coach ? coach->m_nationalJob : 0;
        const int32_t club = coach ? coach->m_clubJob : 0;
        const Country* country = national >= 1 ? CountryById(national) : nullptr;
        const Team* team = club >= 1 ? TeamById(club) : nullptr;
        if (national >= 1) {
            SetButton(squad, true);
            squad->SetCaption(country ? country->m_name : "");
        } else if (club < 1) {
            squad->SetCaption("No team");
            SetButton(squad, false);
        } else {
            SetButton(squad, true);
            squad->SetCaption(team ? team->m_name : "");
        }
    }
    // Back and Forward stay disabled because Enter emptied both histories.
    SetButton(bar.m_btnBack, false);
    SetButton(bar.m_btnForward, false);
}

void CAutoSimScreen::Enter() {
    CGame& game = *g_game;
    game.SideBar().Hold();
    game.mb_screenFrame = 1;
    // The days run here make every earlier page stale: there is no way back,
    // and this screen is no place to come back to.
    game.mv_backHistory.clear();
    game.mv_forwardHistory.clear();
    game.m_recordOnLeave = false;

    // Resuming needs both the wait for an answer and the simulate flag still set; the wait flag is
    // cleared either way, so the next visit starts fresh unless Tick sets it again.
    const bool resume = m_kept.waitingForAnswer && g_cricket.m_autoSimulate;
    m_kept.waitingForAnswer = false;
    if (resume) return;
    const int32_t rule = g_dayScreenState.m_autoStopRule;
    m_kept.state.m_tickCount = 0;
    // A career-over rule puts Tick, Update and Render onto the retirement page.
    m_kept.state.m_careerOver = rule == AUTO_CAREER_OVER ? 1.0f : 0.0f;
    // Only the AutoSimRun base part is assigned, so m_careerOver and m_tickCount set above are
    // kept.
    static_cast<AutoSimRun&>(m_kept.state) = BeginAutoSimRun(rule);
    m_kept.state.m_percent = SeasonPercent();
}

void CAutoSimScreen::Tick() {
    if (m_kept.state.m_careerOver != 0.0f) return;
    ++m_kept.state.m_tickCount;
    m_kept.state.m_percent = SeasonPercent();
    // The stop check comes before the message checks, so a reached stop goes to the news page even
    // with a message waiting.
    if (AutoSimStopReached(m_kept.state)) {
        StopAndShowNews();
        return;
    }
    // An open message box holds back the day without counting as a stop.
    if (g_game->MessageBox().IsOpen()) return;
    int message = -1;
    if (FindUnansweredMessage(&message)) {
        // The day cannot start until he answers: the news page shows the
        // message, and Continue brings him back to the simulation.
        m_kept.waitingForAnswer = true;
        g_game->OpenScreen(SCREEN_NEWS, {message});
        return;
    }
    g_cricket.m_autoSimulate = true;
    // The progress frame is drawn only when the game is not paused; then one day runs.
    if (!g_game->m_paused) g_game->DrawProgressFrame();
    AdvanceDay();
}

void CAutoSimScreen::Update() {
    CSystem& sys = *g_system;
    // On the career-over page only Q acts, by ending the game's run loop.
    if (m_kept.state.m_careerOver != 0.0f) {
        if (sys.KeyDown(DIK_Q)) g_game->m_running = false;
        return;
    }
    // KeyDown is checked each frame, so Space only needs to be held until the next Update.
    if (sys.KeyDown(DIK_SPACE)) StopAndShowNews();
}

void CAutoSimScreen::Render() {
    CGame& game = *g_game;
    CSystem& sys = *g_system;
    game.m_background.Draw(0, 0);
    DrawScreenFrame(false);
    CFont* title = game.m_fontTitle.get();
    CFont* text = game.m_fontText.get();
    if (m_kept.state.m_careerOver != 0.0f) {
        sys.DrawText(512, 15, ALIGN_CENTRE, TEXT_WHITE, title, "Ravelstone");
        sys.DrawTextInRect(
            213, 120, 1009, 200, ALIGN_CENTRE, TEXT_WHITE, text, "%s",
            "You have reached the age of retirement and decide that you wish to become an "
            "armchair cricket fan. After a farewell dinner attended by many cricket stars from "
            "around the world you gracefully end your career");
        sys.DrawTextInRect(
            213, 210, 1009, 290, ALIGN_CENTRE, TEXT_WHITE, text, "%s",
            "Thank you for playing Ravelstone, it has been a pleasure bringing the game to you "
            "and we hope you've enjoyed it.");
        sys.DrawTextInRect(213, 400, 1009, 460, ALIGN_CENTRE, TEXT_YELLOW, text, "%s",
                           "Please press Q to quit the game");
    } else {
        sys.DrawText(512, 15, ALIGN_CENTRE, TEXT_WHITE, title, "Auto simulating");
        sys.DrawText(220, 200, ALIGN_LEFT, TEXT_ORANGE, text, "Recent News");
        if (const std::vector<InboxMessage>* messages = CurrentInbox()) {
            const std::vector<InboxMessage>& inbox = *messages;
            // Only the newest 16 messages are shown: with 20 messages, drawing starts at index 4,
            // on rows from 230 to 530.
            const size_t first = inbox.size() > AUTO_NEWS_LINES ? inbox.size() - AUTO_NEWS_LINES : 0;
            for (size_t i = first; i < inbox.size(); ++i) {
                const InboxMessage& message = inbox[i];
                const int y = NEWS_TOP + NEWS_LINE * static_cast<int>(i - first);
                sys.DrawText(NEWS_DATE_X, y, ALIGN_LEFT, TEXT_YELLOW, text, "%s",
                             DateLongText(message.m_day, message.m_month, message.m_year).c_str());
                sys.DrawText(NEWS_TEXT_X, y, ALIGN_LEFT, TEXT_WHITE, text, "%s", message.m_headline.c_str());
            }
        }
        sys.DrawText(611, 640, ALIGN_CENTRE, TEXT_WHITE, text, "%3.0f percent complete...",
                     static_cast<double>(m_kept.state.m_percent));
        sys.FillRect(BAR_LEFT, BAR_TOP, BAR_RIGHT, BAR_BOTTOM, BAR_GREY);
        // The filled width is a share of 796 pixels: 50 percent fills 398.
        const int filled =
            static_cast<int>(m_kept.state.m_percent * 0.01f * static_cast<float>(BAR_RIGHT - BAR_LEFT));
        sys.FillRect(BAR_LEFT, BAR_TOP, BAR_LEFT + filled, BAR_BOTTOM, TEXT_YELLOW);
        sys.DrawText(611, 610, ALIGN_CENTRE, TEXT_WHITE, text, "Hold space to go to main menu...");
    }
    if (sys.mp_controlList) sys.mp_controlList->Draw();
}

void CAutoSimScreen::Leave() {
    // However the screen is left, the side bar is a running career's again.
    g_game->SideBar().LetGo();
    RestoreSideBarAfterAutoSim();
    if (g_system->mp_controlList) g_system->mp_controlList->mv_controls.clear();
}

}  // namespace ravel
