// The side bar: the navigation buttons down the left, Back, Forward and
// Continue along the bottom, the World Cricket, Competitions and records
// menus, and the Game Options dialog. It lives in CGame's side-bar list and
// is drawn and fed the mouse only on framed screens. CGame owns the one side
// bar of the run.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ravel {

class CButton;
class CComboBox;
class CDialog;
class CPopupMenu;
class CTickBox;
class ControlList;

inline constexpr int32_t QUESTION_NONE = 0;
inline constexpr int32_t QUESTION_EXIT = 7001;
inline constexpr size_t SIDE_BAR_BUTTONS = 11;
inline constexpr size_t SIDE_BAR_MENUS = 8;

// World Cricket menu values besides competition ids.
enum WorldCricketValue : int32_t {
    WORLD_DOMESTIC = -1,
    WORLD_RECORDS = -2,
    WORLD_TOUR_BASE = 600,         // + the tour's index in the tour table
    WORLD_TOURNAMENT_BASE = 4000,  // + the tournament's competition id
    WORLD_TOURNAMENT_END = 8000,
};

class CSideBar {
public:
    CSideBar() = default;
    ~CSideBar() { Release(); }
    CSideBar(const CSideBar&) = delete;
    CSideBar& operator=(const CSideBar&) = delete;

    // Makes the buttons, menus and the options dialog (the skin list read
    // from gfx\gui); AddControls puts them into the list in their drawing
    // order. Release destroys them.
    void Build();
    void AddControls(ControlList& list);
    void Release();

    // The side bar's share of a game tick, after the screen's Update.
    void Handle();

    // A screen that must be left by its own buttons holds the side bar from
    // its Enter to its Leave: every button is disabled and Back and Forward
    // no longer follow the histories. Letting go gives each button the state
    // it had and Back and Forward the state of their histories. A second
    // hold is ignored.
    void Hold();
    void LetGo();
    bool Held() const { return m_hold.held; }

    // Asks "Are you sure you wish to exit?"; the answer is read by the game tick.
    void ConfirmExit();
    void HideButtons();
    void ShowButtons();  // the options dialog stays hidden
    // "MENU" over the side bar's buttons while they show; a screen that hides
    // them (the live match view) has the panel's top to itself.
    void DrawLabel() const;

    // A new career: the side bar as it was built, with its menus and the
    // options dialog closed, the menus that follow the user's side empty and
    // every button enabled but Back and Forward. What a shown screen set (a
    // hold, hidden buttons) stays until it is left.
    void Reset();

    CButton* m_btnMain = nullptr;
    CButton* m_btnSquad = nullptr;
    CButton* m_btnCompetitions = nullptr;
    CButton* m_btnPlayerSearch = nullptr;
    CButton* m_btnWorldCricket = nullptr;
    CButton* m_btnOptions = nullptr;
    CButton* m_btnJobs = nullptr;
    CButton* m_btnExit = nullptr;
    CButton* m_btnBack = nullptr;
    CButton* m_btnForward = nullptr;
    CButton* m_btnContinue = nullptr;

    CPopupMenu* m_menuWorldCricket = nullptr;
    CPopupMenu* m_menuCompetitions = nullptr;
    CPopupMenu* m_menuDomestic = nullptr;
    CPopupMenu* m_menuRecords = nullptr;
    CPopupMenu* m_menuFirstClassRecords = nullptr;
    CPopupMenu* m_menuListARecords = nullptr;
    CPopupMenu* m_menuTestRecords = nullptr;
    CPopupMenu* m_menuOdiRecords = nullptr;

    CDialog* m_dlgOptions = nullptr;
    CButton* m_btnOptionsDone = nullptr;
    CTickBox* m_tickAutosave = nullptr;
    CTickBox* m_tickSounds = nullptr;
    CComboBox* m_comboSkin = nullptr;

    int32_t m_pendingQuestion = QUESTION_NONE;

private:
    // The hold of a screen that must be left by its own buttons, with
    // whether each button was disabled before it.
    struct SideBarHold {
        bool held = false;
        uint8_t wasDisabled[SIDE_BAR_BUTTONS] = {};
    } m_hold;
    ControlList* mp_list = nullptr;

    void BuildOptionsDialog();
    void DrawOptionsLabels() const;
    bool HandleOptionsDialog();
    void SwitchSkin();
    bool HandleWorldCricketMenus();
    bool HandleCompetitionMenus();
    void FillRecordsMenus();
    bool ExitQuestionQueued() const;
};

}  // namespace ravel
