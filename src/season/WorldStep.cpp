#include "season/WorldStep.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "match/Conditions.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "season/Coaches.h"
#include "season/Contracts.h"
#include "season/DayMachine.h"
#include "season/Finance.h"
#include "season/Fitness.h"
#include "season/News.h"
#include "season/Schedule.h"
#include "season/Squads.h"
#include "season/Tours.h"
#include "world/PlayerGen.h"
#include "world/PlayerHistory.h"
#include "world/Random.h"
#include "world/SaveGame.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

std::string g_almanackTitle;
TurnoverCounts g_lastTurnover;

namespace {

constexpr int MONTHLY_FINANCE_DAY = 28;
constexpr int REBUILD_LAST_DAY = 31;
constexpr int MAX_SKILL = 99;
constexpr int MIN_SKILL = 1;
constexpr int PEAK_AGE = 27;
// The young reach their level by 25. The world's own players of 23 to 26 have
// next to nothing left to gain: newcomers (made at 21 to 26) still growing
// towards 27 would stand far below the young they replace, and the world's
// best would drain as its own young give way to them.
constexpr int GROWN_AGE = 25;
constexpr int DECLINE_AGE = 32;
constexpr int TURNS_A_YEAR = 2;  // the world turns after each hemisphere's season
constexpr int COPIES = 100;
constexpr int FULLY_GROWN = 1;  // the potential of a player with nothing left to gain

// How much of a turn's growth each skill takes: the player's trade and his
// fielding all of it, his other skills half; his scoring speed is his style
// and stays as it is.
enum GrowthWeight { GROWTH_NONE = 0, GROWTH_HALF = 1, GROWTH_FULL = 2 };

void ForEachSkill(Player& p, auto&& f) {
    const Trade trade = TradeOf(p);
    const int bat = trade == TRADE_BOWLING ? GROWTH_HALF : GROWTH_FULL;
    const int bowl = trade == TRADE_BOWLING ? GROWTH_FULL : GROWTH_HALF;
    const int keep = trade == TRADE_KEEPING ? GROWTH_FULL : GROWTH_HALF;
    for (int i = 0; i < SCORING_SPEED; ++i) f(p.m_batSkill[i], bat);
    f(p.m_batSkill[SCORING_SPEED], GROWTH_NONE);
    for (int32_t& s : p.m_bowlSkill) f(s, bowl);
    for (int32_t& s : p.m_fieldSkill) f(s, GROWTH_FULL);
    for (int32_t& s : p.m_keepSkill) f(s, keep);
}

// His kind of bowling, none, pace or spin.
int KindOf(const Player& p) {
    if (p.m_bowlType == BOWL_NONE) return 0;
    return IsSpin(p.m_bowlType) ? 2 : 1;
}

// A new keeper keeps and bats in his peer's proportion, his level as it
// was: one made with his gloves far ahead of his bat would lift the world's
// keeping, and the stumpings, generation by generation, and sink its
// keepers' batting.
void SplitAsPeer(Player& p, const Player& peer) {
    const auto lead = [](const Player& q) {
        return (q.m_keepSkill[0] + q.m_keepSkill[1]) / 2 - q.BattingRatingValue();
    };
    const int gap = lead(peer) - lead(p);
    const int up = gap / 2;
    for (int32_t& s : p.m_keepSkill) s = std::clamp(s + up, MIN_SKILL, MAX_SKILL);
    for (int i = 0; i < SCORING_SPEED; ++i)
        p.m_batSkill[i] = std::clamp(p.m_batSkill[i] - (gap - up), MIN_SKILL, MAX_SKILL);
}

}  // namespace

void SetNewcomerPotential(Player& p, const std::vector<const Player*>& established) {
    std::vector<const Player*> peers;
    for (const Player* q : established)
        if (q->m_id != p.m_id && q->m_country == p.m_country && TradeOf(*q) == TradeOf(p)) peers.push_back(q);
    if (peers.empty()) {
        p.m_potential = 0;
        return;
    }
    // A spinner goes by a spinner and a seamer by a seamer, and a batsman by
    // one who bowls as he does, or does not, when his country has one; else
    // by one who bowls when he bowls. Spinners stand lower in their bowling
    // skills than seamers: one measured against the other would lift the
    // spinners and sink the seamers generation by generation.
    const auto bowls = [](const Player* q) { return q->m_bowlType != BOWL_NONE; };
    std::vector<const Player*> alike;
    std::copy_if(peers.begin(), peers.end(), std::back_inserter(alike),
                 [&](const Player* q) { return KindOf(*q) == KindOf(p); });
    if (alike.empty())
        std::copy_if(peers.begin(), peers.end(), std::back_inserter(alike),
                     [&](const Player* q) { return bowls(q) == bowls(&p); });
    if (!alike.empty()) peers.swap(alike);
    const Player& peer = *peers[static_cast<size_t>(Rand()) % peers.size()];
    if (TradeOf(p) == TRADE_KEEPING) SplitAsPeer(p, peer);
    // One made above the peer's level starts at it, every skill lowered as
    // far as growth would have raised it: a raw start above a weak country's
    // standard would otherwise lift that country turn by turn.
    const int excess = TradeLevel(p) - TradeLevel(peer);
    if (excess > 0)
        ForEachSkill(p, [excess](int32_t& s, int weight) {
            s = std::clamp(s - excess * weight / GROWTH_FULL, MIN_SKILL, MAX_SKILL);
        });
    const int headroom = std::max(-excess, 0);
    p.m_potential = headroom + FULLY_GROWN;
    // His second skill (a batsman's bowling, a bowler's batting) grows by half
    // his headroom: it starts where that brings it to the peer's, or the
    // world's part-time bowling and tail-end batting drain away.
    auto matchPeer = [headroom](int32_t* mine, const int32_t* theirs, int count) {
        int gap = 0;
        for (int i = 0; i < count; ++i) gap += theirs[i] - mine[i];
        const int shift = gap / count - headroom / 2;
        for (int i = 0; i < count; ++i) mine[i] = std::clamp(mine[i] + shift, MIN_SKILL, MAX_SKILL);
    };
    if (TradeOf(p) == TRADE_BOWLING)
        matchPeer(p.m_batSkill, peer.m_batSkill, SCORING_SPEED);
    else
        matchPeer(p.m_bowlSkill, peer.m_bowlSkill, static_cast<int>(std::size(p.m_bowlSkill)));
}

namespace {

// The world's own young players (not yet at their peak, none of them made by
// the game) grow to the standing among their country's established players of
// their trade that they hold among its young ones, ranked by the level their
// potential promises: the best of them to the level of its best, and so on.
// Their potentials alone would leave each trade where the young of the world's
// first season stand beside its stars, whom they and then their newcomers
// replace.
void SetYoungPotentials(const std::vector<const Player*>& established) {
    // Players are measured within their country and trade alone: grouped
    // once, rather than the whole world searched for each young player.
    // A bowler among those of his kind, spin or pace.
    using Group = std::tuple<int32_t, Trade, int>;
    const auto groupOf = [](const Player& p) {
        const Trade trade = TradeOf(p);
        return Group{p.m_country, trade, trade == TRADE_BOWLING ? KindOf(p) : 0};
    };
    std::map<Group, std::vector<int>> peerLevels;  // best first
    for (const Player* q : established) peerLevels[groupOf(*q)].push_back(TradeLevel(*q));
    for (auto& [group, levels] : peerLevels) std::sort(levels.begin(), levels.end(), std::greater<>());
    std::vector<Player*> young;
    std::map<Group, std::vector<const Player*>> youngAlike;
    for (Player& p : g_world.mv_players)
        if (p.m_id > 0 && !p.m_retired && !p.m_generated && p.Age() < PEAK_AGE) {
            young.push_back(&p);
            youngAlike[groupOf(p)].push_back(&p);
        }
    // The level each young player's potential promises, by place in the
    // world, kept as his potential is set.
    std::vector<int> promisedOf(g_world.mv_players.size());
    const auto place = [](const Player& p) { return static_cast<size_t>(&p - g_world.mv_players.data()); };
    const auto keepPromise = [&](const Player& p) {
        promisedOf[place(p)] = TradeLevel(p) + std::max(p.m_potential - FULLY_GROWN, 0);
    };
    for (const Player* p : young) keepPromise(*p);
    // In the world's order: a potential set here counts for those after him.
    for (Player* p : young) {
        const Group group = groupOf(*p);
        const auto found = peerLevels.find(group);
        if (found == peerLevels.end()) continue;
        const std::vector<int>& peers = found->second;
        const std::vector<const Player*>& alike = youngAlike[group];
        // His place as a share of the young alike, in halves: two for each
        // promised more, one for each other promised as much.
        const int his = promisedOf[place(*p)];
        size_t halves = 0;
        for (const Player* q : alike) {
            const int theirs = promisedOf[place(*q)];
            halves += theirs > his ? 2 : (q != p && theirs == his);
        }
        const size_t at = std::min((halves + 1) * peers.size() / (2 * alike.size()), peers.size() - 1);
        p->m_potential = std::max(peers[at] - TradeLevel(*p), 0) + FULLY_GROWN;
        keepPromise(*p);
    }
}

void DropFromSides(Player& p) {
    for (int club : {p.m_northClub, p.m_southClub}) {
        if (Team* t = TeamById(club)) RemoveFromClubSquad(*t, p.m_id);
    }
    for (Country& c : g_world.mv_countries) {
        std::erase(c.mv_testSquad, p.m_id);
        std::erase(c.mv_oneDaySquad, p.m_id);
        for (int32_t& slot : c.m_xi)
            if (slot == p.m_id) slot = -1;
    }
}

bool HasSeasonJob(const UserCoach& coach, int season) {
    if (coach.m_staff.m_nationalJob >= 1) return true;
    const int club = coach.m_staff.m_clubJob;
    const Team* t = TeamById(club);
    if (club < 1 || !t) return false;
    const bool northern = t->m_country == NORTHERN_COUNTRY;
    return season % 2 == 0 ? northern : !northern;
}

void MarkFixturePlayed(Fixture& f, const Match& m) {
    f.m_state = FIXTURE_PLAYED;
    f.m_result[0] = m.mi_resultKind;
    f.m_result[1] = m.mi_margin;
    f.m_result[2] = m.mi_winner;
    f.m_match = -1;
}

// Each fixture takes the result of the first completed match with its match
// id, in one pass over the fixtures. A match of id -1 would also take the
// fixtures marked before it: those go match by match.
void MarkCompletedFixtures() {
    std::vector<std::pair<int32_t, const Match*>> byId;
    byId.reserve(g_completedMatches.size());
    for (const auto& m : g_completedMatches) byId.emplace_back(m->mi_id, m.get());
    const bool unlinked = std::any_of(byId.begin(), byId.end(), [](const auto& e) { return e.first == -1; });
    if (unlinked) {
        for (const auto& [id, m] : byId)
            for (Fixture& f : g_world.mv_fixtures)
                if (f.m_match == id) MarkFixturePlayed(f, *m);
    } else {
        std::stable_sort(byId.begin(), byId.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (Fixture& f : g_world.mv_fixtures) {
            const auto it = std::lower_bound(byId.begin(), byId.end(), f.m_match,
                                             [](const auto& e, int32_t id) { return e.first < id; });
            if (it != byId.end() && it->first == f.m_match) MarkFixturePlayed(f, *it->second);
        }
    }
    ClearCompletedMatches();
}

void ResetSeasonStats(int season) {
    for (Player& p : g_world.mv_players) {
        for (int b = STATS_SEASON_FC; b <= STATS_SEASON_ODI; ++b) {
            p.m_stats[b].ResetCounters();
            p.m_stats[b].m_season = season;
        }
    }
}

void DeliverAndClearDaily() {
    const GameDate tomorrow = Tomorrow();
    for (UserCoach& coach : g_userCoaches)
        coach.DeliverPendingNews(tomorrow.m_day, tomorrow.m_month, tomorrow.m_year);
    if (g_cricket.m_autoSimulate) {
        bool question = false;
        for (UserCoach& coach : g_userCoaches)
            for (InboxMessage& m : coach.mv_inbox) {
                m.m_seen = 1;
                question |= m.m_needsAnswer && !m.m_handled;
            }
        if (question) DayScreens().ShowPage(DayPage::NEWS);
    }
    for (UserCoach& coach : g_userCoaches) std::fill(std::begin(coach.m_daily), std::end(coach.m_daily), 0);
    g_cricket.m_coachIndex = 0;
    if (!g_userCoaches.empty()) {
        const StaffMember& s = g_userCoaches[0].m_staff;
        g_cricket.m_team = s.m_nationalJob >= 1 ? s.m_nationalJob : s.m_clubJob;
    }
}

}  // namespace

bool EventSeasonMatches(int eventSeason, int season) {
    if (eventSeason == EVERY_EVEN_SEASON) return season % 2 == 0;
    if (eventSeason == EVERY_ODD_SEASON) return season % 2 != 0;
    return eventSeason == season;
}

void FireCompetitionEvents() {
    for (size_t i = 0; i < g_world.mv_events.size(); ++i) {
        CompetitionEvent& e = g_world.mv_events[i];
        if (e.m_dayOfSeason != g_cricket.m_date.m_dayOfSeason || e.m_fired ||
            !EventSeasonMatches(e.m_season, g_cricket.m_date.m_season))
            continue;
        e.m_fired = 1;
        if (e.m_type == EVENT_NEW_SEASON) {
            StartNewSeason();
            if (g_cricket.m_date.m_season > LAST_CAREER_SEASON) return;
        } else {
            RunCompetitionEvent(e.m_type, e.m_competition);
        }
    }
}

void StartNewSeason() {
    GameDate& date = g_cricket.m_date;
    const int ended = date.m_season;
    ++date.m_season;
    char title[64];
    std::snprintf(title, sizeof title, "Almanack of Season %d (copy %d)", date.m_season, Rand() % COPIES);
    g_almanackTitle = title;
    for (RecordsTable& t : g_world.mv_records) t.Freeze();
    if (date.m_season > LAST_CAREER_SEASON) {
        StartAutoSimulation(AUTO_CAREER_OVER);
        return;
    }
    date.m_dayOfSeason = -1;
    MarkCompletedFixtures();
    // Told once: while the records wait in memory, the player has heard.
    const bool told = !UnsavedPlayerHistories().empty();
    std::string problem;
    if (!MergePlayerHistories(ended, &problem) && !told) {
        const std::string text = "The players' histories could not be saved (" + problem +
                                 "). The season's figures are kept and will be saved with the next season's.";
        ShowMessage(text.c_str(), MSG_OK);
    }
    g_lastTurnover = SeasonTurnover();
    // The players grew, declined or were replaced where they stood: a match
    // still being played reads them afresh.
    for (const auto& match : g_currentMatches) match->Forget(BallChange::PLAYERS);
    TopUpTeamSquads();
    TopUpCountryPlayers();
    SelectAllNationalSquads();  // places left by retired players
    RebuildSquads();
    for (Team& t : g_world.mv_teams) CompactSquad(t);
    ResetSeasonStats(date.m_season);
    for (CompetitionEvent& e : g_world.mv_events) e.m_fired = 0;
    bool employed = false;
    for (const UserCoach& coach : g_userCoaches) employed |= HasSeasonJob(coach, date.m_season);
    if (!employed) StartAutoSimulation(AUTO_TO_NEXT_SEASON);
}

void TurnOverdueSeason() {
    GameDate& date = g_cricket.m_date;
    if (date.m_season > LAST_CAREER_SEASON || date.m_dayOfSeason < SeasonLength(date.m_season)) return;
    DebugLog("Season %d ran past its last day without its roll-over event: turning it", date.m_season);
    StartNewSeason();
    // Today is already the new season's first day.
    if (date.m_dayOfSeason < 0) date.m_dayOfSeason = 0;
}

void DailyWorldStep() {
    TurnOverdueSeason();
    FireCompetitionEvents();
    const GameDate& date = g_cricket.m_date;
    if (date.m_day == MONTHLY_FINANCE_DAY) ApplyMonthlyFinances();
    // The tours of every season are listed: the season is asked first.
    for (Tour& tour : g_world.mv_tours)
        if (tour.m_season == date.m_season &&
            (tour.m_state == TOUR_NOT_STARTED || tour.m_state == TOUR_RUNNING))
            DailyTourStep(tour);
    StartDueTournaments();
    ReleaseIdleNationalSquads();
    if (date.m_day == 1 && date.m_month == 1) {
        RankChampionshipTable(false);
        RankChampionshipTable(true);
    }
    MoveComputerCoaches();
    UpdatePlayerFitnessAndInjuries();
    g_cricket.m_climateMonth = date.m_month - 1;
    for (Climate& c : g_world.mv_climates) AdvanceForecast(c);
    TransferWindowStep();
    if (date.m_dayOfSeason < REBUILD_LAST_DAY) {
        if (g_squadRebuilds > 0) RebuildSquads();
        g_squadRebuilds = 0;
    }
    DeliverAndClearDaily();
    for (StaffMember& s : g_world.mv_staff) DailyCoachStep(s);
}

bool MergePlayerHistories(int endedSeason, std::string* problem) {
    std::vector<PlayerStats> records;
    static const int32_t KINDS[] = {KIND_FIRST_CLASS, KIND_LIST_A, KIND_TEST, KIND_ODI};
    for (const Player& p : g_world.mv_players) {
        if (p.m_id <= 0) continue;
        for (int b = STATS_SEASON_FC; b <= STATS_SEASON_ODI; ++b) {
            PlayerStats s = p.m_stats[b];
            if (s.m_matches <= 0) continue;
            s.m_player = p.m_id;
            s.m_season = endedSeason;
            s.m_kind = KINDS[b - STATS_SEASON_FC];
            records.push_back(s);
        }
    }
    return AddPlayerHistories(std::move(records), problem);
}

int RetirementChance(int age) {
    static const int CHANCES[][2] = {{33, 5}, {34, 12}, {35, 25}, {36, 40}, {37, 60}, {38, 80}};
    if (age < CHANCES[0][0]) return 0;
    for (const auto& c : CHANCES)
        if (age == c[0]) return c[1];
    return 95;
}

Trade TradeOf(const Player& p) {
    if (p.m_keeper == 1) return TRADE_KEEPING;
    return p.m_batPosition < 7 ? TRADE_BATTING : TRADE_BOWLING;
}

int TradeLevel(const Player& p) {
    const int batting = p.BattingRatingValue();
    switch (TradeOf(p)) {
        case TRADE_KEEPING:
            return (batting + (p.m_keepSkill[0] + p.m_keepSkill[1]) / 2) / 2;
        case TRADE_BOWLING:
            return (p.m_bowlSkill[0] + p.m_bowlSkill[1] + p.m_bowlSkill[2] + p.m_bowlSkill[3]) / 4;
        case TRADE_BATTING:
            break;
    }
    return batting;
}

void DevelopPlayer(Player& p, int age) {
    // A new player who reached the peak age before his first turn grows then.
    const bool lateStarter = p.m_generated && age < DECLINE_AGE && p.m_potential > FULLY_GROWN;
    if ((age < PEAK_AGE && p.m_potential > 0) || lateStarter) {
        // What is still to come, spread over the turns left before he is
        // grown, or all at once when he came in later. A potential of 1 is a
        // player fully grown (0 would have a new one drawn).
        const int headroom = p.m_potential - FULLY_GROWN;
        const int promised = TradeLevel(p) + headroom;
        const int turnsLeft = std::max(TURNS_A_YEAR * (GROWN_AGE - age) - 1, 1);
        ForEachSkill(p, [&](int32_t& s, int weight) {
            // A half to one and a half of the turn's share; the last turn
            // takes just what is left.
            const int draw = turnsLeft > 1 ? 50 + Rand() % 101 : 100;
            const int whole = 100 * GROWTH_FULL * turnsLeft;
            s = std::clamp(s + (headroom * draw * weight + whole / 2) / whole, MIN_SKILL, MAX_SKILL);
        });
        // What is left is the gap to the promised level, so that the chance of
        // one turn evens out at the next and he ends at that level: a world of
        // players who overshoot or fall short of their peers by chance widens
        // generation by generation and lifts its best.
        p.m_potential = std::max(promised - TradeLevel(p), 0) + FULLY_GROWN;
    } else if (age >= DECLINE_AGE) {
        const int most = age >= DECLINE_AGE + 4 ? 3 : 2;
        ForEachSkill(p, [&](int32_t& s, int) { s = std::max(s - Rand() % (most + 1), MIN_SKILL); });
    }
}

std::vector<const Player*> EstablishedPlayers() {
    std::vector<const Player*> established;
    for (const Player& q : g_world.mv_players) {
        if (q.m_id <= 0 || q.m_retired) continue;
        const int age = q.Age();
        if (age >= PEAK_AGE && age < DECLINE_AGE) established.push_back(&q);
    }
    return established;
}

TurnoverCounts SeasonTurnover() {
    TurnoverCounts counts;
    std::vector<int32_t> newcomers;
    for (Player& p : g_world.mv_players) {
        if (p.m_id <= 0) continue;
        if (p.m_potential <= 0) p.m_potential = Rand() % 40 + 1;
        const int age = p.Age();
        if (p.m_retiring || Rand() % 100 < RetirementChance(age)) {
            DropFromSides(p);
            GenerateReplacementPlayer(p.m_id);
            newcomers.push_back(p.m_id);
            ++counts.m_retired;
            ++counts.m_newPlayers;
            continue;
        }
        DevelopPlayer(p, age);
    }
    // Measured against the players who stay on, as they now are: a newcomer's
    // peers are of his country, so each looks among his country's alone.
    const std::vector<const Player*> established = EstablishedPlayers();
    std::map<int32_t, std::vector<const Player*>> establishedIn;
    for (const Player* q : established) establishedIn[q->m_country].push_back(q);
    for (int32_t id : newcomers) {
        Player& p = g_world.mv_players[static_cast<size_t>(id)];
        SetNewcomerPotential(p, establishedIn[p.m_country]);
    }
    // Once a career, at its first turn, while the world's young are its own.
    if (g_cricket.m_date.m_season == FIRST_SEASON + 1) SetYoungPotentials(established);
    return counts;
}

}  // namespace ravel
