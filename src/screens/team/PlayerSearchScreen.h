// Screen 108, the player search: every player of the world that matches a
// part of a surname and the switches of the "Filter Search" dialog, twenty
// rows at a time in one of twenty views, sorted by a column of the view. The
// choices are the coach's between visits. Drawing in PlayerSearchDraw.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/menus/ScreenControls.h"
#include "season/PlayerSearch.h"
#include "shell/Screen.h"

namespace ravel {

class CButton;
class CComboBox;
class CDialog;
class CEditBox;
class CHotSpot;
class CScrollBar;
class CTickBox;
struct PageChoices;
struct Player;

inline constexpr int SEARCH_ROWS = 20;
inline constexpr int SEARCH_ROW_TOP = 240;
inline constexpr int SEARCH_SWITCHES = 16;
inline constexpr int SEARCH_PAGE = 8001;
inline constexpr int SEARCH_FIRST_VISIT_VIEW = 8109;  // career batting in Tests

class CPlayerSearchScreen : public CScreen {
public:
    void Enter() override;
    void Update() override;
    void Leave() override;
    void Render() override;

    // Runs the search from the controls; the list stays in table order.
    void RebuildPlayerSearch();
    // Refills "Sort by" for the view.
    void SetPlayerListColumns(int view);
    // Sorts the list by the view's column of that value; nothing for a
    // column the view lacks.
    void FillPlayerSearchList(int value);
    // The filter dialog's labels.
    void PlayerSearchFilterPanel();
    int ScrollPosition() const;

    // The coach's choices live in his profile between visits; the list, the
    // request and the view start fresh in Enter.
    std::vector<int32_t> mv_results;
    PlayerFilter m_request;
    int32_t m_view = SEARCH_FIRST_VISIT_VIEW;

    // Made by Enter, freed by Leave.
    CHotSpot* m_profileSpot = nullptr;
    CDialog* m_dialog = nullptr;
    CButton* m_btnApply = nullptr;
    CTickBox* m_ticks[SEARCH_SWITCHES] = {};
    CComboBox* m_comboCountry = nullptr;
    CHotSpot* m_rows[SEARCH_ROWS] = {};
    CEditBox* m_editName = nullptr;
    CButton* m_btnFind = nullptr;
    CComboBox* m_comboSort = nullptr;
    CComboBox* m_comboView = nullptr;
    CScrollBar* m_scroll = nullptr;
    CButton* m_btnEdit = nullptr;

private:
    ScreenControls m_controls;

    int ResultCount() const { return static_cast<int>(mv_results.size()); }
    void FitScroll();
    void FitRows();
    void SelectView(int index);
    void SelectCountry(int index);
    void MakeDialog();
    void MakeControls();
    void RestoreRequest(const PageChoices& saved);
    void RestoreList(const PageChoices& saved);
    void SearchAndSort();
    void HandleDialog();
    bool HandleRows();
    // Drawing.
    void ViewCells(const Player& p, int y) const;
    void ViewHeadings() const;
    void Rows() const;
};

}  // namespace ravel
