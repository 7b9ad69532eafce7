/*
 * Settles a match's result, turns its innings into player and side figures, and words its state as
 * text. The Decide methods pick winner, kind and margin for each way a match can end, and each of
 * them closes it through SetResult. UpdatePlayerRecords runs at most once per match. It gathers
 * every slot's figures from the started innings into one array, indexed side * SQUAD_SIZE + slot
 * with team 1 first, then awards points and bonus points and adds each listed player's figures to
 * the stats blocks that the match's format counts in. FinishMatch then copies a finished match's
 * result onto its fixtures.
 */
#include "match/Results.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <tuple>

#include "match/Match.h"
#include "match/MatchLists.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr int BONUS_OVERS = 130;  // first-innings bonus points count this many overs

// Any id other than team 1 maps to team 1, so an id of -1 yields mi_team1.
int32_t Other(const Match& match, int32_t sideId) {
    return sideId == match.mi_team1 ? match.mi_team2 : match.mi_team1;
}

// The side that bats in the match's last innings: the fourth innings, or the
// third slot when the follow-on was enforced.
int32_t SideBattingLast(const Match& match) {
    // With the follow-on enforced, the side that batted first bats again last; otherwise the side
    // that bowled first bats last.
    return match.mi_followOnState == INNINGS_FOLLOW_ON ? match.mi_battingFirst : match.mi_bowlingFirst;
}

int32_t KindFor(const Match& match, int32_t winner) {
    // Only the winner is compared, so a win by the side batting last is always booked as
    // RESULT_WON_BATTING_LAST, whatever decided it.
    return winner == SideBattingLast(match) ? RESULT_WON_BATTING_LAST : RESULT_WON_BOWLING_LAST;
}

// Balls that count for the net run rate: a side bowled out used its full overs.
int32_t RateBalls(const Match& match, const Innings& innings) {
    // In a limited-overs match, a side bowled out is charged its full quota: a 50-over side all
    // out in 40 overs counts 300 balls, not 240.
    if (!match.IsFirstClass() && innings.Wickets() >= WICKETS_ALL_OUT) return match.mi_length * 6;
    return innings.mi_legalBalls;
}

// The total and wickets of an innings when its first BONUS_OVERS were done.
void ScoreAtBonusCut(const Innings& innings, int32_t& total, int32_t& wickets) {
    total = InningsTotal(innings);
    wickets = innings.Wickets();
    // The cut applies only when more than BONUS_OVERS overs are recorded. Entry 129 holds the
    // total after the 130th over, and the wickets are summed over the first 130 per-over entries.
    if (static_cast<int>(innings.mv_overs.size()) > BONUS_OVERS) {
        total = innings.mv_overs[BONUS_OVERS - 1].mi_total;
        wickets = 0;
        for (int i = 0; i < BONUS_OVERS; ++i) wickets += innings.mv_overs[i].mi_wickets;
    }
}

void AddBattingRecord(PlayerStats& stats, int32_t runs, bool notOut) {
    ++stats.m_innings;
    if (notOut) ++stats.m_notOuts;
    stats.m_runs += runs;
    // A not-out innings replaces an equal dismissed one, so 100* supersedes a recorded 100, but
    // not the other way round.
    if (runs > stats.m_highest || (runs == stats.m_highest && notOut && !stats.m_highestNotOut)) {
        stats.m_highest = runs;
        stats.m_highestNotOut = notOut ? 1 : 0;
    }
    // Hundreds and fifties are exclusive: 120 adds a hundred only.
    if (runs >= 100) {
        ++stats.m_hundreds;
    } else if (runs >= 50) {
        ++stats.m_fifties;
    }
}

bool BetterBowling(int32_t wickets, int32_t runs, int32_t bestWickets, int32_t bestRuns) {
    // More wickets always wins; at equal wickets, fewer runs wins, but only above zero wickets, so
    // 0 for 10 never replaces 0 for 30. For example, 3 for 40 beats 3 for 55.
    return wickets > bestWickets || (wickets == bestWickets && wickets > 0 && runs < bestRuns);
}

// A few entries kept in place, as figures are gathered and booked for every
// player of every match.
template <typename T, size_t N>
class CFewEntries {
public:
    CFewEntries() = default;
    // Each item is added in list order, which lets StatsBlocksOf return its block lists as braces.
    CFewEntries(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }
    void Add(const T& item) { ma_items[mi_size++] = item; }
    const T* begin() const { return ma_items.data(); }
    const T* end() const { return ma_items.data() + mi_size; }
    bool empty() const { return mi_size == 0; }

private:
    std::array<T, N> ma_items{};
    size_t mi_size = 0;
};

// Entries of a player's match, at most one an innings.
template <typename T>
using CPerInnings = CFewEntries<T, std::tuple_size_v<decltype(Match::m_innings)>>;

// A player's figures in one match, gathered from the four innings.
struct MatchFigures {
    CPerInnings<std::pair<int32_t, bool>> mv_innings;     // runs, not out
    CPerInnings<std::pair<int32_t, int32_t>> mv_bowling;  // wickets, runs
    // These sums run over all of the player's innings, while mv_bowling keeps each innings apart
    // for the best-innings and haul checks.
    int32_t mi_balls = 0;
    int32_t mi_maidens = 0;
    int32_t mi_runsConceded = 0;
    int32_t mi_wickets = 0;
    int32_t mi_catches = 0;
    int32_t mi_stumpings = 0;
};

// A side's player ids by slot.
using SideIds = std::array<int32_t, SQUAD_SIZE>;
// The low SQUAD_SIZE bits are set, one per slot; for eleven slots, bits 0 to 10.
constexpr uint32_t EVERY_SLOT = (1u << SQUAD_SIZE) - 1;

// The slots holding `id`, a bit each: seldom none or more than one, so that
// walking the bits mispredicts less than a search of the side for each.
uint32_t SlotsOf(const SideIds& ids, int32_t id) {
    uint32_t slots = 0;
    // Each comparison sets its slot's bit without a branch: an id held in slots 2 and 7 gives
    // 0x84.
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) slots |= static_cast<uint32_t>(ids[slot] == id) << slot;
    return slots;
}

// Adds what a side did in one started innings to the figures of its slots:
// to each slot the first batting or bowling record under his id that holds
// anything, and every catch and stumping by his id.
void GatherInnings(const Innings& innings, bool batting, const SideIds& ids, MatchFigures* figures) {
    // A slot takes only the first matching record in this innings; `open` drops slots already
    // filled, so a second record under the same id adds nothing.
    uint32_t open = EVERY_SLOT;
    if (batting) {
        for (const BatsmanFigures& batsman : innings.m_batsmen) {
            // Players who did not bat get no innings entry, so they count neither as an innings
            // nor as a not-out.
            if (batsman.mi_howOut == HOWOUT_DID_NOT_BAT) continue;
            uint32_t slots = SlotsOf(ids, batsman.mi_player) & open;
            open &= ~slots;
            // Clearing the lowest set bit on each pass, with countr_zero naming that slot, visits
            // every slot that holds the id once.
            for (; slots != 0; slots &= slots - 1)
                figures[std::countr_zero(slots)].mv_innings.Add(
                    {BatsmanRuns(batsman), batsman.mi_howOut < 0});
        }
        return;
    }
    for (const BowlerFigures& bowler : innings.m_bowlers) {
        // A bowler with no balls gets no bowling entry, which also keeps him out of the
        // best-figures and haul checks.
        if (bowler.mi_balls <= 0) continue;
        uint32_t slots = SlotsOf(ids, bowler.mi_player) & open;
        open &= ~slots;
        for (; slots != 0; slots &= slots - 1) {
            MatchFigures& f = figures[std::countr_zero(slots)];
            f.mv_bowling.Add({bowler.mi_wickets, bowler.mi_runs});
            f.mi_balls += bowler.mi_balls;
            f.mi_maidens += bowler.mi_maidens;
            f.mi_runsConceded += bowler.mi_runs;
            f.mi_wickets += bowler.mi_wickets;
        }
    }
    // Catches and stumpings ignore `open`, so every such dismissal credits every slot holding the
    // fielder's id.
    for (const BatsmanFigures& batsman : innings.m_batsmen) {
        const bool caught = batsman.mi_howOut == HOWOUT_CAUGHT;
        if (!caught && batsman.mi_howOut != HOWOUT_STUMPED) continue;
        for (uint32_t slots = SlotsOf(ids, batsman.mi_fielder); slots != 0; slots &= slots - 1)
            ++(caught ? figures[std::countr_zero(slots)].mi_catches
                      : figures[std::countr_zero(slots)].mi_stumpings);
    }
}

// Adds one match: a batting record per innings, career sums for fielding and bowling, per-innings
// best figures and hauls, then best match figures.
void AddMatchToStats(PlayerStats& stats, const MatchFigures& figures, bool limitedOvers) {
    ++stats.m_matches;
    for (const auto& [runs, notOut] : figures.mv_innings) AddBattingRecord(stats, runs, notOut);
    stats.m_catches += figures.mi_catches;
    stats.m_stumpings += figures.mi_stumpings;
    stats.m_balls += figures.mi_balls;
    stats.m_maidens += figures.mi_maidens;
    stats.m_runsConceded += figures.mi_runsConceded;
    stats.m_wickets += figures.mi_wickets;
    for (const auto& [wickets, runs] : figures.mv_bowling) {
        if (BetterBowling(wickets, runs, stats.m_bestInnsWickets, stats.m_bestInnsRuns)) {
            stats.m_bestInnsWickets = wickets;
            stats.m_bestInnsRuns = runs;
        }
        // In limited overs, a 4-wicket innings counts in m_haulsA and a 5-wicket one in both; in
        // first-class cricket only 5 or more counts in m_haulsA. For example, 5 for 30 in an ODI
        // adds to both.
        if (limitedOvers) {
            if (wickets >= 4) ++stats.m_haulsA;
            if (wickets >= 5) ++stats.m_haulsB;
        } else if (wickets >= 5) {
            ++stats.m_haulsA;
        }
    }
    // Best match figures are considered only when the player bowled in some innings.
    if (!figures.mv_bowling.empty() && BetterBowling(figures.mi_wickets, figures.mi_runsConceded,
                                                     stats.m_bestMatchWickets, stats.m_bestMatchRuns)) {
        stats.m_bestMatchWickets = figures.mi_wickets;
        stats.m_bestMatchRuns = figures.mi_runsConceded;
    }
    // In first-class cricket, m_haulsB counts matches with 10 or more wickets across the innings.
    if (!limitedOvers && figures.mi_wickets >= 10) ++stats.m_haulsB;
    // Averages are recomputed after every count has been added, so they reflect this match.
    stats.RecomputeAverages();
}

// The figures of every slot of both elevens, team 1's first: gathered once
// for the points and the records of a finished match.
using EveryonesFigures = std::array<MatchFigures, 2 * SQUAD_SIZE>;

// Slot ids are read once per side. Each started innings then goes to the side batting it and,
// separately, to the side bowling it.
EveryonesFigures GatherEveryonesFigures(const Match& match) {
    EveryonesFigures everyone;
    std::array<SideIds, 2> ids;
    for (int side = 0; side < 2; ++side) {
        const MatchTeam& team = side == 0 ? match.m_team1 : match.m_team2;
        for (int slot = 0; slot < SQUAD_SIZE; ++slot) ids[side][slot] = team.m_players[slot].mi_player;
    }
    for (const Innings& innings : match.m_innings) {
        if (!innings.mb_started) continue;
        for (int side = 0; side < 2; ++side) {
            const int32_t sideId = side == 0 ? match.mi_team1 : match.mi_team2;
            MatchFigures* figures = &everyone[static_cast<size_t>(side * SQUAD_SIZE)];
            // A side that neither bats nor bowls in an innings gains nothing from it.
            if (innings.mi_battingTeam == sideId) {
                GatherInnings(innings, true, ids[side], figures);
            } else if (innings.mi_bowlingTeam == sideId) {
                GatherInnings(innings, false, ids[side], figures);
            }
        }
    }
    return everyone;
}

void AwardPlayerPoints(Match& match, const EveryonesFigures& everyone) {
    // With best starting at -1, a slot scoring -1 or less never becomes player of the match.
    // Strict > keeps the earliest slot on a tie, team 1 first. For example, 75 not out plus 2 for
    // 40 and a catch gives 75 + 5 + 40 - 4 + 10 = 126.
    float best = -1.0f;
    for (int side = 1; side <= 2; ++side) {
        MatchTeam& team = side == 1 ? match.m_team1 : match.m_team2;
        for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
            MatchPlayer& player = team.m_players[slot];
            const MatchFigures& figures = everyone[static_cast<size_t>((side - 1) * SQUAD_SIZE + slot)];
            float points = 0.0f;
            for (const auto& [runs, notOut] : figures.mv_innings)
                points += static_cast<float>(runs) + (notOut ? 5.0f : 0.0f);
            points += 20.0f * static_cast<float>(figures.mi_wickets);
            points -= static_cast<float>(figures.mi_runsConceded) * 0.1f;
            points += 10.0f * static_cast<float>(figures.mi_catches + figures.mi_stumpings);
            player.mf_points = points;
            // Fielding counts are overwritten from the gathered figures, not added to.
            player.mi_catches = figures.mi_catches;
            player.mi_stumpings = figures.mi_stumpings;
            if (points > best) {
                best = points;
                match.mi_playerOfMatch = player.mi_player;
            }
        }
    }
    // The choice is only fixed once the match is over; earlier calls can still change it.
    if (match.mi_playState == PLAY_MATCH_OVER) match.mb_playerOfMatchSet = 1;
}

// Asks for the cache lines of a stats block, to be written soon: a side's
// blocks lie far apart and are seldom in the cache, and their misses would
// otherwise come one after another.
void PrefetchBlock(const PlayerStats& stats) {
    constexpr uintptr_t LINE = 64;
    const auto start = reinterpret_cast<uintptr_t>(&stats);
    for (uintptr_t line = start & ~(LINE - 1); line < start + sizeof stats; line += LINE)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// The blocks of a player's stats that a match of this kind counts in.
CFewEntries<int, 4> StatsBlocksOf(const Match& match) {
    // A Test counts in its own blocks and in the first-class ones; an ODI counts in its own and
    // the limited-overs ones; other formats count by IsFirstClass.
    switch (match.mi_matchType) {
        case FORMAT_TEST:
            return {STATS_CAREER_TEST, STATS_SEASON_TEST, STATS_CAREER_FC, STATS_SEASON_FC};
        case FORMAT_ODI:
            return {STATS_CAREER_ODI, STATS_SEASON_ODI, STATS_CAREER_LA, STATS_SEASON_LA};
        default:
            return match.IsFirstClass() ? CFewEntries<int, 4>{STATS_CAREER_FC, STATS_SEASON_FC}
                                        : CFewEntries<int, 4>{STATS_CAREER_LA, STATS_SEASON_LA};
    }
}

}  // namespace

void Match::SetResult(int32_t winner, int32_t loser, int32_t kind, int32_t margin) {
    mi_winner = winner;
    mi_loser = loser;
    mi_resultKind = kind;
    mi_margin = margin;
    mi_playState = PLAY_MATCH_OVER;
    // A pending follow-on choice is dropped, since the match is over.
    if (mi_decision == DECISION_FOLLOW_ON) mi_decision = DECISION_NONE;
    mb_followOnOpen = 0;
    AddEvent(MATCH_EVENT_RESULT, mi_currentInnings, {winner, loser, kind, margin});
}

void Match::DecideLimitedOvers() {
    const Innings& first = m_innings[0];
    const Innings& second = m_innings[1];
    int32_t runsFirst = InningsTotal(first);
    int32_t runsSecond = InningsTotal(second);
    // The chasing side wins by the wickets it has in hand, WICKETS_ALL_OUT minus those lost.
    if (runsSecond > runsFirst) {
        SetResult(mi_bowlingFirst, mi_battingFirst, RESULT_WON_BATTING_LAST,
                  WICKETS_ALL_OUT - second.Wickets());
    } else if (runsSecond < runsFirst) {
        SetResult(mi_battingFirst, mi_bowlingFirst, RESULT_WON_BOWLING_LAST, runsFirst - runsSecond);
    } else if (!mb_noDraw) {
        SetResult(-1, -1, RESULT_TIE, 0);
    } else if (first.Wickets() != second.Wickets()) {
        int32_t winner = first.Wickets() < second.Wickets() ? mi_battingFirst : mi_bowlingFirst;
        SetResult(winner, Other(*this, winner), KindFor(*this, winner), MARGIN_FEWER_WICKETS);
    } else {
        // Level on runs and wickets: the quicker scorers win, and with equal
        // balls the side batting second.
        int32_t winner = first.mi_legalBalls < second.mi_legalBalls ? mi_battingFirst : mi_bowlingFirst;
        SetResult(winner, Other(*this, winner), KindFor(*this, winner), MARGIN_RUN_RATE);
    }
}

void Match::DecideLastInnings() {
    const Innings& last = CurrentInnings();
    int32_t batting = last.mi_battingTeam;
    int32_t fielding = last.mi_bowlingTeam;
    int32_t total = InningsTotal(last);
    int32_t target = Target();
    // With a target of 250, a total of 250 or more wins, 249 ties, and 240 loses by 250 - 1 - 240
    // = 9 runs.
    if (total >= target) {
        SetResult(batting, fielding, RESULT_WON_BATTING_LAST, WICKETS_ALL_OUT - last.Wickets());
    } else if (total == target - 1) {
        SetResult(-1, -1, RESULT_TIE, 0);
    } else {
        SetResult(fielding, batting, RESULT_WON_BOWLING_LAST, target - 1 - total);
    }
}

void Match::DecideLastDay() {
    // A Test, or any match that allows a draw, is drawn. Otherwise the first-innings totals
    // decide, then run rate, and an equal rate goes to the side bowling first.
    if (!mb_noDraw || mi_matchType == FORMAT_TEST) {
        SetResult(-1, -1, RESULT_DRAW, 0);
        return;
    }
    int32_t first = InningsTotal(m_innings[0]);
    int32_t second = InningsTotal(m_innings[1]);
    int32_t winner = 0;
    int32_t margin = MARGIN_FIRST_INNINGS_TOTAL;
    if (first != second) {
        winner = first > second ? mi_battingFirst : mi_bowlingFirst;
    } else {
        margin = MARGIN_FIRST_INNINGS_RATE;
        winner = RunRate(m_innings[0]) > RunRate(m_innings[1]) ? mi_battingFirst : mi_bowlingFirst;
    }
    SetResult(winner, Other(*this, winner), KindFor(*this, winner), margin);
}

void Match::DecideAbandonedLimitedOvers() {
    const Innings& first = m_innings[0];
    const Innings& second = m_innings[1];
    int32_t runsSecond = InningsTotal(second);
    // There is no result unless the second innings has started, with runs and at least one
    // completed over.
    if (mi_currentInnings < 1 || !second.mb_started || runsSecond <= 0 || second.Overs() < 1) {
        SetResult(-1, -1, RESULT_NO_RESULT, 0);
        return;
    }
    // Rates are whole runs per over, truncated, with the first innings' overs floored at one. For
    // 250 in 50 overs against 130 in 26, both rates are 5, and the side batting second wins, since
    // only a strictly lower rate loses.
    int32_t rateFirst = InningsTotal(first) / std::max(first.Overs(), 1);
    int32_t rateSecond = runsSecond / second.Overs();
    int32_t winner = rateSecond < rateFirst ? mi_battingFirst : mi_bowlingFirst;
    SetResult(winner, Other(*this, winner), KindFor(*this, winner), MARGIN_RUN_RATE);
}

std::array<int32_t, 4> Match::RunRateFigures() const {
    std::array<int32_t, 4> figures{};
    for (const Innings& innings : m_innings) {
        if (!innings.mb_started) continue;
        // Layout is team 1 runs, team 1 balls, team 2 runs, team 2 balls, summed over every
        // started innings.
        int k = innings.mi_battingTeam == mi_team1 ? 0 : 2;
        figures[k] += InningsTotal(innings);
        figures[k + 1] += RateBalls(*this, innings);
    }
    return figures;
}

void Match::StoreRunRateFigures() {
    mi_runRateFigures = RunRateFigures();
}

std::array<int32_t, 4> Match::BonusPoints() const {
    std::array<int32_t, 4> bonus{};
    const Competition* competition = CompetitionById(mi_competition);
    // A match with no known competition earns no bonus points.
    if (!competition) return bonus;
    if (competition->m_bonusRule == BONUS_FIRST_CLASS && IsFirstClass()) {
        for (int inn = 0; inn < 2; ++inn) {
            const Innings& innings = m_innings[inn];
            if (!innings.mb_started) continue;
            int32_t total = 0;
            int32_t wickets = 0;
            ScoreAtBonusCut(innings, total, wickets);
            int bat = innings.mi_battingTeam == mi_team1 ? 0 : 1;
            // The batting side's slot gets one point per 50 over 150, from 0 to 5: 320 gives 3,
            // and 120 gives 0. The other side's bowling slot gets one point per three wickets, up
            // to 3: 8 wickets give 2.
            bonus[bat] = std::clamp((total - 150) / 50, 0, 5);
            bonus[2 + (1 - bat)] = std::min(wickets / 3, 3);
        }
    } else if (competition->m_bonusRule == BONUS_RUN_RATE && !IsFirstClass() &&
               (mi_resultKind == RESULT_WON_BATTING_LAST || mi_resultKind == RESULT_WON_BOWLING_LAST)) {
        const std::array<int32_t, 4> figures = RunRateFigures();
        // w is 0 or 2 in the figures layout, and w / 2 picks the winner's bonus slot. The winner
        // earns 1 only if its runs per ball reach 1.25 times the loser's.
        int w = mi_winner == mi_team1 ? 0 : 2;
        int l = 2 - w;
        double winnerRate = figures[w + 1] > 0 ? double(figures[w]) / figures[w + 1] : 0.0;
        double loserRate = figures[l + 1] > 0 ? double(figures[l]) / figures[l + 1] : 0.0;
        if (winnerRate >= 1.25 * loserRate) bonus[w / 2] = 1;
    }
    return bonus;
}

void Match::ComputeBonusPoints() {
    mi_bonus = BonusPoints();
}

void Match::UpdatePlayerPoints() {
    AwardPlayerPoints(*this, GatherEveryonesFigures(*this));
}

void Match::UpdatePlayerRecords() {
    // The flag is set before any work, so a second call books nothing twice.
    if (mb_recordsDone) return;
    mb_recordsDone = 1;
    const CFewEntries<int, 4> blocks = StatsBlocksOf(*this);
    // Asked for while the figures are gathered.
    for (const MatchTeam* team : {&m_team1, &m_team2}) {
        for (const MatchPlayer& entry : team->m_players) {
            if (const Player* player = PlayerById(entry.mi_player))
                for (int block : blocks) PrefetchBlock(player->m_stats[block]);
        }
    }
    const EveryonesFigures everyone = GatherEveryonesFigures(*this);
    AwardPlayerPoints(*this, everyone);
    ComputeBonusPoints();
    const bool limitedOvers = !IsFirstClass();
    // Ids are remembered across both sides, so a player appearing in several slots has only the
    // first slot's figures added.
    CFewEntries<int32_t, 2 * SQUAD_SIZE> counted;
    for (int side = 1; side <= 2; ++side) {
        const MatchTeam& team = side == 1 ? m_team1 : m_team2;
        for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
            const MatchPlayer& entry = team.m_players[static_cast<size_t>(slot)];
            Player* player = PlayerById(entry.mi_player);
            // A player listed twice (an empty slot repaired to player 0) counts once.
            if (!player || std::find(counted.begin(), counted.end(), entry.mi_player) != counted.end())
                continue;
            counted.Add(entry.mi_player);
            const MatchFigures& figures = everyone[static_cast<size_t>((side - 1) * SQUAD_SIZE + slot)];
            for (int block : blocks) AddMatchToStats(player->m_stats[block], figures, limitedOvers);
        }
    }
}

std::string Match::ResultText() const {
    // A set result kind is worded even if play has not ended.
    if (mi_playState == PLAY_MATCH_OVER || mi_resultKind != RESULT_NONE) {
        const char* winner = TeamName(mi_winner);
        switch (mi_resultKind) {
            case RESULT_TIE:
                return "Match tied";
            case RESULT_DRAW:
                return "Match drawn";
            case RESULT_NO_RESULT:
                return "No result";
            case RESULT_WON_BY_INNINGS:
                return Format("%s won by an innings and %s", winner, CountText(mi_margin, "run").c_str());
            default:
                break;
        }
        // The special margins name how a forced result was decided; any other margin is wickets
        // for a win batting last, and runs otherwise.
        switch (mi_margin) {
            case MARGIN_RUN_RATE:
                return Format("%s won on run rate", winner);
            case MARGIN_FEWER_WICKETS:
                return Format("%s won, having lost fewer wickets", winner);
            case MARGIN_FIRST_INNINGS_TOTAL:
                return Format("%s won on first innings", winner);
            case MARGIN_FIRST_INNINGS_RATE:
                return Format("%s won on first innings run rate", winner);
            default:
                return Format(
                    "%s won by %s", winner,
                    CountText(mi_margin, mi_resultKind == RESULT_WON_BATTING_LAST ? "wicket" : "run")
                        .c_str());
        }
    }
    const Innings& innings = CurrentInnings();
    // A match reads as not started before the toss, or while nothing has been bowled on the first
    // day of the first innings.
    if (mi_tossWinner < 1 || (mi_currentInnings == 0 && innings.mi_legalBalls == 0 && mi_dayIndex == 0)) {
        return "Match not started";
    }
    int32_t batting = innings.mi_battingTeam;
    if (IsLastInnings()) {
        int32_t need = Target() - InningsTotal(innings);
        return Format("%s need %d more run%s to win", TeamName(batting), need, need == 1 ? "" : "s");
    }
    if (mi_currentInnings == 0) {
        return Format("%s are %d for %d", TeamName(batting), InningsTotal(innings), innings.Wickets());
    }
    // The lead compares all runs of the two sides, so a negative value reads as a trail.
    int32_t lead = SideRuns(batting) - SideRuns(innings.mi_bowlingTeam);
    if (lead == 0) return "Scores level";
    return Format("%s %s by %s", TeamName(batting), lead > 0 ? "lead" : "trail",
                  CountText(lead > 0 ? lead : -lead, "run").c_str());
}

void FinishMatch(int position) {
    // An out-of-range position or a match still in play changes nothing. Every fixture holding the
    // match id is marked played.
    if (position < 0 || position >= static_cast<int>(g_currentMatches.size())) return;
    Match& match = *g_currentMatches[position];
    if (match.mi_playState != PLAY_MATCH_OVER) return;
    for (Fixture& fixture : g_world.mv_fixtures) {
        if (fixture.m_match != match.mi_id) continue;
        fixture.m_state = FIXTURE_PLAYED;
        fixture.m_result[0] = match.mi_resultKind;
        fixture.m_result[1] = match.mi_margin;
        fixture.m_result[2] = match.mi_winner;
    }
}

}  // namespace ravel
