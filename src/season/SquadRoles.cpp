/*
 * Sorts each squad player into one of five roles and measures squads by how many of each they
 * hold. RoleInSquad turns a player's role icon into a role, RolesOf and ShapeOf apply it to a list
 * of ids or a club's squad, and RoleWorth scores a player at his role. LacksRole, ShortRole and
 * HasRoomFor compare a SquadShape's counts with the role limits.
 */
#include "season/SquadRoles.h"

#include <algorithm>

#include "season/PlayerIcons.h"
#include "season/Selection.h"
#include "world/World.h"

namespace ravel {

namespace {

// The least a captain needs to pick an eleven from.
constexpr int PICKABLE_BATSMEN = 5;
constexpr int PICKABLE_BOWLERS = 4;

}  // namespace

SquadRole RoleInSquad(const Player& p) {
    // One who does not bowl bats, however his skills compare.
    if (p.m_keeper != 1 && p.m_bowlType == BOWL_NONE) return ROLE_BATSMAN;
    // Any icon not listed below, such as the all-rounder's, falls through to ROLE_ALLROUNDER.
    switch (PlayerRoleIconWithKeeper(p)) {
        case ICON_KEEPER:
        case ICON_KEEPER_OPENER:
            return ROLE_KEEPER;
        case ICON_BATSMAN:
        case ICON_BATSMAN_OPENER:
            return ROLE_BATSMAN;
        case ICON_BOWLER:
        case ICON_BOWLER_OPENER:
            return IsSpin(p.m_bowlType) ? ROLE_SPINNER : ROLE_SEAMER;
        default:
            return ROLE_ALLROUNDER;
    }
}

std::vector<uint8_t> RolesOf(const std::vector<int32_t>& ids) {
    std::vector<uint8_t> roles;
    roles.reserve(ids.size());
    // Each id is used directly as an index into the world's players, so every id must be in range.
    for (int32_t id : ids) roles.push_back(static_cast<uint8_t>(RoleInSquad(g_world.mv_players[id])));
    return roles;
}

int RoleWorth(const Player& p) {
    const int batting = PlayerBattingRating(p);
    switch (RoleInSquad(p)) {
        case ROLE_BATSMAN:
            return batting;
        case ROLE_SEAMER:
        case ROLE_SPINNER:
            return PlayerBowlingRating(p);
        case ROLE_KEEPER:
            // Keeper worth averages batting with his mean glove skill, e.g. batting 60, gloves 70
            // and 50 give (60 + 60) / 2 = 60.
            return (batting + (p.m_keepSkill[0] + p.m_keepSkill[1]) / 2) / 2;
        default:
            return std::max(batting, PlayerBowlingRating(p));
    }
}

SquadShape ShapeOf(const Team& team) {
    SquadShape shape;
    for (int32_t id : team.m_squad)
        if (const Player* p = id > 0 ? PlayerById(id) : nullptr) shape.Add(*p);
    return shape;
}

bool LacksRole(const SquadShape& shape) {
    const int keepers = shape.m_count[ROLE_KEEPER];
    return shape.m_count[ROLE_BATSMAN] < PICKABLE_BATSMEN || shape.Bowlers() < PICKABLE_BOWLERS ||
           keepers < 1 || keepers > ROLE_MOST[ROLE_KEEPER];
}

SquadRole ShortRole(const SquadShape& shape, const int (&counts)[SQUAD_ROLES]) {
    // The first short role in ROLE_SEARCH order wins, e.g. a squad with no keeper and too few
    // batsmen returns ROLE_KEEPER.
    for (SquadRole role : ROLE_SEARCH)
        if (shape.m_count[role] < counts[role]) return role;
    return SQUAD_ROLES;
}

bool HasRoomFor(const SquadShape& shape, SquadRole role) {
    // The role check comes first so that SQUAD_ROLES, meaning no role, answers false without
    // indexing past the arrays.
    return role < SQUAD_ROLES && shape.m_count[role] < ROLE_MOST[role];
}

}  // namespace ravel
