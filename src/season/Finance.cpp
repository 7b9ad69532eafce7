/*
 * Books club payments and works out wage figures for contract talks, all dated by the month of
 * g_cricket's date. AddFinance adds each payment to a team's balance and to that month's row of
 * its category. The wage functions sum squad wages for the team's hemisphere. AvailableWageBudget
 * also counts agreed offers in g_contractOffers, and WageAllowance builds on it.
 * ApplyMonthlyFinances pays every team its grant, charges its wages and clears the next month's
 * rows.
 */
#include "season/Finance.h"

#include <algorithm>

#include "season/Contracts.h"
#include "season/Squads.h"
#include "world/GameDate.h"
#include "world/World.h"

namespace ravel {

namespace {

// Only gate receipts get a category of their own; every other code, PAY_PRIZE included, is booked
// under FINANCE_OTHER.
int CategoryOf(int code) {
    switch (code) {
        case PAY_GATE:
            return FINANCE_GATE;
        default:
            return FINANCE_OTHER;
    }
}

}  // namespace

void AddFinance(Team& team, int code, float amount) {
    team.m_money += amount;
    const int month = g_cricket.m_date.m_month;
    // The rows are indexed by the month number itself; a month outside 1..12 still changes the
    // balance but books no row.
    if (month >= 1 && month <= 12) team.m_finance[CategoryOf(code)][month] += amount;
}

void AddFinanceToSide(int sideId, int code, float amount) {
    // Ids below FIRST_CLUB_ID are countries and are not booked; an id that TeamById cannot find is
    // ignored too.
    if (sideId < FIRST_CLUB_ID) return;
    if (Team* team = TeamById(sideId)) AddFinance(*team, code, amount);
}

int TeamWageBill(int sideId) {
    const Team* team = TeamById(sideId);
    if (!team) return 0;
    const int hemi = HemisphereOf(*team);
    int bill = 0;
    for (int32_t id : team->m_squad) {
        // Zero or negative squad entries are empty places and add nothing.
        Player* p = id > 0 ? PlayerById(id) : nullptr;
        if (p) bill += WageIn(*p, hemi);
    }
    return bill;
}

int AvailableWageBudget(const Team& team, int renewedPlayer) {
    const int hemi = HemisphereOf(team);
    // Before the window shuts, contracts in their last season end with it.
    const int paidFrom = WindowShutThisSeason(hemi) ? 1 : 2;
    int promised = 0;
    for (int32_t id : team.m_squad) {
        const Player* p = id > 0 && id != renewedPlayer ? PlayerById(id) : nullptr;
        // Players with an arranged transfer are leaving, so their wages are not promised.
        if (p && !p->m_transferArranged && SeasonsIn(*p, hemi) >= paidFrom) promised += WageIn(*p, hemi);
    }
    for (const ContractOffer& o : g_contractOffers) {
        if (o.m_team != team.m_id || o.m_state != OFFER_AGREED) continue;
        const Player* p = PlayerById(o.m_player);
        // A renewal already shows in his contract.
        if (p && ClubIn(*p, hemi) != team.m_id) promised += o.m_offerWage;
    }
    // For example, a budget of 500000 with 420000 promised leaves 80000.
    return team.m_salaryBudget - promised;
}

int WageAllowance(const Team& team, int playerId) {
    const int coming = AvailableWageBudget(team, playerId);
    const Player* p = PlayerById(playerId);
    const int hemi = HemisphereOf(team);
    // A signing who joins later is paid only from the coming season, so only that season's budget
    // limits him.
    if (!p || (ClubIn(*p, hemi) != team.m_id && !JoinsAtOnce(*p, hemi))) return coming;
    const int own = ClubIn(*p, hemi) == team.m_id ? WageIn(*p, hemi) : 0;
    // For example, with a budget of 500000, a bill of 480000 and his own wage of 30000, this
    // season leaves room for 50000. The smaller of that and the coming season's figure is
    // returned.
    return std::min(coming, team.m_salaryBudget - (TeamWageBill(team.m_id) - own));
}

float FinanceYearTotal(const Team& team, int category) {
    if (category < 0 || category >= FINANCE_CATEGORIES) return 0.0f;
    float total = 0.0f;
    for (int month = 1; month <= 12; ++month) total += team.m_finance[category][month];
    return total;
}

void ApplyMonthlyFinances() {
    const int month = g_cricket.m_date.m_month;
    // Month 12 gives 1, so the clearing wraps round to January.
    const int next = month % 12 + 1;
    for (Team& team : g_world.mv_teams) {
        team.m_money += MONTHLY_HANDOUT;
        // The wage bill is yearly, so each month pays a twelfth of it as a float, and fractions
        // are kept.
        const float wages = static_cast<float>(TeamWageBill(team.m_id)) / 12.0f;
        team.m_money -= wages;
        if (month >= 1 && month <= 12) {
            team.m_finance[FINANCE_HANDOUT][month] += MONTHLY_HANDOUT;
            team.m_finance[FINANCE_WAGES][month] += wages;  // expenditure, kept positive
        }
        // The rows hold the last twelve months: next month's are cleared.
        for (int c = 0; c < FINANCE_CATEGORIES; ++c) team.m_finance[c][next] = 0.0f;
    }
}

}  // namespace ravel
