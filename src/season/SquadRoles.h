// A club squad as its captain sees it: each player a batsman, an all-rounder,
// a seam or a spin bowler, or the wicket keeper, by the role his icon shows
// (his skills, and his keeper status), one who does not bowl a batsman; what
// a computer club looks for of each role, the least it must hold, and a
// player's worth at his role.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Player.h"
#include "world/Records.h"

namespace ravel {

enum SquadRole : int {
    ROLE_BATSMAN,
    ROLE_ALLROUNDER,
    ROLE_SEAMER,
    ROLE_SPINNER,
    ROLE_KEEPER,
    SQUAD_ROLES,
};

SquadRole RoleInSquad(const Player& player);
// Each player's role, by place in `ids` (ids of the world's players), for a
// search that looks at them again and again.
std::vector<uint8_t> RolesOf(const std::vector<int32_t>& ids);

// The level of his play at his role: a batsman's batting, a bowler's
// bowling, an all-rounder's better suit, a keeper's gloves and batting.
int RoleWorth(const Player& player);

// How many of each role a squad holds.
struct SquadShape {
    int m_count[SQUAD_ROLES] = {};

    int Bowlers() const { return m_count[ROLE_SEAMER] + m_count[ROLE_SPINNER]; }
    void Add(const Player& player) { ++m_count[RoleInSquad(player)]; }
};

// The players in a club's forty slots.
SquadShape ShapeOf(const Team& team);

// A squad no captain could pick from: fewer than five batsmen or four
// bowlers, or no keeper, or more than two.
bool LacksRole(const SquadShape& shape);

// What a computer club looks for of each role in a full squad; the least of
// each it makes sure of at the turn of the season and when the transfer
// window shuts; the most it takes: never a third keeper.
inline constexpr int ROLE_WANTED[SQUAD_ROLES] = {7, 2, 6, 3, 2};
inline constexpr int ROLE_LEAST[SQUAD_ROLES] = {6, 0, 4, 1, 1};
inline constexpr int ROLE_MOST[SQUAD_ROLES] = {10, 4, 9, 5, 2};

// The order in which a club looks for the roles it is short of.
inline constexpr SquadRole ROLE_SEARCH[] = {ROLE_KEEPER, ROLE_BATSMAN, ROLE_SEAMER, ROLE_SPINNER,
                                            ROLE_ALLROUNDER};

// The first role, in the order of the search, that the squad holds fewer of
// than `counts` asks; SQUAD_ROLES when it holds enough of every one.
SquadRole ShortRole(const SquadShape& shape, const int (&counts)[SQUAD_ROLES]);

// Whether a club with that squad would take a player of the role.
bool HasRoomFor(const SquadShape& shape, SquadRole role);

}  // namespace ravel
