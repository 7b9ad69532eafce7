/*
 * Builds a complete HTML scorecard page for a match and writes it to a file. ScorecardHtml writes
 * the head, title, ground, toss and result, then goes through the four innings slots in the order
 * the match played them. It hands each started innings to WriteInnings, which appends a batting
 * table, extras and total, did-not-bat and fall-of-wickets lines, and a bowling table. Names,
 * titles and result text pass through HtmlEscape before they enter the markup.
 */
#include "match/Scorecard.h"

#include <algorithm>
#include <cstdio>

#include "match/Match.h"
#include "world/NewFile.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

// Swaps the five HTML-special characters for entities and copies every other byte unchanged, so
// "A&B" becomes "A&amp;B". A null text gives an empty string.
std::string HtmlEscape(const char* text) {
    std::string out;
    for (const char* c = text ? text : ""; *c; ++c) {
        switch (*c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += *c;
                break;
        }
    }
    return out;
}

namespace {

// Joins the first name and surname with a space only when the first name is not empty, then
// escapes the result. An unknown id gives "".
std::string Name(int32_t player) {
    const Player* p = PlayerById(player);
    if (!p) return "";
    std::string name = p->m_firstName;
    if (!name.empty()) name += ' ';
    name += p->m_surname;
    return HtmlEscape(name.c_str());
}

std::string Surname(int32_t player) {
    const Player* p = PlayerById(player);
    return p ? HtmlEscape(p->m_surname) : std::string();
}

std::string HowOutText(const Innings& in, const BatsmanFigures& f) {
    // The bowler is found through the innings' bowler slot, and stays empty when mi_bowler is
    // negative. The fielder is empty when no player is found.
    std::string bowler = f.mi_bowler >= 0 ? Surname(in.m_bowlers[SquadSlot(f.mi_bowler)].mi_player) : "";
    std::string fielder = Surname(f.mi_fielder);
    switch (f.mi_howOut) {
        case HOWOUT_BATTING:
            return "not out";
        case HOWOUT_BOWLED:
            return "b " + bowler;
        case HOWOUT_LBW:
            return "lbw b " + bowler;
        case HOWOUT_STUMPED:
            return "st " + fielder + " b " + bowler;
        case HOWOUT_CAUGHT:
            // The entity is written directly because the returned text is not escaped again.
            if (CaughtAndBowled(in, f)) return "c &amp; b " + bowler;
            return "c " + fielder + " b " + bowler;
        case HOWOUT_RUN_OUT:
            return fielder.empty() ? "run out" : "run out (" + fielder + ")";
        default:
            return "";
    }
}

// Balls become overs and balls, so 45 gives "7.3" and 42 gives "7".
std::string OversText(int balls) {
    return balls % 6 ? Format("%d.%d", balls / 6, balls % 6) : Format("%d", balls / 6);
}

void WriteInnings(std::string& html, const Match& m, const Innings& in, int number) {
    // A one-day side has only the one innings.
    const char* which = !m.IsFirstClass() ? "" : number < 2 ? ", first" : ", second";
    html += Format("<h2>%s%s innings</h2>\n", HtmlEscape(m.TeamName(in.mi_battingTeam)).c_str(), which);
    html +=
        "<table class=\"batting\">\n<tr><th>Batsman</th><th>How out</th><th>R</th><th>B</th><th>4s</th>"
        "<th>6s</th><th>SR</th></tr>\n";
    std::string didNotBat;
    for (const BatsmanFigures& f : in.m_batsmen) {
        // A negative player id marks an unused batting row.
        if (f.mi_player < 0) continue;
        if (f.mi_howOut == HOWOUT_DID_NOT_BAT) {
            if (!didNotBat.empty()) didNotBat += ", ";
            didNotBat += Name(f.mi_player);
            continue;
        }
        int runs = BatsmanRuns(f);
        int balls = f.Balls();
        html += "<tr><td>" + Name(f.mi_player) + "</td><td>" + HowOutText(in, f) + "</td>";
        // Strike rate is runs per 100 balls, so 30 off 24 gives "125.0". It shows "-" when no
        // balls were faced, which avoids dividing by zero.
        html += Format("<td>%d</td><td>%d</td><td>%d</td><td>%d</td><td>%s</td></tr>\n", runs, balls,
                       f.mi_scored[4], f.mi_scored[6],
                       balls ? Format("%.1f", runs * 100.0 / balls).c_str() : "-");
    }
    int extras = in.mi_byes + in.mi_legByes + in.mi_wides + in.mi_noBalls;
    html += Format(
        "<tr><td>Extras</td><td>(b %d, lb %d, w %d, nb %d)</td><td>%d</td><td></td><td></td><td></td>"
        "<td></td></tr>\n",
        in.mi_byes, in.mi_legByes, in.mi_wides, in.mi_noBalls, extras);
    int wickets = in.Wickets();
    // Ten or more wickets read "all out"; any lower count is passed to CountText.
    std::string status = wickets >= 10 ? "all out" : CountText(wickets, "wicket");
    if (in.mi_status == INNINGS_DECLARED) status += " declared";
    html += Format(
        "<tr class=\"total\"><td>Total</td><td>(%s, %s overs)</td><td>%d</td><td></td><td></td><td></td>"
        "<td></td></tr>\n</table>\n",
        status.c_str(), OversText(in.mi_legalBalls).c_str(), InningsTotal(in));
    if (!didNotBat.empty()) html += "<p>Did not bat: " + didNotBat + "</p>\n";

    std::string falls;
    for (const Partnership& p : in.m_partnerships) {
        // Only partnerships whose mi_state is 2 go into the fall-of-wickets list.
        if (p.mi_state != 2) continue;
        if (!falls.empty()) falls += ", ";
        // The over of the fall is rebuilt as a ball count: 12 overs and 4 balls gives 76, shown as
        // "12.4".
        falls += Format("%d-%d (", p.mi_wicket, p.mi_score) + Surname(p.mi_playerOut) +
                 Format(", %s ov)", OversText(p.mi_overs * 6 + p.mi_ballsOfOver).c_str());
    }
    if (!falls.empty()) html += "<p>Fall of wickets: " + falls + "</p>\n";

    html +=
        "<table class=\"bowling\">\n<tr><th>Bowler</th><th>O</th><th>M</th><th>R</th><th>W</th><th>NB</th>"
        "<th>Wd</th><th>Econ</th></tr>\n";
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
        const BowlerFigures& b = in.m_bowlers[slot];
        // A slot is skipped when it has no player or when the bowler has neither balls nor runs.
        if (b.mi_player < 0 || (b.mi_balls == 0 && b.mi_runs == 0)) continue;
        html += "<tr><td>" + Name(b.mi_player) + "</td>";
        html += Format("<td>%s</td><td>%d</td><td>%d</td><td>%d</td><td>%d</td><td>%d</td><td>%s</td></tr>\n",
                       OversText(b.mi_balls).c_str(), b.mi_maidens, b.mi_runs, b.mi_wickets, b.mi_noBalls,
                       b.mi_wides, b.mi_balls ? Format("%.2f", b.mi_runs * 6.0 / b.mi_balls).c_str() : "-");
    }
    html += "</table>\n";
}

}  // namespace

std::string ScorecardHtml(const Match& m) {
    std::string title = HtmlEscape(MatchTitle(m).c_str());
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
        "</title>\n<style>\nbody { font-family: sans-serif; }\ntable { border-collapse: collapse; "
        "margin-bottom: 1em; }\nth, td { padding: 2px 8px; text-align: left; }\n"
        "tr.total td { font-weight: bold; }\n</style>\n</head>\n<body>\n";
    html += "<h1>" + title + "</h1>\n";
    if (const Ground* g = GroundById(m.mi_ground)) html += "<p>" + HtmlEscape(g->m_name) + "</p>\n";
    // The toss is shown only for a positive winner id. A choice of 1 reads as batting, and any
    // other value reads as fielding.
    if (m.mi_tossWinner > 0) {
        html += "<p>Toss: " + HtmlEscape(m.TeamName(m.mi_tossWinner)) +
                (m.mi_tossChoice == 1 ? ", elected to bat" : ", elected to field") + "</p>\n";
    }
    html += "<p class=\"result\">" + HtmlEscape(m.ResultText().c_str()) + "</p>\n";
    // PlayedSlot maps the play order i to a storage slot, and innings that never started are
    // skipped.
    for (int i = 0; i < 4; ++i) {
        const int slot = m.PlayedSlot(i);
        const Innings& in = m.m_innings[slot];
        if (!in.mb_started) continue;
        WriteInnings(html, m, in, slot);
    }
    html += "</body>\n</html>\n";
    return html;
}

bool WriteScorecardHtml(const Match& match, int /*flags*/, const char* path) {
    // A null or empty path returns false before the page is built. The flags argument is ignored.
    if (!path || !*path) return false;
    return WriteWholeFile(path, ScorecardHtml(match));
}

}  // namespace ravel
