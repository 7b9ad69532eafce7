// The scorecard, today's scoreboard and fixtures, and the match player over
// the match engine's small world: the views and their rows, saving the HTML
// card, the routes into the scorecard, the filters' lists on screen, and a
// day's highlights played back.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "MatchViewFixture.h"
#include "match/HighlightsFile.h"
#include "screens/TextBoxes.h"
#include "screens/match/MatchPlayerScreen.h"
#include "screens/match/ScorecardScreen.h"
#include "screens/match/TodaysScreens.h"
#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "screens/menus/ScreenTable.h"
#include "season/DayMachine.h"
#include "season/TodaysLists.h"
#include "shell/Settings.h"
#include "shell/gui/FileDialog.h"
#include "shell/gui/MessageBox.h"
#include "shell/platform/Keys.h"
#include "world/Folders.h"
#include "world/Paths.h"

namespace ravel {
namespace {

// Drives the scorecard, today's scoreboard and fixtures, and the match player through the headless
// game and checks the drawn text, the controls' states and the files they write. SetUp points the
// output folder at a fresh temporary folder named with the process id, and TearDown removes it
// after returning to the competition screen. Both reset the match player screen, so no test
// inherits its clips. Matches come from the test world's helpers, and some tests fill innings by
// hand to reach follow-ons, bonus points and tall blocks. Helpers find controls by caption, choose
// drop-down items and gather what the message box said.
class MatchScreensTest : public MatchViewTest {
protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        // The process id in the name keeps concurrent test runs out of each other's folders.
        m_folder = std::filesystem::temp_directory_path() / ("ravel_out_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        Folders().m_output = m_folder.string();
        TheScreen<CMatchPlayerScreen>().Reset();
    }
    void TearDown() override {
        // Changes screen only when needed, so a test that ended elsewhere leaves the screen it
        // owns before the folder goes.
        if (m_game->m_screenId != SCREEN_COMPETITION) m_game->ChangeScreen(SCREEN_COMPETITION);
        std::filesystem::remove_all(m_folder);
        TheScreen<CMatchPlayerScreen>().Reset();
        MatchViewTest::TearDown();
    }
    // A one-day match between the two clubs, played to its end.
    static Match& PlayedOneDayMatch() {
        Match& match = test::StartComputerMatch(test::COMP_ONE_DAY);
        test::PlayToEnd(match);
        return match;
    }
    // Joins the message on show with every queued one, so a check finds a message whether it has
    // been shown yet or is still waiting.
    std::string Said() const {
        std::string said = TheMessageBox().Text();
        for (const QueuedMessage& q : TheMessageBox().Waiting()) said += q.text;
        return said;
    }
    // Like Pick in the state test: the last item with the value wins, and with no match the old
    // selection stays but is still marked as chosen.
    void ChooseItem(CComboBox* combo, int value) {
        for (int i = 0; i < combo->ItemCount(); ++i)
            if (combo->mv_items[i].m_value == value) combo->m_selected = i;
        combo->m_comboState = COMBO_CHOSEN;
        Idle();
    }
    template <class T>
    T* ListedOf(const char* caption) const {
        for (CControl* c : Listed())
            if (std::strcmp(c->m_caption, caption) == 0) return dynamic_cast<T*>(c);
        return nullptr;
    }
    std::filesystem::path m_folder;
};

TEST_F(MatchScreensTest, OpeningAScorecardByListAndById) {
    Match& done = PlayedOneDayMatch();
    // After RetireMatch(0) the played match is the one entry the cases expect in the completed
    // list, and the first-class match started next is the one in progress.
    RetireMatch(0);
    Match& going = test::StartComputerMatch(test::COMP_FC);
    struct Case {
        const char* name;
        int list, index, screen, subjectList;
    };
    const Case cases[] = {
        {"completed match", MATCH_LIST_COMPLETED, 0, SCREEN_SCORECARD, MATCH_LIST_COMPLETED},
        {"match in progress", MATCH_LIST_IN_PROGRESS, 0, SCREEN_SCORECARD, MATCH_LIST_IN_PROGRESS},
        {"any other list is the matches in progress", 7, 0, SCREEN_SCORECARD, MATCH_LIST_IN_PROGRESS},
        {"a bad index opens the news page", MATCH_LIST_COMPLETED, 1, SCREEN_NEWS, 0},
        {"a negative index", MATCH_LIST_IN_PROGRESS, -1, SCREEN_NEWS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game->ChangeScreen(SCREEN_COMPETITION);
        OpenScorecard(c.list, c.index);
        EXPECT_EQ(m_game->m_screenId, c.screen);
        // A subjectList of 0 marks the cases that end on the news page, where no subject is
        // checked.
        if (c.subjectList) {
            EXPECT_EQ(SubjectOf(SCREEN_SCORECARD).m_kind, c.subjectList);
        }
    }
    m_game->ChangeScreen(SCREEN_COMPETITION);
    // The second open by id comes straight from the open scorecard, so it must replace the subject
    // without a screen change between.
    OpenScorecardByMatchId(going.mi_id);
    EXPECT_EQ(ScorecardMatch(), &going);
    OpenScorecardByMatchId(done.mi_id);
    EXPECT_EQ(ScorecardMatch(), &done);
    m_game->ChangeScreen(SCREEN_COMPETITION);
    // An id with no match leaves the game on the screen it was on.
    OpenScorecardByMatchId(9999);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION) << "no match with the id: nothing happens";
}

TEST_F(MatchScreensTest, TheViewsOfAOneDayMatch) {
    Match& match = PlayedOneDayMatch();
    OpenScorecard(MATCH_LIST_IN_PROGRESS, 0);
    Idle(2);
    Frame();
    EXPECT_EQ(TheScreen<CScorecardScreen>().mi_view, VIEW_SUMMARY);
    // The summary's result line must read what the match itself reports.
    EXPECT_EQ(TextAt(611, 658), match.ResultText());
    CButton* first = ListedOf<CButton>(SideName(match.m_innings[0].mi_battingTeam));
    CButton* second = ListedOf<CButton>(SideName(match.m_innings[1].mi_battingTeam));
    ASSERT_NE(first, nullptr) << "the wide tabs are named after the batting sides";
    ASSERT_NE(second, nullptr);
    // The two tabs of a one-day match are drawn wide, 306 pixels.
    EXPECT_EQ(first->m_width, 306);
    // A one-day match hides the third and fourth innings tabs, whereas a longer match shows them
    // disabled.
    EXPECT_FALSE(ListedOf<CButton>("Innings 3")->mb_visible);
    EXPECT_FALSE(ListedOf<CButton>("Innings 4")->mb_visible);
    Shot("scorecard_1_summary.png");

    Tap(second);
    // The innings views count up from VIEW_INNINGS_1, so the second side's tab gives
    // VIEW_INNINGS_1 + 1.
    EXPECT_EQ(TheScreen<CScorecardScreen>().mi_view, VIEW_INNINGS_1 + 1);
    Frame();
    EXPECT_EQ(TextAt(230, 400), "Extras");
    // The total drawn at this spot is the shown innings' total, here innings index 1.
    EXPECT_EQ(TextAt(800, 420), std::to_string(InningsTotal(match.m_innings[1])));
    Shot("scorecard_2_batting.png");

    // The bowling card: a row and a hot spot per bowling order entry that bowled.
    CComboBox* card = ListedOf<CComboBox>("Batting Card");
    ASSERT_NE(card, nullptr);
    // Value 2 gives the bowling card, 1 the partnerships and 0 the batting, as the checks after
    // each choice expect.
    ChooseItem(card, 2);
    EXPECT_EQ(TheScreen<CScorecardScreen>().mi_card, CARD_BOWLING);
    int32_t slots[SQUAD_SIZE];
    // BowlingRows fills slots with bowling order indexes and returns how many bowled.
    const int rows = BowlingRows(match, 1, slots);
    ASSERT_GE(rows, 4);
    int shown = 0;
    // Counts the hot spots that are both visible and enabled; there must be exactly one for each
    // bowler who bowled.
    for (CControl* c : Listed()) {
        auto* spot = dynamic_cast<CHotSpot*>(c);
        if (spot && spot->mb_visible && !spot->mb_disabled) ++shown;
    }
    EXPECT_EQ(shown, rows);
    Frame();
    // The first row, at y 200, names the bowler in the first slot as initials, a space and the
    // surname.
    const Player* opener = PlayerById(match.m_innings[1].m_bowlers[slots[0]].mi_player);
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(TextAt(230, 200), std::string(opener->m_initials) + " " + opener->m_surname);
    Shot("scorecard_3_bowling.png");
    ChooseItem(card, 1);
    EXPECT_EQ(TheScreen<CScorecardScreen>().mi_card, CARD_PARTNERSHIPS);
    Shot("scorecard_4_partnerships.png");

    // The batting card's second row opens the batsman's page.
    ChooseItem(card, 0);
    Idle(2);
    Frame();
    CHotSpot* row = nullptr;
    for (CControl* c : Listed()) {
        // Keeps the last visible control at the second row's position; the cast gives null if it
        // is not a hot spot.
        if (c->mb_visible && c->m_x == 230 && c->m_y == 200) row = dynamic_cast<CHotSpot*>(c);
    }
    ASSERT_NE(row, nullptr);
    Tap(row);
    EXPECT_EQ(TheScreen<CScorecardScreen>().mi_view, VIEW_BATSMAN);
    // Positions count from zero, so the second row is position 1. Its figures come from
    // m_batsmen[1] of the innings shown.
    EXPECT_EQ(TheScreen<CScorecardScreen>().mi_position, 1);
    Frame();
    const BatsmanFigures& b = match.m_innings[1].m_batsmen[1];
    EXPECT_EQ(TextAt(230, 220), "Runs: " + std::to_string(BatsmanRuns(b)));
    Shot("scorecard_5_batsman.png");
}

TEST_F(MatchScreensTest, AnUnstartedInningsTabIsDisabledInALongerMatch) {
    Match& match = test::StartComputerMatch(test::COMP_FC);
    // The thirty steps leave only the first innings begun, so every later tab is disabled.
    for (int ball = 0; ball < 30; ++ball) {
        match.mi_decision = DECISION_NONE;
        match.Step();
    }
    OpenScorecard(MATCH_LIST_IN_PROGRESS, 0);
    Idle(2);
    EXPECT_FALSE(ListedOf<CButton>("Innings 1")->mb_disabled);
    for (const char* tab : {"Innings 2", "Innings 3", "Innings 4"}) {
        // In a longer match an unstarted tab stays visible but cannot be pressed.
        EXPECT_TRUE(ListedOf<CButton>(tab)->mb_disabled) << tab;
        EXPECT_TRUE(ListedOf<CButton>(tab)->mb_visible) << tab;
    }
    Shot("scorecard_6_first_class.png");
}

// The visitors follow on: their second innings (slot 3) is played before the
// chase (slot 2), and the summary and the tabs show them in that order.
TEST_F(MatchScreensTest, AFollowOnIsShownInTheOrderItWasPlayed) {
    Match& match = test::StartComputerMatch(test::COMP_FC);
    // The home side makes 400 all out and the visitors 150 all out, 250 behind. The follow-on
    // state is then set by hand rather than by the engine.
    Fill(match, 0, 400, 10, 600);
    Fill(match, 1, 150, 10, 300);
    match.mi_followOnState = INNINGS_FOLLOW_ON;
    Fill(match, 3, 300, 10, 400);
    // Each reopen starts from the competition screen, so the scorecard is entered again and reads
    // the match anew.
    const auto reopen = [this] {
        m_game->ChangeScreen(SCREEN_COMPETITION);
        OpenScorecard(MATCH_LIST_IN_PROGRESS, 0);
        Idle(2);
        Frame();
    };
    reopen();
    EXPECT_FALSE(ListedOf<CButton>("Innings 3")->mb_disabled) << "the follow-on was played third";
    EXPECT_TRUE(ListedOf<CButton>("Innings 4")->mb_disabled) << "the chase has not begun";
    EXPECT_EQ(TextAt(230, 408), SideName(test::AWAY)) << "the follow-on in the third block";
    EXPECT_EQ(TextAt(565, 423), "Following on");

    // The chase is slot 2 and is made current only now, after the follow-on in slot 3.
    Fill(match, 2, 20, 0, 30);
    match.mi_currentInnings = 2;
    reopen();
    struct Block {
        int y;
        const char* side;
        const char* score;
    };
    // The blocks are drawn in the order of play, 120 pixels apart: slot 3 is third at y 408 and
    // slot 2 fourth at y 528.
    const Block blocks[] = {{168, SideName(test::HOME), "400 all out"},
                            {288, SideName(test::AWAY), "150 all out"},
                            {408, SideName(test::AWAY), "300 all out"},
                            {528, SideName(test::HOME), "20/0"}};
    for (const Block& b : blocks) {
        EXPECT_EQ(TextAt(230, b.y), b.side) << b.y;
        EXPECT_EQ(TextAt(730, b.y), b.score) << b.y;
    }
    EXPECT_EQ(TextAt(565, 423), "Following on");
    // The visitors made 150 + 300 = 450 against the home side's 400, a lead of 50, so the target
    // is 51.
    EXPECT_EQ(TextAt(565, 543), "TARGET: 51");
    Shot("scorecard_follow_on.png");

    const struct {
        const char* tab;
        const char* total;
    } tabs[] = {{"Innings 3", "300"}, {"Innings 4", "20"}};
    // The third tab shows slot 3's 300 and the fourth tab slot 2's 20: the tabs, too, follow the
    // order of play.
    for (const auto& t : tabs) {
        Tap(ListedOf<CButton>(t.tab));
        Frame();
        EXPECT_EQ(TextAt(800, 420), t.total) << t.tab;
    }
}

// The summary of a match in progress: the bonus points its first innings
// have earned, and the days it has been played.
TEST_F(MatchScreensTest, TheSummaryShowsBonusPointsAndTheDaysPlayed) {
    CompetitionById(test::COMP_FC)->m_bonusRule = BONUS_FIRST_CLASS;
    Match& match = test::StartComputerMatch(test::COMP_FC);
    Fill(match, 0, 400, 10, 600);  // 5 batting points; 3 bowling to the visitors
    Fill(match, 1, 150, 10, 300);  // none; 3 bowling to the home side
    const std::string start = FormatDate(2, 5, 2006);
    struct Case {
        int daysOn;
        std::string played;
    };
    const Case cases[] = {{0, "Match Played: " + start},
                          {2, "Match Played: " + start + " - " + FormatDate(4, 5, 2006)}};
    for (const Case& c : cases) {
        // Each case resets the clock to the start and moves it on daysOn days. With none the
        // summary shows one date; with two it shows the start and the day two later.
        match.m_clock = match.m_startDate;
        for (int d = 0; d < c.daysOn; ++d) match.m_clock.NextDay();
        m_game->ChangeScreen(SCREEN_COMPETITION);
        OpenScorecard(MATCH_LIST_IN_PROGRESS, 0);
        Idle(2);
        Frame();
        EXPECT_EQ(TextAt(611, 138), c.played);
        // The home side has 5 batting points and 3 bowling points, 8 in all. The visitors have no
        // batting points and 3 bowling points, 3 in all.
        EXPECT_EQ(TextAt(860, 642), std::string(SideShortName(test::HOME)) + ": 8 b.pts");
        EXPECT_EQ(TextAt(860, 657), std::string(SideShortName(test::AWAY)) + ": 3 b.pts");
    }
    Shot("scorecard_bonus_points.png");
}

TEST_F(MatchScreensTest, SavingTheHtmlScorecard) {
    PlayedOneDayMatch();
    OpenScorecard(MATCH_LIST_IN_PROGRESS, 0);
    Tap(ListedOf<CButton>("Output to HTML"));
    CFileDialog* dialog = nullptr;
    for (CControl* c : Listed())
        if (auto* d = dynamic_cast<CFileDialog*>(c)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->mb_visible);
    // The dialog opens in the output folder, which SetUp set to the test's temporary folder.
    EXPECT_EQ(dialog->m_folder, Folders().m_output);
    Shot("scorecard_7_save.png");
    // A folder deep enough that its path is wider than the message box.
    const std::filesystem::path deep =
        m_folder / "Scorecards of the county kept apart" / "Season two thousand and six" / "First eleven";
    std::filesystem::create_directories(deep);
    // Writes the deep folder into the dialog's own buffer, cut off at its size, as though typed.
    std::snprintf(dialog->m_folder, sizeof dialog->m_folder, "%s", deep.string().c_str());
    Idle(2);
    Click(&dialog->m_okButton);
    // The name box is not touched, and the file is expected under the name scorecard.html.
    const std::filesystem::path file = deep / "scorecard.html";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<table class=\"batting\">"), std::string::npos);
    // The message says where on a line of its own, within the box: the start
    // of the path and its file name, its middle given up.
    ASSERT_FALSE(g_game->MessageBox().Waiting().empty());
    const std::string said = g_game->MessageBox().Waiting().back().text;
    const std::string lead = "Scorecard has been saved to\n";
    // rfind with a start position of 0 returns 0 only when the message begins with the lead.
    ASSERT_EQ(said.rfind(lead, 0), 0u) << said;
    const std::string line = said.substr(lead.size());
    // The path line must fit the message box's line width. It keeps the last two folders and the
    // file name, begins like the temporary folder, and marks the dropped middle with an ellipsis.
    EXPECT_LE(CSystem::TextWidth(MessageFont(), line.c_str()), MessageLineWidth()) << line;
    EXPECT_TRUE(line.ends_with("/First eleven/scorecard.html")) << line;
    EXPECT_EQ(line.rfind(m_folder.string().substr(0, 4), 0), 0u) << line;
    EXPECT_NE(line.find("..."), std::string::npos) << line;
    Idle(2);
    Frame();
    Shot("scorecard_saved_message.png");

    struct Case {
        const char* name;
        const char* file;
        bool removeFolder;
    };
    // One refusal names a file above the folder. The other removes the output folder before
    // saving.
    const Case refusals[] = {{"a name leaving the folder", "../escape.html", false},
                             {"a folder that is gone", "card.html", true}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        // The box is closed and reset before each case, so Said sees only this case's messages.
        if (TheMessageBox().IsOpen()) TheMessageBox().Close(false);
        TheMessageBox().Reset();
        if (c.removeFolder) std::filesystem::remove_all(m_folder);
        dialog->m_nameBox.SetCaption(c.file);
        // Saves straight from the dialog's state, without the OK button.
        SaveScorecardHtml();
        EXPECT_EQ(Said().find("Scorecard has been saved"), std::string::npos);
        EXPECT_FALSE(Said().empty()) << "a message says why";
        // Neither case may leave a file, either above the folder or inside it.
        EXPECT_FALSE(std::filesystem::exists(m_folder.parent_path() / "escape.html"));
        EXPECT_FALSE(std::filesystem::exists(m_folder / "card.html"));
    }
}

TEST_F(MatchScreensTest, TheScoreboardListsTheDayAndKeepsItsHighlights) {
    // The user's club plays a one-day match with real fours and sixes.
    g_userCoaches.resize(1);
    g_userCoaches[0].m_staff.m_clubJob = test::HOME;
    g_cricket.m_coachIndex = 0;
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
    match.mb_team1Human = 0;  // played by the engine alone, balls still recorded below
    test::PlayToEnd(match);
    // The human flag is restored after play, so the match counts as the user's again on the
    // scoreboard.
    match.mb_team1Human = 1;
    int boundaries = 0;
    // Counts the fours and sixes among the recorded balls; the filter checks below need at least
    // one.
    for (const BallAnimScript& s : match.mv_animScripts) boundaries += s.mi_runs == 4 || s.mi_runs == 6;
    ASSERT_GT(boundaries, 0) << "the seeded match hits a boundary";
    g_highlightFilters = HighlightFilters{};  // fours, sixes, chances, wickets, celebrations
    test::StartComputerMatch(test::COMP_FC);
    // Each competition lists the same two clubs, so the user's club appears in both leagues' rows.
    for (Competition& c : g_world.mv_competitions) c.mv_teams = {test::HOME, test::AWAY};

    SetScoreboardDate(g_cricket.m_date);
    m_game->ChangeScreen(SCREEN_TODAYS_SCOREBOARD);
    Idle(2);
    Frame();
    EXPECT_EQ(g_todaysLists.mv_scoreRows.size(), 2u) << "both leagues list the user's club first";
    EXPECT_EQ(TextAt(10, 30), "22:45");
    ASSERT_FALSE(Playback().m_list.mv_scripts.empty());
    for (const BallAnimScript& s : Playback().m_list.mv_scripts)
        EXPECT_TRUE(BallIsShown(s, g_highlightFilters)) << "only balls the filters pass";
    // The filters drop some balls, so fewer clips are listed than were recorded.
    EXPECT_LT(Playback().m_list.mv_scripts.size(), match.mv_animScripts.size());
    Shot("scoreboard_1.png");

    // A row opens the match's scorecard.
    ASSERT_TRUE(TheScreen<CTodaysScoreboardScreen>().m_rows[0]->mb_visible);
    Tap(TheScreen<CTodaysScoreboardScreen>().m_rows[0]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_SCORECARD);
    // The first row opens the match that the row's index picks out of g_currentMatches.
    EXPECT_EQ(ScorecardMatch(), g_currentMatches[static_cast<size_t>(g_todaysLists.mv_scoreRows[0])].get());

    // F3 writes the day's highlights; F2 once per press prepares them.
    m_game->ChangeScreen(SCREEN_TODAYS_SCOREBOARD);
    const size_t clips = Playback().m_list.mv_scripts.size();
    // F3 writes the day's clips to test.tv in the output folder.
    PressKey(DIK_F3);
    const std::filesystem::path written = m_folder / "test.tv";
    ASSERT_TRUE(std::filesystem::exists(written));
    // F2 is held down across three idle ticks before release, to check that a held key prepares
    // the playback only once.
    m_system->HeadlessInput()->PressKey(DIK_F2);
    Idle(3);
    m_system->HeadlessInput()->ReleaseKey(DIK_F2);
    Idle();
    EXPECT_EQ(Playback().mb_prepared, 1);
    int32_t total = 0;
    for (const BallAnimScript& s : Playback().m_list.mv_scripts) total += s.mi_length;
    // The total is exactly one sum of the clip lengths.
    EXPECT_EQ(Playback().m_list.mi_totalTicks, total) << "prepared once for a held key";

    // The match player plays the copied file: Space ends a clip, Return stops.
    TheScreen<CMatchPlayerScreen>().Reset();
    // The written file is copied under the match player's file name, and the screen is reset first
    // so it reads that file on entry.
    std::filesystem::copy_file(written, m_folder / PLAYER_FILE);
    m_game->ChangeScreen(SCREEN_MATCH_PLAYER);
    ASSERT_EQ(Playback().m_list.mv_scripts.size(), clips);
    Idle(30);
    Frame();
    EXPECT_TRUE(HighlightsWindow()->mb_visible);
    // The counter at the top starts at clip 0 of all the clips read from the file.
    EXPECT_EQ(TextAt(512, 65), "0 of " + std::to_string(clips));
    EXPECT_GT(Playback().m_list.mi_elapsedTicks, 0);
    Shot("player_1.png");
    // Space is tried only when there is a clip after the first to move to.
    if (clips > 1) {
        PressKey(DIK_SPACE);
        Idle(2);
        EXPECT_EQ(Playback().m_list.mi_currentClip, 1);
    }
    // Return stops playback, clearing prepared and going back to the first clip.
    PressKey(DIK_RETURN);
    EXPECT_EQ(Playback().mb_prepared, 0);
    EXPECT_EQ(Playback().m_list.mi_currentClip, 0);
    Tap(TheScreen<CMatchPlayerScreen>().m_exit);
    // The player's exit ends the game loop itself.
    EXPECT_FALSE(m_game->m_running);
}

TEST_F(MatchScreensTest, TheMatchPlayerWithoutAFileReadsNoClips) {
    // The fixture removed every file in SetUp, so the player screen opens with no file to read.
    m_game->ChangeScreen(SCREEN_MATCH_PLAYER);
    Idle(3);
    Frame();
    EXPECT_EQ(TextAt(512, 65), "0 of 0");
    EXPECT_EQ(TextAt(512, 80), "0 of 0");
    EXPECT_EQ(Playback().mb_prepared, 0);
    EXPECT_EQ(CurrentScript(), nullptr);
    // The playback buttons and Exit are built even with no clips.
    for (const char* caption : {"||", "<<", "|>", ">>", "Exit"})
        EXPECT_NE(ListedOf<CButton>(caption), nullptr);
}

// A tall first-class block low in the list does not run over the bottom bar:
// it waits for the scroll bar, which reaches it.
TEST_F(MatchScreensTest, TheScoreboardKeepsItsBlocksAboveTheBottomBar) {
    g_userCoaches.resize(1);
    g_userCoaches[0].m_staff.m_clubJob = test::HOME;
    g_cricket.m_coachIndex = 0;
    // Three one-day matches come first, so the first-class match, with all its innings started,
    // makes a tall block low in the list.
    for (int k = 0; k < 3; ++k) test::StartComputerMatch(test::COMP_ONE_DAY);
    for (Innings& innings : test::StartComputerMatch(test::COMP_FC).m_innings) innings.mb_started = 1;
    for (Competition& c : g_world.mv_competitions) c.mv_teams = {test::HOME, test::AWAY};
    SetScoreboardDate(g_cricket.m_date);
    m_game->ChangeScreen(SCREEN_TODAYS_SCOREBOARD);
    Idle(2);
    Frame();
    ASSERT_EQ(g_todaysLists.mv_scoreRows.size(), 4u);
    Shot("scoreboard_tall_block.png");
    // The bottom bar left of Back, Forward and Continue.
    const test::Box bar{183, 695, 650, 768};
    // No text may be drawn over the bar, either at the top of the list or scrolled to the end.
    EXPECT_EQ(test::TextsOver(m_system->HeadlessInput()->mv_texts, bar), "");
    CScrollBar* scroll = TheScreen<CTodaysScoreboardScreen>().m_scroll;
    ASSERT_TRUE(scroll->mb_visible);
    // Scrolls to the end to bring the tall block into view.
    scroll->m_position = scroll->m_max;
    Frame();
    Shot("scoreboard_tall_block_scrolled.png");
    EXPECT_EQ(test::TextsOver(m_system->HeadlessInput()->mv_texts, bar), "");
    bool secondInnings = false;
    for (const DrawnText& t : m_system->HeadlessInput()->mv_texts) secondInnings |= t.text == "2nd inn";
    EXPECT_TRUE(secondInnings) << "the tall block shows";
}

TEST_F(MatchScreensTest, TodaysFixturesStartInProgressWhenNothingStartsToday) {
    g_userCoaches.resize(1);
    g_userCoaches[0].m_staff.m_clubJob = test::HOME;
    g_cricket.m_coachIndex = 0;
    g_world.mv_competitions[1].mv_teams = {test::HOME, test::AWAY};
    test::StartComputerMatch(test::COMP_ONE_DAY);
    // With nothing starting today, the screen opens on the matches in progress and disables the
    // starting-today button.
    g_todaysFixtures.clear();
    m_game->ChangeScreen(SCREEN_TODAYS_FIXTURES);
    Idle(2);
    Frame();
    EXPECT_EQ(g_todaysLists.mi_fixtureMode, FIXTURES_IN_PROGRESS);
    EXPECT_TRUE(TheScreen<CTodaysFixturesScreen>().m_startingToday->mb_disabled);
    EXPECT_FALSE(TheScreen<CTodaysFixturesScreen>().m_inProgress->mb_disabled);
    EXPECT_EQ(g_todaysLists.mv_fixtureRows.size(), 1u);
    Shot("fixtures_1_in_progress.png");

    // Thirteen fixtures starting today: a scroll bar of range 0 to 1.
    Fixture f;
    f.m_competition = test::COMP_ONE_DAY;
    f.m_home = test::HOME;
    f.m_away = test::AWAY;
    f.m_ground = test::GROUND;
    g_todaysFixtures.assign(13, f);
    // Leaving and entering again makes the screen read the new list of thirteen and switch to
    // those starting today.
    m_game->ChangeScreen(SCREEN_COMPETITION);
    m_game->ChangeScreen(SCREEN_TODAYS_FIXTURES);
    EXPECT_EQ(g_todaysLists.mi_fixtureMode, FIXTURES_STARTING_TODAY);
    EXPECT_TRUE(TheScreen<CTodaysFixturesScreen>().m_scroll->mb_visible);
    EXPECT_EQ(TheScreen<CTodaysFixturesScreen>().m_scroll->m_max, 1);
    Shot("fixtures_2_starting_today.png");
    ChooseItem(TheScreen<CTodaysFixturesScreen>().m_filter, FILTER_INTERNATIONAL);
    // None of the thirteen fixtures passes the international filter, so the list is empty and the
    // screen draws its empty-list text.
    EXPECT_TRUE(g_todaysLists.mv_fixtureRows.empty());
    EXPECT_STREQ(TheScreen<CTodaysFixturesScreen>().m_filter->m_caption, "International");
    Frame();
    EXPECT_EQ(TextAt(230, 190), "No games to show");
}

}  // namespace
}  // namespace ravel
