// The one door to what the ball keeps from ball to ball (BallCaches, Ball.h):
// each change drops the figures it makes stale, by setting their keys to
// what no ball matches, so that the ball works them out again when it next
// needs them.
#include <limits>

#include "match/Match.h"

namespace ravel {

namespace {

constexpr float NO_KEY = std::numeric_limits<float>::quiet_NaN();

// The fields' places, their guards and the candidates who stand in them.
void ForgetFields(BallCaches& c) {
    c.mi_guardSetup = INT32_MIN;
    c.mv_fieldGuards.clear();
    c.mi_placedSetup = -2;
    c.mv_placedFields.clear();
    c.mi_setupId = INT32_MIN;
    c.mi_setupPos = -1;
    c.mi_candidatesKey = -1;
    for (BallCaches::KeptCandidates& kept : c.m_keptCandidates) kept.mi_key = -1;
}

// Who is on and what the fielding side is like: the staged bowler and pair,
// the fielders' skills and the candidates made of them.
void ForgetWhoIsOn(BallCaches& c) {
    c.mp_onMatch = nullptr;
    c.mi_slotFieldersInnings = -1;
    c.mi_candidatesKey = -1;
    for (BallCaches::KeptCandidates& kept : c.m_keptCandidates) kept.mi_key = -1;
}

}  // namespace

void BallCaches::Forget(BallChange change) {
    const bool all = change == BallChange::EVERYTHING;
    if (all || change == BallChange::FIELD) ForgetFields(*this);
    if (all || change == BallChange::PLAN) {
        mi_setupId = INT32_MIN;
        mi_setupPos = -1;
    }
    if (all || change == BallChange::PLAYERS) {
        ForgetWhoIsOn(*this);
        m_strikerStrokes = {};
        mi_strokesReplaced = 0;
        for (ExtrasOdds& odds : m_extrasOdds) odds.mi_type = INT32_MIN;
    }
    if (all || change == BallChange::CONDITIONS) {
        mi_weatherKey = -1;
        mf_bounceKey = NO_KEY;
        mf_riskBounceKey = NO_KEY;
        mf_wearKey = NO_KEY;
        mi_rainKey = -1;
    }
    if (all || change == BallChange::HOURS) mi_quietUntil = 0;
    if (all || change == BallChange::INNINGS) {
        ForgetWhoIsOn(*this);
        mi_onInnings = -1;
        m_books.mi_innings = INT32_MIN;
        m_spells = SpellBook{};
        mi_leadInnings = -1;
        m_tactics = TacticsSituation{};
    }
    if (all) mi_slotsKey = -1;
}

void Match::ForgetKept(BallChange change) {
    if (m_ball) m_ball->Forget(change);
    if (change == BallChange::INNINGS || change == BallChange::EVERYTHING) {
        for (Innings& innings : m_innings) innings.mi_orderedBowler = -1;
    }
}

}  // namespace ravel
