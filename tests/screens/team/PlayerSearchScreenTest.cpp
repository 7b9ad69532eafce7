// The player search screen over a small world: the first visit's view and
// order, a name search, the filter dialog and the choices kept between
// visits.
#include "TeamFixture.h"
#include "screens/menus/ScreenControls.h"
#include "screens/team/PlayerSearchScreen.h"
#include "shell/gui/Button.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/EditBox.h"
#include "shell/gui/ScrollBar.h"

namespace ravel {
namespace {

using PS = CPlayerSearchScreen;

// BANGLADESH is the country id the filter test expects in the request after picking the country
// drop-down's item 2; SetUp registers it under that name so the drop-down can list it.
constexpr int BANGLADESH = 10;
// YELLOW and WHITE are compared against DrawnText::colour to tell the top average from a row with
// no figure.
constexpr uint32_t YELLOW = 0xffffff00u;
constexpr uint32_t WHITE = 0xffffffffu;

class PlayerSearchScreenTest : public TeamPageDriver {
protected:
    static PS& Search() { return TheScreen<PS>(); }
    void SetUp() override {
        TeamPageDriver::SetUp();
        AddCountry(BANGLADESH, "Bangladesh");
        // Surname, country, favourite position, Test runs and completed innings.
        const struct {
            const char* surname;
            int country;
            int position;
            int runs;
            int outs;
        } players[] = {
            {"Marsh", 2, 1, 400, 10}, {"Carter", BANGLADESH, 4, 900, 10},
            {"Hardy", 2, 5, 0, 0},    {"Barlow", BANGLADESH, 2, 300, 10},
            {"Quill", 3, 9, 50, 0},   {"Larkin", BANGLADESH, 7, 0, 2},
        };
        // Each id is the player's index in g_world.mv_players at the moment he is pushed, and ids
        // keeps them in table order, so ids[5] is Larkin.
        for (const auto& p : players) {
            Player player;
            player.m_id = static_cast<int32_t>(g_world.mv_players.size());
            std::snprintf(player.m_firstName, sizeof player.m_firstName, "Arthur");
            std::snprintf(player.m_surname, sizeof player.m_surname, "%s", p.surname);
            std::snprintf(player.m_initials, sizeof player.m_initials, "A");
            player.m_country = p.country;
            player.m_batPosition = p.position;
            PlayerStats& tests = player.m_stats[STATS_CAREER_TEST];
            // Innings are outs + 1 with one not out, so completed innings equal outs and the
            // average is runs / outs. Carter is 900 / 10 = 90.00, Marsh 40.00, Barlow 30.00 and
            // Larkin 0 / 2 = 0.00. Hardy (0 outs) and Quill (50 runs, 0 outs) have no average.
            tests.m_matches = tests.m_innings = p.outs + 1;
            tests.m_notOuts = 1;
            tests.m_runs = p.runs;
            g_world.mv_players.push_back(player);
            ids.push_back(player.m_id);
        }
        Appoint(CLUB_A);
        // Empties the screen's result list so the first visit's list comes from OpenSearch alone.
        Search().mv_results.clear();
    }

    void OpenSearch() {
        m_game->ChangeScreen(SCREEN_PLAYER_SEARCH);
        Idle(2);
    }
    // Turns the current results into surnames in list order, so tests compare whole orders at
    // once.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int32_t id : Search().mv_results) names.push_back(PlayerById(id)->m_surname);
        return names;
    }
    void TypeName(const char* text) {
        // The tap on the edit box comes before typing, so the headless input's text goes into the
        // name field.
        Tap(Search().m_editName);
        m_system->HeadlessInput()->TypeText(text);
        Idle();
    }
    // A control of the dialog, placed within it.
    void TapInDialog(const CControl* control) {
        Idle(2);
        // Dialog controls hold positions relative to the dialog below its title bar, so the
        // dialog's origin and TITLE_HEIGHT are added. The +5 lands just inside the control's
        // top-left corner.
        ClickAt(Search().m_dialog->m_x + control->m_x + 5,
                Search().m_dialog->m_y + TITLE_HEIGHT + control->m_y + 5);
        Idle();
    }
    void Toggle(int index) { TapInDialog(Search().m_ticks[index]); }
    // Opens the dialog's drop-down and picks its item at that index.
    void ChooseInDialog(CComboBox* combo, int index) {
        TapInDialog(combo);
        Idle(2);
        ASSERT_EQ(combo->m_comboState, COMBO_OPEN);
        // The open list starts below the collapsed box; each item is ITEM_HEIGHT tall and +10 aims
        // inside the row. Index 2 is the third item.
        ClickAt(Search().m_dialog->m_x + combo->m_x + 40, Search().m_dialog->m_y + TITLE_HEIGHT + combo->m_y +
                                                              combo->m_collapsedHeight + ITEM_HEIGHT * index +
                                                              10);
        Idle();
    }

    std::vector<int32_t> ids;
};

TEST_F(PlayerSearchScreenTest, FirstVisitListsTestBattingByAverageWithNoInningsLast) {
    OpenSearch();
    EXPECT_EQ(Search().m_view, 8109);
    EXPECT_STREQ(Search().m_comboView->m_caption, "Career Batting Tests");
    EXPECT_STREQ(Search().m_comboSort->m_caption, "Average");
    // By average, high to low: 90, 40, 30, 0. Hardy and Quill, with no completed innings, come
    // after every figure.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Carter", "Marsh", "Barlow", "Larkin", "Hardy", "Quill"}));
    Frame();
    EXPECT_TRUE(Drawn("Found: 6 players"));
    const DrawnText* best = TextAt(690, SEARCH_ROW_TOP);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->text, "90.00");
    EXPECT_EQ(best->colour, YELLOW);
    // The fourth row (index 3) is Larkin, whose 0 runs over 2 outs is drawn as 0.00. The fifth row
    // is Hardy, drawn as "-" in white.
    const DrawnText* zero = TextAt(690, SEARCH_ROW_TOP + 3 * 20);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->text, "0.00");  // an average of nought is a figure
    const DrawnText* none = TextAt(690, SEARCH_ROW_TOP + 4 * 20);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text, "-");
    EXPECT_EQ(none->colour, WHITE);
    Shot("search_first_visit.png");
}

TEST_F(PlayerSearchScreenTest, FindAndApplySortTheFoundPlayersByTheShownKey) {
    OpenSearch();
    TypeName("ar");
    Tap(Search().m_btnFind);
    Idle();
    EXPECT_STREQ(Search().m_comboSort->m_caption, "Average");
    // Every surname containing "ar" matches. Quill has none and drops out; the rest keep the
    // average order.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Carter", "Marsh", "Barlow", "Larkin", "Hardy"}));

    Tap(Search().m_btnEdit);
    ASSERT_TRUE(Search().m_dialog->mb_visible);
    Toggle(0);  // "Openers" off
    EXPECT_FALSE(Search().m_ticks[0]->mb_ticked);
    ChooseInDialog(Search().m_comboCountry, 2);
    EXPECT_STREQ(Search().m_comboCountry->m_caption, "Bangladesh");
    Frame();
    Shot("search_filter_dialog.png");
    TapInDialog(Search().m_btnApply);
    EXPECT_FALSE(Search().m_dialog->mb_visible);
    EXPECT_EQ(Search().m_request.m_nationality, BANGLADESH);
    // Of the Bangladeshis only Barlow, who favours position 2, is expected to drop out once
    // Openers is off.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Carter", "Larkin"}));
    Frame();
    EXPECT_TRUE(Drawn("Found: 2 players"));

    // A row below the last result opens nothing; a result opens his page.
    ClickAt(400, SEARCH_ROW_TOP + 2 * 20 + 5);
    Idle();
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER_SEARCH);
    Tap(Search().m_rows[1]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
    EXPECT_EQ(SubjectOf(SCREEN_PLAYER).m_id, ids[5]);

    // Back again: everything as it was left.
    OpenSearch();
    EXPECT_STREQ(Search().m_editName->m_caption, "ar");
    EXPECT_FALSE(Search().m_ticks[0]->mb_ticked);
    // Only tick 0 was changed, so tick 1 keeps its first-visit state.
    EXPECT_TRUE(Search().m_ticks[1]->mb_ticked);
    EXPECT_STREQ(Search().m_comboCountry->m_caption, "Bangladesh");
    EXPECT_EQ(Search().m_comboCountry->m_selected, 2);
    EXPECT_STREQ(Search().m_comboSort->m_caption, "Average");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Carter", "Larkin"}));
}

TEST_F(PlayerSearchScreenTest, ViewChangeRefillsSortByButKeepsTheOrder) {
    OpenSearch();
    const std::vector<std::string> before = Names();
    Choose(Search().m_comboView, 0);  // "Basic"
    EXPECT_EQ(Search().m_view, SEARCH_BASIC);
    EXPECT_STREQ(Search().m_comboSort->m_caption, "Name");
    EXPECT_EQ(Search().m_comboSort->ItemCount(), 7);
    // Changing the view refills the sort list with the Basic keys and shows "Name", yet the list
    // is not re-sorted.
    EXPECT_EQ(Names(), before);
    Choose(Search().m_comboSort, 3);  // "Nation"
    EXPECT_STREQ(Search().m_comboSort->m_caption, "Nation");
    // Nation sorts by country id: country 2 first, Quill's 3 between, Bangladesh's 10 last.
    EXPECT_EQ(PlayerById(Search().mv_results.front())->m_country, 2);
    EXPECT_EQ(PlayerById(Search().mv_results.back())->m_country, BANGLADESH);
    Frame();
    EXPECT_TRUE(Drawn("Bowling Style"));
    Shot("search_basic.png");

    // A saved view position that no longer names an entry is not restored.
    m_game->ChangeScreen(SCREEN_NEWS);
    // The page is left first, then the saved page state is overwritten: view index 99, sort index
    // -4 and nationality 42 lie outside any drop-down. Re-entering falls back to the first-visit
    // view and country item 0.
    g_userCoaches[0].m_searchPage.m_viewIndex = 99;
    g_userCoaches[0].m_searchPage.m_sortIndex = -4;
    g_userCoaches[0].m_searchPage.m_search.m_nationality = 42;
    OpenSearch();
    EXPECT_STREQ(Search().m_comboView->m_caption, "Career Batting Tests");
    EXPECT_EQ(Search().m_comboCountry->m_selected, 0);
}

TEST_F(PlayerSearchScreenTest, OneResultReadsSingularAndNoScrollingPastIt) {
    OpenSearch();
    // The lower-case "quill" still finds Quill, so the name match ignores case.
    TypeName("quill");
    Tap(Search().m_btnFind);
    Idle();
    Frame();
    EXPECT_TRUE(Drawn("Found: 1 player"));
    EXPECT_TRUE(Search().m_scroll->mb_disabled);
    TickWheel(-1);
    EXPECT_EQ(Search().ScrollPosition(), 0);
    TypeName("zzz");
    Tap(Search().m_btnFind);
    Idle();
    Frame();
    // The count reads "players" for zero as well as for many.
    EXPECT_TRUE(Drawn("Found: 0 players"));
}

TEST_F(PlayerSearchScreenTest, OnlyAvailablePlayersNeedsAClubJob) {
    // Both the staff record and the user coach's own copy lose the club job before the page opens.
    StaffMemberById(USER_COACH)->m_clubJob = 0;
    g_userCoaches[0].m_staff.m_clubJob = 0;
    OpenSearch();
    EXPECT_TRUE(Search().m_ticks[15]->mb_disabled);
    EXPECT_FALSE(Search().m_ticks[15]->mb_ticked);
}

}  // namespace
}  // namespace ravel
