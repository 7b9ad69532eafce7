/*
 * Edits a bowler's plan of balls and the field setups those balls use. TacticsEditor works on
 * copies: m_plan is the plan, m_working is the ball selected by mi_ball, and m_field is the field
 * being edited. LoadWorking and StoreWorking move the working ball in and out of the plan, so
 * selecting, adding or finishing must store first or the edits are lost. Done writes the plan back
 * into the bowl plan table, and FieldDone writes the field into g_world.mv_fieldSetups. Each
 * either overwrites a user-created record in place or appends a new copy.
 */
#include "match/Tactics.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "match/Match.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr const char* NEW_PLAN = "New Plan";
constexpr const char* NEW_FIELD = "New field";
constexpr const char* USER_CREATED = "User created";

// The field editor draws the large ground picture this far into the screen.
constexpr int FIELD_OFFSET_X = 203;
constexpr int FIELD_OFFSET_Y = 103;

// One past the last, wrapped to the first and back.
int32_t Wrap(int32_t value, int32_t first, int32_t last) {
    // A value past either end jumps to the other end whatever the overshoot: with first 0 and last
    // 4, both -1 and -3 give 4.
    if (value < first) return last;
    if (value > last) return first;
    return value;
}

// Copies at most size - 1 characters and zero-fills the rest, so the result is always terminated;
// a null text gives an empty string. With size 4, "Hello" becomes "Hel".
void SetText(char* dest, size_t size, const char* text) {
    size_t n = 0;
    for (; text && text[n] && n + 1 < size; ++n) dest[n] = text[n];
    std::fill(dest + n, dest + size, '\0');
}

// The buffer size is taken from the array, so callers cannot pass a wrong one.
template <size_t N>
void SetText(char (&dest)[N], const char* text) {
    SetText(dest, N, text);
}

// Position ids outside the world's list, such as -1, are not counted.
bool FieldIsClose(const FieldSetup& field) {
    const auto& positions = g_world.mv_fieldPositions;
    int close = 0;
    for (int32_t p : field.m_positions) {
        if (p >= 0 && p < static_cast<int>(positions.size()) && positions[p].m_close) ++close;
    }
    return close >= CLOSE_FIELD;
}

}  // namespace

// The table is picked only by whether the bowler is a spinner.
std::vector<BowlPlan>& BowlPlanTable(const MatchPlayer& bowler) {
    return BowlPlanTable(bowler.mb_spinner != 0);
}

// Any index outside the table, negative ones included, gives nullptr; Open then builds a fresh
// plan.
const BowlPlan* BowlPlanAt(const MatchPlayer& bowler, int32_t index) {
    const std::vector<BowlPlan>& table = BowlPlanTable(bowler);
    return index >= 0 && index < static_cast<int32_t>(table.size()) ? &table[index] : nullptr;
}

bool PlanHasManyInField(const BowlPlan& plan) {
    for (const PlanBall& ball : plan.mv_balls) {
        // A ball whose field id finds no setup is skipped rather than counted.
        if (const FieldSetup* field = FieldSetupById(ball.m_field); field && FieldIsClose(*field))
            return true;
    }
    return false;
}

ScreenPoint FielderPoint(int32_t position) {
    const auto& positions = g_world.mv_fieldPositions;
    // An unknown position is put far outside the picture rather than at its origin.
    if (position < 0 || position >= static_cast<int>(positions.size())) return {-1000, -1000};
    return {positions[position].m_x + FIELD_OFFSET_X, positions[position].m_y + FIELD_OFFSET_Y};
}

int FielderAt(const FieldSetup& field, int x, int y) {
    int hit = -1;
    // Every fielder is checked, so where reach boxes overlap the highest-numbered fielder wins; -1
    // means none was hit.
    for (int k = 0; k < FIELDERS; ++k) {
        const ScreenPoint p = FielderPoint(field.m_positions[k]);
        if (std::abs(x - p.x) <= FIELDER_REACH && std::abs(y - p.y) <= FIELDER_REACH) hit = k;
    }
    return hit;
}

void TacticsEditor::DefaultWorking() {
    // The pace survives the reset; everything else returns to defaults.
    const int32_t pace = m_working.m_pace;
    m_working = PlanBall{};
    m_working.m_field = 0;
    m_working.m_side = 0;
    m_working.m_length = LENGTH_GOOD;
    m_working.m_movement = Spin() ? MOVE_STRAIGHT_ONE : MOVE_STRAIGHT;
    m_working.m_pace = pace;
    m_working.m_effort = 5;
}

void TacticsEditor::LoadWorking() {
    // An index outside the plan loads the default ball instead.
    if (mi_ball >= 0 && mi_ball < BallCount())
        m_working = m_plan.mv_balls[mi_ball];
    else
        DefaultWorking();
}

// A plan without balls takes the working ball as its first.
void TacticsEditor::StoreWorking() {
    // If the plan already has balls but the index lies outside them, the working ball is stored
    // nowhere.
    if (mi_ball >= 0 && mi_ball < BallCount())
        m_plan.mv_balls[mi_ball] = m_working;
    else if (m_plan.mv_balls.empty())
        m_plan.mv_balls.push_back(m_working);
}

void TacticsEditor::Open(const MatchPlayer& bowler, int battingPosition) {
    mb_spinTable = bowler.mb_spinner != 0;
    mi_ball = 0;
    m_working = PlanBall{};
    mi_fielder = -1;
    mb_fielderMenuOpen = 0;
    const int32_t index = bowler.BowlPlanFor(battingPosition);
    if (const BowlPlan* plan = BowlPlanAt(bowler, index)) {
        m_plan = *plan;
        mi_record = index;
    } else {
        mi_record = -1;
        m_plan = BowlPlan{};
        // The id is the slot the plan would take if appended; mi_record stays -1, so Done appends
        // it.
        m_plan.m_id = static_cast<int32_t>(BowlPlanTable(mb_spinTable).size());
        SetText(m_plan.m_name, NEW_PLAN);
        SetText(m_plan.m_description, USER_CREATED);
        m_plan.m_pace = mb_spinTable ? 0 : 1;
        m_plan.m_spin = mb_spinTable ? 1 : 0;
    }
    LoadWorking();
}

void TacticsEditor::Done(const char* name, MatchPlayer& bowler, int battingPosition) {
    StoreWorking();
    SetText(m_plan.m_name, name);
    m_plan.m_effortTotal = 0.0f;
    for (const PlanBall& ball : m_plan.mv_balls) m_plan.m_effortTotal += static_cast<float>(ball.m_effort);
    m_plan.m_manyInField = PlanHasManyInField(m_plan) ? 1 : 0;
    // A plan marked neither pace nor spin is not saved, though m_plan already carries the stored
    // ball and the new name.
    if (!m_plan.m_pace && !m_plan.m_spin) return;
    std::vector<BowlPlan>& table = BowlPlanTable(mb_spinTable);
    const auto length = static_cast<int32_t>(table.size());
    // The user's own plans are saved in place; the database's, which every
    // bowler of every match draws from, never change: the edit becomes the
    // user's copy, and only this bowler against this batsman bowls it.
    if (mi_record >= 0 && mi_record < length && table[mi_record].m_userCreated) {
        table[mi_record] = m_plan;
        return;
    }
    SetText(m_plan.m_description, USER_CREATED);
    m_plan.m_userCreated = 1;
    m_plan.m_id = length;
    mi_record = length;
    table.push_back(m_plan);
    // Any other batting position still gets the plan added to the table but not assigned to the
    // bowler.
    if (battingPosition >= 0 && battingPosition < SQUAD_SIZE)
        bowler.mi_bowlPlan[battingPosition] = m_plan.m_id;
}

void TacticsEditor::CreateNew() {
    std::vector<BowlPlan>& table = BowlPlanTable(mb_spinTable);
    SetText(m_plan.m_name, NEW_PLAN);
    SetText(m_plan.m_description, USER_CREATED);
    m_plan.m_userCreated = 1;
    m_plan.mv_balls.clear();
    DefaultWorking();
    m_plan.mv_balls.push_back(m_working);
    m_plan.m_id = static_cast<int32_t>(table.size());
    mi_record = m_plan.m_id;
    // It is appended at once and flagged user-created, so a later Done overwrites this record in
    // place.
    table.push_back(m_plan);
    mi_ball = 0;
}

void TacticsEditor::Up() {
    if (mi_ball <= 0 || mi_ball >= BallCount()) return;
    // The selection follows the moved ball, so m_working still belongs to it. Nothing happens at
    // either end.
    std::swap(m_plan.mv_balls[mi_ball], m_plan.mv_balls[mi_ball - 1]);
    --mi_ball;
}

void TacticsEditor::Down() {
    if (mi_ball < 0 || mi_ball + 1 >= BallCount()) return;
    std::swap(m_plan.mv_balls[mi_ball], m_plan.mv_balls[mi_ball + 1]);
    ++mi_ball;
}

void TacticsEditor::Add() {
    const bool empty = m_plan.mv_balls.empty();
    StoreWorking();
    // On an empty plan StoreWorking has already pushed the working ball. Otherwise that ball is
    // stored in its slot and then appended as a copy.
    if (!empty) m_plan.mv_balls.push_back(m_working);
    mi_ball = BallCount() - 1;
}

void TacticsEditor::Remove() {
    if (m_plan.mv_balls.empty()) return;
    // The last remaining ball is never erased; the selection always returns to the first ball.
    if (BallCount() > 1 && mi_ball >= 0 && mi_ball < BallCount())
        m_plan.mv_balls.erase(m_plan.mv_balls.begin() + mi_ball);
    mi_ball = 0;
    LoadWorking();
}

void TacticsEditor::Step(PlanField field, int direction) {
    PlanBall& w = m_working;
    switch (field) {
        case PLAN_SIDE:
            w.m_side = w.m_side == 0 ? 1 : 0;
            return;
        case PLAN_LENGTH:
            w.m_length = Wrap(w.m_length + direction, LENGTH_GOOD, LENGTH_BOUNCER);
            return;
        case PLAN_MOVEMENT: {
            // Pace wins when both flags are set. A pace plan moves from straight to slower, a spin
            // plan from leg break to speciality, and a plan with neither covers the whole range.
            const bool pace = m_plan.m_pace != 0, spin = !pace && m_plan.m_spin != 0;
            const int32_t first = spin ? MOVE_LEG_BREAK : MOVE_STRAIGHT;
            const int32_t last = pace ? MOVE_SLOWER : MOVE_SPECIALITY;
            w.m_movement = Wrap(w.m_movement + direction, first, last);
            return;
        }
        case PLAN_FIELD: {
            const auto count = static_cast<int32_t>(g_world.mv_fieldSetups.size());
            // With no field setups the range is 0 to 0.
            w.m_field = Wrap(w.m_field + direction, 0, std::max(0, count - 1));
            return;
        }
        case PLAN_EFFORT:
            // Effort stops at its bounds instead of wrapping.
            w.m_effort = std::clamp(w.m_effort + direction, 0, MAX_EFFORT);
            return;
    }
}

bool TacticsEditor::SelectBall(int index) {
    if (index < 0 || index >= BallCount()) return false;
    // The edits to the current ball are stored before the selection changes.
    StoreWorking();
    mi_ball = index;
    LoadWorking();
    return true;
}

void TacticsEditor::OpenField() {
    const FieldSetup* field = FieldSetupById(m_working.m_field);
    // A field id with no setup starts the editor from an empty default field.
    m_field = field ? *field : FieldSetup{};
    mi_fielder = -1;
    mb_fielderMenuOpen = 0;
}

int TacticsEditor::BoundaryFielders() const {
    const auto& positions = g_world.mv_fieldPositions;
    int count = 0;
    for (int32_t p : m_field.m_positions) {
        if (p >= 0 && p < static_cast<int>(positions.size()) && positions[p].m_boundary) ++count;
    }
    return count;
}

bool TacticsEditor::FieldDone(const char* name) {
    mb_fielderMenuOpen = 0;
    // Too many boundary fielders rejects the field before its name or the table changes; the menu
    // is closed either way.
    if (BoundaryFielders() > MOST_BOUNDARY_FIELDERS) return false;
    SetText(m_field.m_name, name);
    auto& table = g_world.mv_fieldSetups;
    const auto length = static_cast<int32_t>(table.size());
    // Only a user-created field with a valid id is replaced. Others are appended, so database
    // fields keep their setup.
    if (m_field.m_userCreated && m_field.m_id >= 0 && m_field.m_id < length) {
        table[m_field.m_id] = m_field;
    } else {
        m_field.m_id = length;
        m_field.m_userCreated = 1;
        table.push_back(m_field);
    }
    m_working.m_field = m_field.m_id;
    return true;
}

void TacticsEditor::FieldNew() {
    auto& table = g_world.mv_fieldSetups;
    SetText(m_field.m_name, NEW_FIELD);
    SetText(m_field.m_description, USER_CREATED);
    // The current m_field positions are kept; only the name, description and id become new.
    m_field.m_id = static_cast<int32_t>(table.size());
    m_field.m_userCreated = 1;
    table.push_back(m_field);
    m_working.m_field = m_field.m_id;
}

void TacticsEditor::MoveFielder(int fielder, int32_t position) {
    if (fielder < 0 || fielder >= FIELDERS) return;
    if (position < 0 || position >= static_cast<int32_t>(g_world.mv_fieldPositions.size())) return;
    const int32_t old = m_field.m_positions[fielder];
    // A fielder already at the target takes the moved fielder's old place. Moving fielder 2 from 7
    // to 9, held by fielder 5, leaves fielder 5 at 7.
    for (int32_t& p : m_field.m_positions) {
        if (p == position) p = old;
    }
    m_field.m_positions[fielder] = position;
}

}  // namespace ravel
