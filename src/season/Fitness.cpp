#include "season/Fitness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "season/News.h"
#include "season/Squads.h"
#include "world/Random.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr float DAILY_RECOVERY = 5.0f;
constexpr float INJURED_CONDITION = 60.0f;
constexpr float FIT_AGAIN_CONDITION = 80.0f;
constexpr float FORM_LIMIT = 15.0f;
constexpr int RESTING_MORALE = 60;

// The side whose coach hears about him: his national side while he is on
// duty, else his club of the moment.
int SideOf(const Player& p, int month) {
    if (p.m_intlDuty) return p.m_country;
    return p.CurrentClubIn(month);
}

// The coach of the side he plays for hears, and so does his country's coach
// when one of its squads lists him while he is away with his club.
void TellCoaches(const Player& p, int side, int code, int figure) {
    PostToSideCoach(side, code, figure, {{LINK_PLAYER, p.m_id}, SideLink(side)});
    const Country* country = CountryById(p.m_country);
    if (!country || country->m_id == side) return;
    if (!InAnyList(*country, p.m_id)) return;
    if (UserCoachOfSide(country->m_id) == UserCoachOfSide(side)) return;
    PostToSideCoach(country->m_id, code, figure, {{LINK_PLAYER, p.m_id}, SideLink(country->m_id)});
}

// Whether each side id plays today, up to the largest that does. A side is
// the first record with its id, a club's id FIRST_CLUB_ID or more, a
// country's less, as TeamById and CountryById find them.
std::vector<uint8_t> SidesPlayingToday() {
    std::vector<uint8_t> playing;
    auto mark = [&playing](int id) {
        if (static_cast<size_t>(id) >= playing.size()) playing.resize(static_cast<size_t>(id) + 1, 0);
        playing[static_cast<size_t>(id)] = 1;
    };
    for (const Team& t : g_world.mv_teams)
        if (t.m_playingToday && t.m_id >= FIRST_CLUB_ID && TeamById(t.m_id) == &t) mark(t.m_id);
    for (const Country& c : g_world.mv_countries)
        if (c.m_playingToday && c.m_id >= 0 && c.m_id < FIRST_CLUB_ID && CountryById(c.m_id) == &c)
            mark(c.m_id);
    return playing;
}

// A day's drift of form: -0.5 to 0.5 in tenths, one in eleven each.
constexpr std::array<float, 11> FORM_NOISE = [] {
    std::array<float, 11> noise{};
    for (int i = 0; i < 11; ++i) noise[static_cast<size_t>(i)] = static_cast<float>(i - 5) * 0.1f;
    return noise;
}();
constexpr float DAILY_SETTLE = 0.98f;

// Form settles a week at a time, each day for a seventh of the players: by
// seven days' drift towards 0, and by noise of the spread of seven days'
// noise, each day's worn down like the form by the days after it.
constexpr int SETTLE_DAYS = 7;
constexpr float SETTLE_FACTOR = [] {
    float factor = 1.0f;
    for (int day = 0; day < SETTLE_DAYS; ++day) factor *= DAILY_SETTLE;
    return factor;
}();
constexpr double SETTLE_NOISE_VARIANCE = [] {
    double dayVariance = 0.0;
    for (float n : FORM_NOISE) dayVariance += static_cast<double>(n) * n / FORM_NOISE.size();
    double variance = 0.0;
    double weight = 1.0;
    for (int day = 0; day < SETTLE_DAYS; ++day) {
        variance += weight * weight * dayVariance;
        weight *= DAILY_SETTLE;
    }
    return variance;
}();

// The noise is the sum of three 5-bit fields of a draw, near enough normal,
// scaled to that spread; a draw's 31 bits serve both forms.
constexpr int NOISE_FIELD_BITS = 5;
constexpr int NOISE_FIELDS = 3;
constexpr uint32_t NOISE_FIELD_MASK = (1u << NOISE_FIELD_BITS) - 1;
constexpr int NOISE_BITS = NOISE_FIELD_BITS * NOISE_FIELDS;
constexpr float NOISE_FIELDS_MEAN = NOISE_FIELDS * NOISE_FIELD_MASK / 2.0f;
const float NOISE_SCALE = static_cast<float>(
    std::sqrt(SETTLE_NOISE_VARIANCE /
              (NOISE_FIELDS * ((NOISE_FIELD_MASK + 1.0) * (NOISE_FIELD_MASK + 1.0) - 1.0) / 12.0)));
static_assert(2 * NOISE_BITS <= 31, "Rand() has 31 bits");

float SettleWeek(float form, uint32_t bits) {
    uint32_t sum = 0;
    for (int i = 0; i < NOISE_FIELDS; ++i) sum += bits >> (i * NOISE_FIELD_BITS) & NOISE_FIELD_MASK;
    const float noise = (static_cast<float>(sum) - NOISE_FIELDS_MEAN) * NOISE_SCALE;
    // std::clamp's comparisons, written so that they compile to max and min.
    const float settled = form * SETTLE_FACTOR + noise;
    const float floored = -FORM_LIMIT > settled ? -FORM_LIMIT : settled;
    return FORM_LIMIT < floored ? FORM_LIMIT : floored;
}

// Both odds are multiples of this: a player's day can bring an injury only
// on the one chance in it that his draw could, and the next such player is
// found at once rather than drawn player by player.
constexpr uint32_t INJURY_ODDS_DIVISOR = std::gcd(MATCH_INJURY_ODDS, REST_INJURY_ODDS);

// Players' days, this one counted, until the next whose draw could injure.
int PlayerDaysToInjuryDraw() {
    const double uniform = (Rand() + 1.0) / (static_cast<double>(RAND_LIMIT) + 1.0);  // (0, 1]
    const double chance = 1.0 / INJURY_ODDS_DIVISOR;
    return 1 + static_cast<int>(std::min(std::log(uniform) / std::log1p(-chance), 1e9));
}

// The rest of the odds, for a player whose day's draw could injure him.
bool InjuredOnDraw(bool playsToday) {
    const auto draw = static_cast<uint32_t>(Rand());
    return draw % ((playsToday ? MATCH_INJURY_ODDS : REST_INJURY_ODDS) / INJURY_ODDS_DIVISOR) == 0;
}

void Injure(Player& p, int side) {
    const InjuryType& type = g_world.mv_injuryTypes[Rand() % g_world.mv_injuryTypes.size()];
    // The type's length, give or take a quarter.
    const int spread = std::max(1, type.m_days / 2);
    p.m_injured = 1;
    p.m_injuryType = type.m_id;
    p.m_daysOut = std::max(1, type.m_days - spread / 2 + Rand() % (spread + 1));
    p.m_condition = std::min(p.m_condition, INJURED_CONDITION);
    TellCoaches(p, side, NEWS_INJURY, p.m_daysOut);
}

}  // namespace

void UpdatePlayerFitnessAndInjuries() {
    const GameDate& date = g_cricket.m_date;
    const int month = date.m_month;
    const std::vector<uint8_t> playing = SidesPlayingToday();
    // Whether his side plays today; a side is looked up only for a draw that could injure.
    auto playsToday = [&playing, month](const Player& p) {
        if (playing.empty()) return false;
        const auto side = static_cast<size_t>(SideOf(p, month));
        return side < playing.size() && playing[side];
    };
    const bool injuries = !g_world.mv_injuryTypes.empty();
    // Without injury types the count starts below the one that draws.
    int untilDraw = injuries ? PlayerDaysToInjuryDraw() : 0;
    std::vector<Player>& players = g_world.mv_players;
    // A player's id is his place in the table (the database checks hold it,
    // PlayerById counts on it): the first record alone can have none, and the
    // others' ids, on a line of their own, are not read.
    const size_t first = players.empty() || players[0].m_id > 0 ? 0 : 1;
    for (size_t i = first; i < players.size(); ++i) {
        Player& p = players[i];
        if (p.m_retired) continue;
        if (p.m_injured) {
            if (--p.m_daysOut <= 0) {
                p.m_injured = 0;
                p.m_daysOut = 0;
                p.m_condition = std::max(p.m_condition, FIT_AGAIN_CONDITION);
                TellCoaches(p, SideOf(p, month), NEWS_RECOVERED, 0);
            }
        } else if (--untilDraw == 0) {
            untilDraw = PlayerDaysToInjuryDraw();
            if (InjuredOnDraw(playsToday(p))) Injure(p, SideOf(p, month));
        }
        if (!p.m_injured) p.m_condition = std::min(100.0f, p.m_condition + DAILY_RECOVERY);
    }
    // Each player every seventh day, the season's 52 weeks running on into
    // the next: his form settles a week's worth, his morale a step.
    const int firstToSettle = (date.m_dayOfSeason % SETTLE_DAYS + SETTLE_DAYS) % SETTLE_DAYS;
    for (auto i = static_cast<size_t>(firstToSettle); i < players.size(); i += SETTLE_DAYS) {
        Player& p = players[i];
        if (i < first || p.m_retired) continue;
        const auto bits = static_cast<uint32_t>(Rand());
        p.m_batForm = SettleWeek(p.m_batForm, bits);
        p.m_bowlForm = SettleWeek(p.m_bowlForm, bits >> NOISE_BITS);
        if (p.m_morale != RESTING_MORALE) p.m_morale += p.m_morale < RESTING_MORALE ? 1 : -1;
    }
}

}  // namespace ravel
