/*
 * Keeps CGame's table of registered screens, switches between them and records Back and Forward
 * histories of visited pages. ChangeScreen and OpenScreen both go through ChangeTo. ChangeTo finds
 * the record by id and hands over the subject if one is given. It then pushes the page left onto
 * the back history unless that is suppressed, calls Leave on the old screen and Enter on the new
 * one, and refreshes the side-bar buttons. NavigateHistory moves a page from one history to the
 * other and clears m_recordOnLeave so that the ChangeTo it triggers does not push as well. The
 * free functions forward to g_game only when it exists.
 */
#include "shell/Screens.h"

#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/SideBar.h"
#include "shell/platform/System.h"
#include "world/Services.h"

namespace ravel {

namespace {

// The screen of an empty slot: it does nothing.
CScreen s_noScreen;

}  // namespace

CScreen& EmptyScreen() {
    return s_noScreen;
}

bool RecordedInHistory(int screenId) {
    return screenId != SCREEN_CONTRACT && screenId != SCREEN_PRE_MATCH && screenId != SCREEN_SCORECARD;
}

void PushHistory(PageHistory& history, const VisitedPage& page) {
    history.push_back(page);
    // Drops the oldest page at the front once the size passes HISTORY_LIMIT: with the limit of 5,
    // a sixth push removes the first page.
    if (history.size() > static_cast<size_t>(HISTORY_LIMIT)) history.erase(history.begin());
}

void ForgetScreen(PageHistory& history, int screenId) {
    // Removes every matching page in place, not just the newest.
    std::erase_if(history, [screenId](const VisitedPage& page) { return page.m_screen == screenId; });
}

void ChangeScreen(int screenId) {
    if (g_game) g_game->ChangeScreen(screenId);
}

int CurrentScreen() {
    return g_game ? g_game->m_screenId : SCREEN_NONE;
}

void OpenScreen(int32_t id, const ScreenSubject& subject) {
    if (g_game) g_game->OpenScreen(id, subject);
}

void OpenRecordsScreen(int kind, int section) {
    OpenScreen(SCREEN_RECORDS, {0, kind, section});
}

void ClearCurrentScreen() {
    if (g_game) g_game->mp_screen = &s_noScreen;
    if (g_system) g_system->mp_controlList = nullptr;
}

void CGame::RegisterScreen(const ScreenRecord& record) {
    ScreenRecord entry = record;
    // A missing screen becomes the do-nothing screen, so ChangeTo, CurrentPage and PageOf can call
    // through mp_screen without a null check.
    if (!entry.mp_screen) entry.mp_screen = &s_noScreen;
    if (entry.mp_controls) {
        // An open side-bar menu or dialog takes the mouse before the screen.
        entry.mp_controls->mp_overlay = &m_sideBarList;
        entry.mp_controls->mp_skin = m_skin.Sprites();
    }
    mv_screens.push_back(entry);
}

const ScreenRecord* CGame::FindScreen(int32_t id) const {
    for (const ScreenRecord& record : mv_screens) {
        // Linear search; with duplicate ids the first registered record wins.
        if (record.m_id == id) return &record;
    }
    return nullptr;
}

void CGame::ChangeScreen(int32_t newId) {
    ChangeTo(newId, nullptr);
}

void CGame::OpenScreen(int32_t id, const ScreenSubject& subject) {
    ChangeTo(id, &subject);
}

VisitedPage CGame::CurrentPage() const {
    return {m_screenId, mp_screen->Subject()};
}

VisitedPage CGame::PageOf(int32_t id) const {
    const ScreenRecord* record = FindScreen(id);
    // An id with no record gives a page with a default subject.
    return {id, record ? record->mp_screen->Subject() : ScreenSubject{}};
}

void CGame::ChangeTo(int32_t newId, const ScreenSubject* subject) {
    const ScreenRecord* next = FindScreen(newId);
    // Taken before the subject is handed over: on a change within one
    // screen the page left is the subject it showed.
    const VisitedPage left = CurrentPage();
    // The subject is set before the comparison below, so a page is compared with what the next
    // screen will show.
    if (next && subject) next->mp_screen->SetSubject(*subject);
    // An id with no screen behind it goes nowhere, and the same page again
    // is no step away, so neither is remembered.
    if (m_recordOnLeave && next && !(left == VisitedPage{newId, next->mp_screen->Subject()})) {
        // Pages of unrecorded screens are not pushed, and neither is a change flagged by
        // m_skipHistory, which holds for this one change only and is cleared next.
        if (RecordedInHistory(m_screenId) && !m_skipHistory) PushHistory(mv_backHistory, left);
    }
    m_skipHistory = false;
    ++m_screenChanges;
    // With an unknown id the current screen is left and then entered again, with its id, mode and
    // controls unchanged.
    mp_screen->Leave();
    if (next) {
        mp_screen = next->mp_screen;
        g_system->mp_controlList = next->mp_controls;
        m_screenMode = next->m_mode;
        m_screenId = newId;
    }
    // Recording is turned back on for later changes after NavigateHistory switched it off for this
    // one.
    m_recordOnLeave = true;
    mp_screen->Enter();
    UpdateHistoryButtons();
}

void CGame::UpdateHistoryButtons() {
    // A held side bar stays disabled until it is let go.
    if (m_sideBarControls.Held()) return;
    auto set = [](CButton* button, bool empty) {
        if (!button) return;
        button->mb_disabled = empty ? 1 : 0;
        // A button that becomes disabled also drops any hover or pressed look.
        if (empty) button->m_state = STATE_NORMAL;
    };
    set(m_sideBarControls.m_btnBack, mv_backHistory.empty());
    set(m_sideBarControls.m_btnForward, mv_forwardHistory.empty());
}

void CGame::NavigateHistory(int direction) {
    PageHistory* from = nullptr;
    PageHistory* to = nullptr;
    if (direction == HISTORY_BACK) {
        from = &mv_backHistory;
        to = &mv_forwardHistory;
    } else if (direction == HISTORY_FORWARD) {
        from = &mv_forwardHistory;
        to = &mv_backHistory;
    } else {
        // Any other direction value does nothing.
        return;
    }
    if (from->empty()) return;
    DebugLog(
        direction == HISTORY_BACK ? "wanting to go back, current %d" : "wanting to go forward, current %d",
        m_screenId);
    const VisitedPage target = from->back();
    from->pop_back();
    // Back from today's fixtures returns forward to the news page, where the
    // day began.
    const VisitedPage left = direction == HISTORY_BACK && m_screenId == SCREEN_TODAYS_FIXTURES
                                 ? PageOf(SCREEN_NEWS)
                                 : CurrentPage();
    // Skips pushing a page equal to the top of the other history, so repeated Back and Forward
    // steps do not stack duplicates.
    if (RecordedInHistory(m_screenId) && (to->empty() || !(to->back() == left))) PushHistory(*to, left);
    DebugLog("switching to: %d", target.m_screen);
    // Without this, the ChangeTo reached through OpenScreen would push the page left onto the back
    // history a second time. Example: back [A,B] while on C; Back pops B, pushes C onto forward
    // and opens B, leaving back [A] and forward [C].
    m_recordOnLeave = false;
    OpenScreen(target.m_screen, target.m_subject);
    for (size_t i = 0; i < mv_forwardHistory.size(); ++i) {
        DebugLog("forward pos: %d  screen %d", static_cast<int>(i), mv_forwardHistory[i].m_screen);
    }
    for (size_t i = 0; i < mv_backHistory.size(); ++i) {
        DebugLog("back pos: %d  screen %d", static_cast<int>(i), mv_backHistory[i].m_screen);
    }
}

}  // namespace ravel
