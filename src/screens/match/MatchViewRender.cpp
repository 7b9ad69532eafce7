// The match view's frame: the frame pictures, the match clock and the state
// of play, the teams, competition and ground, the score in the top-right
// corner, the panels and the controls; and its Tick: the growing charts'
// counter and the ball's playback at the chosen speed.
#include <cstdio>
#include <cstring>
#include <string>

#include "match/AnimScript.h"
#include "match/Match.h"
#include "match/MatchServices.h"
#include "screens/match/Highlights.h"
#include "screens/match/MatchViewDraw.h"
#include "screens/match/MatchViewScreen.h"
#include "screens/menus/ScreenControls.h"
#include "season/CustomTour.h"
#include "season/Fixtures.h"
#include "shell/Game.h"
#include "shell/gui/Control.h"
#include "shell/gui/Dialog.h"
#include "shell/platform/Sound.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

using MV = CMatchViewScreen;

// The frame's text helpers below hand out the game's shared fonts by the size and style they draw
// in; the game keeps ownership, so callers never free them.
CFont* Font21() {
    return g_game->m_fontText.get();
}
CFont* Font17Bold() {
    return g_game->m_fontSmallBold.get();
}
CFont* Font20Heavy() {
    return g_game->m_fontHeading.get();
}
CFont* Font32Italic() {
    return g_game->m_fontTitle.get();
}
CFont* Font14Bold() {
    return g_game->m_fontTiny.get();
}
CFont* Font18Bold() {
    return g_game->m_fontTooltip.get();
}
CFont* Font15Italic() {
    return g_game->m_fontSmallItalic.get();
}

// Returns x when the text fits before right, else moves it left so it ends exactly at right: a
// 100-wide text asked at x 900 with right 960 starts at 860.
int LeftWithin(CFont* font, const char* text, int x, int right) {
    const int width = CSystem::TextWidth(font, text);
    return x + width > right ? right - width : x;
}

// A negative id or an id that finds no player gives an empty surname, so dismissal lines can be
// joined without null checks.
const char* PlayerSurname(int32_t playerId) {
    const Player* p = playerId >= 0 ? PlayerById(playerId) : nullptr;
    return p ? p->m_surname : "";
}

// A bowler slot outside 0..SQUAD_SIZE-1 counts as no player and leaves an empty surname. A catch
// taken by the bowler reads "c & b <bowler>", another catch "c <fielder> b <bowler>". Any
// dismissal kind not listed here gives an empty line.
std::string BowlerDismissalText(const Innings& innings, const BatsmanFigures& b) {
    const int slot = b.mi_bowler;
    const std::string bowler =
        PlayerSurname(slot >= 0 && slot < SQUAD_SIZE ? innings.m_bowlers[slot].mi_player : -1);
    const std::string fielder = PlayerSurname(b.mi_fielder);
    switch (b.mi_howOut) {
        case HOWOUT_BOWLED:
            return "b " + bowler;
        case HOWOUT_LBW:
            return "lbw b " + bowler;
        case HOWOUT_CAUGHT:
            if (CaughtAndBowled(innings, b)) return "c & b " + bowler;
            return "c " + fielder + " b " + bowler;
        case HOWOUT_STUMPED:
            return "st " + fielder + " b " + bowler;
        default:
            return "";
    }
}

namespace {

constexpr int MATCH_OVERS_FROM = 8;  // a length of 8 or more is overs, else days
// Competition id bands, tested in order by CompetitionLineText; ids 500 and 501 fall in none of
// its named cases and give an empty line.
constexpr int FIRST_SERIES_ID = 600;
constexpr int TOUR_MATCH_FIRST = 502, TOUR_MATCH_LAST = 504;
constexpr int INTERNATIONAL_FIRST = 500;
constexpr int TOURNAMENT_FIRST = 505, TOURNAMENT_LAST = 549;

// Room for the title between the side panel and the score board.
constexpr int TITLE_LEFT = 190, TITLE_RIGHT = 840;
// The score board picture and the two lines of score inside it.
constexpr int BOARD_X = 845, BOARD_Y = 5;
// The horizontal span inside the board that DrawBoardLine shares between a team's name and its
// score.
constexpr int BOARD_TEXT_LEFT = 853, BOARD_TEXT_RIGHT = 1012;
// DrawBoardLine masks the line index with 1, so any index lands on one of these two rows.
constexpr int BOARD_LINE_Y[2] = {38, 64};
// The box of the state of play, under the clock.
constexpr int STATE_BOX_LEFT = 2, STATE_BOX_TOP = 56, STATE_BOX_RIGHT = 182, STATE_BOX_BOTTOM = 97;
constexpr uint32_t STATE_BOX = 0xff0c1410u;

// Fills the format's two fields with the next check time; with hour 14 and minute 5, a "%d:%02d"
// format reads "14:05".
std::string ResumeLine(const Match& match, const char* format) {
    return Format(format, match.mi_checkHour, match.mi_checkMinute);
}

// Puts one innings' batting team and score on the given board line, through DrawBoardLine's name
// shortening.
void DrawInningsOnBoard(const Match& match, const Innings& innings, int line, uint32_t colour) {
    DrawBoardLine(match.TeamName(innings.mi_battingTeam), match.TeamShortName(innings.mi_battingTeam),
                  ScoreText(innings).c_str(), line, colour);
}

// The board picture draws even while the highlights window is up, but its text does not. Nothing
// is written before the current innings has started. In a limited-overs match the first innings
// stays on the second line in white once the second is under way, so both totals show; a
// first-class board shows only the current innings.
void DrawScoreHeader(const Match& match) {
    if (MatchView().mv_scoreboard) MatchView().mv_scoreboard->Draw(BOARD_X, BOARD_Y);
    if (HighlightsWindowShown()) return;
    const int current = Match::InningsIndex(match.mi_currentInnings);
    const Innings& now = match.m_innings[current];
    if (!now.mb_started) return;
    DrawInningsOnBoard(match, now, 0, MV_YELLOW);
    if (!match.IsFirstClass() && current >= 1) DrawInningsOnBoard(match, match.m_innings[0], 1, MV_WHITE);
}

// The title falls back to the smaller bold font when it is wider than the 650 pixels between the
// side panel and the board. The competition line is skipped when it is empty, and the ground line
// when the ground id finds no ground.
void DrawTitle(const Match& match) {
    const std::string title =
        Format("%s vs %s", match.TeamName(match.mi_team1), match.TeamName(match.mi_team2));
    CFont* font = Font32Italic();
    if (CSystem::TextWidth(font, title.c_str()) > TITLE_RIGHT - TITLE_LEFT) font = Font18Bold();
    g_system->DrawText(512, 15, ALIGN_CENTRE, MV_WHITE, font, "%s", title.c_str());
    const std::string competition = CompetitionLineText(match);
    if (!competition.empty())
        g_system->DrawText(512, 50, ALIGN_CENTRE, MV_WHITE, Font14Bold(), "%s", competition.c_str());
    if (const Ground* ground = GroundById(match.mi_ground))
        g_system->DrawText(512, 70, ALIGN_CENTRE, MV_WHITE, Font14Bold(), "%s", ground->m_name);
}

// Date and clock always draw; the state box only draws when PlayConditionText gives a line. A line
// up to 166 pixels wide (182 − 16) in the bold font fits on one row at y 70.
void DrawClockAndState(const Match& match) {
    g_system->DrawText(10, 10, ALIGN_LEFT, MV_WHITE, Font21(), "%s", match.m_clock.DateText().c_str());
    g_system->DrawText(10, 30, ALIGN_LEFT, MV_WHITE, Font21(), "%s", match.m_clock.ClockText().c_str());
    const std::string stateText = PlayConditionText(match);
    if (stateText.empty()) return;
    const char* state = stateText.c_str();
    // The line takes the frame's lettering under the clock; a long one wraps
    // within the side panel's width in the smaller font.
    g_system->FillRect(STATE_BOX_LEFT, STATE_BOX_TOP, STATE_BOX_RIGHT, STATE_BOX_BOTTOM, STATE_BOX);
    if (CSystem::TextWidth(Font18Bold(), state) <= STATE_BOX_RIGHT - 16)
        g_system->DrawText(10, 70, ALIGN_LEFT, MV_WHITE, Font18Bold(), "%s", state);
    else
        g_system->DrawTextInRect(10, STATE_BOX_TOP + 4, STATE_BOX_RIGHT - 4, STATE_BOX_BOTTOM, ALIGN_LEFT,
                                 MV_WHITE, Font14Bold(), "%s", state);
}

}  // namespace

// The name gets the board's width less the score and an 8-pixel gap: with a 50-pixel score, room
// is 159 − 50 − 8 = 101. A full name wider than that gives way to the short name, which is then
// cut to 101 if needed. The score ends at BOARD_TEXT_RIGHT.
void DrawBoardLine(const char* name, const char* shortName, const char* score, int line, uint32_t colour) {
    CFont* font = Font21();
    const int y = BOARD_LINE_Y[line & 1];
    const int scoreWidth = CSystem::TextWidth(font, score);
    const int nameRoom = BOARD_TEXT_RIGHT - BOARD_TEXT_LEFT - scoreWidth - 8;
    if (CSystem::TextWidth(font, name) > nameRoom) name = shortName;
    g_system->DrawText(BOARD_TEXT_LEFT, y, ALIGN_LEFT, colour, font, "%s",
                       CutToWidth(font, name, nameRoom).c_str());
    g_system->DrawText(BOARD_TEXT_RIGHT - scoreWidth, y, ALIGN_LEFT, colour, font, "%s", score);
}

// An innings with ten or more wickets down shows only its total ("245"); otherwise total and
// wickets ("245/7").
std::string ScoreText(const Innings& innings) {
    const int32_t wickets = innings.Wickets();
    if (wickets >= 10) return Format("%d", InningsTotal(innings));
    return Format("%d/%d", InningsTotal(innings), wickets);
}

// In play the line gives the match's length. Once the day has closed or the match is over, a
// stoppage is named without an inspection time, and only a bad-light stop already due to resume
// keeps its time. During the day, every stoppage carries the time held in mi_checkHour and
// mi_checkMinute.
std::string PlayConditionText(const Match& match) {
    const int32_t condition = match.mi_condition;
    if (condition == CONDITION_PLAY)
        return Format(match.mi_length >= MATCH_OVERS_FROM ? "%d over match" : "%d day match",
                      match.mi_length);
    const int32_t state = match.mi_playState;
    if (state == PLAY_CLOSE || state == PLAY_MATCH_OVER) {
        switch (condition) {
            case CONDITION_BAD_LIGHT:
                return "Off for bad light.";
            case CONDITION_RAIN:
            case CONDITION_RAIN_STOPPED:
                return "Rain stopped play";
            case CONDITION_LIGHT_RESUMING:
                return ResumeLine(match, "Off for bad light, play due to resume at %d:%02d");
            default:
                return "";
        }
    }
    switch (condition) {
        case CONDITION_BAD_LIGHT:
            return ResumeLine(match, "Off for bad light, next inspection at %d:%02d");
        case CONDITION_RAIN:
            return ResumeLine(match, "Rain stopped play, next inspection at %d:%02d");
        case CONDITION_LIGHT_RESUMING:
            return ResumeLine(match, "Off for bad light, play due to resume at %d:%02d");
        case CONDITION_RAIN_STOPPED:
            return ResumeLine(match, "Rain stopped play, play due to resume at %d:%02d");
        default:
            return "";
    }
}

// The order of the tests matters. A knockout title wins first, then the tour-match band 502–504,
// then ids from 600 up. These are looked up as a fixture series first, then as a custom tour,
// where a zero m_id means no tour was found. Last come domestic ids below 500 and tournament ids
// 505–549, which take the competition's own name.
std::string CompetitionLineText(const Match& match) {
    const int32_t id = match.mi_competition;
    const std::string knockout = KnockoutTitle(match);
    if (!knockout.empty()) return knockout;
    if (id >= TOUR_MATCH_FIRST && id <= TOUR_MATCH_LAST) return "Tour Match";
    if (id >= FIRST_SERIES_ID) {
        if (const TourSeries* series = TourSeriesById(id)) return FixtureTitle(*series);
        const TourSeries custom = CustomTourSeries(id);
        return custom.m_id ? FixtureTitle(custom) : "";
    }
    if (id < INTERNATIONAL_FIRST || (id >= TOURNAMENT_FIRST && id <= TOURNAMENT_LAST)) {
        const Competition* competition = CompetitionById(id);
        return competition ? competition->m_name : "";
    }
    return "";
}

// The autoplay dialog's draw callback. It writes the warning inside the dialog, inset 8 pixels at
// each side and starting 30 below its top, and does nothing if the dialog has not been made.
void DrawAutoplayNotice() {
    const CDialog* d = MatchView().m_ui.autoplayNotice.window;
    if (!d) return;
    g_system->DrawTextInRect(d->m_x + 8, d->m_y + 30, d->m_x + d->m_width - 8, d->m_y + d->m_height + 25,
                             ALIGN_LEFT, MV_WHITE, Font21(), "%s",
                             "If you opt to autoplay, your assistant will take control for the remainder of "
                             "the day or until the end of the match (which ever comes first).\n\n If the "
                             "game is played over multiple days, you will be able to resume control "
                             "tomorrow.\n\n Are you sure you want to autoplay?");
}

// The background, frame bars and the side panel's divider always draw. The match parts draw only
// while there is a user match. The control list goes last, so buttons and open dialogs sit over
// everything drawn before.
void CMatchViewScreen::Render() {
    g_game->m_background.Draw(0, 0);
    DrawFrameBars(nullptr);
    g_system->FillRect(2, 306, 187, 308, MV_WHITE);
    if (const Match* match = UserMatch()) {
        DrawClockAndState(*match);
        DrawScoreHeader(*match);
        DrawTitle(*match);
        DrawBatsmenPanel(*match);
        DrawScoreboardPanel(*match);
    }
    if (g_system->mp_controlList) g_system->mp_controlList->Draw();
}

// The chart counter climbs to CHART_TICKS and stays there. While the highlights window is up, the
// ball plays mv_highlightSpeed steps per tick, so "Very Fast" (3) takes three steps. Because of
// the early return, the closing StopAllSounds only runs when one of these steps took the window
// down.
void CMatchViewScreen::Tick() {
    if (mv_chartTick < CHART_TICKS) ++mv_chartTick;
    if (!HighlightsWindowShown()) return;
    for (int step = 0; step < m_kept.mv_highlightSpeed; ++step) {
        // A ball that has run to its end (the window still up) plays again.
        BallAnimScript* script = CurrentScript();
        if (script && script->mi_clock >= script->mi_length)
            script->mi_clock = 0;
        else
            StepBallAnimation();
    }
    if (!HighlightsWindowShown()) StopAllSounds();
}

}  // namespace ravel
