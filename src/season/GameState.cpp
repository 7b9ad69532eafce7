/*
 * Resets the program-wide state in three layers. ResetGameState clears the world, human coaches,
 * custom games and g_cricket, then calls ResetCareerState. ResetCareerState rebuilds g_cricket
 * with only its options kept and returns every match, day, contract and screen global to its
 * start. ResetGameStateKeepingOptions wraps the full reset, saving the options beforehand and
 * restoring them afterwards.
 */
#include "season/GameState.h"

#include "season/CustomLeague.h"
#include "season/CustomTour.h"
#include "world/PlayerHistory.h"

namespace ravel {

namespace {

// The options belong to the run, not to a world or a career.
void CopyOptions(const CricketData& from, CricketData& to) {
    // Exactly these three fields are carried across a reset; everything else in CricketData starts
    // fresh.
    to.m_option1 = from.m_option1;
    to.m_autosave = from.m_autosave;
    to.m_matchViewSounds = from.m_matchViewSounds;
}

}  // namespace

void ResetCareerState() {
    CricketData fresh;
    // The options go into the fresh record before it replaces g_cricket, so they survive the
    // assignment.
    CopyOptions(g_cricket, fresh);
    g_cricket = fresh;
    ResetMatchLists();
    g_sliceBudget = 0;
    g_lostMinutes = 0;
    g_lostOvers = 0;
    g_steppedMatch = 0;
    g_ballState = PublishedBall();
    g_showScorecard = true;
    g_todaysFixtures.clear();
    g_todaysLists = TodaysLists();
    g_humanSidesToday.clear();
    g_recordEvents.clear();
    g_dayScreenState = DayScreenState();
    g_contractOffers.clear();
    g_overseasCount = -1;
    g_squadRebuilds = 0;
    g_almanackTitle.clear();
    g_lastTurnover = TurnoverCounts();
    g_boardsSackHumanCoaches = true;
    ResetResultRatings();
    ForgetUnsavedPlayerHistories();
    // The screens are reset last, after the day state they share has been cleared.
    DayScreens().ResetScreens();
}

void ResetGameState() {
    ResetWorld();
    g_userCoaches.clear();
    ResetCustomLeague();
    ResetCustomTour();
    // g_cricket is wiped before ResetCareerState, so the options it then copies are the defaults.
    g_cricket = CricketData();
    ResetCareerState();
}

void ResetGameStateKeepingOptions() {
    // A whole copy is kept because ResetGameState wipes g_cricket, options included.
    const CricketData kept = g_cricket;
    ResetGameState();
    CopyOptions(kept, g_cricket);
}

}  // namespace ravel
