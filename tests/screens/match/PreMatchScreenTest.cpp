// Before the user's match: the toss and the winner's choice on screen 117,
// and the selection window's table of bowlers and batsmen.
#include <algorithm>
#include <string>
#include <vector>

#include "MatchViewFixture.h"
#include "match/Conditions.h"
#include "screens/match/PreMatchScreen.h"

namespace ravel {
namespace {

// Looks the pre-match screen up again on each use, so a check made after ChangeScreen reads the
// screen that is showing then.
CPreMatchScreen& PM() {
    return TheScreen<CPreMatchScreen>();
}

class PreMatchScreenTest : public MatchViewTest {
protected:
    void OpenPreMatch() {
        // Two idle ticks after the change, before any test reads the screen's controls or the
        // texts it drew.
        m_game->ChangeScreen(SCREEN_PRE_MATCH);
        Idle(2);
    }
    // The texts the last frame drew.
    std::vector<DrawnText> Drawn() {
        // Renders a fresh frame first, so the list returned (a copy, by value) holds only what the
        // screen draws in its present state.
        m_game->RenderFrame();
        return m_system->HeadlessInput()->mv_texts;
    }
    bool DrewText(const std::string& text) {
        const std::vector<DrawnText> texts = Drawn();
        // The whole drawn string must equal the text; a line that only contains it does not count.
        return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
    }
    // The text drawn at a place, or "" for none.
    static std::string TextAt(const std::vector<DrawnText>& texts, int x, int y) {
        // Coordinates must match exactly and the first text found there wins, so a check for ""
        // passes only when nothing at all was drawn at that point.
        for (const DrawnText& t : texts) {
            if (t.x == x && t.y == y) return t.text;
        }
        return "";
    }
    // The pointer points into the caller's vector, so callers keep the texts in a local for as
    // long as they use the result.
    static const DrawnText* Find(const std::vector<DrawnText>& texts, const std::string& text) {
        for (const DrawnText& t : texts) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }
};

TEST_F(PreMatchScreenTest, TheTossAndTheWinnersChoice) {
    // Each case pairs the toss winner and the user's answer (1 bat, 2 bowl) with the toss result
    // the screen should record: the away side winning gives TOSS_SECOND_TEAM, the home side
    // TOSS_FIRST_TEAM.
    struct Case {
        const char* name;
        int32_t winner;
        int32_t usersChoice;  // 0 when the computer chooses
        int32_t toss;
    };
    const Case cases[] = {
        {"the computer wins", test::AWAY, 0, TOSS_SECOND_TEAM},
        {"the user wins and bats", test::HOME, 1, TOSS_FIRST_TEAM},
        {"the user wins and bowls", test::HOME, 2, TOSS_FIRST_TEAM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new untossed match; the world is rebuilt at the end of the loop
        // so the next case is not left with this one's toss.
        Match& match = MakeUntossedMatch(test::COMP_FC);
        match.mi_tossWinner = c.winner;
        OpenPreMatch();
        EXPECT_EQ(PM().mi_toss, TOSS_NOT_MADE);
        EXPECT_TRUE(DrewText("The captains are ready and the toss is about to take place."));
        // Until the coin is tossed, neither Continue nor Main menu can be pressed.
        EXPECT_FALSE(Usable(PM().m_btnContinue));
        EXPECT_FALSE(Usable(PM().m_btnMainMenu));
        Tap(PM().m_btnCoinToss);
        EXPECT_EQ(PM().mi_toss, c.toss);
        EXPECT_FALSE(Visible(PM().m_btnCoinToss));
        // When the computer wins, its choice is already made by the time the toss returns, so
        // Continue is usable at once.
        if (c.usersChoice == 0) {
            EXPECT_FALSE(Visible(PM().m_btnBat));
            EXPECT_TRUE(Usable(PM().m_btnContinue)) << "no choice of his to wait for";
            EXPECT_NE(PM().mi_choice, CHOICE_NOT_MADE);
        } else {
            EXPECT_TRUE(Usable(PM().m_btnBat));
            EXPECT_TRUE(Usable(PM().m_btnBowl));
            EXPECT_FALSE(Usable(PM().m_btnContinue)) << "until he chooses";
            EXPECT_EQ(PM().mi_choice, CHOICE_NOT_MADE);
            Tap(c.usersChoice == 1 ? PM().m_btnBat : PM().m_btnBowl);
            EXPECT_EQ(PM().mi_choice, c.usersChoice == 1 ? CHOICE_BAT : CHOICE_BOWL);
            // Batting first follows the choice: "bat" puts HOME in first, "bowl" puts AWAY in
            // first.
            EXPECT_EQ(match.mi_battingFirst, c.usersChoice == 1 ? test::HOME : test::AWAY);
            EXPECT_FALSE(Visible(PM().m_btnBat));
            EXPECT_TRUE(Usable(PM().m_btnContinue));
            EXPECT_TRUE(Usable(PM().m_btnMainMenu));
        }
        const std::string winner = match.TeamName(c.winner);
        EXPECT_TRUE(DrewText(winner + " have won the toss"));
        EXPECT_EQ(match.mi_tossWinner, c.winner);
        // Leaves the screen and clears the match lists before rebuilding, so the next
        // MakeUntossedMatch works on a clean world.
        m_game->ChangeScreen(SCREEN_COMPETITION);
        ResetMatchLists();
        test::BuildWorld();
    }
}

// A match that had its toss (under six balls, it comes back here the next
// day) keeps it: tossing again would start its first innings afresh.
TEST_F(PreMatchScreenTest, ATossMadeStandsOnReturn) {
    Match& match = MakeUserMatch(test::COMP_FC, false);
    // Four legal balls, under a full over, stand for a match that has already started and comes
    // back to this screen.
    match.CurrentInnings().mi_legalBalls = 4;
    OpenPreMatch();
    Tap(PM().m_btnCoinToss);
    EXPECT_EQ(PM().mi_toss, TOSS_FIRST_TEAM);
    // The toss returns the choice the match already holds (bowl), and the bat and bowl buttons do
    // not return.
    EXPECT_EQ(PM().mi_choice, CHOICE_BOWL);
    EXPECT_FALSE(Visible(PM().m_btnBat)) << "his choice was made";
    EXPECT_TRUE(Usable(PM().m_btnContinue));
    // The ball count is unchanged, so the first innings was not restarted.
    EXPECT_EQ(match.CurrentInnings().mi_legalBalls, 4);
    Tap(PM().m_btnContinue);
    EXPECT_EQ(m_game->m_screenId, SCREEN_MATCH_VIEW);
}

// The pitch shown is the match's own, drawn about the ground's figures when
// the match was made: what the Pitch Analysis shows before the first ball,
// not the ground's report that the side's page gave that morning.
TEST_F(PreMatchScreenTest, ThePitchIsTheMatchsOwn) {
    struct Case {
        float groundBounce, groundTurn, matchBounce, matchTurn;
        // Ground figures, the match's own figures, the words expected for the match's bounce and
        // turn, and the words the ground's report gives.
        const char *bounce, *turn, *groundsBounce, *groundsTurn;
    };
    const Case cases[] = {
        {6.0f, 2.5f, 4.5f, 0.5f, "Even", "No turn", "Bouncy", "Little turn"},
        {3.0f, 3.9f, 1.0f, 4.9f, "Very low", "Some turn", "Low", "Little turn"},
    };
    Ground* ground = GroundById(test::GROUND);
    ASSERT_NE(ground, nullptr);
    // A copy of the ground is taken before the cases change it and is put back after the loop, so
    // later tests see the ground as built.
    const Ground saved = *ground;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        ground->m_bounce = c.groundBounce;
        ground->m_turn = c.groundTurn;
        Match& match = MakeUntossedMatch(test::COMP_FC);
        match.mf_bounce = c.matchBounce;
        match.mf_turn = c.matchTurn;
        OpenPreMatch();
        const std::vector<DrawnText> texts = Drawn();
        // In the first case the match's bounce of 4.5 reads "Even" here, while the ground's 6.0
        // would read "Bouncy", a word that must not be drawn anywhere on the screen.
        EXPECT_EQ(TextAt(texts, 70, 200), c.bounce);
        EXPECT_EQ(TextAt(texts, 70, 310), c.turn);
        EXPECT_EQ(Find(texts, c.groundsBounce), nullptr);
        EXPECT_STREQ(PitchBounceText(match.mf_bounce), c.bounce) << "the Pitch Analysis's word";
        EXPECT_STREQ(GroundPitchReport(*ground).bounce, c.groundsBounce)
            << "the side's page, before the match";
        EXPECT_STREQ(GroundPitchReport(*ground).turn, c.groundsTurn);
        // Another screen is shown between cases, so the next OpenPreMatch makes a real screen
        // change.
        m_game->ChangeScreen(SCREEN_NEWS);
    }
    *ground = saved;
}

TEST_F(PreMatchScreenTest, TheElevensWithCaptainAndKeeperMarks) {
    Match& match = MakeUserMatch(test::COMP_FC, true);
    MatchTeam& home = match.m_team1;
    // Filling both arrays with slot 4 gives the home side a row with both marks, "*" and "+"; the
    // away side gets them on separate rows, "+" on slot 6 and "*" on slot 1.
    home.mi_keeperSlot.fill(4);
    home.mi_orderSlotA.fill(4);
    match.m_team2.mi_keeperSlot.fill(6);
    match.m_team2.mi_orderSlotA.fill(1);
    OpenPreMatch();
    const std::vector<DrawnText> texts = Drawn();
    auto name = [](const MatchTeam& side, int slot) {
        const Player* p = PlayerById(side.m_players[slot].mi_player);
        return std::string(p->m_initials) + " " + p->m_surname;
    };
    // The home side is drawn at x 600 and the away side at x 800. Each row is 25 pixels below the
    // one before it, starting at y 240.
    EXPECT_EQ(TextAt(texts, 600, 240 + 25 * 4), "*+" + name(home, 4));
    EXPECT_EQ(TextAt(texts, 600, 240), name(home, 0));
    EXPECT_EQ(TextAt(texts, 800, 240 + 25 * 6), "+" + name(match.m_team2, 6));
    EXPECT_EQ(TextAt(texts, 800, 240 + 25 * 1), "*" + name(match.m_team2, 1));
}

// The bowler list: figures only for a bowler who has bowled, overs with the
// balls of an unfinished one, the last dash moving as the runs grow, the
// fitness bar's colour by the energy.
TEST_F(PreMatchScreenTest, TheBowlerList) {
    Match& match = MakeUserMatch(test::COMP_FC, false);
    m_game->ChangeScreen(SCREEN_MATCH_VIEW);
    Innings& innings = match.CurrentInnings();
    MatchView().m_kept.mv_selectStatsView = FIGURES_BOWL_SKILL;
    const int keeper = match.FieldingSide().KeeperSlot(match.mi_currentInnings);
    std::vector<int> rows;
    // Takes the first four slots from 1 upward, skipping the keeper, so no test row collides with
    // the keeper's "Cannot bowl" row.
    for (int k = 1; k < SQUAD_SIZE && rows.size() < 4; ++k) {
        if (k != keeper) rows.push_back(k);
    }
    const int none = rows[0], over13 = rows[1], over12 = rows[2], hundred = rows[3];
    // Clearing the figures but keeping the player id leaves a bowler with no balls, who must show
    // no figures at all.
    innings.m_bowlers[none] = {};
    innings.m_bowlers[none].mi_player = match.FieldingSide().m_players[none].mi_player;
    innings.m_bowlers[over13].mi_balls = 13;
    innings.m_bowlers[over13].mi_runs = 9;
    innings.m_bowlers[over12].mi_balls = 12;
    innings.m_bowlers[over12].mi_runs = 10;
    innings.m_bowlers[hundred].mi_balls = 30;
    innings.m_bowlers[hundred].mi_runs = 100;
    OpenSelectBowler();
    const std::vector<DrawnText> texts = Drawn();
    const CDialog* w = MatchView().m_ui.select.window;
    // Rows are indexed by slot: row k lies 90 + 25k pixels below the window's top.
    auto rowY = [&](int k) { return w->m_y + 90 + 25 * k; };
    EXPECT_EQ(TextAt(texts, w->m_x + 380, rowY(none)), "") << "no ball bowled, no figures";
    // 13 balls read "2.1" (two overs and one ball); 12 read "2", with no ".0".
    EXPECT_EQ(TextAt(texts, w->m_x + 380, rowY(over13)), "2.1");
    EXPECT_EQ(TextAt(texts, w->m_x + 380, rowY(over12)), "2");
    // The wickets column moves right as the runs gain digits: 9 runs put it at 470, 10 at 473 and
    // 100 at 477.
    EXPECT_EQ(TextAt(texts, w->m_x + 470, rowY(over13)), "0") << "9 runs: wickets at 470";
    EXPECT_EQ(TextAt(texts, w->m_x + 473, rowY(over12)), "0") << "10 runs: 3 pixels on";
    EXPECT_EQ(TextAt(texts, w->m_x + 477, rowY(hundred)), "0") << "100 runs: 4 more";
    EXPECT_EQ(TextAt(texts, w->m_x + 235, rowY(keeper)), "Cannot bowl");
    EXPECT_NE(Find(texts, "Skill"), nullptr);
}

TEST_F(PreMatchScreenTest, FitnessBarColours) {
    struct Case {
        float energy;
        uint32_t colour;
    };
    const Case cases[] = {
        {45.0f, 0xffff0000}, {45.5f, 0xffdda91b},  {70.0f, 0xffdda91b},
        {70.5f, 0xff00e600}, {100.0f, 0xff00e600},
    };
    Match& match = MakeUserMatch(test::COMP_FC, false);
    m_game->ChangeScreen(SCREEN_MATCH_VIEW);
    const int keeper = match.FieldingSide().KeeperSlot(match.mi_currentInnings);
    // Uses slot 2 for the row, or slot 3 when slot 2 is the keeper.
    const int row = keeper == 2 ? 3 : 2;
    const CDialog* w = MatchView().m_ui.select.window;
    OpenSelectBowler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        match.FieldingSide().m_players[row].mf_energy = c.energy;
        m_game->RenderFrame();
        // The bar is sampled 21 pixels below the row's top.
        const int y = w->m_y + 90 + 25 * row + 21;
        // Right and bottom edges are exclusive.
        const int end = w->m_x + 649 + static_cast<int>(c.energy / 2.0f);
        EXPECT_EQ(Pixel(end - 1, y), c.colour) << "the bar's end";
        EXPECT_EQ(Pixel(end, y), 0xff000000u) << "the box behind";
    }
}

// The batsman list: the men in yellow, those to come with position and
// rating, those out in grey with how they went.
TEST_F(PreMatchScreenTest, TheBatsmanList) {
    Match& match = MakeUserMatch(test::COMP_FC, true);
    m_game->ChangeScreen(SCREEN_MATCH_VIEW);
    Innings& innings = match.CurrentInnings();
    // Dismiss marks batsman 0 as bowled, so row 0 reads "b" and the bowler's surname. Rows 3 and 4
    // are then set by hand, and Recount brings the innings' totals into line with them.
    match.Dismiss(OUTCOME_BOWLED);
    innings.m_batsmen[3].mi_howOut = HOWOUT_CAUGHT;  // as the card would read
    innings.m_batsmen[3].mi_bowler = 2;
    innings.m_batsmen[3].mi_fielder = innings.m_bowlers[5].mi_player;
    innings.m_batsmen[4].mi_howOut = HOWOUT_CAUGHT;  // the bowler's own catch
    innings.m_batsmen[4].mi_bowler = 2;
    // The fielder is the bowler himself here, so the text should read "c & b" with one name, not
    // "c X b X".
    innings.m_batsmen[4].mi_fielder = innings.m_bowlers[2].mi_player;
    innings.Recount();
    OpenSelectBatsman();
    const std::vector<DrawnText> texts = Drawn();
    const CDialog* w = MatchView().m_ui.select.window;
    auto rowY = [&](int k) { return w->m_y + 90 + 25 * k; };
    auto surname = [](int32_t id) { return std::string(PlayerById(id)->m_surname); };
    const std::string bowler0 = surname(innings.m_bowlers[innings.m_batsmen[0].mi_bowler].mi_player);
    EXPECT_EQ(TextAt(texts, w->m_x + 250, rowY(0)), "b " + bowler0);
    EXPECT_EQ(TextAt(texts, w->m_x + 250, rowY(3)), "c " + surname(innings.m_bowlers[5].mi_player) + " b " +
                                                        surname(innings.m_bowlers[2].mi_player));
    EXPECT_EQ(TextAt(texts, w->m_x + 250, rowY(4)), "c & b " + surname(innings.m_bowlers[2].mi_player));
    // The same dismissal also shows on the scoreboard behind the window, at x 380, with rows 20
    // pixels apart from y 195.
    EXPECT_EQ(TextAt(texts, 380, 195 + 20 * 4), "c & b " + surname(innings.m_bowlers[2].mi_player))
        << "the scoreboard behind";
    for (const DrawnText& t : texts) {
        // Only the name column at x + 30 is checked for colour: row 1, a batsman at the crease,
        // and row 0, the one out.
        if (t.x == w->m_x + 30 && t.y == rowY(1)) {
            EXPECT_EQ(t.colour, 0xffffff00u) << "at the crease";
        }
        if (t.x == w->m_x + 30 && t.y == rowY(0)) {
            EXPECT_EQ(t.colour, 0xffcdcdcdu) << "out";
        }
    }
    const Player* fifth = PlayerById(innings.m_batsmen[5].mi_player);
    // Row 5 has not batted yet, so it shows the player's rating word.
    EXPECT_EQ(TextAt(texts, w->m_x + 450, rowY(5)), fifth->BattingRatingWord());
    EXPECT_NE(Find(texts, "FC Ave"), nullptr);
}

}  // namespace
}  // namespace ravel
