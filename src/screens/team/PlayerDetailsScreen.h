// Screen 106, the page of one player under six tabs (Details, Form, Career,
// Current, Contract, History), with links to his clubs and countries and an
// Actions menu through which the user's coach releases, renews, approaches
// or picks him for the national squad. State and actions here, drawing in
// PlayerDetailsDraw.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/menus/ScreenControls.h"
#include "season/Contracts.h"
#include "shell/Screen.h"
#include "shell/platform/Sprite.h"
#include "world/Player.h"

namespace ravel {

class CButton;
class CComboBox;
class CHotSpot;
class CPopupMenu;
class CScrollBar;

enum DetailsTab : int32_t {
    DETAILS_TAB = 99001,
    FORM_TAB = 99002,
    CURRENT_TAB = 99003,
    CAREER_TAB = 99004,
    CONTRACT_TAB = 99005,
    HISTORY_TAB = 99006,
};

// History views: odd batting, even bowling; first-class, List A, Test and
// one-day pairs in turn.
inline constexpr int HISTORY_FIRST_VIEW = 99101;
inline constexpr int HISTORY_LAST_VIEW = 99108;
inline constexpr int HISTORY_ROWS = 21;
// The personal details and their hot spots move down beside a picture.
inline constexpr int PICTURE_SHIFT = 120;

enum DetailsAction : int32_t {
    ACTION_RELEASE = 0,
    ACTION_RENEW = 1,
    ACTION_ADD_TO_SQUAD = 2,
    ACTION_REMOVE_FROM_SQUAD = 3,
    ACTION_APPROACH = 4,
};

// A performance of the player in a completed match.
struct PerformanceRef {
    int32_t m_kind = 0;  // 0 batting, 1 bowling
    int32_t m_match = 0;
    int32_t m_innings = 0;
    int32_t m_slot = 0;
};

class CPlayerDetailsScreen : public CScreen {
public:
    void Enter() override;
    // The subject: m_id, the player's id.
    void SetSubject(const ScreenSubject& subject) override { m_kept.player = subject.m_id; }
    ScreenSubject Subject() const override { return {m_kept.player}; }
    void Update() override;
    void Leave() override;
    void Render() override;
    void Reset() override { m_kept = {}; }

    // The History tab's records of the data view's kind of cricket.
    void FilterPerformanceList();
    // The approach refusal for a CanSignPlayer result; empty for 0 and codes
    // with no message.
    static std::string ApproachMessage(const Player& player, int result);

    int32_t PlayerId() const { return m_kept.player; }
    // The result of the user's latest approach to sign, to any player.
    int32_t LastApproach() const { return m_kept.lastApproach; }

    // Fresh on each visit.
    int32_t m_tab = DETAILS_TAB;
    int32_t m_historyView = HISTORY_FIRST_VIEW;
    bool mb_evenSeason = false;
    CSprite m_picture;
    int32_t m_transferTeam = 0;
    std::vector<PerformanceRef> mv_recent;
    std::vector<PlayerStats> mv_history;
    std::vector<PlayerStats> mv_filtered;
    std::vector<int32_t> mv_offers;

    // Made by Enter, freed by Leave.
    CHotSpot* m_spotNorth = nullptr;
    CHotSpot* m_spotSouth = nullptr;
    CHotSpot* m_spotCountry = nullptr;
    CHotSpot* m_spotCountry2 = nullptr;
    CComboBox* m_comboHistory = nullptr;
    CScrollBar* m_scroll = nullptr;
    CButton* m_tabs[6] = {};
    CButton* m_btnActions = nullptr;
    CPopupMenu* m_menuActions = nullptr;

private:
    // The shown player, and the latest approach's result, which the
    // Contract tab reads on any player's page.
    struct Kept {
        int32_t player = 0;
        int32_t lastApproach = SIGN_OK;
    } m_kept;
    ScreenControls m_controls;

    Player* Shown() const;
    void ShowMembership();
    void BuildActionsMenu(const Player& p);
    void PlaceSpots(int shift);
    void ShowSpots(bool shown);
    void MakeControls();
    void LoadPicture(const Player& p);
    void FindRecentPerformances(int32_t playerId);
    void ReadHistory(Player& p);
    void FindOffers(int32_t playerId);
    void ShowTab(int32_t tab);
    ContractOffer OfferToNegotiate(int renewal, int club) const;
    bool Approach(const Player& p);
    bool HandleActions();
    bool HandleLinks();
    // Drawing.
    void Availability(const Player& p, int x, int y) const;
    void DrawPersonalDetails(const Player& p) const;
    void DrawForm() const;
    void ContractPanel(const Player& p, bool north) const;
    void NorthernClubs(int top) const;
    void DrawContract(const Player& p) const;
    void DrawHistory(const Player& p) const;
};

// The details page of a player.
void OpenPlayerDetails(int32_t playerId);

}  // namespace ravel
