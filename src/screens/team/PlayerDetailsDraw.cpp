// CPlayerDetailsScreen::Render: the name and clubs, then the tab shown.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "match/Ball.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "screens/team/PlayerDetailsScreen.h"
#include "screens/team/TeamDraw.h"
#include "season/Contracts.h"
#include "season/PlayerIcons.h"
#include "season/Squads.h"
#include "shell/Game.h"
#include "shell/gui/Control.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/System.h"
#include "world/GameDate.h"
#include "world/World.h"

namespace ravel {

namespace {

using PD = CPlayerDetailsScreen;

// Tile indices passed to DrawTile for the batting and bowling marks beside rows in the Form tab
// and beside the title in the History tab.
constexpr int BAT_ICON = 35;
constexpr int BOWL_ICON = 34;
// Each table on the Form tab takes at most this many rows; the batting rows start at y 200 and the
// bowling rows at y 470, so ten rows of 20 fit above the next heading.
constexpr int FORM_ROWS = 10;
// The contract tab's "runs out soon" note shows in the season's first month.
constexpr int FIRST_MONTH_DAYS = 30;
// The contract tab: the interested clubs' first line, the note that a
// contract runs out soon, and the step between lines.
constexpr int CLUBS_TOP = 260;
// With the note drawn, the clubs list starts half a step below its box: 400 + 20 / 2 = 410.
constexpr int NOTE_TOP = 300, NOTE_BOTTOM = 400;
constexpr int LINE_STEP = 20;
// The clubs' lines end above the transfer explanation at 550; the northern
// panel ends at the rule at 610.
constexpr int CLUBS_BOTTOM = 550, NORTH_RIGHT = 608;
// Shared by the empty-offers line and the list of offers, so both panels label the list the same
// way.
constexpr char CLUBS_LABEL[] = "Interested clubs";

// The format attribute lets GCC and Clang check every call's arguments against its printf-style
// format, because the arguments are forwarded untouched as a va_list to DrawTextV.
void Text(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
void Text(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...) {
    va_list args;
    va_start(args, format);
    g_system->DrawTextV(x, y, align, colour, font, format, args);
    va_end(args);
}

// The fonts of the team pages' tables: values and labels.
CFont* Value() {
    return g_game->m_fontTable.get();
}
CFont* Heavy() {
    return g_game->m_fontSmallBold.get();
}

// Labels use the bold table font in light grey; the values next to them use the plain table font.
void Label(int x, int y, const char* text) {
    Text(x, y, ALIGN_LEFT, TEXT_LIGHT_GREY, Heavy(), "%s", text);
}

// Draws one integer centred on x, with a caller-chosen colour and format, for example "%d*" for a
// not-out highest score.
void Centred(int x, int y, uint32_t colour, const char* format, int value) {
    Text(x, y, ALIGN_CENTRE, colour, Value(), format, value);
}

// A figure or "-" for the no-value mark.
void Figure(int x, int y, double value, double none, uint32_t colour) {
    // The value is compared exactly with the caller's sentinel, such as NO_BATTING_AVERAGE, so
    // only the exact marker value turns into a dash.
    if (value == none)
        Text(x, y, ALIGN_CENTRE, TEXT_WHITE, Value(), "-");
    else
        Text(x, y, ALIGN_CENTRE, colour, Value(), "%1.2f", value);
}

// Best figures print as wickets-runs, for example 4 and 32 give "4-32"; no wickets at all gives a
// dash rather than "0-0".
void BestFigures(int x, int y, int wickets, int runs) {
    if (wickets < 1)
        Text(x, y, ALIGN_CENTRE, TEXT_WHITE, Value(), "-");
    else
        Text(x, y, ALIGN_CENTRE, TEXT_WHITE, Value(), "%d-%d", wickets, runs);
}

// Turns a ball count into cricket overs: 47 balls give 47 / 6 = 7 and 47 % 6 = 5, so "7.5".
void Overs(int x, int y, int balls) {
    Text(x, y, ALIGN_CENTRE, TEXT_WHITE, Value(), "%d.%d", balls / 6, balls % 6);
}

// Ids below 1 mean no club and give "-" without a lookup; a positive id that finds no team also
// gives "-".
const char* ClubName(int id) {
    const Team* t = id >= 1 ? TeamById(id) : nullptr;
    return t ? t->m_name : "-";
}

const Country* CountryOf(int id) {
    return id >= 1 ? CountryById(id) : nullptr;
}

// The underline runs across the whole content area from x 210 to 980, two pixels thick, just below
// the heading text, whatever x the heading starts at.
void BlockHeading(int x, int y, const char* text) {
    Text(x, y, ALIGN_LEFT, TEXT_YELLOW, Heavy(), "%s", text);
    g_system->FillRect(210, y + 18, 980, y + 20, TEXT_WHITE);
}

// Labels and values pair up by index, so values must hold at least as many entries as labels; rows
// step down 20 pixels from top.
void Rows(int labelX, int valueX, int top, std::span<const char* const> labels,
          std::span<const std::string> values) {
    for (size_t i = 0; i < labels.size(); ++i) {
        const int y = top + 20 * static_cast<int>(i);
        Label(labelX, y, labels[i]);
        Text(valueX, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%s", values[i].c_str());
    }
}

std::string Number(int value) {
    return std::to_string(value);
}

// A birth day of -1 means only the month and year are known, so that form drops the day, for
// example "6.1990 (34)"; the age from Age() is always shown in brackets.
std::string BirthText(const Player& p) {
    char text[48];
    if (p.m_birthDay == -1)
        std::snprintf(text, sizeof text, "%d.%d (%d)", p.m_birthMonth, p.m_birthYear, p.Age());
    else
        std::snprintf(text, sizeof text, "%d.%d.%d (%d)", p.m_birthDay, p.m_birthMonth, p.m_birthYear,
                      p.Age());
    return text;
}

}  // namespace

// The duty line checks international duty first, then both retirements, then Test only, then
// one-day only; any of these shows in yellow, and a player with none of them gets the white "Not
// on international duty".
void PD::Availability(const Player& p, int x, int y) const {
    BlockHeading(x, y, "Availability");
    const char* duty = "Not on international duty";
    uint32_t colour = TEXT_YELLOW;
    if (p.m_intlDuty)
        duty = "On international duty";
    else if (p.m_retiredTest && p.m_retiredOdi)
        duty = "Retired from test and one day international cricket";
    else if (p.m_retiredTest)
        duty = "Retired from test cricket";
    else if (p.m_retiredOdi)
        duty = "Retired from one day international cricket";
    else
        colour = TEXT_WHITE;
    Text(x, y + 20, ALIGN_LEFT, colour, Value(), "%s", duty);
    // An injured player gets the injury length and description, with "an injury" when the type id
    // finds no record; otherwise the line gives his condition as a whole percentage.
    if (p.m_injured) {
        const InjuryType* injury = InjuryTypeById(p.m_injuryType);
        Text(x, y + 40, ALIGN_LEFT, TEXT_INJURED, Value(), "Out for %s with %s", p.InjuryLengthText().c_str(),
             injury ? injury->m_description : "an injury");
    } else {
        Text(x, y + 40, ALIGN_LEFT, TEXT_WHITE, Value(), "%d per cent fit", static_cast<int>(p.m_condition));
    }
    // The signing line needs both the player's arranged-transfer flag and a positive
    // m_transferTeam held by the screen.
    if (p.m_transferArranged && m_transferTeam > 0)
        Text(x, y + 60, ALIGN_LEFT, TEXT_YELLOW, Value(), "Has signed a contract with %s",
             ClubName(m_transferTeam));
}

void PD::DrawPersonalDetails(const Player& p) const {
    // When the player's picture is loaded, every block on this tab moves down by PICTURE_SHIFT, so
    // the picture can sit at the top left and the availability block beside it instead of below
    // the skill tables.
    const int o = m_picture.Loaded() ? PICTURE_SHIFT : 0;
    BlockHeading(230, o + 140, "Personal");
    const Country* country = CountryOf(p.m_country);
    const Country* other = CountryOf(p.m_country2);
    static constexpr const char* LEFT[] = {"First Name",          "Initials",    "Surname",
                                           "Date of Birth (Age)", "Nationality", "Other Nationality"};
    const std::string left[] = {p.m_firstName,
                                p.m_initials,
                                p.m_surname,
                                BirthText(p),
                                country ? country->m_nationality : "-",
                                other ? other->m_nationality : "-"};
    // The personal rows start 40 pixels below the heading; the six clubs-and-types rows on the
    // right use the same tops.
    Rows(230, 400, o + 180, LEFT, left);
    static constexpr const char* RIGHT[] = {"Club (SH)",    "Club (NH)",     "Batting Type",
                                            "Bowling Type", "Fielding Type", "Morale"};
    const std::string right[] = {ClubName(p.m_southClub), ClubName(p.m_northClub), p.BattingHandCode(),
                                 p.BowlingTypeText(),     p.FieldingText(),        p.MoraleText()};
    Rows(650, 810, o + 180, RIGHT, right);

    Text(230, o + 320, ALIGN_LEFT, TEXT_YELLOW, Heavy(), "Batting");
    Text(522, o + 320, ALIGN_LEFT, TEXT_YELLOW, Heavy(), "Bowling");
    Text(774, o + 320, ALIGN_LEFT, TEXT_YELLOW, Heavy(), "Fielding");
    g_system->FillRect(210, o + 338, 980, o + 340, TEXT_WHITE);
    static constexpr const char* BAT[] = {"Favourite position", "Front foot",   "Back foot",
                                          "Offside shots",      "Onside shots", "Playing pace",
                                          "Playing spin",       "Scoring speed"};
    // The first batting value is the favourite-position code; the other seven are the seven
    // batting skills in m_batSkill order, matching the labels after it.
    std::string bat[8] = {p.BattingPositionCode()};
    for (int i = 0; i < 7; ++i) bat[i + 1] = Number(p.m_batSkill[i]);
    Rows(230, 400, o + 340, BAT, bat);
    static constexpr const char* BOWL[] = {"Skill", "Consistency", "Variation", "Movement"};
    std::string bowl[4];
    for (int i = 0; i < 4; ++i) bowl[i] = Number(p.m_bowlSkill[i]);
    Rows(522, 692, o + 340, BOWL, bowl);
    static constexpr const char* FIELD[] = {"Throwing accuracy", "Speed",
                                            "Catching (near)",   "Catching (far)",
                                            "Keeping Catching",  "Keeping Movement"};
    const std::string field[] = {Number(p.m_fieldSkill[0]), Number(p.m_fieldSkill[1]),
                                 Number(p.m_fieldSkill[2]), Number(p.m_fieldSkill[3]),
                                 Number(p.m_keepSkill[0]),  Number(p.m_keepSkill[1])};
    Rows(774, 954, o + 340, FIELD, field);
    // With a picture, availability goes to the right of it in the shifted top area; without one it
    // goes below the skill tables at y 560.
    if (m_picture.Loaded()) {
        m_picture.Draw(230, 162);
        Availability(p, 450, 140);
    } else {
        Availability(p, 230, 560);
    }
}

namespace {

// The Form tab's columns: each text ends a gap before the next column.
constexpr int FORM_MATCH_X = 350, FORM_COMPETITION_X = 530, FORM_FIGURES_X = 650;
constexpr int FORM_HOWOUT_X = 750, FORM_FOURS_X = 850;
constexpr int FORM_GAP = 8;

// Text cut to end a gap before the next column.
void ColumnText(int x, int nextX, int y, uint32_t colour, const std::string& text) {
    // The text is cut so that it ends FORM_GAP pixels before the next column; for the match column
    // that leaves 530 - 350 - 8 = 172 pixels.
    Text(x, y, ALIGN_LEFT, colour, Value(), "%s",
         CutToWidth(Value(), text.c_str(), nextX - x - FORM_GAP).c_str());
}

// A competition's name where it fits its column, else its short name.
std::string CompetitionText(int id, int width) {
    // Only competitions with a stored record are looked up by id; a record whose lookup fails
    // gives an empty cell.
    if (id >= 0 && HasCompetitionRecord(id)) {
        const Competition* c = CompetitionById(id);
        if (!c) return "";
        // The full name is used when it fits the width or when the short name is empty; otherwise
        // the short name is used.
        return CSystem::TextWidth(Value(), c->m_name) <= width || !c->m_shortName[0] ? c->m_name
                                                                                     : c->m_shortName;
    }
    // Ids without a competition record are tour fixtures: a tour match reads "Tour", and a tour
    // series reads "ODI" or "Test" depending on whether its matches are one-day.
    if (IsTourMatch(id)) return "Tour";
    if (IsTourSeries(id)) return IsOneDayById(id) ? "ODI" : "Test";
    return "";
}

void MatchColumns(const Match& m, int y) {
    const GameDate& d = m.m_startDate;
    // The date is the match's start date, written as day/month/year.
    Text(245, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%d/%d/%d", d.m_day, d.m_month, d.m_year);
    ColumnText(FORM_MATCH_X, FORM_COMPETITION_X, y, TEXT_WHITE,
               std::string(m.TeamShortName(m.mi_team1)) + " v " + m.TeamShortName(m.mi_team2));
    ColumnText(FORM_COMPETITION_X, FORM_FIGURES_X, y, TEXT_WHITE,
               CompetitionText(m.mi_competition, FORM_FIGURES_X - FORM_COMPETITION_X - FORM_GAP));
}

void FormHeadings(int y, std::span<const std::pair<const char*, int>> headings) {
    for (const auto& [text, x] : headings) Text(x, y, ALIGN_LEFT, TEXT_ORANGE, Heavy(), "%s", text);
    g_system->FillRect(210, y + 18, 980, y + 20, TEXT_WHITE);
}

}  // namespace

// Entries in mv_recent are drawn in stored order; each fills the next free row of its own table
// until that table holds FORM_ROWS, and later entries of that kind are skipped.
void PD::DrawForm() const {
    Text(612, 150, ALIGN_CENTRE, TEXT_WHITE, Value(), "Most Recent Batting Performances");
    Text(612, 420, ALIGN_CENTRE, TEXT_WHITE, Value(), "Most Recent Bowling Performances");
    using H = std::pair<const char*, int>;
    const H bat[] = {{"Date", 245},   {"Match", 350}, {"Competition", 530}, {"Score", 650},
                     {"Howout", 750}, {"4's", 850},   {"6's", 900}};
    const H bowl[] = {{"Date", 245}, {"Match", 350}, {"Competition", 530}, {"O", 650}, {"M", 700},
                      {"R", 750},    {"W", 800}};
    FormHeadings(180, bat);
    FormHeadings(450, bowl);
    int batRows = 0;
    int bowlRows = 0;
    for (const PerformanceRef& ref : mv_recent) {
        const Match* m = MatchById(ref.m_match);
        // Entries are skipped when their match is gone, the innings index is outside 0 to 3, or
        // the slot is outside the squad, so a stale entry never indexes past the match's arrays.
        if (!m || ref.m_innings < 0 || ref.m_innings > 3 || ref.m_slot < 0 || ref.m_slot >= SQUAD_SIZE)
            continue;
        const Innings& inns = m->m_innings[ref.m_innings];
        // Kind 0 points at a batsman's figures and kind 1 at a bowler's; any other kind is
        // ignored.
        if (ref.m_kind == 0 && batRows < FORM_ROWS) {
            const int y = 200 + 20 * batRows++;
            const BatsmanFigures& f = inns.m_batsmen[ref.m_slot];
            int balls = 0;
            // mi_scored counts balls by the runs scored off each, so its sum is balls faced and
            // elements 4 and 6 are the fours and sixes; for example 20 dots, 8 singles, 3 fours
            // and 1 six give 32 balls.
            for (int n : f.mi_scored) balls += n;
            DrawTile(BAT_ICON, 220, y + 4);
            MatchColumns(*m, y);
            // A batsman still at the crease gets a star after his runs, followed by the balls he
            // faced, for example "42* (31)".
            Text(650, y, ALIGN_LEFT, TEXT_YELLOW, Value(),
                 f.mi_howOut == HOWOUT_BATTING ? "%d* (%d)" : "%d (%d)", BatsmanRuns(f), balls);
            ColumnText(FORM_HOWOUT_X, FORM_FOURS_X, y, TEXT_WHITE, DismissalText(f.mi_howOut));
            Text(850, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%d", f.mi_scored[4]);
            Text(900, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%d", f.mi_scored[6]);
        } else if (ref.m_kind == 1 && bowlRows < FORM_ROWS) {
            const int y = 470 + 20 * bowlRows++;
            const BowlerFigures& f = inns.m_bowlers[ref.m_slot];
            DrawTile(BOWL_ICON, 220, y + 4);
            MatchColumns(*m, y);
            // Complete overs print without a decimal, so 36 balls show "6" and 40 balls show
            // "6.4".
            if (f.mi_balls % 6)
                Text(650, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%d.%d", f.mi_balls / 6, f.mi_balls % 6);
            else
                Text(650, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%d", f.mi_balls / 6);
            Text(700, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%d", f.mi_maidens);
            Text(750, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%d", f.mi_runs);
            Text(800, y, ALIGN_LEFT, TEXT_YELLOW, Value(), "%d", f.mi_wickets);
        }
    }
    // The empty-table note appears only when no valid entry of that kind was drawn, even if
    // mv_recent holds entries of it that were skipped.
    if (!batRows) Text(612, 260, ALIGN_CENTRE, TEXT_NOTE, Value(), "Player hasn't batted yet this season");
    if (!bowlRows) Text(612, 540, ALIGN_CENTRE, TEXT_NOTE, Value(), "Player hasn't bowled yet this season");
}

namespace {

// Column centres for the batting line of each table; entries 0 to 3 take the counts, 4 and 5 the
// highest score and average, and 6 to 9 the hundreds, fifties, catches and stumpings.
constexpr int BAT_X[] = {430, 480, 530, 580, 680, 730, 780, 830, 880, 930};
constexpr const char* BAT_HEADINGS[] = {"Mat", "Inn",   "NO's", "Runs", "HS",
                                        "Ave", "100's", "50's", "Ca",   "St"};

void BattingLine(const PlayerStats& s, int y) {
    const int counts[] = {s.m_matches, s.m_innings, s.m_notOuts, s.m_runs};
    for (int i = 0; i < 4; ++i) Centred(BAT_X[i], y, TEXT_WHITE, "%d", counts[i]);
    // The highest score gets a star when m_highestNotOut is set, for example "112*".
    Centred(680, y, TEXT_WHITE, s.m_highestNotOut ? "%d*" : "%d", s.m_highest);
    if (s.m_battingAverage == NO_BATTING_AVERAGE)
        Text(730, y, ALIGN_CENTRE, TEXT_YELLOW, Value(), "-");
    else
        Text(730, y, ALIGN_CENTRE, TEXT_YELLOW, Value(), "%1.2f", s.m_battingAverage);
    const int more[] = {s.m_hundreds, s.m_fifties, s.m_catches, s.m_stumpings};
    for (int i = 0; i < 4; ++i) Centred(BAT_X[6 + i], y, TEXT_WHITE, "%d", more[i]);
}

void YellowFigure(int x, int y, double value) {
    if (value == NO_BOWLING_AVERAGE)
        Text(x, y, ALIGN_CENTRE, TEXT_YELLOW, Value(), "-");
    else
        Text(x, y, ALIGN_CENTRE, TEXT_YELLOW, Value(), "%1.2f", value);
}

// For limited-overs kinds the best-match column repeats the best-innings figures, which matches
// its "BBI" heading in BowlingHeadings.
void CareerBowling(const PlayerStats& s, int y, bool limited) {
    Overs(430, y, s.m_balls);
    Centred(500, y, TEXT_WHITE, "%d", s.m_runsConceded);
    Centred(550, y, TEXT_WHITE, "%d", s.m_wickets);
    YellowFigure(605, y, s.m_bowlingAverage);
    BestFigures(670, y, s.m_bestInnsWickets, s.m_bestInnsRuns);
    if (limited)
        BestFigures(720, y, s.m_bestInnsWickets, s.m_bestInnsRuns);
    else
        BestFigures(720, y, s.m_bestMatchWickets, s.m_bestMatchRuns);
    // The two haul counts fill the columns that BowlingHeadings titles by format: "4wi" and "5wi"
    // for limited overs, "5wi" and "10wm" otherwise.
    Centred(780, y, TEXT_WHITE, "%d", s.m_haulsA);
    Centred(830, y, TEXT_WHITE, "%d", s.m_haulsB);
    YellowFigure(880, y, s.m_strikeRate);
    YellowFigure(930, y, s.m_economy);
}

// The season table has a maidens column that the career table lacks, so its runs, wickets and
// average sit further right and it shows only best innings.
void SeasonBowling(const PlayerStats& s, int y) {
    Overs(430, y, s.m_balls);
    Centred(480, y, TEXT_WHITE, "%d", s.m_maidens);
    Centred(530, y, TEXT_WHITE, "%d", s.m_runsConceded);
    Centred(580, y, TEXT_WHITE, "%d", s.m_wickets);
    YellowFigure(680, y, s.m_bowlingAverage);
    BestFigures(730, y, s.m_bestInnsWickets, s.m_bestInnsRuns);
    Centred(780, y, TEXT_WHITE, "%d", s.m_haulsA);
    Centred(830, y, TEXT_WHITE, "%d", s.m_haulsB);
    YellowFigure(880, y, s.m_strikeRate);
    YellowFigure(930, y, s.m_economy);
}

// The header positions match SeasonBowling when season is true and CareerBowling otherwise, so the
// two must change together.
void BowlingHeadings(int y, bool season, bool limited) {
    struct H {
        const char* text;
        int x;
    };
    const H career[] = {{"Ov", 430},
                        {"Ru", 500},
                        {"Wi", 550},
                        {"Ave", 605},
                        {"BBI", 670},
                        {limited ? "BBI" : "BBM", 720},
                        {limited ? "4wi" : "5wi", 780},
                        {limited ? "5wi" : "10wm", 830},
                        {"SR", 880},
                        {"Econ", 930}};
    const H current[] = {{"Ov", 430},
                         {"Ma", 480},
                         {"Ru", 530},
                         {"Wi", 580},
                         {"Ave", 680},
                         {"BBI", 730},
                         {limited ? "4wm" : "5wi", 780},
                         {limited ? "5wm" : "10wm", 830},
                         {"SR", 880},
                         {"Econ", 930}};
    for (const H& h : season ? std::span<const H>(current) : std::span<const H>(career))
        Text(h.x, y, ALIGN_CENTRE, TEXT_ORANGE, Heavy(), "%s", h.text);
}

// Career (season false) or current-season tables of the four kinds of cricket.
void DrawTables(const Player& p, bool season) {
    static constexpr const char* TITLES[] = {"First Class", "List A Limited Overs", "Test Matches",
                                             "One Day Internationals"};
    g_system->ShadeRect(203, 103, 1019, 131);
    // The four body blocks are drawn each with a shaded title strip along its top; the last block
    // is taller than the other three.
    const int bodies[][2] = {{143, 273}, {275, 403}, {405, 533}, {535, 695}};
    for (const auto& b : bodies) {
        g_system->ShadeRect(203, b[0], 1019, b[1]);
        g_system->ShadeRect(203, b[0] + 2, 1019, b[0] + 32);
    }
    char first[64] = "Career";
    if (season)
        std::snprintf(first, sizeof first, "Current Season: %s",
                      SeasonLabel(g_cricket.m_date.m_season).c_str());
    Text(230, 150, ALIGN_LEFT, TEXT_YELLOW, Value(), "%s", first);
    // Each kind's block starts 130 pixels below the previous one: title at t, batting headings at
    // t + 30, the batting line at t + 50, bowling headings at t + 80 and the bowling line at t +
    // 100.
    for (int kind = 0; kind < 4; ++kind) {
        const int t = 150 + 130 * kind;
        // Kinds 1 and 3 are List A and one-day internationals, the limited-overs kinds that change
        // the bowling headings and best-figures columns.
        const bool limited = kind == 1 || kind == 3;
        // The stats array keeps the four kinds consecutively after a base index for career and
        // another for the current season, in the same order as TITLES.
        const PlayerStats& s = p.m_stats[(season ? STATS_SEASON_FC : STATS_CAREER_FC) + kind];
        Text(612, t, ALIGN_CENTRE, TEXT_WHITE, Value(), "%s", TITLES[kind]);
        for (int i = 0; i < 10; ++i)
            Text(BAT_X[i], t + 30, ALIGN_CENTRE, TEXT_ORANGE, Heavy(), "%s", BAT_HEADINGS[i]);
        BowlingHeadings(t + 80, season, limited);
        Text(230, t + 50, ALIGN_LEFT, TEXT_WHITE, Value(), "Batting & Fielding");
        Text(230, t + 100, ALIGN_LEFT, TEXT_WHITE, Value(), "Bowling");
        BattingLine(s, t + 50);
        if (season)
            SeasonBowling(s, t + 100);
        else
            CareerBowling(s, t + 100, limited);
    }
}

}  // namespace

// The northern panel fills the left half, left of the divider at x 610, and the southern panel the
// right half; all positions below are chosen per hemisphere from those two layouts.
void PD::ContractPanel(const Player& p, bool north) const {
    const int centre = north ? 407 : 815;
    const int labelX = north ? 223 : 631;
    const int valueX = north ? 373 : 781;
    Text(centre, 140, ALIGN_CENTRE, TEXT_YELLOW, Heavy(), "%s",
         north ? "Northern Hemisphere contract" : "Southern Hemisphere Contract");
    Text(centre, 160, ALIGN_CENTRE, TEXT_YELLOW, Heavy(), "%s",
         north ? "April 1st - September 30th" : "October 1st - March 31st");
    const int club = north ? p.m_northClub : p.m_southClub;
    // The clubs interested in him go below the note that his contract runs out.
    int clubsTop = CLUBS_TOP;
    // Without a club the panel shows only "No team"; clubsTop then stays at CLUBS_TOP.
    if (club < 1) {
        Label(valueX, 200, "No team");
    } else {
        Label(labelX, 200, "Team");
        Label(labelX, 220, "Salary");
        Label(labelX, 240, "Contract Ends");
        Text(valueX, 200, ALIGN_LEFT, TEXT_WHITE, Value(), "%s", ClubName(club));
        Text(valueX, 220, ALIGN_LEFT, TEXT_WHITE, Value(), "%d", north ? p.m_northWage : p.m_southWage);
        const int seasons = north ? p.m_northSeasons : p.m_southSeasons;
        // Even seasons count as the northern hemisphere's and odd ones as the southern's; this
        // panel's season is running when the parity matches.
        const bool theirSeason = (g_cricket.m_date.m_season % 2 == 0) == north;
        const int kind = north ? HEMI_NORTH : HEMI_SOUTH;
        // The warning is given only when one season is left on the contract, the panel's own
        // season is running, and fewer than FIRST_MONTH_DAYS of it have passed.
        if (seasons == 1 && g_cricket.m_date.m_dayOfSeason < FIRST_MONTH_DAYS && theirSeason) {
            Text(valueX, 240, ALIGN_LEFT, TEXT_YELLOW, Value(), "%s", ContractEndDateText(kind, 1).c_str());
            g_system->DrawTextInRect(
                labelX, NOTE_TOP, labelX + 350, NOTE_BOTTOM, ALIGN_LEFT, TEXT_LIGHT_GREY, Heavy(), "%s",
                "Contract is due to run out soon, player will either sign a new deal, sign a "
                "deal with another club, or become a free agent");
            // The clubs list then starts half a step below the note's box.
            clubsTop = NOTE_BOTTOM + LINE_STEP / 2;
        } else {
            Text(valueX, 240, ALIGN_LEFT, TEXT_WHITE, Value(), "%s",
                 ContractEndDateText(kind, seasons).c_str());
        }
    }
    // Clubs interested in him, in the panel of the season being played.
    if (mv_offers.empty()) {
        // With no offers, a player without a club in this hemisphere shows nothing more; otherwise
        // the label and a dash go at the usual clubs line.
        if (club < 1) return;
        Label(labelX, CLUBS_TOP, CLUBS_LABEL);
        Text(valueX, CLUBS_TOP, ALIGN_LEFT, TEXT_WHITE, Value(), "-");
        return;
    }
    // Offers are shown in only one panel: the northern one when mb_evenSeason is set, otherwise
    // the southern one.
    if (north != mb_evenSeason) return;
    Label(labelX, clubsTop, CLUBS_LABEL);
    if (north) {
        NorthernClubs(clubsTop);
        return;
    }
    std::string names;
    // Each entry of mv_offers is an index into g_contractOffers; the southern panel joins the
    // clubs' names with commas and wraps them in a box that ends at CLUBS_BOTTOM.
    for (int index : mv_offers) {
        if (!names.empty()) names += ", ";
        names += ClubName(g_contractOffers[static_cast<size_t>(index)].m_team);
    }
    g_system->DrawTextInRect(781, clubsTop, 1000, CLUBS_BOTTOM, ALIGN_LEFT, TEXT_WHITE, Value(), "%s",
                             names.c_str());
}

// One club a line; a second column when they do not fit in one, and the last
// place says how many more there are when they do not fit in two. The second
// column starts a gap after the first one's widest name, which may take up to
// three fifths of the panel; each name is cut to its column.
void PD::NorthernClubs(int top) const {
    constexpr int LEFT = 373, GAP = 12;
    // Rows are the whole line steps that fit between top and CLUBS_BOTTOM, at least one; from
    // CLUBS_TOP that is (550 - 260) / 20 = 14, and below the note (550 - 410) / 20 = 7.
    const int rows = std::max(1, (CLUBS_BOTTOM - top) / LINE_STEP);
    const int count = static_cast<int>(mv_offers.size());
    const int columns = count > rows ? 2 : 1;
    // With 30 offers and 14 rows there are two columns and 28 places; the last place then reads
    // "and 3 more", since it stands for itself and the two names that did not fit.
    const int shown = std::min(count, rows * columns);
    std::vector<std::string> texts;
    for (int i = 0; i < shown; ++i) {
        if (i == shown - 1 && count > shown) {
            texts.push_back("and " + std::to_string(count - shown + 1) + " more");
            break;
        }
        texts.push_back(
            ClubName(g_contractOffers[static_cast<size_t>(mv_offers[static_cast<size_t>(i)])].m_team));
    }
    // With two columns the first one may use (608 - 373) * 3 / 5 = 141 pixels; a single column may
    // use the whole 235 pixels up to NORTH_RIGHT.
    const int firstRoom = columns == 1 ? NORTH_RIGHT - LEFT : (NORTH_RIGHT - LEFT) * 3 / 5;
    int second = LEFT;
    // Only the first column's names are cut here, and the second column starts GAP pixels after
    // the widest of them, so a short first column pulls the second column left.
    for (std::string& text : std::span(texts).first(static_cast<size_t>(std::min(shown, rows)))) {
        text = CutToWidth(Value(), text.c_str(), firstRoom);
        second = std::max(second, LEFT + CSystem::TextWidth(Value(), text.c_str()) + GAP);
    }
    for (int i = 0; i < shown; ++i) {
        const bool first = i < rows;
        const std::string& text = texts[static_cast<size_t>(i)];
        // Place i goes to row i % rows, so the second column restarts at top; its names are cut to
        // the room left between its start and NORTH_RIGHT.
        Text(first ? LEFT : second, top + i % rows * LINE_STEP, ALIGN_LEFT, TEXT_WHITE, Value(), "%s",
             first ? text.c_str() : CutToWidth(Value(), text.c_str(), NORTH_RIGHT - second).c_str());
    }
}

void PD::DrawContract(const Player& p) const {
    // The two-pixel vertical rule at x 610 splits the northern and southern contract panels.
    g_system->FillRect(610, 140, 612, 540, TEXT_WHITE);
    ContractPanel(p, true);
    ContractPanel(p, false);
    if (p.m_transferArranged) {
        const Team* club = m_transferTeam > 0 ? TeamById(m_transferTeam) : nullptr;
        // A club that cannot be found counts as neither hemisphere, so neither signing message is
        // drawn.
        const bool north = club && HemisphereOf(*club) == HEMI_NORTH;
        // The signing message goes in the panel of the club's hemisphere, and a dash is written at
        // a spot in the other panel.
        if (north) {
            g_system->DrawTextInRect(373, 420, 610, 600, ALIGN_LEFT, TEXT_WHITE, Value(),
                                     "Signed contract with %s. Set to join them on May 1st",
                                     ClubName(m_transferTeam));
            Text(781, 260, ALIGN_LEFT, TEXT_WHITE, Value(), "-");
        } else if (club) {
            g_system->DrawTextInRect(781, 420, 1000, 600, ALIGN_LEFT, TEXT_WHITE, Value(),
                                     "Signed contract with %s. Set to join them on November 1st.",
                                     ClubName(m_transferTeam));
            Text(373, 240, ALIGN_LEFT, TEXT_WHITE, Value(), "-");
        }
    }
    // A retiring player gets only this line, which takes the place of the transfer explanation and
    // the overseas warning.
    if (p.m_retiring) {
        Text(223, 570, ALIGN_LEFT, TEXT_WHITE, Heavy(), "%s",
             "- This player is retiring at the end of the current season and is therefore not interested in "
             "any "
             "offers.");
        return;
    }
    Text(223, 550, ALIGN_LEFT, TEXT_YELLOW, Heavy(), "Transfer system explanation");
    static constexpr const char* LINES[] = {
        "- Only players out of contract or with one season remaining on their contracts can be approached.",
        "- Southern hemisphere clubs can approach players with contracts ending from 14th Oct - 1st Nov.",
        "- Northern hemisphere clubs can approach players with contracts ending from 14th Apr - 1st May.",
        "- Out of contract players can be signed at any time.",
    };
    for (int i = 0; i < 4; ++i) Text(223, 570 + 20 * i, ALIGN_LEFT, TEXT_WHITE, Heavy(), "%s", LINES[i]);
    // The overseas-limit warning depends on the outcome of the last approach kept in m_kept, not
    // on the current player's data.
    if (m_kept.lastApproach == SIGN_OVERSEAS_FULL)
        Text(223, 650, ALIGN_LEFT, TEXT_ORANGE, Heavy(), "%s",
             "- You already have the maximum number of overseas players for next season.");
}

namespace {

// With withTeam false the team column is left blank, as the career total line under the history
// table needs.
void HistoryLine(const PlayerStats& s, int y, bool bowling, bool withTeam, const char* season) {
    if (withTeam) {
        // A club's season, or for Tests and one-day internationals his country's.
        const char* side = s.m_team >= 1 ? SideShortName(s.m_team) : "";
        Text(220, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%s", *side ? side : "-");
    }
    Text(380, y, ALIGN_LEFT, TEXT_WHITE, Value(), "%s", season);
    if (!bowling) {
        const int counts[] = {s.m_matches, s.m_innings, s.m_notOuts, s.m_runs};
        const int x[] = {485, 525, 565, 625};
        for (int i = 0; i < 4; ++i) Centred(x[i], y, TEXT_WHITE, "%d", counts[i]);
        Figure(690, y, s.m_battingAverage, NO_BATTING_AVERAGE, TEXT_YELLOW);
        Centred(755, y, TEXT_WHITE, s.m_highestNotOut ? "%d*" : "%d", s.m_highest);
        const int more[] = {s.m_hundreds, s.m_fifties, s.m_catches, s.m_stumpings};
        const int mx[] = {805, 855, 905, 955};
        for (int i = 0; i < 4; ++i) Centred(mx[i], y, TEXT_WHITE, "%d", more[i]);
        return;
    }
    Overs(505, y, s.m_balls);
    Centred(585, y, TEXT_WHITE, "%d", s.m_runsConceded);
    Centred(645, y, TEXT_WHITE, "%d", s.m_wickets);
    Figure(705, y, s.m_bowlingAverage, NO_BOWLING_AVERAGE, TEXT_YELLOW);
    BestFigures(765, y, s.m_bestInnsWickets, s.m_bestInnsRuns);
    Centred(815, y, TEXT_WHITE, "%d", s.m_haulsA);
    Centred(855, y, TEXT_WHITE, "%d", s.m_haulsB);
    Figure(905, y, s.m_strikeRate, NO_BOWLING_AVERAGE, TEXT_WHITE);
    Figure(955, y, s.m_economy, NO_BOWLING_AVERAGE, TEXT_WHITE);
}

}  // namespace

void PD::DrawHistory(const Player& p) const {
    static constexpr const char* TITLES[] = {"Player History - First Class Batting Statistics by Season",
                                             "Player History - First Class Bowling Statistics by Season",
                                             "Player History - List A Batting Statistics by Season",
                                             "Player History - List A Bowling Statistics by Season",
                                             "Player History - Test Match Batting Statistics by Season",
                                             "Player History - Test Match Bowling Statistics by Season",
                                             "Player History - ODI Batting Statistics by Season",
                                             "Player History - ODI Bowling Statistics by Season"};
    // The view is clamped into the history range and made zero-based; even views are batting and
    // odd ones bowling, and view / 2 picks first class, List A, Test or ODI in the order of
    // TITLES.
    const int view = std::clamp(m_historyView, HISTORY_FIRST_VIEW, HISTORY_LAST_VIEW) - HISTORY_FIRST_VIEW;
    const bool bowling = view % 2 == 1;
    using H = std::pair<const char*, int>;
    const H bat[] = {{"M", 485},  {"Inns", 525}, {"NO", 565},  {"Runs", 625}, {"Ave", 690},
                     {"HS", 755}, {"100s", 805}, {"50s", 855}, {"Ct", 905},   {"St", 955}};
    const H bowl[] = {{"Overs", 505}, {"Runs", 585}, {"W", 645},  {"Ave", 705}, {"BB", 765},
                      {"5w", 815},    {"10w", 855},  {"SR", 905}, {"Eco", 955}};
    Text(220, 180, ALIGN_LEFT, TEXT_ORANGE, Heavy(), "Team");
    Text(380, 180, ALIGN_LEFT, TEXT_ORANGE, Heavy(), "Season");
    for (const auto& [text, x] : bowling ? std::span<const H>(bowl) : std::span<const H>(bat))
        Text(x, 180, ALIGN_CENTRE, TEXT_ORANGE, Heavy(), "%s", text);
    g_system->FillRect(210, 198, 980, 200, TEXT_WHITE);
    const int count = static_cast<int>(mv_filtered.size());
    // The first row shown follows the scroll bar only while it is visible; otherwise the list
    // starts at its first entry.
    const int first = m_scroll && m_scroll->mb_visible ? m_scroll->m_position : 0;
    const int n = std::min(count, HISTORY_ROWS);
    // At most HISTORY_ROWS seasons are drawn, and the loop also stops at the end of mv_filtered
    // when scrolled near its end.
    for (int i = 0; i < n && first + i < count; ++i) {
        const PlayerStats& s = mv_filtered[static_cast<size_t>(first + i)];
        HistoryLine(s, 200 + 20 * i, bowling, true, SeasonLabel(s.m_season).c_str());
    }
    // With no seasons to show, the title and its icon are left out, though the headings and career
    // line are still drawn.
    if (n > 0) {
        DrawTile(bowling ? BOWL_ICON : BAT_ICON, 220, 152);
        Text(240, 150, ALIGN_LEFT, TEXT_WHITE, Value(), "%s", TITLES[view]);
    }
    // The career line sits two rows below the last season, between two rules; with 5 seasons m is
    // 7, the rules lie at 338 and 358 and the line at 340.
    const int m = n + 2;
    g_system->FillRect(210, 20 * m + 198, 980, 20 * m + 200, TEXT_WHITE);
    g_system->FillRect(210, 20 * m + 218, 980, 20 * m + 220, TEXT_WHITE);
    // The career totals come from the career stats of the kind picked by view / 2.
    HistoryLine(p.m_stats[STATS_CAREER_FC + view / 2], 200 + 20 * m, bowling, false, "Career");
}

namespace {

// A player with clubs in both hemispheres shows the northern club first; snprintf cuts the line to
// the caller's buffer.
const char* ClubLine(const Player& p, char* buffer, size_t size) {
    const bool north = p.m_northClub >= 1;
    const bool south = p.m_southClub >= 1;
    if (north && south)
        std::snprintf(buffer, size, "%s & %s", ClubName(p.m_northClub), ClubName(p.m_southClub));
    else if (north || south)
        std::snprintf(buffer, size, "%s", ClubName(north ? p.m_northClub : p.m_southClub));
    else
        std::snprintf(buffer, size, "Free agent");
    return buffer;
}

}  // namespace

void PD::Render() {
    CGame& game = *g_game;
    game.m_background.Draw(0, 0);
    DrawFrameBars(g_cricket.m_date.ClockText().c_str());
    // Without a valid player nothing but the background, frame bars and controls is drawn.
    const Player* p = PlayerById(m_kept.player);
    if (p) {
        Text(512, 15, ALIGN_CENTRE, TEXT_WHITE, game.m_fontTitle.get(), "%s %s", p->m_firstName,
             p->m_surname);
        char clubs[100];
        Text(512, 50, ALIGN_CENTRE, TEXT_WHITE, Value(), "%s", ClubLine(*p, clubs, sizeof clubs));
        // The table tabs shade their own blocks in DrawTables, so the large shaded panel is drawn
        // only for the other tabs.
        if (m_tab != CAREER_TAB && m_tab != CURRENT_TAB) {
            g_system->ShadeRect(203, 103, 1019, 131);
            g_system->ShadeRect(203, 133, 1019, 695);
        }
        switch (m_tab) {
            case DETAILS_TAB:
                DrawPersonalDetails(*p);
                break;
            case FORM_TAB:
                DrawForm();
                break;
            case CAREER_TAB:
                DrawTables(*p, false);
                break;
            case CURRENT_TAB:
                DrawTables(*p, true);
                break;
            case CONTRACT_TAB:
                DrawContract(*p);
                break;
            case HISTORY_TAB:
                DrawHistory(*p);
                break;
            default:
                break;
        }
    }
    // The control list is drawn last so buttons and scroll bars sit on top of whatever the tab
    // drew.
    if (g_system->mp_controlList) g_system->mp_controlList->Draw();
}

}  // namespace ravel
