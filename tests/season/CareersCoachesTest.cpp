// Coaching jobs: security words, appointments, departures, the sack and job
// offers answered in the inbox.
#include <gtest/gtest.h>

#include <algorithm>

#include "CareersWorld.h"
#include "season/Coaches.h"
#include "season/Ratings.h"

namespace ravel {

namespace {

class CoachesTest : public CareersWorld {};

// Five northern clubs, weakest and poorest first, and both national sides,
// all with coaches (the clubs' rated 95, beyond any club's reach once they
// leave); free coaches rated 78, 60 and 42, and a new human coach rated 50.
class BoardsTest : public CareersWorld {
protected:
    // Builds the world from the class comment in a fixed order: the five clubs take their 95-rated
    // coaches first, then CreateMissingCoaches fills the national posts, and only then are the
    // free coaches and the user added.
    void SetUp() override {
        CareersWorld::SetUp();
        for (int i = 0; i < CLUBS; ++i) {
            // The last argument rises 30, 40, 50, 60, 70 with i, matching the class comment's
            // weakest-first order from 1300 to 1304.
            Team& t = AddClubWithSquad(1300 + i, NORTH, 16, 2, 30 + 10 * i);
            // Money rises with the same index, from 200000 at 1300 to 1000000 at 1304, so wealth
            // and squad never pull a club's standing in different directions.
            t.m_money = 200000.0f * static_cast<float>(i + 1);
            // The incumbents take ids 10 to 14, away from the free coaches' ids.
            AppointCoach(t, AddComputerCoach(10 + i, 95.0f).m_id);
        }
        CreateMissingCoaches();  // the national posts
        for (float reputation : {78.0f, 60.0f, 42.0f})
            AddComputerCoach(static_cast<int>(reputation), reputation);
        // The user's profile holds its own copy of his staff record, and the test at the top of
        // the document checks that both copies agree, so the reputation of 50 is set on both.
        AddHumanCoach(USER).m_staff.m_reputation = 50.0f;
        StaffMemberById(USER)->m_reputation = 50.0f;
    }

    // The boards' days until the club's post is filled or offered to the user;
    // whether it was offered.
    static bool OfferedToUser(int club) {
        // Each day the boards act once, and then the queued news is checked before the post is. If
        // both happen on the same day, the offer wins. An offer from any club to any user counts
        // here, not only one from this club.
        for (int day = 0; day < 200; ++day) {
            MoveComputerCoaches();
            for (const UserCoach& user : g_userCoaches)
                for (const PendingNewsItem& item : user.mv_pending)
                    if (item.m_code == NEWS_JOB_OFFER) return true;
            // A coach id above zero means the post has been filled.
            if (TeamById(club)->m_coach > 0) return false;
        }
        // Two hundred board days with neither an offer nor an appointment means the board never
        // acted.
        ADD_FAILURE() << "the post stayed vacant";
        return false;
    }

    static constexpr int CLUBS = 5;
    // This id lies apart from every computer coach id in the fixture: 10 to 14, 42, 60 and 78.
    static constexpr int USER = 500;
};

}  // namespace

// Each band edge is tested on both sides, for example 74.99 against 75 and 79.99 against 80. A
// security of exactly zero means vacant, and anything below 75, negatives included, shows "-".
TEST(JobSecurityText, Bands) {
    const struct {
        float m_security;
        const char* m_text;
    } cases[] = {
        {0.0f, "Vacant"},          {-3.0f, "-"},           {74.99f, "-"},           {75.0f, "Very insecure"},
        {79.99f, "Very insecure"}, {80.0f, "Insecure"},    {84.99f, "Insecure"},    {85.0f, "Secure"},
        {89.99f, "Secure"},        {90.0f, "Very secure"}, {100.0f, "Very secure"},
    };
    for (const auto& c : cases) EXPECT_STREQ(JobSecurityText(c.m_security), c.m_text) << c.m_security;
}

// Skill and reputation share one set of bands, so each value checks both texts. The edges at 88
// and 20 are tested on both sides.
TEST(CoachWords, SkillAndReputationBands) {
    const struct {
        float m_value;
        const char* m_text;
    } cases[] = {{88.0f, "World Class"}, {87.9f, "Great"}, {75.0f, "Great"}, {60.0f, "Good"},
                 {40.0f, "Mediocre"},    {20.0f, "Poor"},  {19.9f, "Bad"}};
    for (const auto& c : cases) {
        StaffMember s;
        s.m_skill = c.m_value;
        s.m_reputation = c.m_value;
        EXPECT_STREQ(SkillText(s), c.m_text) << c.m_value;
        EXPECT_STREQ(ReputationText(s), c.m_text) << c.m_value;
    }
}

// The cases show these rules. A job whose side plays today cannot be given up. With both jobs and
// neither side playing, only the club job goes. With no job at all, nothing is resigned and the
// call returns false.
TEST_F(CoachesTest, AResignationGivesUpOneJobTheDaysMatchesLeaveFree) {
    struct Case {
        bool club, country;            // the jobs he holds
        bool clubPlays, countryPlays;  // today
        bool resigned, keepsClub, keepsCountry;
    };
    const Case cases[] = {
        {true, false, false, false, true, false, false}, {true, false, true, false, false, true, false},
        {false, true, false, false, true, false, false}, {false, true, false, true, false, false, true},
        {true, true, false, false, true, false, true},   {true, true, true, false, true, true, false},
        {true, true, true, true, false, true, true},     {false, false, false, false, false, false, false},
    };
    // The id rises with each case, so each case gets a fresh coach and its own club, 1250 plus the
    // id: 1300, 1301, and so on.
    int id = 50;
    for (const Case& c : cases) {
        // A club and a coach of his own for each case; the country's post passes on.
        const int club = 1250 + id;
        AddClub(club, NORTH);
        UserCoach& profile = AddHumanCoach(id);
        if (c.club) AppointCoach(*TeamById(club), id);
        // The country is shared by every case, so each appointment here takes the post from the
        // previous case's coach.
        if (c.country) AppointCoach(*CountryById(NORTH), id);
        TeamById(club)->m_playingToday = c.clubPlays;
        CountryById(NORTH)->m_playingToday = c.countryPlays;
        StaffMember& me = *StaffMemberById(id++);
        const auto what = ::testing::Message() << "club " << c.club << " country " << c.country << " playing "
                                               << c.clubPlays << c.countryPlays;
        EXPECT_EQ(ResignOneJob(me), c.resigned) << what;
        EXPECT_EQ(me.m_clubJob, c.keepsClub ? club : 0) << what;
        EXPECT_EQ(me.m_nationalJob, c.keepsCountry ? NORTH : 0) << what;
        // Resigning must update the user profile's copy as well as the staff record.
        EXPECT_EQ(profile.m_staff.m_clubJob, me.m_clubJob) << what;
        EXPECT_EQ(profile.m_staff.m_nationalJob, me.m_nationalJob) << what;
    }
}

TEST_F(CoachesTest, AppointmentReplacesThePreviousCoach) {
    AddClub(1300, NORTH);
    AddClub(1301, NORTH);
    AddComputerCoach(1, 50.0f);
    AddComputerCoach(2, 60.0f);
    AppointCoach(*TeamById(1300), 1);
    AppointCoach(*TeamById(1301), 2);
    // Coach 2 moves from 1301 to 1300; 1301 falls vacant, coach 1 is out.
    AppointCoach(*TeamById(1300), 2);
    EXPECT_EQ(TeamById(1300)->m_coach, 2);
    // Taking a new post starts the job security afresh, whatever it was at his old club.
    EXPECT_FLOAT_EQ(TeamById(1300)->m_jobSecurity, START_JOB_SECURITY);
    EXPECT_EQ(TeamById(1301)->m_coach, 0);
    // With no coach, the Team form of JobSecurityText reports "Vacant".
    EXPECT_STREQ(JobSecurityText(*TeamById(1301)), "Vacant");
    EXPECT_EQ(StaffMemberById(1)->m_clubJob, 0);
    EXPECT_EQ(StaffMemberById(2)->m_clubJob, 1300);
}

TEST_F(CoachesTest, HumanCoachTakesAndLeavesAJob) {
    AddClub(1300, NORTH);
    AddHumanCoach(50);
    AppointCoach(*TeamById(1300), 50);
    EXPECT_EQ(g_userCoaches[0].m_staff.m_clubJob, 1300);
    // When a human coach is appointed, the game's current team follows him and the club is marked
    // human. Exactly one appointment item is queued for him.
    EXPECT_EQ(g_cricket.m_team, 1300);
    EXPECT_EQ(TeamById(1300)->m_human, 1);
    ASSERT_EQ(g_userCoaches[0].mv_pending.size(), 1u);
    EXPECT_EQ(g_userCoaches[0].mv_pending[0].m_code, NEWS_COACH_APPOINTED);

    StaffMember& me = *StaffMemberById(50);
    // Twelve daily steps give a twelve-day tenure, which leaving then records as his longest.
    for (int day = 0; day < 12; ++day) DailyCoachStep(me);
    TeamById(1300)->m_playingToday = 1;
    // Leaving is refused while his side is playing today.
    LeaveClubJob(me);
    EXPECT_EQ(me.m_clubJob, 1300) << "not in the middle of a match";
    TeamById(1300)->m_playingToday = 0;
    // News about the club still waiting is dropped when he goes.
    PendingNewsItem item;
    item.m_code = NEWS_WINDOW_OPEN;
    item.AddLink(LINK_CLUB, 1300);
    g_userCoaches[0].mv_pending.push_back(item);
    LeaveClubJob(me);
    EXPECT_EQ(me.m_clubJob, 0);
    EXPECT_EQ(me.m_longestDays, 12);
    EXPECT_EQ(me.m_longestClub, 1300);
    EXPECT_EQ(TeamById(1300)->m_coach, 0);
    EXPECT_EQ(TeamById(1300)->m_human, 0);
    EXPECT_EQ(g_userCoaches[0].m_staff.m_clubJob, 0);
    EXPECT_EQ(g_cricket.m_team, 0);
    ASSERT_EQ(g_userCoaches[0].mv_pending.size(), 1u);
    EXPECT_EQ(g_userCoaches[0].mv_pending[0].m_code, NEWS_COACH_LEFT);
}

TEST_F(CoachesTest, LossesBringTheSack) {
    AddClub(1300, NORTH);
    AddComputerCoach(1, 50.0f);
    AppointCoach(*TeamById(1300), 1);
    int losses = 0;
    // Losses are counted until security drops below the sack line. More than five are needed from
    // the starting security.
    while (TeamById(1300)->m_jobSecurity >= SACK_SECURITY) {
        SideCoachResultUpdate(1300, COACH_LOST);
        ++losses;
    }
    EXPECT_GT(losses, 5);
    // Below the sack line, the text shows "-", which the band table places under 75.
    EXPECT_STREQ(JobSecurityText(*TeamById(1300)), "-");
    TeamById(1300)->m_playingToday = 1;
    // A board does not sack a coach while his side plays, even below the line. It does so on the
    // first board day it is free to.
    MoveComputerCoaches();
    EXPECT_EQ(TeamById(1300)->m_coach, 1) << "not sacked while his side plays";
    TeamById(1300)->m_playingToday = 0;
    MoveComputerCoaches();
    EXPECT_NE(TeamById(1300)->m_coach, 1);
    EXPECT_EQ(StaffMemberById(1)->m_clubJob, 0);
}

TEST_F(CoachesTest, ApplicationLeadsToAnOfferThatAcceptingAnswers) {
    AddClub(1300, NORTH);
    // This free rival is rated below the user's 45, so he cannot outbid the applicant.
    AddComputerCoach(1, 40.0f);  // unemployed, no better than the user
    UserCoach& me = AddHumanCoach(50);
    me.m_staff.m_reputation = 45.0f;
    StaffMemberById(50)->m_reputation = 45.0f;
    ApplyForJob(*TeamById(1300), 50);
    // A second application from the same coach to the same club adds nothing.
    ApplyForJob(*TeamById(1300), 50);
    EXPECT_EQ(TeamById(1300)->mv_applications.size(), 1u);
    // Pending news is delivered into the inbox each day, and everything but job offers is erased,
    // so the loop stops only when an offer arrives.
    for (int day = 0; day < 200 && g_userCoaches[0].mv_inbox.empty(); ++day) {
        MoveComputerCoaches();
        g_userCoaches[0].DeliverPendingNews(g_cricket.m_date.m_day, g_cricket.m_date.m_month,
                                            g_cricket.m_date.m_year);
        std::erase_if(g_userCoaches[0].mv_inbox,
                      [](const InboxMessage& m) { return m.m_code != NEWS_JOB_OFFER; });
    }
    ASSERT_EQ(g_userCoaches[0].mv_inbox.size(), 1u);
    InboxMessage& offer = g_userCoaches[0].mv_inbox[0];
    EXPECT_EQ(offer.m_needsAnswer, 1);
    // While an offer awaits its answer, the board keeps the post open, even through another board
    // day.
    EXPECT_EQ(TeamById(1300)->m_coach, 0) << "held open for the answer";
    MoveComputerCoaches();
    EXPECT_EQ(TeamById(1300)->m_coach, 0);
    EXPECT_STREQ(offer.AcceptButtonText(), "Accept job");
    offer.Accept();
    EXPECT_EQ(offer.m_handled, 1);
    EXPECT_EQ(TeamById(1300)->m_coach, 50);
    EXPECT_EQ(g_userCoaches[0].m_staff.m_clubJob, 1300);
    // The offer is already marked handled, so this decline changes nothing.
    offer.Decline();
    EXPECT_EQ(TeamById(1300)->m_coach, 50) << "a handled message takes no second answer";
}

TEST_F(BoardsTest, StandingRisesWithSquadAndWealth) {
    // Starting from zero also requires the weakest club's standing to be positive. Because squad
    // and money rise together here, this does not separate their effects.
    float last = 0.0f;
    for (int i = 0; i < CLUBS; ++i) {
        const float standing = PostStanding(1300 + i);
        EXPECT_GT(standing, last) << 1300 + i;
        last = standing;
    }
    EXPECT_GT(PostStanding(NORTH), 0.0f);
}

TEST_F(BoardsTest, AModestCoachSuitsTheWeakerClubsOnly) {
    struct Case {
        int club;
        bool offered;
        int appointed;  // when the user is not in the running
    };
    // The weaker clubs cannot draw the 60 or the 78; the stronger take the 78.
    const Case cases[] = {
        {1300, true, 42}, {1301, true, 42}, {1302, true, 60}, {1303, false, 78}, {1304, false, 78}};
    // The user applies, or is out of work without applying (the boards
    // approach him unasked), or there is no user.
    enum Mode { APPLIES, OUT_OF_WORK, NO_USER };
    // Each of the fifteen club and mode pairs rebuilds the world, because the boards' moves change
    // it.
    for (const Case& c : cases) {
        for (const Mode mode : {APPLIES, OUT_OF_WORK, NO_USER}) {
            SCOPED_TRACE(testing::Message() << "club " << c.club << " mode " << mode);
            TearDown();
            SetUp();
            // The incumbent, rated 95, leaves, and no club can draw him back.
            LeaveClubJob(*StaffMemberById(TeamById(c.club)->m_coach));
            // Leaving queues news for the user, so this is cleared before looking for an offer.
            g_userCoaches[0].mv_pending.clear();
            if (mode == APPLIES) ApplyForJob(*TeamById(c.club), USER);
            if (mode == NO_USER) g_userCoaches.clear();
            const bool offered = OfferedToUser(c.club);
            // Only the three weaker clubs offer the post to the 50-rated user, and only when there
            // is a user at all.
            EXPECT_EQ(offered, mode != NO_USER && c.offered);
            if (!offered) {
                // Without an offer, the board's pick follows the table. With no user, for example,
                // 1300 takes the 42 and 1302 takes the 60.
                EXPECT_EQ(TeamById(c.club)->m_coach, c.appointed);
            }
        }
    }
}

TEST_F(BoardsTest, TurningAnOfferDownLetsTheBoardAppointAtOnce) {
    LeaveClubJob(*StaffMemberById(TeamById(1300)->m_coach));
    ASSERT_TRUE(OfferedToUser(1300));
    UserCoach& me = g_userCoaches[0];
    const GameDate& today = g_cricket.m_date;
    // The offer is still only pending, so it is delivered to the inbox before it can be answered.
    me.DeliverPendingNews(today.m_day, today.m_month, today.m_year);
    const auto offer = std::find_if(me.mv_inbox.begin(), me.mv_inbox.end(),
                                    [](const InboxMessage& m) { return m.m_code == NEWS_JOB_OFFER; });
    ASSERT_NE(offer, me.mv_inbox.end());
    EXPECT_STREQ(offer->DeclineButtonText(), "Turn job down");
    // Turning the offer down lets the board appoint in the same call, without waiting another day.
    offer->Decline();
    EXPECT_EQ(TeamById(1300)->m_coach, 42) << "the best free coach the club could draw";
    EXPECT_EQ(StaffMemberById(USER)->m_clubJob, 0);
}

// A post the job lists show falls vacant: news for the human coaches out of a
// job of its kind, not for those in one, nor when a coach is replaced.
TEST_F(BoardsTest, AVacancyIsNewsForCoachesOutOfWork) {
    // This second human coach is employed at 1304, so he is not out of work when clubs fall
    // vacant.
    AddHumanCoach(USER + 1);
    AppointCoach(*TeamById(1304), USER + 1);
    for (UserCoach& u : g_userCoaches) u.mv_pending.clear();
    // Checks whether a coach has departure or sacking news queued that links to the given club.
    auto heard = [](int coach, int side) {
        const UserCoach* u = UserCoachOf(coach);
        return std::any_of(u->mv_pending.begin(), u->mv_pending.end(), [side](const PendingNewsItem& item) {
            return (item.m_code == NEWS_COACH_LEFT || item.m_code == NEWS_COACH_SACKED) &&
                   item.LinkValue(LINK_CLUB) == side;
        });
    };
    AppointCoach(*TeamById(1301), 60);  // replaces the coach: no vacancy
    EXPECT_FALSE(heard(USER, 1301));
    LeaveClubJob(*StaffMemberById(TeamById(1300)->m_coach));
    EXPECT_TRUE(heard(USER, 1300));
    EXPECT_FALSE(heard(USER + 1, 1300)) << "he has a club job";
    // Security set just under the line makes the next board day sack 1302's coach.
    TeamById(1302)->m_jobSecurity = SACK_SECURITY - 1.0f;
    MoveComputerCoaches();
    EXPECT_TRUE(heard(USER, 1302)) << "a sacking";
}

TEST_F(BoardsTest, AClubNoFreeCoachWouldJoinBringsOnItsOwn) {
    // Giving 60 and 42 club jobs takes them off the market. Only 78 stays free, and he is beyond
    // 1300's reach.
    for (int id : {60, 42}) StaffMemberById(id)->m_clubJob = 1300;  // out of the market
    LeaveClubJob(*StaffMemberById(TeamById(1300)->m_coach));
    g_userCoaches.clear();
    EXPECT_FALSE(OfferedToUser(1300));
    const StaffMember* coach = StaffMemberById(TeamById(1300)->m_coach);
    ASSERT_NE(coach, nullptr);
    EXPECT_NE(coach->m_id, 78);
    // With nobody free it could draw, the board brings on a new coach. He must be someone other
    // than 78 and rated no more than ten above the post's standing.
    EXPECT_LE(coach->m_reputation, PostStanding(1300) + 10.0f) << "a coach of the club's own level";
}

// The 78 coaches the strongest club, whose next choice is the 60; he is sacked
// (or resigns) and the post falls vacant again some seasons later.
TEST_F(BoardsTest, ASackedCoachIsNotTakenBackWhileBarred) {
    struct Case {
        bool sacked;
        int seasonsLater;
        int appointed;
    };
    // A sacked 78 is passed over for 60 up to two seasons later and taken back after three. A
    // coach who resigned is taken back at once.
    const Case cases[] = {{true, 0, 60}, {true, 1, 60}, {true, 2, 60}, {true, 3, 78}, {false, 0, 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.sacked ? "sacked, " : "resigned, ") << c.seasonsLater << " seasons later");
        TearDown();
        SetUp();
        g_userCoaches.clear();
        Team& club = *TeamById(1304);
        // Appointing 78 replaces 1304's 95-rated coach.
        AppointCoach(club, 78);
        if (c.sacked) {
            club.m_jobSecurity = SACK_SECURITY - 1.0f;
            MoveComputerCoaches();
            ASSERT_EQ(StaffMemberById(78)->m_clubJob, 0);
        } else {
            LeaveClubJob(*StaffMemberById(78));
        }
        // Whoever the board took meanwhile resigns when the post falls vacant.
        if (club.m_coach > 0) LeaveClubJob(*StaffMemberById(club.m_coach));
        // Moves the calendar on by the case's number of seasons before the post falls vacant
        // again.
        SetDay(362 + c.seasonsLater, 100);
        EXPECT_FALSE(OfferedToUser(1304));
        EXPECT_EQ(club.m_coach, c.appointed);
    }
}

TEST_F(BoardsTest, EveryCoachSackedLatelyStaysBarred) {
    g_userCoaches.clear();
    Team& club = *TeamById(1304);
    AppointCoach(club, 78);
    // Both 78 and 60 are sacked in turn by the same club. The second sacking comes one season
    // after the first, so both are still barred and the board goes to 42.
    for (int sacked : {78, 60}) {
        // The board may have picked 60 already after 78's sacking. Otherwise 60 is put in so that
        // he too can be sacked.
        if (club.m_coach != sacked) AppointCoach(club, sacked);
        club.m_jobSecurity = SACK_SECURITY - 1.0f;
        MoveComputerCoaches();
        ASSERT_EQ(StaffMemberById(sacked)->m_clubJob, 0);
        if (club.m_coach > 0) LeaveClubJob(*StaffMemberById(club.m_coach));
        SetDay(363, 100);
    }
    EXPECT_FALSE(OfferedToUser(1304));
    EXPECT_EQ(club.m_coach, 42);
}

TEST_F(BoardsTest, ASackedCoachMayJoinAnotherSide) {
    g_userCoaches.clear();
    AppointCoach(*TeamById(1304), 78);
    TeamById(1304)->m_jobSecurity = SACK_SECURITY - 1.0f;
    MoveComputerCoaches();
    ASSERT_EQ(StaffMemberById(78)->m_clubJob, 0);
    LeaveClubJob(*StaffMemberById(TeamById(1303)->m_coach));
    EXPECT_FALSE(OfferedToUser(1303));
    // The bar covers only the club that sacked him, so 1303 takes 78.
    EXPECT_EQ(TeamById(1303)->m_coach, 78);
}

// A national board with only its sacked coach free brings on a new one, and
// turns to him again once the bar is over.
TEST_F(BoardsTest, ANationalBoardPassesOverItsSackedCoach) {
    // Only 42 and the national coach created in SetUp remain free, and that coach is then given a
    // job too.
    for (int id : {78, 60}) StaffMemberById(id)->m_clubJob = 1300;  // out of the market
    Country& north = *CountryById(NORTH);
    const int oldCoach = north.m_coach;
    AppointCoach(north, 42);
    north.m_jobSecurity = SACK_SECURITY - 1.0f;
    StaffMemberById(oldCoach)->m_nationalJob = NORTH;  // out of the market too
    g_userCoaches.clear();
    MoveComputerCoaches();
    ASSERT_EQ(StaffMemberById(42)->m_nationalJob, 0);
    // With its sacked coach as the only free one, the national board must bring on somebody new.
    for (int day = 0; day < 200 && north.m_coach <= 0; ++day) MoveComputerCoaches();
    ASSERT_GT(north.m_coach, 0);
    EXPECT_NE(north.m_coach, 42);

    // Season 365 is where the test expects 42's bar to have lapsed.
    SetDay(365, 100);
    StaffMember& stopGap = *StaffMemberById(north.m_coach);
    LeaveNationalJob(stopGap);
    // The stopgap is marked as holding the post so that he is not re-hired, which leaves 42 as the
    // only candidate.
    stopGap.m_nationalJob = NORTH;  // he is not the one wanted back
    for (int day = 0; day < 200 && north.m_coach <= 0; ++day) MoveComputerCoaches();
    EXPECT_EQ(north.m_coach, 42);
}

TEST_F(BoardsTest, ASackedHumanCoachIsNotOfferedHisOldJob) {
    Team& club = *TeamById(1300);
    AppointCoach(club, USER);
    club.m_jobSecurity = SACK_SECURITY - 1.0f;
    MoveComputerCoaches();
    ASSERT_EQ(StaffMemberById(USER)->m_clubJob, 0);
    // Whoever took the post leaves, so that the user's application is for a vacant post.
    if (club.m_coach > 0) LeaveClubJob(*StaffMemberById(club.m_coach));
    g_userCoaches[0].mv_pending.clear();
    // His old board turns him down, posting a rejection, and appoints someone else.
    ApplyForJob(club, USER);
    EXPECT_FALSE(OfferedToUser(1300));
    EXPECT_GT(club.m_coach, 0);
    EXPECT_TRUE(std::any_of(g_userCoaches[0].mv_pending.begin(), g_userCoaches[0].mv_pending.end(),
                            [](const PendingNewsItem& item) { return item.m_code == NEWS_JOB_REJECTED; }));
}

// Boards that keep human coaches keep the user whatever his security, and
// go on sacking the computer's; a new career has boards that sack again.
TEST_F(BoardsTest, BoardsThatKeepHumanCoachesSackOnlyTheComputers) {
    Team& mine = *TeamById(1300);
    Team& theirs = *TeamById(1301);
    const int theirCoach = theirs.m_coach;
    AppointCoach(mine, USER);
    // This setting is global. ResetCareerState restores it to sacking human coaches, as the test
    // goes on to check.
    g_boardsSackHumanCoaches = false;
    mine.m_jobSecurity = theirs.m_jobSecurity = SACK_SECURITY - 1.0f;
    MoveComputerCoaches();
    EXPECT_EQ(StaffMemberById(USER)->m_clubJob, 1300);
    EXPECT_EQ(mine.m_coach, USER);
    EXPECT_NE(theirs.m_coach, theirCoach);
    ResetCareerState();
    EXPECT_TRUE(g_boardsSackHumanCoaches);
    // After the reset, the user's security is still below the line, so this board day sacks him.
    MoveComputerCoaches();
    EXPECT_EQ(StaffMemberById(USER)->m_clubJob, 0);
}

TEST_F(CoachesTest, MissingCoachesAreCreatedForEverySide) {
    AddClub(1300, NORTH);
    AddClub(1001, SOUTH);
    // Club 1300 already has coach 1 on both sides of the link, and he must be kept.
    AddComputerCoach(1, 50.0f).m_clubJob = 1300;
    TeamById(1300)->m_coach = 1;
    CreateMissingCoaches();
    EXPECT_EQ(TeamById(1300)->m_coach, 1);
    for (const Team& t : g_world.mv_teams) {
        const StaffMember* s = StaffMemberById(t.m_coach);
        ASSERT_NE(s, nullptr) << t.m_id;
        EXPECT_EQ(s->m_clubJob, t.m_id);
        // A new coach is of the post's own level, not a world-class one for any club.
        if (t.m_id != 1300) {
            // Every newly made club coach is rated within 10.5 of his post's standing.
            EXPECT_NEAR(s->m_reputation, PostStanding(t.m_id), 10.5f) << t.m_id;
        }
    }
    for (const Country& c : g_world.mv_countries) {
        const StaffMember* s = StaffMemberById(c.m_coach);
        ASSERT_NE(s, nullptr) << c.m_id;
        EXPECT_EQ(s->m_nationalJob, c.m_id);
        EXPECT_STRNE(JobSecurityText(c), "Vacant");
    }
}

}  // namespace ravel
