/*
 * Holds fixed tables of commentary lines, many with one %s for a player's name, and hands one back
 * either at random or by position. Stroke lines come from a table keyed by stroke code, each with
 * a good and a poor set of STROKE_LINES lines. Two extra sets serve only a straight drive hit back
 * to the bowler and a cut that goes fine. Other events draw evenly from their own arrays through
 * Pick, which uses Rand. The strings are literals with static storage, so a caller may keep the
 * pointer, but it must fill in the name itself and treat a null return as no line.
 */
#include "match/Commentary.h"

#include <cstdio>

#include "world/Random.h"
#include "world/Text.h"

namespace ravel {

namespace {

// One row per stroke code. The good set is read only for COMM_GOOD; every other group that reaches
// the table lookup reads the poor set.
struct StrokeLines {
    int stroke;
    const char* good[STROKE_LINES];
    const char* poor[STROKE_LINES];
};

// Row order does not matter because FindStroke searches by code, and a stroke with no row gets
// null from StrokeLineAt. The leave and defence rows repeat the same lines in both sets, so
// contact quality never changes their wording.
const StrokeLines STROKE_TABLE[] = {
    {STROKE_LEAVE,
     {"%s leaves it", "%s leaves the ball alone", "%s plays no shot", "%s lets the ball pass"},
     {"%s leaves it", "%s leaves the ball alone", "%s plays no shot", "%s lets the ball pass"}},
    {STROKE_FORWARD_DEFENCE,
     {"%s is forward, plays a defensive shot", "%s plays a defensive shot", "%s is on the defence",
      "%s is onto the front foot"},
     {"%s is forward, plays a defensive shot", "%s plays a defensive shot", "%s is on the defence",
      "%s is onto the front foot"}},
    {STROKE_BACK_DEFENCE,
     {"%s is back on the defence", "%s plays a back foot defensive shot", "%s is on the defence",
      "%s is onto the back foot"},
     {"%s is back on the defence", "%s plays a back foot defensive shot", "%s is on the defence",
      "%s is onto the back foot"}},
    {STROKE_STRAIGHT_DRIVE,
     {"%s drives the ball down the ground", "Straight drive by %s", "Driven down the ground by %s",
      "%s hits the ball straight back down the wicket"},
     {"%s hits down the ground, ", "%s swings the bat, not a good shot",
      "%s drives down the ground, didn't get hold of it", "Mishit straight drive by %s"}},
    {STROKE_COVER_DRIVE,
     {"%s strokes the ball through the covers", "Cover drive by %s", "Driven through the covers by %s",
      "%s attempts a cover drive"},
     {"%s hits an unimpressive cover drive", "%s swings the bat, not a good shot",
      "%s drives towards the covers, didn't get hold of it", "Mishit cover drive by %s"}},
    {STROKE_ON_DRIVE,
     {"%s strokes the ball through the leg side", "On drive by %s", "Driven through the leg side by %s",
      "%s attempts an on drive"},
     {"%s drives but doesnt get hold of it", "%s drives, didn't get good contact",
      "%s tries to drive the ball, not a great shot", "Mishit on drive by %s"}},
    {STROKE_OFF_DRIVE,
     {"%s plays an off drive", "Off drive by %s", "Driven through the off side by %s",
      "%s attempts an off drive"},
     {"%s drives but doesnt get hold of it", "%s drives, didn't hit it cleanly",
      "%s tries to drive the ball, miss cue!", "Mishit off drive by %s"}},
    {STROKE_CUT,
     {"%s cuts the ball", "%s cuts", "%s plays the ball onto the off side", "%s plays the cut"},
     {"%s completely miss cues!", "%s swings and gets an upper edge", "%s cuts but its gone high!",
      "Mis-timed cut shot by %s!"}},
    {STROKE_LEG_GLANCE,
     {"Delicate leg glance by %s", "%s leg glances the ball away", "%s glances the ball onto the leg side",
      "Leg glance by %s"},
     {"%s attempts a leg glance", "%s tries to glance the ball away", "%s glances the ball away",
      "Mishit leg glance by %s"}},
    {STROKE_PULL,
     {"%s plays the pull shot", "%s pulls the ball away", "%s pulls", "Pull shot by %s"},
     {"%s pulls, he mishit it", "%s pulls unsuccessfully", "%s pulls but didn't get hold of it",
      "Mishit pull shot by %s"}},
    {STROKE_HOOK,
     {"%s plays the hook shot", "%s hooks the ball", "%s hooks", "Aggressive hook shot by %s"},
     {"%s gets a top edge", "%s misjudges the hook", "%s hooks, but gets an edge", "Mishit hook by %s"}},
    {STROKE_SWEEP,
     {"%s sweeps", "%s plays the sweep", "Classy sweep by %s", "Sweep shot by %s"},
     {"%s mishits the sweep", "%s sweeps unsuccessfully", "%s sweeps but didn't get hold of it",
      "Mishit sweep by %s"}},
};

// Read only for COMM_POOR_TO_BOWLER with the straight drive; any other stroke in that group gets
// null.
const char* const STRAIGHT_TO_BOWLER[STROKE_LINES] = {
    "%s chips straight back to the bowler!", "%s completely mistimes that!", "%s gets a leading edge!",
    "Mishit straight drive, straight to bowler!"};
// Read only for COMM_POOR_FINE with the cut; any other stroke in that group gets null.
const char* const CUT_FINE[STROKE_LINES] = {"%s gets a top edge", "%s cuts fine", "Oh top edge by %s",
                                            "%s cuts but completely mishit it"};

// These arrays differ in length, and Pick takes the count from the array type, so a line can be
// added or removed with no count to update. Lines without %s simply leave out the name a
// printf-style caller passes.
const char* const MISSES[] = {"%s plays and misses", "%s edges it"};
const char* const BOWLED[] = {"He completely missed the ball there", "He played all around it",
                              "The stumps are all over the place"};
const char* const LBW_APPEALS[] = {"The ball thumps into the batsman's pads!", "Howzaaat!!!?",
                                   "Big appeal for lbw", "How is thaaaat???"};
const char* const FOURS[] = {"FOUR! %s finds the gap", "FOUR! Races away to the boundary",
                             "FOUR! Beautifully timed by %s", "FOUR! No stopping that one"};
const char* const SIXES[] = {"SIX! %s sends it into the crowd", "SIX! That's gone all the way",
                             "SIX! Huge hit by %s", "SIX! Out of the ground"};
const char* const SINGLES[] = {"%s takes a single", "%s pushes for one", "Quick single for %s"};
const char* const TWOS[] = {"%s comes back for two", "They run two", "Good running, two for %s"};
const char* const THREES[] = {"They run three", "%s hustles back for the third", "Three runs to %s"};
const char* const DOTS[] = {"No run", "Fielded, no run", "Straight to the fielder", "Dot ball"};
const char* const CATCHES[] = {"OUT! Caught by %s", "OUT! Taken by %s", "OUT! %s holds on to it",
                               "OUT! Great catch by %s"};
const char* const DROPS[] = {"Dropped by %s!", "%s puts it down!", "A chance goes down, %s drops it",
                             "%s can't hold on!"};
const char* const RUN_OUTS[] = {"OUT! %s is run out", "OUT! Direct hit, %s is short of his ground",
                                "OUT! Mix up in the middle, %s has to go"};
const char* const STUMPINGS[] = {"OUT! %s is stumped", "OUT! Stumped, %s was out of his crease",
                                 "OUT! Lightning work by the keeper, %s is stumped"};
const char* const BYES[] = {"It beats everyone, they take a bye", "Byes", "Off the pads, they run a leg bye"};
const char* const EDGES[] = {"%s edges it", "Thick edge off %s", "%s gets an outside edge", "Edged by %s"};

template <size_t N>
const char* Pick(const char* const (&lines)[N]) {
    // The index is the draw modulo the array length: with four lines, a draw of 10 gives index 2,
    // the third line.
    return lines[Rand() % N];
}

// Linear search that returns the first row with a matching code, or null if none matches.
const StrokeLines* FindStroke(int stroke) {
    for (const StrokeLines& s : STROKE_TABLE) {
        if (s.stroke == stroke) return &s;
    }
    return nullptr;
}

}  // namespace

// The index is checked first, so anything outside 0..STROKE_LINES-1 returns null. The two special
// groups are handled before the table, so they never fall through to another stroke's poor lines.
const char* StrokeLineAt(int stroke, CommentaryGroup group, int index) {
    if (index < 0 || index >= STROKE_LINES) return nullptr;
    if (group == COMM_POOR_TO_BOWLER)
        return stroke == STROKE_STRAIGHT_DRIVE ? STRAIGHT_TO_BOWLER[index] : nullptr;
    if (group == COMM_POOR_FINE) return stroke == STROKE_CUT ? CUT_FINE[index] : nullptr;
    const StrokeLines* s = FindStroke(stroke);
    if (!s) return nullptr;
    // COMM_GOOD picks the good set; COMM_POOR, or any other group value that reaches here, picks
    // the poor set.
    return group == COMM_GOOD ? s->good[index] : s->poor[index];
}

const char* StrokeLine(int stroke, CommentaryGroup group) {
    // The random index is always in range, but the result can still be null when the stroke and
    // group have no lines, so callers must check it; AnimateFielding falls back to MissLine for
    // that case.
    return StrokeLineAt(stroke, group, Rand() % STROKE_LINES);
}

// Counts 3 and 4 get fixed ordinal wording, and 5..14 are formatted with "th" (7 gives "That's his
// 7th wide so far this innings..."). Any count below 3 or above 14 returns an empty string. The
// wide flag only chooses whether the line names the extra as a wide.
std::string ExtrasWarning(int count, bool wide) {
    if (count == 3) {
        return wide ? "That's his 3rd wide of the innings, captain won't be happy"
                    : "That's his 3rd of the innings, captain won't be happy";
    }
    if (count == 4) {
        return wide ? "That's his 4th wide of the innings, he's got a problem there"
                    : "That's his 4th of the innings, he's got a problem there";
    }
    if (count >= 5 && count <= 14) {
        return Format(wide ? "That's his %dth wide so far this innings, not good at all"
                           : "That's his %dth so far this innings, not good at all",
                      count);
    }
    return "";
}

const char* MissLine() {
    return Pick(MISSES);
}
const char* BowledLine() {
    return Pick(BOWLED);
}
const char* LbwAppealLine() {
    return Pick(LBW_APPEALS);
}

// Chooses by fixed length and movement codes. Length 8004 takes the first line before movement is
// looked at. Length 8002, or any of the three listed movement codes, takes the second. Everything
// else takes the third.
const char* LbwRefusedLine(int length, int movement) {
    if (length == 8004) return "The ball was bouncing too high";
    if (length == 8002 || movement == 9003 || movement == 9004 || movement == 9007)
        return "Going over for certain";
    return "The ball was definitely going over the stumps";
}

const char* FourLine() {
    return Pick(FOURS);
}
const char* SixLine() {
    return Pick(SIXES);
}
// Any count of one or less, zero and negatives included, takes a single line; exactly two takes a
// two line; every count above two takes a three line, so boundary counts must be sent to FourLine
// or SixLine instead.
const char* RunsLine(int runs) {
    if (runs <= 1) return Pick(SINGLES);
    return runs == 2 ? Pick(TWOS) : Pick(THREES);
}
const char* DotLine() {
    return Pick(DOTS);
}
const char* CaughtLine() {
    return Pick(CATCHES);
}
const char* DroppedLine() {
    return Pick(DROPS);
}
const char* RunOutLine() {
    return Pick(RUN_OUTS);
}
const char* StumpedLine() {
    return Pick(STUMPINGS);
}
const char* ByesLine() {
    return Pick(BYES);
}
const char* EdgeLine() {
    // Like the other event pickers, the result carries a %s, so it must go through a formatter
    // with the batsman's name rather than being shown as it stands.
    return Pick(EDGES);
}

}  // namespace ravel
