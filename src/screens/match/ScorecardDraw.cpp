// The scorecard's three views: the match summary, the card of one innings
// (batting, bowling or partnerships) and a batsman's page.
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "match/Match.h"
#include "screens/match/ScorecardScreen.h"
#include "screens/menus/ScreenFrame.h"
#include "season/PlayerIcons.h"
#include "shell/Game.h"
#include "shell/platform/System.h"
#include "world/Services.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

namespace {

// Wicket count at which an innings is treated as all out; the batting card and InningsScoreText
// compare with >=, so any count of 10 or more is handled the same way.
constexpr uint32_t ORANGE = 0xFFF05A00;
constexpr uint32_t YELLOW = 0xFFFFFF00;
constexpr uint32_t NOT_OUT = 0xFFFAFA00;
constexpr uint32_t OUT_GREY = 0xFFDCDCDC;
constexpr uint32_t PALE_GREY = 0xFFCDCDCD;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t BAR_BLUE = 0xFF0000FF;
constexpr int ALL_OUT = 10;

// A printf-style wrapper that draws left-aligned in the game's text font; the format attribute
// lets the compiler check each call's arguments against its format string.
void Text(int x, int y, uint32_t colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
void Text(int x, int y, uint32_t colour, const char* format, ...) {
    va_list args;
    va_start(args, format);
    g_system->DrawTextV(x, y, ALIGN_LEFT, colour, g_game->m_fontText.get(), format, args);
    va_end(args);
}

// Same as Text, but the string is centred on x; the summary uses it for the dates and the result,
// and the batsman's page uses it for the area counts and the bar labels.
void Centred(int x, int y, uint32_t colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
void Centred(int x, int y, uint32_t colour, const char* format, ...) {
    va_list args;
    va_start(args, format);
    g_system->DrawTextV(x, y, ALIGN_CENTRE, colour, g_game->m_fontText.get(), format, args);
    va_end(args);
}

// Draws only when Tile returns a sprite, so an icon index with no tile leaves the spot blank
// instead of failing.
void Icon(int index, int x, int y) {
    if (const CSprite* sprite = g_game->Tile(index)) sprite->Draw(x, y);
}

// Negative ids mean no player and are never looked up; Surname and Initials fall back to an empty
// string so callers can pass the result straight to a %s format.
const Player* PlayerOf(int32_t id) {
    return id >= 0 ? PlayerById(id) : nullptr;
}
const char* Surname(int32_t id) {
    const Player* p = PlayerOf(id);
    return p ? p->m_surname : "";
}
const char* Initials(int32_t id) {
    const Player* p = PlayerOf(id);
    return p ? p->m_initials : "";
}

// "4.3 overs", or "50 overs" on a completed over.
void DrawOvers(int x, int y, const Innings& innings) {
    // Example: 27 balls gives Overs 4 and BallsOfOver 3, shown as "4.3 overs"; 300 balls gives
    // BallsOfOver 0 and the plain count from CountText.
    if (innings.BallsOfOver())
        Text(x, y, WHITE, "%d.%d overs", innings.Overs(), innings.BallsOfOver());
    else
        Text(x, y, WHITE, "%s", CountText(innings.Overs(), "over").c_str());
}

// oneInnings is passed through to InningsScoreText, which decides whether "all out" and "dec" are
// shown.
void DrawScore(int x, int y, const Innings& innings, bool oneInnings) {
    Text(x, y, WHITE, "%s", InningsScoreText(innings, oneInnings).c_str());
}

// The innings' top batsmen and bowlers, one row each, `step` apart.
void DrawTopPerformers(const Innings& innings, int y, int step, int iconDrop) {
    // Up to three rows, with batsmen in the left column and bowlers in the right on the same row;
    // entries outside 0..SQUAD_SIZE-1 (such as an unfilled slot) are skipped, leaving that half of
    // the row blank. A not-out batsman's runs get a "*". iconDrop moves the icons down to line up
    // with the text when rows are packed tighter.
    for (int k = 0; k < 3; ++k, y += step) {
        const int32_t pos = innings.mi_topBatsmen[k];
        if (pos >= 0 && pos < SQUAD_SIZE) {
            const BatsmanFigures& b = innings.m_batsmen[pos];
            Icon(PlayerRoleIconWithKeeper(b.mi_player), 210, y + iconDrop);
            Text(230, y, WHITE, "%s", Surname(b.mi_player));
            Text(430, y, WHITE, b.mi_howOut == HOWOUT_BATTING ? "%d*" : "%d", BatsmanRuns(b));
        }
        const int32_t slot = innings.mi_topBowlers[k];
        if (slot >= 0 && slot < SQUAD_SIZE) {
            const BowlerFigures& w = innings.m_bowlers[slot];
            Icon(PlayerRoleIconWithKeeper(w.mi_player), 710, y + iconDrop);
            Text(730, y, WHITE, "%s", Surname(w.mi_player));
            Text(930, y, WHITE, "%d/%d", w.mi_wickets, w.mi_runs);
        }
    }
}

// The whole block is shaded, then its 50-pixel header band is shaded a second time so it stands
// out. A 2-pixel white line at lineFrom below the top separates the header from the performers.
void DrawBlockFrame(int y, int height, int lineFrom) {
    g_system->ShadeRect(203, y, 1019, y + height);
    g_system->ShadeRect(203, y, 1019, y + 50);
    g_system->FillRect(203, y + lineFrom, 1019, y + lineFrom + 2, WHITE);
}

// The frame is drawn before the started check, so an innings not yet begun still shows as an empty
// block.
void DrawOneInningsBlocks(const Match& match) {
    constexpr int BLOCK_Y[2] = {175, 405};
    for (int i = 0; i < 2; ++i) {
        const int y = BLOCK_Y[i];
        DrawBlockFrame(y, 222, 53);
        const Innings& innings = match.m_innings[i];
        if (!innings.mb_started) continue;
        Text(230, y + 8, WHITE, "%s", SideName(innings.mi_battingTeam));
        DrawScore(730, y + 8, innings, true);
        DrawOvers(900, y + 12, innings);
        DrawTopPerformers(innings, y + 65, 30, 0);
    }
}

// The innings in the order they were played: with the follow-on the second
// side's second innings (slot 3) comes third and the chase (slot 2) last.
void DrawLongMatchBlocks(const Match& match) {
    // Totals by storage slot, not by played order; the target below mixes both.
    auto total = [&match](int slot) { return InningsTotal(match.m_innings[slot]); };
    const bool followOn = match.mi_followOnState == INNINGS_FOLLOW_ON;
    // n is the played order, so blocks sit at y 157, 277, 397 and 517. The fixed label heights
    // used for n 2 and 3 (403 to 543) fall inside the third and fourth blocks.
    for (int n = 0; n < 4; ++n) {
        const int y = 157 + 120 * n;
        DrawBlockFrame(y, 120, 48);
        const Innings& innings = match.m_innings[match.PlayedSlot(n)];
        if (!innings.mb_started) continue;
        Text(230, y + 11, WHITE, "%s", SideName(innings.mi_battingTeam));
        if (n < 2) Text(570, y + 18, WHITE, "1st Innings");
        DrawScore(730, y + 11, innings, false);
        DrawOvers(900, y + 15, innings);
        DrawTopPerformers(innings, y + 53, 20, 4);
        if (n == 2 && !followOn) {
            Text(570, 415, WHITE, "2nd Innings");
        } else if (n == 2) {
            Text(570, 403, WHITE, "2nd Innings");
            Text(565, 423, YELLOW, "Following on");
        } else if (n == 3) {
            Text(570, 523, WHITE, "2nd Innings");
            // Without the follow-on, slot 3 chases: for example 300, 250 and 200 gives 300 + 200 -
            // 250 = 250, shown as TARGET 251. With the follow-on, slot 2 chases: 400, then 200 and
            // 300 following on, gives 200 + 300 - 400 = 100, shown as TARGET 101.
            const int target = followOn ? total(1) + total(3) - total(0) : total(0) + total(2) - total(1);
            Text(565, 543, YELLOW, "TARGET: %d", target + 1);
        }
    }
}

std::string DateOf(const GameDate& date) {
    return FormatDate(date.m_day, date.m_month, date.m_year);
}

// The batting card's dismissal columns.
void DrawHowOut(const Innings& innings, const BatsmanFigures& b, int y, uint32_t colour) {
    // mi_bowler is a slot in this innings' bowler list, not a player id; a slot outside
    // 0..SQUAD_SIZE-1 gives an empty bowler name.
    const int32_t bowlerSlot = b.mi_bowler;
    const char* bowler =
        bowlerSlot >= 0 && bowlerSlot < SQUAD_SIZE ? Surname(innings.m_bowlers[bowlerSlot].mi_player) : "";
    switch (b.mi_howOut) {
        case HOWOUT_BATTING:
            Text(530, y, colour, "Not Out");
            break;
        case HOWOUT_BOWLED:
            Text(600, y, colour, "b %s", bowler);
            break;
        case HOWOUT_LBW:
            Text(435, y, colour, "lbw");
            Text(600, y, colour, "b %s", bowler);
            break;
        case HOWOUT_CAUGHT:
            Text(435, y, colour, "c %s", Surname(b.mi_fielder));
            Text(600, y, colour, "b %s", bowler);
            break;
        case HOWOUT_STUMPED:
            Text(435, y, colour, "st %s", Surname(b.mi_fielder));
            Text(600, y, colour, "b %s", bowler);
            break;
        case HOWOUT_RUN_OUT:
            Text(435, y, colour, "run out");
            break;
        default:
            // Codes above HOWOUT_RUN_OUT get their short text from DismissalShortText in the
            // fielder column. Other codes without a case print nothing, so a did-not-bat row shows
            // only the name.
            if (b.mi_howOut > HOWOUT_RUN_OUT) Text(435, y, colour, "%s", DismissalShortText(b.mi_howOut));
            break;
    }
}

void DrawBattingCard(const Match& match, const Innings& innings, int index) {
    Text(230, 160, ORANGE, "%s", SideName(innings.mi_battingTeam));
    constexpr struct {
        const char* text;
        int x;
    } HEADINGS[] = {{"R", 800}, {"M", 850}, {"B", 900}, {"4", 950}, {"6", 990}};
    for (const auto& h : HEADINGS) Text(h.x, 160, ORANGE, "%s", h.text);
    // KeeperSlot is compared with the batting order entry, not with the player id, to choose the
    // icon that marks the keeper.
    const int32_t keeper = match.SideOf(innings.mi_battingTeam).KeeperSlot(index);
    for (int p = 0; p < SQUAD_SIZE; ++p) {
        const BatsmanFigures& b = innings.m_batsmen[p];
        // Rows at 180 + 20p line up with the batting hot spots that LayOutRows places at the same
        // y; moving one without the other breaks clicks.
        const int y = 180 + 20 * p;
        // The colour separates did not bat (white), still batting (NOT_OUT) and out (grey), and is
        // reused for every column of the row.
        const uint32_t colour = b.mi_howOut == HOWOUT_DID_NOT_BAT ? WHITE
                                : b.mi_howOut == HOWOUT_BATTING   ? NOT_OUT
                                                                  : OUT_GREY;
        const bool isKeeper = innings.mi_battingOrder[p] == keeper;
        Icon(isKeeper ? PlayerRoleIconWithKeeper(b.mi_player) : PlayerRoleIcon(b.mi_player), 210, y);
        Text(230, y, colour, "%s %s", Initials(b.mi_player), Surname(b.mi_player));
        DrawHowOut(innings, b, y, colour);
        // A did-not-bat batsman gets a name but no figures, so zero scores are not printed for
        // him.
        if (b.mi_howOut == HOWOUT_DID_NOT_BAT) continue;
        Text(800, y, colour, "%d", BatsmanRuns(b));
        Text(850, y, colour, "%d", b.mi_seconds / 60);
        Text(900, y, colour, "%d", b.Balls());
        // mi_scored is indexed by the runs per scoring stroke: [4] counts fours and [6] counts
        // sixes.
        Text(950, y, colour, "%d", b.mi_scored[4]);
        Text(990, y, colour, "%d", b.mi_scored[6]);
    }
    const int32_t extras = innings.mi_byes + innings.mi_legByes + innings.mi_wides + innings.mi_noBalls;
    Text(230, 400, WHITE, "Extras");
    Text(380, 400, WHITE, "(b %d, lb %d, w %d, nb %d)", innings.mi_byes, innings.mi_legByes, innings.mi_wides,
         innings.mi_noBalls);
    Text(800, 400, WHITE, "%d", extras);
    const int32_t wickets = innings.Wickets(), total = InningsTotal(innings);
    Text(230, 420, WHITE, "Total");
    if (wickets >= ALL_OUT)
        Text(380, 420, WHITE, "(all out, %d.%d overs)", innings.Overs(), innings.BallsOfOver());
    else
        Text(380, 420, WHITE, "(for %s, %d.%d overs)", CountText(wickets, "wicket").c_str(), innings.Overs(),
             innings.BallsOfOver());
    Text(800, 420, WHITE, "%d", total);
    // Runs per six legal balls; for example 250 off 300 balls gives 5.00. Zero balls shows 0.00
    // instead of dividing by zero.
    const double rate = innings.mi_legalBalls ? total * 6.0 / innings.mi_legalBalls : 0.0;
    Text(850, 420, WHITE, "(at %1.2f rpo)", rate);

    Text(230, 460, ORANGE, "FoW");
    // Only partnerships with mi_state 2 are listed, counted by fallen. The first five go in the
    // left column and the rest in the right, with y restarting every five: the sixth is drawn at x
    // 630, y 480.
    int fallen = 0;
    for (const Partnership& p : innings.m_partnerships) {
        if (p.mi_state != 2) continue;
        const int x = fallen < 5 ? 230 : 630;
        const int y = 480 + 20 * (fallen % 5);
        Text(x, y, WHITE, "%d - %d (%s %s, %d.%d ov)", p.mi_wicket, p.mi_score, Initials(p.mi_playerOut),
             Surname(p.mi_playerOut), p.mi_overs, p.mi_ballsOfOver);
        ++fallen;
    }
}

void DrawBowlingCard(const Match& match, const Innings& innings, int index) {
    Text(230, 160, ORANGE, "%s", SideName(innings.mi_bowlingTeam));
    constexpr struct {
        const char* text;
        int x;
    } HEADINGS[] = {{"Bowling", 230}, {"O", 500}, {"M", 550}, {"R", 600}, {"W", 650}};
    for (const auto& h : HEADINGS) Text(h.x, 180, ORANGE, "%s", h.text);
    // BowlingRows fills only the first rows entries. Row y of 200 + 20r matches the bowling hot
    // spots laid out in LayOutRows.
    int32_t slots[SQUAD_SIZE];
    const int rows = BowlingRows(match, index, slots);
    for (int r = 0; r < rows; ++r) {
        const BowlerFigures& w = innings.m_bowlers[slots[r]];
        const int y = 200 + 20 * r;
        Icon(PlayerRoleIcon(w.mi_player), 210, y);
        Text(230, y, WHITE, "%s %s", Initials(w.mi_player), Surname(w.mi_player));
        // Balls are shown as overs: 27 balls shows "4.3", and 24 balls shows "4" with no decimal.
        if (w.mi_balls % 6)
            Text(500, y, WHITE, "%d.%d", w.mi_balls / 6, w.mi_balls % 6);
        else
            Text(500, y, WHITE, "%d", w.mi_balls / 6);
        Text(550, y, WHITE, "%d", w.mi_maidens);
        Text(600, y, WHITE, "%d", w.mi_runs);
        Text(650, y, WHITE, "%d", w.mi_wickets);
        // Only the no-ball and wide counts that are nonzero are printed, inside one bracket.
        if (w.mi_noBalls && w.mi_wides)
            Text(700, y, WHITE, "(%dnb, %dw)", w.mi_noBalls, w.mi_wides);
        else if (w.mi_noBalls)
            Text(700, y, WHITE, "(%dnb)", w.mi_noBalls);
        else if (w.mi_wides)
            Text(700, y, WHITE, "(%dw)", w.mi_wides);
    }
}

void DrawPartnerships(const Innings& innings) {
    Text(230, 160, ORANGE, "%s", SideName(innings.mi_battingTeam));
    constexpr struct {
        const char* text;
        int x;
    } HEADINGS[] = {{"Fell", 230}, {"Runs", 300},    {"O", 360},
                    {"Mins", 420}, {"Batsman", 480}, {"Batsman", 700}};
    for (const auto& h : HEADINGS) Text(h.x, 180, ORANGE, "%s", h.text);
    for (int i = 0; i < SQUAD_SIZE; ++i) {
        const Partnership& p = innings.m_partnerships[i];
        // Partnerships with no balls are skipped, but y still comes from the index i, so skipped
        // entries leave gaps rather than closing up.
        if (p.Balls() < 1) continue;
        const int y = 200 + 20 * i;
        // The Fell column shows mi_score only for mi_state 2; any other state shows "-".
        if (p.mi_state == 2)
            Text(230, y, WHITE, "%d", p.mi_score);
        else
            Text(230, y, WHITE, "-");
        Text(300, y, WHITE, "%d", p.Runs());
        Text(360, y, WHITE, "%d.%d", p.Balls() / 6, p.Balls() % 6);
        Text(420, y, WHITE, "%d", p.mi_seconds / 60);
        for (int k = 0; k < 2; ++k) {
            const int32_t id = p.mi_player[k];
            Icon(PlayerRoleIconWithKeeper(id), 480 + 220 * k, y);
            Text(500 + 220 * k, y, WHITE, "%s %s (%d)", Initials(id), Surname(id), p.BatsmanRuns(k));
        }
    }
}

}  // namespace

// In a one-innings match all out shows the bare runs and "dec" is never added; otherwise all out
// takes priority over declared.
std::string InningsScoreText(const Innings& innings, bool oneInnings) {
    const int32_t runs = InningsTotal(innings), wickets = innings.Wickets();
    if (wickets >= ALL_OUT) return Format(oneInnings ? "%d" : "%d all out", runs);
    if (!oneInnings && innings.mi_status == INNINGS_DECLARED) return Format("%d/%d dec", runs, wickets);
    return Format("%d/%d", runs, wickets);
}

// The screen index is mapped through Match::InningsIndex. Slots outside 0..SQUAD_SIZE-1 and
// bowlers with no balls are dropped, and the kept slots are packed to the front of slots in
// bowling order. The return value is how many entries are valid.
int BowlingRows(const Match& match, int innings, int32_t (&slots)[SQUAD_SIZE]) {
    const Innings& in = match.m_innings[Match::InningsIndex(innings)];
    int rows = 0;
    for (int32_t slot : in.mi_bowlingOrder) {
        if (slot >= 0 && slot < SQUAD_SIZE && in.m_bowlers[slot].mi_balls > 0) slots[rows++] = slot;
    }
    return rows;
}

void DrawScorecardSummary(const Match& match) {
    // Limited-overs matches get the two-block layout and a taller header band; all other formats
    // get four blocks.
    const bool oneInnings = IsLimitedOversFormat(match.mi_matchType);
    g_system->ShadeRect(203, 103, 1019, 130);
    g_system->ShadeRect(203, 640, 1019, 695);
    g_system->ShadeRect(203, 132, 1019, oneInnings ? 171 : 155);
    if (IsClubCompetition(match.mi_competition)) {
        // Team 1's bonus points are the sum of entries 0 and 2, and team 2's are the sum of
        // entries 1 and 3.
        const std::array<int32_t, 4> bonus = match.BonusPoints();
        Text(860, 642, WHITE, "%s: %d b.pts", match.TeamShortName(match.mi_team1), bonus[0] + bonus[2]);
        Text(860, 657, WHITE, "%s: %d b.pts", match.TeamShortName(match.mi_team2), bonus[1] + bonus[3]);
    }
    // The player of the match is shown only once play is over and one has been set.
    if (match.mi_playState == PLAY_MATCH_OVER && match.mb_playerOfMatchSet)
        Text(860, 672, WHITE, "MOM: %s %s", Initials(match.mi_playerOfMatch),
             Surname(match.mi_playerOfMatch));
    Centred(611, 658, YELLOW, "%s", match.ResultText().c_str());
    if (oneInnings) {
        Centred(611, 142, WHITE, "Match Played: %s", DateOf(match.m_startDate).c_str());
        DrawOneInningsBlocks(match);
    } else {
        // The days played so far: the match's clock stands on its last one.
        const std::string first = DateOf(match.m_startDate), last = DateOf(match.m_clock);
        // The clock's date is taken as the last day, so a match still on its first day, or over in
        // a day, shows one date instead of a range.
        if (first == last)
            Centred(611, 138, WHITE, "Match Played: %s", first.c_str());
        else
            Centred(611, 138, WHITE, "Match Played: %s - %s", first.c_str(), last.c_str());
        DrawLongMatchBlocks(match);
    }
}

void DrawInningsCard(const Match& match, int index, int card) {
    g_system->ShadeRect(203, 103, 1019, 130);
    g_system->ShadeRect(203, 132, 1019, 648);
    g_system->ShadeRect(203, 650, 1019, 695);
    const Innings& innings = match.m_innings[Match::InningsIndex(index)];
    // An innings with no legal balls shows only a message, whichever card is chosen; LayOutRows
    // places no hot spots in that case either.
    if (innings.mi_legalBalls == 0) {
        Text(230, 200, WHITE, "Innings hasn't started");
        return;
    }
    // Any card value other than bowling or partnerships falls through to the batting card.
    if (card == CARD_BOWLING)
        DrawBowlingCard(match, innings, index);
    else if (card == CARD_PARTNERSHIPS)
        DrawPartnerships(innings);
    else
        DrawBattingCard(match, innings, index);
}

void DrawBatsmanPage(const Match& match, int index, int position) {
    g_system->ShadeRect(203, 103, 1019, 130);
    g_system->ShadeRect(203, 132, 1019, 648);
    g_system->ShadeRect(203, 650, 1019, 695);
    const Innings& innings = match.m_innings[Match::InningsIndex(index)];
    // The position is clamped to 0..SQUAD_SIZE-1 so a stale mi_position cannot index past the
    // batsmen.
    const BatsmanFigures& b = innings.m_batsmen[std::clamp(position, 0, SQUAD_SIZE - 1)];
    DrawScorecardPitch(660, 160);
    const Player* player = PlayerOf(b.mi_player);
    Text(230, 150, WHITE, "%s %s", player ? player->m_firstName : "", player ? player->m_surname : "");
    Text(230, 180, WHITE, "%s", SideName(innings.mi_battingTeam));
    const int32_t runs = BatsmanRuns(b), balls = b.Balls();
    Text(230, 220, WHITE, "Runs: %d", runs);
    Text(230, 240, WHITE, "Balls: %d", balls);
    Text(230, 260, WHITE, "Minutes: %d", b.mi_seconds / 60);
    // Runs per hundred balls: 45 off 60 gives 75.00. It shows 0.00 when there are no balls or no
    // runs.
    Text(230, 280, WHITE, "Strike rate: %1.2f", balls && runs ? runs * 100.0 / balls : 0.0);
    // One line each for 0's through 6's, giving the count and its share of balls faced; for
    // example 12 fours in 60 balls shows 20.00%.
    for (int k = 0; k <= 6; ++k) {
        Text(660, 440 + 20 * k, WHITE, "%d's: %d (%1.2f%%)", k, b.mi_scored[k],
             balls ? b.mi_scored[k] * 100.0 / balls : 0.0);
    }
    constexpr int AREA_X[6] = {740, 870, 910, 740, 870, 710};
    constexpr int AREA_Y[6] = {200, 200, 280, 370, 370, 280};
    // Six run counts from mi_directionRuns, drawn at fixed points over the pitch picture placed at
    // 660,160.
    for (int k = 0; k < 6; ++k) Centred(AREA_X[k], AREA_Y[k], YELLOW, "%d", b.mi_directionRuns[k]);

    // Runs from 1's to 6's at two pixels a run, cut at the frame's top.
    constexpr int BASE = 600, TOP = 410;
    g_system->ShadeRect(210, 400, 620, 620);
    g_system->FillRect(268, 410, 270, 602, WHITE);
    g_system->FillRect(270, BASE, 600, 602, WHITE);
    // Bar k is 48 pixels wide at x 270 + 50(k-1). Its height is 2 pixels per run, capped at TOP:
    // 12 fours is 48 runs, so the bar runs from 504 to 600, and anything over 95 runs is cut at
    // 410. The label sits 20 pixels above the bar but never above TOP.
    for (int k = 1; k <= 6; ++k) {
        if (b.mi_scored[k] <= 0) continue;
        const int kRuns = k * b.mi_scored[k];
        const int top = std::max(TOP, BASE - 2 * kRuns);
        const int x = 270 + 50 * (k - 1);
        g_system->FillRect(x, top, x + 48, BASE, BAR_BLUE);
        Centred(x + 24, std::max(top - 20, TOP), WHITE, "%d", kRuns);
    }
    for (int k = 1; k <= 6; ++k) Centred(295 + 50 * (k - 1), BASE, PALE_GREY, "%d's", k);
    constexpr struct {
        const char* text;
        int y;
    } MARKS[] = {{"Runs", 410}, {"75", 450}, {"50", 500}, {"25", 550}, {"0", 600}};
    // The scale labels match two pixels per run: 75 at 600 - 150 = 450. "Runs" starts at x 220 and
    // the numbers at 250, chosen by the first letter.
    for (const auto& m : MARKS) Text(m.text[0] == 'R' ? 220 : 250, m.y, PALE_GREY, "%s", m.text);
}

}  // namespace ravel
