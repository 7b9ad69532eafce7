#include "season/Selection.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <utility>

#include "season/Squads.h"
#include "world/World.h"

namespace ravel {

namespace {

const Player* P(int id) {
    return PlayerById(id);
}

float FormedBatting(const Player& p) {
    return std::min(PlayerBattingRating(p) + p.m_batForm, 100.0f);
}

float OpenerKeyOf(const Player& p) {
    float key = FormedBatting(p);
    if (p.m_batPosition == 1 || p.m_batPosition == 2) {
        key *= 1.35f;
    } else if (p.m_batPosition >= 4) {
        key *= 0.65f;
    }
    return key;
}

float MiddleOrderKeyOf(const Player& p) {
    float key = FormedBatting(p);
    const int pos = p.m_batPosition;
    if (pos >= 3 && pos <= 6) {
        key *= 1.25f;
    } else if (pos == 1 || pos == 2) {
        key *= 0.75f;
    } else if (pos >= 8) {
        key *= 0.65f;
    }
    return key;
}

// Keeping skill dominates; batting splits keepers of equal gloves.
float KeeperKeyOf(const Player& p) {
    float gloves = static_cast<float>(p.m_keepSkill[0] + p.m_keepSkill[1]);
    if (gloves <= 0.0f) gloves = 1.0f;
    switch (p.m_keeper) {
        case 0:
            gloves *= -1.0f;
            break;
        case 1:
            gloves *= 1.5f;
            break;
        case 2:
            gloves *= 1.1f;
            break;
        default:
            break;
    }
    float batting = static_cast<float>(p.m_batSkill[0] + p.m_batSkill[1] + p.m_batSkill[2] + p.m_batSkill[3]);
    if (batting <= 0.0f) batting = 1.0f;
    return gloves + batting * 0.033333335f;
}

float PaceBowlerKeyOf(const Player& p) {
    return p.PaceValue() + p.m_bowlForm;
}
float SpinBowlerKeyOf(const Player& p) {
    return p.SpinValue() + p.m_bowlForm;
}

int CaptaincyKeyOf(const Player& p) {
    return p.m_captaincy;
}

// The lower batting position goes first.
int64_t BattingPositionKeyOf(const Player& p) {
    return -static_cast<int64_t>(p.m_batPosition);
}

// A key by id, for the comparisons: `none` for an id that names nobody.
template <typename Key, typename Value>
Value KeyOfId(int id, Key key, Value none) {
    const Player* p = P(id);
    return p ? key(*p) : none;
}
float OpenerKey(int id) {
    return KeyOfId(id, OpenerKeyOf, 0.0f);
}
float MiddleOrderKey(int id) {
    return KeyOfId(id, MiddleOrderKeyOf, 0.0f);
}
float KeeperKey(int id) {
    return KeyOfId(id, KeeperKeyOf, -1.0e9f);
}
float PaceBowlerKey(int id) {
    return KeyOfId(id, PaceBowlerKeyOf, -1.0e9f);
}
float SpinBowlerKey(int id) {
    return KeyOfId(id, SpinBowlerKeyOf, -1.0e9f);
}
int CaptaincyKey(int id) {
    return KeyOfId(id, CaptaincyKeyOf, 0);
}
int64_t BattingPositionKey(int id) {
    return KeyOfId(id, BattingPositionKeyOf, int64_t{0});
}

// A player available for the eleven, found once for every key asked of him.
struct Candidate {
    int32_t mi_id = -1;
    const Player* mp_player = nullptr;
};

// Adds the players of the pool not yet chosen, highest key first, until
// `target` are chosen; of equal keys the one earlier in the pool, as a stable
// ranking of the pool would give them. A pick takes a few players, so one
// pass keeps the best so far in order rather than ranking the whole pool. A
// pool of distinct ids marks its chosen players in `taken`, one flag a place.
template <typename Key>
void FillFrom(const std::vector<Candidate>& pool, std::vector<uint8_t>& taken, Key key,
              std::vector<Candidate>& chosen, size_t target) {
    if (chosen.size() >= target) return;
    const size_t wanted = std::min(target - chosen.size(), static_cast<size_t>(XI_PLAYERS));
    std::array<std::pair<decltype(key(*pool[0].mp_player)), size_t>, XI_PLAYERS> best;  // key, place
    size_t found = 0;
    for (size_t i = 0; i < pool.size(); ++i) {
        if (taken[i]) continue;
        const auto value = key(*pool[i].mp_player);
        if (found == wanted && !(value > best[wanted - 1].first)) continue;
        // A later place goes after the equal keys already kept.
        size_t at = found < wanted ? found++ : wanted - 1;
        for (; at > 0 && value > best[at - 1].first; --at) best[at] = best[at - 1];
        best[at] = {value, i};
    }
    for (size_t n = 0; n < found; ++n) {
        taken[best[n].second] = 1;
        chosen.push_back(pool[best[n].second]);
    }
}

// The chosen players ranked by a key as RankByKey ranks them, highest first
// and of equal keys the earlier, without its heap: the eleven are few.
template <typename Key>
std::array<int32_t, XI_PLAYERS> RankChosen(const std::vector<Candidate>& chosen, Key key) {
    using Value = decltype(key(std::declval<const Player&>()));
    std::array<std::pair<Value, int32_t>, XI_PLAYERS> keyed{};
    const size_t count = std::min(chosen.size(), keyed.size());
    for (size_t i = 0; i < count; ++i) keyed[i] = {key(*chosen[i].mp_player), chosen[i].mi_id};
    for (size_t i = 1; i < count; ++i) {
        const auto item = keyed[i];
        size_t j = i;
        for (; j > 0 && item.first > keyed[j - 1].first; --j) keyed[j] = keyed[j - 1];
        keyed[j] = item;
    }
    std::array<int32_t, XI_PLAYERS> ranked;
    ranked.fill(-1);
    for (size_t i = 0; i < count; ++i) ranked[i] = keyed[i].second;
    return ranked;
}

// The first two of the chosen as RankChosen would rank them (-1 for none):
// the roles want no more of the order.
template <typename Key>
std::array<int32_t, 2> FirstTwo(const std::vector<Candidate>& chosen, Key key) {
    using Value = decltype(key(std::declval<const Player&>()));
    std::array<int32_t, 2> first{-1, -1};
    std::array<Value, 2> value{};
    size_t found = 0;
    const size_t count = std::min(chosen.size(), static_cast<size_t>(XI_PLAYERS));
    for (size_t i = 0; i < count; ++i) {
        const Value v = key(*chosen[i].mp_player);
        if (found == 0 || v > value[0]) {
            first[1] = first[0];
            value[1] = value[0];
            first[0] = chosen[i].mi_id;
            value[0] = v;
        } else if (found == 1 || v > value[1]) {
            first[1] = chosen[i].mi_id;
            value[1] = v;
        }
        found = std::min<size_t>(found + 1, 2);
    }
    return first;
}

// The players put in a pool, to skip a second listing of a player: a flag
// for each id's low bits says when the pool must be searched.
class CPoolIds {
public:
    explicit CPoolIds(std::vector<Candidate>& pool) : m_pool(pool) {}
    void Add(int32_t id, const Player& player) {
        const size_t bit = static_cast<uint32_t>(id) % m_seen.size();
        if (m_seen[bit] &&
            std::any_of(m_pool.begin(), m_pool.end(), [id](const Candidate& c) { return c.mi_id == id; }))
            return;
        m_seen[bit] = true;
        m_pool.push_back({id, &player});
    }

private:
    std::vector<Candidate>& m_pool;
    std::bitset<1024> m_seen;
};

std::vector<Candidate> AvailablePlayers(int sideId, bool national, bool oneDay) {
    std::vector<Candidate> pool;
    CPoolIds ids(pool);
    if (national) {
        const Country* country = CountryById(sideId);
        if (!country) return pool;
        const std::vector<int32_t>& squad = oneDay ? country->mv_oneDaySquad : country->mv_testSquad;
        pool.reserve(squad.size());
        for (int32_t id : squad) {
            const Player* p = P(id);
            if (p && !p->m_injured) ids.Add(id, *p);
        }
        return pool;
    }
    const Team* team = TeamById(sideId);
    if (!team) return pool;
    pool.reserve(std::size(team->m_squad));
    for (int32_t id : team->m_squad) {
        const Player* p = P(id);
        if (id > 0 && p && p->AvailableToClub()) ids.Add(id, *p);
    }
    return pool;
}

int SpinnersWanted(int groundId) {
    const Ground* ground = GroundById(groundId);
    if (groundId <= 0 || !ground) return 1;
    return ground->m_pitch < TURNING_PITCH ? 2 : 1;
}

int SlotOf(const Selection& s, int id) {
    for (int slot = 0; slot < XI_PLAYERS; ++slot)
        if (s[static_cast<size_t>(slot)] == id) return slot;
    return -1;
}

}  // namespace

int PlayerBattingRating(const Player& player) {
    int sum = 0;
    for (int i = 0; i < 6; ++i) sum += player.m_batSkill[i];
    return static_cast<int>(static_cast<float>(sum) * 0.16666667f);
}

int PlayerBattingRating(int playerId) {
    const Player* p = P(playerId);
    return p ? PlayerBattingRating(*p) : 0;
}

int PlayerBowlingRating(const Player& player) {
    return static_cast<int>(static_cast<float>(player.m_bowlSkill[0] + player.m_bowlSkill[1]) * 0.5f);
}

int PlayerBowlingRating(int playerId) {
    const Player* p = P(playerId);
    return p ? PlayerBowlingRating(*p) : 0;
}

bool CompareBattingRating(int a, int b) {
    return PlayerBattingRating(a) > PlayerBattingRating(b);
}
bool CompareOpener(int a, int b) {
    return OpenerKey(a) > OpenerKey(b);
}
bool CompareMiddleOrder(int a, int b) {
    return MiddleOrderKey(a) > MiddleOrderKey(b);
}
bool CompareKeeper(int a, int b) {
    return KeeperKey(a) > KeeperKey(b);
}
bool ComparePaceBowler(int a, int b) {
    return PaceBowlerKey(a) > PaceBowlerKey(b);
}
bool CompareSpinBowler(int a, int b) {
    return SpinBowlerKey(a) > SpinBowlerKey(b);
}
bool CompareCaptaincy(int a, int b) {
    return CaptaincyKey(a) > CaptaincyKey(b);
}
bool CompareBattingPosition(int a, int b) {
    return BattingPositionKey(a) > BattingPositionKey(b);
}

Selection ChooseXI(int sideId, bool national, bool oneDay, int groundId) {
    Selection result;
    result.fill(-1);
    const std::vector<Candidate> pool = AvailablePlayers(sideId, national, oneDay);
    if (pool.size() < static_cast<size_t>(XI_PLAYERS)) return result;

    // The keys are wrapped so that each pick has its own FillFrom, the key inlined.
    std::vector<Candidate> chosen;
    chosen.reserve(XI_PLAYERS);
    std::vector<uint8_t> taken(pool.size(), 0);
    FillFrom(
        pool, taken, [](const Player& p) { return KeeperKeyOf(p); }, chosen, 1);
    const int keeper = chosen.front().mi_id;
    const Player& keeperRecord = *chosen.front().mp_player;
    const bool keeperOpens = keeperRecord.m_batPosition == 1 || keeperRecord.m_batPosition == 2;

    // The best openers, as many as the keeper leaves room for.
    FillFrom(
        pool, taken, [](const Player& p) { return OpenerKeyOf(p); }, chosen,
        chosen.size() + (keeperOpens ? 1 : 2));
    FillFrom(
        pool, taken, [](const Player& p) { return MiddleOrderKeyOf(p); }, chosen, 7);
    FillFrom(
        pool, taken, [](const Player& p) { return SpinBowlerKeyOf(p); }, chosen,
        chosen.size() + static_cast<size_t>(SpinnersWanted(groundId)));
    FillFrom(
        pool, taken, [](const Player& p) { return PaceBowlerKeyOf(p); }, chosen, XI_PLAYERS);

    const std::array<int32_t, 2> captain = FirstTwo(chosen, CaptaincyKeyOf);
    const std::array<int32_t, 2> attack = FirstTwo(chosen, PaceBowlerKeyOf);
    const std::array<int32_t, XI_PLAYERS> order = RankChosen(chosen, BattingPositionKeyOf);

    std::copy_n(order.begin(), std::min(chosen.size(), order.size()), result.begin());
    // Every role player is one of the eleven; the fall-backs only guard slots.
    const int keeperSlot = SlotOf(result, keeper);
    const int captainSlot = SlotOf(result, captain.front());
    const int open1Slot = SlotOf(result, attack[0]);
    const int open2Slot = SlotOf(result, attack[1]);
    result[SEL_KEEPER] = keeperSlot >= 0 ? keeperSlot : 5;
    result[SEL_CAPTAIN] = captainSlot >= 0 ? captainSlot : 2;
    result[SEL_OPEN_BOWLER1] = open1Slot >= 0 ? open1Slot : 9;
    result[SEL_OPEN_BOWLER2] = open2Slot >= 0 ? open2Slot : 10;

    if (!national) {
        Team* team = TeamById(sideId);
        for (int32_t id : team->m_squad)
            if (Player* p = id > 0 ? PlayerById(id) : nullptr) p->m_xiSlot = NOT_IN_XI;
        for (int slot = 0; slot < XI_PLAYERS; ++slot)
            PlayerById(result[static_cast<size_t>(slot)])->m_xiSlot = slot;
    }
    return result;
}

void StoreSelection(const Selection& selection, int32_t (&xi)[XI_SIZE]) {
    for (int slot = 0; slot < XI_PLAYERS; ++slot) xi[slot] = selection[static_cast<size_t>(slot)];
    // A role slot outside the eleven (the all -1 selection) names nobody.
    auto roleId = [&](int index) {
        const int slot = selection[static_cast<size_t>(index)];
        return (slot >= 0 && slot < XI_PLAYERS) ? selection[static_cast<size_t>(slot)] : -1;
    };
    xi[XI_KEEPER] = roleId(SEL_KEEPER);
    xi[XI_CAPTAIN] = roleId(SEL_CAPTAIN);
    xi[XI_OPEN_BOWLER1] = roleId(SEL_OPEN_BOWLER1);
    xi[XI_OPEN_BOWLER2] = roleId(SEL_OPEN_BOWLER2);
}

void PickXI(Country& country) {
    const bool oneDay = IsOneDaySquadKind(country.m_squadKind);
    StoreSelection(ChooseXI(country.m_id, true, oneDay, 0), country.m_xi);
}

void ClearXI(Country& country) {
    std::fill(std::begin(country.m_xi), std::end(country.m_xi), -1);
}

bool IsInSquad(const Country& country, int playerId) {
    return IsIdInList(country.SquadFor(country.m_squadKind), playerId);
}

bool IsIdInList(const std::vector<int32_t>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace ravel
