// The game's modal message box: messages queue up and are shown one at a
// time, each with the buttons of its kind; the answer stays readable until
// the next one. CGame owns the one box of the run.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Services.h"

namespace ravel {

class CButton;
class CDialog;
class CFont;
class ControlList;

enum MessageAnswer : int32_t {
    ANSWER_OK = 301,         // the single OK
    ANSWER_OK_CANCEL = 302,  // OK beside Cancel
    ANSWER_CANCEL = 303,
    ANSWER_YES = 304,
    ANSWER_NO = 305,
};

inline constexpr int MESSAGE_TEXT_SIZE = MESSAGE_TEXT_LIMIT + 1;

struct QueuedMessage {
    char text[MESSAGE_TEXT_SIZE] = {};
    int32_t kind = MSG_OK;
    uint8_t answered = 0;
};

class CMessageBox {
public:
    enum Button { SINGLE_OK, OK_OF_OK_CANCEL, CANCEL, YES, NO, BUTTONS };

    CMessageBox() = default;
    ~CMessageBox() { Release(); }
    CMessageBox(const CMessageBox&) = delete;
    CMessageBox& operator=(const CMessageBox&) = delete;

    // Queues a message: what ShowMessage does once the shell's services are
    // installed. Answered entries leave the queue first; text longer than
    // 255 characters is cut.
    void Queue(const char* text, int kind);
    // Builds the box into the list (the side bar's); Release destroys it.
    void Create(ControlList& list);
    void Release();
    // Once a tick: opens the first waiting message when none is open.
    void Pump();
    // While open: a clicked button, Return (the default: OK or Yes) or
    // Escape (No, Cancel or the single OK) answers it.
    void HandleButtons();
    void Close(bool yesPressed);
    bool IsOpen() const;
    // Full-screen screens draw no side bar and feed it no mouse; the box is
    // served through these there, so a question never waits unseen.
    void DrawAlone() const;
    void DispatchAlone(int x, int y, uint8_t leftDown, uint8_t rightDown);
    // A new career: no message waits and no answer stands. A message on
    // screen stays until it is answered (an exit question asked while the
    // world loads is still the player's).
    void Reset();

    CDialog* Dialog() const { return mp_dialog; }
    CButton* ButtonAt(int button) const { return mp_buttons[button]; }
    const std::vector<QueuedMessage>& Waiting() const { return mv_queue; }
    // The answer of the last message closed, 0 before any or after a reset;
    // ForgetAnswer makes way for a new question.
    int32_t Answer() const { return m_answer; }
    void ForgetAnswer() { m_answer = 0; }
    // The open message's text; empty while none is open.
    const char* Text() const { return m_text; }
    // Queue position of the open message (or of a message of an unknown
    // kind that holds up the queue); -1 after a close.
    int32_t Index() const { return m_index; }

private:
    void DrawText() const;
    void BringToFront();
    // m_index names an entry of the queue.
    bool IndexInQueue() const;

    CDialog* mp_dialog = nullptr;
    CButton* mp_buttons[BUTTONS] = {};
    ControlList* mp_list = nullptr;
    int32_t m_answer = 0;
    char m_text[MESSAGE_TEXT_SIZE] = {};
    int32_t m_index = -1;
    std::vector<QueuedMessage> mv_queue;
};

// The font of a message's text and the width of its lines, for a caller that
// fits a long word (a path) to a line.
CFont* MessageFont();
int MessageLineWidth();

}  // namespace ravel
