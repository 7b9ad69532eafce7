// The rules of a ball in their plain form (BallRules.h): the home where a
// designer reads and changes them, each then changed in its fast form too.
#include "match/BallRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match/Shot.h"
#include "world/World.h"

namespace ravel::rules {

// --- The shot ---

int PlayChance(int intentChance, const Player* striker) {
    // A missing striker reads as 0, so neither raise applies. The two raises stack when the
    // seventh skill passes both lines: reading 80 past both adds 80 / 8 + 80 / 16 = 15, so an
    // intent chance of 50 becomes 65 before the clamp.
    const int reading = striker ? striker->m_batSkill[6] : 0;
    int chance = intentChance;
    if (reading > READS_THE_BALL) chance += reading / 8;
    if (reading > READS_IT_EARLY) chance += reading / 16;
    return std::clamp(chance, LEAST_PLAY_CHANCE, MOST_PLAY_CHANCE);
}

namespace {

// The band of ten an intent value falls in, 90 and over first.
int IntentBand(int intentValue) {
    // Any value of 90 and over, however high, takes band 0; below that each ten counts down from
    // the last band, and negatives count as 0. So 45 falls in band INTENT_BANDS - 5.
    if (intentValue >= 90) return 0;
    return shot::INTENT_BANDS - 1 - std::max(intentValue, 0) / 10;
}

}  // namespace

int IntentDrawTotal(int intentValue) {
    float total = 0.0f;
    for (float weight : shot::INTENT_WEIGHTS[IntentBand(intentValue)]) total += weight;
    // The weights' sum is truncated, and never below 1, so a draw below it always has a range to
    // fall in, even when every weight is 0.
    return std::max(static_cast<int>(total), 1);
}

int IntentOfDraw(int intentValue, int draw) {
    const float* weights = shot::INTENT_WEIGHTS[IntentBand(intentValue)];
    float runningTotal = 0.0f;
    for (int i = 0; i < INTENTS; ++i) {
        runningTotal += weights[i];
        // The first intent whose running sum passes the draw wins; the comparison is in float,
        // unlike StrokeOfDraw's.
        if (static_cast<float>(draw) < runningTotal) return INTENT_BLOCK + i;
    }
    // Reached only by a draw at or past the sum of the weights, as with all-zero weights, whose
    // total was forced up to 1.
    return INTENT_SLOG;
}

namespace {

// What each movement does to the attacking strokes, in the order of
// ATTACKING_STROKES: an away swinger is driven through the covers and cut, an
// in swinger worked to leg, a leg break driven through the off side and cut,
// an off break pulled and swept. Each row serves one or two movements.
constexpr int ATTACKING_STROKES[9] = {STROKE_STRAIGHT_DRIVE, STROKE_COVER_DRIVE, STROKE_ON_DRIVE,
                                      STROKE_OFF_DRIVE,      STROKE_LEG_GLANCE,  STROKE_CUT,
                                      STROKE_PULL,           STROKE_HOOK,        STROKE_SWEEP};
// Each row is weights in ATTACKING_STROKES order for two movement codes; a row serving one
// movement repeats it.
struct MovementStrokes {
    int movement[2];
    float weight[9];
};
// The first row naming the movement is taken; any movement in no row falls to
// OTHER_MOVEMENT_STROKES.
constexpr MovementStrokes MOVEMENT_STROKES[] = {
    {{MOVE_STRAIGHT, MOVE_SLOWER}, {30, 25, 21, 27, 20, 23, 22, 11, 9}},
    {{MOVE_IN_SWING, MOVE_LEG_CUTTER}, {30, 14, 33, 19, 29, 14, 32, 15, 14}},
    {{MOVE_OUT_SWING, MOVE_OFF_CUTTER}, {30, 37, 11, 35, 3, 32, 15, 6, 2}},
    {{MOVE_LEG_BREAK, MOVE_LEG_BREAK}, {30, 35, 9, 32, 9, 28, 13, 3, 15}},
    {{MOVE_OFF_BREAK, MOVE_OFF_BREAK}, {30, 9, 35, 12, 29, 3, 36, 8, 25}},
    {{MOVE_STRAIGHT_ONE, MOVE_STRAIGHT_ONE}, {30, 13, 29, 31, 13, 6, 14, 2, 14}},
    {{MOVE_WRONGUN, MOVE_SPECIALITY}, {30, 24, 29, 34, 1, 14, 23, 1, 14}},
};
// A movement in no row leaves the hook a weight of 0; at any length, scaling cannot raise it.
constexpr float OTHER_MOVEMENT_STROKES[9] = {2, 2, 3, 3, 3, 3, 3, 0, 3};

// How much a batsman defends, by his intent: over days he blocks far more.
float DefenceWeight(int intent, bool limited) {
    // The one weight serves both forward and back defence. Codes outside the five intents get 3
    // whether limited or not.
    switch (intent) {
        case INTENT_BLOCK:
            return limited ? 55.0f : 90.0f;
        case INTENT_CAUTIOUS:
            return limited ? 25.0f : 55.0f;
        case INTENT_NORMAL:
            return limited ? 4.0f : 20.0f;
        case INTENT_ATTACK:
        case INTENT_SLOG:
            return 0.0f;
        default:
            return 3.0f;
    }
}

}  // namespace

// Weights are set by each stroke's place in STROKE_DRAW_ORDER, so strokes set nowhere here stay 0.
// The length scaling runs last and multiplies the movement row: a bouncer to an out swinger gives
// the cut 32 * 1.8 = 57.6, and a limited normal intent's forward defence 4 * 0.1 = 0.4.
std::array<float, DRAWN_STROKES> StrokeWeights(int length, int movement, int intent, bool limited) {
    const float* attack = OTHER_MOVEMENT_STROKES;
    for (const MovementStrokes& row : MOVEMENT_STROKES) {
        if (movement == row.movement[0] || movement == row.movement[1]) {
            attack = row.weight;
            break;
        }
    }
    std::array<float, DRAWN_STROKES> weight{};
    auto at = [](int stroke) {
        return static_cast<size_t>(std::find(STROKE_DRAW_ORDER.begin(), STROKE_DRAW_ORDER.end(), stroke) -
                                   STROKE_DRAW_ORDER.begin());
    };
    const float defence = DefenceWeight(intent, limited);
    weight[at(STROKE_FORWARD_DEFENCE)] = defence;
    weight[at(STROKE_BACK_DEFENCE)] = defence;
    for (int i = 0; i < 9; ++i) weight[at(ATTACKING_STROKES[i])] = attack[i];
    auto scale = [&](int stroke, float factor) { weight[at(stroke)] *= factor; };
    // Only these three lengths change the weights; every other length keeps them as set.
    switch (length) {
        case LENGTH_SHORT_OFF:  // back and across: cut, pull and hook
            scale(STROKE_FORWARD_DEFENCE, 0.3f);
            scale(STROKE_BACK_DEFENCE, 1.4f);
            scale(STROKE_ON_DRIVE, 0.6f);
            scale(STROKE_OFF_DRIVE, 0.6f);
            scale(STROKE_COVER_DRIVE, 1.2f);
            scale(STROKE_CUT, 1.3f);
            scale(STROKE_PULL, 1.3f);
            scale(STROKE_HOOK, 1.3f);
            break;
        case LENGTH_YORKER:  // dug out straight or worked away, never cut or pulled
            scale(STROKE_ON_DRIVE, 1.3f);
            scale(STROKE_OFF_DRIVE, 1.3f);
            scale(STROKE_LEG_GLANCE, 1.3f);
            scale(STROKE_COVER_DRIVE, 1.1f);
            scale(STROKE_CUT, 0.2f);
            scale(STROKE_PULL, 0.2f);
            scale(STROKE_HOOK, 0.2f);
            break;
        case LENGTH_BOUNCER:  // hooked, pulled or cut, seldom driven
            scale(STROKE_FORWARD_DEFENCE, 0.1f);
            scale(STROKE_ON_DRIVE, 0.2f);
            scale(STROKE_OFF_DRIVE, 0.2f);
            scale(STROKE_COVER_DRIVE, 0.2f);
            scale(STROKE_LEG_GLANCE, 0.2f);
            scale(STROKE_CUT, 1.8f);
            scale(STROKE_PULL, 1.8f);
            scale(STROKE_HOOK, 1.8f);
            break;
        default:
            break;
    }
    return weight;
}

int StrokeDrawTotal(int length, int movement, int intent, bool limited) {
    float total = 0.0f;
    for (float weight : StrokeWeights(length, movement, intent, limited)) total += weight;
    return std::max(static_cast<int>(total), 1);
}

int StrokeOfDraw(int length, int movement, int intent, bool limited, int draw) {
    const std::array<float, DRAWN_STROKES> weights = StrokeWeights(length, movement, intent, limited);
    float runningTotal = 0.0f;
    // The last stroke is not summed: it takes every draw the others leave. Each running sum is
    // truncated before the comparison, as StrokeDrawTotal truncates the total.
    for (int i = 0; i < DRAWN_STROKES - 1; ++i) {
        runningTotal += weights[i];
        if (draw < static_cast<int>(runningTotal)) return STROKE_DRAW_ORDER[i];
    }
    return STROKE_DRAW_ORDER[DRAWN_STROKES - 1];
}

StrokeFigures StrokeFiguresOf(const int32_t* coreSkills, int stroke) {
    // A leave weighs the core skills as a forward defence does.
    const int weighedAs = stroke == STROKE_LEAVE ? STROKE_FORWARD_DEFENCE : stroke;
    const shot::SkillWeights& w = shot::StrokeSkillWeights(weighedAs);
    StrokeFigures f;
    for (int i = 0; i < 4; ++i) f.skill += w.w[i] * static_cast<float>(coreSkills[i]);
    // Never a division by zero, whatever the skills.
    const float s = std::max(f.skill, 1.0f);
    // The risks fall as the skill rises, with the skill floored at 1: a skill of 60 gives 0.003,
    // 0.0025 and about 0.0083.
    f.risk = {0.18f / s, 0.15f / s, 0.5f / s};
    return f;
}

float DeliveryRiskFactor(float quality, float bounceFactor, float eye) {
    // The two pieces meet at 60, where both give 1.0; 30 gives 0.7 and 90 gives 1.5.
    const float qualityFactor = quality > 60.0f ? quality / 60.0f : quality * 0.01f + 0.4f;
    const float e = std::min(eye, BEST_EYE);
    // The eye is capped at BEST_EYE and counts only from EYE_COUNTS up; an eye of 55 halves the
    // factor.
    const float eyeFactor = e >= EYE_COUNTS ? 1.0f - e / 110.0f : 1.0f;
    return std::max(qualityFactor * bounceFactor * eyeFactor, 0.0f);
}

float ClassFactor(float strokeSkill) {
    const float share = std::max(strokeSkill, 1.0f) / CLASS_PIVOT;
    const float fourthRoot = std::sqrt(std::sqrt(share));
    // The product is share to the power 5/16: a skill of CLASS_PIVOT gives 1, twice that about
    // 1.24.
    return fourthRoot * std::sqrt(std::sqrt(fourthRoot));
}

float NewToTheCrease(int ballsFaced) {
    if (ballsFaced >= SETTLED_AT) return 1.0f;
    const float perBall = (FRESH_RISK - 1.0f) / SETTLED_AT;
    // The factor falls linearly, from FRESH_RISK at no balls faced to 1 at SETTLED_AT and after.
    return 1.0f + static_cast<float>(SETTLED_AT - ballsFaced) * perBall;
}

StrokeCare StrokeCareOf(int stroke) {
    // Only the two defences take DEFENSIVE_CARE; a leave takes ATTACKING_CARE.
    const bool defensive = stroke == STROKE_FORWARD_DEFENCE || stroke == STROKE_BACK_DEFENCE;
    return defensive ? DEFENSIVE_CARE : ATTACKING_CARE;
}

// --- The delivery ---

bool DeliveryMoves(SharedDraw& draw, int movement, int length) {
    bool moves = false;
    switch (movement) {
        case MOVE_OUT_SWING:
        case MOVE_OFF_CUTTER:
            moves = true;
            break;
        case MOVE_SLOWER:
        case MOVE_LEG_BREAK:
        case MOVE_OFF_BREAK:
            // Each Below takes its share from the bits left, so a slower ball or break that does
            // not move draws again for its length from what remains. Movement bits 8 and 9 of ten
            // move it.
            moves = draw.Below(10) >= 8;
            break;
        default:
            break;
    }
    if (moves) return true;
    switch (length) {
        case LENGTH_SHORT_OFF:
            // Draws 14 to 19 of 20 move a short ball outside off; a yorker moves on 0 to 16.
            return draw.Below(20) > 13;
        case LENGTH_YORKER:
            return draw.Below(20) < 17;
        case LENGTH_BOUNCER:
            return true;
        default:
            return false;
    }
}

float NoBallOdds(int t, float s, int e) {
    struct PaceRow {
        float base, above90, above80, above70;
        float effort9, effort8, effort7, effort2, effort1;
    };
    // From the fast bowler down to the medium pacer.
    static const PaceRow PACE[4] = {
        {0.023f, 0.018f, 0.003f, 0.003f, 1.4f, 1.25f, 1.1f, 0.6f, 0.3f},
        {0.02f, 0.014f, 0.0028f, 0.0015f, 1.5f, 1.3f, 1.15f, 0.7f, 0.4f},
        {0.016f, 0.012f, 0.002f, 0.001f, 1.5f, 1.3f, 1.15f, 0.7f, 0.4f},
        {0.017f, 0.012f, 0.0015f, 0.0005f, 1.65f, 1.35f, 1.2f, 0.6f, 0.3f},
    };
    // A bowler straining for pace oversteps more, one taking it easy less.
    auto effortFactor = [e](float f9, float f8, float f7, float f2, float f1) {
        switch (e) {
            case 9:
                return f9;
            case 8:
                return f8;
            case 7:
                return f7;
            case 2:
                return f2;
            case 1:
                return f1;
            default:
                // Efforts 0, 3 to 6 and 10 leave the odds as they are.
                return 1.0f;
        }
    };
    float n;
    if (t == BOWL_NONE) {
        n = 0.03f;
    } else if (IsPace(t)) {
        // The four pace rows are read by the type's offset from BOWL_FAST. Skill lines stack: over
        // 90 the base is replaced and both cuts still follow, so the first row at skill 95 and
        // effort 9 gives (0.018 - 0.003 - 0.003) * 1.4 = 0.0168.
        const PaceRow& row = PACE[t - BOWL_FAST];
        n = row.base;
        if (s > 90) n = row.above90;
        if (s > 80) n -= row.above80;
        if (s > 70) n -= row.above70;
        n *= effortFactor(row.effort9, row.effort8, row.effort7, row.effort2, row.effort1);
    } else if (IsSpin(t) && IsBowlType(t)) {
        n = 0.003f;
        // A weak spinner starts from 0.013 and below 45 reaches 0.018; over 90 both cuts give
        // 0.001.
        if (s < 60) n = 0.013f;
        if (s < 45) n += 0.005f;
        if (s > 80) n -= 0.001f;
        if (s > 90) n -= 0.001f;
        n *= effortFactor(1.5f, 1.2f, 1.1f, 0.8f, 0.6f);
    } else {
        // No bowling type and other types take fixed odds that effort does not touch.
        n = 0.0106f;
    }
    return n;
}

float WideOdds(bool firstClass, int t, float s, int e) {
    float w;
    if (firstClass) {
        w = t == BOWL_NONE ? 0.008f : IsSpin(t) && IsBowlType(t) ? 0.0004f : 0.0023f;
        if (e == 10) w *= 2.3f;
        // Every type but the fast bowler, including spinners and no type, is cut for skill: over
        // 90 both cuts apply, 0.85 * 0.88 = 0.748.
        if (t != BOWL_FAST) {
            if (s > 80) w *= 0.85f;
            if (s > 90) w *= 0.88f;
        }
        // Only a fast or fast-medium bowler below 60 who strains at effort 6 or more strays more.
        if ((t == BOWL_FAST || t == BOWL_FAST_MEDIUM) && s < 60 && e >= 6) w *= 1.35f;
    } else {
        // One-day umpires call wides on the leg side and outside the guide lines.
        w = t == BOWL_NONE ? 0.035f : IsSpin(t) && IsBowlType(t) ? 0.002f : 0.016f;
        switch (e) {
            case 0:
                w *= 0.3f;
                break;
            case 1:
                w *= 0.5f;
                break;
            case 2:
                w *= 0.75f;
                break;
            case 9:
                w *= 1.4f;
                break;
            case 10:
                w *= 2.5f;
                break;
            default:
                break;
        }
        // In one-day cricket a fast bowler is only raised for low skill; all others are cut over
        // 80 and 90 and raised below 50.
        if (t == BOWL_FAST) {
            if (s < 60) w *= 1.25f;
        } else {
            if (s > 80) w *= 0.8f;
            if (s > 90) w *= 0.85f;
            if (s < 50) w *= 1.2f;
        }
    }
    return w;
}

float RepeatFactor(int already, float most) {
    // No ball or wide bowled yet and one already count alike; from four on the factor is the
    // caller's most.
    if (already <= 1) return 1.0f;
    if (already == 2) return 1.27f;
    if (already == 3) return 1.45f;
    return most;
}

Extras ExtrasOf(int bowlType, float skill, int effort, bool firstClass, int noBallsBowled, int widesBowled,
                int extrasThisOver, int draw) {
    const float noBall = NoBallOdds(bowlType, skill, effort) * RepeatFactor(noBallsBowled, NO_BALLS_REPEATED);
    const float wide =
        WideOdds(firstClass, bowlType, skill, effort) * RepeatFactor(widesBowled, WIDES_REPEATED);
    Extras extras;
    // The chance handed back is clamped, but the lines below use the unclamped odds.
    extras.noBallChance = std::clamp(noBall, 0.0f, 1.0f);
    // Once an over holds MOST_EXTRAS_IN_AN_OVER extras no more are called, though the no-ball
    // chance is still reported.
    if (extrasThisOver >= MOST_EXTRAS_IN_AN_OVER) return extras;
    const auto d = static_cast<float>(draw);
    // The draw runs in thousandths: with a no ball at 0.02 and a wide at 0.016, draws 0 to 19 are
    // no balls, 20 to 35 wides, the rest fair.
    extras.noBall = d < noBall * 1000.0f;
    extras.wide = !extras.noBall && d < (noBall + wide) * 1000.0f;
    return extras;
}

// --- The fielding ---

int StopOnLine(const CandidateLanes& lanes, GroundPoint dir, float furthest, float pace, float& along) {
    constexpr float FIELDER_REACH = 10.0f;
    constexpr float REACH_PER_PIXEL = 0.25f;
    int best = -1;
    along = 1e9f;
    for (int i = 0; i < FIELD_FIGURES + 2; ++i) {
        const GroundPoint at = lanes.At(i);
        const float a = at.x * dir.x + at.y * dir.y;
        // Along is the projection on dir and across the distance from the line, dir taken as a
        // unit. A candidate behind the bat, past furthest, or no nearer than the best so far is
        // passed over, so the first of equals stands. The loop stops short of the empty lane.
        if (a <= 0.0f || a > furthest || a >= along) continue;
        const float across = std::fabs(at.x * dir.y - at.y * dir.x);
        // Reach is stored four times over, so it is quartered here; it grows with distance: 80
        // along with 20 stored gives (10 + 20 + 5) * pace.
        const float reach = (FIELDER_REACH + a * REACH_PER_PIXEL + lanes.mf_stopReach4[i] / 4.0f) * pace;
        if (across <= reach) {
            along = a;
            best = i;
        }
    }
    return best;
}

bool WithinCatchingReach(const CandidateLanes& lanes, int candidate, GroundPoint land, float hang) {
    // The distance must be strictly below reach plus hang.
    return GroundDistance(lanes.At(candidate), land) < lanes.mf_catchReach[candidate] + hang;
}

int NearestTo(const CandidateLanes& lanes, uint32_t mask, GroundPoint stop, float& gap) {
    int nearest = -1;
    gap = 1e9f;
    for (int i = 0; i < FIELD_FIGURES + 2; ++i) {
        // Only candidates whose bit is set in mask count; none gives -1 with gap 1e9, and strict <
        // keeps the first of equals.
        if ((mask >> i & 1u) == 0) continue;
        const float g = GroundDistance(lanes.At(i), stop);
        if (g < gap) {
            gap = g;
            nearest = i;
        }
    }
    return nearest;
}

// --- After the ball ---

void RaiseEyes(std::array<float, SQUAD_SIZE>& eyes, int bowlerSlot) {
    // The bowler's own eye is read before all are raised, so his 0.13 or 0.11 replaces the general
    // 0.1 rather than adding to it; all stay at or below BEST_EYE.
    const float own = eyes[bowlerSlot];
    for (float& eye : eyes) eye = std::min(eye + 0.1f, BEST_EYE);
    eyes[bowlerSlot] = std::min(own + (own < 5.0f ? 0.13f : 0.11f), BEST_EYE);
}

float EnergyAfterOver(float energy) {
    // An energy over 100 comes back down to 100 whatever it was.
    return std::max(0.0f, std::min(100.0f, energy + 0.6f));
}

bool SpellOver(int spellBalls, int spellRuns, bool spinner, bool firstClass) {
    constexpr int EXPENSIVE_AFTER_BALLS = 18;
    // After 18 balls a spell conceding more than 7 an over ends: 29 runs in 24 balls gives 174 >
    // 168.
    if (spellBalls >= EXPENSIVE_AFTER_BALLS && spellRuns * 6 > spellBalls * 7) return true;
    const int spellOvers = firstClass ? (spinner ? 15 : 7) : (spinner ? 8 : 5);
    return spellBalls >= spellOvers * 6;
}

LastSpell LastSpellOf(const Innings& innings, int32_t slot) {
    const std::vector<OverRecord>& overs = innings.mv_overs;
    LastSpell spell;
    // The search runs from the innings' last over back to the slot's latest; oversSince counts the
    // overs after it. A slot that never bowled keeps LastSpell's defaults.
    for (auto last = static_cast<int>(overs.size()) - 1; last >= 0; --last) {
        if (overs[last].mi_bowler != slot) continue;
        spell.oversSince = static_cast<int>(overs.size()) - 1 - last;
        // Bowlers alternate ends, so the spell is counted back by twos until a gap: slots 3, 5, 3,
        // 5, 3, 7 give slot 3 three overs, one since.
        for (int k = last; k >= 0 && overs[k].mi_bowler == slot; k -= 2) ++spell.overs;
        break;
    }
    return spell;
}

}  // namespace ravel::rules
