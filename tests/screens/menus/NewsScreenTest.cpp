// The news page on a small career world: reading and browsing the inbox,
// answering a job offer, the quick links and the job news panel.
#include "NewsFixture.h"
#include "match/MatchLists.h"
#include "screens/menus/NewsScreen.h"
#include "screens/menus/ScreenControls.h"
#include "screens/team/CoachProfileScreen.h"
#include "shell/gui/Button.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/SideBar.h"

namespace ravel {
namespace {

// True only for a control that exists, is visible and is enabled, so a greyed-out button counts as
// not shown.
bool Shown(const CControl* c) {
    return c && c->mb_visible && !c->mb_disabled;
}

// Open goes straight to the news screen through ChangeScreen rather than through the side bar, so
// each test controls which screen was current before it.
class NewsScreenTest : public NewsWorldTest {
protected:
    void Open() { m_game->ChangeScreen(SCREEN_NEWS); }
};

// The coach holds a post but has no messages, so every headline row and all six browsing and
// answer buttons must be hidden or disabled.
TEST_F(NewsScreenTest, EmptyInboxOffersNothingToBrowse) {
    Appoint(CLUB_A);
    Open();
    // Each row of the headline list is checked, not just the first, so a leftover row from an
    // earlier visit would fail here.
    for (const CControl* row : News().m_headlines) EXPECT_FALSE(Shown(row));
    for (const CControl* c :
         {static_cast<CControl*>(News().m_btnPrevious), static_cast<CControl*>(News().m_btnNext),
          static_cast<CControl*>(News().m_btnNextUnread), static_cast<CControl*>(News().m_btnMarkAll),
          static_cast<CControl*>(News().m_btnPositive), static_cast<CControl*>(News().m_btnNegative)})
        EXPECT_FALSE(Shown(c)) << c->m_caption;
    // With zero messages there is nothing unread, so AllNewsRead is expected to hold.
    EXPECT_TRUE(News().AllNewsRead());
    EXPECT_STREQ(TheSideBar().m_btnMain->m_caption, "Ann's News");
    EXPECT_STREQ(TheSideBar().m_btnSquad->m_caption, "Northfield");
    Shot("news_empty.png");
}

// A short first name gives the possessive caption and a long one falls back to "News". In both
// cases the text must fit the button's width less its two end pieces.
TEST_F(NewsScreenTest, TheNewsButtonNamesTheCoachWhenHisNameFits) {
    struct Case {
        const char* first;
        const char* caption;
    };
    const Case cases[] = {{"Ann", "Ann's News"}, {"Maximiliano", "News"}};
    Appoint(CLUB_A);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Only the profile copy in g_userCoaches is renamed, not the staff record, so the changing
        // caption shows that the side bar reads its name from the profile.
        std::snprintf(g_userCoaches[0].m_staff.m_firstName, sizeof g_userCoaches[0].m_staff.m_firstName, "%s",
                      c.first);
        Open();
        const CButton& main = *TheSideBar().m_btnMain;
        EXPECT_STREQ(main.m_caption, c.caption);
        EXPECT_LE(CSystem::TextWidth(m_game->m_fontCaption.get(), main.m_caption),
                  main.m_width - 2 * BUTTON_END_WIDTH);
        Shot(std::string("news_button_") + c.first + ".png");
        // Leaving for another screen means the next case's Open enters the news page afresh
        // instead of reopening a screen that is already current.
        m_game->ChangeScreen(SCREEN_JOBS);
    }
}

TEST_F(NewsScreenTest, LongCompetitionNamesStayInsideTheEventsPanel) {
    Competition& league = g_world.mv_competitions.back();
    std::snprintf(league.m_name, sizeof league.m_name, "Twenty20 Cup Midlands/West/Wales Group");
    Appoint(CLUB_A);
    Open();
    m_game->RenderFrame();
    // Yellow text pixels in the panel's right margin would be a name run past it.
    int yellow = 0;
    // The scan covers a strip a few pixels wide just inside the panel's right edge, down the
    // height of the events list.
    for (int y = 105; y < 290; ++y) {
        for (int x = 1011; x < 1019; ++x) {
            const uint32_t p = m_system->Screen().Pixel(x, y);
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // A pixel counts as yellow when red and green are both above 150 and blue is below
            // 100. For example 0xffe0e020 gives r=224, g=224, b=32 and is counted.
            yellow += r > 150 && g > 150 && b < 100;
        }
    }
    EXPECT_EQ(yellow, 0);
    Shot("news_long_competition.png");
}

// The messages get days 10, 10, 11, 11, 12 and 12, and only the first two are marked seen. Opening
// should therefore land on index 2 and mark it seen.
TEST_F(NewsScreenTest, SixMessagesScrollOneAtATimeAndOpenOnTheFirstUnread) {
    Appoint(CLUB_A);
    for (int i = 0; i < 6; ++i) Deliver(("Story " + std::to_string(i)).c_str(), 10 + i / 2).m_seen = i < 2;
    g_userCoaches[0].mv_inbox[5].m_headline = "Record lowest match aggregate in first-class cricket";
    Open();
    EXPECT_EQ(News().Shown(), 2) << "the oldest unseen message";
    EXPECT_TRUE(g_userCoaches[0].mv_inbox[2].m_seen);
    ASSERT_FALSE(News().m_scroll->mb_disabled);
    // With six messages the list can move by only one row, so the scroll range is 0 to 1.
    EXPECT_EQ(News().m_scroll->m_max, 1);
    EXPECT_EQ(News().m_scroll->m_position, 0) << "6 - 2 - 5 is out of the range";
    // A negative wheel turn moves the list one row towards older messages. The second turn is
    // clamped at the maximum offset of 1.
    TickWheel(-120);
    EXPECT_EQ(News().m_offset, 1);
    TickWheel(-120);
    EXPECT_EQ(News().m_offset, 1) << "the range ends at the oldest message";
    // The top row now shows message 6 - 1 - 1 = 4.
    Click(News().m_headlines[0]);
    EXPECT_EQ(News().Shown(), 4);
    // Previous steps to the next older message, index 3, which marks it seen. That leaves message
    // 5 as the only unread one.
    Click(News().m_btnPrevious);
    EXPECT_EQ(News().Shown(), 3);
    // Next unread skips message 4, which was seen when it was opened, and jumps to 5. Once 5 is
    // open every message is read.
    Click(News().m_btnNextUnread);
    EXPECT_EQ(News().Shown(), 5);
    EXPECT_TRUE(News().AllNewsRead());
    EXPECT_TRUE(News().m_btnMarkAll->mb_disabled);
    EXPECT_TRUE(News().m_btnNext->mb_disabled) << "on the newest message";
    Shot("news_six.png");
}

// News arriving at the top of the list leaves the message the user reads
// open, even when a full inbox lets its oldest message go to make room.
TEST_F(NewsScreenTest, NewsArrivingWhileThePageIsOpenLeavesTheOpenMessage) {
    // The inbox is filled exactly to INBOX_LIMIT with only the newest message unread. The next
    // delivery therefore forces the oldest message out.
    Appoint(CLUB_A);
    for (int i = 0; i < INBOX_LIMIT; ++i)
        Deliver(("Story " + std::to_string(i)).c_str()).m_seen = i < INBOX_LIMIT - 1;
    Open();
    ASSERT_EQ(News().Shown(), INBOX_LIMIT - 1) << "the newest, unread";
    // The second headline row is the message one older than the newest, index INBOX_LIMIT - 2.
    Click(News().m_headlines[1]);
    ASSERT_EQ(News().Shown(), INBOX_LIMIT - 2);
    Deliver("Fresh news");
    // One tick lets the open page notice the new message.
    TickWith(600, 100, false);
    EXPECT_EQ(News().m_inboxCount, INBOX_LIMIT);
    const auto& inbox = g_userCoaches[0].mv_inbox;
    // Dropping the oldest message shifts every index down by one. The check therefore compares the
    // headline text rather than a fixed index, which proves Shown() followed the same message.
    EXPECT_EQ(inbox[News().Shown()].m_headline, "Story " + std::to_string(INBOX_LIMIT - 2)) << "still open";
    EXPECT_FALSE(inbox.back().m_seen) << "the fresh news waits, unread, at the top";
}

// The fixture never appoints the coach, so the user starts out unemployed with g_cricket.m_team at
// 0 and a job offer linked to CLUB_B.
TEST_F(NewsScreenTest, AcceptingAJobOfferMovesThePageAndTheMenusToTheClub) {
    InboxMessage& offer = Deliver("Saltmarsh offer you their job");
    offer.m_code = NEWS_JOB_OFFER;
    offer.m_needsAnswer = 1;
    offer.m_positiveOffered = offer.m_negativeOffered = 1;
    offer.mv_links.push_back({LINK_CLUB, CLUB_B});
    // Clearing the coach and job security leaves the offered post vacant so that accepting can
    // fill it.
    TeamById(CLUB_B)->m_coach = 0;
    TeamById(CLUB_B)->m_jobSecurity = 0.0f;
    Open();
    EXPECT_EQ(g_cricket.m_team, 0);
    EXPECT_TRUE(TheSideBar().m_btnCompetitions->mb_disabled);
    EXPECT_STREQ(TheSideBar().m_btnSquad->m_caption, "No team");
    ASSERT_TRUE(Shown(News().m_btnPositive));
    EXPECT_STREQ(News().m_btnPositive->m_caption, "Accept job");
    EXPECT_TRUE(Shown(News().m_btnNegative));
    Shot("news_offer.png");

    Click(News().m_btnPositive);
    // Accepting keeps the user on the news page instead of moving to another screen.
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
    EXPECT_EQ(g_cricket.m_team, CLUB_B);
    EXPECT_EQ(TeamById(CLUB_B)->m_coach, USER_COACH);
    EXPECT_TRUE(g_userCoaches[0].mv_inbox[0].m_handled);
    EXPECT_FALSE(Shown(News().m_btnPositive));
    m_game->RenderFrame();
    // Once answered, the message shows the reply text where the hidden Accept and Decline buttons
    // were drawn.
    EXPECT_EQ(TextAt(220, 610), "You accepted the job.") << "the answer given, where its buttons stood";
    EXPECT_FALSE(TheSideBar().m_btnCompetitions->mb_disabled);
    // The competitions menu is rebuilt for the new club and lists only the league it plays in.
    ASSERT_EQ(TheSideBar().m_menuCompetitions->ItemCount(), 1);
    EXPECT_EQ(TheSideBar().m_menuCompetitions->mv_items[0].m_value, LEAGUE);
    EXPECT_STREQ(TheSideBar().m_btnSquad->m_caption, "Saltmarsh");
    ASSERT_EQ(News().mv_events.size(), 1u);
    // The new club has no fixtures yet, so its one event, the league, reads as not started.
    EXPECT_EQ(News().mv_events[0].m_state, NEWS_EVENT_NOT_STARTED);
    Shot("news_club.png");
}

// A single league fixture is dated today. Only its state changes between cases, so the event's
// state must follow the fixture's state.
TEST_F(NewsScreenTest, ACompetitionHasStartedOnceItsFirstMatchIsUnderWay) {
    Appoint(CLUB_A);
    Fixture f;
    f.m_id = 1;
    f.m_competition = LEAGUE;
    f.m_home = CLUB_A;
    f.m_away = CLUB_B;
    f.m_date = g_cricket.m_date;
    g_world.mv_fixtures.push_back(f);
    struct Case {
        int fixtureState, eventState;
        bool notStarted;
    };
    for (const Case& c : {Case{FIXTURE_SCHEDULED, NEWS_EVENT_NOT_STARTED, true},
                          Case{FIXTURE_IN_PROGRESS, NEWS_EVENT_RUNNING, false}}) {
        g_world.mv_fixtures[0].m_state = c.fixtureState;
        // Going to another screen and back makes the news page rebuild its events on entry.
        m_game->ChangeScreen(SCREEN_RECORDS);
        Open();
        ASSERT_EQ(News().mv_events.size(), 1u);
        EXPECT_EQ(News().mv_events[0].m_state, c.eventState) << c.fixtureState;
        m_game->RenderFrame();
        EXPECT_EQ(TextAt(670, 140) == "Not started", c.notStarted) << c.fixtureState;
    }
    // The last case left the fixture in progress, so the position line is drawn even though no
    // result has been recorded.
    EXPECT_EQ(TextAt(670, 140), "Pos:") << "the side's place, though no result is in";
}

// Declining the offer must mark it handled without giving the user a club.
TEST_F(NewsScreenTest, DecliningLeavesTheCoachUnemployed) {
    InboxMessage& offer = Deliver("Saltmarsh offer you their job");
    offer.m_code = NEWS_JOB_OFFER;
    offer.m_needsAnswer = offer.m_positiveOffered = offer.m_negativeOffered = 1;
    offer.mv_links.push_back({LINK_CLUB, CLUB_B});
    Open();
    Click(News().m_btnNegative);
    EXPECT_TRUE(g_userCoaches[0].mv_inbox[0].m_handled);
    EXPECT_EQ(g_cricket.m_team, 0);
    EXPECT_FALSE(Shown(News().m_btnPositive));
    EXPECT_FALSE(Shown(News().m_btnNegative));
    m_game->RenderFrame();
    EXPECT_EQ(TextAt(220, 610), "You turned the job down.");
}

// No appointment is made, so the coach is unemployed. The only vacancies are CLUB_B and country 3,
// because every other side keeps coach 1 from the fixture.
TEST_F(NewsScreenTest, UnemployedCoachSeesTheVacanciesAndOpensTheirPages) {
    TeamById(CLUB_B)->m_coach = 0;
    CountryById(3)->m_coach = 0;
    Open();
    ASSERT_EQ(News().mv_events.size(), 2u);
    EXPECT_EQ(News().mv_events[0].m_id, 3) << "countries first";
    EXPECT_EQ(News().mv_events[1].m_id, CLUB_B);
    // Job rows follow mv_events by index: row 1 is CLUB_B, and row 2 is hidden because there are
    // only two events.
    EXPECT_TRUE(Shown(News().m_jobRows[1]));
    EXPECT_FALSE(Shown(News().m_jobRows[2]));
    Shot("news_unemployed.png");
    Click(News().m_jobRows[1]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
    EXPECT_EQ(SubjectOf(SCREEN_TEAM).m_id, CLUB_B);
}

// The availability line says what there is: no squad without a job, none
// picked yet, or a squad all fit.
TEST_F(NewsScreenTest, SquadAvailabilitySaysWhatThereIsToReport) {
    // With no job there is no squad, so the line says so.
    Open();
    m_game->RenderFrame();
    EXPECT_EQ(TextAt(220, 240), "You have no squad while you are without a job");
    Appoint(CLUB_A);
    // Each change to the world is followed by leaving and reopening the page, so the availability
    // line is recomputed on entry.
    m_game->ChangeScreen(SCREEN_RECORDS);
    Open();
    m_game->RenderFrame();
    EXPECT_EQ(TextAt(220, 240), "There are no players in your squad");
    Player& p = g_world.mv_players.emplace_back();
    // The new player's id is its index in mv_players. That is 1 here, since the world starts with
    // one placeholder entry.
    p.m_id = static_cast<int32_t>(g_world.mv_players.size()) - 1;
    TeamById(CLUB_A)->m_squad[0] = p.m_id;
    m_game->ChangeScreen(SCREEN_RECORDS);
    Open();
    m_game->RenderFrame();
    EXPECT_EQ(TextAt(220, 240), "All squad members are currently available to play");
}

TEST_F(NewsScreenTest, QuickLinksFollowTheirKind) {
    Appoint(CLUB_A);
    // Growing the list to eight entries and giving the last one id 7 makes the player link point
    // at a real player.
    g_world.mv_players.resize(8);
    g_world.mv_players[7].m_id = 7;
    InboxMessage& m = Deliver("Top ratings published");
    m.mv_links = {{LINK_PLAYER, 7}, {LINK_SCREEN, SCREEN_TOP_PLAYERS}, {LINK_COACH, 1}};
    Open();
    // Three links fill the first three quick-link slots, and every other slot stays hidden.
    for (int i = 0; i < QUICK_LINKS; ++i) EXPECT_EQ(Shown(News().m_quickLinks[i]), i < 3) << i;
    // Each click is followed by a return to the news screen, so the next link is clicked on a
    // freshly opened page.
    Click(News().m_quickLinks[1]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TOP_PLAYERS);
    m_game->ChangeScreen(SCREEN_NEWS);
    Click(News().m_quickLinks[2]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COACH);
    EXPECT_EQ(TheScreen<CCoachProfileScreen>().CoachId(), 1);
    m_game->ChangeScreen(SCREEN_NEWS);
    Click(News().m_quickLinks[0]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
    EXPECT_EQ(SubjectOf(SCREEN_PLAYER).m_id, 7);
}

TEST_F(NewsScreenTest, ScorecardOfAMatchNoLongerHeldIsNotOpened) {
    Appoint(CLUB_A);
    // ResetMatchLists empties the held matches, so scorecard 41 cannot be found.
    ResetMatchLists();
    Deliver("Northfield win at Saltmarsh").mv_links = {{LINK_SCORECARD, 41}};
    Open();
    Click(News().m_quickLinks[0]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
    // The notice may be the message on show or one queued behind it, so both are gathered before
    // searching.
    std::string said = TheMessageBox().Text();
    for (const QueuedMessage& q : TheMessageBox().Waiting()) said += q.text;
    EXPECT_NE(said.find("The scorecard of this match is no longer available."), std::string::npos);
}

TEST_F(NewsScreenTest, NextFixtureIsTheNearestToComeAndLinksToTheOpponent) {
    Appoint(CLUB_A);
    // Fixtures are pushed for days 30, 12 and 5, giving indices 0, 1 and 2. Today is day 10 of the
    // season.
    for (int day : {30, 12, 5}) {
        Fixture f;
        f.m_home = CLUB_A;
        f.m_away = CLUB_B;
        f.m_competition = LEAGUE;
        f.m_date = GameDate::FromSeasonDay(day, FIRST_SEASON);
        g_world.mv_fixtures.push_back(f);
    }
    Open();
    // m_nextFixture is an index into mv_fixtures. The earliest day still to come is 12, which is
    // index 1.
    EXPECT_EQ(News().m_nextFixture, 1) << "day 5 is past, day 12 is the nearest";
    ASSERT_TRUE(Shown(News().m_teamPage));
    Click(News().m_teamPage);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
    EXPECT_EQ(SubjectOf(SCREEN_TEAM).m_id, CLUB_B);
}

}  // namespace
}  // namespace ravel

namespace ravel {
namespace {

// A national coach's season: a tournament, a tour series still to start and a
// triangular series, listed by their start and each opening its own page.
TEST_F(NewsScreenTest, NationalCoachFollowsHisSeriesAndTournaments) {
    // The national post is set on both the staff record and the user's profile copy, matching how
    // Appoint sets a club job.
    StaffMemberById(USER_COACH)->m_nationalJob = 1;
    g_userCoaches[0].m_staff.m_nationalJob = 1;
    const int season = g_cricket.m_date.m_season;
    Competition& cup = g_world.mv_competitions.emplace_back();
    cup.m_id = 506;
    std::snprintf(cup.m_name, sizeof cup.m_name, "World Cup");
    InternationalTournament t;
    t.m_competition = 506;
    t.m_year = 2006;
    t.m_season = season;
    t.m_host = 2;
    t.m_stage = TSTAGE_GROUPS;
    t.m_startDay = 200;
    t.mv_groups = {{StandingsRow(1, 506), StandingsRow(3, 506)}};
    g_world.mv_tournaments.push_back(t);
    // The next-season tournament must not appear, leaving three events for this season.
    InternationalTournament later = t;  // next season's: no dates to order by yet
    later.m_season = season + 1;
    later.m_year = 2007;
    g_world.mv_tournaments.push_back(later);
    TourSeries tests;
    tests.m_id = 601;
    tests.m_competition = COMP_TEST_CHAMPIONSHIP;
    tests.m_season = season;
    tests.m_home = 1;
    tests.m_away = 2;
    tests.m_matches = 3;
    tests.m_startDay = 20;
    tests.m_startMonth = 5;
    tests.m_startYear = 2006;
    tests.m_startDayOfSeason = 49;
    g_world.mv_tourSeries.push_back(tests);
    Tour tour;  // its fixtures are made when the tourists arrive
    tour.m_host = 1;
    tour.m_visitor = 2;
    tour.m_season = season;
    tour.m_series = 601;
    g_world.mv_tours.push_back(tour);
    Series triangular;
    triangular.m_id = 640;
    triangular.m_season = season;
    triangular.m_host = 2;
    triangular.mv_countries = {2, 1, 3};
    triangular.m_startDay = 1;
    triangular.m_startMonth = 4;
    triangular.m_startYear = 2006;
    g_world.mv_series.push_back(triangular);
    Open();
    // Events are ordered by start: the triangular series begins in April, the Tests on day 49 of
    // the season and the tournament on day 200.
    ASSERT_EQ(News().mv_events.size(), 3u);
    EXPECT_EQ(News().mv_events[0].m_id, 640);
    EXPECT_EQ(News().mv_events[0].m_kind, NEWS_EVENT_OF_SERIES);
    EXPECT_EQ(News().mv_events[1].m_id, 601);
    EXPECT_EQ(News().mv_events[1].m_state, NEWS_EVENT_STARTS_LATER);
    EXPECT_EQ(News().mv_events[2].m_id, 506);
    EXPECT_STREQ(TheSideBar().m_btnSquad->m_caption, "Averland");
    // The first Test is his next match before its fixture is made.
    EXPECT_EQ(News().m_nextFixture, -1);
    ASSERT_TRUE(News().m_next.m_known);
    EXPECT_TRUE(News().m_next.m_date.SameDay(GameDate::FromSeasonDay(49, season)));
    EXPECT_EQ(News().m_next.m_competition, 601);
    EXPECT_EQ(News().m_next.m_home, 1);
    EXPECT_EQ(News().m_next.m_away, 2);
    Shot("news_national.png");

    // Job row 1 is the Test series and opens the series page as a Tests series. Row 2 is the
    // tournament and opens its competition page.
    Click(News().m_jobRows[1]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_SERIES);
    EXPECT_EQ(SubjectOf(SCREEN_SERIES).m_id, 601);
    EXPECT_EQ(SubjectOf(SCREEN_SERIES).m_kind, TOUR_TESTS);
    m_game->ChangeScreen(SCREEN_NEWS);
    Click(News().m_jobRows[2]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION);
    EXPECT_EQ(SubjectOf(SCREEN_COMPETITION).m_id, 506);
}

}  // namespace
}  // namespace ravel
