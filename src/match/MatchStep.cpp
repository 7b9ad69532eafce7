#include <algorithm>
#include <cmath>

#include "match/AfterBall.h"
#include "match/Conditions.h"
#include "match/Match.h"
#include "match/MatchServices.h"
#include "match/Tactics.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr int RAIN_STEP_SECONDS = 240;
constexpr int CHECK_INTERVAL_MINUTES = 15;
constexpr int CLOSE_GRACE_MINUTES = 30;
constexpr int FREE_MINUTES_LOST = 60;  // lost before overs are taken off the day
constexpr int TEA_PUT_BACK_AFTER = 31;
constexpr int MINUTES_PER_DAY = 24 * 60;

const int RAIN_CHANCE[11] = {2, 4, 7, 10, 20, 30, 50, 80, 130, 200, 400};
const int RAIN_SPREAD[11] = {10, 14, 20, 35, 40, 45, 60, 80, 90, 110, 130};

int MinuteOfDay(const GameDate& time) {
    return time.m_hour * 60 + time.m_minute;
}

// Most balls find no decision open: that is looked at first.
bool IsBowlerDecision(int32_t decision) {
    return decision != DECISION_NONE &&
           (decision == DECISION_BOWLER1_LIMIT || decision == DECISION_BOWLER2_LIMIT ||
            decision == DECISION_BOWLER1_TIRED || decision == DECISION_BOWLER2_TIRED);
}

}  // namespace

namespace {

// The usual ball moves a clock that reads true on by at most a minute within
// the hour: no day, hour or division to work out. False, the clock as it
// was, for any other.
[[gnu::always_inline]] inline bool AddSecondsWithinHour(GameDate& clock, int seconds) {
    const int total = clock.m_second + seconds;
    // Whether the ball turns the minute is worked out, not branched on.
    const int minute = static_cast<int>(static_cast<uint32_t>(total) / 60u);  // 0 or 1 below 120
    if ((seconds | clock.m_second) < 0 || total >= 120 || static_cast<uint32_t>(clock.m_hour) >= 24u ||
        static_cast<uint32_t>(clock.m_minute) >= static_cast<uint32_t>(60 - minute))
        return false;
    clock.m_minute += minute;
    clock.m_second = total - 60 * minute;
    return true;
}

// The match clock moves on by a ball's seconds, the usual case in line.
[[gnu::always_inline]] inline void MoveClock(GameDate& clock, int seconds) {
    if (!AddSecondsWithinHour(clock, seconds)) AddClockSeconds(clock, seconds);
}

// The day's lunch, tea and close, in minutes of the day.
struct SessionMinutes {
    int lunch;
    int tea;
    int close;
};
SessionMinutes SessionMinutesOf(const Match& m) {
    return {MinuteOfDay(m.m_rules.m_times[TIME_LUNCH]), MinuteOfDay(m.m_rules.m_times[TIME_TEA]),
            MinuteOfDay(m.m_rules.m_times[TIME_CLOSE])};
}

// Lunch, tea or the close when their time has come; the play loop looks once
// the clock reaches the minute QuietUntil gives.
void SessionEnds(Match& m) {
    const int now = MinuteOfDay(m.m_clock);
    const auto [lunch, tea, close] = SessionMinutesOf(m);

    // A break is due from its time until the next one's, so a clock that
    // jumps over the exact hour still finds it.
    const bool lunchDue = m.mi_session == 0 && now >= lunch && now < tea;
    const bool teaDue = m.mi_session != 2 && now >= tea && now < close;
    if (lunchDue || teaDue) [[unlikely]] {
        if (!m.mb_breakPending) {
            m.mb_breakPending = 1;
        } else {
            m.mb_breakPending = 0;
            m.mi_session = lunchDue ? 1 : 2;
            m.mi_playState = lunchDue ? PLAY_LUNCH : PLAY_TEA;
            m.LogBreak(lunchDue ? BREAK_LUNCH : BREAK_TEA);
            if (m.HasHumanSide()) (lunchDue ? m.mb_lunchMessage : m.mb_teaMessage) = 1;
        }
        return;
    }

    if (now >= close && m.mi_session != 0) {
        if (m.mi_oversLeftToday < 1 || now > close + CLOSE_GRACE_MINUTES) m.CloseOfPlay();
    } else if (now >= close + CLOSE_GRACE_MINUTES) [[unlikely]] {
        // A day that never reached its breaks still closes.
        m.CloseOfPlay();
    }
}

// The first minute of the day at which SessionEnds can act, as the session
// and the day's times stand: lunch in the first session, tea before it is
// taken, and the close, after a break, or half an hour past it in a day that
// never broke. The clock only moves on between, so no look is needed before.
int QuietUntil(const Match& m) {
    const auto [lunch, tea, close] = SessionMinutesOf(m);
    int until = m.mi_session == 0 ? std::min(lunch, close + CLOSE_GRACE_MINUTES) : close;
    if (m.mi_session != 2) until = std::min(until, tea);
    return until;
}

// Balls, this one counted, until the next shower starts: the first success
// of a ball's chance that the month's rain comes (chance in 10,000) and comes
// now (one in six), drawn at once rather than ball by ball.
int BallsToShower(int rainClass) {
    const double chance = RAIN_CHANCE[rainClass] / 60000.0;
    const double uniform = (Rand() + 1.0) / (static_cast<double>(RAND_LIMIT) + 1.0);  // (0, 1]
    return 1 + static_cast<int>(std::min(std::log(uniform) / std::log1p(-chance), 1e9));
}

// A ball's turn of the rain in a match over days: a shower under way eases,
// else the countdown to the next runs on.
inline void RainBall(Match& m) {
    if (m.mf_rainLevel > 0.0f) {
        m.mf_rainLevel = std::max(0.0f, m.mf_rainLevel - 1.0f);
        return;
    }
    // Most balls only count down.
    if (m.mi_ballsToRain > 1) [[likely]] {
        --m.mi_ballsToRain;
        return;
    }
    if (m.mi_ballsToRain <= 0) [[unlikely]] {
        // The class changes with the month, not with the ball; months out of
        // range all have class 0.
        const int rainKey = m.mi_climate * 16 + std::clamp(m.m_clock.m_month, 0, 13);
        if (rainKey != m.Ball().mi_rainKey) {
            m.Ball().mi_rainKey = rainKey;
            m.Ball().mi_rainClass = RainClass(ClimateById(m.mi_climate), m.m_clock.m_month);
        }
        m.mi_ballsToRain = BallsToShower(m.Ball().mi_rainClass);
    }
    if (--m.mi_ballsToRain > 0) return;
    m.mf_rainLevel = static_cast<float>(5 + Rand() % RAIN_SPREAD[m.Ball().mi_rainClass]);
}

}  // namespace

void AddClockSeconds(GameDate& clock, int seconds) {
    if (AddSecondsWithinHour(clock, seconds)) return;
    int total = clock.m_second + seconds;
    int minutes = total / 60;
    clock.m_second = total % 60;
    if (clock.m_second < 0) {
        clock.m_second += 60;
        --minutes;
    }
    AddClockMinutes(clock, minutes);
}

void AddClockMinutes(GameDate& clock, int minutes) {
    int total = MinuteOfDay(clock) + minutes;
    int days = total / MINUTES_PER_DAY;
    total %= MINUTES_PER_DAY;
    if (total < 0) {
        total += MINUTES_PER_DAY;
        --days;
    }
    clock.m_hour = total / 60;
    clock.m_minute = total % 60;
    // Play never runs back over midnight; a clock that runs past it moves on a day.
    for (int i = 0; i < days; ++i) clock.NextDay();
}

void Match::SetCheckTime() {
    int minute = m_clock.m_minute + CHECK_INTERVAL_MINUTES;
    if (minute < 60) {
        mi_checkMinute = minute;
        mi_checkHour = m_clock.m_hour;
    } else {
        mi_checkMinute = CHECK_INTERVAL_MINUTES;
        mi_checkHour = (m_clock.m_hour + 1) % 24;
    }
}

bool Match::CheckTimeReached() const {
    return MinuteOfDay(m_clock) >= mi_checkHour * 60 + mi_checkMinute;
}

void Match::StartDay() {
    mi_dayFirstScript = static_cast<int32_t>(mv_animScripts.size());
    if (!IsFirstClass()) {
        mi_minutesLost = 0;
        mb_teaPutBack = 0;
        mb_dayStarted = 1;
        return;
    }
    m_clock.m_hour = m_rules.m_times[TIME_START].m_hour;
    m_clock.m_minute = m_rules.m_times[TIME_START].m_minute;
    m_clock.m_second = 0;
    mi_oversLeftToday = m_rules.m_oversForDay;
    if (m_clock.m_day != g_cricket.m_date.m_day) {
        ++mi_dayIndex;
        m_clock.NextDay();
        ++mi_sessionNumber;
        RestOvernight();
    }
    UpdatePitch(PITCH_OVERNIGHT);
    mf_rainLevel = 0.0f;
    mi_ballsToRain = 0;  // drawn anew for the day's month
    const Climate* climate = ClimateById(mi_climate);
    if (climate && !climate->mv_outlook.empty()) mi_weatherRoll = climate->mv_outlook.front();
    mi_condition = CONDITION_PLAY;
    mi_infoBox = 0;
    mi_minutesLost = 0;
    mb_teaPutBack = 0;
    mb_dayStarted = 1;
}

namespace {

// A pass of the play loop: a ball or a step of a stoppage, then the rain,
// the innings, the clock and the sessions. Forced in line into Step's loop,
// which runs it for every ball, once for each kind of match and whether a
// user plays in it, and whether a hook stands in for the ball: none changes
// while Step plays on.
template <bool FIRST_CLASS, bool HUMAN, bool HOOKED = false>
[[gnu::always_inline]] inline void PlayOnePass(Match& m) {
    bool interrupted = m.mi_condition != CONDITION_PLAY;
    const Innings* afterBall = nullptr;  // the current innings once a ball is played
    bool overBoundary = false;           // and whether its legal balls make whole overs
    bool humanWicket = false;
    if (interrupted) {
        AddClockSeconds(m.m_clock, RAIN_STEP_SECONDS);
        m.mi_minutesLost += RAIN_STEP_SECONDS / 60;
        m.mi_stoppageMinutes += RAIN_STEP_SECONDS / 60;
        if (m.mi_minutesLost > FREE_MINUTES_LOST) {
            --m.mi_oversLeftToday;
            ++m.mi_stoppageOvers;
        }
        if ((m.mi_session == 1 || m.mi_session == 2) && !m.mb_teaPutBack &&
            m.mi_minutesLost >= TEA_PUT_BACK_AFTER) {
            m.mb_teaPutBack = 1;
            AddClockMinutes(m.m_rules.m_times[TIME_TEA], 30);
            AddClockMinutes(m.m_rules.m_times[TIME_TEA_END], 30);
            m.Forget(BallChange::HOURS);
        }
        if (m.CheckTimeReached()) {
            if (m.mi_condition == CONDITION_RAIN) {
                if (m.mf_rainLevel <= 0.0f) m.mi_condition = CONDITION_RAIN_STOPPED;
                m.SetCheckTime();
            } else if (m.mi_condition == CONDITION_RAIN_STOPPED) {
                if (HUMAN) {
                    m.mi_infoBox = INFO_PLAY_RESUMES;
                    g_lostMinutes = m.mi_stoppageMinutes;
                    g_lostOvers = m.mi_stoppageOvers;
                }
                m.mb_resumed = 1;
                m.mi_condition = CONDITION_PLAY;
                m.mf_rainLevel = 0.0f;
            }
        }
    } else {
        m.mi_stoppageMinutes = 0;
        m.mi_stoppageOvers = 0;
        if (m.mf_rainLevel > 0.5f) {
            m.mi_condition = CONDITION_RAIN;
            if (HUMAN) m.mi_infoBox = INFO_RAIN_STOPS_PLAY;
            m.SetCheckTime();
            interrupted = true;
        } else {
            const Innings& innings = m.CurrentInnings();
            const int32_t wicketsBefore = HUMAN ? innings.Wickets() : 0;
            if (HOOKED) {
                m.m_ballHook(m);
            } else {
                m.PlayBall();
            }
            Innings& played = m.CurrentInnings();
            overBoundary = NoteBallBowled(m, played);
            afterBall = &played;
            if (HUMAN)
                humanWicket = innings.Wickets() > wicketsBefore && m.SideIsHuman(innings.mi_battingTeam);
        }
    }

    if (FIRST_CLASS && m.mi_decision == DECISION_NONE) RainBall(m);
    // Nothing after the ball starts another innings before this check, and
    // the end of the over changes neither the innings nor its balls: the
    // over's start stands as the ball found it until an innings closes.
    bool atOverStart = afterBall ? overBoundary && m.mi_extrasThisOver == 0 : m.AtOverStart();
    if (CheckInningsEnd(m, afterBall ? *afterBall : m.CurrentInnings(), FIRST_CLASS, atOverStart))
        atOverStart = m.AtOverStart();

    bool overTestPassed = false;
    if (!m.mb_sliced) {
        MoveClock(m.m_clock, m.mi_secondsUsed);
        m.mi_secondsUsed = 0;
    } else if (!HUMAN) {
        if (m.mi_secondsUsed >= g_sliceBudget) {
            m.mi_breakCounter = g_sliceBudget - m.mi_secondsUsed;
            MoveClock(m.m_clock, m.mi_secondsUsed);
            m.mi_secondsUsed = 0;
            if (m.mi_playState == PLAY_IN_PLAY) m.mi_playState = PLAY_SLICE_USED;
            overTestPassed = true;
        }
    } else {
        // The user's step leaves the seconds it used as the budget for the
        // other matches; the clock keeps pace ball by ball.
        g_sliceBudget += m.mi_secondsUsed;
        MoveClock(m.m_clock, m.mi_secondsUsed);
        m.mi_secondsUsed = 0;
    }

    if (FIRST_CLASS) {
        // A slice used up, a stoppage or a break checks the sessions without
        // asking whether the over has ended.
        if ((overTestPassed || interrupted || atOverStart || m.mi_playState != PLAY_IN_PLAY) &&
            m.mi_playState != PLAY_MATCH_OVER && MinuteOfDay(m.m_clock) >= m.Ball().mi_quietUntil) {
            SessionEnds(m);
            m.Ball().mi_quietUntil = QuietUntil(m);
        }
        if (m.mi_playState == PLAY_CLOSE) {
            if (m.mi_dayIndex + 1 >= m.mi_length) {
                m.DecideLastDay();
            } else {
                m.AddEvent(MATCH_EVENT_DAY_START, -1, {m.mi_dayIndex + 2});
                m.NextSession();
            }
        }
    } else if (m.mi_condition != CONDITION_PLAY && m.m_clock.m_hour >= 23) {
        m.DecideAbandonedLimitedOvers();
    }
    if (m.mi_playState == PLAY_MATCH_OVER) {
        NoteBallBowled(m);
        if (!FIRST_CLASS) m.StoreRunRateFigures();
    }
    // After the rain model and the breaks, which a pause must not hold up.
    if (HUMAN && afterBall) m.PauseAfterBall(humanWicket);
}

// Passes while the match plays on with nothing to answer.
template <bool FIRST_CLASS, bool HUMAN, bool HOOKED = false>
void PlayOn(Match& m) {
    while (m.mi_playState == PLAY_IN_PLAY && m.mi_decision == DECISION_NONE && !m.mb_wait) {
        PlayOnePass<FIRST_CLASS, HUMAN, HOOKED>(m);
    }
}

// A match whose balls a hook plays (tests, match_bench --forget-caches), out
// of line: every other match's loop does not ask for a hook ball by ball.
[[gnu::noinline]] void PlayOnHooked(Match& m) {
    if (m.IsFirstClass()) {
        m.HasHumanSide() ? PlayOn<true, true, true>(m) : PlayOn<true, false, true>(m);
    } else {
        m.HasHumanSide() ? PlayOn<false, true, true>(m) : PlayOn<false, false, true>(m);
    }
}

}  // namespace

void Match::Step() {
    if (mi_resultKind != RESULT_NONE) {
        // A decided match never plays on, whatever a caller set its state to.
        mi_playState = PLAY_MATCH_OVER;
        return;
    }
    if (!mb_dayStarted) {
        // After close of play the next day starts only when the day machine
        // has put the match back in play; stepping it again tonight changes nothing.
        if (mi_playState != PLAY_CLOSE) StartDay();
        return;
    }
    if (mi_battingFirst == 0) {
        // Nobody tossed (a human side's match played without the pre-match
        // screen): toss now rather than send in a side that does not exist.
        if (mi_tossChoice < 1) mi_tossChoice = ComputerTossChoice(mi_climate);
        DecideToss();
    }

    if (IsBowlerDecision(mi_decision) && BowlerMustChange() == 0) mi_decision = DECISION_NONE;
    if (mb_wait && FieldRestrictionsMet()) mb_wait = 0;
    if (mi_decision == DECISION_NONE && !mb_wait) {
        Innings& innings = CurrentInnings();
        if (!IsFirstClass() && SideIsHuman(innings.mi_bowlingTeam) && !FieldRestrictionsMet()) mb_wait = 1;
        if (innings.mi_legalBalls == 0) {
            if (!SideIsHuman(innings.mi_bowlingTeam) && mi_extrasThisOver == 0) ChooseNextBowler();
            innings.mb_started = 1;
        }
    }

    if (mi_playState == PLAY_SLICE_USED || mi_playState == PLAY_INNINGS_BREAK) {
        if (mi_breakCounter > 0) {
            mi_breakCounter -= g_sliceBudget;
        } else {
            mi_playState = PLAY_IN_PLAY;
        }
    }
    if (mi_playState == PLAY_LUNCH || mi_playState == PLAY_TEA) {
        NextSession();
        mi_playState = PLAY_IN_PLAY;
    }
    AskHumanForBowler();
    if (mi_playState != PLAY_IN_PLAY || mb_followOnOpen) return;

    if (m_ballHook) [[unlikely]] {
        PlayOnHooked(*this);
    } else if (IsFirstClass()) {
        HasHumanSide() ? PlayOn<true, true>(*this) : PlayOn<true, false>(*this);
    } else {
        HasHumanSide() ? PlayOn<false, true>(*this) : PlayOn<false, false>(*this);
    }
}

void Match::PlayPass() {
    if (m_ballHook) {
        if (IsFirstClass()) {
            HasHumanSide() ? PlayOnePass<true, true, true>(*this) : PlayOnePass<true, false, true>(*this);
        } else {
            HasHumanSide() ? PlayOnePass<false, true, true>(*this) : PlayOnePass<false, false, true>(*this);
        }
    } else if (IsFirstClass()) {
        HasHumanSide() ? PlayOnePass<true, true>(*this) : PlayOnePass<true, false>(*this);
    } else {
        HasHumanSide() ? PlayOnePass<false, true>(*this) : PlayOnePass<false, false>(*this);
    }
}

void Match::PauseAfterBall(bool humanWicket) {
    if (mi_decision != DECISION_NONE) return;
    if (!mb_completeOver || AtOverStart() || humanWicket) mi_decision = DECISION_INFOBOX;
}

void Match::CheckSessionEnds() {
    SessionEnds(*this);
}

void Match::CloseOfPlay() {
    mi_session = 0;
    Forget(BallChange::HOURS);
    mb_breakPending = 0;
    if (HasHumanSide()) mb_closeMessage = 1;
    LogBreak(BREAK_CLOSE);
    mi_playState = PLAY_CLOSE;
}

void Match::LogBreak(int32_t kind) {
    const Innings& innings = CurrentInnings();
    const BatsmanFigures& one = innings.m_batsmen[SquadSlot(mi_batsman1)];
    const BatsmanFigures& two = innings.m_batsmen[SquadSlot(mi_batsman2)];
    AddEvent(MATCH_EVENT_BREAK, mi_currentInnings,
             {innings.mi_battingTeam, InningsTotal(innings), innings.Wickets(), innings.Overs(),
              innings.BallsOfOver(), one.mi_player, BatsmanRuns(one), two.mi_player, BatsmanRuns(two), kind});
}

void Match::NextSession() {
    if (mi_playState == PLAY_MATCH_OVER) return;
    Forget(BallChange::HOURS);
    if (mi_session == 1 || mi_session == 2) {
        bool lunch = mi_session == 1;
        const GameDate& end = m_rules.m_times[lunch ? TIME_LUNCH_END : TIME_TEA_END];
        m_clock.m_hour = end.m_hour;
        m_clock.m_minute = end.m_minute;
        m_clock.m_second = 0;
        UpdatePitch(lunch ? PITCH_AFTER_LUNCH : PITCH_AFTER_TEA);
        RestDuringBreak();
        ++mi_sessionNumber;
        return;
    }
    LoadDayRules(mi_dayIndex + 1);
    mi_secondsUsed = 0;
    mi_breakCounter = 0;
    mb_dayStarted = 0;
}

void Match::RainModel() {
    if (IsFirstClass()) RainBall(*this);
}

int32_t Match::ProgressPercent() const {
    if (!IsFirstClass()) {
        int32_t balls = mi_length * 6;
        return balls > 0 ? CurrentInnings().mi_legalBalls * 100 / balls : 0;
    }
    int32_t days = std::max(mi_length, 1);
    int32_t overs = m_rules.m_oversForDay;
    int32_t progress = mi_dayIndex * (100 / days);
    if (overs > 0) progress += (overs - mi_oversLeftToday) * (100 / days) / overs;
    return progress;
}

bool Match::FieldRestrictionsMet() const {
    if (ProgressPercent() >= 30) return true;
    const Innings& innings = CurrentInnings();
    const MatchTeam& fielding = SideOf(innings.mi_bowlingTeam);
    const MatchPlayer& bowler = fielding.m_players[SquadSlot(mi_bowler)];
    const auto& plans = BowlPlanTable(bowler);
    auto allowed = [&plans](int32_t plan) {
        return plan >= 0 && plan < static_cast<int32_t>(plans.size()) && plans[plan].m_manyInField == 1;
    };
    return allowed(bowler.BowlPlanFor(mi_batsman1)) && allowed(bowler.BowlPlanFor(mi_batsman2));
}

}  // namespace ravel
