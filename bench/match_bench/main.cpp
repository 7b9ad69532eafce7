// match_bench: plays N matches of a kind between sides of the built world
// (or generated sides when no world database is found), headless, and prints
// one name=value line per figure. With --csv DIR it also writes every match,
// team innings, batting innings and bowling figure as CSV rows.
//
//   match_bench [--kind test|odi|fc|oneday] [--n N] [--seed S] [--csv DIR] [--db ROOT] [--forget-caches]
//
// With --forget-caches every ball first drops all that the ball keeps from
// ball to ball (Match::Forget): what it prints must not change.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../common/FollowOn.h"
#include "../common/LastInnings.h"
#include "../common/MatchCsv.h"
#include "../common/Nations.h"
#include "../common/OneDayTails.h"
#include "../common/ScorecardTally.h"
#include "match/Match.h"
#include "match/MatchServices.h"
#include "season/Career.h"
#include "season/GameState.h"
#include "season/Selection.h"
#include "world/Database.h"
#include "world/GameDate.h"
#include "world/Random.h"
#include "world/World.h"

using namespace ravel;

namespace {

struct Kind {
    const char* name;
    int format;  // the competition format the kind is played under
    int defaultMatches;
};
const Kind KINDS[] = {
    {"test", FORMAT_TEST, 600},
    {"odi", FORMAT_ODI, 1000},
    {"fc", FORMAT_FIRST_CLASS, 600},
    {"oneday", FORMAT_LIST_A, 1000},
};

// How the fielding captains shared the bowling in the long innings: 60
// overs or more in first-class cricket, 40 or more in one-day cricket.
struct Rotation {
    int innings = 0;
    int frontLinerIdle = 0;  // innings in which a front-line bowler bowled no ball
    long long bowlers = 0;   // bowlers who bowled
    long long balls = 0;
    long long topThreeBalls = 0;
    long long partTimerBalls = 0;
};

struct Figures {
    long long balls = 0;  // every delivery, legal or not
    long long legalBalls = 0;
    long long runs = 0;
    long long extras = 0;
    long long wickets = 0;
    long long howOut[6] = {};
    int matches = 0;
    int resultKinds[RESULT_NO_RESULT + 1] = {};
    int draws = 0;
    int ties = 0;
    int decided = 0;
    int strongerWon = 0;
    long long firstInningsRuns = 0;
    int firstInnings = 0;
    // By the innings' place in the match (first to fourth).
    long long inningsRuns[4] = {}, inningsWickets[4] = {};
    int inningsPlayed[4] = {}, inningsAllOut[4] = {};
    long long allOutRuns[4] = {};  // of the innings that ended all out
    int bigChasesWon = 0;          // targets of 400 or more reached
    long long topRuns = 0, topOuts = 0, tailRuns = 0, tailOuts = 0;
    long long bowlRuns[2] = {}, bowlWickets[2] = {}, bowlBalls[2] = {};  // pace, spin
    Rotation rotation;
    FollowOnTally followOn;
    LastInningsTally lastInnings;
    ScorecardTally scorecard;
    OneDayTails oneDayTails;
    double seconds = 0.0;
};

// Sides of one kind of cricket: (side id, national).
struct Side {
    int id;
    bool national;
};

// Ground id used for a match whose host has no home ground in the world; RunKind reads it and
// nothing here changes it.
int g_nextGround = 1;
int g_matchesPlayed = 0;  // match ids run on across kinds, so CSV rows stay apart
bool g_forgetCaches = false;

// A ball played with nothing kept from the balls before it.
void ForgetAndPlay(Match& m) {
    // Installed as the match's ball hook under --forget-caches: everything carried between balls
    // is dropped before each ball is played, so the ball is worked out from nothing, and the
    // figures printed must come out the same as in a run without the flag.
    m.Forget(BallChange::EVERYTHING);
    m.PlayBall();
}

// A world of twelve club sides and eight countries of graded strength, for
// when no world database has been built.
void GenerateWorld() {
    ResetGameState();
    // Slot 0 is a placeholder, so each generated player's id equals its index: makeEleven takes
    // the id from the size before it pushes.
    g_world.mv_players.resize(1);
    Climate climate;
    climate.m_id = 1;
    const int32_t thresholds[6] = {20, 45, 65, 80, 95, 100};
    std::copy(thresholds, thresholds + 6, climate.m_thresholds);
    g_world.mv_climates.push_back(climate);
    Ground ground;
    ground.m_id = 1;
    ground.m_climate = 1;
    ground.m_bounce = 5.0f;
    ground.m_turn = 5.0f;
    g_world.mv_grounds.push_back(ground);
    // Per batting position, the base batting skill, bowling type and base bowling skill; a BOWL
    // entry of 0 means the player does not bowl and gets bowling skills of 5. The side's strength
    // and a random spread are added to the base: for position 1 of the first club (strength -6)
    // with a draw of 3 from Rand() % 11, bat = 66 - 6 + 3 - 5 = 58, and each of the seven batting
    // skills then moves by up to 4 more and is clamped to 1..99.
    static const int BAT[11] = {66, 64, 68, 63, 58, 46, 40, 30, 20, 15, 11};
    static const int BOWL_TYPE[11] = {0, 0, 0, 4, 0, 0, 5, 6, 3, 1, 2};
    static const int BOWL[11] = {0, 0, 0, 45, 0, 0, 60, 58, 64, 68, 66};
    auto makeEleven = [](int strength, int32_t* xi) {
        for (int i = 0; i < 11; ++i) {
            Player p;
            p.m_id = static_cast<int32_t>(g_world.mv_players.size());
            std::snprintf(p.m_surname, sizeof p.m_surname, "Player%d", p.m_id);
            p.m_batPosition = i + 1;
            p.m_batHand = Rand() % 4 == 0;
            int bat = BAT[i] + strength + Rand() % 11 - 5;
            for (int k = 0; k < 7; ++k) p.m_batSkill[k] = std::clamp(bat + Rand() % 9 - 4, 1, 99);
            p.m_bowlType = BOWL_TYPE[i];
            for (int k = 0; k < 4; ++k)
                p.m_bowlSkill[k] = BOWL[i] ? std::clamp(BOWL[i] + strength + Rand() % 11 - 5, 1, 99) : 5;
            for (int k = 0; k < 4; ++k) p.m_fieldSkill[k] = 45 + Rand() % 30;
            // The sixth man (index 5) is the keeper in every generated eleven, with keeping skill
            // from 65 to 84; everyone else has 10.
            p.m_keeper = i == 5;
            p.m_keepSkill[0] = p.m_keepSkill[1] = i == 5 ? 65 + Rand() % 20 : 10;
            xi[i] = p.m_id;
            g_world.mv_players.push_back(p);
        }
    };
    // Twelve clubs with ids 1001 to 1012 and strengths -6 to 5, all on ground 1.
    for (int t = 0; t < 12; ++t) {
        Team team;
        team.m_id = 1001 + t;
        team.m_ground = 1;
        std::snprintf(team.m_name, sizeof team.m_name, "Club %d", t + 1);
        makeEleven(t - 6, team.m_xi);
        g_world.mv_teams.push_back(team);
    }
    // Eight national sides with strengths -3, -1, ..., 11, so the countries are graded and all
    // stronger on average than the clubs.
    for (int c = 0; c < 8; ++c) {
        Country country;
        country.m_id = 1 + c;
        country.m_nationalSide = 1;
        country.m_homeGround = 1;
        std::snprintf(country.m_name, sizeof country.m_name, "Country %d", c + 1);
        makeEleven(4 + c * 2 - 7, country.m_xi);
        g_world.mv_countries.push_back(country);
    }
    // Bowling plans as the world database holds them: a stock ball with
    // variations, by length and movement.
    const int PACE_PLANS[6][6][2] = {
        {{8001, 9003}, {8001, 9001}, {8002, 9002}, {8001, 9003}, {8003, 9001}, {8004, 9004}},
        {{8001, 9001}, {8001, 9003}, {8001, 9002}, {8002, 9001}, {8001, 9006}, {8003, 9002}},
        {{8001, 9003}, {8001, 9003}, {8002, 9004}, {8001, 9002}, {8004, 9001}, {8001, 9009}},
        {{8002, 9001}, {8001, 9003}, {8001, 9005}, {8001, 9001}, {8003, 9001}, {8001, 9004}},
        {{8001, 9002}, {8001, 9003}, {8001, 9001}, {8002, 9006}, {8001, 9004}, {8003, 9003}},
        {{8003, 9001}, {8001, 9006}, {8002, 9001}, {8001, 9003}, {8003, 9002}, {8004, 9001}},
    };
    const int SPIN_PLANS[6][6][2] = {
        {{8001, 9008}, {8001, 9008}, {8001, 9009}, {8002, 9008}, {8001, 9006}, {8003, 9008}},
        {{8001, 9007}, {8001, 9007}, {8001, 9010}, {8002, 9007}, {8001, 9009}, {8003, 9007}},
        {{8001, 9008}, {8001, 9009}, {8001, 9008}, {8001, 9006}, {8002, 9008}, {8001, 9011}},
        {{8001, 9007}, {8001, 9010}, {8001, 9007}, {8002, 9009}, {8001, 9007}, {8003, 9006}},
        {{8001, 9007}, {8001, 9007}, {8001, 9009}, {8001, 9010}, {8002, 9007}, {8001, 9011}},
        {{8001, 9008}, {8001, 9009}, {8002, 9008}, {8001, 9008}, {8003, 9001}, {8001, 9006}},
    };
    // Each of the six pace plans and six spin plans is built from one row of its table, one ball
    // per entry.
    for (int p = 0; p < 6; ++p) {
        BowlPlan pace, spin;
        for (int k = 0; k < 6; ++k) {
            pace.mv_balls.push_back({0, 0, PACE_PLANS[p][k][0], PACE_PLANS[p][k][1], 0, 5});
            spin.mv_balls.push_back({0, 0, SPIN_PLANS[p][k][0], SPIN_PLANS[p][k][1], 0, 5});
        }
        g_world.mv_pacePlans.push_back(pace);
        g_world.mv_spinPlans.push_back(spin);
    }
    // Competitions the generated world needs: the first-class one has length 4, which PoolsFor
    // requires of a first-class pool. Its team list is empty, so PoolsFor puts every club into it.
    const struct {
        int id, format, length;
    } COMPS[] = {
        {500, FORMAT_TEST, 5}, {501, FORMAT_ODI, 50}, {1, FORMAT_FIRST_CLASS, 4}, {2, FORMAT_LIST_A, 50}};
    for (const auto& c : COMPS) {
        Competition comp;
        comp.m_id = c.id;
        comp.m_format = c.format;
        comp.m_length = c.length;
        g_world.mv_competitions.push_back(comp);
    }
}

// The world a new game loads, when the database has been built.
bool LoadDatabaseWorld(const std::string& root) {
    // Returns false, so main generates a world, when the players file is missing, when loading
    // reports a fault (printed to stderr), or when the world holds 100 players or fewer.
    // GenerateWorld resets the game state first, so a half-loaded world is not kept.
    SetDatabaseFolder("std");
    SetDatabaseRoot(root);
    if (!std::filesystem::exists(DatabaseFilePath(DB_PLAYERS))) return false;
    if (const auto fault = LoadWorld()) {
        std::fprintf(stderr, "match_bench: %s: %s\n", fault->Where().c_str(), fault->m_problem.c_str());
        return false;
    }
    return g_world.mv_players.size() > 100;
}

// A competition of a kind and the sides that play in it.
struct Pool {
    int competition;
    std::vector<Side> sides;
};

// Where a kind is played: the Test nations in Test and one-day series, and
// for the domestic kinds every competition of that format round the world
// (first-class: the four-day ones).
std::vector<Pool> PoolsFor(const Kind& kind) {
    // International kinds give a single pool of up to ten nations under a series id: one past
    // FIRST_TOUR_SERIES_ID for Tests, FIRST_TOUR_SERIES_ID itself for one-day internationals.
    // Domestic kinds give one pool per matching club competition. A competition with no listed
    // teams takes every club. Pools with fewer than two sides are dropped, because RunKind must
    // draw two different sides.
    std::vector<Pool> pools;
    if (kind.format == FORMAT_TEST || kind.format == FORMAT_ODI) {
        // The Test-playing nations: the ten with the deepest player lists.
        const std::vector<int> nations = NationsByDepth();
        // Series ids: odd ones are Test series, even ones one-day series.
        Pool pool{kind.format == FORMAT_TEST ? FIRST_TOUR_SERIES_ID + 1 : FIRST_TOUR_SERIES_ID, {}};
        for (size_t i = 0; i < nations.size() && i < 10; ++i) pool.sides.push_back({nations[i], true});
        pools.push_back(pool);
        return pools;
    }
    for (const Competition& c : g_world.mv_competitions) {
        if (!IsClubCompetition(c.m_id) || c.m_format != kind.format) continue;
        if (kind.format == FORMAT_FIRST_CLASS && c.m_length != 4) continue;
        Pool pool{c.m_id, {}};
        for (int t : c.mv_teams) pool.sides.push_back({t, false});
        if (c.mv_teams.empty()) {
            for (const Team& t : g_world.mv_teams) pool.sides.push_back({t.m_id, false});
        }
        if (pool.sides.size() >= 2) pools.push_back(pool);
    }
    return pools;
}

// Mean of the batting and main bowling skills of a match side.
float Strength(const MatchTeam& team) {
    // For each player found, adds the average of the first four batting skills plus, for a bowler,
    // the first bowling skill; players not found add nothing. Only the comparison of the two
    // sides' values is used.
    float sum = 0.0f;
    for (const MatchPlayer& mp : team.m_players) {
        const Player* p = PlayerById(mp.mi_player);
        if (!p) continue;
        sum += (p->m_batSkill[0] + p->m_batSkill[1] + p->m_batSkill[2] + p->m_batSkill[3]) / 4.0f;
        if (p->m_bowlType != BOWL_NONE) sum += p->m_bowlSkill[0];
    }
    return sum;
}

void RegisterSide(Match& m, int which, const Side& side, bool oneDay, bool generated) {
    // With a database world the computer picks each eleven; a generated side plays its fixed
    // eleven, copied from the first SQUAD_SIZE ids of its list.
    if (!generated) {
        m.SelectComputerTeam(which, side.national, oneDay);
        return;
    }
    const int32_t* xi = side.national ? CountryById(side.id)->m_xi : TeamById(side.id)->m_xi;
    std::array<int32_t, SQUAD_SIZE> players{};
    std::copy(xi, xi + SQUAD_SIZE, players.begin());
    m.RegisterSquads(which, players, 0, 5, 9, 10);
}

// A match is played in its hosts' summer: 1 June 2006 in the north, 1 December
// 2006 in the south, so that no side is made to play on a midwinter pitch.
GameDate HomeSummerDay(const Side& host) {
    // A club's country comes from its team record; a club not found, or a country not in the
    // world, gives country 0 and a June date.
    const Team* team = host.national ? nullptr : TeamById(host.id);
    const int country = host.national ? host.id : team ? team->m_country : 0;
    GameDate day;
    day.m_day = 1;
    day.m_month = CountryById(country) && !NorthernCountry(country) ? 12 : 6;
    day.m_year = 2006;
    return day;
}

void PlayThrough(Match& m) {
    const GameDate start = g_cricket.m_date;
    // The match is stepped until it is over, capped at 100000 steps so that a match that never
    // ends cannot hang the bench. At close of play the date moves to the next day and play
    // resumes, so each day of the match falls on its own date.
    for (int steps = 0; steps < 100000 && m.mi_playState != PLAY_MATCH_OVER; ++steps) {
        m.Step();
        if (m.mi_playState == PLAY_CLOSE) {
            g_cricket.m_date.NextDay();
            m.mi_playState = PLAY_IN_PLAY;
        }
    }
    // The date is put back to the start day after the match.
    g_cricket.m_date = start;
}

// The front-line bowlers of an eleven: of the five best bowlers but the
// keeper, those with at least three quarters of the best one's skill.
std::array<bool, SQUAD_SIZE> FrontLiners(const MatchTeam& fielding, int keeperSlot) {
    // Keepers and non-bowlers score 0 and so are never front-liners. Example: bowling skills 70,
    // 64, 60, 50, 40 and lower; the fifth-best is 40 and three quarters of 70 is 52.5, so 70, 64
    // and 60 count as front-liners (60 * 4 = 240 >= 210) and 50 does not (200 < 210). Bowlers tied
    // with the fifth-best all pass the first test, so more than five can qualify.
    std::array<int, SQUAD_SIZE> skill{};
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
        const Player* p = PlayerById(fielding.m_players[slot].mi_player);
        skill[slot] = p && p->m_bowlType != BOWL_NONE && slot != keeperSlot ? p->m_bowlSkill[0] : 0;
    }
    std::array<int, SQUAD_SIZE> sorted = skill;
    std::sort(sorted.rbegin(), sorted.rend());
    std::array<bool, SQUAD_SIZE> front{};
    for (int slot = 0; slot < SQUAD_SIZE; ++slot)
        front[slot] = skill[slot] > 0 && skill[slot] >= sorted[4] && skill[slot] * 4 >= sorted[0] * 3;
    return front;
}

void TallyRotation(const Match& m, int i, Rotation& r) {
    const Innings& in = m.m_innings[i];
    // Only innings of at least 360 legal balls (first-class) or 240 (one-day) are counted, so a
    // short innings does not show an idle front-liner.
    if (in.mi_legalBalls < (m.IsFirstClass() ? 60 : 40) * 6) return;
    const MatchTeam& fielding = m.SideOf(in.mi_bowlingTeam);
    const std::array<bool, SQUAD_SIZE> front = FrontLiners(fielding, fielding.KeeperSlot(i));
    std::array<int, SQUAD_SIZE> balls{};
    bool idle = false;
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
        balls[slot] = in.m_bowlers[slot].mi_balls;
        // An innings counts as idle once if any front-line bowler bowled no ball in it.
        idle = idle || (front[slot] && balls[slot] == 0);
        r.bowlers += balls[slot] > 0;
        r.balls += balls[slot];
        if (!front[slot]) r.partTimerBalls += balls[slot];
    }
    std::sort(balls.rbegin(), balls.rend());
    // Balls are sorted in descending order, so the first three entries are the three busiest
    // bowlers whoever they were.
    r.topThreeBalls += balls[0] + balls[1] + balls[2];
    r.frontLinerIdle += idle;
    ++r.innings;
}

void Tally(const Match& m, Figures& f, float strength1, float strength2) {
    ++f.matches;
    if (m.mi_resultKind >= 0 && m.mi_resultKind <= RESULT_NO_RESULT) ++f.resultKinds[m.mi_resultKind];
    if (m.mi_resultKind == RESULT_DRAW || m.mi_resultKind == RESULT_NO_RESULT) ++f.draws;
    if (m.mi_resultKind == RESULT_TIE) ++f.ties;
    // Matches between sides of equal strength, and matches with no winner, are left out of the
    // stronger-side count.
    if (m.mi_winner > 0 && strength1 != strength2) {
        ++f.decided;
        int stronger = strength1 > strength2 ? m.mi_team1 : m.mi_team2;
        if (m.mi_winner == stronger) ++f.strongerWon;
    }
    f.followOn.Add(m);
    f.lastInnings.Add(m);
    f.scorecard.Add(m);
    if (!m.IsFirstClass()) f.oneDayTails.Add(m);
    // The first three innings' runs are summed per side: index 1 for the side that bats in the
    // fourth innings, index 0 for the other. When the side batting fourth wins, its target is the
    // other side's runs minus its own earlier runs plus one. Example: 300 and 250 against 200
    // gives 550 - 200 + 1 = 351, which is below 400, so it is not a big chase.
    int sideRuns[2] = {};  // first three innings, by whether the side bats last
    for (int i = 0; i < 4; ++i) {
        const Innings& in = m.m_innings[i];
        if (!in.mb_started) continue;
        int total = InningsTotal(in);
        f.inningsRuns[i] += total;
        f.inningsWickets[i] += in.Wickets();
        ++f.inningsPlayed[i];
        const bool allOut = in.Wickets() >= 10;
        f.inningsAllOut[i] += allOut;
        if (i < 3) sideRuns[in.mi_battingTeam == m.m_innings[3].mi_battingTeam] += total;
        if (allOut) f.allOutRuns[i] += total;
        if (i == 3 && m.mi_winner == in.mi_battingTeam && sideRuns[0] - sideRuns[1] + 1 >= 400)
            ++f.bigChasesWon;
        int extras = in.mi_byes + in.mi_legByes + in.mi_wides + in.mi_noBalls;
        f.runs += total;
        f.extras += extras;
        f.legalBalls += in.mi_legalBalls;
        // Every delivery counts wides and no-balls as balls bowled; the runs-per-over rate uses
        // legal balls only.
        f.balls += in.mi_legalBalls + in.mi_wides + in.mi_noBalls;
        f.wickets += in.Wickets();
        if (i == 0) {
            f.firstInningsRuns += total;
            ++f.firstInnings;
        }
        for (int pos = 0; pos < SQUAD_SIZE; ++pos) {
            const BatsmanFigures& b = in.m_batsmen[pos];
            // A how-out of 0 means the batsman did not bat and is skipped. A negative value adds
            // his runs but no dismissal. The top order is positions 1 to 4 and the tail is 9 to
            // 11.
            if (b.mi_howOut >= 1 && b.mi_howOut <= 5) ++f.howOut[b.mi_howOut];
            if (b.mi_howOut == 0) continue;
            int runs = BatsmanRuns(b);
            bool out = b.mi_howOut > 0;
            if (pos < 4) {
                f.topRuns += runs;
                f.topOuts += out;
            } else if (pos >= 8) {
                f.tailRuns += runs;
                f.tailOuts += out;
            }
        }
        TallyRotation(m, i, f.rotation);
        for (const BowlerFigures& b : in.m_bowlers) {
            const Player* p = PlayerById(b.mi_player);
            if (b.mi_balls == 0 || !p) continue;
            // The spin flag is the array index: 0 for pace, 1 for spin.
            int spin = IsSpin(p->m_bowlType);
            f.bowlRuns[spin] += b.mi_runs;
            f.bowlWickets[spin] += b.mi_wickets;
            f.bowlBalls[spin] += b.mi_balls;
        }
    }
}

void Print(const char* kind, const Figures& f) {
    // Each ratio gives 0 when its denominator is 0, so a kind with no matches, wickets or balls
    // still prints every line.
    auto per = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    auto pct = [&per](double a, double b) { return per(100.0 * a, b); };
    std::printf("%s.matches=%d\n", kind, f.matches);
    std::printf("%s.runs_per_wicket=%.2f\n", kind, per(f.runs, f.wickets));
    std::printf("%s.runs_per_over=%.2f\n", kind, per(6.0 * f.runs, f.legalBalls));
    std::printf("%s.draw_pct=%.1f\n", kind, pct(f.draws, f.matches));
    std::printf("%s.tie_pct=%.1f\n", kind, pct(f.ties, f.matches));
    std::printf("%s.first_innings_avg=%.1f\n", kind, per(f.firstInningsRuns, f.firstInnings));
    for (int i = 0; i < 4; ++i) {
        std::printf("%s.innings%d_runs_per_wicket=%.2f\n", kind, i + 1,
                    per(f.inningsRuns[i], f.inningsWickets[i]));
        std::printf("%s.innings%d_all_out_pct=%.1f\n", kind, i + 1,
                    pct(f.inningsAllOut[i], f.inningsPlayed[i]));
        std::printf("%s.innings%d_all_out_runs_per_wicket=%.2f\n", kind, i + 1,
                    per(f.allOutRuns[i], 10.0 * f.inningsAllOut[i]));
    }
    std::printf("%s.chase_400_won_pct=%.2f\n", kind, pct(f.bigChasesWon, f.matches));
    std::printf("%s.extras_pct=%.2f\n", kind, pct(f.extras, f.runs));
    long long outs = f.howOut[1] + f.howOut[2] + f.howOut[3] + f.howOut[4] + f.howOut[5];
    std::printf("%s.caught_pct=%.1f\n", kind, pct(f.howOut[2], outs));
    std::printf("%s.bowled_pct=%.1f\n", kind, pct(f.howOut[1], outs));
    std::printf("%s.lbw_pct=%.1f\n", kind, pct(f.howOut[3], outs));
    f.scorecard.Print(std::string(kind) + ".");
    // Decided matches by the kind of win: batting last (by wickets), bowling
    // last (by runs), by an innings.
    const int* wins = f.resultKinds;
    // Counts only wins of these three kinds, apart from f.decided, which counts matches between
    // sides of unequal strength.
    const double decided =
        wins[RESULT_WON_BATTING_LAST] + wins[RESULT_WON_BOWLING_LAST] + wins[RESULT_WON_BY_INNINGS];
    std::printf("%s.won_by_wickets_pct=%.1f\n", kind, pct(wins[RESULT_WON_BATTING_LAST], decided));
    std::printf("%s.won_by_runs_pct=%.1f\n", kind, pct(wins[RESULT_WON_BOWLING_LAST], decided));
    std::printf("%s.won_by_innings_pct=%.1f\n", kind, pct(wins[RESULT_WON_BY_INNINGS], decided));
    std::printf("%s.stronger_side_win_pct=%.1f\n", kind, pct(f.strongerWon, f.decided));
    std::printf("%s.top_order_avg=%.1f\n", kind, per(f.topRuns, f.topOuts));
    std::printf("%s.tail_avg=%.1f\n", kind, per(f.tailRuns, f.tailOuts));
    const char* const BOWLING[2] = {"pace", "spin"};
    for (int k = 0; k < 2; ++k) {
        std::printf("%s.%s_avg=%.1f\n", kind, BOWLING[k], per(f.bowlRuns[k], f.bowlWickets[k]));
        std::printf("%s.%s_economy=%.2f\n", kind, BOWLING[k], per(6.0 * f.bowlRuns[k], f.bowlBalls[k]));
    }
    // Follow-on and last-innings lines appear only when the follow-on tally saw a match.
    if (f.followOn.matches > 0) {
        f.followOn.Print((std::string(kind) + ".").c_str());
        f.lastInnings.Print((std::string(kind) + ".").c_str());
    }
    if (f.oneDayTails.matches > 0) f.oneDayTails.Print(std::string(kind) + ".");
    const Rotation& r = f.rotation;
    std::printf("%s.long_innings=%d\n", kind, r.innings);
    std::printf("%s.front_liner_idle_pct=%.1f\n", kind, pct(r.frontLinerIdle, r.innings));
    std::printf("%s.bowlers_per_innings=%.2f\n", kind, per(r.bowlers, r.innings));
    std::printf("%s.top_three_overs_pct=%.1f\n", kind, pct(r.topThreeBalls, r.balls));
    std::printf("%s.part_timer_overs_pct=%.1f\n", kind, pct(r.partTimerBalls, r.balls));
    std::printf("%s.balls=%lld\n", kind, f.balls);
    std::printf("%s.balls_per_second=%.0f\n", kind, per(f.balls, f.seconds));
}

void RunKind(const Kind& kind, int n, bool generated, const MatchCsv& csv, Figures& all) {
    std::vector<Pool> pools = PoolsFor(kind);
    if (pools.empty()) {
        std::fprintf(stderr, "match_bench: no sides for %s\n", kind.name);
        return;
    }
    Figures f;
    bool oneDay = kind.format % 2 == 0;
    for (int i = 0; i < n; ++i) {
        // Each match draws a pool and then two different sides from it. b is drawn from one fewer
        // side and moved past a: with three sides, a = 1 and a draw of 1 gives b = 2. Side a
        // hosts, so the match is played at its home ground and in its summer.
        const Pool& pool = pools[Rand() % static_cast<int>(pools.size())];
        const std::vector<Side>& sides = pool.sides;
        int competition = pool.competition;
        int a = Rand() % static_cast<int>(sides.size());
        int b = Rand() % static_cast<int>(sides.size() - 1);
        if (b >= a) ++b;
        auto m = std::make_unique<Match>();
        const Ground* home = nullptr;
        if (sides[a].national) {
            const Country* c = CountryById(sides[a].id);
            home = c ? GroundById(c->m_homeGround) : nullptr;
        } else {
            const Team* t = TeamById(sides[a].id);
            home = t ? GroundById(t->m_ground) : nullptr;
        }
        int ground = home ? home->m_id : g_nextGround;
        g_cricket.m_date = HomeSummerDay(sides[a]);
        // Match ids come from a counter shared by all kinds, so the CSV rows of different kinds do
        // not clash.
        m->Setup(++g_matchesPlayed, competition, ground, sides[a].id, sides[b].id, g_cricket.m_date.m_day,
                 g_cricket.m_date.m_month, g_cricket.m_date.m_year, 0);
        m->mi_sideKind = sides[a].national ? SIDES_COUNTRIES : SIDES_CLUBS;
        RegisterSide(*m, 1, sides[a], oneDay, generated);
        RegisterSide(*m, 2, sides[b], oneDay, generated);
        m->Start();
        m->mb_sliced = 0;
        if (g_forgetCaches) m->m_ballHook = ForgetAndPlay;
        // Only the playing of the match is timed. Strength, tallying and CSV writing fall outside
        // the time used for balls per second.
        auto t0 = std::chrono::steady_clock::now();
        PlayThrough(*m);
        f.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        float strength1 = Strength(m->m_team1), strength2 = Strength(m->m_team2);
        Tally(*m, f, strength1, strength2);
        csv.Write(*m, kind.name, strength1, strength2);
    }
    Print(kind.name, f);
    // Only balls and seconds are carried into the overall figures, for the closing
    // balls_per_second line.
    all.balls += f.balls;
    all.seconds += f.seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const char* kindName = nullptr;
    int n = -1;
    unsigned long seed = 1;
    std::string csvDir;
    std::string root = RAVEL_RUNTIME_DIR;
    // An option that takes a value is accepted only when a value follows it. Otherwise, and for
    // any unknown argument, the usage line is printed and the program exits with 2.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--kind" && value)
            kindName = argv[++i];
        else if (arg == "--n" && value)
            n = std::atoi(argv[++i]);
        else if (arg == "--seed" && value)
            seed = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--csv" && value)
            csvDir = argv[++i];
        else if (arg == "--db" && value)
            root = argv[++i];
        else if (arg == "--forget-caches")
            g_forgetCaches = true;
        else {
            std::fprintf(stderr,
                         "usage: match_bench [--kind test|odi|fc|oneday] [--n N] [--seed S] [--csv DIR] "
                         "[--db ROOT] [--forget-caches]\n");
            return 2;
        }
    }
    // The generator is seeded before the world is loaded or generated, so the same seed gives the
    // same generated world and the same matches.
    SeedRand(seed);
    bool generated = !LoadDatabaseWorld(root);
    if (generated) GenerateWorld();
    // Every run starts from 1 June 2006, whichever world was used.
    g_cricket.m_date.m_day = 1;
    g_cricket.m_date.m_month = 6;
    g_cricket.m_date.m_year = 2006;
    std::printf("world=%s\n", generated ? "generated" : "database");

    MatchCsv csv;
    if (!csvDir.empty()) csv.Open(csvDir);
    Figures all;
    bool found = false;
    for (const Kind& kind : KINDS) {
        if (kindName && std::strcmp(kindName, kind.name) != 0) continue;
        found = true;
        // Without --kind every kind is run in table order. --n takes effect only when positive;
        // otherwise each kind plays its default number of matches.
        RunKind(kind, n > 0 ? n : kind.defaultMatches, generated, csv, all);
    }
    // found stays false only when --kind names none of the kinds.
    if (!found) {
        std::fprintf(stderr, "match_bench: unknown kind %s\n", kindName);
        return 2;
    }
    std::printf("balls_per_second=%.0f\n", all.seconds > 0 ? all.balls / all.seconds : 0.0);
    csv.Close();
    return 0;
}
