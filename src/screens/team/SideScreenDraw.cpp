// What the club team page and the country page draw alike: the frame and
// header, the Tactics tab's eleven and Next Match box, and the Fixtures tab.
#include <string>

#include "screens/menus/FixtureRows.h"
#include "screens/team/NextMatchPanel.h"
#include "screens/team/SideScreen.h"
#include "screens/team/SquadRows.h"
#include "screens/team/TeamDraw.h"
#include "shell/Game.h"
#include "shell/platform/System.h"
#include "world/World.h"

namespace ravel {

namespace {

// Rows start at FIXTURE_TOP + 3, and row n is drawn at 170 + 20n + 3, so row 2 sits at y 213, just
// below the rule drawn at y 168–170.
constexpr int FIXTURE_TOP = 170;

}  // namespace

// The Tactics tab splits the body into a left column and an upper and a lower right panel, the
// lower one taking the Next Match box; every other tab has a single panel. The coach's name is
// drawn only for the user's own team, and a side with no record is titled "-".
void CSideScreen::DrawHeader() const {
    CGame& game = *g_game;
    game.m_background.Draw(0, 0);
    g_system->ShadeRect(203, 103, 1019, 131);
    if (m_page == m_kind.tacticsPage) {
        g_system->ShadeRect(203, 133, 558, 695);
        g_system->ShadeRect(560, 133, 1019, 498);
        g_system->ShadeRect(560, 500, 1019, 695);
    } else {
        g_system->ShadeRect(203, 133, 1019, 695);
    }
    DrawFrameBars(g_cricket.m_date.ClockText().c_str());
    DrawPicture();
    if (m_kept.side == g_cricket.m_team) DrawCoachName();
    const SideRecord side = Shown();
    g_system->DrawText(512, 15, ALIGN_CENTRE, TEXT_WHITE, game.m_fontTitle.get(), "%s",
                       side ? side.name : "-");
}

// Both hints describe the right-click uses that TakeTactics and TakeListRow handle on this tab.
void CSideScreen::DrawSelection() const {
    TableText(600, 148, TEXT_LIGHT_GREY, "%s",
              "Right click on player name to set captain, bowlers and keeper");
    TableText(230, 670, TEXT_LIGHT_GREY, "%s", "Right click on player name to choose position in team");
    HeadingText(580, 173, TEXT_YELLOW, "Team Selection");
    if (const SideRecord side = Shown()) DrawElevenPanel(*side.xi, m_kept.battingSlot, m_roleRow);
    DrawNextMatchPanel(m_kept.side, m_next);
}

// Rows are drawn from the scroll position until fixtureRows rows are shown or the list ends. A
// home row in a non-tournament competition is yellow and other rows are white; a row with a match
// or a played kind is drawn in TEXT_PLAYED whatever its venue. Tournament rows read "Neutral".
// When the kind names grounds, the ground's name (or "-") replaces the venue word. An opponent
// with an empty name shows "-". The five cells are written at the x of fixtureColumns in the same
// order.
void CSideScreen::DrawFixturesPage() const {
    g_system->FillRect(210, 168, 980, 170, TEXT_WHITE);
    for (const FixtureColumn& c : m_kind.fixtureColumns) HeadingText(c.x, 150, TEXT_ORANGE, c.heading);
    if (mv_fixtures.empty()) {
        TableText(230, FIXTURE_TOP + 3, TEXT_NOTE, "%s", "No fixtures are available for this season.");
        return;
    }
    const int first = ScrollPosition();
    for (int n = 0; n < m_kind.fixtureRows; ++n) {
        const size_t entry = static_cast<size_t>(first + n);
        if (first + n < 0 || entry >= mv_fixtures.size()) break;
        const FixtureListEntry& row = mv_fixtures[entry];
        const int y = FIXTURE_TOP + 20 * n + 3;
        const bool home = row.m_home == m_kept.side;
        const bool neutral = IsTournament(row.m_competition);
        uint32_t colour = home && !neutral ? TEXT_YELLOW : TEXT_WHITE;
        if (row.m_match != -1 || row.m_kind == ROW_PLAYED) colour = TEXT_PLAYED;
        const char* other = SideName(home ? row.m_away : row.m_home);
        std::string venue = neutral ? "Neutral" : home ? "Home" : "Away";
        if (m_kind.venueIsGround) {
            const Ground* ground = GroundById(row.m_ground);
            venue = ground ? ground->m_name : "-";
        }
        const std::string cells[] = {DateText(row), *other ? other : "-", venue, CompetitionLabel(row),
                                     ResultForTeam(row, m_kept.side)};
        for (size_t c = 0; c < std::size(cells); ++c)
            TableText(m_kind.fixtureColumns[c].x, y, colour, "%s", cells[c].c_str());
    }
}

}  // namespace ravel
