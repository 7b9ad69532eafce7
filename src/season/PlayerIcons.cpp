/*
 * Maps a player to sprite numbers for his role and his batting and bowling form. The role comes
 * from his batting rating minus his bowling rating, measured against ROLE_MARGIN. A favourite
 * position of 1 or 2 picks the opener's variant, and a keeper status of 1 overrides the role. Form
 * icons count up from the best icon by FormStep. An unknown id falls back to the all-rounder icon
 * or the middle form step.
 */
#include "season/PlayerIcons.h"

#include "season/Selection.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr int KEEPER = 1;  // an occasional keeper (2) is classed by his skills
constexpr float FORM_TOP = 20.0f;
// Lower bounds of the form steps, best first; below the last is the worst.
constexpr float FORM_STEPS[] = {14.0f, 8.0f, 3.0f, -2.0f, -10.0f, -18.0f};
constexpr int FORM_MIDDLE = 3;

bool Opener(const Player& p) {
    return p.m_batPosition == 1 || p.m_batPosition == 2;
}

// The bounds are walked best first and the index of the first one the form reaches is returned.
// For example, 5.0 fails 14 and 8 and reaches 3, giving step 2; anything below -18 gives step 6.
int FormStep(float form) {
    if (!(form <= FORM_TOP)) return FORM_MIDDLE;  // above the top, or NaN
    int step = 0;
    for (float bound : FORM_STEPS) {
        if (form >= bound) return step;
        ++step;
    }
    return step;
}

}  // namespace

int32_t PlayerRoleIcon(const Player& p) {
    // For example, batting 70 and bowling 50 give d = 20, which is above 15, so the player is a
    // batsman. A difference of exactly ±15 stays an all-rounder.
    const int d = PlayerBattingRating(p) - PlayerBowlingRating(p);
    if (d > ROLE_MARGIN) return Opener(p) ? ICON_BATSMAN_OPENER : ICON_BATSMAN;
    if (d < -ROLE_MARGIN) return Opener(p) ? ICON_BOWLER_OPENER : ICON_BOWLER;
    return Opener(p) ? ICON_ALLROUNDER_OPENER : ICON_ALLROUNDER;
}

int32_t PlayerRoleIcon(int playerId) {
    const Player* p = PlayerById(playerId);
    return p ? PlayerRoleIcon(*p) : ICON_ALLROUNDER;
}

int32_t PlayerRoleIconWithKeeper(const Player& p) {
    if (p.m_keeper == KEEPER) return Opener(p) ? ICON_KEEPER_OPENER : ICON_KEEPER;
    return PlayerRoleIcon(p);
}

int32_t PlayerRoleIconWithKeeper(int playerId) {
    const Player* p = PlayerById(playerId);
    return p ? PlayerRoleIconWithKeeper(*p) : ICON_ALLROUNDER;
}

int32_t BatFormIcon(int playerId) {
    const Player* p = PlayerById(playerId);
    return ICON_BAT_FORM_BEST + (p ? FormStep(p->m_batForm) : FORM_MIDDLE);
}

int32_t BowlFormIcon(int playerId) {
    const Player* p = PlayerById(playerId);
    return ICON_BOWL_FORM_BEST + (p ? FormStep(p->m_bowlForm) : FORM_MIDDLE);
}

}  // namespace ravel
