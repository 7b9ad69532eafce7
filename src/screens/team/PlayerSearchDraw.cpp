// CPlayerSearchScreen::Render and the filter dialog's labels.
#include <cstdarg>
#include <span>

#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "screens/team/PlayerLists.h"
#include "screens/team/PlayerSearchScreen.h"
#include "screens/team/TeamDraw.h"
#include "season/PlayerIcons.h"
#include "season/Squads.h"
#include "shell/Game.h"
#include "shell/gui/Control.h"
#include "shell/gui/Dialog.h"
#include "shell/platform/System.h"
#include "world/World.h"

namespace ravel {

namespace {

using PS = CPlayerSearchScreen;

// Colour of the Team column in Rows, set apart from the white player names.
constexpr uint32_t CLUB_GREY = 0xffe1e1e1u;
// Shared y of every column heading; the rule Render draws at 238–240 separates it from the first
// row at SEARCH_ROW_TOP.
constexpr int HEADING_Y = 215;

// A caption and its x; the y comes from the caller, as HEADING_Y or SWITCH_LABEL_Y.
struct Heading {
    const char* text;
    int x;
};

// The x values are repeated as literals in ViewCells, so a heading and its cells must be moved
// together; this set is drawn left-aligned, the others centred.
constexpr Heading BASIC_HEADINGS[] = {
    {"Nation", 580}, {"Born", 650}, {"Bat Pos", 760}, {"Bowling Style", 860}};
constexpr Heading CONTRACT_HEADINGS[] = {
    {"NH End Date", 560}, {"Salary", 670}, {"SH End Date", 820}, {"Salary", 930}};
// Entry i lines up with m_batSkill[i], whose cells ViewCells places at this entry's x.
constexpr Heading BAT_SKILL_HEADINGS[] = {{"Front", 620}, {"Back", 670}, {"Off", 720},  {"On", 770},
                                          {"Pace", 820},  {"Spin", 870}, {"Speed", 920}};
// "Type" at 620 sits over BowlingTypeCode; entries 1–4 give the x of m_bowlSkill[0..3].
constexpr Heading BOWL_SKILL_HEADINGS[] = {
    {"Type", 620}, {"Skill", 700}, {"Cons", 780}, {"Var", 860}, {"Mov", 940}};
// BattingCells takes x from entries 0–3 and 6–9, but draws Ave at 690 and HS at 755 as literals.
constexpr Heading BAT_STATS_HEADINGS[] = {{"M", 485},   {"Inns", 525}, {"NO", 565},   {"Runs", 625},
                                          {"Ave", 690}, {"HS", 755},   {"100s", 805}, {"50s", 855},
                                          {"Ct", 905},  {"St", 955}};
// BowlingCells uses literal x values only, so these and those must be changed together.
constexpr Heading BOWL_STATS_HEADINGS[] = {{"Overs", 505}, {"Runs", 585}, {"W", 645},
                                           {"Ave", 705},   {"BB", 765},   {"5w", 815},
                                           {"10w", 855},   {"SR", 905},   {"Eco", 955}};

// The dialog's labels, relative to its top left.
constexpr Heading SWITCH_LABELS[SEARCH_SWITCHES] = {
    {"Openers", 30},
    {"Specialists", 30},
    {"All rounders", 30},
    {"Late order", 30},
    {"Tail enders", 30},
    {"Fast", 180},
    {"Fast Medium", 180},
    {"Medium Fast", 180},
    {"Medium", 180},
    {"Off Spin", 180},
    {"Leg Spin", 180},
    {"None", 180},
    {"Allow injuries", 30},
    {"Wicket Keepers", 180},
    {"Limit to nationality", 310},
    {"Only available players", 350},
};
// Parallel to SWITCH_LABELS by index; both must follow the order of SWITCHES in
// PlayerSearchScreen.cpp.
constexpr int SWITCH_LABEL_Y[SEARCH_SWITCHES] = {55,  75,  95,  115, 135, 55,  75, 95,
                                                 115, 135, 155, 175, 195, 195, 30, 90};

// The printf format attribute makes the compiler check each format string against its arguments.
void Text(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// Every cell and caption in this file goes through here to DrawTextV.
void Text(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...) {
    va_list args;
    va_start(args, format);
    g_system->DrawTextV(x, y, align, colour, font, format, args);
    va_end(args);
}

// The fonts of the team pages' tables.
CFont* RowFont() {
    return g_game->m_fontTable.get();
}
CFont* HeadingFont() {
    return g_game->m_fontSmallBold.get();
}

// A centred integer in the row font; the format can carry a suffix, as "%d*" does for not-out
// scores.
void Cell(int x, int y, uint32_t colour, const char* format, int value) {
    Text(x, y, ALIGN_CENTRE, colour, RowFont(), format, value);
}

// Exact comparison with the none value prints a white "-"; any other value prints with two
// decimals, e.g. 45.5 as "45.50".
void Figure(int x, int y, double value, double none, uint32_t colour) {
    if (value == none)
        Text(x, y, ALIGN_CENTRE, TEXT_WHITE, RowFont(), "-");
    else
        Text(x, y, ALIGN_CENTRE, colour, RowFont(), "%1.2f", value);
}

// Draws each heading at HEADING_Y in orange in the heading font; the caller picks the alignment.
void Headings(std::span<const Heading> headings, int align) {
    for (const Heading& h : headings) Text(h.x, HEADING_Y, align, TEXT_ORANGE, HeadingFont(), "%s", h.text);
}

const char* CountryShortName(int id) {
    const Country* c = CountryById(id);
    // "-" when no country has that id.
    return c ? c->m_shortName : "-";
}

const char* ClubShortName(int id) {
    // Ids below 1 are taken as no club without a lookup; an unknown id also shows "-".
    const Team* club = id >= 1 ? TeamById(id) : nullptr;
    return club ? club->m_shortName : "-";
}

void ContractCells(int seasons, int wage, int hemisphere, int x, int wageX, int y) {
    CFont* font = g_game->m_fontSmallBold.get();
    // No seasons left, e.g. 0, prints a dash in both columns; one season left prints the end date
    // in yellow.
    if (seasons < 1) {
        Text(x, y, ALIGN_CENTRE, TEXT_WHITE, RowFont(), "-");
        Text(wageX, y, ALIGN_CENTRE, TEXT_WHITE, RowFont(), "-");
        return;
    }
    Text(x, y, ALIGN_CENTRE, seasons == 1 ? TEXT_YELLOW : TEXT_WHITE, font, "%s",
         ContractEndDateText(hemisphere, seasons).c_str());
    Text(wageX, y, ALIGN_CENTRE, TEXT_WHITE, font, "%d", wage);
}

void BattingCells(const PlayerStats& s, int y) {
    const int counts[] = {s.m_matches, s.m_innings, s.m_notOuts, s.m_runs};
    for (int i = 0; i < 4; ++i) Cell(BAT_STATS_HEADINGS[i].x, y, TEXT_WHITE, "%d", counts[i]);
    Figure(690, y, s.m_battingAverage, NO_BATTING_AVERAGE, TEXT_YELLOW);
    // A not-out best score gets a star, e.g. 87 not out as "87*".
    Cell(755, y, TEXT_WHITE, s.m_highestNotOut ? "%d*" : "%d", s.m_highest);
    const int more[] = {s.m_hundreds, s.m_fifties, s.m_catches, s.m_stumpings};
    for (int i = 0; i < 4; ++i) Cell(BAT_STATS_HEADINGS[6 + i].x, y, TEXT_WHITE, "%d", more[i]);
}

void BowlingCells(const PlayerStats& s, int y) {
    // Balls become overs and balls, e.g. 20 balls as "3.2".
    Text(505, y, ALIGN_CENTRE, TEXT_WHITE, RowFont(), "%d.%d", s.m_balls / 6, s.m_balls % 6);
    Cell(585, y, TEXT_WHITE, "%d", s.m_runsConceded);
    Cell(645, y, TEXT_WHITE, "%d", s.m_wickets);
    Figure(705, y, s.m_bowlingAverage, NO_BOWLING_AVERAGE, TEXT_YELLOW);
    // No wicket in an innings shows "-", otherwise wickets-runs, e.g. "5-42".
    if (s.m_bestInnsWickets < 1)
        Text(765, y, ALIGN_CENTRE, TEXT_WHITE, RowFont(), "-");
    else
        Text(765, y, ALIGN_CENTRE, TEXT_WHITE, RowFont(), "%d-%d", s.m_bestInnsWickets, s.m_bestInnsRuns);
    Cell(815, y, TEXT_WHITE, "%d", s.m_haulsA);
    Cell(855, y, TEXT_WHITE, "%d", s.m_haulsB);
    // Strike rate and economy use the bowling-average marker for "no value".
    Figure(905, y, s.m_strikeRate, NO_BOWLING_AVERAGE, TEXT_WHITE);
    Figure(955, y, s.m_economy, NO_BOWLING_AVERAGE, TEXT_WHITE);
}

}  // namespace

// The four fixed views are drawn in the switch; every other view is mapped to a stats block, and a
// negative block draws nothing past name and team.
void PS::ViewCells(const Player& p, int y) const {
    const int view = m_view;
    CFont* font = RowFont();
    switch (view) {
        case SEARCH_BASIC:
            Text(580, y, ALIGN_LEFT, TEXT_WHITE, font, "%s", CountryShortName(p.m_country));
            // Day.month.year without zero padding, e.g. "3.7.1980".
            Text(650, y, ALIGN_LEFT, TEXT_WHITE, font, "%d.%d.%d", p.m_birthDay, p.m_birthMonth,
                 p.m_birthYear);
            Text(760, y, ALIGN_LEFT, TEXT_WHITE, font, "%s", p.BattingPositionCode());
            Text(860, y, ALIGN_LEFT, TEXT_WHITE, font, "%s", p.BowlingTypeCode());
            return;
        case SEARCH_CONTRACT:
            ContractCells(p.m_northSeasons, p.m_northWage, HEMI_NORTH, 560, 670, y);
            ContractCells(p.m_southSeasons, p.m_southWage, HEMI_SOUTH, 820, 930, y);
            return;
        case SEARCH_BAT_SKILLS:
            for (int i = 0; i < 7; ++i) Cell(BAT_SKILL_HEADINGS[i].x, y, TEXT_WHITE, "%d", p.m_batSkill[i]);
            return;
        case SEARCH_BOWL_SKILLS:
            Text(620, y, ALIGN_CENTRE, TEXT_YELLOW, font, "%s", p.BowlingTypeCode());
            for (int i = 0; i < 4; ++i)
                Cell(BOWL_SKILL_HEADINGS[1 + i].x, y, TEXT_WHITE, "%d", p.m_bowlSkill[i]);
            return;
        default:
            break;
    }
    // A stats view picks its block, then whether it is a bowling or a batting table.
    const int listView = ListViewOfSearch(view);
    const int block = StatsBlockOfView(listView);
    if (block < 0) return;
    if (IsBowlingStatsView(listView))
        BowlingCells(p.m_stats[block], y);
    else
        BattingCells(p.m_stats[block], y);
}

// Name and Team headings always appear; a view matching no branch gets only those two.
void PS::ViewHeadings() const {
    const int view = m_view;
    CFont* font = HeadingFont();
    Text(260, HEADING_Y, ALIGN_LEFT, TEXT_ORANGE, font, "Name");
    Text(430, HEADING_Y, ALIGN_CENTRE, TEXT_ORANGE, font, "Team");
    const int listView = ListViewOfSearch(view);
    if (view == SEARCH_BASIC)
        Headings(BASIC_HEADINGS, ALIGN_LEFT);
    else if (view == SEARCH_CONTRACT)
        Headings(CONTRACT_HEADINGS, ALIGN_CENTRE);
    else if (view == SEARCH_BAT_SKILLS)
        Headings(BAT_SKILL_HEADINGS, ALIGN_CENTRE);
    else if (view == SEARCH_BOWL_SKILLS)
        Headings(BOWL_SKILL_HEADINGS, ALIGN_CENTRE);
    else if (IsBowlingStatsView(listView))
        Headings(BOWL_STATS_HEADINGS, ALIGN_CENTRE);
    else if (IsStatsView(listView))
        Headings(BAT_STATS_HEADINGS, ALIGN_CENTRE);
}

void PS::Rows() const {
    const int first = ScrollPosition();
    // Stops at SEARCH_ROWS or at the last result, whichever comes first, counting from the scroll
    // position.
    for (int r = 0; r < SEARCH_ROWS && first + r < ResultCount(); ++r) {
        const Player* p = PlayerById(mv_results[static_cast<size_t>(first + r)]);
        // An unknown id leaves its row blank but keeps the later rows in place.
        if (!p) continue;
        // Row r sits 20 pixels below the last, e.g. r = 3 at y = 300.
        const int y = SEARCH_ROW_TOP + 20 * r;
        DrawTile(PlayerRoleIconWithKeeper(p->m_id), 230, y + 3);
        Text(260, y, ALIGN_LEFT, TEXT_WHITE, RowFont(), "%s %s", p->m_initials, p->m_surname);
        Text(430, y, ALIGN_CENTRE, CLUB_GREY, RowFont(), "%s", ClubShortName(p->CurrentClub()));
        ViewCells(*p, y);
    }
}

// Labels are placed from the dialog's current x and y so they follow it; nothing is drawn without
// a dialog.
void PS::PlayerSearchFilterPanel() {
    if (!m_dialog) return;
    for (int i = 0; i < SEARCH_SWITCHES; ++i)
        Text(m_dialog->m_x + SWITCH_LABELS[i].x, m_dialog->m_y + SWITCH_LABEL_Y[i], ALIGN_LEFT, TEXT_WHITE,
             RowFont(), "%s", SWITCH_LABELS[i].text);
}

// Draw order matters: background and frame first, the controls last so open drop-downs and the
// dialog lie over the table.
void PS::Render() {
    CGame& game = *g_game;
    game.m_background.Draw(0, 0);
    DrawScreenFrame(true);
    Text(512, 15, ALIGN_CENTRE, TEXT_WHITE, game.m_fontTitle.get(), "Player Search");
    const int found = ResultCount();
    // One result takes the singular wording, any other count the plural, including 0.
    if (found == 1)
        Text(611, 660, ALIGN_CENTRE, TEXT_YELLOW, RowFont(), "Found: 1 player");
    else
        Text(611, 660, ALIGN_CENTRE, TEXT_YELLOW, RowFont(), "Found: %d players", found);
    CFont* heavy = HeadingFont();
    const Heading labels[] = {{"Filter", 220}, {"Name Search", 610}};
    for (const Heading& l : labels) Text(l.x, 130, ALIGN_LEFT, TEXT_YELLOW, heavy, "%s", l.text);
    Text(220, 175, ALIGN_LEFT, TEXT_YELLOW, heavy, "View");
    Text(610, 175, ALIGN_LEFT, TEXT_YELLOW, heavy, "Sort by");
    ViewHeadings();
    // Horizontal rule between the headings at 215 and the first row at 240.
    g_system->FillRect(210, 238, 980, 240, TEXT_WHITE);
    Rows();
    if (g_system->mp_controlList) g_system->mp_controlList->Draw();
}

}  // namespace ravel
