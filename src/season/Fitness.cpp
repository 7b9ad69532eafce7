#include "season/Fitness.h"

#include <algorithm>
#include <array>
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

// A day's drift of form: -0.5 to 0.5 in tenths, one draw in eleven each.
constexpr std::array<float, 11> FORM_NOISE = [] {
    std::array<float, 11> noise{};
    for (int i = 0; i < 11; ++i) noise[static_cast<size_t>(i)] = static_cast<float>(i - 5) * 0.1f;
    return noise;
}();

float Settle(float form) {
    // Rand() is never negative: the unsigned remainder is the same and cheaper.
    const float noise = FORM_NOISE[static_cast<uint32_t>(Rand()) % FORM_NOISE.size()];
    // std::clamp's comparisons, written so that they compile to max and min.
    const float settled = form * 0.98f + noise;
    const float floored = -FORM_LIMIT > settled ? -FORM_LIMIT : settled;
    return FORM_LIMIT < floored ? FORM_LIMIT : floored;
}

// Both odds are multiples of this: a draw that is not, as most are, injures
// nobody on a match day or off it, found in one test.
constexpr uint32_t INJURY_ODDS_DIVISOR = std::gcd(MATCH_INJURY_ODDS, REST_INJURY_ODDS);

// The odds as constants, so that no test divides. Whether he plays is asked
// of the few draws that could injure, as looking up his side costs more.
template <typename PlaysToday>
bool InjuredToday(uint32_t draw, PlaysToday&& playsToday) {
    if (draw % INJURY_ODDS_DIVISOR != 0) return false;
    const bool onMatchDay = draw % MATCH_INJURY_ODDS == 0;
    if (!onMatchDay && draw % REST_INJURY_ODDS != 0) return false;
    return playsToday() ? onMatchDay : draw % REST_INJURY_ODDS == 0;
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
    const bool weekly = g_cricket.m_date.m_dayOfSeason % 7 == 0;
    const int month = g_cricket.m_date.m_month;
    const std::vector<uint8_t> playing = SidesPlayingToday();
    // Whether his side plays today; a side is looked up only on a match day.
    auto playsToday = [&playing, month](const Player& p) {
        if (playing.empty()) return false;
        const auto side = static_cast<size_t>(SideOf(p, month));
        return side < playing.size() && playing[side];
    };
    const bool injuries = !g_world.mv_injuryTypes.empty();
    for (Player& p : g_world.mv_players) {
        if (p.m_id <= 0 || p.m_retired) continue;
        if (p.m_injured) {
            if (--p.m_daysOut <= 0) {
                p.m_injured = 0;
                p.m_daysOut = 0;
                p.m_condition = std::max(p.m_condition, FIT_AGAIN_CONDITION);
                TellCoaches(p, SideOf(p, month), NEWS_RECOVERED, 0);
            }
        } else if (injuries && InjuredToday(static_cast<uint32_t>(Rand()), [&] { return playsToday(p); })) {
            Injure(p, SideOf(p, month));
        }
        if (!p.m_injured) p.m_condition = std::min(100.0f, p.m_condition + DAILY_RECOVERY);
        p.m_batForm = Settle(p.m_batForm);
        p.m_bowlForm = Settle(p.m_bowlForm);
        if (weekly && p.m_morale != RESTING_MORALE) p.m_morale += p.m_morale < RESTING_MORALE ? 1 : -1;
    }
}

}  // namespace ravel
