// The state of play a finished match gives back is taken up by the next match
// to start, which must play exactly as it would with a new one; and what the
// ball keeps from ball to ball, dropped, changes nothing it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MatchInvariantsWorld.h"
#include "match/Match.h"
#include "match/Scorecard.h"

namespace ravel {
namespace {

// The match before is played by two other sides, of other players and skills:
// what its state of play still held of them must not count.
class LiveStateTest : public MatchWorldFixture {
protected:
    static constexpr int OTHER_HOME = 1003;
    static constexpr int OTHER_AWAY = 1004;
    void SetUp() override {
        MatchWorldFixture::SetUp();
        AddSide(OTHER_HOME, "Eastwick", 12);
        AddSide(OTHER_AWAY, "Westbury", -15);
    }
};

// All a finished match shows of its play: the scorecard and the event log.
std::string Played(const Match& m) {
    std::string text = ScorecardHtml(m);
    for (const BallEvent& e : m.mv_events) {
        text += '\n' + std::to_string(e.mi_kind) + ' ' + std::to_string(e.mi_innings) + ' ' +
                std::to_string(e.mi_day) + ' ' + std::to_string(e.mi_hours) + ':' +
                std::to_string(e.mi_minutes);
        for (int32_t v : e.mi_values) text += ' ' + std::to_string(v);
    }
    return text;
}

TEST_F(LiveStateTest, ATakenUpStatePlaysAsANewOne) {
    struct Case {
        int first;
        int second;
        uint64_t seed;
    };
    const Case cases[] = {
        {COMPETITION_ONE_DAY, COMPETITION_ONE_DAY, 11},
        {COMPETITION_FOUR_DAY, COMPETITION_ONE_DAY, 12},
        {COMPETITION_ONE_DAY, COMPETITION_FOUR_DAY, 13},
        {COMPETITION_FOUR_DAY, COMPETITION_FOUR_DAY, 14},
    };
    for (const Case& c : cases) {
        SeedRand(c.seed);
        auto alone = SetUpMatch(c.second, LiveBallState(new BallState()));
        PlayThrough(*alone);
        const std::string expected = Played(*alone);
        alone.reset();

        SeedRand(c.seed + 100);
        auto before = SetUpMatch(c.first, nullptr, OTHER_HOME, OTHER_AWAY);
        PlayThrough(*before);
        const BallState* used = &before->Ball();
        before->ReleaseBalls();
        EXPECT_FALSE(before->HasBall());

        SeedRand(c.seed);
        auto after = SetUpMatch(c.second);
        ASSERT_EQ(&after->Ball(), used) << "the match takes up the state given back last";
        PlayThrough(*after);
        EXPECT_EQ(Played(*after), expected) << c.first << " then " << c.second;
        EXPECT_NE(after->mi_resultKind, RESULT_NONE);
    }
}

// Every byte of a state taken up is a new state's, but for the room of its
// vectors, which it keeps.
TEST_F(LiveStateTest, ATakenUpStateIsANewOneWithRoomKept) {
    SeedRand(21);
    auto before = SetUpMatch(COMPETITION_FOUR_DAY, nullptr, OTHER_HOME, OTHER_AWAY);
    PlayThrough(*before);
    const BallState* used = &before->Ball();
    ASSERT_FALSE(used->mv_placedFields.empty());
    before->ReleaseBalls();

    LiveBallState taken = TakeBallState();
    ASSERT_EQ(taken.get(), used);
    EXPECT_TRUE(taken->mv_placedFields.empty());
    EXPECT_TRUE(taken->mv_fieldGuards.empty());
    EXPECT_TRUE(taken->m_script.mv_events.empty());
    const auto fresh = std::make_unique<BallState>();
    // Compared without their vectors, which hold only where their room is.
    auto placed = std::move(taken->mv_placedFields);
    auto guards = std::move(taken->mv_fieldGuards);
    auto events = std::move(taken->m_script.mv_events);
    EXPECT_GT(placed.capacity(), 0u);
    const auto* a = reinterpret_cast<const unsigned char*>(taken.get());
    const auto* b = reinterpret_cast<const unsigned char*>(fresh.get());
    const auto differs = std::mismatch(a, a + sizeof(BallState), b).first;
    EXPECT_EQ(differs - a, static_cast<std::ptrdiff_t>(sizeof(BallState))) << "first byte that differs";
}

void ForgetEverything(Match& m) {
    m.Forget(BallChange::EVERYTHING);
    m.PlayBall();
}
template <BallChange CHANGE>
void ForgetOne(Match& m) {
    m.Forget(CHANGE);
    m.PlayBall();
}

// A seeded match of each kind, a Test, a one-day international, a first-class
// and a one-day match, plays ball for ball as it does with all the ball keeps
// dropped before every ball; a four-day match too with what any one change
// drops.
TEST_F(LiveStateTest, DroppingWhatTheBallKeepsChangesNothingItPlays) {
    struct Forgetting {
        BallHook hook;
        const char* what;
    };
    const Forgetting every = {ForgetEverything, "everything"};
    const Forgetting ones[] = {{ForgetOne<BallChange::FIELD>, "the field"},
                               {ForgetOne<BallChange::PLAN>, "a plan"},
                               {ForgetOne<BallChange::PLAYERS>, "the players"},
                               {ForgetOne<BallChange::CONDITIONS>, "the conditions"},
                               {ForgetOne<BallChange::HOURS>, "the hours"},
                               {ForgetOne<BallChange::INNINGS>, "the innings"}};
    const int testSeries = FIRST_TOUR_SERIES_ID + 1;
    const int oneDaySeries = FIRST_TOUR_SERIES_ID;
    for (const int competition : {testSeries, oneDaySeries, COMPETITION_FOUR_DAY, COMPETITION_ONE_DAY}) {
        for (const uint64_t seed : {41u, 42u}) {
            auto play = [&](BallHook hook) {
                SeedRand(seed);
                auto m = SetUpMatch(competition);
                m->m_ballHook = hook;
                PlayThrough(*m);
                EXPECT_NE(m->mi_resultKind, RESULT_NONE);
                return Played(*m) + "\nnext " + std::to_string(NextRandom());
            };
            const std::string expected = play(nullptr);
            std::vector<Forgetting> forgetting = {every};
            if (competition == COMPETITION_FOUR_DAY && seed == 41u)
                forgetting.insert(forgetting.end(), std::begin(ones), std::end(ones));
            for (const Forgetting& f : forgetting)
                EXPECT_EQ(play(f.hook), expected) << competition << " seed " << seed << ": " << f.what;
        }
    }
}

}  // namespace
}  // namespace ravel
