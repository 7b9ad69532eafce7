#include "season/Squads.h"

#include <algorithm>
#include <cstdio>

#include "season/Coaches.h"
#include "season/Contracts.h"
#include "season/PlayerIcons.h"
#include "season/Ranking.h"
#include "season/Ratings.h"
#include "season/Selection.h"
#include "season/SquadRoles.h"
#include "season/WorldStep.h"
#include "world/PlayerGen.h"
#include "world/Random.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

int32_t g_squadRebuilds = 0;

namespace {

// A player may be picked for a national squad when not out for longer.
constexpr int SQUAD_INJURY_LIMIT = 15;
constexpr int TOUR_TEST_SQUAD = 16;
// Players a national side needs to pick two squads from.
constexpr int COUNTRY_POOL = 30;

bool RetiredFrom(const Player& p, bool oneDay) {
    return p.m_retired || (oneDay ? p.m_retiredOdi : p.m_retiredTest);
}

}  // namespace

bool InAnyList(const Country& c, int id) {
    return IsIdInList(c.mv_testSquad, id) || IsIdInList(c.mv_oneDaySquad, id);
}

namespace {

void ClearFromXi(int32_t (&xi)[XI_SIZE], int playerId) {
    for (int32_t& slot : xi)
        if (slot == playerId) slot = -1;
}

float BattingKey(const Player& p) {
    return static_cast<float>(PlayerBattingRating(p)) + p.m_batForm * 0.2f;
}
float KeeperKey(const Player& p) {
    if (p.m_keeper != 1 && p.m_keeper != 2) return -1.0f;
    return static_cast<float>(p.m_keepSkill[0] + p.m_keepSkill[1]) * (p.m_keeper == 1 ? 1.0f : 0.8f) +
           static_cast<float>(PlayerBattingRating(p)) * 0.3f;
}
float SpinKey(const Player& p) {
    return IsSpin(p.m_bowlType) ? p.SpinValue() + p.m_bowlForm : -1.0f;
}
float PaceKey(const Player& p) {
    return IsPace(p.m_bowlType) ? p.PaceValue() + p.m_bowlForm : -1.0f;
}
float OverallKey(const Player& p) {
    return static_cast<float>(p.OverallRating()) + (p.m_batForm + p.m_bowlForm) * 0.1f;
}

// Adds the best `count` candidates by a key (those with a negative key never)
// until the list reaches `limit`: highest key first, of equal keys the earlier
// candidate. `listed` flags the players on the list, by id.
template <class Key>
void PickBest(std::vector<int32_t>& list, std::vector<uint8_t>& listed,
              const std::vector<int32_t>& candidates, int count, size_t limit, Key key) {
    if (count <= 0 || list.size() >= limit) return;
    std::vector<KeyedId<float>> ranked;
    ranked.reserve(candidates.size());
    for (int32_t id : candidates) {
        if (listed[static_cast<size_t>(id)]) continue;
        const float value = key(g_world.mv_players[static_cast<size_t>(id)]);
        if (value >= 0.0f) ranked.push_back({value, ranked.size(), id});
    }
    const size_t wanted = std::min({static_cast<size_t>(count), limit - list.size(), ranked.size()});
    RankFirst(ranked, wanted);
    for (size_t i = 0; i < wanted; ++i) {
        list.push_back(ranked[i].m_id);
        listed[static_cast<size_t>(ranked[i].m_id)] = 1;
    }
}

template <class Ids>
float MeanOverallRating(const Ids& ids) {
    int sum = 0;
    int count = 0;
    for (int32_t id : ids) {
        const Player* p = id > 0 ? PlayerById(id) : nullptr;
        if (!p) continue;
        sum += p->OverallRating();
        ++count;
    }
    return count > 0 ? static_cast<float>(sum) / static_cast<float>(count) : 1.0f;
}

bool CountryGroundsTurn(int countryId) {
    int turning = 0;
    int total = 0;
    for (const Ground& g : g_world.mv_grounds) {
        if (g.m_country != countryId) continue;
        ++total;
        if (g.m_pitch < TURNING_PITCH) ++turning;
    }
    return total > 0 && 2 * turning > total;
}

// The players eligible for a country, in the world's order.
std::vector<int32_t> EligiblePlayers(int countryId) {
    std::vector<int32_t> eligible;
    for (const Player& p : g_world.mv_players)
        if (p.m_id > 0 && p.IsEligibleFor(countryId)) eligible.push_back(p.m_id);
    return eligible;
}

void SelectSquad(Country& c, int kind, int fill, size_t size, int spinners,
                 const std::vector<int32_t>& eligible) {
    const uint8_t* lock = SquadLock(c, kind);
    if (lock && *lock) return;
    const bool oneDay = IsOneDaySquadKind(kind);
    std::vector<int32_t>& list = SquadList(c, kind);
    if (!fill) {
        std::vector<int32_t> old;
        old.swap(list);
        for (int32_t id : old)
            if (id > 0 && static_cast<size_t>(id) < g_world.mv_players.size() && !InAnyList(c, id))
                g_world.mv_players[id].m_intlDuty = 0;
    }
    std::vector<int32_t> candidates;
    for (int32_t id : eligible) {
        const Player& p = g_world.mv_players[static_cast<size_t>(id)];
        if (RetiredFrom(p, oneDay) || (p.m_injured && p.m_daysOut > SQUAD_INJURY_LIMIT)) continue;
        candidates.push_back(id);
    }
    std::vector<uint8_t> listed(g_world.mv_players.size(), 0);
    for (int32_t id : list)
        if (id >= 0 && static_cast<size_t>(id) < listed.size()) listed[static_cast<size_t>(id)] = 1;
    const bool hasKeeper = std::any_of(list.begin(), list.end(), [](int32_t id) {
        return id > 0 && static_cast<size_t>(id) < g_world.mv_players.size() &&
               g_world.mv_players[id].m_keeper == 1;
    });
    PickBest(list, listed, candidates, hasKeeper ? 0 : 1, size, KeeperKey);
    PickBest(list, listed, candidates, 6, size, BattingKey);
    PickBest(list, listed, candidates, spinners, size, SpinKey);
    PickBest(list, listed, candidates, 4, size, PaceKey);
    PickBest(list, listed, candidates, static_cast<int>(size), size, OverallKey);
    for (int32_t id : list)
        if (id > 0) g_world.mv_players[id].m_intlDuty = 1;
}

}  // namespace

int HemisphereOf(const Team& team) {
    return team.m_country == NORTHERN_COUNTRY ? HEMI_NORTH : HEMI_SOUTH;
}

int HemisphereOfSeason(int season) {
    return season % 2 == 0 ? HEMI_NORTH : HEMI_SOUTH;
}

int32_t& ClubIn(Player& player, int hemisphere) {
    return hemisphere == HEMI_NORTH ? player.m_northClub : player.m_southClub;
}
int32_t& WageIn(Player& player, int hemisphere) {
    return hemisphere == HEMI_NORTH ? player.m_northWage : player.m_southWage;
}
int32_t& SeasonsIn(Player& player, int hemisphere) {
    return hemisphere == HEMI_NORTH ? player.m_northSeasons : player.m_southSeasons;
}
int ClubIn(const Player& player, int hemisphere) {
    return hemisphere == HEMI_NORTH ? player.m_northClub : player.m_southClub;
}
int WageIn(const Player& player, int hemisphere) {
    return hemisphere == HEMI_NORTH ? player.m_northWage : player.m_southWage;
}
int SeasonsIn(const Player& player, int hemisphere) {
    return hemisphere == HEMI_NORTH ? player.m_northSeasons : player.m_southSeasons;
}

int SquadCount(const Team& team) {
    return static_cast<int>(
        std::count_if(std::begin(team.m_squad), std::end(team.m_squad), [](int32_t id) { return id > 0; }));
}

bool IsInClubSquad(const Team& team, int playerId) {
    return playerId > 0 &&
           std::find(std::begin(team.m_squad), std::end(team.m_squad), playerId) != std::end(team.m_squad);
}

bool AddToClubSquad(Team& team, int playerId) {
    if (playerId <= 0 || IsInClubSquad(team, playerId)) return false;
    for (int32_t& slot : team.m_squad) {
        if (slot <= 0) {
            slot = playerId;
            return true;
        }
    }
    DebugLog("Squad of %d is full, player %d not added", team.m_id, playerId);
    return false;
}

void RemoveFromClubSquad(Team& team, int playerId) {
    for (int32_t& slot : team.m_squad)
        if (slot == playerId) slot = 0;
    ClearFromXi(team.m_xi, playerId);
    if (Player* p = PlayerById(playerId)) p->m_xiSlot = NOT_IN_XI;
}

void CompactSquad(Team& team) {
    int to = 0;
    for (int from = 0; from < SQUAD_SLOTS; ++from)
        if (team.m_squad[from] > 0) team.m_squad[to++] = team.m_squad[from];
    for (; to < SQUAD_SLOTS; ++to) team.m_squad[to] = 0;
}

float AverageRating(const Team& team) {
    return MeanOverallRating(team.m_squad);
}

float AverageRating(int sideId) {
    if (sideId >= FIRST_CLUB_ID) {
        const Team* team = TeamById(sideId);
        return team ? AverageRating(*team) : 1.0f;
    }
    const Country* country = CountryById(sideId);
    if (!country) return 1.0f;
    const std::vector<int32_t>& squad = country->SquadFor(country->m_squadKind);
    if (!squad.empty()) return MeanOverallRating(squad);
    // Between engagements: the strength the selectors would draw on.
    std::vector<int32_t> best;
    for (const Player& p : g_world.mv_players)
        if (p.m_id > 0 && !p.m_retired && p.IsEligibleFor(country->m_id)) best.push_back(p.m_id);
    const size_t size = std::min(best.size(), static_cast<size_t>(TOUR_TEST_SQUAD));
    std::partial_sort(
        best.begin(), best.begin() + static_cast<std::ptrdiff_t>(size), best.end(), [](int32_t a, int32_t b) {
            return g_world.mv_players[a].OverallRating() > g_world.mv_players[b].OverallRating();
        });
    best.resize(size);
    return MeanOverallRating(best);
}

void ClearXI(Team& team) {
    for (int i = 0; i < XI_PLAYERS; ++i)
        if (Player* p = team.m_xi[i] > 0 ? PlayerById(team.m_xi[i]) : nullptr) p->m_selected = 0;
    std::fill(std::begin(team.m_xi), std::end(team.m_xi), -1);
}

void SignForClub(int playerId, Team& team, int wage, int seasons) {
    Player* p = PlayerById(playerId);
    if (!p) return;
    const int hemi = HemisphereOf(team);
    const int old = ClubIn(*p, hemi);
    if (old > 0 && old != team.m_id) {
        if (Team* from = TeamById(old)) RemoveFromClubSquad(*from, playerId);
    }
    ClubIn(*p, hemi) = team.m_id;
    WageIn(*p, hemi) = wage;
    SeasonsIn(*p, hemi) = seasons;
    p->m_transferArranged = 0;
    p->m_leaving = 0;
    AddToClubSquad(team, playerId);
}

void ReleaseToFreeAgency(int playerId, int hemisphere) {
    Player* p = PlayerById(playerId);
    if (!p) return;
    const int club = ClubIn(*p, hemisphere);
    if (club > 0) {
        if (Team* team = TeamById(club)) RemoveFromClubSquad(*team, playerId);
    }
    ClubIn(*p, hemisphere) = 0;
    WageIn(*p, hemisphere) = 0;
    SeasonsIn(*p, hemisphere) = 0;
}

void RebuildSquads() {
    for (Team& team : g_world.mv_teams) std::fill(std::begin(team.m_squad), std::end(team.m_squad), 0);
    for (const Player& p : g_world.mv_players) {
        if (p.m_id <= 0 || p.m_retired) continue;
        for (int hemi : {HEMI_NORTH, HEMI_SOUTH}) {
            const int club = ClubIn(p, hemi);
            if (club < FIRST_CLUB_ID) continue;
            Team* team = TeamById(club);
            if (team && HemisphereOf(*team) == hemi) AddToClubSquad(*team, p.m_id);
        }
    }
    // An eleven may not keep a player who has left.
    for (Team& team : g_world.mv_teams)
        for (int i = 0; i < XI_SIZE; ++i)
            if (team.m_xi[i] > 0 && !IsInClubSquad(team, team.m_xi[i])) team.m_xi[i] = -1;
}

int CreateYoungPlayer(int countryId, SquadRole role) {
    Player p;
    p.m_id = static_cast<int32_t>(g_world.mv_players.size());
    p.m_country = countryId;
    const bool keeper = role == ROLE_KEEPER;
    const bool bowler = role == ROLE_SEAMER || role == ROLE_SPINNER;
    p.m_keeper = keeper ? 1 : 0;
    p.m_batPosition = bowler ? 9 : 3;
    p.m_batHand = Rand() % 4 == 0 ? 1 : 0;
    p.m_bowlArm = Rand() % 5 == 0 ? 1 : 0;
    // A batsman made for a side short of them does not bowl: a part-timer of
    // a weak country bowls nearly as well as he bats.
    p.m_bowlType = role == ROLE_SEAMER       ? Rand() % 4 + BOWL_FAST
                   : role == ROLE_SPINNER    ? Rand() % 2 + BOWL_FINGER_SPIN
                   : role == ROLE_ALLROUNDER ? Rand() % 6 + BOWL_FAST
                                             : BOWL_NONE;
    p.m_fieldPosition = Rand() % 3;
    p.m_morale = 60;
    for (int k = 0; k < STATS_BLOCKS; ++k) {
        p.m_stats[k].m_player = p.m_id;
        p.m_stats[k].m_season = g_cricket.m_date.m_season;
    }
    const int32_t kinds[4] = {KIND_FIRST_CLASS, KIND_LIST_A, KIND_TEST, KIND_ODI};
    for (int k = 0; k < 4; ++k) p.m_stats[k].m_kind = p.m_stats[k + 4].m_kind = kinds[k];
    g_world.mv_players.push_back(p);
    GenerateReplacementPlayer(p.m_id);
    Player& made = g_world.mv_players.back();
    // Young: 19 to 22.
    made.m_birthYear = g_cricket.m_date.m_year - 19 - Rand() % 4;
    // He grows to his countrymen's level like any newcomer: a random
    // potential would lift a weak country's pool or drain a strong one's.
    SetNewcomerPotential(made, EstablishedPlayers());
    // A bowler bats as one: his batting, matched to a countryman's, may have
    // come out near his bowling, and a side short of bowlers needs a bowler.
    if ((role == ROLE_SEAMER || role == ROLE_SPINNER) && RoleInSquad(made) != role) {
        const int over = PlayerBattingRating(made) - PlayerBowlingRating(made) + ROLE_MARGIN + 1;
        for (int i = 0; i < SCORING_SPEED; ++i) made.m_batSkill[i] = std::max(made.m_batSkill[i] - over, 1);
    }
    return made.m_id;
}

namespace {

// Signs him on the terms his value sets (SetWage prices him and fills the
// contract of the club he is at, so he joins first).
void SignAtValue(int playerId, Team& team) {
    SignForClub(playerId, team, 0, 0);
    Player& p = g_world.mv_players[playerId];
    const int hemi = HemisphereOf(team);
    p.SetWage(team.m_id);
    SeasonsIn(p, hemi) = NewContractSeasons(SeasonsIn(p, hemi), hemi);
}

// The players without a club in the hemisphere who may sign for one there,
// best at their role first; `mayPlay` narrows them.
template <class Filter>
std::vector<int32_t> FreeAgents(int hemi, Filter mayPlay) {
    std::vector<int32_t> free;
    for (const Player& p : g_world.mv_players)
        if (p.m_id > 0 && !p.m_retired && !p.m_retiring && !p.m_transferArranged && ClubIn(p, hemi) <= 0 &&
            mayPlay(p))
            free.push_back(p.m_id);
    RankByKey(free, [](int32_t id) { return RoleWorth(g_world.mv_players[id]); });
    return free;
}

// Squad players the club can pick today.
int AvailableCount(const Team& team) {
    return static_cast<int>(std::count_if(std::begin(team.m_squad), std::end(team.m_squad), [](int32_t id) {
        const Player* p = id > 0 ? PlayerById(id) : nullptr;
        return p && p->AvailableToClub();
    }));
}

// The roles in turn of the new players made beyond the least a squad needs,
// as a squad holds them.
SquadRole RoleInTurn(int made) {
    static constexpr SquadRole TURNS[] = {ROLE_BATSMAN, ROLE_SEAMER,  ROLE_BATSMAN,
                                          ROLE_SEAMER,  ROLE_BATSMAN, ROLE_SPINNER};
    return TURNS[static_cast<size_t>(made) % std::size(TURNS)];
}

// A role a side short of the least of one needs first, else the next in turn.
SquadRole RoleToMake(const SquadShape& shape, int made) {
    const SquadRole short_ = ShortRole(shape, ROLE_LEAST);
    return short_ != SQUAD_ROLES ? short_ : RoleInTurn(made);
}

// A hemisphere's free agents as the clubs sign them: each one's role, and
// whether he is a home player of a club's country, worked out once for the
// clubs of one country at the first that looks.
class CFreeAgents {
public:
    explicit CFreeAgents(std::vector<int32_t> ranked)
        : mv_ids(std::move(ranked)), mv_roles(RolesOf(mv_ids)) {}

    // The best one left of the role (SQUAD_ROLES: of any role the squad has
    // room for), of the club's country or from abroad; he is taken. 0 for none.
    int32_t Take(const Team& team, const SquadShape& shape, SquadRole role, bool home) {
        KnowHomes(team.m_country);
        const auto fits = [&](size_t i) {
            const SquadRole his = static_cast<SquadRole>(mv_roles[i]);
            return mv_ids[i] > 0 && (role == SQUAD_ROLES ? HasRoomFor(shape, his) : his == role);
        };
        if (home) {
            for (size_t i : mv_homePlaces)
                if (fits(i)) return TakeAt(i);
        } else {
            for (size_t i = 0; i < mv_ids.size(); ++i)
                if (!mv_home[i] && fits(i)) return TakeAt(i);
        }
        return 0;
    }

private:
    void KnowHomes(int country) {
        if (mb_homesKnown && mi_homesCountry == country) return;
        mv_home.assign(mv_ids.size(), 0);
        mv_homePlaces.clear();
        for (size_t i = 0; i < mv_ids.size(); ++i) {
            if (mv_ids[i] <= 0 || !g_world.mv_players[mv_ids[i]].IsEligibleFor(country)) continue;
            mv_home[i] = 1;
            mv_homePlaces.push_back(i);
        }
        mb_homesKnown = true;
        mi_homesCountry = country;
    }

    int32_t TakeAt(size_t i) {
        const int32_t id = mv_ids[i];
        mv_ids[i] = 0;
        return id;
    }

    std::vector<int32_t> mv_ids;  // 0 once signed
    std::vector<uint8_t> mv_roles;
    std::vector<uint8_t> mv_home;
    std::vector<size_t> mv_homePlaces;
    bool mb_homesKnown = false;
    int mi_homesCountry = 0;
};

// One club's top-up from the hemisphere's free agents.
class CClubTopUp {
public:
    CClubTopUp(Team& team, CFreeAgents& free)
        : m_team(team), m_free(free), m_shape(ShapeOf(team)), mi_count(SquadCount(team)) {}

    // A computer club makes sure of the least of each role however full its
    // squad: from home, from abroad while it has overseas places, else a new
    // young player made for the role.
    void LeastOfEachRole() {
        for (SquadRole role;
             (role = ShortRole(m_shape, ROLE_LEAST)) != SQUAD_ROLES && mi_count < SQUAD_SLOTS;) {
            int32_t id = m_free.Take(m_team, m_shape, role, true);
            if (!id && OverseasPlaceFree(m_team)) id = m_free.Take(m_team, m_shape, role, false);
            Sign(id ? id : CreateYoungPlayer(m_team.m_country, role));
        }
    }

    // Home players first, so that the club does not run into its overseas
    // limit, up to `want`: a computer club the roles its squad is short of
    // first, then the best left; abroad only up to the least it must have;
    // then new young players.
    void UpTo(int want) {
        while (mi_count < want) {
            const SquadRole role = m_team.m_human ? SQUAD_ROLES : ShortRole(m_shape, ROLE_WANTED);
            int32_t id = role != SQUAD_ROLES ? m_free.Take(m_team, m_shape, role, true) : 0;
            if (!id) id = m_free.Take(m_team, m_shape, SQUAD_ROLES, true);
            if (!id) break;
            Sign(id);
        }
        while (mi_count < MIN_CONTRACTED && OverseasPlaceFree(m_team)) {
            const int32_t id = m_free.Take(m_team, m_shape, SQUAD_ROLES, false);
            if (!id) break;
            Sign(id);
        }
        for (int made = 0; mi_count < MIN_CONTRACTED; ++made)
            Sign(CreateYoungPlayer(m_team.m_country, RoleToMake(m_shape, made)));
    }

private:
    void Sign(int32_t id) {
        SignAtValue(id, m_team);
        m_shape.Add(g_world.mv_players[static_cast<size_t>(id)]);
        ++mi_count;
    }

    Team& m_team;
    CFreeAgents& m_free;
    SquadShape m_shape;
    int mi_count;
};

}  // namespace

void SignCoverForEleven(Team& team) {
    if (team.m_human) return;
    int available = AvailableCount(team);
    if (available >= XI_PLAYERS) return;
    int room = SQUAD_SLOTS - SquadCount(team);
    SquadShape shape = ShapeOf(team);
    const std::vector<int32_t> free =
        FreeAgents(HemisphereOf(team), [](const Player& p) { return p.AvailableToClub(); });
    const auto sign = [&](int32_t id) {
        SignAtValue(id, team);
        shape.Add(g_world.mv_players[static_cast<size_t>(id)]);
        ++available;
        --room;
    };
    // Home players first, then abroad while overseas places are free.
    for (bool home : {true, false}) {
        for (int32_t id : free) {
            if (available >= XI_PLAYERS || room <= 0 || (!home && !OverseasPlaceFree(team))) break;
            const Player& p = g_world.mv_players[id];
            // Cover for the day: any role but a third keeper.
            const SquadRole role = RoleInSquad(p);
            if (p.IsEligibleFor(team.m_country) != home || (role == ROLE_KEEPER && !HasRoomFor(shape, role)))
                continue;
            sign(id);
        }
    }
    for (int made = 0; available < XI_PLAYERS && room > 0; ++made)
        sign(CreateYoungPlayer(team.m_country, RoleToMake(shape, made)));
}

void TopUpTeamSquads() {
    for (int hemi : {HEMI_NORTH, HEMI_SOUTH}) {
        CFreeAgents free(FreeAgents(hemi, [](const Player&) { return true; }));
        for (Team& team : g_world.mv_teams) {
            if (HemisphereOf(team) != hemi) continue;
            CClubTopUp topUp(team, free);
            if (!team.m_human) topUp.LeastOfEachRole();
            topUp.UpTo(team.m_human ? MIN_CONTRACTED : TARGET_SQUAD);
        }
    }
}

void TopUpCountryPlayers() {
    for (const Country& c : std::vector<Country>(g_world.mv_countries)) {
        if (c.m_nationalSide != 1) continue;
        int pool = 0;
        int keepers = 0;
        for (const Player& p : g_world.mv_players) {
            if (p.m_id <= 0 || p.m_retired || !p.IsEligibleFor(c.m_id)) continue;
            ++pool;
            if (p.m_keeper == 1) ++keepers;
        }
        for (int made = 0; pool < COUNTRY_POOL; ++pool, ++made) {
            CreateYoungPlayer(c.m_id, keepers < 2 ? ROLE_KEEPER : RoleInTurn(made));
            ++keepers;
        }
    }
}

std::vector<int32_t>& SquadList(Country& country, int kind) {
    return IsOneDaySquadKind(kind) ? country.mv_oneDaySquad : country.mv_testSquad;
}

uint8_t* SquadLock(Country& country, int kind) {
    switch (kind) {
        case SQUAD_HOME_TEST:
            return &country.m_squadLock[0];
        case SQUAD_TOUR_TEST:
            return &country.m_squadLock[1];
        case SQUAD_ONE_DAY:
        case SQUAD_ONE_DAY_3:
        case SQUAD_ONE_DAY_4:
        case SQUAD_ONE_DAY_5:
            return &country.m_squadLock[2];
        default:
            return nullptr;
    }
}

bool AddToSquad(Country& country, int playerId) {
    const int kind = country.m_squadKind;
    const uint8_t* lock = SquadLock(country, kind);
    Player* p = PlayerById(playerId);
    if ((lock && *lock) || !p || playerId <= 0) return false;
    std::vector<int32_t>& list = SquadList(country, kind);
    if (!p->IsEligibleFor(country.m_id) || (p->m_injured && p->m_daysOut > SQUAD_INJURY_LIMIT) ||
        IsIdInList(list, playerId) || RetiredFrom(*p, IsOneDaySquadKind(kind)))
        return false;
    list.push_back(playerId);
    p->m_intlDuty = 1;
    return true;
}

bool RemoveFromSquad(Country& country, int playerId) {
    const uint8_t* lock = SquadLock(country, country.m_squadKind);
    if (lock && *lock) return false;
    std::vector<int32_t>& list = SquadList(country, country.m_squadKind);
    const auto it = std::find(list.begin(), list.end(), playerId);
    if (it == list.end()) return false;
    list.erase(it);
    ClearFromXi(country.m_xi, playerId);
    Player* p = PlayerById(playerId);
    if (p && !InAnyList(country, playerId)) p->m_intlDuty = 0;
    return true;
}

bool ClearSquad(Country& country) {
    const int kind = country.m_squadKind;
    const uint8_t* lock = SquadLock(country, kind);
    if (lock && *lock) return false;
    std::vector<int32_t> old;
    old.swap(SquadList(country, kind));
    for (int32_t id : old) {
        // Out of the squad is out of the eleven, whatever its kind.
        ClearFromXi(country.m_xi, id);
        Player* p = id > 0 ? PlayerById(id) : nullptr;
        if (p && !InAnyList(country, id)) p->m_intlDuty = 0;
    }
    if (IsOneDaySquadKind(kind)) std::fill(std::begin(country.m_xi), std::end(country.m_xi), -1);
    return true;
}

int RequiredSquadSize(int kind) {
    switch (kind) {
        case SQUAD_HOME_TEST:
            return 14;
        case SQUAD_ONE_DAY_3:
            return 15;
        default:
            return TOUR_TEST_SQUAD;
    }
}

namespace {

void SelectHomeTestSquad(Country& country, int fill, const std::vector<int32_t>& eligible) {
    SelectSquad(country, SQUAD_HOME_TEST, fill, RequiredSquadSize(SQUAD_HOME_TEST),
                CountryGroundsTurn(country.m_id) ? 2 : 1, eligible);
}

void SelectLimitedOversSquad(Country& country, int fill, const std::vector<int32_t>& eligible) {
    const int kind = IsOneDaySquadKind(country.m_squadKind) ? country.m_squadKind : SQUAD_ONE_DAY;
    SelectSquad(country, kind, fill, RequiredSquadSize(kind), 2, eligible);
}

}  // namespace

void SelectTestSquad(Country& country, int fill) {
    SelectSquad(country, SQUAD_TOUR_TEST, fill, RequiredSquadSize(SQUAD_TOUR_TEST), 2,
                EligiblePlayers(country.m_id));
}

void SelectTestSquadB(Country& country, int fill) {
    SelectHomeTestSquad(country, fill, EligiblePlayers(country.m_id));
}

void SelectOneDaySquad(Country& country, int fill) {
    SelectLimitedOversSquad(country, fill, EligiblePlayers(country.m_id));
}

void SetSquadDuty(Country& country, bool onDuty) {
    for (const std::vector<int32_t>* list : {&country.mv_testSquad, &country.mv_oneDaySquad})
        for (int32_t id : *list)
            if (Player* p = id > 0 ? PlayerById(id) : nullptr) p->m_intlDuty = onDuty ? 1 : 0;
}

void ReleaseNationalSquads(Country& country) {
    if (!country.m_human) {
        // Each list is cleared under its own kind so that its lock holds.
        const int kind = country.m_squadKind;
        country.m_squadKind = IsOneDaySquadKind(kind) ? SQUAD_HOME_TEST : kind;
        ClearSquad(country);
        country.m_squadKind = IsOneDaySquadKind(kind) ? kind : SQUAD_ONE_DAY;
        ClearSquad(country);
        country.m_squadKind = kind;
        ClearXI(country);
    }
    auto listedElsewhere = [&country](int id) {
        return std::any_of(g_world.mv_countries.begin(), g_world.mv_countries.end(),
                           [&](const Country& c) { return &c != &country && InAnyList(c, id); });
    };
    for (Player& p : g_world.mv_players) {
        if (!p.m_intlDuty || p.m_id <= 0) continue;
        const bool listed = InAnyList(country, p.m_id);
        if (!listed && !p.IsEligibleFor(country.m_id)) continue;
        // A locked list keeps its players; a human's lists stay but their players go home.
        if ((listed && !country.m_human) || listedElsewhere(p.m_id)) continue;
        p.m_intlDuty = 0;
    }
}

void SelectAllNationalSquads() {
    for (Country& c : g_world.mv_countries) {
        if (c.m_nationalSide != 1 || c.m_human) continue;
        // Picking a squad changes nobody's eligibility: one list serves both.
        const std::vector<int32_t> eligible = EligiblePlayers(c.m_id);
        SelectHomeTestSquad(c, 1, eligible);
        SelectLimitedOversSquad(c, 1, eligible);
    }
}

void FinishWorldLoad() {
    g_contractOffers.clear();
    g_squadRebuilds = 0;
    for (Team& team : g_world.mv_teams) {
        CompactSquad(team);
        if (team.m_coach > 0 && team.m_jobSecurity <= 0.0f) team.m_jobSecurity = START_JOB_SECURITY;
        if (!team.m_human) StoreSelection(ChooseXI(team.m_id, false, false, team.m_ground), team.m_xi);
    }
    for (Country& c : g_world.mv_countries) {
        if (c.m_coach > 0 && c.m_jobSecurity <= 0.0f) c.m_jobSecurity = START_JOB_SECURITY;
        if (c.m_nationalSide == 1 && !c.m_human) PickXI(c);
    }
}

}  // namespace ravel
