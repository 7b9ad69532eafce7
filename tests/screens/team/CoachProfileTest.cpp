// A coach's profile: the user's own with its resignation and holiday, a
// computer coach's with his details on the left and words on the right, and
// an id no coach has.
#include <string>
#include <vector>

#include "screens/TextBoxes.h"
#include "screens/menus/NewsFixture.h"
#include "screens/menus/ScreenControls.h"
#include "screens/team/CoachProfileScreen.h"
#include "season/Coaches.h"
#include "shell/gui/Button.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/SideBar.h"

namespace ravel {
namespace {

// Every test reaches the coach page's buttons and links through this one accessor, so each check
// reads whichever coach the last Open loaded.
CCoachProfileScreen& CP() {
    return TheScreen<CCoachProfileScreen>();
}

class CoachProfileTest : public NewsWorldTest {
protected:
    // The coach id is the screen's only argument. Two idle ticks let the page settle, and the
    // rendered frame is what the TextAt checks then read, so opening again after changing a
    // StaffMember shows the new values.
    void Open(int coachId) {
        m_game->OpenScreen(SCREEN_COACH, {coachId});
        Idle(2);
        m_game->RenderFrame();
    }
    // The shown text comes first, then each queued message's text with a newline, so a find still
    // matches a message waiting behind the one on screen.
    static std::string Said() {
        std::string said = TheMessageBox().Text();
        for (const QueuedMessage& q : TheMessageBox().Waiting()) said += q.text + std::string("\n");
        return said;
    }
    // A click, what the message box then said, and its OK as a player answers.
    std::string ClickAndRead(CControl* control) {
        // Resetting first means Said holds only what this click brought up, not an earlier test's
        // messages.
        TheMessageBox().Reset();
        Click(control);
        Idle(2);
        const std::string said = Said();
        // Up to four OK answers clear a chain of messages, and the bound keeps a box that keeps
        // reopening from hanging the test.
        for (int i = 0; i < 4 && TheMessageBox().IsOpen(); ++i) {
            AnswerMessageBox(CMessageBox::SINGLE_OK);
            Idle();
        }
        // Rendering again lets the checks after the click read the page as the click left it.
        m_game->RenderFrame();
        return said;
    }
};

// The resignation is refused while a match is on and accepted once none is; Holiday is enabled
// only after the last job has gone.
TEST_F(CoachProfileTest, TheUserResignsOnADayWithoutAMatchThenGoesOnHoliday) {
    Appoint(CLUB_A);
    // A nonzero m_playingToday puts the club in a match today, which is what the first Resign
    // click meets.
    TeamById(CLUB_A)->m_playingToday = 1;
    Open(USER_COACH);
    EXPECT_EQ(TextAt(512, 15), "Ann Fletcher");
    EXPECT_EQ(TextAt(512, 50), "Northfield");
    // Skill, reputation and security on the left; no birth date or nationality.
    EXPECT_EQ(TextAt(230, 220), "Skill");
    // The expected text comes from ReputationText on the same staff member, so the check follows
    // that function's wording rather than a fixed word.
    EXPECT_EQ(TextAt(400, 240), ReputationText(*StaffMemberById(USER_COACH)));
    EXPECT_EQ(TextAt(230, 260), "Security");
    EXPECT_EQ(TextAt(400, 260), "Very secure");
    // An empty right column at x 630 is the check that no birth-date or nationality rows are drawn
    // for the user.
    EXPECT_EQ(TextAt(630, 220), "");
    EXPECT_EQ(TextAt(400, 280), "Northfield");
    EXPECT_FALSE(CP().m_btnResign->mb_disabled);
    EXPECT_TRUE(CP().m_btnHoliday->mb_disabled);
    EXPECT_FALSE(CP().m_nationality->mb_visible) << "no nationality links for the user";
    Shot("coach_user.png");

    // The refused click leaves the club job at CLUB_A.
    std::string said = ClickAndRead(CP().m_btnResign);
    EXPECT_NE(said.find("You can't resign midway through a game!"), std::string::npos) << said;
    EXPECT_EQ(StaffMemberById(USER_COACH)->m_clubJob, CLUB_A);

    // With no match today, the same button now resigns, and the header, security and club rows all
    // fall back to "Unemployed" or "-".
    TeamById(CLUB_A)->m_playingToday = 0;
    said = ClickAndRead(CP().m_btnResign);
    EXPECT_NE(said.find("You have resigned from your position"), std::string::npos) << said;
    EXPECT_EQ(StaffMemberById(USER_COACH)->m_clubJob, 0);
    EXPECT_EQ(TextAt(400, 280), "-");
    EXPECT_EQ(TextAt(512, 50), "Unemployed");
    EXPECT_EQ(TextAt(400, 260), "-") << "no security without a job";
    EXPECT_TRUE(CP().m_btnResign->mb_disabled);
    EXPECT_FALSE(CP().m_btnHoliday->mb_disabled);
    EXPECT_FALSE(CP().m_club->mb_visible);
    // The assertion stops the caption read below from going through a null button.
    ASSERT_NE(TheSideBar().m_btnSquad, nullptr);
    EXPECT_STREQ(TheSideBar().m_btnSquad->m_caption, "No team");
    EXPECT_TRUE(TheSideBar().m_btnSquad->mb_disabled);

    // The message is read straight after the click without answering it, since the click moves the
    // game to the auto-simulation screen.
    TheMessageBox().Reset();
    Click(CP().m_btnHoliday);
    EXPECT_EQ(m_game->m_screenId, SCREEN_AUTO_SIM);
    EXPECT_TRUE(g_cricket.m_autoSimulate);
    EXPECT_NE(Said().find("You have gone on holiday for the season"), std::string::npos) << Said();
}

// With a club job and country 2's national job, one click drops the club job first. The header
// then names the country, Resign stays enabled for the remaining job, and the side bar's squad
// button names the country.
TEST_F(CoachProfileTest, ACoachOfBothSidesResignsOneJobPerClickAndKeepsTheOther) {
    Appoint(CLUB_A);
    AppointCoach(*CountryById(2), USER_COACH);
    Open(USER_COACH);
    ClickAndRead(CP().m_btnResign);
    EXPECT_EQ(StaffMemberById(USER_COACH)->m_clubJob, 0) << "the club's job first";
    EXPECT_EQ(StaffMemberById(USER_COACH)->m_nationalJob, 2);
    EXPECT_EQ(TextAt(512, 50), "Brenmoor");
    EXPECT_FALSE(CP().m_btnResign->mb_disabled);
    EXPECT_TRUE(CP().m_btnHoliday->mb_disabled) << "no holiday while a job remains";
    EXPECT_FALSE(CP().m_club->mb_visible);
    EXPECT_TRUE(CP().m_country->mb_visible);
    EXPECT_STREQ(TheSideBar().m_btnSquad->m_caption, "Brenmoor");
    EXPECT_FALSE(TheSideBar().m_btnSquad->mb_disabled);
    // The country link opens the country screen with the national job's id, 2, as its subject.
    Click(CP().m_country);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COUNTRY);
    EXPECT_EQ(SubjectOf(SCREEN_COUNTRY).m_id, 2);
}

TEST_F(CoachProfileTest, AComputerCoachShowsHisDetailsAndWordsWithNoButtons) {
    Appoint(CLUB_A);
    // Each nationality is written into its country's fixed-size buffer, bounded by that size, so
    // both nationality rows have a name to show.
    std::snprintf(CountryById(2)->m_nationality, sizeof CountryById(2)->m_nationality, "Brenmoorian");
    std::snprintf(CountryById(3)->m_nationality, sizeof CountryById(3)->m_nationality, "Castrian");
    // Staff member 1 is changed in place, and every Open reads him afresh.
    StaffMember& tom = *StaffMemberById(1);
    tom.m_birthDay = 14;
    tom.m_birthMonth = 5;
    tom.m_birthYear = 1961;
    tom.m_country = 2;
    tom.m_country2 = 3;
    tom.m_clubJob = CLUB_B;
    // These values are drawn in words: skill 62 as "Good" at x 800, reputation 80 as "Great".
    tom.m_skill = 62.0f;
    tom.m_reputation = 80.0f;
    tom.m_played = 40;
    tom.m_won = 21;
    tom.m_longestDays = 900;
    tom.m_longestClub = CLUB_A;
    tom.m_shortestDays = 120;
    tom.m_shortestClub = CLUB_B;
    Open(1);
    // The date is day.month.year with the age from Age(tom) in brackets, so the check does not
    // rest on the game's current date.
    EXPECT_EQ(TextAt(400, 220), "14.5.1961 (" + std::to_string(Age(tom)) + ")");
    EXPECT_EQ(TextAt(400, 240), "Brenmoorian");
    EXPECT_EQ(TextAt(400, 260), "Castrian");
    EXPECT_EQ(TextAt(630, 220), "Skill");
    EXPECT_EQ(TextAt(800, 220), "Good");
    EXPECT_EQ(TextAt(630, 240), "Reputation");
    EXPECT_EQ(TextAt(800, 240), "Great");
    EXPECT_EQ(TextAt(400, 280), "Saltmarsh");
    EXPECT_EQ(TextAt(400, 300), "-");
    EXPECT_EQ(TextAt(400, 360), "40");
    EXPECT_EQ(TextAt(400, 380), "21");
    // Each record row gives the days, then the club's name in brackets: 120 days at CLUB_B shows
    // Saltmarsh, and 900 at CLUB_A shows Northfield.
    EXPECT_EQ(TextAt(400, 500), "120 days (Saltmarsh)");
    EXPECT_EQ(TextAt(400, 520), "900 days (Northfield)");
    EXPECT_TRUE(CP().m_btnResign->mb_disabled);
    // One day is a day, for the current stay and for the records alike.
    tom.m_daysAtClub = 1;
    tom.m_shortestDays = 1;
    Open(1);
    EXPECT_EQ(TextAt(400, 480), "1 day");
    EXPECT_EQ(TextAt(400, 500), "1 day (Saltmarsh)");
    // Restoring 120 puts the shortest record back as the earlier checks had it.
    tom.m_shortestDays = 120;
    Open(1);
    EXPECT_TRUE(CP().m_btnHoliday->mb_disabled);
    Shot("coach_computer.png");
    // The button stays disabled for a computer coach, so this click must change nothing.
    Click(CP().m_btnResign);
    EXPECT_EQ(tom.m_clubJob, CLUB_B) << "a disabled button resigns nobody";
    // The second nationality link leads to m_country2, country 3.
    Click(CP().m_otherNationality);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COUNTRY);
    EXPECT_EQ(SubjectOf(SCREEN_COUNTRY).m_id, 3);

    // A birth day not known, and no club ever.
    tom.m_birthDay = -1;
    // A birth day of -1 drops the day, giving "5.1961". A zero m_country2 gives "-" and hides its
    // link, a zero club hides the club link, and zero record clubs give "-" on both record rows.
    tom.m_clubJob = 0;
    tom.m_country2 = 0;
    tom.m_longestClub = tom.m_shortestClub = 0;
    Open(1);
    EXPECT_EQ(TextAt(400, 220), "5.1961 (" + std::to_string(Age(tom)) + ")");
    EXPECT_EQ(TextAt(400, 260), "-");
    EXPECT_FALSE(CP().m_otherNationality->mb_visible);
    EXPECT_FALSE(CP().m_club->mb_visible);
    EXPECT_EQ(TextAt(400, 500), "-");
    EXPECT_EQ(TextAt(400, 520), "-");
    // The first nationality link still leads to m_country, country 2.
    Click(CP().m_nationality);
    EXPECT_EQ(SubjectOf(SCREEN_COUNTRY).m_id, 2);
}

// Every label ends before its value, in either column, and no text of the
// page lies over another: the user's own profile and a computer coach's,
// with his times at two clubs.
TEST_F(CoachProfileTest, LabelsKeepOffTheirValues) {
    Appoint(CLUB_A);
    StaffMember& tom = *StaffMemberById(1);
    tom.m_country = 2;
    tom.m_clubJob = CLUB_B;
    tom.m_longestDays = 900;
    tom.m_longestClub = CLUB_A;
    tom.m_shortestDays = 120;
    tom.m_shortestClub = CLUB_B;
    // The user's coach comes first, then computer coach 1, and SCOPED_TRACE names which one a
    // failure belongs to.
    for (const int coach : {USER_COACH, 1}) {
        SCOPED_TRACE(coach);
        Open(coach);
        Shot(coach == 1 ? "coach_labels_computer.png" : "coach_labels_user.png");
        const std::vector<DrawnText>& texts = m_system->HeadlessInput()->mv_texts;
        // An empty string from OverlappingTexts means no two texts drawn inside the given
        // rectangle overlap.
        EXPECT_EQ(test::OverlappingTexts(texts, {203, 131, 1019, 695}), "");
        // The labels of each column, up to where its values begin: the
        // personal rows and the managerial record.
        for (const int column : {230, 630}) {
            // Labels start at x 230 or 630, and their values at 400 or 800, 170 to the right. Each
            // band, y 175 to 320 and 355 to 540, must hold no text that runs past its column's 170
            // pixels.
            EXPECT_EQ(test::TextsLeaving(texts, {column, 175, column + 170, 320}), "");
            EXPECT_EQ(test::TextsLeaving(texts, {column, 355, column + 170, 540}), "");
        }
        // rfind with position 0 tests that the text starts with the prefix, so these record labels
        // may carry more words after it.
        EXPECT_EQ(TextAt(230, 500).rfind("Shortest", 0), 0u);
        EXPECT_EQ(TextAt(230, 520).rfind("Longest", 0), 0u);
    }
}

TEST_F(CoachProfileTest, AnIdNoCoachHasShowsANoticeAndNoButtons) {
    Appoint(CLUB_A);
    // 4242 is an id no staff member has in this world.
    Open(4242);
    EXPECT_EQ(TextAt(230, 138), "No such coach.");
    EXPECT_TRUE(CP().m_btnResign->mb_disabled);
    EXPECT_TRUE(CP().m_btnHoliday->mb_disabled);
    // With Resign disabled, the click leaves the user's club job untouched.
    Click(CP().m_btnResign);
    EXPECT_EQ(StaffMemberById(USER_COACH)->m_clubJob, CLUB_A);
}

}  // namespace
}  // namespace ravel
