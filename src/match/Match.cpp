/*
 * Builds and starts matches, keeps the innings figures of play and hands out reusable states of
 * play. CreateMatchForFixture calls Setup with the fixture's competition, ground and date, which
 * sets the format, pitch, clock and toss coin. It then fills each side through RegisterHumanTeam
 * or SelectComputerTeam, both of which end in RegisterSquads. Start then loads the day's rules and
 * sessions; in a match with no human side it also makes the toss and opens the first innings
 * through StartInnings. A human side's toss goes through DecideToss instead. BallState objects
 * come from TakeBallState and return to a shared free list through BallStateReturn rather than
 * being freed.
 */
#include "match/Match.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "match/AnimScript.h"
#include "match/Conditions.h"
#include "match/MatchLists.h"
#include "season/Selection.h"
#include "season/Tournaments.h"
#include "world/Random.h"
#include "world/Services.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

namespace {

// A process-wide count of matches set up, for traces.
int32_t g_matchesSetUp = 0;

// Each player starts every per-position aggression at this value, both as a float and truncated to
// an int.
constexpr float START_AGGRESSION = 40.0f;
// The most overs of an innings its over list has room for from the start:
// a limited-overs innings' length, a first-class innings' usual one.
constexpr int OVERS_ROOM = 96;
// The event log's room from the start, as for the over list.
constexpr size_t FIRST_CLASS_EVENTS_ROOM = 64;
constexpr size_t LIMITED_OVERS_EVENTS_ROOM = 16;

// True only for the two tour first-class competition ids.
bool IsTestOrTourFirstClass(int32_t competition) {
    return competition == COMP_TOUR_THREE_DAY || competition == COMP_TOUR_FOUR_DAY;
}

// The knock-out round of a domestic cup or an international tournament that
// is being played; STAGE_LEAGUE otherwise.
int32_t KnockoutStageOf(int32_t competitionId) {
    // A club competition's stage is passed through only from quarter finals to the final. A
    // tournament gives only its final and semi-finals, so a tournament in any other stage counts
    // as league.
    if (IsClubCompetition(competitionId)) {
        const Competition* c = CompetitionById(competitionId);
        if (!c) return STAGE_LEAGUE;
        return c->m_stage >= STAGE_QUARTER_FINALS && c->m_stage <= STAGE_FINAL ? c->m_stage : STAGE_LEAGUE;
    }
    if (!IsTournament(competitionId)) return STAGE_LEAGUE;
    const InternationalTournament* t = TournamentForCompetition(competitionId);
    if (!t || !t->m_running) return STAGE_LEAGUE;
    if (t->m_stage == TSTAGE_FINAL) return STAGE_FINAL;
    if (t->m_stage == TSTAGE_SEMI_FINALS) return STAGE_SEMI_FINALS;
    return STAGE_LEAGUE;
}

// A Test or one-day international player's figures of that kind name him,
// the kind and the side he plays for; the counters stay as they are.
void EnsureTypeFigures(Player& player, int32_t matchType, int32_t sideId) {
    const bool test = matchType == FORMAT_TEST;
    const int32_t kind = test ? KIND_TEST : KIND_ODI;
    // Handles the career block and then the season block of the one kind the match type picks.
    for (int block :
         {test ? STATS_CAREER_TEST : STATS_CAREER_ODI, test ? STATS_SEASON_TEST : STATS_SEASON_ODI}) {
        PlayerStats& s = player.m_stats[block];
        if (s.m_player == player.m_id && s.m_kind == kind && s.m_team > 0) continue;  // found
        s.m_player = player.m_id;
        s.m_kind = kind;
        // An existing positive team is kept, so a player keeps the side his figures first named.
        if (s.m_team <= 0) s.m_team = sideId;
        // Only blocks numbered from STATS_SEASON_FC up get the current season, and only when
        // theirs is unset.
        if (block >= STATS_SEASON_FC && s.m_season <= 0) s.m_season = g_cricket.m_date.m_season;
    }
}

}  // namespace

int32_t ComputerTossChoice(int32_t climateId) {
    const Climate* climate = ClimateById(climateId);
    // Gives 2 when threshold 2 is at most threshold 5, else 1. SetBattingOrderOfSides treats 1 as
    // batting first, so an unknown climate makes the winner bat.
    return climate && climate->m_thresholds[2] <= climate->m_thresholds[5] ? 2 : 1;
}

double PlaySession::RunRate() const {
    // -1 marks a session with no balls, apart from a true rate of 0. For example, 30 runs in 24
    // balls give 7.5.
    if (mi_balls == 0) return -1.0;
    return static_cast<double>(mi_runs) / mi_balls * 6.0;
}

double BatsmanFigures::StrikeRate() const {
    const int32_t balls = Balls(), runs = BatsmanRuns(*this);
    // A batsman with no runs or no balls gets 0. For example, 45 runs from 30 balls give 150.
    return balls > 0 && runs > 0 ? runs * 100.0 / balls : 0.0;
}

void Partnership::Begin(int32_t player1, int32_t player2) {
    *this = Partnership{};
    // The whole partnership is reset first, so runs, balls and reached marks from the previous one
    // are gone.
    mi_state = 1;
    mi_player = {player1, player2};
}

void Partnership::NameBatsman(int32_t player, int32_t runs) {
    // A batsman not yet named takes the free place.
    const int k = mi_player[0] < 0 ? 0 : 1;
    mi_player[k] = player;
    mi_runs[k] += runs;
    mi_balls[k] += 1;
}

void Partnership::MarkReached(int reached) {
    // Sets the first `reached` marks; marks already set stay set.
    for (int step = 0; step < reached; ++step) mb_reached[step] = 1;
}

void Innings::SwapBatsmen(int a, int b) {
    // Out-of-range positions do nothing.
    if (a < 0 || b < 0 || a >= SQUAD_SIZE || b >= SQUAD_SIZE) return;
    // Only the player ids and order entries move; the runs and balls at each position stay where
    // they are.
    std::swap(m_batsmen[a].mi_player, m_batsmen[b].mi_player);
    std::swap(mi_battingOrder[a], mi_battingOrder[b]);
}

const BallRecord& Innings::BallAt(int index) const {
    static const BallRecord NONE{};
    // An index out of range gives one shared default record rather than failing.
    if (index < 0 || static_cast<size_t>(index) >= mv_balls.size()) return NONE;
    return mv_balls[static_cast<size_t>(index)];
}

void Innings::Recount() {
    // The total is rebuilt from the four extras plus every batsman's runs. Only a positive howOut
    // counts as a wicket, so the -1 given to the openers does not.
    mi_total = mi_legByes + mi_noBalls + mi_wides + mi_byes;
    mi_wickets = 0;
    for (const BatsmanFigures& batsman : m_batsmen) {
        mi_total += BatsmanRuns(batsman);
        mi_wickets += batsman.mi_howOut > 0 ? 1 : 0;
    }
}

void Innings::FindTopPerformers() {
    mi_topBatsmen = {-1, -1, -1};
    mi_topBowlers = {-1, -1, -1};
    std::array<int32_t, SQUAD_SIZE> order{};
    for (int i = 0; i < SQUAD_SIZE; ++i) order[i] = i;

    // Any nonzero howOut counts as having batted, so a not-out batsman (-1) can be a top batsman.
    auto batted = [this](int32_t pos) { return m_batsmen[pos].mi_howOut != 0; };
    // The stable sort keeps batting order among equal scores: two batsmen on 50 rank lower
    // position first.
    std::stable_sort(order.begin(), order.end(), [this](int32_t a, int32_t b) {
        return BatsmanRuns(m_batsmen[a]) > BatsmanRuns(m_batsmen[b]);
    });
    int found = 0;
    for (int32_t pos : order) {
        if (found < 3 && batted(pos)) mi_topBatsmen[found++] = pos;
    }

    for (int i = 0; i < SQUAD_SIZE; ++i) order[i] = i;
    // More wickets rank first, and then fewer runs, so 3 for 20 beats 3 for 35. Bowlers who bowled
    // no ball are left out.
    std::stable_sort(order.begin(), order.end(), [this](int32_t a, int32_t b) {
        const BowlerFigures& x = m_bowlers[a];
        const BowlerFigures& y = m_bowlers[b];
        if (x.mi_wickets != y.mi_wickets) return x.mi_wickets > y.mi_wickets;
        return x.mi_runs < y.mi_runs;
    });
    found = 0;
    for (int32_t slot : order) {
        if (found < 3 && m_bowlers[slot].mi_balls > 0) mi_topBowlers[found++] = slot;
    }
}

namespace {

const BatsmanFigures* TopBatsman(const Innings& innings) {
    // The -1 left by FindTopPerformers when nobody qualified gives null.
    const int32_t pos = innings.mi_topBatsmen[0];
    return pos >= 0 && pos < SQUAD_SIZE ? &innings.m_batsmen[pos] : nullptr;
}

const BowlerFigures* TopBowler(const Innings& innings) {
    const int32_t slot = innings.mi_topBowlers[0];
    return slot >= 0 && slot < SQUAD_SIZE ? &innings.m_bowlers[slot] : nullptr;
}

const char* SurnameOf(int32_t playerId) {
    const Player* player = PlayerById(playerId);
    return player ? player->m_surname : "";
}

}  // namespace

std::string getbathighlights(const Innings& innings) {
    const BatsmanFigures* top = TopBatsman(innings);
    if (!top) return "";
    // A not-out batsman (howOut -1) gets a star, as in "surname 73*"; an innings with no top
    // batsman gives an empty string.
    return Format("%s %d%s", SurnameOf(top->mi_player), BatsmanRuns(*top), top->mi_howOut == -1 ? "*" : "");
}

std::string BowlHighlights(const Innings& innings) {
    const BowlerFigures* top = TopBowler(innings);
    if (!top) return "";
    // Wickets then runs, as in "surname 3/41".
    return Format("%s %d/%d", SurnameOf(top->mi_player), top->mi_wickets, top->mi_runs);
}

int32_t TopBatsmanRuns(const Innings& innings) {
    const BatsmanFigures* top = TopBatsman(innings);
    // -1 means there is no top batsman, apart from a top score of 0.
    return top ? BatsmanRuns(*top) : -1;
}

int32_t TopBowlerWickets(const Innings& innings) {
    const BowlerFigures* top = TopBowler(innings);
    return top ? top->mi_wickets : -1;
}

double RunRate(const Innings& innings) {
    // Unlike PlaySession::RunRate, an innings with no legal balls gives 0, not -1.
    if (innings.mi_legalBalls == 0) return 0.0;
    return static_cast<double>(InningsTotal(innings)) / innings.mi_legalBalls * 6.0;
}

int32_t MatchPlayer::BowlPlanFor(int battingPosition) const {
    // A position out of range reads position 0's plan.
    if (battingPosition < 0 || battingPosition >= SQUAD_SIZE) battingPosition = 0;
    return mi_bowlPlan[battingPosition];
}

int32_t MatchTeam::OrderSlotA(int innings) const {
    // The read goes through Match::InningsIndex, while both setters ignore any innings outside 0
    // to 3.
    return mi_orderSlotA[Match::InningsIndex(innings)];
}

void MatchTeam::SetOrderSlotA(int innings, int32_t slot) {
    if (innings >= 0 && innings < 4) mi_orderSlotA[innings] = slot;
}

void MatchTeam::SetKeeperSlot(int innings, int32_t slot) {
    if (innings >= 0 && innings < 4) mi_keeperSlot[innings] = slot;
}

namespace {

// The states of play given back, as many as were ever in play at once. Never
// destroyed: matches in the global lists give theirs back at exit.
std::vector<std::unique_ptr<BallState>>& FreeBallStates() {
    static auto* free = new std::vector<std::unique_ptr<BallState>>();
    return *free;
}

}  // namespace

void BallStateReturn::operator()(BallState* state) const {
    // Returns the state to the free list instead of deleting it, for TakeBallState to reuse.
    FreeBallStates().push_back(std::unique_ptr<BallState>(state));
}

LiveBallState TakeBallState() {
    std::vector<std::unique_ptr<BallState>>& free = FreeBallStates();
    // An empty free list makes a new state.
    if (free.empty()) return LiveBallState(new BallState());
    BallState* state = free.back().release();
    free.pop_back();
    // The three vectors are moved out before the state is destroyed, so their storage survives the
    // rebuild. Clearing them keeps their capacity, and moving them back gives the fresh state
    // buffers that need not grow again.
    std::vector<uint8_t> guards = std::move(state->mv_fieldGuards);
    std::vector<PlacedField> placed = std::move(state->mv_placedFields);
    std::vector<AnimEvent> events = std::move(state->m_script.mv_events);
    std::destroy_at(state);
    std::construct_at(state);
    guards.clear();
    placed.clear();
    events.clear();
    state->mv_fieldGuards = std::move(guards);
    state->mv_placedFields = std::move(placed);
    state->m_script.mv_events = std::move(events);
    return LiveBallState(state);
}

void DropFreeBallStates() {
    // Swapping with an empty vector frees both the list's storage and every state it held.
    std::vector<std::unique_ptr<BallState>>().swap(FreeBallStates());
}

MatchLength LengthOfCompetition(int32_t competitionId) {
    MatchLength f;
    // A competition with a record but no Competition gives a four-day first-class match.
    if (HasCompetitionRecord(competitionId)) {
        const Competition* competition = CompetitionById(competitionId);
        f.type = competition ? competition->m_format : FORMAT_FIRST_CLASS;
        f.length = competition ? competition->m_length : 4;
    } else if (competitionId == COMP_TOUR_THREE_DAY) {
        f = {FORMAT_FIRST_CLASS, 3};
    } else if (competitionId == COMP_TOUR_FOUR_DAY) {
        f = {FORMAT_FIRST_CLASS, 4};
    } else if (competitionId == COMP_TOUR_ONE_DAY) {
        f = {FORMAT_LIST_A, 50};
    } else if (IsOneDayById(competitionId)) {
        const Competition* odi = CompetitionById(COMP_ODI_CHAMPIONSHIP);
        f = {odi ? odi->m_format : FORMAT_ODI, 50};
    } else {
        const Competition* test = CompetitionById(COMP_TEST_CHAMPIONSHIP);
        f = {test ? test->m_format : FORMAT_TEST, 5};
    }
    // A length that cannot be played would stall the clock arithmetic.
    if (f.length < 1) f.length = IsFirstClassType(f.type) ? 1 : 50;
    return f;
}

Match::Match() = default;
Match::Match(LiveBallState state) : m_ball(std::move(state)) {}
Match::~Match() = default;

void Match::NewBall() {
    mf_ballValue = 100.0f;
    mi_ballCount = 0;
}

void Match::AgeBall(int kind) {
    // A kind of 1 or 2 wears the ball by a fixed amount; any other kind only counts it. The value
    // has no floor.
    if (kind == 1) mf_ballValue -= 1.386f;
    if (kind == 2) mf_ballValue -= 1.104f;
    ++mi_ballCount;
}

void Match::Setup(int32_t matchId, int32_t competitionId, int32_t groundId, int32_t team1Id, int32_t team2Id,
                  int32_t day, int32_t month, int32_t year, int32_t callerValue) {
    // The event log is cleared first, so a reused match starts with none.
    mv_events.clear();
    ++g_matchesSetUp;
    mi_id = matchId;
    mi_competition = competitionId;
    mi_ground = groundId;
    mi_team1 = team1Id;
    mi_team2 = team2Id;
    mi_callerValue = callerValue;
    mi_stage = KnockoutStageOf(competitionId);

    const MatchLength format = LengthOfCompetition(competitionId);
    mi_matchType = format.type;
    mi_length = format.length;
    // The event log takes some 45 entries in a match over days, a dozen in a
    // limited-overs one: room for them at once spares its reallocations.
    mv_events.reserve(IsFirstClass() ? FIRST_CLASS_EVENTS_ROOM : LIMITED_OVERS_EVENTS_ROOM);

    NewBall();
    const Ground* ground = GroundById(groundId);
    const Climate* climate = ground ? ClimateById(ground->m_climate) : nullptr;
    mi_climate = climate ? climate->m_id : 0;
    // The first outlook entry is the weather roll, and 50 is used without a climate or outlook.
    mi_weatherRoll = climate && !climate->mv_outlook.empty() ? climate->mv_outlook.front() : 50;

    float groundBounce = ground ? ground->m_bounce : 5.0f;
    float groundTurn = ground ? ground->m_turn : 5.0f;
    // Rand() % 4 adds 0 to 3, so the value lies from the ground's figure minus 2 to plus 1. A
    // ground's 5 gives 3 to 6, and the result is clamped to 0 to 9.9.
    mf_bounce = std::clamp(groundBounce - 2.0f + static_cast<float>(Rand() % 4), 0.0f, 9.9f);
    mf_turn = std::clamp(groundTurn - 2.0f + static_cast<float>(Rand() % 4), 0.0f, 9.9f);
    // Wear runs from 0.005 to 0.017 in steps of 0.001.
    mf_wear = 0.005f + 0.001f * static_cast<float>(Rand() % 13);
    mf_pitchWear = 0.0f;
    mf_seamHelp = SeamHelp(climate, month);

    mi_condition = CONDITION_PLAY;
    mf_setupFigures = {-1.0f, 5.0f};

    m_startDate = GameDate{};
    m_startDate.m_day = day;
    m_startDate.m_month = month;
    m_startDate.m_year = year;
    m_startDate.m_season = g_cricket.m_date.m_season;
    m_startDate.m_dayOfSeason = g_cricket.m_date.m_dayOfSeason;
    m_lastDay = m_startDate;
    m_clock = m_startDate;
    if (IsFirstClass()) {
        // The last day is length minus one days after the start: a four-day match starting on the
        // 10th ends on the 13th. A limited-overs match ends on its start day.
        for (int i = 1; i < mi_length; ++i) m_lastDay.NextDay();
    }

    mi_followOnMargin = mi_matchType == FORMAT_TEST ? 200 : 150;
    mb_sliced = 1;
    mb_team1Human = 0;
    mb_team2Human = 0;
    mb_breakPending = 0;
    // Rand() % 100 values from 50 to 99 give 1, so each coin face comes up about half the time.
    mb_coin = Rand() % 100 > 49 ? 1 : 0;
    mb_lunchMessage = mb_teaMessage = mb_closeMessage = 0;
    mi_infoBox = 0;
    mi_decision = DECISION_NONE;
    DebugLog("Match %d set up (%d matches so far)\n", mi_id, g_matchesSetUp);
}

void Match::RegisterSquads(int side, const std::array<int32_t, SQUAD_SIZE>& players, int32_t orderSlotA,
                           int32_t keeperSlot, int32_t endOneBowler, int32_t endTwoBowler) {
    // Any side other than 1 fills team 2.
    MatchTeam& team = side == 1 ? m_team1 : m_team2;
    const auto playerCount = static_cast<int32_t>(g_world.mv_players.size());
    for (int i = 0; i < SQUAD_SIZE; ++i) {
        int32_t id = players[i];
        // An id outside the player list becomes player 0.
        if (id < 0 || id >= playerCount) id = 0;
        MatchPlayer& entry = team.m_players[i];
        entry = MatchPlayer{};
        entry.mi_player = id;
        const Player* player = PlayerById(id);
        int32_t bowlType = player ? player->m_bowlType : 0;
        float form = player ? player->m_batForm : 0.0f;
        entry.mb_spinner = IsSpin(bowlType) ? 1 : 0;
        // Eye is (form + 15) × 0.05 kept within 0 to 10. A form of 25 gives 2.0, and a form of -20
        // gives 0.
        const float eye = std::min(std::max(0.0f, (form + 15.0f) * 0.05f), 10.0f);
        const int32_t plan = player ? OpeningPlanFor(*player) : OpeningPlanFor(bowlType);
        // Every per-batting-position entry starts the same; BowlPlanFor reads the plan.
        for (int k = 0; k < SQUAD_SIZE; ++k) {
            entry.mf_aggression[k] = START_AGGRESSION;
            entry.mi_aggression[k] = static_cast<int32_t>(START_AGGRESSION);
            entry.mf_eye[k] = eye;
            entry.mi_bowlPlan[k] = plan;
            entry.mi_planStep[k] = 0;
        }
        // Only Test and ODI matches touch the players' type figures.
        if (mi_matchType == FORMAT_TEST || mi_matchType == FORMAT_ODI) {
            if (Player* p = PlayerById(id))
                EnsureTypeFigures(*p, mi_matchType, side == 1 ? mi_team1 : mi_team2);
        }
    }
    auto validSlot = [](int32_t slot, int32_t fallback) {
        return slot >= 0 && slot < SQUAD_SIZE ? slot : fallback;
    };
    for (int innings = 0; innings < 4; ++innings) {
        // A slot outside the squad becomes 2 for the order and 5 for the keeper, the same in all
        // four innings.
        team.mi_orderSlotA[innings] = validSlot(orderSlotA, 2);
        team.mi_keeperSlot[innings] = validSlot(keeperSlot, 5);
    }
    // The opening bowlers are stored as given; StartInnings replaces unset, out-of-range or equal
    // ones.
    team.mi_openBowler1 = endOneBowler;
    team.mi_openBowler2 = endTwoBowler;
}

void Match::SelectComputerTeam(int side, bool national, bool oneDay) {
    int32_t sideId = side == 1 ? mi_team1 : mi_team2;
    Selection pick = ChooseXI(sideId, national, oneDay, mi_ground);
    std::array<int32_t, SQUAD_SIZE> players{};
    // The first SQUAD_SIZE entries of the pick are the players, and the roles are read by their
    // SEL_ indices.
    std::copy_n(pick.begin(), SQUAD_SIZE, players.begin());
    RegisterSquads(side, players, pick[SEL_CAPTAIN], pick[SEL_KEEPER], pick[SEL_OPEN_BOWLER1],
                   pick[SEL_OPEN_BOWLER2]);
}

void Match::RegisterHumanTeam(int side, bool national) {
    int32_t sideId = side == 1 ? mi_team1 : mi_team2;
    const int32_t* xi = nullptr;
    if (national) {
        if (const Country* country = CountryById(sideId)) xi = country->m_xi;
    } else if (const Team* team = TeamById(sideId)) {
        xi = team->m_xi;
    }
    std::array<int32_t, SQUAD_SIZE> players{};
    // A side with no eleven gets an all-zero squad, and the -1 roles take RegisterSquads'
    // fallbacks.
    if (!xi) {
        RegisterSquads(side, players, -1, -1, -1, -1);
        return;
    }
    for (int i = 0; i < SQUAD_SIZE; ++i) players[i] = xi[i];
    // The eleven names its role players by id; the match keeps slots.
    auto slotOf = [&players](int32_t playerId) {
        for (int i = 0; i < SQUAD_SIZE; ++i) {
            // An id of 0 or below never matches, so an unset role gives -1.
            if (playerId > 0 && players[i] == playerId) return i;
        }
        return -1;
    };
    RegisterSquads(side, players, slotOf(xi[XI_CAPTAIN]), slotOf(xi[XI_KEEPER]), slotOf(xi[XI_OPEN_BOWLER1]),
                   slotOf(xi[XI_OPEN_BOWLER2]));
}

void Match::ComputerToss() {
    // Rand() % 10 below 5 gives the toss to team 2, about half the time.
    mi_tossWinner = Rand() % 10 < 5 ? mi_team2 : mi_team1;
    mi_tossChoice = ComputerTossChoice(mi_climate);
    SetBattingOrderOfSides();
}

void Match::SetBattingOrderOfSides() {
    int32_t other = mi_tossWinner == mi_team1 ? mi_team2 : mi_team1;
    // A choice of 1 makes the winner bat; any other choice makes him bowl.
    if (mi_tossChoice == 1) {
        mi_battingFirst = mi_tossWinner;
        mi_bowlingFirst = other;
    } else {
        mi_battingFirst = other;
        mi_bowlingFirst = mi_tossWinner;
    }
}

void Match::DecideToss() {
    // A winner below 1 counts as unset and is drawn the same way as in ComputerToss.
    if (mi_tossWinner < 1) mi_tossWinner = Rand() % 10 < 5 ? mi_team2 : mi_team1;
    if (!SideIsHuman(mi_tossWinner) && mi_tossChoice < 1) {
        mi_tossChoice = ComputerTossChoice(mi_climate);
    }
    // A human winner who has not chosen leaves the order unset and no innings open, so a later
    // call after his choice completes the toss.
    if (mi_tossChoice > 0) {
        SetBattingOrderOfSides();
        mi_currentInnings = 0;
        SetUpInnings();
    }
}

void Match::SetUpInnings() {
    StartInnings(0, false);
}

void Match::StartInnings(int index, bool withBreak, bool log) {
    // The innings record is rebuilt from scratch, so anything kept in it before is lost.
    mi_currentInnings = InningsIndex(index);
    Innings& innings = m_innings[mi_currentInnings];
    innings = Innings{};
    Forget(BallChange::INNINGS);
    // Even innings belong to the side that bats first, odd ones to the other side.
    bool firstSideBats = mi_currentInnings % 2 == 0;
    innings.mi_battingTeam = firstSideBats ? mi_battingFirst : mi_bowlingFirst;
    innings.mi_bowlingTeam = firstSideBats ? mi_bowlingFirst : mi_battingFirst;
    innings.mi_bowlingOrder.fill(-1);
    // The over list gains an entry an over: room for an innings of the usual
    // length spares the reallocations of its growth.
    innings.mv_overs.reserve(
        static_cast<size_t>(IsFirstClass() ? OVERS_ROOM : std::clamp(mi_length, 0, OVERS_ROOM)));

    const MatchTeam& batting = SideOf(innings.mi_battingTeam);
    const MatchTeam& fielding = SideOf(innings.mi_bowlingTeam);
    for (int pos = 0; pos < SQUAD_SIZE; ++pos) {
        innings.mi_battingOrder[pos] = pos;
        innings.m_batsmen[pos].mi_player = batting.m_players[pos].mi_player;
        innings.m_bowlers[pos].mi_player = fielding.m_players[pos].mi_player;
    }
    // The openers are marked not out (-1), which Recount does not count as a wicket.
    innings.m_batsmen[0].mi_howOut = -1;
    innings.m_batsmen[1].mi_howOut = -1;
    innings.m_partnerships[0].Begin(innings.m_batsmen[0].mi_player, innings.m_batsmen[1].mi_player);
    innings.mb_started = 1;

    mi_striker = 0;
    mi_batsman1 = 0;
    mi_batsman2 = 1;
    int32_t end1 = fielding.mi_openBowler1 < 0 ? 9 : fielding.mi_openBowler1;
    int32_t end2 = fielding.mi_openBowler2 < 0 ? 10 : fielding.mi_openBowler2;
    if (end1 >= SQUAD_SIZE) end1 = 9;
    if (end2 >= SQUAD_SIZE) end2 = 10;
    // A side that gives the same bowler for both ends falls back to slots 9 and 10. For example,
    // both set to 7 give 9 and 10.
    if (end1 == end2) {
        end1 = 9;
        end2 = 10;
    }
    mi_bowler1 = end1;
    mi_bowler2 = end2;
    mi_bowler = end1;
    mb_endOne = 1;
    mi_lastBowler = -1;
    mi_overBalls = 0;
    mi_overStartTotal = 0;
    mi_overStartWickets = 0;
    mi_overStartBowlerRuns = 0;
    mi_extrasThisOver = 0;
    NewBall();
    mb_newBallAvailable = 0;
    mb_newBallOffered = 0;
    mb_restrictionsOver = 0;

    // A one-day match logs its first innings as innings -1.
    if (log)
        AddEvent(MATCH_EVENT_INNINGS_START, IsFirstClass() || index > 0 ? index : -1,
                 {innings.mi_battingTeam});
    if (!withBreak) return;
    if (HasHumanSide()) {
        // Declared at close of play, the next innings begins in the morning.
        if (mi_playState == PLAY_CLOSE) return;
        mi_playState = PLAY_INNINGS_BREAK;
        mi_breakCounter = 600;
    } else {
        // Ten minutes between innings.
        mi_secondsUsed += 600;
    }
}

void Match::Start() {
    mi_currentInnings = 0;
    mi_striker = 0;
    mi_batsman1 = 0;
    mi_batsman2 = 1;
    ReadHumanSides();
    // A computer match's first innings is opened afresh by StartInnings below.
    for (size_t i = HasHumanSide() ? 0 : 1; i < m_innings.size(); ++i) m_innings[i] = Innings{};
    // The openers are marked not out for a human match, whose first innings StartInnings only
    // opens after the toss.
    m_innings[0].m_batsmen[0].mi_howOut = -1;
    m_innings[0].m_batsmen[1].mi_howOut = -1;
    mi_bowler1 = 0;
    mi_bowler2 = 1;
    mi_bowler = 0;

    mi_fieldSetupPos = 0;
    LoadDayRules(0);

    // The clock starts at the first day's starting time.
    m_clock.m_hour = m_rules.m_times[TIME_START].m_hour;
    m_clock.m_minute = m_rules.m_times[TIME_START].m_minute;
    m_clock.m_second = 0;
    mi_oversLeftToday = m_rules.m_oversForDay;
    mi_dayIndex = 0;
    mi_session = 0;
    mi_sessionNumber = 0;

    for (auto& session : m_sessions) session = PlaySession{};
    // A first-class match gets three sessions a day, capped at SESSION_SLOTS, and a limited-overs
    // match gets 3. Four days give 12 slots, with slots 0 to 2 on day 1.
    int slots = IsFirstClass() ? std::min(SESSION_SLOTS, 3 * mi_length) : 3;
    for (int i = 0; i < slots; ++i) {
        m_sessions[i].mi_day = i / 3 + 1;
        m_sessions[i].mi_number = i + 1;
    }

    mi_playState = PLAY_IN_PLAY;
    mb_started = 1;
    if (!HasHumanSide()) {
        mb_humanMatch = 0;
        ComputerToss();
        // Opened without logging, so the day start event below comes before the innings start.
        StartInnings(0, false, false);
    } else {
        mb_humanMatch = 1;
    }
    m_innings[0].mb_started = 1;

    if (IsFirstClass()) AddEvent(MATCH_EVENT_DAY_START, -1, {1});
    // A human side's match logs its first innings when the toss is made.
    if (!mb_humanMatch)
        AddEvent(MATCH_EVENT_INNINGS_START, IsFirstClass() ? 0 : -1, {m_innings[0].mi_battingTeam});
}

void Match::ReadHumanSides() {
    auto teamHuman = [](int32_t id) {
        const Team* team = TeamById(id);
        return team && team->m_human;
    };
    auto countryHuman = [](int32_t id) {
        const Country* country = CountryById(id);
        return country && country->m_human;
    };
    // Any kind other than the two named is treated as clubs.
    switch (mi_sideKind) {
        case SIDES_COUNTRIES:
            mb_team1Human = countryHuman(mi_team1);
            mb_team2Human = countryHuman(mi_team2);
            break;
        case SIDES_CLUB_V_COUNTRY:
            mb_team1Human = teamHuman(mi_team1);
            mb_team2Human = countryHuman(mi_team2);
            break;
        default:
            mb_team1Human = teamHuman(mi_team1);
            mb_team2Human = teamHuman(mi_team2);
            break;
    }
}

void Match::LoadDayRules(int dayIndex) {
    Forget(BallChange::HOURS);
    int32_t source = mi_competition;
    // Tests and tour first-class matches use the Test championship's conditions, and ODIs and tour
    // one-day matches use the ODI championship's.
    if (mi_matchType == FORMAT_TEST || IsTestOrTourFirstClass(mi_competition)) {
        source = COMP_TEST_CHAMPIONSHIP;
    } else if (mi_matchType == FORMAT_ODI || mi_competition == COMP_TOUR_ONE_DAY) {
        source = COMP_ODI_CHAMPIONSHIP;
    }
    const Competition* competition = CompetitionById(source);
    m_rules = competition ? competition->Conditions(dayIndex) : PlayingConditions{};
    // A day whose start and close hours are both 0 counts as having no conditions, and standard
    // hours replace it.
    if (m_rules.m_times[TIME_CLOSE].m_hour == 0 && m_rules.m_times[TIME_START].m_hour == 0) {
        DebugLog("Error: no playing conditions for competition %d day %d, using standard hours\n", source,
                 dayIndex);
        m_rules = StandardDayRules(mi_matchType, mi_length);
    }
}

void Match::ReleaseBalls() {
    // Swapping with empty vectors frees the storage, which clear would keep.
    for (Innings& innings : m_innings) std::vector<BallRecord>().swap(innings.mv_balls);
    std::vector<BallAnimScript>().swap(mv_animScripts);
    mi_dayFirstScript = 0;
    // Resetting m_ball gives up the live state of play.
    m_ball.reset();
}

BallAnimScript& Match::AnimScript(int index) {
    // Never fails: an empty list first gains one default script. The index is then kept in range,
    // so -3 gives the first script and a large index the last.
    if (mv_animScripts.empty()) mv_animScripts.emplace_back();
    index = std::clamp(index, 0, static_cast<int>(mv_animScripts.size()) - 1);
    return mv_animScripts[index];
}

const char* Match::TeamName(int32_t sideId) const {
    return SideName(sideId);
}

const char* Match::TeamShortName(int32_t sideId) const {
    return SideShortName(sideId);
}

std::string KnockoutTitle(const Match& match) {
    // Only quarter finals to the final have a title; the round name is chosen by stage minus
    // STAGE_QUARTER_FINALS.
    if (match.mi_stage < STAGE_QUARTER_FINALS || match.mi_stage > STAGE_FINAL) return "";
    static const char* const ROUNDS[] = {"Quarter Final", "Semi Final", "Final"};
    const char* name = "";
    const InternationalTournament* t =
        IsTournament(match.mi_competition) ? TournamentForCompetition(match.mi_competition) : nullptr;
    const Competition* c = CompetitionById(match.mi_competition);
    // A tournament's non-empty name is preferred over the competition's, and an empty name gives
    // no title.
    if (t && t->m_name[0]) {
        name = t->m_name;
    } else if (c) {
        name = c->m_name;
    }
    if (!name[0]) return "";
    return Format("%s %s", name, ROUNDS[match.mi_stage - STAGE_QUARTER_FINALS]);
}

std::string MatchTitle(const Match& match) {
    std::string knockout = KnockoutTitle(match);
    // A knockout title replaces the usual "side vs side".
    if (!knockout.empty()) return knockout;
    return Format("%s vs %s", match.TeamName(match.mi_team1), match.TeamName(match.mi_team2));
}

void CreateMatchForFixture(int32_t fixtureId) {
    Fixture* fixture = FixtureById(fixtureId);
    if (!fixture) {
        DebugLog("Error: no fixture %d to create a match for\n", fixtureId);
        return;
    }
    auto match = std::make_unique<Match>();
    int32_t ground = fixture->m_ground;
    // A fixture with no ground uses the home team's ground, or 0.
    if (ground < 1) {
        const Team* home = TeamById(fixture->m_home);
        ground = home ? home->m_ground : 0;
    }
    int32_t id = NextMatchId();
    match->Setup(id, fixture->m_competition, ground, fixture->m_home, fixture->m_away, fixture->m_date.m_day,
                 fixture->m_date.m_month, fixture->m_date.m_year, 0);
    // The fixture records the new match id so the match can be found from it.
    fixture->m_match = id;
    match->mi_fixtureCode = fixture->m_reserved;

    int32_t competition = fixture->m_competition;
    const Competition* record = CompetitionById(competition);
    bool competitionNoDraw = record && record->m_noDraw == 1;
    auto registerSide = [&match](int side, bool national, bool oneDay) {
        int32_t sideId = side == 1 ? match->mi_team1 : match->mi_team2;
        bool human = false;
        // A side is human according to its country record in a national match and its team record
        // otherwise. Human sides use their saved eleven, and computer sides are chosen.
        if (national) {
            const Country* country = CountryById(sideId);
            human = country && country->m_human;
        } else {
            const Team* team = TeamById(sideId);
            human = team && team->m_human;
        }
        if (human) {
            match->RegisterHumanTeam(side, national);
        } else {
            match->SelectComputerTeam(side, national, oneDay);
        }
    };
    bool oneDay = !match->IsFirstClass();
    if (IsClubCompetition(competition)) {
        int32_t code = match->mi_fixtureCode;
        // A club match cannot be drawn when its competition says so or when the fixture has one of
        // three codes.
        match->mb_noDraw = competitionNoDraw || code == -84 || code == -87 || code == -90;
        match->mi_sideKind = SIDES_CLUBS;
        registerSide(1, false, oneDay);
        registerSide(2, false, oneDay);
    } else if (IsTournament(competition)) {
        match->mb_noDraw = competitionNoDraw;
        match->mi_sideKind = SIDES_COUNTRIES;
        registerSide(1, true, oneDay);
        registerSide(2, true, oneDay);
    } else if (IsTourSeries(competition)) {
        match->mb_noDraw = 0;
        match->mi_sideKind = SIDES_COUNTRIES;
        // Tour series judge one-day play by competition id rather than by the match's format.
        registerSide(1, true, IsOneDayById(competition));
        registerSide(2, true, IsOneDayById(competition));
    } else if (IsTourMatch(competition)) {
        match->mb_noDraw = 0;
        match->mi_sideKind = SIDES_CLUB_V_COUNTRY;
        registerSide(1, false, oneDay);
        registerSide(2, true, oneDay);
    } else {
        // Other competitions register no sides and leave mb_noDraw as it was.
        match->mi_sideKind = SIDES_CLUBS;
    }
    match->Start();
    // The global list takes ownership of the started match.
    g_currentMatches.push_back(std::move(match));
}

}  // namespace ravel
