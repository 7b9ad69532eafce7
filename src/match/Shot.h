// The shot's path of every ball, in line for the dispatcher that plays the
// ball (Ball.cpp) and for Shot.cpp: the striker's intent, the leave, the
// stroke, its skill and risk figures, and from the risks the contact. What a
// ball seldom needs (a new striker's figures, a kind of ball met for the
// first time, a stroke redrawn, a ball that beats the bat or is left) is in
// Shot.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "match/BallRules.h"
#include "match/Match.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel::shot {

// How much likelier a stroke is to go wrong against pace and against spin,
// bowled to the same skill and quality: pace gives the batsman less time.
inline constexpr float FAST_BOWLING_RISK = 1.4f;
inline constexpr float SLOW_BOWLING_RISK = 0.55f;

// A one-day batsman going for his runs: the risk of his stroke.
constexpr float OneDayChase(int intent) {
    return intent == INTENT_SLOG ? 2.0f : intent == INTENT_ATTACK ? 1.4f : 1.0f;
}
// A slog across the line is beaten the more often: bowled or leg before.
inline constexpr float SLOG_ACROSS_THE_LINE = 1.5f;

// The index of a ball's wear factor: a spinner's adds WEAR_SPIN, a batsman
// set on blocking or caution WEAR_CAREFUL.
inline constexpr int WEAR_CAREFUL = 1;
inline constexpr int WEAR_SPIN = 2;

// What the intent does to the shot in a kind of match: the chance in a
// hundred that he plays at a ball that moves (NEVER_LEAVES: he plays at
// them all), his care, and the factors of his chase for runs on the risks
// that he is beaten, that he finds the outside of the line and that he
// mistimes.
inline constexpr int NEVER_LEAVES = -1;
struct IntentPlay {
    int play = NEVER_LEAVES;
    int wear = 0;          // WEAR_CAREFUL for blocking or caution: the intent is random, so looked up
    uint8_t mayLeave = 0;  // play is not NEVER_LEAVES: one test with whether the ball moved
    float care = 1.0f;
    float beatenChase = 1.0f;
    float outsideChase = 1.0f;
    float mistime = 1.0f;
};
constexpr IntentPlay MakeIntentPlay(int intent, bool limited) {
    IntentPlay p;
    switch (intent) {
        case INTENT_BLOCK:
            p.play = limited ? 40 : 30;
            break;
        case INTENT_CAUTIOUS:
            p.play = limited ? 64 : 50;
            break;
        case INTENT_NORMAL:
            p.play = limited ? 83 : 64;
            break;
        case INTENT_SLOG:
            p.play = limited ? NEVER_LEAVES : 0;
            break;
        default:
            break;
    }
    // A batsman set on blocking gives less away.
    p.care = intent == INTENT_BLOCK ? 0.55f : intent == INTENT_CAUTIOUS ? 0.8f : 1.0f;
    p.wear = intent == INTENT_BLOCK || intent == INTENT_CAUTIOUS ? WEAR_CAREFUL : 0;
    p.mayLeave = p.play != NEVER_LEAVES ? 1 : 0;
    if (limited) {
        // Going for the runs costs wickets; one-day bowlers bowl to contain,
        // so fewer balls beat the bat. Slogging skies more mishits.
        const float chase = OneDayChase(intent);
        p.beatenChase = 0.8f * chase * (intent == INTENT_SLOG ? SLOG_ACROSS_THE_LINE : 1.0f);
        p.outsideChase = chase;
        p.mistime = 1.0f + (chase - 1.0f) * 0.25f;
    }
    return p;
}
inline constexpr IntentPlay OTHER_INTENT_PLAY{};
// By the kind of match (first class, limited) and the intent's offset from INTENT_BLOCK.
inline constexpr std::array<std::array<IntentPlay, INTENTS>, 2> INTENT_PLAY = [] {
    std::array<std::array<IntentPlay, INTENTS>, 2> rows{};
    for (int limited = 0; limited < 2; ++limited)
        for (int i = 0; i < INTENTS; ++i) rows[limited][i] = MakeIntentPlay(INTENT_BLOCK + i, limited != 0);
    return rows;
}();
inline const IntentPlay& IntentPlayOf(int intent, bool limited) {
    const auto k = static_cast<unsigned>(intent - INTENT_BLOCK);
    return k < INTENTS ? INTENT_PLAY[limited ? 1 : 0][k] : OTHER_INTENT_PLAY;
}

// Intent weights by the intent value in bands of ten, 90 and over first,
// with their running sums and the intent that each draw below the total
// picks: the fast form of rules::IntentOfDraw.
inline constexpr int INTENT_BANDS = 10;
inline constexpr int INTENT_DRAWS = 160;  // above the largest total
inline constexpr float INTENT_WEIGHTS[INTENT_BANDS][INTENTS] = {
    {0, 3, 20, 33, 40},  {2, 5, 24, 35, 20},  {5, 10, 40, 30, 15}, {10, 25, 50, 30, 8}, {15, 20, 55, 21, 5},
    {20, 39, 45, 15, 3}, {25, 50, 37, 10, 3}, {40, 70, 30, 10, 2}, {35, 70, 15, 3, 0},  {60, 50, 12, 3, 0},
};
struct IntentRow {
    std::array<float, INTENTS> weight{};
    std::array<float, INTENTS> sum{};
    int total = 1;
    std::array<uint8_t, INTENT_DRAWS> intentAt{};  // offset from INTENT_BLOCK
};
constexpr std::array<IntentRow, INTENT_BANDS> MakeIntentRows() {
    std::array<IntentRow, INTENT_BANDS> rows{};
    for (int band = 0; band < INTENT_BANDS; ++band) {
        IntentRow& row = rows[band];
        float sum = 0.0f;
        for (int i = 0; i < INTENTS; ++i) {
            row.weight[i] = INTENT_WEIGHTS[band][i];
            sum += INTENT_WEIGHTS[band][i];
            row.sum[i] = sum;
        }
        row.total = std::max(static_cast<int>(sum), 1);
        for (int r = 0; r < row.total; ++r) {
            int i = 0;
            while (i < INTENTS - 1 && !(r < row.sum[i])) ++i;
            row.intentAt[r] = static_cast<uint8_t>(i);
        }
    }
    return rows;
}
// A total past INTENT_DRAWS writes outside intentAt and so fails to compile.
inline constexpr std::array<IntentRow, INTENT_BANDS> INTENT_ROWS = MakeIntentRows();

// The band of an intent value of 0..100, by value.
inline constexpr int INTENT_VALUES = 101;
inline constexpr std::array<uint8_t, INTENT_VALUES> INTENT_BAND_OF = [] {
    std::array<uint8_t, INTENT_VALUES> bands{};
    for (int v = 0; v < INTENT_VALUES; ++v)
        bands[v] = static_cast<uint8_t>(INTENT_BANDS - 1 - std::min(v / 10, INTENT_BANDS - 1));
    return bands;
}();

// Weights of the four core batting skills for each stroke, by its offset
// from STROKE_LEAVE; a stroke without a row of its own takes the on drive's.
struct SkillWeights {
    float w[4];
};
inline constexpr SkillWeights OTHER_STROKE_SKILL = {{0.5f, 0.0f, 0.1f, 0.4f}};
inline constexpr SkillWeights STROKE_SKILL_WEIGHTS[] = {
    OTHER_STROKE_SKILL,            // leave
    {{0.5f, 0.0f, 0.25f, 0.25f}},  // forward defence
    {{0.0f, 0.5f, 0.25f, 0.25f}},  // back defence
    {{0.5f, 0.0f, 0.25f, 0.25f}},  // straight drive
    {{0.5f, 0.0f, 0.4f, 0.1f}},    // cover drive: front foot, off side
    {{0.2f, 0.3f, 0.0f, 0.5f}},    // leg glance
    {{0.0f, 0.5f, 0.5f, 0.0f}},    // cut
    {{0.0f, 0.5f, 0.0f, 0.5f}},    // pull
    {{0.0f, 0.5f, 0.0f, 0.5f}},    // hook
    {{0.5f, 0.0f, 0.0f, 0.5f}},    // sweep
    OTHER_STROKE_SKILL,            // 20110, unused
    {{0.5f, 0.0f, 0.1f, 0.4f}},    // on drive
    {{0.5f, 0.0f, 0.4f, 0.1f}},    // off drive
};
static_assert(STROKE_OFF_DRIVE - STROKE_LEAVE == 12, "one row a stroke code");

inline const SkillWeights& StrokeSkillWeights(int stroke) {
    const auto k = static_cast<unsigned>(stroke - STROKE_LEAVE);
    return k < std::size(STROKE_SKILL_WEIGHTS) ? STROKE_SKILL_WEIGHTS[k] : OTHER_STROKE_SKILL;
}

// Risk factor of the intent value: a cautious batsman takes fewer chances.
constexpr std::array<float, INTENT_VALUES> MakeIntentBandFactors() {
    constexpr struct {
        int below;
        float factor;
    } BANDS[] = {{5, 0.74f},  {10, 0.78f}, {20, 0.84f}, {30, 0.9f},   {61, 1.0f},
                 {70, 1.08f}, {80, 1.16f}, {90, 1.26f}, {1000, 1.38f}};
    std::array<float, INTENT_VALUES> factors{};
    for (int v = 0; v < INTENT_VALUES; ++v) {
        int band = 0;
        while (v >= BANDS[band].below) ++band;
        factors[v] = BANDS[band].factor;
    }
    return factors;
}
inline constexpr std::array<float, INTENT_VALUES> INTENT_BAND_FACTORS = MakeIntentBandFactors();

// The draw of a stroke for one kind of ball: the total of the strokes'
// whole-number shares in the draw's order (rules::StrokeWeights), and the
// stroke that each draw below it picks: the fast form of rules::StrokeOfDraw.
// A pure function of the length, the movement, the intent and the kind of
// match, so worked out once.
struct StrokeDraw {
    int total = 0;
    std::vector<uint8_t> strokeAt;  // offset from STROKE_LEAVE
};

inline constexpr int LENGTHS = LENGTH_BOUNCER - LENGTH_GOOD + 1;
inline constexpr int MOVEMENTS = MOVE_SPECIALITY - MOVE_STRAIGHT + 1;
// A draw's place: the length, the movement in sixteen, the intent in eight,
// and the kind of match, found with shifts.
constexpr size_t DrawPlace(unsigned length, unsigned movement, unsigned intent, bool limited) {
    return (length << 8 | movement << 4 | intent << 1 | (limited ? 1u : 0u));
}
static_assert(MOVEMENTS <= 16 && INTENTS <= 8);
// The draws of the kinds of ball in range, each made when first met.
extern StrokeDraw g_strokeDraws[DrawPlace(LENGTHS, 0, 0, false)];
// Makes the draw of a kind of ball into its place in g_strokeDraws, or for a
// kind out of range (at nullptr) into one kept until the next.
const StrokeDraw& MakeStrokeDrawIn(StrokeDraw* at, int length, int movement, int intent, bool limited);

inline const StrokeDraw& StrokeDrawFor(int length, int movement, int intent, bool limited) {
    const auto l = static_cast<unsigned>(length - LENGTH_GOOD);
    const auto m = static_cast<unsigned>(movement - MOVE_STRAIGHT);
    const auto i = static_cast<unsigned>(intent - INTENT_BLOCK);
    if (l >= LENGTHS || m >= MOVEMENTS || i >= INTENTS) [[unlikely]]
        return MakeStrokeDrawIn(nullptr, length, movement, intent, limited);
    StrokeDraw& draw = g_strokeDraws[DrawPlace(l, m, i, limited)];
    if (draw.total == 0) [[unlikely]]
        return MakeStrokeDrawIn(&draw, length, movement, intent, limited);
    return draw;
}

inline float SkillFor(const int32_t* coreSkills, int stroke) {
    const SkillWeights& w = StrokeSkillWeights(stroke);
    float s = 0.0f;
    for (int i = 0; i < 4; ++i) s += w.w[i] * static_cast<float>(coreSkills[i]);
    return s;
}
inline float SkillFor(const Player& p, int stroke) {
    return SkillFor(p.m_batSkill, stroke);
}

// The parts of a stroke's risks that hang on its skill alone: never a
// division by zero, whatever the skills.
inline std::array<float, 3> SkillRisks(float skill) {
    const float s = std::max(skill, 1.0f);
    return {0.18f / s, 0.15f / s, 0.5f / s};
}

// A new striker's figures for every stroke, in place of one of the two kept:
// the fast form of rules::StrokeFiguresOf, four strokes at a time.
const BallState::StrikerStrokes& NewStriker(BallState& b, const Player* striker, const int32_t* skills);

// The striker's figures for every stroke, kept for the two at the crease:
// the one not met last gives way to a new striker.
inline const BallState::StrikerStrokes& StrikerStrokesOf(BallState& b, const Player* striker) {
    static constexpr int32_t NO_SKILLS[7] = {};
    const int32_t* skills = striker ? striker->m_batSkill : NO_SKILLS;
    uint64_t key[2];
    std::memcpy(key, skills, sizeof key);
    // Either of the pair may be on strike: the one kept for him is picked by
    // his player alone, and one branch taken on a new striker.
    const uint8_t i = b.m_strikerStrokes[0].mp_player == striker ? 0 : 1;
    const BallState::StrikerStrokes& kept = b.m_strikerStrokes[i];
    uint64_t was[2];
    std::memcpy(was, kept.mi_skills.data(), sizeof was);
    const auto reading = static_cast<uint64_t>(static_cast<uint32_t>(kept.mi_reading ^ skills[6]));
    if (kept.mp_player != striker || ((was[0] ^ key[0]) | (was[1] ^ key[1]) | reading) != 0) [[unlikely]]
        return NewStriker(b, striker, skills);
    b.mi_strokesReplaced = i ^ 1;
    return kept;
}

// The pitch's wear on the risks of a ball. A pitch over days has life in it
// for the seamers until a day's wear dries it out, then plays kind and breaks
// up ever faster under the strokes; a batsman set on blocking or caution
// plays late with soft hands and rides the uneven bounce and the rough. A
// one-day pitch wears little.
inline constexpr float FRESH_PITCH = 0.7f;
inline constexpr float SEAM_LIFE = 0.3f;      // for the seamers on the first ball
inline constexpr float DRIED_OUT = 1.0f;      // the wear that has taken the life out
inline constexpr float BREAKING_UP = 0.028f;  // by the cube of the wear
inline constexpr float MOST_BROKEN = 3.0f;
inline constexpr float ONE_DAY_WEAR = 0.02f;
// How far a pitch over days has broken up: 0 until it wears, rising with
// the cube of the wear.
inline float PitchBrokenUp(float wear) {
    return std::min(BREAKING_UP * wear * wear * wear, MOST_BROKEN);
}
inline std::array<float, 4> WearFactors(float wear, bool limited) {
    if (limited) {
        const float f = 1.0f + wear * ONE_DAY_WEAR;
        return {f, f, f, f};
    }
    const float seam = SEAM_LIFE * std::max(0.0f, 1.0f - wear / DRIED_OUT);
    const float broken = PitchBrokenUp(wear);
    return {FRESH_PITCH * (1.0f + seam + broken), FRESH_PITCH * (1.0f + seam), FRESH_PITCH * (1.0f + broken),
            FRESH_PITCH};
}

// The pitch's bounce on the risks of a stroke.
inline float BounceRiskFactor(float bounce) {
    if (bounce > 7.5f) return 0.7f - (bounce - 7.5f) * 0.05f;
    if (bounce > 5.0f) return 1.0f - (bounce - 5.0f) / 13.0f;
    if (bounce >= 2.5f) return 1.0f + (bounce - 2.5f) * 0.1f;
    return 1.05f + (2.5f - bounce) / 14.0f;
}

// A new batsman's risks: the fast form of rules::NewToTheCrease, the balls
// short of settled counted without a branch, as the striker is random.
inline float NewToTheCrease(int ballsFaced) {
    constexpr float PER_BALL = (rules::FRESH_RISK - 1.0f) / rules::SETTLED_AT;
    return 1.0f + static_cast<float>(std::max(rules::SETTLED_AT - ballsFaced, 0)) * PER_BALL;
}

// The factor of the delivery, the pitch (its bounce factor bf) and the
// batsman's eye on the two risks that a stroke misses or edges: the fast
// form of rules::DeliveryRiskFactor.
inline float DeliveryRiskFactor(float quality, float bf, float eye) {
    // Quality: continuous at 60, harder to play as it rises. It changes ball
    // by ball in no pattern a branch would learn; its two lines cross at 60,
    // each above the other on its side, so the larger is the one that holds:
    // the same float as the two-sided rule for every quality.
    const float qf = std::max(quality / 60.0f, quality * 0.01f + 0.4f);
    // The eye is the striker's, and which of the pair faces is random: below
    // three it counts as none, by a mask rather than a branch. None takes
    // nothing off 1, so ef is the two-sided rule's float either way.
    const float e = std::min(eye, rules::BEST_EYE);
#if defined(__SSE__)
    const __m128 lane = _mm_set_ss(e);
    const float counted = _mm_cvtss_f32(_mm_and_ps(_mm_cmpge_ss(lane, _mm_set_ss(rules::EYE_COUNTS)), lane));
#else
    const float counted = e >= rules::EYE_COUNTS ? e : 0.0f;
#endif
    const float ef = 1.0f - counted / 110.0f;
    return std::max(qf * bf * ef, 0.0f);
}

// The strokes that may be changed after the draw: the sweep and the hook by
// the kind of bowling, the leg glance and the hook by the field.
inline constexpr uint32_t REDRAWN_STROKES = 1u << (STROKE_LEG_GLANCE - STROKE_LEAVE) |
                                            1u << (STROKE_HOOK - STROKE_LEAVE) |
                                            1u << (STROKE_SWEEP - STROKE_LEAVE);

// A sweep to pace is a pull, a hook to wrist spin a sweep; a leg glance or a
// hook into a field set for it is kept on skill or changed for a drive.
int RedrawnStroke(Match& match, int stroke, const BallState::StrikerStrokes& strokes);

inline int PickStrokeFor(Match& match, SharedDraw& shared, const BallState::StrikerStrokes& strokes,
                         int length, int movement, int intent, int value, bool limited) {
    const StrokeDraw& draw = StrokeDrawFor(length, movement, intent, limited);
    const int at = draw.strokeAt[static_cast<size_t>(shared.Below(draw.total))];
    int stroke = STROKE_LEAVE + at;
    if (REDRAWN_STROKES >> at & 1u) stroke = RedrawnStroke(match, stroke, strokes);
    // In the shortest game one stroke in three is hit in the air.
    if (value >= 6 && Rand() % 3 == 1) match.Ball().mi_strokeFlag = 1;
    return stroke;
}

// The chance in a hundred that the striker plays at a ball he may leave: the
// fast form of rules::PlayChance, by the rise his seventh skill k gives it,
// kept with his strokes.
inline int ReadingRaise(int k) {
    // The steps past the two lines, for a k past them and so positive.
    const auto u = static_cast<unsigned>(k);
    const int raised[3] = {0, static_cast<int>(u / 8), static_cast<int>(u / 8 + u / 16)};
    const int steps = (k > rules::READS_THE_BALL ? 1 : 0) + (k > rules::READS_IT_EARLY ? 1 : 0);
    return raised[steps];
}
inline int PlayChance(int play, int readingRaise) {
    return std::clamp(play + readingRaise, rules::LEAST_PLAY_CHANCE, rules::MOST_PLAY_CHANCE);
}

// The leave draws from what is left of the delivery's draw, or afresh without
// one. What is left of the delivery's draw serves the leave alone, so it is
// drawn for every ball: whether the ball moved and whether he leaves it, both
// random, decide in one branch.
inline int ChooseStrokeFor(Match& match, SharedDraw& shared, SharedDraw* delivery,
                           const BallState::StrikerStrokes& strokes, const IntentPlay& play, bool limited) {
    BallState& b = match.Ball();
    const unsigned mayLeave = b.mb_movementFlag & play.mayLeave;
    if (delivery) [[likely]] {
        const unsigned leaves =
            static_cast<unsigned>(delivery->Below(100) >= PlayChance(play.play, strokes.mi_readingRaise));
        if ((mayLeave & leaves) != 0) return STROKE_LEAVE;
    } else if (mayLeave != 0 && Rand() % 100 >= PlayChance(play.play, strokes.mi_readingRaise)) {
        return STROKE_LEAVE;
    }
    int stroke = PickStrokeFor(match, shared, strokes, b.mi_length, b.mi_movement, b.mi_intent,
                               match.mi_matchType, limited);
    if (match.mb_wide) stroke = STROKE_LEAVE;
    return stroke;
}

// How often the risk figures turn into a ball that beats the bat, an edge or
// a mishit. The risk figures are per-mille sized, so these scale them up.
inline constexpr float BEATEN_SCALE = 27.0f;
inline constexpr float OUTSIDE_SCALE = 22.0f;
inline constexpr float EDGED_SHARE = 0.48f;  // the rest pass the edge
inline constexpr float MISHIT_SCALE = 14.0f;
inline constexpr float LEAVE_DANGER = 0.5f;  // a left ball that comes back in
// The factors of a stroke on the three risks, an attacking stroke's and a
// defensive one's.
using rules::StrokeCare;
inline constexpr StrokeCare STROKE_CARES[2] = {rules::ATTACKING_CARE, rules::DEFENSIVE_CARE};
inline constexpr uint32_t DEFENSIVE_STROKES =
    1u << (STROKE_FORWARD_DEFENCE - STROKE_LEAVE) | 1u << (STROKE_BACK_DEFENCE - STROKE_LEAVE);
// The fast form of rules::StrokeCareOf. The stroke is drawn: its factors are
// picked, not branched on.
inline const StrokeCare& StrokeCareOf(int stroke) {
    const auto k = static_cast<uint32_t>(stroke - STROKE_LEAVE);
    const bool defence = (k < 32u) & (DEFENSIVE_STROKES >> (k & 31u) & 1u);
    return STROKE_CARES[defence ? 1 : 0];
}

// A ball that beats the bat: bowled, lbw, off the pads or through to the keeper.
void Beaten(Match& match);
// Leaving a ball that comes back in can cost his wicket.
void Left(Match& match, float u, float pace);

inline void DecideContactFor(Match& match, const SharedDraw& shared, const IntentPlay& play) {
    BallState& b = match.Ball();
    if (match.mb_wide) {
        match.mi_ballOutcome = OUTCOME_WIDE;
        b.mi_contact = CONTACT_NONE;
        return;
    }
    const bool slow = IsSpin(b.mi_bowlType);
    const float pace = slow ? SLOW_BOWLING_RISK : FAST_BOWLING_RISK;
    const float u = shared.Unit();
    if (b.mi_stroke == STROKE_LEAVE) {
        Left(match, u, pace);
        return;
    }
    const StrokeCare& soft = StrokeCareOf(b.mi_stroke);
    // A side batting out time is careful through the blocks and cautious
    // strokes it chooses, not safer on each of them.
    const float care = play.care;
    const float beaten = b.mf_risk[0] * pace * BEATEN_SCALE * care * soft.beaten;
    if (u < beaten) {
        Beaten(match);
        return;
    }
    // Of the balls that find the outside of the bat's line, some take the
    // edge; the rest pass it and go through to the keeper.
    const float outside = b.mf_risk[1] * pace * OUTSIDE_SCALE * care * soft.outside;
    if (u < beaten + outside) {
        b.mi_contact = u < beaten + outside * EDGED_SHARE ? CONTACT_EDGE : CONTACT_NONE;
        return;
    }
    const float mistime = (slow ? SLOW_BOWLING_RISK : 1.0f) * play.mistime;
    const float mishit = b.mf_risk[2] * mistime * MISHIT_SCALE * care * soft.mishit;
    b.mi_contact = u < beaten + outside + mishit ? CONTACT_MISHIT : CONTACT_CLEAN;
}

// Match::PlayShot: the shot at the delivery that CheckExtras made ready.
inline void PlayShotOf(Match& m) {
    BallState& b = m.Ball();
    m.mi_ballOutcome = OUTCOME_RUNS;
    b.mi_contact = CONTACT_NONE;
    b.mb_aerial = 0;
    b.mf_power = 0.0f;
    b.mb_appeal = 0;
    b.mi_fielder = -1;
    b.mi_fielderFigure = -1;
    b.mb_dropped = 0;
    b.mb_overthrow = 0;

    // The striker and the bowler as StageDelivery found them, or found here.
    const MatchPlayer* strikerMp;
    const BatsmanFigures* strikerFigures;
    const Player* striker;
    int bowlerSlot;
    if (b.mb_shotStaged) [[likely]] {
        b.mb_shotStaged = 0;
        strikerMp = b.mp_strikerMp;
        strikerFigures = b.mp_strikerFigures;
        striker = b.mp_striker;
        bowlerSlot = b.mi_bowlerSlot;
    } else {
        const Innings& in = m.CurrentInnings();
        const int strikerPos = SquadSlot(m.mi_striker);
        strikerMp = &m.SideOf(in.mi_battingTeam).m_players[SquadSlot(in.mi_battingOrder[strikerPos])];
        strikerFigures = &in.m_batsmen[strikerPos];
        striker = PlayerById(strikerFigures->mi_player);
        bowlerSlot = SquadSlot(m.mi_bowler);
    }
    const MatchPlayer& mp = *strikerMp;
    const BatsmanFigures& figures = *strikerFigures;
    const bool limited = !m.IsFirstClass();

    const int intentValue = std::clamp(static_cast<int>(mp.mf_aggression[bowlerSlot]), 0, 100);
    b.mi_intentValue = intentValue;
    float energy = mp.mf_energy;
    // A long innings tires the batsman.
    const int faced = figures.Balls();
    if (faced >= 100) energy = std::max(energy - (faced - 100) * 0.1f, 20.0f);
    b.mf_energy = energy;

    const IntentRow& row = INTENT_ROWS[INTENT_BAND_OF[intentValue]];
    b.mp_intentWeight = row.weight.data();
    b.mp_intentSum = row.sum.data();
    SharedDraw shared(NextRandom());
    const int r = shared.Below(row.total);
    SharedDraw* delivery = b.mb_deliveryDrawn ? &b.m_deliveryDraw : nullptr;
    b.mb_deliveryDrawn = 0;
    b.mi_intentDraw = r;
    const int intent = INTENT_BLOCK + row.intentAt[r];
    b.mi_intent = intent;
    b.mi_strokeFlag = 0;
    const IntentPlay& play = IntentPlayOf(intent, limited);
    const BallState::StrikerStrokes& strokes = StrikerStrokesOf(b, striker);
    const int stroke = ChooseStrokeFor(m, shared, delivery, strokes, play, limited);
    b.mi_stroke = stroke;

    float skill;
    std::array<float, 3> skillRisks;
    const auto k = static_cast<unsigned>(stroke - STROKE_LEAVE);
    if (k < BallState::STROKE_OFFSETS) [[likely]] {
        skill = strokes.mf_skill[k];
        skillRisks = {strokes.mf_beatenRisk[k], strokes.mf_outsideRisk[k], strokes.mf_mishitRisk[k]};
    } else {
        skill = striker ? SkillFor(*striker, stroke) : 0.0f;
        skillRisks = SkillRisks(skill);
    }
    b.mf_strokeSkill = skill;
    if (!(m.mf_bounce == b.mf_riskBounceKey)) [[unlikely]] {  // the bounce moves only as the pitch wears
        b.mf_riskBounceKey = m.mf_bounce;
        b.mf_riskBounceFactor = BounceRiskFactor(m.mf_bounce);
    }
    const float f = DeliveryRiskFactor(b.mf_quality, b.mf_riskBounceFactor, mp.mf_eye[bowlerSlot]);
    float risk0 = skillRisks[0] * f;
    float risk1 = skillRisks[1] * f;
    if (m.mb_wide) {
        risk0 = 0.0f;
        risk1 = 0.0f;
    }
    const float energyFactor = energy < 50.0f ? 1.0f + (50.0f - energy) / 100.0f : 1.0f;
    // A worn pitch gets harder to bat on, and helps spin most.
    if (!(m.mf_pitchWear == b.mf_wearKey)) [[unlikely]] {  // the wear moves once an over
        b.mf_wearKey = m.mf_pitchWear;
        b.mf_wearFactors = WearFactors(m.mf_pitchWear, limited);
    }
    const bool spin = IsSpin(b.mi_bowlType);
    float wearFactor = b.mf_wearFactors[(spin ? WEAR_SPIN : 0) + play.wear];
    if (spin && m.mf_turn > 5.0f) wearFactor *= 1.0f + (m.mf_turn - 5.0f) * 0.03f;
    float band = INTENT_BAND_FACTORS[intentValue] * energyFactor * wearFactor;
    if (limited) {
        if (faced > rules::LONG_ONE_DAY_INNINGS) [[unlikely]]
            band *= rules::OneDayLongInnings(faced);
    } else {
        // Over days class tells less, and a new batsman is vulnerable.
        float settling = k < BallState::STROKE_OFFSETS ? strokes.mf_class[k] : rules::ClassFactor(skill);
        if (faced < rules::SETTLED_AT) [[unlikely]]
            settling *= NewToTheCrease(faced);
        band *= settling;
        skillRisks[2] *= settling;
    }
    // Going for the runs costs wickets, judged on the intent he chose.
    risk0 = risk0 * band * play.beatenChase;
    risk1 = risk1 * band * play.outsideChase;
    b.mf_risk = {risk0, risk1, skillRisks[2]};

    DecideContactFor(m, shared, play);
}

}  // namespace ravel::shot
