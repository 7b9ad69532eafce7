// The rules of a ball as a cricket designer reads them: one plain function a
// rule, in the words of the game. The ball itself plays fast forms of these
// rules (Shot.h, Ball.cpp, Fielding.cpp, Outcome.cpp, MatchInnings.cpp):
// tables worked out in advance, picks instead of branches, four fielders at a
// time, figures kept from ball to ball. BallRulesTest holds each fast form
// equal to its plain one, so a rule is changed here and then in its fast
// form, and the test tells when the two part. The figures both read are
// named here once.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "match/Match.h"

namespace ravel {

namespace rules {

// --- The shot ---

// A batsman who reads the ball well (his seventh skill) plays at more of the
// balls he could leave alone: past READS_THE_BALL an eighth of his skill more
// in a hundred, past READS_IT_EARLY a sixteenth more again; whatever his
// intent, he plays at no fewer than 4 in 100 and no more than 94.
inline constexpr int READS_THE_BALL = 70;
inline constexpr int READS_IT_EARLY = 90;
inline constexpr int LEAST_PLAY_CHANCE = 4;
inline constexpr int MOST_PLAY_CHANCE = 94;
// The chance in a hundred that he plays at a ball he may leave, from his
// intent's chance (IntentPlay::play).
int PlayChance(int intentChance, const Player* striker);

// The intent a batsman picks, by his intent value (0..100, his captain's
// aggression against this bowler) and a draw below the total of the weights
// of his band of ten (INTENT_WEIGHTS, 90 and over first): the first intent,
// most cautious first, whose running total of weights passes the draw.
int IntentOfDraw(int intentValue, int draw);
// The total the draw of an intent is made below, for an intent value.
int IntentDrawTotal(int intentValue);

// The strokes a batsman chooses from, in the order of the draw: both
// defences, then the attacking strokes.
inline constexpr int DRAWN_STROKES = 11;
inline constexpr std::array<int, DRAWN_STROKES> STROKE_DRAW_ORDER = {STROKE_FORWARD_DEFENCE,
                                                                     STROKE_BACK_DEFENCE,
                                                                     STROKE_STRAIGHT_DRIVE,
                                                                     STROKE_COVER_DRIVE,
                                                                     STROKE_ON_DRIVE,
                                                                     STROKE_OFF_DRIVE,
                                                                     STROKE_LEG_GLANCE,
                                                                     STROKE_CUT,
                                                                     STROKE_PULL,
                                                                     STROKE_HOOK,
                                                                     STROKE_SWEEP};
// How often each is played, in the draw's order, to a kind of ball: the
// defences by the batsman's intent, the attacking strokes by the ball's
// movement, and both by its length.
std::array<float, DRAWN_STROKES> StrokeWeights(int length, int movement, int intent, bool limited);
// The stroke played to a kind of ball (length, movement, the batsman's
// intent, one-day or not) for a draw below the total of the strokes' weights:
// the first stroke, in the draw's order, whose running total of weights,
// counted in whole runs, passes the draw.
int StrokeOfDraw(int length, int movement, int intent, bool limited, int draw);
int StrokeDrawTotal(int length, int movement, int intent, bool limited);

// A stroke's skill, from the batsman's four core batting skills weighed for
// it (a leave is weighed as a forward defence), and the parts of its three
// risks (beaten, outside the line, mistimed) that come of that skill alone.
struct StrokeFigures {
    float skill = 0.0f;
    std::array<float, 3> risk{};
};
StrokeFigures StrokeFiguresOf(const int32_t* coreSkills, int stroke);

// How much harder a delivery is to play: its quality (harder as it rises,
// along one line to 60 and a steeper one above), the pitch's bounce factor,
// and the batsman's eye, which counts from EYE_COUNTS and takes off an 110th
// of itself, up to BEST_EYE.
inline constexpr float EYE_COUNTS = 3.0f;
inline constexpr float BEST_EYE = 10.0f;
float DeliveryRiskFactor(float quality, float bounceFactor, float eye);

// How far a batsman's class tells over days. The three risks fall with the
// stroke's skill as fast as it rises (0.18 / s ...), which makes a poor
// batsman's wicket far cheaper than a good one's: in a match over days each is
// scaled by the skill's share of CLASS_PIVOT to the power 5/16 (its fourth
// root times its sixteenth), so that a risk falls as the skill's power 11/16.
inline constexpr float CLASS_PIVOT = 73.0f;
float ClassFactor(float strokeSkill);

// A batsman new to the crease has not the pace of the pitch yet: over days his
// risks are FRESH_RISK times a set batsman's at his first ball, falling in a
// straight line to a set batsman's at his SETTLED_AT ball.
inline constexpr float FRESH_RISK = 2.0f;
inline constexpr int SETTLED_AT = 6;
float NewToTheCrease(int ballsFaced);

// A one-day batsman long in goes for his shots as the overs run out, and the
// risks he takes cost his wicket at the rate they do: past LONG_ONE_DAY_INNINGS
// balls his risks rise by a LONG_ONE_DAY_SPAN-th for every ball more, so that
// a score of 150 comes as seldom as in the real game. Without a branch, it is
// its own fast form.
inline constexpr int LONG_ONE_DAY_INNINGS = 50;
inline constexpr float LONG_ONE_DAY_SPAN = 25.0f;
constexpr float OneDayLongInnings(int faced) {
    return 1.0f + static_cast<float>(std::max(faced - LONG_ONE_DAY_INNINGS, 0)) / LONG_ONE_DAY_SPAN;
}

// The care of a stroke on its three risks: the forward and back defence
// play with soft hands and a straight bat, every other stroke at full risk.
struct StrokeCare {
    float beaten;
    float outside;
    float mishit;
};
inline constexpr StrokeCare ATTACKING_CARE = {1.0f, 1.0f, 1.0f};
inline constexpr StrokeCare DEFENSIVE_CARE = {0.6f, 0.7f, 0.3f};
StrokeCare StrokeCareOf(int stroke);

// --- The delivery ---

// Whether a delivery does enough to be left alone: the out swinger and the
// off cutter always; the slower ball and the leg and off breaks one time in
// five (a draw of ten at 8 or 9); failing its movement, by its length: the
// bouncer always, the short ball on a draw of twenty above 13, the yorker
// below 17. Each draw is taken from what is left of the delivery's draw.
bool DeliveryMoves(SharedDraw& draw, int movement, int length);

// A bowler's chance of a no ball and of a wide, by his bowling type, his
// skill and the ball's effort, in a first-class match or a one-day one.
float NoBallOdds(int bowlType, float skill, int effort);
float WideOdds(bool firstClass, int bowlType, float skill, int effort);
// A bowler who has bowled two or more of an extra in the innings is likelier
// to bowl another: the factor on his chance, `most` from the fourth on.
float RepeatFactor(int already, float most);
inline constexpr float NO_BALLS_REPEATED = 1.65f;
inline constexpr float WIDES_REPEATED = 1.6f;
// No more than this many extras are called in an over.
inline constexpr int MOST_EXTRAS_IN_AN_OVER = 4;
// The extras of a ball: a no ball when the ball's draw (0..1000) falls below
// a thousand times its chance, else a wide below a thousand times the two
// chances together, so that a ball is never both; none once the over has
// had its most. The chance of the no ball is kept with the ball.
struct Extras {
    bool noBall = false;
    bool wide = false;
    float noBallChance = 0.0f;
};
Extras ExtrasOf(int bowlType, float skill, int effort, bool firstClass, int noBallsBowled, int widesBowled,
                int extrasThisOver, int draw);

// --- The fielding ---

// Who stops a ball along the ground: of the fielders whose reach covers the
// line from the bat somewhere past the bat and no further than `furthest`,
// the nearest along it (the first of equals); -1 for none, with how far
// along. A fielder reaches FIELDER_REACH, more by a quarter of the way the
// ball has come and by his fielding (the lanes' stop reach, kept four times
// over), all by the pace factor of the stroke.
int StopOnLine(const CandidateLanes& lanes, GroundPoint dir, float furthest, float pace, float& along);
// Whether the candidate may get under a ball coming down at land: within his
// catching reach, with the ball's hang time added to it.
bool WithinCatchingReach(const CandidateLanes& lanes, int candidate, GroundPoint land, float hang);
// Of the candidates in mask, the nearest to where the ball stopped (the
// first of equals), as the fielding measures it; -1 for none, with the gap.
int NearestTo(const CandidateLanes& lanes, uint32_t mask, GroundPoint stop, float& gap);

// What a batsman's intent does to the ball he hits and to his running: the
// power and the loft of his strokes, how often a mishit of his goes up (0:
// one time in two), and his chance of a run to a ball stopped in the infield
// (a nudge) and in the ring (with his chance of two there) and of two to a
// ball cut off in the deep. One-day batsmen run for everything they can,
// whatever their intent, and run their twos hard off the strokes that go for
// the runs; a slog carries further and goes up more often, and skies its
// mishits, so that hitting out brings boundaries and costs wickets.
//
// How far a clean stroke goes by its skill goes with the kind of match alone:
// the share of its path's power at no skill (reach), and what a hundred
// points of skill add. Over days a poor batsman's strokes fall less
// far short of a good one's: a tailender playing himself in still scores off
// the loose ball.
struct StrokeRuns {
    float power = 1.0f;
    float reach = 0.725f;
    float reachBySkill = 0.2f;
    float loft = 0.0f;
    float skied = 0.0f;
    float nudge = 0.0f;
    float ringTwo = 0.02f;
    float ring = 0.0f;
    float deepTwo = 0.3f;
};
constexpr StrokeRuns MakeStrokeRuns(int intent, bool limited) {
    StrokeRuns r;
    switch (intent) {
        case INTENT_BLOCK:
            r.power = 0.55f;
            break;
        case INTENT_CAUTIOUS:
            r.power = 0.72f;
            break;
        case INTENT_NORMAL:
            r.power = 0.9f;
            r.loft = 0.02f;
            break;
        case INTENT_ATTACK:
            r.power = 0.95f;
            r.loft = 0.08f;
            break;
        case INTENT_SLOG:
            r.loft = 0.22f;
            break;
        default:
            break;
    }
    float keen = intent >= INTENT_ATTACK ? 1.0f : intent == INTENT_NORMAL ? 0.9f : 0.5f;
    if (!limited) {
        r.nudge = 0.25f * keen;
        r.ring = 0.43f * keen;
        return r;
    }
    r.reach = 0.55f;
    r.reachBySkill = 0.45f;
    keen = intent >= INTENT_NORMAL ? 1.0f : intent == INTENT_CAUTIOUS ? 0.9f : 0.8f;
    r.nudge = 0.37f * keen;
    r.ring = 0.6f * keen;
    if (intent == INTENT_ATTACK) {
        r.ringTwo = 0.08f;
        r.deepTwo = 0.5f;
    } else if (intent == INTENT_SLOG) {
        r.power = 1.06f;
        r.loft = 0.35f;
        r.skied = 0.8f;
        r.ringTwo = 0.15f;
        r.deepTwo = 0.6f;
    }
    return r;
}

// --- After the ball ---

// The striker's eye after a ball: against the bowler who bowled it, up
// 0.13 while it is below 5 and 0.11 after; against every other bowler up
// 0.1; none past ten.
void RaiseEyes(std::array<float, SQUAD_SIZE>& eyes, int bowlerSlot);

// Every fielder gets back 0.6 of his energy at the end of an over, kept to
// 0..100.
float EnergyAfterOver(float energy);

// A bowler has bowled his spell, and his captain would take him off: after
// three overs going at more than seven an over; or after his kind's spell,
// seven overs for a seamer and fifteen for a spinner over days, five and
// eight in one-day cricket. The spell's balls and runs are his figures'.
bool SpellOver(int spellBalls, int spellRuns, bool spinner, bool firstClass);

// The overs of a bowler's last spell in an innings (0: he has not bowled),
// his overs at every other over of the innings back from his last, and the
// overs bowled since it.
struct LastSpell {
    int overs = 0;
    int oversSince = 0;
};
LastSpell LastSpellOf(const Innings& innings, int32_t slot);

}  // namespace rules
}  // namespace ravel
