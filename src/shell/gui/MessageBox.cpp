/*
 * Keeps a queue of messages and shows them one at a time in a modal dialog, with only the buttons
 * of each message's kind. Create builds the dialog and its five buttons into a control list. After
 * that, Pump opens the first unanswered entry when nothing is open. HandleButtons turns a click,
 * Return or Escape into m_answer and calls Close, which erases the entry at m_index and hides the
 * dialog. m_index ties the shown text to its queue entry, so the queue must not shift under an
 * open box.
 */
#include "shell/gui/MessageBox.h"

#include <algorithm>

#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/Dialog.h"
#include "shell/platform/Keys.h"
#include "shell/platform/System.h"

namespace ravel {

namespace {

using MB = CMessageBox;

constexpr int BOX_WIDTH = 440;
constexpr int TEXT_MARGIN = 10;  // between the box's sides and its text

// One button of the box. The rows of BOX_BUTTONS follow the Button enum, so row i, mp_buttons[i]
// and the YES test in HandleButtons all name the same button.
struct BoxButton {
    const char* caption;
    int x, y;
    int32_t kind;
    int32_t answer;
    bool onReturn;  // the default button
    bool onEscape;  // the button that says no, or the only one
};

// A kind shows only its own rows: MSG_YES_NO shows Yes at x 60 and No at x 240, and MSG_OK shows
// only the single OK at x 150.
constexpr BoxButton BOX_BUTTONS[MB::BUTTONS] = {
    {"OK", 150, 80, MSG_OK, ANSWER_OK, true, true},
    {"OK", 60, 80, MSG_OK_CANCEL, ANSWER_OK_CANCEL, true, false},
    {"Cancel", 240, 80, MSG_OK_CANCEL, ANSWER_CANCEL, false, true},
    {"Yes", 60, 80, MSG_YES_NO, ANSWER_YES, true, false},
    {"No", 240, 80, MSG_YES_NO, ANSWER_NO, false, true},
};

bool KnownKind(int32_t kind) {
    return kind == MSG_OK || kind == MSG_YES_NO || kind == MSG_OK_CANCEL;
}

// A key pressed in this tick; one held since before the box opened answers
// nothing, and one press answers one message.
bool Pressed(int key) {
    return g_system && g_system->KeyPressed(key);
}

}  // namespace

void CMessageBox::Queue(const char* text, int kind) {
    QueuedMessage entry;
    CopyText(entry.text, sizeof entry.text, text);
    entry.kind = kind;
    // Only unanswered entries are kept, so the queue grows by waiting messages alone.
    std::erase_if(mv_queue, [](const QueuedMessage& m) { return m.answered != 0; });
    mv_queue.push_back(entry);
}

void CMessageBox::Create(ControlList& list) {
    // A second Create first takes the old dialog out of its list and deletes it.
    Release();
    auto* dialog = new CDialog;
    dialog->SetRect(292, 324, BOX_WIDTH, 150);
    dialog->SetCaption("Ravelstone");
    dialog->m_locked = 1;
    dialog->mb_closeZone = 0;
    dialog->mb_visible = 0;
    // The lambda captures nothing, so it reaches the box through g_game and draws the text of the
    // game's own box.
    dialog->mp_drawCallback = [] { g_game->MessageBox().DrawText(); };
    mp_dialog = dialog;
    mp_list = &list;
    list.AddControl(dialog);
    for (int i = 0; i < BUTTONS; ++i) {
        auto* button = new CButton;
        button->SetCaption(BOX_BUTTONS[i].caption);
        button->SetRect(BOX_BUTTONS[i].x, BOX_BUTTONS[i].y, 110, 30);
        mp_buttons[i] = button;
        dialog->AddChild(button);
    }
}

void CMessageBox::Release() {
    if (mp_list && mp_dialog) std::erase(mp_list->mv_controls, static_cast<CControl*>(mp_dialog));
    mp_list = nullptr;
    delete mp_dialog;
    mp_dialog = nullptr;
    for (CButton*& button : mp_buttons) {
        delete button;
        button = nullptr;
    }
}

bool CMessageBox::IsOpen() const {
    return mp_dialog && mp_dialog->mb_visible;
}

// The open box lies above every other control of its list.
void CMessageBox::BringToFront() {
    if (!mp_list) return;
    auto& controls = mp_list->mv_controls;
    auto it = std::find(controls.begin(), controls.end(), mp_dialog);
    if (it == controls.end()) return;
    // Erasing before push_back keeps exactly one entry of the dialog in the list.
    controls.erase(it);
    controls.push_back(mp_dialog);
}

void CMessageBox::Pump() {
    if (!mp_dialog || mp_dialog->mb_visible) return;
    // m_index is reset before the search; with an empty queue it stays 0, which IndexInQueue
    // rejects.
    m_index = 0;
    auto it =
        std::find_if(mv_queue.begin(), mv_queue.end(), [](const QueuedMessage& m) { return !m.answered; });
    if (it == mv_queue.end()) return;
    m_index = static_cast<int32_t>(it - mv_queue.begin());
    // An unknown kind is never shown; it holds up the queue behind it.
    if (!KnownKind(it->kind)) return;
    CopyText(m_text, sizeof m_text, it->text);
    mp_dialog->mb_visible = 1;
    mp_dialog->mb_expanded = 1;  // modal: the controls behind it wait
    for (int i = 0; i < BUTTONS; ++i) {
        mp_buttons[i]->m_state = STATE_NORMAL;
        // Only the rows whose kind matches are shown, and each starts in STATE_NORMAL, so a click
        // left over from an earlier box does not answer this one.
        mp_buttons[i]->mb_visible = BOX_BUTTONS[i].kind == it->kind;
    }
    BringToFront();
}

void CMessageBox::HandleButtons() {
    const bool enter = Pressed(DIK_RETURN) || Pressed(DIK_NUMPADENTER);
    const bool escape = Pressed(DIK_ESCAPE);
    for (int i = 0; i < BUTTONS; ++i) {
        const CButton* button = mp_buttons[i];
        if (!button) continue;
        const BoxButton& def = BOX_BUTTONS[i];
        // Keys act only on visible buttons: Escape on a yes/no box skips the hidden single OK (row
        // 0) and lands on No (row 4), giving ANSWER_NO.
        const bool key = button->mb_visible && ((enter && def.onReturn) || (escape && def.onEscape));
        if (button->m_state == STATE_CLICKED || key) {
            m_answer = def.answer;
            Close(i == YES);
            return;
        }
    }
}

bool CMessageBox::IndexInQueue() const {
    return m_index >= 0 && m_index < static_cast<int32_t>(mv_queue.size());
}

void CMessageBox::Close(bool yesPressed) {
    if (IndexInQueue()) mv_queue.erase(mv_queue.begin() + m_index);
    if (yesPressed && g_game) {
        // The only question is the exit question: the game ends here.
        g_game->m_running = false;
        ChangeScreen(SCREEN_START_MENU);
        return;
    }
    m_index = -1;
    m_text[0] = '\0';
    if (mp_dialog) {
        mp_dialog->mb_visible = 0;
        mp_dialog->mb_expanded = 0;
        mp_dialog->m_state = STATE_NORMAL;
    }
}

void CMessageBox::Reset() {
    // The shown entry survives as the only one, at index 0, so its later Close erases the right
    // entry.
    if (IsOpen() && IndexInQueue()) {
        const QueuedMessage shown = mv_queue[static_cast<size_t>(m_index)];
        mv_queue.assign(1, shown);
        m_index = 0;
    } else {
        mv_queue.clear();
        m_index = -1;
    }
    m_answer = 0;
}

void CMessageBox::DrawText() const {
    const CDialog* d = mp_dialog;
    g_system->DrawTextInRect(d->m_x + TEXT_MARGIN, d->m_y + 30, d->m_x + d->m_width - TEXT_MARGIN,
                             d->m_y + d->m_height - TEXT_MARGIN, ALIGN_LEFT, 0xffffffff, MessageFont(), "%s",
                             m_text);
}

CFont* MessageFont() {
    return g_system ? g_system->mp_systemFont.get() : nullptr;
}

int MessageLineWidth() {
    // With the 440 width and a margin of 10 on each side, a line holds 420 pixels.
    return BOX_WIDTH - 2 * TEXT_MARGIN;
}

void CMessageBox::DrawAlone() const {
    if (IsOpen()) mp_dialog->Draw();
}

void CMessageBox::DispatchAlone(int x, int y, uint8_t leftDown, uint8_t rightDown) {
    if (!IsOpen() || !MouseFree(leftDown)) return;
    DispatchToControl(*mp_dialog, x, y, leftDown, rightDown, FirstDispatchKey(), ShiftCode());
}

}  // namespace ravel
