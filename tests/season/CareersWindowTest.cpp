// A world driven through a northern transfer window with the careers services
// alone: every club keeps its players and its coach, and the market moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CareersWorld.h"
#include "season/Coaches.h"
#include "season/Finance.h"
#include "season/Fitness.h"
#include "season/NewsItems.h"
#include "season/SquadRoles.h"

namespace ravel {

namespace {

// Fixture for a northern transfer window. It builds six northern clubs of eighteen, a southern
// club, thirty free agents, three injury types, a user coach at club 1300 and eight spare computer
// coaches.
class WindowTest : public CareersWorld {
protected:
    void SetUp() override {
        CareersWorld::SetUp();
        for (int id = 1; id <= 3; ++id) {
            InjuryType t;
            t.m_id = id;
            // The three injury types last 5, 10 and 15 days.
            t.m_days = 5 * id;
            // snprintf is bounded by the field's size and always writes the terminating null.
            std::snprintf(t.m_description, sizeof t.m_description, "Strain %d", id);
            g_world.mv_injuryTypes.push_back(t);
        }
        for (int c = 0; c < 6; ++c) {
            const int id = 1300 + c;
            AddClub(id, NORTH);
            for (int i = 0; i < 18; ++i) {
                // A third of each squad is in its last season; skills spread
                // so that clubs differ.
                Player& p = AddCricketer(NORTH, id, 1 + i % 3, 35 + (i * 7 + c * 5) % 40);
                p.m_keeper = i == 0 ? 1 : 0;
                p.m_birthYear = 1972 + i % 15;
            }
        }
        AddClubWithSquad(1001, SOUTH, 18, 2);
        // Free agents rated 30 to 59 give the market players to sign.
        for (int i = 0; i < 30; ++i) AddCricketer(NORTH, 0, 0, 30 + i);
        AddHumanCoach(500);
        CreateMissingCoaches();
        // The user's coach is appointed after the missing coaches are created.
        AppointCoach(*TeamById(1300), 500);
        // Eight computer coaches with ratings 30 to 65 are free for clubs that need one.
        for (int i = 0; i < 8; ++i) AddComputerCoach(600 + i, 30.0f + i * 5);
    }

    // One day of the careers services, in the daily world step's order.
    static void RunDay() {
        // Monthly finances run only on the 28th.
        if (g_cricket.m_date.m_day == 28) ApplyMonthlyFinances();
        MoveComputerCoaches();
        UpdatePlayerFitnessAndInjuries();
        TransferWindowStep();
        // News is delivered with tomorrow's date before the date moves on, so an item filed today
        // is read the next day.
        const GameDate next = Tomorrow();
        for (UserCoach& coach : g_userCoaches)
            coach.DeliverPendingNews(next.m_day, next.m_month, next.m_year);
        for (StaffMember& s : g_world.mv_staff) DailyCoachStep(s);
        g_cricket.m_date.NextDay();
    }
};

}  // namespace

TEST_F(WindowTest, EveryClubKeepsSixteenContractedPlayersItsRolesAndACoach) {
    std::map<int, int> clubBefore;
    // A snapshot of each player's northern club, to count moves at the end.
    for (const Player& p : g_world.mv_players) clubBefore[p.m_id] = p.m_northClub;
    SetDay(362, 0);
    // Forty-one days from day-of-season 0 cover the whole window and the day it shuts.
    for (int day = 0; day <= 40; ++day) RunDay();

    int moved = 0;
    // Only players who were at one club before and are at a different club now count as moves;
    // signed free agents and released players do not.
    for (const Player& p : g_world.mv_players)
        if (p.m_id > 0 && clubBefore.count(p.m_id) && clubBefore[p.m_id] > 0 && p.m_northClub > 0 &&
            p.m_northClub != clubBefore[p.m_id])
            ++moved;
    EXPECT_GT(moved, 0) << "players changed clubs";

    for (const Team& team : g_world.mv_teams) {
        int contracted = 0;
        // Each squad is checked against the club field of its own hemisphere, so the southern club
        // is checked against southern contracts.
        const int hemi = HemisphereOf(team);
        for (int32_t id : team.m_squad) {
            if (id <= 0) continue;
            const Player& p = g_world.mv_players[id];
            EXPECT_EQ(ClubIn(p, hemi), team.m_id) << "player " << id << " listed by " << team.m_id;
            // A contracted player has at least one season left at the club.
            if (SeasonsIn(p, hemi) >= 1) ++contracted;
        }
        EXPECT_GE(contracted, MIN_CONTRACTED) << team.m_id;
        // Squads of all-rounders, a keeper each: the computer's clubs come
        // out of the window with a squad a captain can pick from.
        if (!team.m_human) {
            EXPECT_FALSE(LacksRole(ShapeOf(team))) << team.m_id;
        }
        EXPECT_GT(team.m_coach, 0) << team.m_id;
        EXPECT_NE(StaffMemberById(team.m_coach), nullptr) << team.m_id;
    }
    // Every contracted player is in his club's squad.
    for (const Player& p : g_world.mv_players) {
        if (p.m_id <= 0 || p.m_northClub <= 0) continue;
        EXPECT_TRUE(IsInClubSquad(*TeamById(p.m_northClub), p.m_id)) << p.m_id;
        // No arranged transfer is left pending once the window has shut.
        EXPECT_EQ(p.m_transferArranged, 0) << "moves are made when the window shuts";
    }
    // No offer may stay agreed or closed once the window is over.
    EXPECT_TRUE(g_contractOffers.empty() ||
                std::none_of(g_contractOffers.begin(), g_contractOffers.end(), [](const ContractOffer& o) {
                    return o.m_state == OFFER_AGREED || o.m_state == OFFER_CLOSED;
                }));
    // The user heard about his window.
    bool open = false;
    bool shut = false;
    // The user's inbox must hold both the window-open and the window-closed news.
    for (const InboxMessage& m : g_userCoaches[0].mv_inbox) {
        open = open || m.m_code == NEWS_WINDOW_OPEN;
        shut = shut || m.m_code == NEWS_WINDOW_CLOSED;
    }
    EXPECT_TRUE(open);
    EXPECT_TRUE(shut);
}

TEST_F(WindowTest, TheContractsNewsNamesEveryPlayerInHisLastSeason) {
    // These are the six players of the user's club who are in their last season.
    const std::vector<int32_t> expiring = LastSeasonPlayers(*TeamById(1300));
    ASSERT_EQ(expiring.size(), 6u);
    SetDay(362, 0);
    while (g_cricket.m_date.m_dayOfSeason <= 3) RunDay();
    const InboxMessage* news = nullptr;
    for (const InboxMessage& m : g_userCoaches[0].mv_inbox)
        if (m.m_code == NEWS_CONTRACTS_EXPIRING) news = &m;
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->m_headline, "6 contracts run out this window");
    // Each expiring player is named, and the list ends with "and" before the last player in
    // LastSeasonPlayers order.
    for (int32_t id : expiring) EXPECT_NE(news->m_body.find(PlayerName(id)), std::string::npos) << id;
    EXPECT_NE(news->m_body.find(" and " + PlayerName(expiring.back()) + " are in the last season"),
              std::string::npos)
        << news->m_body;
}

// Filed one day, read the next: the headline counts the players the story
// names as the squad then stands.
TEST_F(WindowTest, TheContractsHeadlineCountsThePlayersTheStoryNames) {
    const std::vector<int32_t> expiring = LastSeasonPlayers(*TeamById(1300));
    ASSERT_EQ(expiring.size(), 6u);
    // Files a contracts item for club 1300 that says 6, delivers it on the same day and returns
    // the message the user reads.
    const auto deliver = [] {
        PendingNewsItem item;
        item.m_code = NEWS_CONTRACTS_EXPIRING;
        item.m_figure = 6;  // as filed
        item.AddLink(LINK_CLUB, 1300);
        item.m_date = g_cricket.m_date;
        g_userCoaches[0].mv_pending.push_back(item);
        const GameDate& d = g_cricket.m_date;
        g_userCoaches[0].DeliverPendingNews(d.m_day, d.m_month, d.m_year);
        return g_userCoaches[0].mv_inbox.back();
    };
    Player& renewed = *PlayerById(expiring[0]);
    // SeasonsIn returns a reference, so this writes the player's northern contract length.
    SeasonsIn(renewed, HEMI_NORTH) = 3;  // renewed in between
    std::snprintf(renewed.m_surname, sizeof renewed.m_surname, "Renewed");
    const InboxMessage news = deliver();
    // The headline comes from a recount when the item is delivered, not from the filed figure: one
    // renewal turns 6 into 5 and drops his name.
    EXPECT_EQ(news.m_headline, "5 contracts run out this window");
    EXPECT_EQ(news.m_body.find("Renewed"), std::string::npos) << news.m_body;
    for (int32_t id : expiring) SeasonsIn(*PlayerById(id), HEMI_NORTH) = 3;
    // When nobody is expiring, the headline changes wording rather than printing 0.
    EXPECT_EQ(deliver().m_headline, "No contracts run out this window");
}

TEST_F(WindowTest, ApproachesNameEveryBidderAndWaitForTheUsersAnswer) {
    SetDay(362, 0);
    // The user's players in their last season are batsmen, a role the clubs
    // have room for (of all-rounders they hold more than they want).
    for (int32_t id : LastSeasonPlayers(*TeamById(1300))) {
        Player& p = g_world.mv_players[static_cast<size_t>(id)];
        // The keeper is left as he is; the others become batsmen, which the other clubs want.
        if (p.m_keeper != 1) p.m_bowlType = BOWL_NONE;
    }
    while (g_cricket.m_date.m_dayOfSeason <= 14) RunDay();  // the clubs approach on day 14
    std::vector<int32_t> approached;
    for (const InboxMessage& m : g_userCoaches[0].mv_inbox) {
        if (m.m_code != NEWS_APPROACH_FOR_PLAYER) continue;
        int player = 0;
        std::vector<int> clubs;
        for (const NewsLink& l : m.mv_links) {
            if (l.m_kind == LINK_PLAYER) player = l.m_value;
            if (l.m_kind == LINK_CLUB) clubs.push_back(l.m_value);
        }
        ASSERT_FALSE(clubs.empty()) << m.m_headline;
        // The message's figure must equal the number of clubs it links, and each linked club must
        // have a matching open approach.
        EXPECT_EQ(m.m_figure, static_cast<int>(clubs.size())) << "every bidder is named";
        for (int club : clubs) {
            EXPECT_NE(club, 1300) << "another club bids";
            EXPECT_TRUE(std::any_of(g_contractOffers.begin(), g_contractOffers.end(),
                                    [&](const ContractOffer& o) {
                                        return o.m_player == player && o.m_team == club && !o.m_renewal;
                                    }))
                << "club " << club << " made an offer";
            EXPECT_NE(m.m_body.find(TeamById(club)->m_name), std::string::npos) << m.m_body;
        }
        const std::string playerName = PlayerName(player);
        // One bidder is named in the headline; more bidders are counted.
        EXPECT_EQ(m.m_headline, clubs.size() == 1
                                    ? std::string(TeamById(clubs[0])->m_name) + " approach " + playerName
                                    : std::to_string(clubs.size()) + " clubs approach " + playerName);
        approached.push_back(player);
    }
    ASSERT_FALSE(approached.empty()) << "the user's players in their last season draw bids";

    // He answers each at once with a renewal that takes as long as any to be
    // answered: every player stays.
    for (int32_t id : approached) {
        // A renewal at double the demanded wage, for the demanded length, with the longest reply
        // wait. Every approached player should still choose it.
        ContractOffer offer;
        offer.m_renewal = 1;
        offer.m_player = id;
        offer.m_team = 1300;
        ContractDemand(offer);
        offer.m_offerWage = 2 * offer.m_demandWage;
        offer.m_offerLength = offer.m_demandLength;
        offer.m_offered = 1;
        offer.m_state = OFFER_MADE;
        offer.m_countdown = REPLY_DAYS_LONGEST;
        g_contractOffers.push_back(offer);
    }
    while (g_cricket.m_date.m_dayOfSeason <= WINDOW_LAST_DAY + 1) RunDay();
    for (int32_t id : approached) {
        const Player& p = g_world.mv_players[id];
        EXPECT_EQ(p.m_northClub, 1300) << "player " << id << " stayed";
        EXPECT_GE(p.m_northSeasons, 1) << "player " << id << " signed again";
    }
}

TEST_F(WindowTest, ApproachesComeFromDifferentClubsEachWindow) {
    // The club that makes the window's first approach, over several windows.
    std::set<int> first;
    // Six seeds, each on a freshly built world, starting straight at day 14 with only the role
    // filling run.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // TearDown comes before SetUp, so each seed starts from an empty world.
        TearDown();
        SetUp();
        SeedRand(seed);
        SetDay(362, 14);
        FillSquadRoles(HEMI_NORTH);
        const auto approach = std::find_if(g_contractOffers.begin(), g_contractOffers.end(),
                                           [](const ContractOffer& o) { return !o.m_renewal; });
        ASSERT_NE(approach, g_contractOffers.end());
        first.insert(approach->m_team);
        // Every club short of players made approaches.
        for (int club = 1301; club <= 1305; ++club)
            EXPECT_TRUE(
                std::any_of(g_contractOffers.begin(), g_contractOffers.end(),
                            [club](const ContractOffer& o) { return o.m_team == club && !o.m_renewal; }))
                << "club " << club << " seed " << seed;
    }
    // More than two different first bidders across six seeds shows the order of clubs is not
    // fixed.
    EXPECT_GT(first.size(), 2u) << "no club always has the first pick";
}

TEST_F(WindowTest, TheSameSeedRunsTheSameWindow) {
    // Runs the same seeded window from scratch and encodes each player as club * 10 + seasons. For
    // example, club 1300 with two seasons gives 13002.
    auto run = [this]() {
        TearDown();
        SetUp();
        SeedRand(11);
        SetDay(362, 0);
        for (int day = 0; day <= 35; ++day) RunDay();
        std::vector<int32_t> clubs;
        for (const Player& p : g_world.mv_players) clubs.push_back(p.m_northClub * 10 + p.m_northSeasons);
        return clubs;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(WindowTest, TheUsersApproachMovesThePlayerWhenTheWindowShuts) {
    SetDay(362, 0);
    while (g_cricket.m_date.m_dayOfSeason < 15) RunDay();
    // A player in his last season whom no computer club has agreed terms
    // with or made an offer to.
    int target = 0;
    // The last player in 1301's squad order who is in his last season, is courted by nobody and
    // can be signed by 1300.
    for (int32_t id : TeamById(1301)->m_squad) {
        g_overseasCount = -1;
        const bool courted = std::any_of(g_contractOffers.begin(), g_contractOffers.end(),
                                         [id](const ContractOffer& o) { return o.m_player == id; });
        if (id > 0 && !courted && g_world.mv_players[id].m_northSeasons == 1 &&
            CanSignPlayer(id, 1300, 1) == SIGN_OK)
            target = id;
    }
    ASSERT_GT(target, 0);
    ContractOffer offer;
    offer.m_player = target;
    offer.m_team = 1300;
    ContractDemand(offer);
    offer.m_offerWage = 2 * offer.m_demandWage;  // more than anyone else pays
    offer.m_offerLength = offer.m_demandLength;
    offer.m_offered = 1;
    offer.m_state = OFFER_MADE;
    // The countdown comes from the offer itself rather than a fixed number of days.
    offer.StartReplyCountdown();
    g_contractOffers.push_back(offer);
    while (g_cricket.m_date.m_dayOfSeason < 29) RunDay();
    // By day 29 the deal is agreed but not carried out. The player is marked as leaving, stays at
    // 1301, and other clubs are told he is arranged.
    EXPECT_EQ(g_world.mv_players[target].m_transferArranged, 1) << "agreed, waiting for the window to shut";
    EXPECT_EQ(g_world.mv_players[target].m_leaving, 1);
    EXPECT_EQ(g_world.mv_players[target].m_northClub, 1301);
    EXPECT_EQ(CanSignPlayer(target, 1302, 1), SIGN_ARRANGED);
    while (g_cricket.m_date.m_dayOfSeason < 32) RunDay();
    const Player& moved = g_world.mv_players[target];
    EXPECT_EQ(moved.m_northClub, 1300);
    EXPECT_EQ(moved.m_leaving, 0);
    EXPECT_EQ(moved.m_northSeasons, offer.m_offerLength);
    EXPECT_EQ(moved.m_northWage, offer.m_offerWage);
    EXPECT_TRUE(IsInClubSquad(*TeamById(1300), target));
    EXPECT_FALSE(IsInClubSquad(*TeamById(1301), target));
}

}  // namespace ravel
