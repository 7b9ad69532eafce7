// What the live match view draws: the text and threshold rules of its header
// and panels, and what the scoreboard, the info pages and the side panel show
// in the states of a match that matter, read from the texts of a frame.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "MatchViewFixture.h"
#include "match/MatchLists.h"
#include "screens/TextBoxes.h"
#include "screens/match/MatchViewDraw.h"
#include "season/Fixtures.h"
#include "shell/gui/Button.h"

namespace ravel {
namespace {

// Drawing tests share the MatchViewTest fixture, which builds the user's match; the helpers here
// read a rendered frame as a flat list of texts with their places and colours, so each check names
// the exact x and y a text is drawn at.
class MatchViewDrawTest : public MatchViewTest {
protected:
    // Each call renders one whole frame and returns the texts that the headless input recorded for
    // it, so a change to the match before the call shows in the result.
    std::vector<DrawnText> Drawn() {
        m_game->RenderFrame();
        return m_system->HeadlessInput()->mv_texts;
    }
    // The text drawn at a place, or "" for none.
    static std::string TextAt(const std::vector<DrawnText>& texts, int x, int y) {
        // Gives the first text at an exact place. A place with no text and a place with an empty
        // text both give "", so a check for "" cannot tell them apart.
        for (const DrawnText& t : texts) {
            if (t.x == x && t.y == y) return t.text;
        }
        return "";
    }
    // Matches the whole text exactly and returns the first such entry, or null. It is used where
    // the place is not the point, or where a test needs the entry's y or colour.
    static const DrawnText* Find(const std::vector<DrawnText>& texts, const std::string& text) {
        auto it =
            std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
        return it == texts.end() ? nullptr : &*it;
    }

    // The view open on an innings of the user's match.
    void Show(int view) {
        // Opens the screen only when it is not already shown, so a second Show keeps the view's
        // kept state, such as the panel mode or the info tab, and changes only the innings in
        // view.
        if (m_game->m_screenId != SCREEN_MATCH_VIEW) Open();
        MatchView().mv_viewInnings = view;
    }
    // Like TextAt, but returns the entry itself so a test can check its colour. It gives null for
    // an empty place, which callers assert on before they dereference it.
    static const DrawnText* At(const std::vector<DrawnText>& texts, int x, int y) {
        auto it = std::find_if(texts.begin(), texts.end(),
                               [&](const DrawnText& t) { return t.x == x && t.y == y; });
        return it == texts.end() ? nullptr : &*it;
    }
    // The user's one-day match: the first side all out for 245, the chase
    // at runs for wickets after balls.
    Match& OneDayChase(int runs, int wickets, int balls) {
        // Fill takes the runs, wickets and balls of one innings: 280 balls are 46 overs and 4
        // balls, the figure that the total line below reads as "46.4 overs".
        Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
        Fill(match, 0, 245, 10, 280);
        Fill(match, 1, runs, wickets, balls);
        return match;
    }
};

// These rules are plain functions of a number, so this test needs no fixture and no frame.
TEST(MatchViewTextRules, AggressionFitnessAndConfidence) {
    struct Level {
        float value;
        const char* text;
    };
    // Aggression is read in bands of 20 whose lower bound belongs to the higher band: 19.9 is
    // still "Ultra Defensive", while 20.0 is "Defensive". 100 stays "All out attack", and a value
    // above it gets no text at all.
    const Level levels[] = {{0.0f, "Ultra Defensive"}, {19.9f, "Ultra Defensive"}, {20.0f, "Defensive"},
                            {40.0f, "Normal"},         {60.0f, "Aggressive"},      {79.9f, "Aggressive"},
                            {80.0f, "All out attack"}, {100.0f, "All out attack"}, {100.5f, ""}};
    for (const Level& c : levels) EXPECT_STREQ(AggressionLevelText(c.value), c.text) << c.value;

    struct Fitness {
        float energy;
        uint32_t colour;
    };
    // Fitness takes one of three colours. Anything above 70 takes the first, so 70.5 does while
    // 70.0 does not. From 70 down to just above 45 takes the second, and 45 or less the third.
    const Fitness fitness[] = {{100.0f, 0xff00e600u}, {70.5f, 0xff00e600u}, {70.0f, 0xffdda91bu},
                               {45.5f, 0xffdda91bu},  {45.0f, 0xffff0000u}, {0.0f, 0xffff0000u}};
    for (const Fitness& c : fitness) EXPECT_EQ(FitnessColour(c.energy), c.colour) << c.energy;

    struct Confidence {
        float value;
        int lit;  // boxes lit, from the first
    };
    // The cases fit one box lit plus one for every two points, capped at five. For example 4.0
    // gives 1 + 2 = 3 boxes, and 10.0 would give 6 but lights 5.
    const Confidence confidence[] = {{0.0f, 1}, {1.9f, 1}, {2.0f, 2}, {4.0f, 3},
                                     {6.0f, 4}, {8.0f, 5}, {10.0f, 5}};
    for (const Confidence& c : confidence) {
        for (int box = 0; box < 5; ++box)
            EXPECT_EQ(ConfidenceBoxLit(c.value, box), box < c.lit) << c.value << " box " << box;
    }
}

TEST_F(MatchViewDrawTest, PlayConditionLine) {
    Match& match = MakeUserMatch(test::COMP_FC, true);
    match.mi_checkHour = 14;
    match.mi_checkMinute = 5;
    struct Case {
        int32_t length, condition, state;
        const char* text;
    };
    // With play going on, the line gives the match length, and in these cases 5 reads as days
    // while 8 and 50 read as overs. Once play is stopped it gives the reason and the next time. At
    // the close, bad light ends with a full stop and rain drops its time, but a resumption that is
    // due still shows its time. A condition of 0 draws nothing.
    const Case cases[] = {
        {5, CONDITION_PLAY, PLAY_IN_PLAY, "5 day match"},
        {50, CONDITION_PLAY, PLAY_IN_PLAY, "50 over match"},
        {8, CONDITION_PLAY, PLAY_CLOSE, "8 over match"},
        {4, CONDITION_BAD_LIGHT, PLAY_IN_PLAY, "Off for bad light, next inspection at 14:05"},
        {4, CONDITION_RAIN, PLAY_IN_PLAY, "Rain stopped play, next inspection at 14:05"},
        {4, CONDITION_LIGHT_RESUMING, PLAY_IN_PLAY, "Off for bad light, play due to resume at 14:05"},
        {4, CONDITION_RAIN_STOPPED, PLAY_IN_PLAY, "Rain stopped play, play due to resume at 14:05"},
        {4, CONDITION_BAD_LIGHT, PLAY_CLOSE, "Off for bad light."},
        {4, CONDITION_RAIN, PLAY_MATCH_OVER, "Rain stopped play"},
        {4, CONDITION_RAIN_STOPPED, PLAY_CLOSE, "Rain stopped play"},
        {4, CONDITION_LIGHT_RESUMING, PLAY_CLOSE, "Off for bad light, play due to resume at 14:05"},
        {4, 0, PLAY_IN_PLAY, ""},
    };
    for (const Case& c : cases) {
        match.mi_length = c.length;
        match.mi_condition = c.condition;
        match.mi_playState = c.state;
        EXPECT_EQ(PlayConditionText(match), c.text);
    }
    // A minute of 0 is padded to two digits, giving "14:00".
    match.mi_condition = CONDITION_RAIN;
    match.mi_playState = PLAY_IN_PLAY;
    match.mi_checkHour = 14;
    match.mi_checkMinute = 0;
    EXPECT_EQ(PlayConditionText(match), "Rain stopped play, next inspection at 14:00");
}

TEST_F(MatchViewDrawTest, CompetitionLineAndOtherScoresLabel) {
    Match& match = MakeUserMatch(test::COMP_FC, true);
    Competition tournament;
    tournament.m_id = 507;
    std::snprintf(tournament.m_name, sizeof tournament.m_name, "Champions Cup");
    std::snprintf(tournament.m_shortName, sizeof tournament.m_shortName, "CC");
    g_world.mv_competitions.push_back(tournament);
    TourSeries series;
    series.m_id = 640;
    series.m_home = test::HOME;
    series.m_away = test::AWAY;
    g_world.mv_tourSeries.push_back(series);
    const std::string seriesTitle = FixtureTitle(g_world.mv_tourSeries.back());
    struct Case {
        int32_t competition, matchType;
        std::string line;
        const char* label;
    };
    // In these cases a competition's own name is the line only when the id names a competition in
    // the world list, and a series title only when it names a tour series. Ids 502 and 504 read as
    // a tour match. Any other id gives an empty line, and the label then comes from the format.
    const Case cases[] = {
        {test::COMP_FC, FORMAT_FIRST_CLASS, "", ""},  // names filled below
        {502, FORMAT_FIRST_CLASS, "Tour Match", "Tour"},
        {504, FORMAT_LIST_A, "Tour Match", "Tour"},
        {500, FORMAT_TEST, "", "Test"},
        {501, FORMAT_ODI, "", "ODI"},
        {550, FORMAT_ODI, "", "ODI"},
        {507, FORMAT_ODI, "Champions Cup", "ODI"},  // an odd id of a limited-overs event
        {506, FORMAT_TEST, "", "Test"},             // no such competition
        {640, FORMAT_TEST, seriesTitle, "Test"},
        {641, FORMAT_TEST, "", "Test"},  // no such series
    };
    // The name and short name are set before the loop, because its first case checks them
    // separately.
    Competition* fc = CompetitionById(test::COMP_FC);
    std::snprintf(fc->m_name, sizeof fc->m_name, "County Cup");
    std::snprintf(fc->m_shortName, sizeof fc->m_shortName, "FCC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        match.mi_competition = c.competition;
        match.mi_matchType = c.matchType;
        // For this competition the label is its short name, "FCC". Competition 507 instead takes
        // its label "ODI" from the format, even though it has a short name.
        if (c.competition == test::COMP_FC) {
            EXPECT_EQ(CompetitionLineText(match), "County Cup");
            EXPECT_STREQ(OtherScoresLabel(match), "FCC");
            continue;
        }
        EXPECT_EQ(CompetitionLineText(match), c.line);
        EXPECT_STREQ(OtherScoresLabel(match), c.label);
    }
}

TEST_F(MatchViewDrawTest, FirstInningsNotStarted) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
    // Innings 0 is marked as not yet started, so the card shows the sides but no score, no bowling
    // card and no batting card.
    match.m_innings[0].mb_started = 0;
    Show(0);
    const std::vector<DrawnText> texts = Drawn();
    // The header draws the short names of both sides at y 107, with the score of the first innings
    // between them at x 358.
    EXPECT_EQ(TextAt(texts, 238, 107), "NOR");
    EXPECT_EQ(TextAt(texts, 482, 107), "SOU");
    EXPECT_EQ(TextAt(texts, 358, 107), "") << "no score before the innings";
    EXPECT_EQ(Find(texts, "Overs"), nullptr) << "no bowling card";
    EXPECT_EQ(TextAt(texts, 230, 195), "") << "no batting card";
    EXPECT_NE(Find(texts, "Run Rate"), nullptr) << "the situation box";
    EXPECT_NE(Find(texts, "No balls bowled"), nullptr) << "the info page";
    EXPECT_EQ(TextAt(texts, 560, 725), match.ResultText()) << "the bottom bar";
    // With no one bowled yet, each bowling row's hot spot is disabled, so there is nothing on the
    // card to click.
    for (CHotSpot* row : MatchView().m_ui.bowlingRows) EXPECT_TRUE(row->mb_disabled);
}

TEST_F(MatchViewDrawTest, AllOutAndAChasePastItsTarget) {
    OneDayChase(250, 4, 200);
    Show(0);
    std::vector<DrawnText> texts = Drawn();
    // An all-out side shows only its runs, "245" rather than "245/10", while the chase keeps its
    // wickets.
    EXPECT_EQ(TextAt(texts, 358, 107), "245") << "all out: the total alone";
    EXPECT_EQ(TextAt(texts, 602, 107), "250/4");
    EXPECT_EQ(TextAt(texts, 605, 422), "245");
    // 280 balls over 6 balls to the over give 46 overs and 4 balls.
    EXPECT_EQ(TextAt(texts, 210, 422), "Total (after 46.4 overs, 0 extras)");
    const DrawnText* required = Find(texts, "Run Rate Req:");
    ASSERT_NE(required, nullptr);
    EXPECT_EQ(required->colour, MV_WHITE);
    // Having 250 against a target of 246 needs no more runs, so the required rate reads zero and
    // its label stays white while the match is still in play.
    EXPECT_NE(Find(texts, "0.00"), nullptr) << "a chase past its target needs nothing";

    MatchView().mv_viewInnings = 1;
    texts = Drawn();
    // The target is the first total plus one: 245 + 1 = 246.
    EXPECT_EQ(TextAt(texts, 560, 170), "Target: 246");
}

// Once a one-day match is over nothing more is required of anyone; one
// over is "1 over".
TEST_F(MatchViewDrawTest, AOneDayMatchOverNeedsNoRate) {
    Match& match = OneDayChase(12, 0, 6);
    Show(1);
    std::vector<DrawnText> texts = Drawn();
    // Six balls make exactly one over, and it is written in the singular.
    EXPECT_EQ(TextAt(texts, 210, 422), "Total (after 1 over, 0 extras)");
    const DrawnText* required = Find(texts, "Run Rate Req:");
    ASSERT_NE(required, nullptr);
    EXPECT_EQ(required->colour, MV_WHITE) << "the chase in play";

    match.mi_playState = PLAY_MATCH_OVER;
    match.mi_resultKind = RESULT_WON_BOWLING_LAST;
    texts = Drawn();
    required = Find(texts, "Run Rate Req:");
    ASSERT_NE(required, nullptr);
    // A finished match greys the label of the required rate.
    EXPECT_EQ(required->colour, MV_GREY);
    // Any text on that label's line to the right of x 860 would be the rate's value.
    const bool rateShown =
        std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) { return t.y == 305 && t.x > 860; });
    EXPECT_FALSE(rateShown) << "no rate once the match is over";
    Shot("match_over_one_day.png");
}

// A knock-out round names both sides on top and the competition with the
// stage below.
TEST_F(MatchViewDrawTest, AKnockOutRoundNamesBothSides) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
    std::snprintf(CompetitionById(test::COMP_ONE_DAY)->m_name, sizeof(Competition::m_name), "County Cup");
    const std::string sides = std::string(SideName(test::HOME)) + " vs " + SideName(test::AWAY);
    struct Case {
        int32_t stage;
        std::string line;
    };
    const Case cases[] = {{0, "County Cup"},
                          {STAGE_QUARTER_FINALS, "County Cup Quarter Final"},
                          {STAGE_FINAL, "County Cup Final"}};
    Show(0);
    for (const Case& c : cases) {
        match.mi_stage = c.stage;
        const std::vector<DrawnText> texts = Drawn();
        EXPECT_EQ(TextAt(texts, 512, 15), sides) << c.line;
        EXPECT_EQ(TextAt(texts, 512, 50), c.line);
    }
    Shot("knock_out_heading.png");
}

TEST_F(MatchViewDrawTest, DeclaredInAMatchOverDays) {
    Match& fc = MakeUserMatch(test::COMP_FC, true);
    // Fill returns the innings so that its status can be changed afterwards. Here the side is 6
    // down and declared.
    Innings& first = Fill(fc, 0, 400, 6, 600);
    first.mi_status = INNINGS_DECLARED;
    Fill(fc, 1, 120, 3, 200);
    Show(0);
    const std::vector<DrawnText> texts = Drawn();
    // A declared innings gets " dec" in both the header score and the card's "400 for 6 dec". 600
    // balls make 100 overs.
    EXPECT_EQ(TextAt(texts, 316, 107), "400/6 dec");
    EXPECT_NE(Find(texts, "400 for 6 dec"), nullptr);
    EXPECT_EQ(TextAt(texts, 210, 422), "Total (after 100 overs, 0 extras)");
    EXPECT_EQ(Find(texts, "Run Rate Req:"), nullptr) << "a match over days shows its session";
}

TEST_F(MatchViewDrawTest, TargetsWithAndWithoutTheFollowOn) {
    Match& match = MakeUserMatch(test::COMP_FC, true);
    Fill(match, 0, 400, 10, 600);
    Fill(match, 1, 150, 10, 300);
    Fill(match, 3, 300, 10, 400);  // the follow-on, played before slot 2
    // The follow-on innings in slot 3 is filled before slot 2, in the order the two are played.
    Fill(match, 2, 20, 0, 30);
    match.mi_followOnState = INNINGS_FOLLOW_ON;
    match.mi_currentInnings = 2;
    Show(2);
    std::vector<DrawnText> texts = Drawn();
    // With the follow-on, slot 2 is the first side's chase. The second side made 150 + 300 = 450
    // against 400, so it needs 450 − 400 + 1 = 51.
    EXPECT_EQ(TextAt(texts, 560, 140), "Target: 51");
    EXPECT_EQ(TextAt(texts, 560, 170), "2nd Innings");
    MatchView().mv_viewInnings = 3;
    texts = Drawn();
    EXPECT_EQ(TextAt(texts, 560, 140), "") << "the side that followed on has no target";

    match.mi_followOnState = 0;
    texts = Drawn();
    // Without the follow-on the second side bats last in slot 3. It faces 400 + 20 = 420 against
    // its 150, so it needs 420 − 150 + 1 = 271.
    EXPECT_EQ(TextAt(texts, 560, 140), "Target: 271") << "without it slot 3 is the chase";
}

TEST_F(MatchViewDrawTest, BowlingCardRowsAndTheirSpots) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
    // With 0 balls, Fill leaves the figures of the bowlers to the loop below.
    Innings& in = Fill(match, 0, 100, 2, 0);
    match.mi_bowler1 = 9;
    match.mi_bowler2 = 10;
    // The bowlers at the two ends are slots 9 and 10. Slot 10 is bowling this over, so its row is
    // the one drawn in the marked colour.
    match.mi_bowler = 10;
    // Seven bowlers: the two at the ends, then five others of whom three are listed.
    for (int slot : {1, 3, 4, 6, 7, 9, 10}) in.m_bowlers[slot].mi_balls = 12;
    in.m_bowlers[0].mi_balls = 0;
    Show(0);
    std::vector<DrawnText> texts = Drawn();
    // The two ends are listed first. The rest follow in slot order for as long as rows remain, so
    // slots 6 and 7 are left off.
    EXPECT_EQ(
        std::vector<int32_t>(MatchView().mv_bowlerRowSlots, MatchView().mv_bowlerRowSlots + BOWLING_ROWS),
        (std::vector<int32_t>{9, 10, 1, 3, 4}));
    for (CHotSpot* row : MatchView().m_ui.bowlingRows) EXPECT_FALSE(row->mb_disabled);
    const DrawnText* overs = At(texts, 845, 175);
    ASSERT_NE(overs, nullptr);
    // 12 balls are shown as two overs in the column at x 845. The row for slot 10 is at y 175, and
    // the row for slot 9 at y 150.
    EXPECT_EQ(overs->text, "2") << "two overs";
    EXPECT_EQ(overs->colour, MV_YELLOW) << "the bowler of this over";
    EXPECT_EQ(At(texts, 845, 150)->colour, MV_WHITE);

    // An end whose bowler has not bowled: no row and no spot to click.
    in.m_bowlers[9].mi_balls = 0;
    for (int slot : {4, 6, 7}) in.m_bowlers[slot].mi_balls = 0;
    texts = Drawn();
    EXPECT_TRUE(MatchView().m_ui.bowlingRows[0]->mb_disabled);
    EXPECT_EQ(TextAt(texts, 845, 150), "");
    // Only slots 1 and 3 remain among the others, and the last row holds -1, marking it as empty.
    // Only that row is disabled of the two checked here.
    EXPECT_EQ(
        std::vector<int32_t>(MatchView().mv_bowlerRowSlots + 2, MatchView().mv_bowlerRowSlots + BOWLING_ROWS),
        (std::vector<int32_t>{1, 3, -1}));
    EXPECT_TRUE(MatchView().m_ui.bowlingRows[4]->mb_disabled);
    EXPECT_FALSE(MatchView().m_ui.bowlingRows[3]->mb_disabled);

    // A finished innings has no ends and no bowler of the over: its bowlers
    // in slot order, none marked.
    Fill(match, 1, 10, 0, 12);
    match.mi_bowler1 = 9;
    match.mi_bowler2 = 1;
    // Innings 0 is viewed again after innings 1 is filled. Slot 10, which bowled in it, now takes
    // its plain place in slot order after 1 and 3.
    MatchView().mv_viewInnings = 0;
    texts = Drawn();
    EXPECT_EQ(
        std::vector<int32_t>(MatchView().mv_bowlerRowSlots, MatchView().mv_bowlerRowSlots + BOWLING_ROWS),
        (std::vector<int32_t>{1, 3, 10, -1, -1}));
    // Each of these three rows is drawn white, so no row is shown as the bowler of the over.
    for (int y : {150, 175, 215}) {
        ASSERT_NE(At(texts, 845, y), nullptr) << y;
        EXPECT_EQ(At(texts, 845, y)->colour, MV_WHITE) << y;
    }
}

TEST_F(MatchViewDrawTest, KeeperAndCaptainMarksFollowTheViewedInnings) {
    Match& match = MakeUserMatch(test::COMP_FC, true);
    Innings& in = Fill(match, 0, 50, 0, 60);
    MatchTeam& side = match.SideOf(in.mi_battingTeam);
    // The settings for innings 0 are the ones the card checks. Those for innings 1 point at slot
    // 7, which must show no mark.
    side.SetKeeperSlot(0, 5);
    side.SetOrderSlotA(0, 2);
    side.SetKeeperSlot(1, 7);  // another innings' choices leave this card alone
    side.SetOrderSlotA(1, 7);
    // The batting order puts side slot 5 at position 3 and slot 2 at position 1.
    std::swap(in.mi_battingOrder[3], in.mi_battingOrder[5]);
    // After these swaps the card lists side slot 5 at position 3 and slot 2 at position 1, so the
    // marks are placed by slot and not by position.
    std::swap(in.mi_battingOrder[1], in.mi_battingOrder[2]);
    Show(0);
    const std::vector<DrawnText> texts = Drawn();
    // Batting rows start at y 195 and are 20 apart. The mark is the first character of the name
    // text.
    auto name = [&](int position) { return TextAt(texts, 230, 195 + 20 * position); };
    EXPECT_EQ(name(3).substr(0, 1), "+");
    EXPECT_EQ(name(1).substr(0, 1), "*");
    for (int p : {0, 2, 5, 7}) {
        EXPECT_NE(name(p).substr(0, 1), "+") << p;
        EXPECT_NE(name(p).substr(0, 1), "*") << p;
    }
}

TEST_F(MatchViewDrawTest, CoveringWindowsHideThePanel) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
    Fill(match, 0, 100, 2, 60);
    Show(0);
    ASSERT_NE(Find(Drawn(), "Run Rate"), nullptr);
    // Each of these dialogs, when shown by itself, stops the situation box, whose "Run Rate"
    // heading is checked, from being drawn at all.
    for (CDialog* window : {MatchView().m_ui.playerWindow.window, MatchView().m_ui.planEditor.window,
                            MatchView().m_ui.fieldEditor.window}) {
        window->mb_visible = 1;
        EXPECT_EQ(Find(Drawn(), "Run Rate"), nullptr);
        window->mb_visible = 0;
    }
}

TEST_F(MatchViewDrawTest, RecentOversCountExtrasAndEnterEveryIcon) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
    Innings& in = Fill(match, 0, 0, 0, 0);
    // Each ball's script index is its place in the list of balls, so entry n of mv_ballScripts can
    // be checked against the ball it belongs to.
    auto ball = [&in](int over, int32_t outcome, int runs) {
        BallRecord b;
        b.mi_over = over;
        b.mi_outcome = outcome;
        b.mi_runs = runs;
        b.mi_script = static_cast<int32_t>(in.mv_balls.size());
        in.mv_balls.push_back(b);
    };
    // Over 1 (index 0) of six balls, listed with 5 runs; over 2 of ten balls
    // with two wides, a no ball and a bye, not yet in the list.
    for (int k = 0; k < 6; ++k) ball(0, OUTCOME_RUNS, k == 2 ? 4 : (k == 4 ? 1 : 0));
    // Only the first over has an entry in the over list. The second over is still open and is
    // counted from its balls alone.
    in.mv_overs.push_back(OverRecord{5, 0, 0, 5});
    for (int32_t outcome : {OUTCOME_WIDE, OUTCOME_WIDE, OUTCOME_NO_BALL, OUTCOME_BYES}) ball(1, outcome, 0);
    for (int k = 0; k < 6; ++k) ball(1, OUTCOME_RUNS, k == 0 ? 6 : 1);
    Show(0);
    const std::vector<DrawnText> texts = Drawn();
    EXPECT_EQ(TextAt(texts, 215, 516), "2nd");
    // The open over is on row 0 and the one before it is on row 1. Its 6 + 5 = 11 runs off the bat
    // plus four extras, one run each, give 15.
    EXPECT_EQ(TextAt(texts, 920, 516), "15") << "11 off the bat and four extras";
    EXPECT_EQ(TextAt(texts, 215, 556), "1st");
    EXPECT_EQ(TextAt(texts, 920, 556), "5");
    // Ball j of row r is at entry 4j + r - 1; a tenth ball fits only on row 0.
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(MatchView().mv_ballScripts[4 * j - 1], 6 + j - 1) << "ball " << j;
    // The tenth ball of row 0 is at entry 39, while row 1's sixth ball stops at entry 24.
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(MatchView().mv_ballScripts[4 * j], j - 1) << "ball " << j;

    // A click on the tenth ball's icon replays it.
    match.mv_animScripts.resize(in.mv_balls.size(), CannedFour());
    Idle(2);
    // Icons are 40 apart from x 450. The tenth is at 850, and 10 more lands inside it, on row 0 at
    // y 516.
    ClickAt(450 + 40 * 10 + 10, 516 + 5);
    EXPECT_TRUE(HighlightsWindowShown());
    // The tenth ball of the open over is ball 6 + 9 = 15 of the innings.
    EXPECT_EQ(CurrentScript(), &match.mv_animScripts[15]);
}

TEST_F(MatchViewDrawTest, SidePanelStrikerAndBowlersPlans) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, false);  // the away side bats
    Innings& in = Fill(match, 0, 30, 0, 20);
    match.mi_striker = 1;
    MatchTeam& batting = match.SideOf(in.mi_battingTeam);
    // At 60 the striker's setting against the first bowler falls in the "Aggressive" band.
    batting.m_players[1].mf_aggression[match.mi_bowler1] = 60.0f;
    Show(0);
    // The panel mode is set by hand after Show, so the away side's batting panel is drawn even
    // though the user's side bowls.
    MatchView().m_kept.mv_panelMode = PANEL_BATTING;
    std::vector<DrawnText> texts = Drawn();
    EXPECT_EQ(TextAt(texts, 10, 332), PlayerSurname(in.m_batsmen[1].mi_player));
    ASSERT_NE(At(texts, 10, 332), nullptr);
    // The batsman on strike is drawn in yellow at y 332, while the one at y 128 is drawn white.
    EXPECT_EQ(At(texts, 10, 332)->colour, MV_YELLOW) << "on strike";
    ASSERT_NE(At(texts, 10, 128), nullptr);
    EXPECT_EQ(At(texts, 10, 128)->colour, MV_WHITE);
    EXPECT_EQ(TextAt(texts, 95, 416), "Aggressive");
    const MatchTeam& fielding = match.SideOf(in.mi_bowlingTeam);
    EXPECT_EQ(TextAt(texts, 10, 191),
              std::string("vs ") + PlayerSurname(fielding.m_players[match.mi_bowler1].mi_player));

    // Bowling: no plan of an empty table is named.
    MatchView().m_kept.mv_panelMode = PANEL_BOWLING;
    // With both plan tables empty, the counter reads "0/0" on the line where the batting panel has
    // its "vs" line, and no plan name is drawn.
    g_world.mv_pacePlans.clear();
    g_world.mv_spinPlans.clear();
    texts = Drawn();
    const DrawnText* counter = Find(texts, "0/0");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->y, 191);
    EXPECT_EQ(TextAt(texts, 95, 211), "");
}

TEST_F(MatchViewDrawTest, OtherScoresAndTheHighlightsHeader) {
    Match& match = OneDayChase(12, 1, 18);
    MatchView().m_kept.mv_infoTab = TAB_OTHER_SCORES;
    Show(1);
    std::vector<DrawnText> texts = Drawn();
    EXPECT_EQ(TextAt(texts, 574, 516), "No other games currently being played");
    // The header at the top right names the side now batting, with both scores of the chase drawn
    // somewhere on screen.
    EXPECT_EQ(TextAt(texts, 853, 38), "Southdown") << "the batting side on the board";
    EXPECT_NE(Find(texts, "12/1"), nullptr);
    EXPECT_NE(Find(texts, "245"), nullptr);

    Match& other = test::StartComputerMatch(test::COMP_FC);
    Fill(other, 0, 77, 3, 100);
    texts = Drawn();
    // One computer match and the user's fit without the scroll bar. A third match makes it visible
    // and enabled.
    EXPECT_FALSE(MatchView().m_ui.panelScroll->mb_visible) << "two matches fit";
    // At x 430 the user's match takes y 530 and 550, and the other match's score is drawn at y
    // 620.
    EXPECT_EQ(TextAt(texts, 430, 620), "77/3");
    EXPECT_EQ(TextAt(texts, 430, 530), "245");
    EXPECT_EQ(TextAt(texts, 430, 550), "12/1");
    test::StartComputerMatch(test::COMP_FC);
    Drawn();
    EXPECT_TRUE(MatchView().m_ui.panelScroll->mb_visible);
    EXPECT_FALSE(MatchView().m_ui.panelScroll->mb_disabled);

    // While a ball is played back the board shows the ball's score and the
    // side panel how to end the clip.
    match.mv_animScripts.push_back(CannedFour());
    match.mv_animScripts.back().mb_played = 1;  // shown whatever the filters say
    StartBallAnimation(match, 0);
    texts = Drawn();
    // While the ball plays, the header's team name and score are not drawn.
    EXPECT_EQ(Find(texts, "Southdown"), nullptr) << "the header's score gives way to the ball's";
    EXPECT_EQ(TextAt(texts, 95, 257), "SPACE - End Clip");
    EXPECT_EQ(TextAt(texts, 95, 357), "RMB - End Clip");
    // The ball's own line in the bottom bar stands alone there.
    EXPECT_EQ(test::OverlappingTexts(texts, {0, 704, SCREEN_WIDTH, SCREEN_HEIGHT}), "");
    // The result line of the match is not drawn while the ball's line is shown.
    EXPECT_EQ(Find(texts, match.ResultText()), nullptr);
}

TEST_F(MatchViewDrawTest, TheBallsScoreOnTheBoardKeepsClearOfTheName) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, true);
    Fill(match, 0, 124, 2, 60);
    Show(0);
    struct Case {
        const char* name;
        int32_t wickets;
        const char* shown;  // the name drawn
        const char* score;
    };
    // The board shows the score from before the ball, 120 rather than 124. A ten-wicket score
    // keeps its wickets here, unlike an all-out total in the header.
    const Case cases[] = {
        {"Northfield", 2, "Northfield", "120/2"},  // the score before the four
        {"Northfield and Lower Welbourne", 2, "NOR", "120/2"},
        {"Northfield", 10, "Northfield", "120/10"},  // all out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name too long to keep clear of the score is swapped for the short name, as the second
        // case expects.
        std::snprintf(TeamById(test::HOME)->m_name, sizeof TeamById(test::HOME)->m_name, "%s", c.name);
        BallAnimScript ball = CannedFour();
        ball.mi_wickets = c.wickets;
        match.mv_animScripts.push_back(ball);
        match.mv_animScripts.back().mb_played = 1;
        StartBallAnimation(match, static_cast<int>(match.mv_animScripts.size()) - 1);
        const std::vector<DrawnText> texts = Drawn();
        const DrawnText* name = Find(texts, c.shown);
        const DrawnText* score = Find(texts, c.score);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(name->y, score->y);
        // The name's right edge in the board font has to end before the score begins on the same
        // line.
        EXPECT_LT(name->x + CSystem::TextWidth(Font21(), c.shown), score->x);
        // Each case ends its clip before the next one starts playback.
        EndBallAnimation();
    }
}

// The side panel's texts stay in the panel and off each other and off the
// boxes after them, in both modes and with surnames longer than a line holds;
// the side bar's "MENU" label is not shown between the panel's heads.
TEST_F(MatchViewDrawTest, SidePanelTextsKeepToTheirPlaces) {
    Match& match = MakeUserMatch(test::COMP_ONE_DAY, false);
    Fill(match, 0, 30, 0, 20);
    // One long surname for every player makes every name line longer than the panel is wide.
    for (Player& p : g_world.mv_players)
        std::snprintf(p.m_surname, sizeof p.m_surname, "%s", "Wickramasinghearachchi");
    Show(0);
    const test::Box panel{0, 103, 185, 520};
    for (const int32_t mode : {PANEL_BATTING, PANEL_BOWLING}) {
        SCOPED_TRACE(mode);
        MatchView().m_kept.mv_panelMode = mode;
        const std::vector<DrawnText> texts = Drawn();
        Shot(mode == PANEL_BATTING ? "side_panel_batting.png" : "side_panel_bowling.png");
        // The panel is checked only once its first "vs" line has been drawn.
        ASSERT_NE(TextAt(texts, 10, 191), "");
        EXPECT_EQ(test::TextsLeaving(texts, panel), "");
        EXPECT_EQ(test::OverlappingTexts(texts, panel), "");
        // The first "vs" line's confidence boxes, from x 140.
        if (mode == PANEL_BATTING) {
            EXPECT_EQ(test::TextsOver(texts, {140, 191, 185, 205}), "");
        }
        EXPECT_EQ(Find(texts, "MENU"), nullptr);
        // Between "Batsman" and "Runs" the side bar picture shows plain: its
        // shading repeats every seven rows.
        int marked = 0;
        // The picture repeats every 7 rows, so a pixel that differs from the one 7 rows below
        // marks something drawn over it in this strip.
        for (int y = 104; y < 119; ++y)
            for (int x = 75; x < 135; ++x) marked += Pixel(x, y) != Pixel(x, y + 7);
        EXPECT_EQ(marked, 0);
    }
    // On the competition screen the side bar's "MENU" label is drawn again.
    m_game->ChangeScreen(SCREEN_COMPETITION);
    EXPECT_NE(Find(Drawn(), "MENU"), nullptr) << "over the side bar's buttons";
}

}  // namespace
}  // namespace ravel
