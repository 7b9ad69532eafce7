// One ball: the dispatcher, who is on and the field for the delivery, the
// delivery from the bowler's plan, its quality and spread, no balls and
// wides, and the run-up of the ball's animation. The staging lives here so
// that the flattened dispatcher takes it in line.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "match/BallRules.h"
#include "match/Conditions.h"
#include "match/Match.h"
#include "match/MatchServices.h"
#include "match/Shot.h"
#include "match/Tactics.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {

namespace {

// Where the ball pitches, by length: pixels from the striker's crease.
float PitchDistance(int length) {
    switch (length) {
        case LENGTH_YORKER:
            return 3.0f;
        case LENGTH_SHORT_OFF:
            return 26.0f;
        case LENGTH_BOUNCER:
            return 34.0f;
        default:
            return 14.0f;
    }
}

float WeatherFactor(int weather, int type) {
    static const float TABLE[3][5] = {
        {1.01f, 1.03f, 1.022f, 1.013f, 1.0f},
        {1.004f, 1.023f, 1.018f, 1.011f, 1.0f},
        {1.003f, 1.02f, 1.013f, 1.002f, 1.0f},
    };
    if (weather >= 1 && weather <= 3) return TABLE[weather - 1][IsPace(type) ? type - BOWL_FAST : 4];
    if (weather == 4) return 0.98f;
    if (weather == 5) return 0.97f;
    if (weather == 6) return 0.95f;
    return 1.0f;
}

// The effort's factor on a bowler's spread: a table for the plan's efforts.
constexpr float SpreadFormula(int effort) {
    return effort < 5 ? 1.0f - (5 - effort) * 4 / 100.0f : 1.0f + (3 * effort - 12) * 2 / 100.0f;
}
constexpr std::array<float, EFFORTS> SPREAD_FACTORS = [] {
    std::array<float, EFFORTS> factors{};
    for (int e = 0; e < EFFORTS; ++e) factors[e] = SpreadFormula(e);
    return factors;
}();
float SpreadFactor(int effort) {
    if (static_cast<uint32_t>(effort) < static_cast<uint32_t>(EFFORTS)) [[likely]]
        return SPREAD_FACTORS[effort];
    return SpreadFormula(effort);
}

// The pitch's bounce on a delivery's quality.
float BounceFactor(float bounce) {
    if (bounce < 3.0f) return (1.5f - bounce) * 0.04f + 1.1f;
    if (bounce < 5.0f) return (1.5f - (bounce - 3.0f)) * 0.04f + 1.0f;
    if (bounce < 7.5f) return 1.31f - bounce / 14.0f;
    return 1.5f - bounce * 0.1f;
}

}  // namespace

namespace {
// Ticks of the delivery from the hand to the batsman, by bowling type.
constexpr int DELIVERY_TICKS[BOWL_TYPES] = {62, 48, 50, 52, 56, 71, 72};
constexpr int RUN_UP_TICK = 10;

// When the ball leaves the hand, pitches and reaches the batsman, by bowling type.
struct DeliveryTicks {
    int release, pitch, arrive;
};
constexpr std::array<DeliveryTicks, BOWL_TYPES> DELIVERY_TIMES = [] {
    std::array<DeliveryTicks, BOWL_TYPES> times{};
    for (int type = 0; type < BOWL_TYPES; ++type) {
        int release = RUN_UP_TICK + (IsSpin(type) ? 30 : 70);
        times[type] = {release, release + DELIVERY_TICKS[type] * 2 / 3, release + DELIVERY_TICKS[type]};
    }
    return times;
}();
}  // namespace

int Match::BallTravelTicks() const {
    static const int KEEPER_UP[BOWL_TYPES] = {14, 15, 15, 16, 18, 19, 20};
    const int type = BowlTypeRow(m_ball->mi_bowlType);
    return CurrentFieldKeeperUp() ? KEEPER_UP[type] : DELIVERY_TICKS[type];
}

namespace {

// The fast form of rules::RepeatFactor: the factor on a bowler's chance of
// an extra by those he has bowled already, from a table.
float RepeatFactor(int already, float most) {
    static constexpr float FEW[4] = {1.0f, 1.0f, 1.27f, 1.45f};
    if (static_cast<uint32_t>(already) < 4u) [[likely]]
        return FEW[already];
    return already > 3 ? most : 1.0f;
}

// A bowler slot's odds of extras, started afresh for another bowling type
// or kind of match: the odds come round with the bowler, each slot keeps its own.
ExtrasOdds& ExtrasOddsFor(BallState& b, int bowlerSlot, int type, bool firstClass) {
    ExtrasOdds& odds = b.m_extrasOdds[bowlerSlot];
    if (odds.mi_type != type || odds.mb_firstClass != firstClass) [[unlikely]] {
        odds.mi_type = type;
        odds.mb_firstClass = firstClass;
        odds.mf_skill = std::numeric_limits<float>::quiet_NaN();
    }
    return odds;
}

// The lines of a ball's draw for a bowler's odds of a no ball and a wide and
// the extras he has bowled already.
ExtrasLines LinesOf(float n, float w, const BowlerFigures& figures) {
    n *= RepeatFactor(figures.mi_noBalls, rules::NO_BALLS_REPEATED);
    w *= RepeatFactor(figures.mi_wides, rules::WIDES_REPEATED);
    return {std::clamp(n, 0.0f, 1.0f), n * 1000.0f, (n + w) * 1000.0f};
}

// Match::DecideExtras for the bowler with his odds and figures, here where
// CheckExtras takes it in line: the fast form of rules::ExtrasOf, the odds and
// their lines kept by the bowler's slot and the ball's effort.
void DecideExtrasFor(Match& m, ExtrasOdds& odds, const BowlerFigures& figures, SharedDraw& draw) {
    BallState& b = m.Ball();
    const int t = b.mi_bowlType;
    const float s = b.mf_skill;
    const int e = b.mi_effort;
    const bool firstClass = odds.mb_firstClass;

    ExtrasLines lines;
    if (static_cast<uint32_t>(e) < static_cast<uint32_t>(EFFORTS)) [[likely]] {
        if (odds.mf_skill != s) [[unlikely]] {  // NaN too: the odds are new
            odds.mf_skill = s;
            odds.mf_noBall.fill(std::numeric_limits<float>::quiet_NaN());
            odds.mi_extrasAt[0] = INT32_MIN;
        }
        // Both counts at once: the no balls, and the wides beside them.
        static_assert(offsetof(BowlerFigures, mi_wides) ==
                      offsetof(BowlerFigures, mi_noBalls) + sizeof(int32_t));
        uint64_t extras;
        uint64_t extrasAt;
        std::memcpy(&extras, &figures.mi_noBalls, sizeof extras);
        std::memcpy(&extrasAt, odds.mi_extrasAt.data(), sizeof extrasAt);
        if (extras != extrasAt) [[unlikely]] {
            odds.mi_extrasAt = {figures.mi_noBalls, figures.mi_wides};
            for (ExtrasLines& at : odds.m_lines) at.mf_noBallChance = std::numeric_limits<float>::quiet_NaN();
        }
        if (std::isnan(odds.m_lines[e].mf_noBallChance)) [[unlikely]] {
            if (std::isnan(odds.mf_noBall[e])) {
                odds.mf_noBall[e] = rules::NoBallOdds(t, s, e);
                odds.mf_wide[e] = rules::WideOdds(firstClass, t, s, e);
            }
            odds.m_lines[e] = LinesOf(odds.mf_noBall[e], odds.mf_wide[e], figures);
        }
        lines = odds.m_lines[e];
    } else {
        lines = LinesOf(rules::NoBallOdds(t, s, e), rules::WideOdds(firstClass, t, s, e), figures);
    }
    b.mf_noBallChance = lines.mf_noBallChance;

    // One share of the draw decides both: a no ball below its chance, a wide
    // in the band of its chance above that, so a ball is never both.
    const auto r = static_cast<float>(draw.Below(1001));
    m.mb_noBall = lines.mf_noBallLine > r;
    m.mb_wide = !m.mb_noBall && lines.mf_eitherLine > r;

    if (m.mi_extrasThisOver >= rules::MOST_EXTRAS_IN_AN_OVER) {
        m.mb_noBall = 0;
        m.mb_wide = 0;
    }
}

}  // namespace

void Match::DecideExtras() {
    const int bowlerSlot = SquadSlot(mi_bowler);
    SharedDraw draw(NextRandom());
    DecideExtrasFor(*this, ExtrasOddsFor(*m_ball, bowlerSlot, m_ball->mi_bowlType, IsFirstClass()),
                    CurrentInnings().m_bowlers[bowlerSlot], draw);
    m_ball->mi_onBowler = INT32_MIN;  // the odds the staged bowler holds may be for another type now
}

namespace {

// The ball's animation and commentary of the delivery, for a recorded ball:
// the run-up, the flight, the fielders walking in and the no ball or wide.
void RecordDelivery(Match& m, const BowlerFigures& figures, const Player* bowler) {
    BallState& b = m.Ball();
    BallAnimScript& s = b.m_script;
    s.AddMarker(SND_BALL_START, 0);

    // Run-up and the ball's flight.
    const DeliveryTicks& ticks = DELIVERY_TIMES[BowlTypeRow(b.mi_bowlType)];
    b.mi_runUpTick = RUN_UP_TICK;
    b.mi_releaseTick = ticks.release;
    b.mi_pitchTick = ticks.pitch;
    b.mi_arriveTick = ticks.arrive;
    float wobble = static_cast<float>(b.mi_spread) / 25.0f;
    b.m_pitchPoint = {STRIKER_CREASE.x + wobble, STRIKER_CREASE.y + PitchDistance(b.mi_length)};
    b.m_arrivePoint = {STRIKER_CREASE.x + 2.0f, STRIKER_CREASE.y - 2.0f};
    GroundPoint mark =
        IsSpin(b.mi_bowlType) ? GroundPoint{BOWLER_RELEASE.x, BOWLER_RELEASE.y + 18.0f} : BOWLER_MARK;
    s.AddMove(FIG_BOWLER, b.mi_runUpTick, b.mi_releaseTick, mark.x, mark.y, BOWLER_RELEASE.x,
              BOWLER_RELEASE.y);
    s.AddMove(FIG_BALL, b.mi_runUpTick, b.mi_releaseTick, mark.x, mark.y, BOWLER_RELEASE.x, BOWLER_RELEASE.y);
    s.AddMove(FIG_BALL, b.mi_releaseTick, b.mi_pitchTick, BOWLER_RELEASE.x, BOWLER_RELEASE.y,
              b.m_pitchPoint.x, b.m_pitchPoint.y, 8.0f);
    s.AddMove(FIG_BALL, b.mi_pitchTick, b.mi_arriveTick, b.m_pitchPoint.x, b.m_pitchPoint.y,
              b.m_arrivePoint.x, b.m_arrivePoint.y, b.mi_length == LENGTH_BOUNCER ? 10.0f : 4.0f);
    s.AddMove(FIG_BOWLER, b.mi_releaseTick, b.mi_releaseTick + 25, BOWLER_RELEASE.x, BOWLER_RELEASE.y,
              BOWLER_RELEASE.x + 6.0f, BOWLER_RELEASE.y - 14.0f);

    // Fielders walk in with the bowler.
    constexpr GroundPoint WALK_TO = {390.0f, 255.0f};
    for (int f = FIG_FIRST_FIELDER; f <= FIG_LAST_FIELDER; ++f) {
        GroundPoint at{s.m_figures[f].mf_x, s.m_figures[f].mf_y};
        float d = GroundDistance(at, WALK_TO);
        if (d > 80.0f) {
            GroundPoint to{at.x + (WALK_TO.x - at.x) * 20.0f / d, at.y + (WALK_TO.y - at.y) * 20.0f / d};
            s.AddMove(f, b.mi_runUpTick, b.mi_runUpTick + 20, at.x, at.y, to.x, to.y);
        }
    }

    if (m.mb_noBall) {
        int t = Rand() % 5 + b.mi_releaseTick;
        s.AddMarker(SND_NO_BALL, t);
        s.AddCaption(t, t + 20, CAPTION_YELLOW, "NO BALL!");
        if (const std::string w = ExtrasWarning(figures.mi_noBalls + 1, false); !w.empty())
            s.AddCaption(t + 10, t + 30, CAPTION_WHITE, w.c_str());
        m.AnimNoBall();
    } else if (m.mb_wide) {
        int t = Rand() % 5 + b.mi_arriveTick + 2;
        s.AddMarker(SND_WIDE, t);
        s.AddCaption(t, t + 20, CAPTION_YELLOW, "WIDE!");
        if (const std::string w = ExtrasWarning(figures.mi_wides + 1, true); !w.empty())
            s.AddCaption(t + 10, t + 30, CAPTION_WHITE, w.c_str());
        int mv = b.mi_movement;
        bool flag = mv == 9001 || mv == 9003 || mv == 9004 || mv == 9006 || mv == 9007 || mv == 9009;
        m.AnimWide(flag ? 1 : 0);
    }
    char line[160];
    const char* bowlerName = bowler ? bowler->m_surname : "";
    const Player* striker = PlayerById(m.StrikerPlayer());
    const char* strikerName = striker ? striker->m_surname : "";
    switch (Rand() % 3) {
        case 0:
            std::snprintf(line, sizeof line, RUNUP_TO_STRIKER, bowlerName, strikerName);
            break;
        case 1:
            std::snprintf(line, sizeof line, RUNUP_ON_HIS_WAY, bowlerName);
            break;
        default: {
            const Ground* g = GroundById(m.mi_ground);
            if (g && g->m_end1[0] && g->m_end2[0])
                std::snprintf(line, sizeof line, RUNUP_FROM_END, bowlerName,
                              m.mi_bowler == m.mi_bowler1 ? g->m_end1 : g->m_end2);
            else
                std::snprintf(line, sizeof line, RUNUP_RUNS_IN, bowlerName);
        }
    }
    Rand();
    s.AddCaption(0, 0, CAPTION_WHITE, line);

    g_ballState.mi_length = b.mi_length;
    g_ballState.mi_movement = b.mi_movement;
    g_ballState.mf_skill = b.mf_skill;
    g_ballState.mi_spread = b.mi_spread;
}

// Whether a delivery moves enough to be left alone: by its movement, always
// or on a draw of ten; failing that by its length, always or on a draw of
// twenty. Each kind as the draw's bound, 1 for none, and the draws below it
// that move the ball.
struct MoveOdds {
    int below;
    uint32_t moves;
};
constexpr uint32_t DrawsFrom(int from, int below) {
    uint32_t bits = 0;
    for (int v = from; v < below; ++v) bits |= 1u << v;
    return bits;
}
constexpr MoveOdds NO_MOVE{1, 0u};
constexpr MoveOdds ALWAYS_MOVES{1, 1u};
constexpr MoveOdds ONE_IN_FIVE{10, DrawsFrom(8, 10)};

// The row of a code from first on, and row 0 for a code out of range.
inline int MoveRow(int code, int first, int rows) {
    const auto k = static_cast<unsigned>(code - first) + 1u;
    return k < static_cast<unsigned>(rows) ? static_cast<int>(k) : 0;
}
constexpr int MOVEMENT_ROWS = MOVE_SPECIALITY - MOVE_STRAIGHT + 2;
constexpr MoveOdds MOVEMENT_MOVES[MOVEMENT_ROWS] = {
    NO_MOVE,       // out of range
    NO_MOVE,       // straight
    NO_MOVE,       // in swing
    ALWAYS_MOVES,  // out swing
    ALWAYS_MOVES,  // off cutter
    NO_MOVE,       // leg cutter
    ONE_IN_FIVE,   // slower
    ONE_IN_FIVE,   // leg break
    ONE_IN_FIVE,   // off break
    NO_MOVE,       // straight one
    NO_MOVE,       // wrong'un
    NO_MOVE,       // speciality
};
static_assert(MOVE_OUT_SWING - MOVE_STRAIGHT + 1 == 3 && MOVE_OFF_BREAK - MOVE_STRAIGHT + 1 == 8);
constexpr int LENGTH_ROWS = LENGTH_BOUNCER - LENGTH_GOOD + 2;
// The rows from MOVED_ROWS on are for a ball that moved already: whatever
// its length, it moves without a draw.
constexpr int MOVED_ROWS = 4;
constexpr MoveOdds LENGTH_MOVES[2 * MOVED_ROWS] = {
    NO_MOVE,                  // out of range
    NO_MOVE,                  // good
    {20, DrawsFrom(14, 20)},  // short
    {20, DrawsFrom(0, 17)},   // yorker
    ALWAYS_MOVES,             // bouncer
    ALWAYS_MOVES,
    ALWAYS_MOVES,
    ALWAYS_MOVES,
};
static_assert(LENGTH_SHORT_OFF - LENGTH_GOOD + 1 == 2 && LENGTH_BOUNCER - LENGTH_GOOD + 1 == MOVED_ROWS);
static_assert(LENGTH_ROWS <= 2 * MOVED_ROWS && MOVED_ROWS == 1 << 2);

// A bound of 1 draws 0 and leaves the bits as they were.
inline bool MovesOn(SharedDraw& draw, const MoveOdds& odds) {
    return odds.moves >> draw.Below(odds.below) & 1u;
}

}  // namespace

// The fast form of rules::DeliveryMoves. The movement and the length are
// random outcomes of the bowler's plan: looked up and drawn, not branched on. A ball that moved already is
// looked up in the rows that move it without a draw: set by a shift, as the compiler turned a choice of row
// into a branch.
bool DeliveryMoves(SharedDraw& draw, int movement, int length) {
    const bool moved = MovesOn(draw, MOVEMENT_MOVES[MoveRow(movement, MOVE_STRAIGHT, MOVEMENT_ROWS)]);
    const int lengthRow = MoveRow(length, LENGTH_GOOD, LENGTH_ROWS) | static_cast<int>(moved) << 2;
    return MovesOn(draw, LENGTH_MOVES[lengthRow]);
}

void Match::CheckExtras() {
    BallState& b = *m_ball;  // the extras, illegal and quality are set below in every case
    b.mb_movementFlag = 0;
    b.mi_length = LENGTH_GOOD;
    b.mi_movement = MOVE_STRAIGHT;
    b.mi_effort = 5;
    b.mi_runs = 0;

    if (!b.mb_staged) StageBowler(FieldingSide());
    b.mb_staged = 0;
    Innings& in = *b.mp_innings;
    int bowlerSlot = b.mi_bowlerSlot;
    const Player* bowler = b.mp_bowler;
    b.mi_bowlType = b.mi_onBowlType;
    float skill = bowler ? static_cast<float>(bowler->m_bowlSkill[0]) : 0.0f;
    int second = bowler ? bowler->m_bowlSkill[1] : 0;
    float energy = b.mp_bowlerMp->mf_energy;

    if (const PlanBall* pb = b.mp_planBall) {
        b.mi_length = pb->m_length;
        b.mi_movement = pb->m_movement;
        b.mi_effort = pb->m_effort;
        *b.mp_planStep = b.mi_nextPlanStep;
    }

    skill = std::clamp(skill, 0.0f, 100.0f);
    b.mf_skill = skill;
    int base = 108 - second;

    float q = (energy * 0.005f + 0.5f) * skill;
    if (!(mf_bounce == b.mf_bounceKey)) [[unlikely]] {  // the bounce moves only as the pitch wears
        b.mf_bounceKey = mf_bounce;
        b.mf_bounceFactor = BounceFactor(mf_bounce);
    }
    q *= b.mf_bounceFactor;
    if (mi_ballCount < 10) q *= b.mf_onEarlyFactor;  // the ball's count is in overs
    int weatherKey = mi_climate * 128 + mi_weatherRoll;
    if (weatherKey != b.mi_weatherKey) {  // the weather changes by the day, not by the ball
        b.mi_weatherKey = weatherKey;
        b.mi_weatherCode = WeatherCodeForClimate(ClimateById(mi_climate), mi_weatherRoll);
        for (int type = 0; type < BOWL_TYPES; ++type)
            b.mf_weatherFactor[type] = WeatherFactor(b.mi_weatherCode, type);
    }
    q *= b.mf_weatherFactor[b.mi_onTypeIndex];

    const float spread = SpreadFactor(b.mi_effort) * static_cast<float>(base);
    b.mi_spread = std::clamp(static_cast<int>(spread), 2, 100);

    SharedDraw draw(NextRandom());
    int r = draw.Below(b.mi_spread);
    q -= r * q * 0.01f;
    b.mf_quality = std::clamp(q, 2.0f, 100.0f);

    BowlerFigures& figures = in.m_bowlers[bowlerSlot];
    DecideExtrasFor(*this, *b.mp_onExtrasOdds, figures, draw);

    if (mb_noBall || mb_wide) {
        ++mi_extrasThisOver;
        b.mb_illegal = 1;
    } else {
        ++in.mi_legalBalls;
        ++figures.mi_balls;
        ++figures.mi_spellBalls;
        b.mb_illegal = 0;
    }

    // The recorded ball's animation and commentary draw numbers of their own.
    if (b.mb_recording) [[unlikely]]
        RecordDelivery(*this, figures, bowler);

    b.mb_movementFlag = DeliveryMoves(draw, b.mi_movement, b.mi_length);
    b.m_deliveryDraw = draw;
    b.mb_deliveryDrawn = 1;
}

void Match::AnimNoBall() {
    BallState& b = *m_ball;
    int o;
    switch (b.mi_movement) {
        case 9002:
            o = Rand() % 3 + 1;
            break;
        case 9003:
            o = -(Rand() % 2) - 1;
            break;
        case 9005:
            o = Rand() % 2 + 1;
            break;
        case 9004:
        case 9007:
            o = -(Rand() % 3) - 1;
            break;
        case 9008:
            o = Rand() % 3;
            break;
        case 9011:
            o = Rand() % 4 - 2;
            break;
        default:
            o = Rand() % 2 - 1;
            break;
    }
    const GroundFigure& keeper = b.m_script.m_figures[FIG_KEEPER];
    float x = keeper.mf_x + static_cast<float>(o);
    float y = keeper.mf_y;
    int end = b.mi_arriveTick + BallTravelTicks();
    b.m_script.AddMove(FIG_BALL, b.mi_arriveTick, end, b.m_arrivePoint.x, b.m_arrivePoint.y, x, y);
    b.m_script.AddMove(FIG_KEEPER, b.mi_arriveTick, end, -1.0f, -1.0f, x, y);
}

void Match::AnimWide(int side) {
    BallState& b = *m_ball;
    float offset =
        static_cast<float>(static_cast<int>(std::abs(b.m_arrivePoint.x - b.m_pitchPoint.x)) + Rand() % 2 + 2);
    if (side == 1) offset = -offset;
    const GroundFigure& keeper = b.m_script.m_figures[FIG_KEEPER];
    float x = b.m_arrivePoint.x + offset;
    int end = b.mi_arriveTick + BallTravelTicks();
    b.m_script.AddMove(FIG_BALL, b.mi_arriveTick, end, b.m_arrivePoint.x, b.m_arrivePoint.y, x, keeper.mf_y);
    b.m_script.AddMove(FIG_KEEPER, b.mi_arriveTick, end, -1.0f, -1.0f, x, keeper.mf_y);
}

namespace {

struct BuiltInPlace {
    int bearing;  // as for a right-hander
    float distance;
};
// Fields used when the world has no usable field setting; to pace the
// slips and gully stand level with the keeper.
const BuiltInPlace PACE_FIELD[FIELD_FIGURES] = {{160, 61}, {152, 64},  {125, 71}, {92, 75},  {55, 115},
                                                {15, 125}, {345, 125}, {268, 78}, {205, 205}};
const BuiltInPlace SPIN_FIELD[FIELD_FIGURES] = {{165, 26},  {250, 20},  {92, 75},  {55, 105}, {12, 115},
                                                {348, 115}, {300, 100}, {265, 80}, {275, 215}};
const BuiltInPlace ONE_DAY_FIELD[FIELD_FIGURES] = {{150, 210}, {95, 80},  {55, 110},  {15, 120}, {345, 120},
                                                   {300, 110}, {260, 85}, {210, 210}, {315, 220}};

// Field positions are kept as places on the field editor's large ground
// picture: the striker at (393, 304), the bowler straight up the page, 4.5
// pixels a yard across and 3.41 down. They turn into a bearing and yards from
// the striker, and so into a place on the ground view, where the rope stands
// some 70 yards from the bat.
constexpr GroundPoint PICTURE_STRIKER = {393.0f, 304.0f};
constexpr float PICTURE_PIXELS_PER_YARD_X = 4.5f;
constexpr float PICTURE_PIXELS_PER_YARD_Y = 3.41f;
constexpr float GROUND_PIXELS_PER_YARD = BOUNDARY_RADIUS / 70.0f;
constexpr float FURTHEST_FIELDER = BOUNDARY_RADIUS - 8.0f;

bool PlaceFromEditor(const FieldPosition& fp, GroundPoint& at) {
    float dx = (static_cast<float>(fp.m_x) - PICTURE_STRIKER.x) / PICTURE_PIXELS_PER_YARD_X;
    float dy = (PICTURE_STRIKER.y - static_cast<float>(fp.m_y)) / PICTURE_PIXELS_PER_YARD_Y;
    float yards = std::hypot(dx, dy);
    if (yards < 1.0f) return false;
    double bearing = std::atan2(dx, dy) * 57.29577951308232;
    at = PointAtBearing(STRIKER_CREASE, bearing, std::min(yards * GROUND_PIXELS_PER_YARD, FURTHEST_FIELDER));
    return true;
}

// The places of a field setting (table position, -1 for none) with the
// built-in field standing in for positions it lacks, worked out once a match.
const PlacedField& PlaceField(BallState& b, int setupPos, const BuiltInPlace* builtIn) {
    const size_t index = static_cast<size_t>(setupPos + 1);
    if (b.mv_placedFields.size() <= index) b.mv_placedFields.resize(index + 1);
    PlacedField& placed = b.mv_placedFields[index];
    if (placed.mp_builtIn == builtIn) return placed;
    placed.mp_builtIn = builtIn;
    const FieldSetup* setup = setupPos >= 0 ? &g_world.mv_fieldSetups[setupPos] : nullptr;
    for (int n = 0; n < FIELD_FIGURES; ++n) {
        placed.mi_position[n] = -1;
        placed.m_at[n] = PointAtBearing(STRIKER_CREASE, builtIn[n].bearing, builtIn[n].distance);
        int p = setup ? setup->m_positions[n] : -1;
        if (p >= 0 && p < static_cast<int>(g_world.mv_fieldPositions.size()) &&
            PlaceFromEditor(g_world.mv_fieldPositions[p], placed.m_at[n])) {
            placed.mi_position[n] = p;
        }
        placed.mf_fromBat[n] = DistanceFromBat(placed.m_at[n]);
    }
    return placed;
}

// The fielders' side slots, the side's slots in order but the bowler's and
// the keeper's, by the bowler's slot * SQUAD_SIZE + the keeper's.
using FielderSlots = std::array<int32_t, FIELD_FIGURES>;
constexpr std::array<FielderSlots, SQUAD_SIZE* SQUAD_SIZE> FIELDER_SLOTS = [] {
    std::array<FielderSlots, SQUAD_SIZE * SQUAD_SIZE> slots{};
    for (int bowler = 0; bowler < SQUAD_SIZE; ++bowler) {
        for (int keeper = 0; keeper < SQUAD_SIZE; ++keeper) {
            const int low = std::min(bowler, keeper);
            const int high = std::max(bowler, keeper);
            for (int n = 0; n < FIELD_FIGURES; ++n) {
                const int slot = n + (n >= low ? 1 : 0);
                slots[bowler * SQUAD_SIZE + keeper][n] = slot + (slot >= high && high != low ? 1 : 0);
            }
        }
    }
    return slots;
}();

GroundPoint Mirror(GroundPoint p) {
    return {2.0f * STRIKER_CREASE.x - p.x, p.y};
}

// The plan ball the bowler bowls to the striker in a side slot next, and the
// step after it; false when his plan is outside his table.
bool StagePlanBall(BallState& b, MatchPlayer& bowler, int strikerSlot) {
    b.mp_planBall = nullptr;
    const std::vector<BowlPlan>& plans = BowlPlanTable(bowler.mb_spinner != 0);
    const auto planCount = static_cast<int>(plans.size());
    if (planCount == 0) return false;
    int plan = bowler.mi_bowlPlan[strikerSlot];
    bool inTable =
        static_cast<uint32_t>(plan) < static_cast<uint32_t>(planCount);  // a negative index fails too
    const std::vector<PlanBall>& balls = plans[inTable ? plan : 0].mv_balls;
    const auto ballCount = static_cast<int>(balls.size());
    if (ballCount == 0) return inTable;
    b.mp_planStep = &bowler.mi_planStep[strikerSlot];
    int step = *b.mp_planStep;
    if (static_cast<uint32_t>(step) >= static_cast<uint32_t>(ballCount)) step = 0;
    b.mp_planBall = &balls[step];
    b.mi_nextPlanStep = step + 1 >= ballCount ? 0 : step + 1;
    return inTable;
}

// The bowler as the balls of his spell find him.
[[gnu::noinline]] void StageOnBowler(Match& m, MatchTeam& fielding) {
    BallState& b = m.Ball();
    b.mi_onBowler = m.mi_bowler;
    b.mi_bowlerSlot = SquadSlot(m.mi_bowler);
    b.mp_bowlerMp = &fielding.m_players[b.mi_bowlerSlot];
    b.mp_bowler = PlayerById(b.mp_bowlerMp->mi_player);
    const int type = b.mp_bowler ? b.mp_bowler->m_bowlType : 0;
    b.mi_onBowlType = type;
    b.mi_onTypeIndex = BowlTypeRow(type);
    b.mf_onEarlyFactor = type == BOWL_FAST          ? 1.025f
                         : type == BOWL_FAST_MEDIUM ? 1.01f
                         : type == BOWL_MEDIUM_FAST ? 1.005f
                                                    : 1.0f;
    b.mb_onSpinner = IsSpin(type);
    const bool firstClass = m.IsFirstClass();
    b.mp_onBuiltIn = !firstClass ? ONE_DAY_FIELD : b.mb_onSpinner ? SPIN_FIELD : PACE_FIELD;
    b.mp_onExtrasOdds = &ExtrasOddsFor(b, b.mi_bowlerSlot, type, firstClass);
}

// Match::StageBowler: the bowler and his plan ball, staged apart from the
// balls of his spell.
bool StageBowlerOf(Match& m, MatchTeam& fielding) {
    BallState& b = m.Ball();
    StageOnBowler(m, fielding);
    b.mi_onBowler = INT32_MIN;
    b.mb_staged = 1;
    b.mp_innings = &m.CurrentInnings();
    return StagePlanBall(b, *b.mp_bowlerMp, SquadSlot(m.mi_striker));
}

// Each of the pair at the crease as the striker: the batting positions of
// the first and the second.
[[gnu::noinline]] void StageOnPair(Match& m, const Innings& in, int first, int second) {
    BallState& b = m.Ball();
    b.mi_onBatsman1 = first;
    b.mi_onBatsman2 = second;
    MatchTeam& batting = m.SideOf(in.mi_battingTeam);
    const int pair[2] = {first, second};
    for (int end = 0; end < 2; ++end) {
        AtCrease& on = b.m_onStrike[end];
        on.mi_strikerPos = SquadSlot(pair[end]);
        on.mp_strikerFigures = &in.m_batsmen[on.mi_strikerPos];
        on.mi_strikerPlayer = on.mp_strikerFigures->mi_player;
        on.mp_striker = PlayerById(on.mi_strikerPlayer);
        on.mb_leftHander = on.mp_striker && on.mp_striker->m_batHand == 1;
        on.mp_strikerMp = &batting.m_players[SquadSlot(in.mi_battingOrder[on.mi_strikerPos])];
    }
    for (int end = 0; end < 2; ++end) {
        b.m_onStrike[end].mi_nonStrikerPos = b.m_onStrike[end ^ 1].mi_strikerPos;
        b.m_onStrike[end].mi_nonStrikerPlayer = b.m_onStrike[end ^ 1].mi_strikerPlayer;
    }
}

}  // namespace

bool Match::StageBowler(MatchTeam& fielding) {
    return StageBowlerOf(*this, fielding);
}

void Match::StageDelivery() {
    BallState& b = *m_ball;
    Innings& in = CurrentInnings();
    MatchTeam& fielding = SideOf(in.mi_bowlingTeam);
    const Player* players = g_world.mv_players.data();  // new players may move the table
    const int32_t inningsKey = mi_currentInnings * 2 + (in.mi_bowlingTeam == mi_team1 ? 1 : 0);
    if (b.mp_onMatch != this || b.mp_onPlayers != players || b.mi_onInnings != inningsKey) [[unlikely]] {
        b.mp_onMatch = this;
        b.mp_onPlayers = players;
        b.mi_onInnings = inningsKey;
        b.mi_onBowler = INT32_MIN;
        b.mi_onBatsman1 = INT32_MIN;
    }
    if (b.mi_onBowler != mi_bowler || mb_humanMatch) [[unlikely]]
        StageOnBowler(*this, fielding);
    // Which of the pair is on strike turns on the runs of the last ball: one
    // branch for the rare striker outside the pair, none on which of them.
    const int32_t pair[2] = {mi_batsman1, mi_batsman2};
    int onEnd = mi_striker == pair[0] ? 0 : 1;
    if (pair[onEnd] != mi_striker) [[unlikely]] {
        // A striker outside the pair, with the first as the non-striker: for this ball alone.
        StageOnPair(*this, in, mi_striker, mi_batsman1);
        b.mi_onBatsman1 = INT32_MIN;
        onEnd = 0;
    } else if (b.mi_onBatsman1 != mi_batsman1 || b.mi_onBatsman2 != mi_batsman2 || mb_humanMatch)
        [[unlikely]] {
        // The user may send in another man for the one waiting at the crease.
        StageOnPair(*this, in, mi_batsman1, mi_batsman2);
    }
    const AtCrease& on = b.m_onStrike[onEnd];

    b.mb_staged = 1;
    b.mp_innings = &in;
    const bool planInTable = StagePlanBall(b, *b.mp_bowlerMp, on.mi_strikerPos);
    const int bowlerSlot = b.mi_bowlerSlot;
    b.mi_keeperSlot = SquadSlot(fielding.KeeperSlot(mi_currentInnings));
    static_cast<AtCrease&>(b) = on;  // copied whole every ball: no branch on a change of strike
    b.mb_shotStaged = 1;
    const bool spinner = b.mb_onSpinner;
    // The field of the plan ball about to be bowled.
    b.mi_fieldSetup = -1;
    const MatchPlayer& bmp = *b.mp_bowlerMp;
    if (planInTable && b.mp_planBall) {
        const PlanBall& pb = *b.mp_planBall;
        if (pb.m_field != b.mi_setupId) {  // a plan keeps its field for many balls: search on a change only
            b.mi_setupId = pb.m_field;
            b.mi_setupPos = FindFieldSetupIndex(pb.m_field);
        }
        b.mi_fieldSetup = b.mi_setupPos;
    }
    mi_fieldSetupPos = b.mi_fieldSetup;

    const auto* builtIn = static_cast<const BuiltInPlace*>(b.mp_onBuiltIn);
    if (b.mi_placedSetup != b.mi_fieldSetup || b.mp_placedBuiltIn != builtIn) {
        b.mi_placedSetup = b.mi_fieldSetup;
        b.mp_placedBuiltIn = builtIn;
        b.mi_candidatesKey = -1;
        const PlacedField& placed = PlaceField(b, b.mi_fieldSetup, builtIn);
        b.m_fielders = placed.m_at;
        b.mf_fielderFromBat = placed.mf_fromBat;
        b.mi_fielderPosition = placed.mi_position;
    }
    const int32_t slotsKey = bowlerSlot * SQUAD_SIZE + b.mi_keeperSlot;
    if (slotsKey != b.mi_slotsKey) {
        b.mi_slotsKey = slotsKey;
        b.mi_fielderSlot = FIELDER_SLOTS[static_cast<size_t>(slotsKey)];
    }

    b.mb_recording = mb_humanMatch;
    if (!b.mb_recording) return;
    BallAnimScript& s = b.m_script;
    s.Clear();
    for (int f = 0; f < GROUND_FIGURES; ++f) {
        s.m_figures[f].mi_id = f;
    }
    auto place = [&s](int figure, int kind, int player, GroundPoint at) {
        GroundFigure& g = s.m_figures[figure];
        g.mi_kind = kind;
        g.mi_player = player;
        g.mf_x = at.x;
        g.mf_y = at.y;
    };
    int nonStriker = b.mi_nonStrikerPlayer;
    place(FIG_BALL, FIGKIND_BALL, -1, BOWLER_MARK);
    place(FIG_STRIKER, FIGKIND_STRIKER, StrikerPlayer(), STRIKER_CREASE);
    place(FIG_NON_STRIKER, FIGKIND_NON_STRIKER, nonStriker, NON_STRIKER_CREASE);
    place(FIG_BOWLER, FIGKIND_BOWLER, bmp.mi_player, BOWLER_MARK);
    place(FIG_KEEPER, FIGKIND_KEEPER, fielding.m_players[b.mi_keeperSlot].mi_player,
          spinner || CurrentFieldKeeperUp() ? KEEPER_STAND_UP : KEEPER_STAND_BACK);
    for (int i = 0; i < FIELD_FIGURES; ++i) {
        GroundPoint at = b.mb_leftHander ? Mirror(b.m_fielders[i]) : b.m_fielders[i];
        place(FIG_FIRST_FIELDER + i, FIGKIND_FIELDER, fielding.m_players[b.mi_fielderSlot[i]].mi_player, at);
        s.m_figures[FIG_FIRST_FIELDER + i].mi_fieldPos = b.mi_fielderPosition[i];
    }
    place(FIG_UMPIRE_BOWLER, FIGKIND_UMPIRE_BOWLER, -1, UMPIRE_BOWLER_END);
    place(FIG_UMPIRE_SQUARE, FIGKIND_UMPIRE_SQUARE, -1, UMPIRE_SQUARE_LEG);
}

namespace {

// A one-day side's aggression. The batsmen work the ball about through the
// overs, for going harder costs wickets faster than it brings runs, and hit
// out over the last fifth, the harder the more wickets they have in hand. A
// side that has lost wickets ahead of the overs rebuilds. A chase goes up
// or down with the rate it needs, within what the batsmen can hit, but one
// three down stops pushing until the last fifth; one out of reach with
// overs to go is batted out rather than thrown away.
inline constexpr float START_AGGRESSION = 52.0f;
inline constexpr float AGGRESSION_OVER_THE_OVERS = 12.0f;
inline constexpr float LAST_FIFTH = 0.8f;
inline constexpr float HITTING_OUT = 15.0f;
inline constexpr float HITTING_OUT_A_WICKET_IN_HAND = 4.0f;
inline constexpr float REBUILD_A_WICKET = 6.0f;
inline constexpr float CHASE_PER_RUN_A_BALL = 35.0f;
inline constexpr float PAR_RUNS_A_BALL = 0.8f;
inline constexpr float CHASE_MOST = 15.0f;          // up or down, doubled by the end
inline constexpr int CHASE_CONSOLIDATES = 3;        // wickets down
inline constexpr float CHASE_OUT_OF_REACH = 1.15f;  // runs a ball, about seven an over
inline constexpr int BATTING_OUT_FROM = 60;         // balls left
inline constexpr float BATTING_OUT = 35.0f;
float OneDayAggression(const Match& m, const Innings& in) {
    const int wickets = in.Wickets();
    const int balls = std::max(m.mi_length, 1) * 6;
    const int legalBalls = in.mi_legalBalls;
    const float progress = static_cast<float>(legalBalls) / static_cast<float>(balls);
    float base = START_AGGRESSION + AGGRESSION_OVER_THE_OVERS * progress;
    // 0 until the last fifth of the overs, rising to 1 at the end.
    float end = 0.0f;
    if (progress > LAST_FIFTH) {
        end = (progress - LAST_FIFTH) * (1.0f / (1.0f - LAST_FIFTH));
        base += end * (HITTING_OUT + HITTING_OUT_A_WICKET_IN_HAND * static_cast<float>(10 - wickets));
    } else if (const float behind = static_cast<float>(wickets) - 10.0f * progress - 1.0f; behind > 0.0f) {
        // Wickets lost beyond one ahead of a wicket every tenth of the overs.
        base -= REBUILD_A_WICKET * behind;
    }
    if (m.mi_currentInnings == 1) {
        const int target = InningsTotal(m.m_innings[0]) + 1;
        const int ballsLeft = balls - legalBalls;
        if (ballsLeft > 0) {
            const float needPerBall = static_cast<float>(target - InningsTotal(in)) / ballsLeft;
            if (needPerBall > CHASE_OUT_OF_REACH && ballsLeft > BATTING_OUT_FROM) return BATTING_OUT;
            const float most = CHASE_MOST * (1.0f + end);
            const float push =
                std::clamp((needPerBall - PAR_RUNS_A_BALL) * CHASE_PER_RUN_A_BALL, -most, most);
            if (push < 0.0f || wickets < CHASE_CONSOLIDATES || end > 0.0f) base += push;
        }
    }
    return base;
}

// The one-day captain's tactics for the ball just staged: the staged pair
// are the batsmen in, but for a striker from outside the pair.
void ChooseOneDayTactics(Match& m) {
    const BallState& b = m.Ball();
    const Innings& in = *b.mp_innings;
    if ((m.mb_team1Human | m.mb_team2Human) && m.SideIsHuman(in.mi_battingTeam)) [[unlikely]]
        return;
    if (b.mi_onBatsman1 != m.mi_batsman1) [[unlikely]] {
        m.ChooseTactics();
        return;
    }
    const AtCrease& first = b.m_onStrike[0];
    const AtCrease& second = b.m_onStrike[1];
    m.SetOneDayAggression(in, b.mi_bowlerSlot, *first.mp_strikerMp, first.mi_strikerPos, *second.mp_strikerMp,
                          second.mi_strikerPos);
}

}  // namespace

void Match::SetOneDayAggression(const Innings& in, int bowlerSlot, MatchPlayer& first, int firstPos,
                                MatchPlayer& second, int secondPos) {
    const float base = OneDayAggression(*this, in);
    // As std::clamp to 0..100, NaN included.
    auto clamped = [](float a) { return std::min(std::max(a, 0.0f), 100.0f); };
    // Tail-enders stay in with the batsman at the other end until the last
    // fifth of the overs, then swing the bat; the rest take the base.
    constexpr float TAIL_STAYS = -25.0f;
    constexpr float TAIL_SWINGS = 8.0f;
    constexpr int FIRST_TAIL_ENDER = 8;
    const float rest = clamped(base);
    auto set = [&](MatchPlayer& batsman, int pos) {
        float a = rest;
        if (pos >= FIRST_TAIL_ENDER) {
            const bool lastFifth = in.mi_legalBalls * 5 >= mi_length * 6 * 4;
            a = clamped(base + (lastFifth ? TAIL_SWINGS : TAIL_STAYS));
        }
        batsman.mf_aggression[bowlerSlot] = a;
    };
    set(first, firstPos);
    set(second, secondPos);
}

// Flattened: the delivery's checks run inline, once a ball.
[[gnu::flatten]] void Match::PlayBall() {
    if (mi_playState != PLAY_IN_PLAY) return;
    if (IsFirstClass()) {
        if (!TacticsStand()) ChooseTactics();
        StageDelivery();
    } else {
        // One-day captains set the aggression every ball, from nothing the staging changes.
        StageDelivery();
        ChooseOneDayTactics(*this);
    }
    CheckExtras();
    shot::PlayShotOf(*this);
    Field();
    EndOfBall();
}

const char* DismissalText(int32_t howOut) {
    switch (howOut) {
        case HOWOUT_BATTING:
            return "not out";
        case HOWOUT_BOWLED:
            return "bowled";
        case HOWOUT_CAUGHT:
            return "caught";
        case HOWOUT_LBW:
            return "lbw";
        case HOWOUT_STUMPED:
            return "stumped";
        case HOWOUT_RUN_OUT:
            return "run out";
        default:
            return "";
    }
}

}  // namespace ravel
