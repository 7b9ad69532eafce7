// The end of a ball: its time, extras, runs or the wicket, the batsmen's eye,
// partnership and batsman milestones, and for a watched match the ball's
// record and animation script.
#include <algorithm>
#include <iterator>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "match/Match.h"
#include "match/MatchServices.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {

namespace {

int BallSeconds(int bowlType) {
    static const int SECONDS[BOWL_TYPES] = {35, 42, 40, 40, 35, 30, 30};
    return IsBowlType(bowlType) ? SECONDS[bowlType] : 40;
}

}  // namespace

// The striker's eye after a ball, the fast form of rules::RaiseEyes: sharper
// against this bowler, a little against all, none past ten. Each eye comes
// out as std::min(eye + step, 10.0f) gives it; minps(ten, x) is that minimum, lane by lane. The eleven
// go in three overlapping fours, all read before any is written: the one
// eye in two of them comes out the same from both.
void RaiseEyes(std::array<float, SQUAD_SIZE>& eyes, int bowlerSlot) {
    float& own = eyes[bowlerSlot];
    // Looked up and taken to 10 by minss, not branched on: the striker, and
    // so the eye, changes with the runs.
    static constexpr float RISE[2] = {0.13f, 0.11f};
    const float raised = own + RISE[own >= 5.0f ? 1 : 0];
#if defined(__SSE__)
    static_assert(SQUAD_SIZE > 8 && SQUAD_SIZE <= 12);
    constexpr int LAST = SQUAD_SIZE - 4;
    const __m128 step = _mm_set1_ps(0.1f), ten = _mm_set1_ps(10.0f);
    const float ownAfter = _mm_cvtss_f32(_mm_min_ss(ten, _mm_set_ss(raised)));
    const __m128 first = _mm_loadu_ps(&eyes[0]), second = _mm_loadu_ps(&eyes[4]),
                 last = _mm_loadu_ps(&eyes[LAST]);
    _mm_storeu_ps(&eyes[LAST], _mm_min_ps(ten, _mm_add_ps(last, step)));
    _mm_storeu_ps(&eyes[4], _mm_min_ps(ten, _mm_add_ps(second, step)));
    _mm_storeu_ps(&eyes[0], _mm_min_ps(ten, _mm_add_ps(first, step)));
#else
    const float ownAfter = std::min(raised, 10.0f);
    for (float& eye : eyes) eye = std::min(eye + 0.1f, 10.0f);
#endif
    own = ownAfter;
}

namespace {

// DirectionIndex of each picture bearing 0..359, looked up for every
// scoring stroke.
const std::array<uint8_t, 360> DIRECTION_OF_BEARING = [] {
    std::array<uint8_t, 360> direction{};
    for (int bearing = 0; bearing < 360; ++bearing)
        direction[bearing] = static_cast<uint8_t>(DirectionIndex(bearing));
    return direction;
}();

int DirectionOf(int pictureBearing) {
    return static_cast<uint32_t>(pictureBearing) < DIRECTION_OF_BEARING.size()
               ? DIRECTION_OF_BEARING[pictureBearing]
               : DirectionIndex(pictureBearing);
}

// Runs off the bat the books take: none to six but five.
bool IsBookedRuns(int runs) {
    return static_cast<uint32_t>(runs) <= 6u && runs != 5;
}

}  // namespace

const char* DismissalShortText(int32_t howOut) {
    static const char* const TEXTS[] = {"b",          "c",
                                        "lbw",        "st",
                                        "run out",    "handled ball",
                                        "hit wicket", "hit ball twice",
                                        "obst field", "timed out",
                                        "retired out"};
    if (howOut == HOWOUT_BATTING) return "Not Out";
    if (howOut >= HOWOUT_BOWLED && howOut <= static_cast<int32_t>(std::size(TEXTS))) return TEXTS[howOut - 1];
    return " ";
}

void Match::SwapStrike() {
    mi_striker = mi_striker != mi_batsman1 ? mi_batsman1 : mi_batsman2;
}

// The records a ball books to, for the match's indices as they stand.
// Out of line: the indices change at a wicket or a new session.
[[gnu::noinline]] static void RestageBooks(Match& m) {
    BookStage& s = m.Ball().m_books;
    s.mi_innings = m.mi_currentInnings;
    s.mi_batsman1 = m.mi_batsman1;
    s.mi_batsman2 = m.mi_batsman2;
    s.mi_session = m.mi_sessionNumber;
    Innings& in = m.CurrentInnings();
    s.mp_innings = &in;
    s.mi_wickets = in.Wickets();
    s.mp_first = &in.m_batsmen[SquadSlot(m.mi_batsman1)];
    s.mp_second = &in.m_batsmen[SquadSlot(m.mi_batsman2)];
    s.mp_partnership = &in.m_partnerships[SquadSlot(s.mi_wickets)];
    s.mp_session = &m.CurrentSession();
}

// The books of the ball as they stand, s being the ball's (m.Ball().m_books):
// the play passes the ball it holds, and reads them without going through
// the match again.
static inline const BookStage& StagedBooks(Match& m, const BookStage& s) {
    if (s.mi_innings != m.mi_currentInnings ||
        PackedPair(s.mi_batsman1, s.mi_batsman2) != PackedPair(m.mi_batsman1, m.mi_batsman2) ||
        s.mi_wickets != s.mp_innings->mi_wickets || s.mi_session != m.mi_sessionNumber) [[unlikely]]
        RestageBooks(m);
    return s;
}

// The striker's figures: one of the pair's, picked without a branch on
// which, or for a striker set apart from them, his own.
static inline BatsmanFigures& StrikerFigures(Match& m, const BookStage& s) {
    const int32_t pair[2] = {s.mi_batsman1, s.mi_batsman2};
    const int at = m.mi_striker == pair[0] ? 0 : 1;
    if (pair[at] != m.mi_striker) [[unlikely]]
        return s.mp_innings->m_batsmen[SquadSlot(m.mi_striker)];
    BatsmanFigures* const figures[2] = {s.mp_first, s.mp_second};
    return *figures[at];
}

// The ball's time: at the crease for both batsmen, in the partnership and
// in the session.
static inline void BookBallTime(Match& m, const BookStage& s) {
    const int seconds = m.mi_ballSeconds;
    s.mp_first->mi_seconds += seconds;
    s.mp_second->mi_seconds += seconds;
    s.mp_partnership->mi_seconds += seconds;
    s.mp_session->mi_seconds += seconds;
}

// Books what every scoring routine shares: time at the crease, the
// partnership, the session and the bowler's runs; and the strike. Returns
// the striker's figures. Only a legal ball counts in the session's balls.
static inline BatsmanFigures& BookRuns(Match& m, const BookStage& s, int runs, bool swap, bool legal) {
    BatsmanFigures& striker = StrikerFigures(m, s);
    ++striker.mi_scored[runs];
    s.mp_innings->mi_total += runs;
    if (runs > 0) {
        const BallState& b = m.Ball();
        striker.mi_directionRuns[DirectionOf(PictureBearing(b))] += runs;
        BowlerFigures& bowler = s.mp_innings->m_bowlers[SquadSlot(m.mi_bowler)];
        bowler.mi_runs += runs;
        bowler.mi_spellRuns += runs;
        bowler.mi_overRuns += runs;
    }
    Partnership& p = *s.mp_partnership;
    if (runs != 0 || !p.AddDot(striker.mi_player)) p.AddRuns(striker.mi_player, runs);
    BookBallTime(m, s);
    PlaySession& session = *s.mp_session;
    session.mi_runs += runs;
    if (legal) ++session.mi_balls;
    if (swap) m.SwapStrike();
    return striker;
}
// A no ball is not one of the session's balls.
static inline BatsmanFigures& BookRuns(Match& m, const BookStage& s, int runs, bool swap) {
    return BookRuns(m, s, runs, swap, !m.mb_noBall);
}

void Match::ScoreDot() {
    BookRuns(*this, StagedBooks(*this, m_ball->m_books), 0, false);
}
void Match::ScoreOne() {
    BookRuns(*this, StagedBooks(*this, m_ball->m_books), 1, true);
}
void Match::ScoreTwo() {
    BookRuns(*this, StagedBooks(*this, m_ball->m_books), 2, false);
}
void Match::ScoreThree() {
    BookRuns(*this, StagedBooks(*this, m_ball->m_books), 3, true);
}
void Match::ScoreFour() {
    BookRuns(*this, StagedBooks(*this, m_ball->m_books), 4, false);
}
void Match::ScoreSix() {
    BookRuns(*this, StagedBooks(*this, m_ball->m_books), 6, false);
}

// An extra of one run: no ball, wide or bye.
static void BookExtra(Match& m, int32_t& counter, bool againstBowler, int32_t BowlerFigures::*bowlerCount) {
    const BookStage& s = StagedBooks(m, m.Ball().m_books);
    ++counter;
    ++s.mp_innings->mi_total;
    if (againstBowler) {
        BowlerFigures& bowler = s.mp_innings->m_bowlers[SquadSlot(m.mi_bowler)];
        ++bowler.mi_runs;
        ++(bowler.*bowlerCount);
        ++bowler.mi_spellRuns;
        ++bowler.mi_overRuns;
    }
    s.mp_partnership->AddRuns(-1, 1);
    BookBallTime(m, s);
    ++s.mp_session->mi_runs;
}

// A ball with extras, a wicket or runs off the bat the books do not take;
// returns the batsman who scored off the bat, if any. Out of line: one ball
// in ten or so comes here.
[[gnu::noinline]] static BatsmanFigures* BookOddBall(Match& m, Innings& in) {
    BallState& b = m.Ball();
    if (b.mb_recording &&
        (m.mi_ballOutcome == OUTCOME_RUN_OUT_STRIKER || m.mi_ballOutcome == OUTCOME_RUN_OUT_NON_STRIKER)) {
        bool striker = m.mi_ballOutcome == OUTCOME_RUN_OUT_STRIKER;
        int t = b.mi_fieldTick + 30;
        GroundPoint from = striker ? GroundPoint{391.0f, 273.0f} : GroundPoint{391.0f, 305.0f};
        int ticks =
            static_cast<int>(GroundDistance(from, PAVILION) / 0.8f);  // a walk off at 0.08 per tick tenth
        b.m_script.AddMove(striker ? FIG_STRIKER : FIG_NON_STRIKER, t, t + ticks, from.x, from.y, PAVILION.x,
                           PAVILION.y);
        AnimEvent& ground = b.m_script.AddMove(FIG_BALL, b.mi_fieldTick + 20, b.mi_fieldTick + 30, -1.0f,
                                               -1.0f, 376.0f, 263.0f);
        ground.mi_extra[0] = 3;
        ground.mi_extra[1] = 270;
        b.m_script.AddMarker(ANIM_SCORE_AFTER, b.mi_fieldTick + 25);
        b.m_script.AddMarker(striker ? ANIM_STUMPS_END1 : ANIM_STUMPS_END2, b.mi_fieldTick + 20);
    }

    int outcome = m.mi_ballOutcome;
    if (outcome == OUTCOME_NO_BALL || m.mb_noBall)
        BookExtra(m, in.mi_noBalls, true, &BowlerFigures::mi_noBalls);
    if (outcome == OUTCOME_WIDE || m.mb_wide) BookExtra(m, in.mi_wides, true, &BowlerFigures::mi_wides);
    if (outcome == OUTCOME_BYES) {
        BookExtra(m, Rand() % 10 < 6 ? in.mi_legByes : in.mi_byes, false, nullptr);
        m.SwapStrike();
    }
    if (IsDismissal(outcome)) {
        m.Dismiss(outcome);
        return nullptr;
    }
    // Five books nothing here; one and three change ends.
    const int runs = b.mi_runs;
    if (outcome != OUTCOME_RUNS || !IsBookedRuns(runs)) return nullptr;
    BatsmanFigures& striker = BookRuns(m, StagedBooks(m, m.Ball().m_books), runs, (runs & 1) != 0);
    return runs > 0 ? &striker : nullptr;
}

// The partnership's steps reached and not yet reported. Out of line, as
// the batsman's milestone below: few balls report one.
[[gnu::noinline]] static void ReportPartnershipSteps(Match& m, Partnership& p, int wickets) {
    for (int step = p.mi_lastMilestone / 50;
         step < PARTNERSHIP_STEPS && p.mi_lastMilestone == 50 * step && p.mb_reached[step]; ++step) {
        p.mi_lastMilestone = 50 * (step + 1);
        m.AddEvent(MATCH_EVENT_PARTNERSHIP, m.mi_currentInnings,
                   {wickets + 1, p.mi_lastMilestone, p.Balls()});
    }
}

[[gnu::noinline]] static void ReportBatsmanMilestone(Match& m, BatsmanFigures& f) {
    const int reached = f.mi_nextMilestone;
    f.mi_nextMilestone += 50;
    m.AddEvent(
        MATCH_EVENT_BATSMAN_MILESTONE, m.mi_currentInnings,
        {f.mi_player, reached, f.Balls(), f.mi_seconds / 60, f.mi_scored[4], f.mi_scored[6], 0, 0, 0, 0});
}

void Match::EndOfBall() {
    BallState& b = *m_ball;
    mi_ballSeconds = BallSeconds(b.mi_bowlType);
    mi_secondsUsed += mi_ballSeconds;

    // The batsman who scored off the bat: only his runs have moved on. Most
    // balls are runs or a dot off the bat from a fair delivery, which leave
    // the books' records where they were; a wicket moves them on.
    BatsmanFigures* scorer = nullptr;
    const BookStage* books;
    const int runs = b.mi_runs;
    if (mi_ballOutcome == OUTCOME_RUNS && (mb_noBall | mb_wide) == 0 && IsBookedRuns(runs)) [[likely]] {
        books = &StagedBooks(*this, b.m_books);
        BatsmanFigures& striker = BookRuns(*this, *books, runs, (runs & 1) != 0, true);
        if (runs > 0) scorer = &striker;
    } else {
        scorer = BookOddBall(*this, CurrentInnings());
        books = &StagedBooks(*this, b.m_books);
    }
    // The striker and the bowler as the delivery staged them.
    RaiseEyes(b.mp_strikerMp->mf_eye, b.mi_bowlerSlot);

    // Partnership milestones, each reported once and in order; none before
    // the runs reach the next.
    Partnership& p = *books->mp_partnership;
    if (p.Runs() >= p.mi_lastMilestone + 50) [[unlikely]]
        ReportPartnershipSteps(*this, p, books->mi_wickets);

    // Batsman milestones: 50, 100 ... 500, for the batsman who scored.
    if (scorer && scorer->mi_nextMilestone <= 500 && BatsmanRuns(*scorer) >= scorer->mi_nextMilestone)
        [[unlikely]]
        ReportBatsmanMilestone(*this, *scorer);

    if (mb_humanMatch) CompleteBallScript();
}

void Match::Dismiss(int32_t outcome) {
    Innings& in = CurrentInnings();
    int wicketsBefore = in.Wickets();
    if (wicketsBefore >= SQUAD_SIZE - 1) return;  // all out already: nobody left to dismiss
    int nonStriker = mi_striker == mi_batsman1 ? mi_batsman2 : mi_batsman1;
    int outPos = SquadSlot(outcome == OUTCOME_RUN_OUT_NON_STRIKER ? nonStriker : mi_striker);
    BatsmanFigures& out = in.m_batsmen[outPos];

    // The ball counts as faced by the striker.
    BookRuns(*this, StagedBooks(*this, m_ball->m_books), 0, false);

    Partnership& ended = in.m_partnerships[SquadSlot(wicketsBefore)];
    switch (outcome) {
        case OUTCOME_BOWLED:
            out.mi_howOut = HOWOUT_BOWLED;
            break;
        case OUTCOME_LBW:
            out.mi_howOut = HOWOUT_LBW;
            break;
        case OUTCOME_STUMPED:
            out.mi_howOut = HOWOUT_STUMPED;
            break;
        case OUTCOME_CAUGHT:
            out.mi_howOut = HOWOUT_CAUGHT;
            break;
        default:
            out.mi_howOut = HOWOUT_RUN_OUT;
            break;
    }
    ++in.mi_wickets;
    bool bowlersWicket = outcome == OUTCOME_BOWLED || outcome == OUTCOME_LBW || outcome == OUTCOME_STUMPED ||
                         outcome == OUTCOME_CAUGHT;
    int bowlerSlot = SquadSlot(mi_bowler);
    if (bowlersWicket) {
        BowlerFigures& bowler = in.m_bowlers[bowlerSlot];
        ++bowler.mi_wickets;
        ++bowler.mi_spellWickets;
        out.mi_bowler = bowlerSlot;
    }
    MatchTeam& fielding = FieldingSide();
    if (outcome == OUTCOME_CAUGHT || outcome == OUTCOME_STUMPED || outcome == OUTCOME_RUN_OUT_STRIKER ||
        outcome == OUTCOME_RUN_OUT_NON_STRIKER) {
        int fielderPlayer = outcome == OUTCOME_STUMPED ? fielding.m_players[m_ball->mi_keeperSlot].mi_player
                                                       : m_ball->mi_fielder;
        out.mi_fielder = fielderPlayer;
        for (MatchPlayer& mp : fielding.m_players) {
            if (mp.mi_player != fielderPlayer || fielderPlayer < 0) continue;
            if (outcome == OUTCOME_CAUGHT)
                ++mp.mi_catches;
            else if (outcome == OUTCOME_STUMPED)
                ++mp.mi_stumpings;
            else
                ++mp.mi_runOuts;
            break;
        }
    }
    ++CurrentSession().mi_wickets;

    int wickets = wicketsBefore + 1;
    ended.mi_state = 2;
    ended.mi_score = InningsTotal(in);
    ended.mi_wicket = wickets;
    ended.mi_playerOut = out.mi_player;
    ended.mi_overs = in.Overs();
    ended.mi_ballsOfOver = in.BallsOfOver();
    mi_lastOut = outPos;
    mi_lastOutInnings = mi_currentInnings;
    mb_fallOfWicket = 1;

    // The next man in takes the place of the one out; none after the tenth wicket.
    if (wickets >= SQUAD_SIZE - 1) return;
    ReorderLateInDay();
    int next = wickets + 1;
    if (next >= SQUAD_SIZE) return;
    in.m_batsmen[next].mi_howOut = HOWOUT_BATTING;
    bool strikerOut = outPos == mi_striker;
    if (outPos == mi_batsman1)
        mi_batsman1 = next;
    else
        mi_batsman2 = next;
    if (strikerOut) mi_striker = next;
    in.m_partnerships[wickets].Begin(in.m_batsmen[std::min(mi_batsman1, mi_batsman2)].mi_player,
                                     in.m_batsmen[std::max(mi_batsman1, mi_batsman2)].mi_player);
}

void Match::CompleteBallScript() {
    BallState& b = *m_ball;
    Innings& in = CurrentInnings();
    BallRecord record;
    record.mi_bowler = BowlerPlayer();
    record.mi_batsman = b.mi_strikerPlayer;
    record.mi_fielder = b.mi_fielder;
    record.mi_over = b.mb_illegal ? in.Overs() : (in.mi_legalBalls - 1) / 6;
    record.mi_ballOfOver = b.mb_illegal ? in.BallsOfOver() : (in.mi_legalBalls - 1) % 6 + 1;
    record.mi_outcome = mi_ballOutcome == OUTCOME_RUNS && mb_noBall ? OUTCOME_NO_BALL : mi_ballOutcome;
    record.mi_runs = b.mi_runs;
    record.mi_length = b.mi_length;
    record.mi_movement = b.mi_movement;
    record.mi_shot = b.mi_stroke;
    record.mi_fieldSetting = b.mi_fieldSetup;
    const GroundPoint end = BallEnd(b);
    record.mi_x = static_cast<int32_t>(end.x);
    record.mi_y = static_cast<int32_t>(end.y);
    record.mi_script = static_cast<int32_t>(mv_animScripts.size());
    in.mv_balls.push_back(record);

    BallAnimScript& s = b.m_script;
    s.mi_kind = SCRIPT_KIND_COMPLETE;
    s.mi_striker = record.mi_batsman;
    s.mi_nonStriker = b.mi_nonStrikerPlayer;
    s.mi_fielder = b.mi_fielder;
    s.mi_bowler = record.mi_bowler;
    s.mi_battingSide = in.mi_battingTeam;
    s.mi_bowlingSide = in.mi_bowlingTeam;
    s.mi_total = InningsTotal(in);
    s.mi_wickets = in.Wickets();
    s.mb_played = 0;
    s.mi_competition = mi_competition;
    if (mi_sideKind == SIDES_CLUBS) {
        s.mi_battingNational = 0;
        s.mi_bowlingNational = 0;
    } else if (mi_sideKind == SIDES_COUNTRIES) {
        s.mi_battingNational = 1;
        s.mi_bowlingNational = 1;
    } else if (mi_battingFirst != mi_team1) {
        s.mi_battingNational = 1;
        s.mi_bowlingNational = 0;
    } else {
        s.mi_battingNational = 0;
        s.mi_bowlingNational = 1;
    }
    s.mi_innings = mi_currentInnings;
    s.mi_over = record.mi_over;
    s.mi_ball = record.mi_ballOfOver;
    s.mi_outcome = record.mi_outcome;
    s.mi_runs = b.mi_runs + (mi_ballOutcome == OUTCOME_BYES || mb_noBall || mb_wide ? 1 : 0);
    s.mb_wicket = IsDismissal(mi_ballOutcome);
    s.SetLength();
    mv_animScripts.push_back(s);
    if (mv_animScripts.size() > 1) mv_animScripts[mv_animScripts.size() - 2].mb_played = 1;
    if (mb_team1Human || mb_team2Human) StartBallAnimation(*this, &mv_animScripts.back());
}

}  // namespace ravel
