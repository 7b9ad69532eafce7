// The shot's seldom paths, out of the line of every ball (Shot.h): the draw
// of strokes for a kind of ball met for the first time, a new striker's
// figures, a stroke redrawn for the bowling or the field, and a ball that
// beats the bat or is left; and the shot's entry points.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "match/Match.h"
#include "match/Shot.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {

namespace shot {

namespace {

StrokeDraw MakeStrokeDraw(int length, int movement, int intent, bool limited) {
    const std::array<float, rules::DRAWN_STROKES> weight =
        rules::StrokeWeights(length, movement, intent, limited);
    StrokeDraw draw;
    float total = 0.0f;
    for (float w : weight) total += w;
    draw.total = std::max(static_cast<int>(total), 1);
    int bounds[rules::DRAWN_STROKES];  // share i runs from bounds[i] to bounds[i + 1]
    float running = 0.0f;
    for (int i = 0; i < rules::DRAWN_STROKES; ++i) {
        bounds[i] = static_cast<int>(running);
        running += weight[i];
    }
    // The bounds only rise and start at 0: the share is the first that ends past r.
    draw.strokeAt.resize(static_cast<size_t>(draw.total));
    for (int r = 0; r < draw.total; ++r) {
        int i = 0;
        while (i < rules::DRAWN_STROKES - 1 && r >= bounds[i + 1]) ++i;
        draw.strokeAt[static_cast<size_t>(r)] =
            static_cast<uint8_t>(rules::STROKE_DRAW_ORDER[i] - STROKE_LEAVE);
    }
    return draw;
}

}  // namespace

StrokeDraw g_strokeDraws[DrawPlace(LENGTHS, 0, 0, false)];  // a total of 0: not made yet

const StrokeDraw& MakeStrokeDrawIn(StrokeDraw* at, int length, int movement, int intent, bool limited) {
    static StrokeDraw s_otherDraw;
    StrokeDraw& draw = at ? *at : s_otherDraw;
    draw = MakeStrokeDraw(length, movement, intent, limited);
    return draw;
}

namespace {

// The weights of STROKE_SKILL_WEIGHTS by skill, then by the stroke's offset
// from STROKE_LEAVE, a leave as a forward defence: a striker's strokes are
// worked out together.
using StrokeColumn = std::array<float, BallState::STROKE_OFFSETS>;
constexpr std::array<StrokeColumn, 4> STROKE_SKILL_COLUMNS = [] {
    std::array<StrokeColumn, 4> columns{};
    for (int k = 0; k < BallState::STROKE_OFFSETS; ++k) {
        const int row = k == 0 ? STROKE_FORWARD_DEFENCE - STROKE_LEAVE : k;
        const SkillWeights& w = row < static_cast<int>(std::size(STROKE_SKILL_WEIGHTS))
                                    ? STROKE_SKILL_WEIGHTS[row]
                                    : OTHER_STROKE_SKILL;
        for (int i = 0; i < 4; ++i) columns[i][k] = w.w[i];
    }
    return columns;
}();

}  // namespace

const BallState::StrikerStrokes& NewStriker(BallState& b, const Player* striker, const int32_t* skills) {
    // He takes the place of one no longer at the crease, else of the one not met last.
    int slot = b.mi_strokesReplaced;
    for (int i = 0; i < 2; ++i) {
        const Player* was = b.m_strikerStrokes[i].mp_player;
        if (was != b.m_onStrike[0].mp_striker && was != b.m_onStrike[1].mp_striker) slot = i;
    }
    BallState::StrikerStrokes& kept = b.m_strikerStrokes[slot];
    b.mi_strokesReplaced = static_cast<uint8_t>(slot ^ 1);
    kept.mp_player = striker;
    std::copy_n(skills, kept.mi_skills.size(), kept.mi_skills.begin());
    kept.mi_reading = skills[6];
    kept.mi_readingRaise = ReadingRaise(skills[6]);
    // As SkillFor and SkillRisks, four strokes at a time.
#if defined(__SSE__)
    __m128 core[4];
    for (int i = 0; i < 4; ++i) core[i] = _mm_set1_ps(static_cast<float>(skills[i]));
    const __m128 one = _mm_set1_ps(1.0f);
    for (int k = 0; k < BallState::STROKE_OFFSETS; k += 4) {
        __m128 skill = _mm_setzero_ps();
        for (int i = 0; i < 4; ++i)
            skill = _mm_add_ps(skill, _mm_mul_ps(_mm_loadu_ps(&STROKE_SKILL_COLUMNS[i][k]), core[i]));
        const __m128 s = _mm_max_ps(skill, one);  // a skill is never NaN
        _mm_store_ps(&kept.mf_skill[k], skill);
        _mm_store_ps(&kept.mf_beatenRisk[k], _mm_div_ps(_mm_set1_ps(0.18f), s));
        _mm_store_ps(&kept.mf_outsideRisk[k], _mm_div_ps(_mm_set1_ps(0.15f), s));
        _mm_store_ps(&kept.mf_mishitRisk[k], _mm_div_ps(_mm_set1_ps(0.5f), s));
        const __m128 fourthRoot = _mm_sqrt_ps(_mm_sqrt_ps(_mm_div_ps(s, _mm_set1_ps(rules::CLASS_PIVOT))));
        _mm_store_ps(&kept.mf_class[k], _mm_mul_ps(fourthRoot, _mm_sqrt_ps(_mm_sqrt_ps(fourthRoot))));
    }
#else
    for (int k = 0; k < BallState::STROKE_OFFSETS; ++k) {
        float skill = 0.0f;
        for (int i = 0; i < 4; ++i) skill += STROKE_SKILL_COLUMNS[i][k] * static_cast<float>(skills[i]);
        const std::array<float, 3> risks = SkillRisks(skill);
        kept.mf_skill[k] = skill;
        kept.mf_beatenRisk[k] = risks[0];
        kept.mf_outsideRisk[k] = risks[1];
        kept.mf_mishitRisk[k] = risks[2];
        kept.mf_class[k] = rules::ClassFactor(skill);
    }
#endif
    return kept;
}

namespace {

// The places of a field that guard a leg glance or a hook, by the positions'
// numbers: the field changes with the plan ball, and a field comes round
// again with the bowler and the striker, so they are kept for every field.
constexpr uint8_t GUARDS_GLANCE = 1;
constexpr uint8_t GUARDS_HOOK_SQUARE = 2;
constexpr uint8_t GUARDS_HOOK_FINE = 4;
constexpr uint8_t GUARDS_UNKNOWN = 0x80;
uint8_t GuardsOf(int setupPos) {
    if (setupPos < 0 || setupPos >= static_cast<int>(g_world.mv_fieldSetups.size())) return 0;
    uint8_t guards = 0;
    for (int p : g_world.mv_fieldSetups[setupPos].m_positions) {
        const int number = (p >= 0 && p < static_cast<int>(g_world.mv_fieldPositions.size()))
                               ? g_world.mv_fieldPositions[p].m_number
                               : p;
        if (number == 13 || number == 28 || number == 29) guards |= GUARDS_GLANCE;
        if (number == 3) guards |= GUARDS_HOOK_SQUARE;
        if (number == 4) guards |= GUARDS_HOOK_FINE;
    }
    return guards;
}
uint8_t FieldGuards(BallState& b) {
    if (b.mi_guardSetup != b.mi_fieldSetup) [[unlikely]] {
        const int setup = b.mi_fieldSetup;
        b.mi_guardSetup = setup;
        const auto at = static_cast<size_t>(setup + 1);  // the built-in field first
        if (setup < -1 || at > g_world.mv_fieldSetups.size()) {
            b.mi_guards = GuardsOf(setup);
        } else {
            if (at >= b.mv_fieldGuards.size()) b.mv_fieldGuards.resize(at + 1, GUARDS_UNKNOWN);
            uint8_t& guards = b.mv_fieldGuards[at];
            if (guards == GUARDS_UNKNOWN) guards = GuardsOf(setup);
            b.mi_guards = guards;
        }
    }
    return b.mi_guards;
}

}  // namespace

// A sweep to pace is a pull, a hook to wrist spin a sweep; a leg glance or a
// hook into a field set for it is kept on skill or changed for a drive.
int RedrawnStroke(Match& match, int stroke, const BallState::StrikerStrokes& strokes) {
    BallState& b = match.Ball();
    if (stroke == STROKE_SWEEP && !IsSpin(b.mi_bowlType)) stroke = STROKE_PULL;
    if (stroke == STROKE_HOOK && IsWristSpin(b.mi_bowlType)) stroke = STROKE_SWEEP;
    if (stroke == STROKE_LEG_GLANCE || stroke == STROKE_HOOK) {
        const uint8_t guards = FieldGuards(b);
        bool guarded = guards & GUARDS_GLANCE;
        if (stroke == STROKE_HOOK && !guarded)
            guarded = (guards & GUARDS_HOOK_SQUARE) || (Rand() % 3 == 1 && (guards & GUARDS_HOOK_FINE));
        if (guarded) {
            const float skill = strokes.mf_skill[static_cast<size_t>(stroke - STROKE_LEAVE)];
            bool keep = Rand() % 103 < skill || Rand() % 6 == 3;
            if (!keep) stroke = Rand() % 30 < 15 ? STROKE_STRAIGHT_DRIVE : STROKE_ON_DRIVE;
        }
    }
    return stroke;
}

namespace {

// Share of balls beating the bat that would hit the stumps, by delivery.
float OnTheStumps(int length, int movement) {
    float s = 0.10f;
    if (movement == MOVE_IN_SWING || movement == MOVE_OFF_BREAK || movement == MOVE_STRAIGHT_ONE ||
        movement == MOVE_STRAIGHT || movement == MOVE_WRONGUN)
        s = 0.15f;
    if (length == LENGTH_YORKER) s += 0.15f;
    if (length == LENGTH_BOUNCER) s = 0.02f;
    if (length == LENGTH_SHORT_OFF) s *= 0.5f;
    return s;
}

float Uniform() {
    return static_cast<float>(Rand() % 10000) * 0.0001f;
}

}  // namespace

// A ball that beats the bat: bowled, lbw, off the pads or through to the keeper.
void Beaten(Match& match) {
    BallState& b = match.Ball();
    b.mi_contact = CONTACT_NONE;
    if (Uniform() < OnTheStumps(b.mi_length, b.mi_movement)) {
        // Through the gate or plumb in front.
        if (Rand() % 100 < 50) {
            match.mi_ballOutcome = OUTCOME_BOWLED;
        } else {
            b.mb_appeal = 1;
            if (Rand() % 100 < 65)
                match.mi_ballOutcome = OUTCOME_LBW;
            else
                b.mi_contact = CONTACT_PADS;
        }
    } else if (Rand() % 4 == 0) {
        b.mi_contact = CONTACT_PADS;
    }
}

// Leaving a ball that comes back in can cost his wicket.
void Left(Match& match, float u, float pace) {
    BallState& b = match.Ball();
    bool comesIn = b.mi_movement == MOVE_IN_SWING || b.mi_movement == MOVE_OFF_BREAK ||
                   b.mi_movement == MOVE_WRONGUN || b.mi_movement == MOVE_OFF_CUTTER;
    if (comesIn && u < b.mf_risk[0] * pace * LEAVE_DANGER * BEATEN_SCALE) {
        b.mb_appeal = 1;
        if (Rand() % 3 == 0)
            match.mi_ballOutcome = OUTCOME_BOWLED;
        else if (Rand() % 10 < 6)
            match.mi_ballOutcome = OUTCOME_LBW;
        else
            b.mi_contact = CONTACT_PADS;
    }
}

}  // namespace shot

float StrokeSkill(const Player& p, int stroke) {
    return shot::SkillFor(p, stroke);
}

// Risk figures of a stroke: the chances that it goes wrong, never negative
// and never a division by zero, whatever the skills.
void StrokeRisks(float skill, float quality, float bounce, float eye, std::array<float, 3>& risk) {
    const std::array<float, 3> own = shot::SkillRisks(skill);
    const float f = shot::DeliveryRiskFactor(quality, shot::BounceRiskFactor(bounce), eye);
    risk = {own[0] * f, own[1] * f, own[2]};
}

void Match::PlayShot() {
    shot::PlayShotOf(*this);
}

int Match::ChooseStroke() {
    const bool limited = !IsFirstClass();
    SharedDraw shared(NextRandom());
    const Player* striker = PlayerById(StrikerPlayer());
    return shot::ChooseStrokeFor(*this, shared, nullptr, shot::StrikerStrokesOf(*m_ball, striker),
                                 shot::IntentPlayOf(m_ball->mi_intent, limited), limited);
}

int Match::PickStroke(int length, int movement, int intent, int value) {
    SharedDraw shared(NextRandom());
    return shot::PickStrokeFor(*this, shared, shot::StrikerStrokesOf(*m_ball, PlayerById(StrikerPlayer())),
                               length, movement, intent, value, !IsFirstClass());
}

void Match::DecideContact() {
    shot::DecideContactFor(*this, SharedDraw(NextRandom()),
                           shot::IntentPlayOf(m_ball->mi_intent, !IsFirstClass()));
}

}  // namespace ravel
