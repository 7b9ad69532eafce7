#include <algorithm>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "match/AfterBall.h"
#include "match/BallRules.h"
#include "match/Match.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr float TIRED_ENERGY = 35.0f;
// A one-day quick bowler's spell, the shortest; a spell is cut short for
// its runs after this many balls.
constexpr int SHORTEST_SPELL = 5;
constexpr int EXPENSIVE_SPELL_BALLS = 18;
constexpr float CHANGE_ENERGY = 45.0f;
constexpr float RECOVERY_PER_OVER = 0.6f;
constexpr float BATTING_COST_PER_OVER = 0.25f;
constexpr float BREAK_RECOVERY = 15.0f;
// A bowler whom lunch or tea leaves this fresh starts a new spell after it.
constexpr float FRESH_AFTER_BREAK = 90.0f;

// Energy a bowler spends on an over, by bowling type: the quicker, the more.
float OverCost(int32_t bowlType) {
    static const float cost[BOWL_TYPES] = {2.0f, 3.0f, 2.6f, 2.2f, 1.8f, 1.0f, 1.0f};
    return IsBowlType(bowlType) ? cost[bowlType] : 2.0f;
}

const Player* PlayerOf(const MatchTeam& team, int32_t slot) {
    return PlayerById(team.m_players[SquadSlot(slot)].mi_player);
}

// A bowler's rest before his captain brings him back, in overs of the
// innings for each over of his last spell: a quick bowler's spell of seven
// overs and his rest take about an hour each, a spinner rests less.
float RestPerSpellOver(int32_t bowlType) {
    if (IsSpin(bowlType)) return 1.0f;
    return bowlType == BOWL_FAST || bowlType == BOWL_FAST_MEDIUM ? 1.5f : 1.25f;
}
// A bowler just taken off still counts for this much.
constexpr float UNRESTED = 0.25f;
// A bowler who has not bowled counts for up to half as much again, once
// the innings has run this many overs.
constexpr float UNDER_BOWLED = 0.5f;
constexpr float SETTLED_OVERS = 60.0f;
// On a wholly green pitch (SeamHelp 1) a captain values his spinners this
// much less and his seamers this much more.
constexpr float GREEN_SPIN_CUT = 0.55f;
constexpr float GREEN_SEAM_GAIN = 0.25f;
// Energy a night's rest gives back, less a little fielding.
constexpr float FRESH_ENERGY = 99.0f;

// A new ball taken during the innings, for its first two overs.
bool NewBallJustTaken(int32_t ballOvers, const Innings& innings) {
    return ballOvers < 2 && ballOvers < innings.Overs();
}

// Takes in the overs bowled since the book was last brought up to date; a
// new innings or a rewritten list starts it again. The book holds every
// slot's rules::LastSpellOf as the over list grows.
void TakeInOvers(SpellBook& book, int32_t inningsIndex, const std::vector<OverRecord>& overs) {
    const auto count = static_cast<int32_t>(overs.size());
    auto same = [](const OverRecord& a, const OverRecord& b) {
        return a.mi_runs == b.mi_runs && a.mi_wickets == b.mi_wickets && a.mi_bowler == b.mi_bowler &&
               a.mi_total == b.mi_total;
    };
    if (book.mi_innings != inningsIndex || book.mi_overs > count ||
        (book.mi_overs > 0 && !same(overs[book.mi_overs - 1], book.m_last))) {
        book = SpellBook{};
        book.mi_innings = inningsIndex;
    }
    if (book.mi_overs == count) return;
    for (int32_t i = book.mi_overs; i < count; ++i) {
        const int32_t bowler = overs[i].mi_bowler;
        // The slot holds the spell of the bowler two overs back.
        int32_t& spell = book.mi_spellAt[i & 1];
        spell = i >= 2 && overs[i - 2].mi_bowler == bowler ? spell + 1 : 1;
        if (bowler >= 0 && bowler < SQUAD_SIZE) {
            book.mi_lastOver[bowler] = i;
            book.mi_spellOvers[bowler] = spell;
        }
    }
    book.mi_overs = count;
    book.m_last = overs[count - 1];
}

}  // namespace

// Every fielder recovers an over's worth of energy, the fast form of
// rules::EnergyAfterOver: kept to 0..100 as std::max(0, std::min(100, e))
// keeps it (minps and maxps pick alike, NaN included).
void RecoverOver(std::array<MatchPlayer, SQUAD_SIZE>& players) {
#if defined(__SSE__)
    static_assert(SQUAD_SIZE == 11);
    const __m128 gain = _mm_set1_ps(RECOVERY_PER_OVER), top = _mm_set1_ps(100.0f), zero = _mm_setzero_ps();
    auto recover = [&](int a, int b, int c, int d) {
        const __m128 e = _mm_setr_ps(players[a].mf_energy, players[b].mf_energy, players[c].mf_energy,
                                     players[d].mf_energy);
        alignas(16) float out[4];
        _mm_store_ps(out, _mm_max_ps(_mm_min_ps(_mm_add_ps(e, gain), top), zero));
        players[a].mf_energy = out[0];
        players[b].mf_energy = out[1];
        players[c].mf_energy = out[2];
        players[d].mf_energy = out[3];
    };
    recover(0, 1, 2, 3);
    recover(4, 5, 6, 7);
    recover(8, 9, 10, 10);  // the eleventh in two lanes, the same figure
#else
    for (MatchPlayer& fielder : players)
        fielder.mf_energy = std::max(0.0f, std::min(100.0f, fielder.mf_energy + RECOVERY_PER_OVER));
#endif
}

namespace {

// Readiness by the overs of the bowler's last spell (0: none) and the overs
// bowled since its last.
float ReadinessAfter(int overs, int oversSince, float energy, const Player* player) {
    if (overs == 0 || energy >= FRESH_ENERGY) return 1.0f;
    const float rest = static_cast<float>(overs) * RestPerSpellOver(player ? player->m_bowlType : 0);
    return std::min(1.0f, UNRESTED + (1.0f - UNRESTED) * static_cast<float>(oversSince) / rest);
}

int32_t MostBallsBowled(const Innings& innings) {
    int32_t mostBalls = 0;
    for (const BowlerFigures& figures : innings.m_bowlers) mostBalls = std::max(mostBalls, figures.mi_balls);
    return mostBalls;
}

// What BowlerValue makes of every slot alike for the next over: the day's
// conditions and ball, and how far the innings has settled. Worked out once
// for a captain's look along the side.
struct BowlerOutlook {
    const Innings& innings;
    const MatchTeam& fielding;
    const SpellBook& book;  // brought up to date by the caller
    float spinFactor;
    float seamFactor;  // up with a ball still fairly new and on a green pitch
    bool spinNewBall;  // a new ball just taken halves a spinner's value
    int32_t mostBalls;
    float settled;

    BowlerOutlook(const Match& m, int32_t most)
        : innings(m.CurrentInnings()),
          fielding(m.SideOf(innings.mi_bowlingTeam)),
          book(m.Ball().m_spells),
          spinFactor((0.75f + m.mf_turn * 0.05f + m.mf_pitchWear * 0.03f) *
                     (1.0f - GREEN_SPIN_CUT * m.mf_seamHelp)),
          seamFactor((m.mf_ballValue > 70.0f ? 1.15f : 1.0f) * (1.0f + GREEN_SEAM_GAIN * m.mf_seamHelp)),
          spinNewBall(NewBallJustTaken(m.mi_ballCount, innings)),
          mostBalls(most),
          settled(std::min(1.0f, static_cast<float>(innings.mi_legalBalls) / (SETTLED_OVERS * 6))) {}
};

// BowlerValue of a slot 0..10, with the spell book brought up to date by
// the caller.
[[gnu::always_inline]] inline float ValueOfBowler(const BowlerOutlook& outlook, int32_t slot) {
    const Player* player = PlayerOf(outlook.fielding, slot);
    if (!player) return 0.0f;
    float skill = player->m_bowlSkill[0] * 0.6f + player->m_bowlSkill[1] * 0.2f +
                  player->m_bowlSkill[3] * 0.2f + player->m_bowlForm * 0.5f;
    if (player->m_bowlType == BOWL_NONE) skill *= 0.3f;
    if (IsSpin(player->m_bowlType)) {
        skill *= outlook.spinFactor;
        if (outlook.spinNewBall) skill *= 0.5f;
    } else {
        skill *= outlook.seamFactor;
    }
    // Once the innings has settled, a bowler who has bowled less than the
    // busiest is given his turn.
    if (outlook.mostBalls > 0) {
        const float share = static_cast<float>(outlook.innings.m_bowlers[slot].mi_balls) /
                            static_cast<float>(outlook.mostBalls);
        skill *= 1.0f + UNDER_BOWLED * (1.0f - share) * outlook.settled;
    }
    const SpellBook& book = outlook.book;
    const float energy = outlook.fielding.m_players[slot].mf_energy;
    const float readiness =
        ReadinessAfter(book.mi_spellOvers[slot], book.mi_overs - 1 - book.mi_lastOver[slot], energy, player);
    return skill * (0.5f + energy / 200.0f) * readiness;
}

// SpellOver in the current innings, in line for the captain's look at his
// bowler after every over: the fast form of rules::SpellOver.
[[gnu::always_inline]] inline bool SpellOverIn(const Match& m, const Innings& innings, int32_t slot) {
    if (innings.mi_legalBalls == 0 || slot < 0 || slot >= SQUAD_SIZE) return false;
    const BowlerFigures& figures = innings.m_bowlers[slot];
    // Three overs are shorter than any spell and than an expensive one: no
    // need to look at the bowler.
    static_assert(SHORTEST_SPELL * 6 >= EXPENSIVE_SPELL_BALLS);
    if (figures.mi_spellBalls < EXPENSIVE_SPELL_BALLS) return false;
    // An expensive spell is cut short.
    if (figures.mi_spellRuns * 6 > figures.mi_spellBalls * 7) return true;
    // A spell by the match's kind: a spinner's is the longer. Only between
    // the two does the bowler's kind decide.
    const bool firstClass = m.IsFirstClass();
    const int paceOvers = firstClass ? 7 : SHORTEST_SPELL;
    const int spinOvers = firstClass ? 15 : 8;
    if (figures.mi_spellBalls < paceOvers * 6) return false;
    if (figures.mi_spellBalls >= spinOvers * 6) return true;
    const Player* player = PlayerOf(m.SideOf(innings.mi_bowlingTeam), slot);
    const bool spinner = player && IsSpin(player->m_bowlType);
    return figures.mi_spellBalls >= (spinner ? spinOvers : paceOvers) * 6;
}

}  // namespace

int32_t Match::OverLimit() const {
    return m_rules.m_maxOversPerBowler;
}

namespace {

// Who may bowl the next over of an innings: not the keeper, not the bowler
// of the last over, nobody who has bowled his limit. Read once for a look
// along the side.
struct BowlingLaws {
    int32_t keeper;
    int32_t lastBowler;
    int32_t limitBalls;  // 0 or less for no limit

    BowlingLaws(const Match& m, const Innings& innings)
        : keeper(m.SideOf(innings.mi_bowlingTeam).KeeperSlot(m.mi_currentInnings)),
          lastBowler(m.mi_lastBowler),
          limitBalls(m.OverLimit() * 6) {}
    // For a slot 0..10.
    bool Allow(const Innings& innings, int32_t slot) const {
        return slot != keeper && slot != lastBowler &&
               (limitBalls <= 0 || innings.m_bowlers[slot].mi_balls < limitBalls);
    }
};

}  // namespace

bool Match::MayBowl(int32_t slot) const {
    if (slot < 0 || slot >= SQUAD_SIZE) return false;
    const Innings& innings = CurrentInnings();
    return BowlingLaws(*this, innings).Allow(innings, slot);
}

int Match::BowlerMustChange() const {
    if (!AtOverStart()) return 0;
    if (!MayBowl(mi_bowler)) return 1;
    const MatchTeam& fielding = SideOf(CurrentInnings().mi_bowlingTeam);
    // A side that leaves its bowler on is asked when a captain would rest him.
    return fielding.m_players[mi_bowler].mf_energy < TIRED_ENERGY || SpellOver(mi_bowler) ? 2 : 0;
}

bool Match::SpellOver(int32_t slot) const {
    return SpellOverIn(*this, CurrentInnings(), slot);
}

float Match::BowlerReadiness(int32_t slot) const {
    const Innings& innings = CurrentInnings();
    const MatchTeam& fielding = SideOf(innings.mi_bowlingTeam);
    const float energy = fielding.m_players[SquadSlot(slot)].mf_energy;
    if (slot < 0 || slot >= SQUAD_SIZE) {
        const rules::LastSpell spell = rules::LastSpellOf(innings, slot);
        return ReadinessAfter(spell.overs, spell.oversSince, energy, PlayerOf(fielding, slot));
    }
    SpellBook& book = m_ball->m_spells;
    TakeInOvers(book, mi_currentInnings, innings.mv_overs);
    return ReadinessAfter(book.mi_spellOvers[slot], book.mi_overs - 1 - book.mi_lastOver[slot], energy,
                          PlayerOf(fielding, slot));
}

void Match::AskHumanSideForBowler() {
    if (!SideIsHuman(CurrentInnings().mi_bowlingTeam) || mi_decision != DECISION_NONE) return;
    int change = BowlerMustChange();
    bool endOne = mi_bowler == mi_bowler1;
    if (change == 1) mi_decision = endOne ? DECISION_BOWLER1_LIMIT : DECISION_BOWLER2_LIMIT;
    if (change == 2) mi_decision = endOne ? DECISION_BOWLER1_TIRED : DECISION_BOWLER2_TIRED;
}

float Match::BowlerValue(int32_t slot) const {
    TakeInOvers(m_ball->m_spells, mi_currentInnings, CurrentInnings().mv_overs);
    return ValueOfBowler(BowlerOutlook(*this, MostBallsBowled(CurrentInnings())), slot);
}

namespace {

// A look along the side for another bowler for the next over: the best
// valued of those the laws allow; nobody else, the current bowler carries
// on if the laws allow. Out of line: most overs the bowler at this end
// bowls on.
[[gnu::noinline]] void FindAnotherBowler(Match& m) {
    const Innings& innings = m.CurrentInnings();
    const MatchTeam& fielding = m.SideOf(innings.mi_bowlingTeam);
    int32_t best = -1;
    float bestScore = -1.0f;
    TakeInOvers(m.Ball().m_spells, m.mi_currentInnings, innings.mv_overs);
    const BowlerOutlook outlook(m, MostBallsBowled(innings));
    const BowlingLaws laws(m, innings);
    for (int32_t slot = 0; slot < SQUAD_SIZE; ++slot) {
        if (slot == m.mi_bowler || !laws.Allow(innings, slot)) continue;
        float value = ValueOfBowler(outlook, slot);
        if (value > bestScore) {
            bestScore = value;
            best = slot;
        }
    }
    if (best < 0) {
        if (m.MayBowl(m.mi_bowler)) return;
        for (int32_t slot = 0; slot < SQUAD_SIZE && best < 0; ++slot) {
            if (slot != m.mi_lastBowler && slot != fielding.KeeperSlot(m.mi_currentInnings)) best = slot;
        }
    }
    m.SetBowler(best);
}

}  // namespace

void Match::ChooseNextBowler() {
    const Innings& innings = CurrentInnings();
    const MatchTeam& fielding = SideOf(innings.mi_bowlingTeam);
    // A new ball taken during the innings goes to the seamers.
    auto seamer = [&] {
        const Player* current = PlayerOf(fielding, mi_bowler);
        return current && current->m_bowlType != BOWL_NONE && !IsSpin(current->m_bowlType);
    };
    const bool keep = MayBowl(mi_bowler) && fielding.m_players[mi_bowler].mf_energy >= CHANGE_ENERGY &&
                      !SpellOverIn(*this, innings, mi_bowler) &&
                      (!NewBallJustTaken(mi_ballCount, innings) || seamer());
    if (!keep) FindAnotherBowler(*this);
}

bool Match::SetBowler(int32_t slot) {
    if (!AtOverStart() || !MayBowl(slot)) return false;
    // A bowler due for a rest is not brought straight back at his end.
    if (slot == mi_bowler && BowlerMustChange() == 2) return false;
    Innings& innings = CurrentInnings();
    if (slot != mi_bowler) innings.m_bowlers[slot].StartSpell();
    mi_bowler = slot;
    (mb_endOne ? mi_bowler1 : mi_bowler2) = slot;
    return true;
}

int Match::WaitingBatsman() const {
    const Innings& innings = CurrentInnings();
    const int waiting = innings.Wickets() + 1;
    if (innings.Wickets() < 1 || waiting >= SQUAD_SIZE) return -1;
    if (waiting != mi_batsman1 && waiting != mi_batsman2) return -1;
    const BatsmanFigures& in = innings.m_batsmen[waiting];
    return in.mi_howOut == HOWOUT_BATTING && in.Balls() == 0 ? waiting : -1;
}

bool Match::NextBatsmanToChoose() const {
    if (WaitingBatsman() < 0) return false;
    const auto& batsmen = CurrentInnings().m_batsmen;
    return std::any_of(batsmen.begin(), batsmen.end(),
                       [](const BatsmanFigures& b) { return b.mi_howOut == HOWOUT_DID_NOT_BAT; });
}

bool Match::SwapNextBatsman(int position) {
    Innings& innings = CurrentInnings();
    const int waiting = WaitingBatsman();
    if (waiting < 0 || position < 0 || position >= SQUAD_SIZE) return false;
    if (position == waiting) return true;  // the man due in anyway
    if (innings.m_batsmen[position].mi_howOut != HOWOUT_DID_NOT_BAT) return false;
    BatsmanFigures& in = innings.m_batsmen[waiting];
    const int32_t replaced = in.mi_player;
    innings.SwapBatsmen(waiting, position);
    Partnership& partnership = innings.m_partnerships[waiting - 1];
    for (int32_t& player : partnership.mi_player) {
        if (player == replaced) player = in.mi_player;
    }
    return true;
}

void Match::UpdateSituation() {
    NoteBallBowled(*this);
}

std::array<int32_t, 3> Match::Situation() const {
    const int32_t progress = ProgressPercent();
    const double required = mi_currentInnings == 1 ? RequiredRunRate() : 0.0;
    return {progress < 20 ? 0 : (progress < 80 ? 1 : 2),
            required <= 0.0 ? 0 : (required < 6.0 ? 1 : (required < 9.0 ? 2 : 3)),
            CurrentInnings().Wickets()};
}

void Match::EndOfOver() {
    Innings& innings = CurrentInnings();
    MatchTeam& fielding = SideOf(innings.mi_bowlingTeam);
    MatchTeam& batting = SideOf(innings.mi_battingTeam);
    mi_overBalls = innings.mi_legalBalls;

    BowlerFigures& bowler = innings.m_bowlers[SquadSlot(mi_bowler)];
    OverRecord over;
    over.mi_total = InningsTotal(innings);
    over.mi_runs = over.mi_total - mi_overStartTotal;
    over.mi_wickets = innings.Wickets() - mi_overStartWickets;
    over.mi_bowler = mi_bowler;
    innings.mv_overs.push_back(over);
    if (bowler.mi_runs == mi_overStartBowlerRuns) {
        ++bowler.mi_maidens;
        ++bowler.mi_spellMaidens;
    }
    bowler.mi_overRuns = 0;
    mi_overStartTotal = over.mi_total;
    mi_overStartWickets = innings.Wickets();

    const Player* player = PlayerOf(fielding, mi_bowler);
    // The bowler tires; the rest of the side recover, all in one pass
    // before the bowler's own figure is put right.
    const bool bowlerInSide = mi_bowler >= 0 && mi_bowler < SQUAD_SIZE;
    const float bowlerEnergy = fielding.m_players[SquadSlot(mi_bowler)].mf_energy;
    RecoverOver(fielding.m_players);
    if (bowlerInSide) {
        fielding.m_players[mi_bowler].mf_energy =
            std::max(0.0f, bowlerEnergy - OverCost(player ? player->m_bowlType : 0));
    }
    for (int32_t position : {mi_batsman1, mi_batsman2}) {
        MatchPlayer& batsman = batting.m_players[innings.mi_battingOrder[SquadSlot(position)]];
        batsman.mf_energy = std::max(0.0f, batsman.mf_energy - BATTING_COST_PER_OVER);
    }

    AgeBall(player && IsSpin(player->m_bowlType) ? 2 : 1);
    UpdatePitch(PITCH_OVER);
    int32_t newBallOvers = m_rules.m_newBallOvers;
    if (IsFirstClass() && newBallOvers > 0 && mi_ballCount >= newBallOvers && !mb_newBallOffered) {
        mb_newBallOffered = 1;
        if (SideIsHuman(innings.mi_bowlingTeam)) {
            mb_newBallAvailable = 1;
        } else {
            AnswerNewBall(true);
        }
    }
    if (IsFirstClass()) --mi_oversLeftToday;
    if (!IsFirstClass() && !mb_restrictionsOver && ProgressPercent() >= 30) {
        mb_restrictionsOver = 1;
        mb_fieldRestrictions = 1;
    }

    mi_extrasThisOver = 0;
    mi_lastBowler = mi_bowler;
    mb_endOne = !mb_endOne;
    mi_bowler = mb_endOne ? mi_bowler1 : mi_bowler2;
    mi_overStartBowlerRuns = innings.m_bowlers[SquadSlot(mi_bowler)].mi_runs;
    SwapStrike();
    if (SideIsHuman(innings.mi_bowlingTeam)) {
        // Without a pause after each ball the next over is checked here too.
        AskHumanForBowler();
    } else {
        ChooseNextBowler();
    }
}

int32_t Match::SideRuns(int32_t sideId) const {
    int32_t runs = 0;
    for (const Innings& innings : m_innings) {
        if (innings.mb_started && innings.mi_battingTeam == sideId) runs += InningsTotal(innings);
    }
    return runs;
}

int32_t Match::Target() const {
    return InningsTotal(CurrentInnings()) - BattingLead() + 1;
}

bool Match::ComputerShouldDeclare() const {
    // Asked at every over's start: the innings' own total rules most overs
    // out before the lead and the overs left are worked out.
    const int32_t total = InningsTotal(CurrentInnings());
    bool firstInningsOfSide = mi_currentInnings <= 1;
    if (firstInningsOfSide) {
        // A big total with time to bowl the other side out twice.
        int32_t enough = std::min(600, 150 * mi_length);
        return total >= enough && (mi_currentInnings == 0 || BattingLead() >= 100) && RemainingOvers() >= 100;
    }
    return SetsTarget(BattingLead(), RemainingOvers(), mi_matchType == FORMAT_TEST);
}

void Match::EndOfInningsChecks() {
    CheckInningsEnd(*this, IsFirstClass());
}

void Match::CloseInnings(int32_t status) {
    Innings& innings = CurrentInnings();
    innings.mb_closed = 1;
    if (status != 0) innings.mi_status = status;
    AddEvent(MATCH_EVENT_INNINGS_CLOSED, mi_currentInnings,
             {innings.mi_battingTeam, InningsTotal(innings), innings.Wickets(), innings.Overs(),
              innings.BallsOfOver(), status});
    AfterInnings();
}

void Match::AfterInnings() {
    int32_t t0 = InningsTotal(m_innings[0]);
    int32_t t1 = InningsTotal(m_innings[1]);
    if (!IsFirstClass()) {
        if (mi_currentInnings == 0) {
            StartInnings(1);
        } else {
            DecideLimitedOvers();
        }
        return;
    }
    bool followOn = mi_followOnState == INNINGS_FOLLOW_ON;
    switch (mi_currentInnings) {
        case 0:
            StartInnings(1);
            break;
        case 1:
            if (t0 - t1 >= mi_followOnMargin) {
                if (SideIsHuman(mi_battingFirst)) {
                    mi_decision = DECISION_FOLLOW_ON;
                    mb_followOnOpen = 1;
                    mb_followOnQuestion = 1;
                } else {
                    AnswerFollowOnFor(ComputerEnforcesFollowOn());
                }
            } else {
                StartInnings(2);
            }
            break;
        case 2:
            if (followOn) {
                DecideLastInnings();
            } else if (t0 + InningsTotal(m_innings[2]) < t1) {
                SetResult(mi_bowlingFirst, mi_battingFirst, RESULT_WON_BY_INNINGS,
                          t1 - t0 - InningsTotal(m_innings[2]));
            } else {
                StartInnings(3);
            }
            break;
        default:
            if (!followOn) {
                DecideLastInnings();
            } else if (t1 + InningsTotal(m_innings[3]) < t0) {
                SetResult(mi_battingFirst, mi_bowlingFirst, RESULT_WON_BY_INNINGS,
                          t0 - t1 - InningsTotal(m_innings[3]));
            } else {
                StartInnings(2);
            }
            break;
    }
}

bool Match::ComputerEnforcesFollowOn() {
    // Short of time, the other side must be bowled out twice in what is left.
    constexpr int32_t SHORT_OF_TIME = 150;
    // Bowlers who have been this long in the field are rested by batting
    // again; after a little less, so they are when the lead is narrow and
    // there is time to set a target.
    constexpr int32_t WEARY_OVERS = 100;
    constexpr int32_t TIRING_OVERS = 80;
    constexpr int32_t NARROW_LEAD = 100;  // over the follow-on margin
    constexpr int32_t TIME_TO_SPARE = 200;
    const int32_t remaining = RemainingOvers();
    if (remaining < SHORT_OF_TIME) return true;
    const int32_t oversInField = m_innings[1].mi_legalBalls / 6;
    const int32_t lead = InningsTotal(m_innings[0]) - InningsTotal(m_innings[1]);
    if (oversInField >= WEARY_OVERS) return false;
    return !(oversInField >= TIRING_OVERS && lead < mi_followOnMargin + NARROW_LEAD &&
             remaining >= TIME_TO_SPARE);
}

void Match::AnswerForComputer() {
    if (mb_followOnOpen) AnswerFollowOnFor(ComputerEnforcesFollowOn());
    // The break between innings waits for the user's Continue, not the clock.
    if (mi_playState == PLAY_INNINGS_BREAK) mi_playState = PLAY_IN_PLAY;
    mb_wait = 0;
    mi_decision = DECISION_NONE;
    if (mb_newBallOffered) AnswerNewBall(true);  // as a computer captain would have
    if (BowlerMustChange() != 0) ChooseNextBowler();
}

void Match::AnswerFollowOnFor(bool enforce) {
    mi_decision = DECISION_NONE;
    mb_followOnOpen = 0;
    if (enforce) {
        mi_followOnState = INNINGS_FOLLOW_ON;
        mb_followOnEnforced = 1;
        StartInnings(3);
        m_innings[3].mi_status = INNINGS_FOLLOW_ON;
    } else {
        StartInnings(2);
    }
}

void Match::AnswerFollowOn(bool enforce) {
    // The match view may have moved the decision state on meanwhile; the open
    // question is what counts.
    if (!mb_followOnOpen) return;
    AnswerFollowOnFor(enforce);
}

void Match::AnswerNewBall(bool take) {
    // Taken, the offer ends; the next comes when this ball is as old.
    if (take) {
        NewBall();
        mb_newBallTaken = 1;
        mb_newBallOffered = 0;
    }
    mb_newBallAvailable = 0;
    if (mi_decision == DECISION_INFOBOX) mi_decision = DECISION_NONE;
}

bool Match::Declare() {
    if (!IsFirstClass() || mi_playState == PLAY_MATCH_OVER || mi_resultKind != RESULT_NONE) return false;
    const Innings& innings = CurrentInnings();
    if (!innings.mb_started || innings.mb_closed || IsLastInnings()) return false;
    CloseInnings(INNINGS_DECLARED);
    return true;
}

bool Match::MayDeclare() const {
    if (!IsFirstClass() || IsLastInnings()) return false;
    if (mi_currentInnings < 2) return true;
    // The third innings played: the side batting second bats it when it follows on.
    auto total = [this](int slot) { return InningsTotal(m_innings[slot]); };
    if (mi_followOnState == INNINGS_FOLLOW_ON) return total(1) + total(3) > total(0);
    return total(0) + total(2) > total(1);
}

double Match::RequiredRunRate() const {
    if (IsFirstClass()) return 0.0;
    const Innings& second = m_innings[1];
    int32_t balls = mi_length * 6;
    if (second.mi_legalBalls == balls) return 0.0;
    return static_cast<double>(InningsTotal(m_innings[0]) + 1 - InningsTotal(second)) /
           (balls - second.mi_legalBalls) * 6.0;
}

void Match::RestDuringBreak() {
    for (MatchTeam* team : {&m_team1, &m_team2}) {
        for (MatchPlayer& player : team->m_players)
            player.mf_energy = std::min(100.0f, player.mf_energy + BREAK_RECOVERY);
    }
    RestartSpells(FRESH_AFTER_BREAK);
}

void Match::RestOvernight() {
    for (MatchTeam* team : {&m_team1, &m_team2}) {
        for (MatchPlayer& player : team->m_players) {
            player.mf_energy = 100.0f;
            player.mf_startEnergy = 100.0f;
        }
    }
    RestartSpells(0.0f);
}

void Match::RestartSpells(float freshEnergy) {
    Innings& innings = CurrentInnings();
    const MatchTeam& fielding = SideOf(innings.mi_bowlingTeam);
    for (int32_t slot = 0; slot < SQUAD_SIZE; ++slot) {
        if (fielding.m_players[slot].mf_energy >= freshEnergy) innings.m_bowlers[slot].StartSpell();
    }
}

}  // namespace ravel
