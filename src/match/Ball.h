// The state of the ball being played: the delivery, the shot and the
// fielding, rewritten for every ball and read by the steps after them; and
// what the ball keeps from ball to ball (BallCaches), behind one door.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "match/AnimScript.h"
#include "match/Commentary.h"
#include "world/Player.h"

namespace ravel {

// Intent codes, most cautious first.
enum IntentCode : int32_t {
    INTENT_BLOCK = 19000,
    INTENT_CAUTIOUS = 19001,
    INTENT_NORMAL = 19002,
    INTENT_ATTACK = 19003,
    INTENT_SLOG = 19004,
};

// Ball outcome codes; 300..600 are dismissals.
enum BallOutcome : int32_t {
    OUTCOME_RUNS = 0,
    OUTCOME_NO_BALL = 180,
    OUTCOME_WIDE = 181,
    OUTCOME_BYES = 298,
    OUTCOME_BOWLED = 320,
    OUTCOME_LBW = 330,
    OUTCOME_STUMPED = 345,
    OUTCOME_CAUGHT = 400,
    OUTCOME_RUN_OUT_STRIKER = 490,
    OUTCOME_RUN_OUT_NON_STRIKER = 491,
};
inline bool IsDismissal(int32_t outcome) {
    return outcome >= 300 && outcome <= 600;
}

// How-out codes of a batting record.
enum HowOut : int32_t {
    HOWOUT_BATTING = -1,
    HOWOUT_DID_NOT_BAT = 0,
    HOWOUT_BOWLED = 1,
    HOWOUT_CAUGHT = 2,
    HOWOUT_LBW = 3,
    HOWOUT_STUMPED = 4,
    HOWOUT_RUN_OUT = 5,
};
// The way a batsman's innings ended in a word: "not out", "bowled"...;
// empty when he did not bat or for an unknown code.
const char* DismissalText(int32_t howOut);
// "b", "c", "lbw", "st", "run out", the rarer dismissals 6 to 11 and "Not
// Out"; a single blank for 0 and unknown codes.
const char* DismissalShortText(int32_t howOut);

// How the bat met the ball: what the fielding takes over from the shot.
enum Contact : int32_t {
    CONTACT_NONE = 0,  // left alone, or beaten and through to the keeper
    CONTACT_CLEAN = 1,
    CONTACT_MISHIT = 2,  // poor contact, often in the air
    CONTACT_EDGE = 3,    // outside edge towards the keeper and slips
    CONTACT_PADS = 4,    // off the pads: leg byes possible
};

// One random number shared by several choices of a ball: each takes the
// share of its bits that it needs with a multiply and leaves the fraction to
// the next, so that a ball draws once where it drew for each choice. The
// delivery's spread, its extras, its movement and the leave share one; the
// intent, the stroke and the contact another.
class SharedDraw {
public:
    SharedDraw() = default;
    explicit SharedDraw(uint32_t bits) : m_bits(bits) {}
    // Below n (n > 0), from the bits left.
    int Below(int n) {
        const uint64_t scaled = static_cast<uint64_t>(m_bits) * static_cast<uint32_t>(n);
        m_bits = static_cast<uint32_t>(scaled);
        return static_cast<int>(scaled >> 32);
    }
    // In [0, 1), from the bits left.
    float Unit() const { return static_cast<float>(m_bits >> 8) * 0x1p-24f; }

private:
    uint32_t m_bits = 0;
};

// Whether a delivery of a movement and a length moves enough to be left
// alone: always, or on a draw from what is left of the delivery's draw.
bool DeliveryMoves(SharedDraw& draw, int movement, int length);

inline constexpr int INTENTS = 5;
inline constexpr int FIELD_FIGURES = 9;  // fielders besides the bowler and the keeper

struct Player;
struct PlanBall;
struct MatchPlayer;
struct BatsmanFigures;
struct Innings;
// Weighted sum of the striker's four core batting skills for a stroke.
float StrokeSkill(const Player& player, int stroke);
// The three risk figures of a stroke of that skill against a delivery.
void StrokeRisks(float skill, float quality, float bounce, float eye, std::array<float, 3>& risk);

// One of the fielding side as the fielding takes him, by side slot; the
// skills are a player's own, which do not change during a match.
struct SlotFielder {
    int32_t mi_player = -1;
    int32_t mi_fieldSkill = 0;  // 0..100
    int32_t mi_keepSkill = 0;   // not below 0
    float mf_stopSkill = 0.0f;  // the reach his fielding adds to a stop
    float mf_edgeReach = 0.0f;  // how far across an edge's line he reaches
};

// One who may get to the ball off the bat: the keeper, the bowler or one of
// the nine fielders, as he stands for this ball.
struct FieldCandidate {
    int32_t mi_player = -1;
    int32_t mi_catchSkill = 0;  // the keeper catches with his keeping skill
};

// Where the candidates stand, in lanes of four for the searches along a
// ball's line (Fielding.cpp): each place less the striker's crease, four
// times the reach his fielding adds to a stop (the search works in quarter
// pixels across the line), his catching reach before the ball's hang time,
// and how far across the line of an edge flying past him he can reach (the
// keeper with his gloves furthest). The last lane is empty and stands far off.
struct CandidateLanes {
    static constexpr int COUNT = FIELD_FIGURES + 3;
    alignas(16) std::array<float, COUNT> mf_x{};
    alignas(16) std::array<float, COUNT> mf_y{};
    alignas(16) std::array<float, COUNT> mf_stopReach4{};
    alignas(16) std::array<float, COUNT> mf_catchReach{};
    alignas(16) std::array<float, COUNT> mf_edgeReach{};

    GroundPoint At(int i) const { return {mf_x[i], mf_y[i]}; }
};
inline constexpr uint32_t EVERY_CANDIDATE = (1u << (FIELD_FIGURES + 2)) - 1u;  // all but the empty lane

// The searches along a ball's line, the candidates four at a time; each picks
// what a search one candidate at a time would. StopOnLine: of the candidates
// whose stopping reach, (10 + along / 4 + skill reach) * pace, covers the line
// from the bat on dir somewhere past the bat and no further than furthest,
// the nearest along it (the first of equals); -1 for none, along how far.
int StopOnLine(const CandidateLanes& lanes, GroundPoint dir, float furthest, float pace, float& along);
// The candidate who gets to an edge flying from the bat on dir and carrying
// that far: of those it passes within their edge reach, the first along its
// line (the first of equals); -1 for none, along and across how far from the
// bat it passed him.
int EdgeCatcher(const CandidateLanes& lanes, GroundPoint dir, float carry, float& along, float& across);
// A bit for every candidate who may be within catching reach (his own plus
// hang, hang not negative) of a ball coming down at land; those left out are not.
uint32_t UnderCatch(const CandidateLanes& lanes, GroundPoint land, float hang);
// A bit for every candidate who may be the nearest to stop, distances worked
// as GroundDistance works them: the nearest, and all as near, are among them.
uint32_t NearestTo(const CandidateLanes& lanes, GroundPoint stop);

// The nine places of one field setting as worked out for the ground view.
struct PlacedField {
    const void* mp_builtIn = nullptr;  // the built-in field that filled its gaps; nullptr not worked out yet
    std::array<GroundPoint, FIELD_FIGURES> m_at{};
    std::array<int32_t, FIELD_FIGURES> mi_position{};  // FieldPosition table positions, -1 built in
    std::array<float, FIELD_FIGURES> mf_fromBat{};     // how far each stands from the striker's crease
};

// A place less the striker's crease, and how far that is.
inline GroundPoint FromBat(GroundPoint at) {
    return {at.x - STRIKER_CREASE.x, at.y - STRIKER_CREASE.y};
}
inline float DistanceFromBat(GroundPoint at) {
    return GroundDistance(FromBat(at), {0.0f, 0.0f});
}

inline constexpr int EFFORTS = 11;  // a plan ball's effort, 0..10
inline constexpr int BOWLER_SLOTS = FIELD_FIGURES + 2;

// A bowler's chances of a no ball and a wide by effort, before the extras he
// has already bowled, for the bowling type, skill and kind of match they
// were worked out for.
// The lines a ball's draw of 0..1000 falls below for a no ball, and for a
// no ball or a wide, with the chance of a no ball.
struct ExtrasLines {
    float mf_noBallChance = 0.0f;
    float mf_noBallLine = 0.0f;
    float mf_eitherLine = 0.0f;
};

struct ExtrasOdds {
    int32_t mi_type = INT32_MIN;
    float mf_skill = -1.0f;
    uint8_t mb_firstClass = 0;
    // By effort; NaN for odds not yet worked out.
    std::array<float, EFFORTS> mf_noBall{};
    std::array<float, EFFORTS> mf_wide{};
    // And their lines by effort with the no balls and wides he has bowled
    // already (the two counts side by side as in BowlerFigures), NaN chances
    // for lines not yet worked out.
    std::array<int32_t, 2> mi_extrasAt{INT32_MIN, INT32_MIN};
    std::array<ExtrasLines, EFFORTS> m_lines{};
};

// The pair at the crease as a ball is bowled, seen from the striker: his
// side's record (whose eye EndOfBall raises), his figures and player, and
// the batting positions and players of both.
struct AtCrease {
    const Player* mp_striker = nullptr;
    MatchPlayer* mp_strikerMp = nullptr;
    const BatsmanFigures* mp_strikerFigures = nullptr;
    int32_t mi_strikerPos = 0;
    int32_t mi_nonStrikerPos = 1;
    int32_t mi_strikerPlayer = -1;
    int32_t mi_nonStrikerPlayer = -1;
    uint8_t mb_leftHander = 0;
};

// An over's runs, wickets, bowling slot and the innings total at its end.
struct OverRecord {
    int32_t mi_runs = 0;
    int32_t mi_wickets = 0;
    int32_t mi_bowler = -1;  // bowling-record slot
    int32_t mi_total = 0;    // innings total at the end of the over
};

struct Partnership;
struct PlaySession;

// Where a ball is booked (Outcome.cpp): the records of the innings, of the
// pair at the crease, the partnership and the session, found for the
// indices below and kept while they stand (the bowler, who changes every
// over, is found ball by ball). They point into the match by index only, so
// the indices alone tell when they are stale.
struct BookStage {
    int32_t mi_innings = INT32_MIN;
    int32_t mi_batsman1 = -1;
    int32_t mi_batsman2 = -1;
    int32_t mi_wickets = -1;
    int32_t mi_session = -1;
    Innings* mp_innings = nullptr;
    BatsmanFigures* mp_first = nullptr;  // the figures of mi_batsman1
    BatsmanFigures* mp_second = nullptr;
    Partnership* mp_partnership = nullptr;
    PlaySession* mp_session = nullptr;
};

// Each slot's last spell in the current innings, for BowlerReadiness: the
// over list is taken in as it grows rather than rescanned.
struct SpellBook {
    int32_t mi_innings = -1;
    int32_t mi_overs = 0;                 // overs of the list taken in
    OverRecord m_last{};                  // the last of them, to tell a list rewritten
    std::array<int32_t, 2> mi_spellAt{};  // spell of the last two overs' bowlers, by parity
    std::array<int32_t, BOWLER_SLOTS> mi_lastOver{};
    std::array<int32_t, BOWLER_SLOTS> mi_spellOvers{};  // ending at mi_lastOver; 0 not bowled
};

// In a match over days the batting side's tactics hang on the situation
// they were last chosen for: the bowler and the two batsmen in (a batting
// order changes only for batsmen still to come in, or by a user, whose
// side the captains leave alone), so that a captain sets them as each
// over starts and as a new batsman comes in; and late in the match on the
// lead (the innings' total, the other innings being over), the time and
// the wickets left too, though in a computer match the lead may grow up
// to the next line the choice is drawn by. One-day captains set them every
// ball. Match::TacticsStand tells whether they stand, or keeps the new
// situation for the choice about to be made.
struct TacticsSituation {
    // These four first, in this order: TacticsStand compares them as two pairs.
    int32_t mi_innings = -1;
    int32_t mi_bowler = -1;
    int32_t mi_batsman1 = -1;
    int32_t mi_batsman2 = -1;
    int32_t mi_humanSides = 0;
    int32_t mi_total = 0;      // late in a match over days only, as the rest
    int32_t mi_totalUpTo = 0;  // and the totals from there the choice stands for
    int32_t mi_oversLeft = 0;
    int32_t mi_wickets = 0;
    int32_t mi_dayIndex = 0;
    int32_t mi_saving = 0;
    float mf_pitchWear = 0.0f;
};
static_assert(offsetof(TacticsSituation, mi_bowler) == offsetof(TacticsSituation, mi_innings) + 4 &&
              offsetof(TacticsSituation, mi_batsman1) == offsetof(TacticsSituation, mi_innings) + 8 &&
              offsetof(TacticsSituation, mi_batsman2) == offsetof(TacticsSituation, mi_innings) + 12);

// What changed, for Match::Forget: each drops what the ball keeps of it.
// The figures kept under a key (the weather, the bounce, the wear, a
// bowler's odds of extras, a striker's skills) see their own changes ball by
// ball; the door is for what no key sees.
enum class BallChange : uint8_t {
    FIELD,       // a field setting edited in place: its places, guards and candidates
    PLAN,        // a bowler's plan: the look-up of its ball's field
    PLAYERS,     // a player's record, or who plays in a slot or at a position
    CONDITIONS,  // the weather, the pitch or the climate
    HOURS,       // the day's hours of play or its session: when a break may be due
    INNINGS,     // a new innings: who is on, the books, spells, lead, tactics
    EVERYTHING,
};

// What the ball keeps from ball to ball, each under the key it was worked out
// for, gathered behind one door: Forget drops what a change makes stale, and
// the ball works it out again when it next needs it. Dropping all of it
// before every ball plays the same cricket (match_bench --forget-caches).
struct BallCaches {
    // The weather's effect on a delivery by bowling type, for the climate and
    // roll of the day; the pitch's bounce on its quality.
    int32_t mi_weatherKey = -1;
    int32_t mi_weatherCode = 0;
    std::array<float, BOWL_TYPES> mf_weatherFactor{};
    float mf_bounceKey = std::numeric_limits<float>::quiet_NaN();  // the bounce the factor was worked out for
    float mf_bounceFactor = 1.0f;
    // The bowler as StageDelivery found him for CheckExtras: his side slot,
    // record and player, and what his bowling type makes of the delivery:
    // the type (0 for none), its row of the weather's factors, its factor on
    // the quality in the first ten overs, the built-in field for it in this
    // kind of match, and his odds of extras, kept for this type and kind of
    // match. For the plan ball he bowls next, see BallState.
    int32_t mi_bowlerSlot = 0;
    MatchPlayer* mp_bowlerMp = nullptr;
    const Player* mp_bowler = nullptr;
    int32_t mi_onBowlType = 0;
    int32_t mi_onTypeIndex = 0;
    float mf_onEarlyFactor = 1.0f;
    uint8_t mb_onSpinner = 0;
    const void* mp_onBuiltIn = nullptr;
    ExtrasOdds* mp_onExtrasOdds = nullptr;
    std::array<ExtrasOdds, BOWLER_SLOTS> m_extrasOdds{};  // by the bowler's side slot
    int32_t mi_guardSetup = INT32_MIN;                    // the field the guards below were found for
    uint8_t mi_guards = 0;                // bits: the field guards a leg glance, a hook square, a hook fine
    std::vector<uint8_t> mv_fieldGuards;  // the same for every field met, by FieldSetup table position + 1
    // Who is on, kept from ball to ball: the bowler, and each of the pair at
    // the crease as the striker, by side slot, batting position and player.
    // Worked out again when the match, the world's player table, the innings,
    // the bowler or the pair change (StageDelivery), and every ball of the
    // user's match; but for the bowler's type and the batsmen's hands, what
    // the players are like is read ball by ball.
    const void* mp_onMatch = nullptr;
    const Player* mp_onPlayers = nullptr;
    int32_t mi_onInnings = -1;
    int32_t mi_onBowler = -1;
    int32_t mi_onBatsman1 = -1;
    int32_t mi_onBatsman2 = -1;
    std::array<AtCrease, 2> m_onStrike{};  // with the first of the pair on strike, and the second
    // The pitch's bounce and wear on the risks of a stroke.
    float mf_riskBounceKey = std::numeric_limits<float>::quiet_NaN();
    float mf_riskBounceFactor = 1.0f;
    float mf_wearKey = std::numeric_limits<float>::quiet_NaN();   // the pitch wear the factors are for
    std::array<float, 4> mf_wearFactors{1.0f, 1.0f, 1.0f, 1.0f};  // its factors on the risks, by WEAR_...
    // A striker's figures for each stroke, by its offset from STROKE_LEAVE (a
    // leave as a forward defence): its skill and the parts of the three risks
    // that hang on it alone. Kept for the pair at the crease, each worked out
    // again when the striker or his four core skills change.
    static constexpr int STROKE_OFFSETS = 16;  // the thirteen codes, and room to work four at a time
    struct StrikerStrokes {
        const Player* mp_player = nullptr;
        std::array<int32_t, 4> mi_skills{-1, -1, -1, -1};  // none matches a striker without a player
        int32_t mi_reading = -1;                           // his seventh skill, and what it adds to
        int32_t mi_readingRaise = 0;                       // his chance of playing at a ball
        alignas(16) std::array<float, STROKE_OFFSETS> mf_skill{};
        alignas(16) std::array<float, STROKE_OFFSETS> mf_beatenRisk{};
        alignas(16) std::array<float, STROKE_OFFSETS> mf_outsideRisk{};
        alignas(16) std::array<float, STROKE_OFFSETS> mf_mishitRisk{};
        alignas(16) std::array<float, STROKE_OFFSETS> mf_class{};  // rules::ClassFactor of each skill
    };
    std::array<StrikerStrokes, 2> m_strikerStrokes{};
    uint8_t mi_strokesReplaced = 0;  // the one of the two to give up next
    // The nine fielders' places (as for a right-hander) and side slots.
    std::array<GroundPoint, FIELD_FIGURES> m_fielders{};
    std::array<float, FIELD_FIGURES> mf_fielderFromBat{};
    std::array<int32_t, FIELD_FIGURES> mi_fielderSlot{};
    std::array<int32_t, FIELD_FIGURES> mi_fielderPosition{};  // FieldPosition table positions, -1 built in
    int32_t mi_placedSetup = -2;  // the field the places above were worked out for
    // Every field used so far in the match, by FieldSetup table position + 1
    // (0 the built-in field): a field comes round again with the bowler and
    // the striker, its places do not change.
    std::vector<PlacedField> mv_placedFields;
    int32_t mi_slotsKey = -1;        // bowler and keeper slots the fielders' slots were given for
    int32_t mi_setupId = INT32_MIN;  // the plan ball's field id last looked up, and its table position
    int32_t mi_setupPos = -1;
    const void* mp_placedBuiltIn = nullptr;
    // The candidates change with the places, the bowler and the keeper, not
    // with the ball: UpdateFieldCandidates works them out again, or takes
    // them up from m_keptCandidates, when its key changes; new places clear
    // the key.
    std::array<FieldCandidate, FIELD_FIGURES + 2> m_candidates{};
    CandidateLanes m_lanes;
    int32_t mi_candidatesKey = -1;
    std::array<SlotFielder, FIELD_FIGURES + 2> m_slotFielders{};  // the fielding side of innings
    int32_t mi_slotFieldersInnings = -1;                          // (index * 2 + 1 for the first side)
    int32_t mi_keepSkill = 0;
    uint8_t mb_keeperUp = 0;  // the keeper stands up to this bowler
    // The candidates of the last four bowlers and their fields (a captain
    // rings the changes among four or five), taken up again when a bowler
    // comes back for his next over; a new fielding side drops them.
    struct KeptCandidates {
        int32_t mi_key = -1;  // as mi_candidatesKey; -1 none kept
        int32_t mi_placedSetup = -2;
        const void* mp_placedBuiltIn = nullptr;
        int32_t mi_keepSkill = 0;
        uint8_t mb_keeperUp = 0;
        std::array<FieldCandidate, FIELD_FIGURES + 2> m_candidates{};
        CandidateLanes m_lanes;
    };
    std::array<KeptCandidates, 4> m_keptCandidates{};
    int32_t mi_keptNext = 0;  // the one a new bowler's candidates replace, in turn
    // Of the match as it plays (MatchStep.cpp, Outcome.cpp, MatchInnings.cpp,
    // Captain.cpp). Before mi_quietUntil, a minute of the day, no break or
    // close is due, for the session and the day's hours as they stood when it
    // was worked out; 0 to look. The rain class of the climate and month in
    // mi_rainKey. (The bowler an innings last found in its bowling order is
    // kept with the innings, Innings::mi_orderedBowler: the play loop reads
    // it every ball from the innings it holds.)
    int32_t mi_quietUntil = 0;
    int32_t mi_rainKey = -1;
    int32_t mi_rainClass = 0;
    BookStage m_books{};
    SpellBook m_spells{};
    // The batting lead from the other innings than mi_leadInnings.
    int32_t mi_leadInnings = -1;
    int32_t mi_leadBefore = 0;
    TacticsSituation m_tactics{};

    void Forget(BallChange change);
};

// The ball being played, rewritten for every ball and read by the steps
// after it, with what it keeps from ball to ball (BallCaches). The striker's
// fields, as StageDelivery found them for PlayShot, are good for the one ball
// only.
struct BallState : AtCrease, BallCaches {
    // Delivery.
    int32_t mi_length = 8001;
    int32_t mi_movement = 9001;
    int32_t mi_effort = 5;
    int32_t mi_bowlType = 0;
    float mf_skill = 0.0f;
    int32_t mi_spread = 2;
    float mf_quality = 0.0f;
    float mf_noBallChance = 0.0f;
    uint8_t mb_movementFlag = 0;
    // What is left of the delivery's draw after the movement, for the leave
    // of this ball alone (CheckExtras sets it, PlayShot takes it).
    SharedDraw m_deliveryDraw;
    uint8_t mb_deliveryDrawn = 0;
    uint8_t mb_illegal = 0;
    int32_t mi_runs = 0;         // runs of the ball
    int32_t mi_fieldSetup = -1;  // FieldSetup table position used for this ball, -1 the built-in field
    // The bowler staged for CheckExtras (BallCaches holds who he is), and the
    // plan ball he bowls next (nullptr none) with the step after it. Good for
    // the one ball only.
    uint8_t mb_staged = 0;
    const PlanBall* mp_planBall = nullptr;
    int32_t mi_nextPlanStep = 0;
    int32_t* mp_planStep = nullptr;  // where the bowler keeps his step against the striker
    Innings* mp_innings = nullptr;
    uint8_t mb_shotStaged = 0;
    // Shot.
    int32_t mi_intentValue = 0;
    int32_t mi_intentDraw = 0;  // the random number that chose the intent
    int32_t mi_intent = INTENT_NORMAL;
    int32_t mi_stroke = STROKE_LEAVE;
    float mf_strokeSkill = 0.0f;
    std::array<float, 3> mf_risk{};
    int32_t mi_strokeFlag = 0;
    float mf_energy = 100.0f;
    const float* mp_intentWeight = nullptr;  // the intent distribution of this ball, INTENTS weights
    const float* mp_intentSum = nullptr;     // and their running sums, from a fixed table
    int32_t mi_contact = CONTACT_NONE;
    uint8_t mb_aerial = 0;  // the ball goes in the air off the bat
    float mf_power = 0.0f;  // 0..1.5 of a full hit
    int32_t mi_bearing = 0;
    uint8_t mb_appeal = 0;
    // Fielding: the keeper's slot for this ball (the places, slots and
    // candidates are kept, BallCaches).
    int32_t mi_keeperSlot = 0;
    int32_t mi_fielder = -1;        // player id of the fielder involved
    int32_t mi_fielderFigure = -1;  // ground figure of that fielder
    uint8_t mb_dropped = 0;
    uint8_t mb_overthrow = 0;
    // How far from the striker's crease along its bearing the ball finishes
    // (BallEnd); below 0 in the keeper's gloves.
    float mf_endDistance = -1.0f;
    // Animation ticks of this ball.
    int32_t mi_runUpTick = 0;
    int32_t mi_releaseTick = 0;
    int32_t mi_pitchTick = 0;
    int32_t mi_arriveTick = 0;
    int32_t mi_fieldTick = 0;
    GroundPoint m_pitchPoint{};
    GroundPoint m_arrivePoint{};
    // The ball's script while it is being recorded (matches with a human side).
    BallAnimScript m_script;
    uint8_t mb_recording = 0;
};

// The ball's bearing (0..359) as the picture shows it: a left-hander's
// strokes are mirrored.
inline int PictureBearing(const BallState& b) {
    return b.mb_leftHander && b.mi_bearing > 0 ? 360 - b.mi_bearing : b.mi_bearing;
}

// Where the ball finishes on the ground picture. Worked out when a watched
// ball's script and record ask for it, not for every ball.
inline GroundPoint BallEnd(const BallState& b) {
    return b.mf_endDistance < 0.0f ? KEEPER_STAND_BACK
                                   : PointAtWholeBearing(STRIKER_CREASE, PictureBearing(b), b.mf_endDistance);
}

}  // namespace ravel
