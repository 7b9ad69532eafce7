// Every fast form of a ball's rules against its plain form (match/BallRules):
// the same result, to the bit, over the inputs the ball can meet and the
// edges of each rule. A rule changed on one side only fails here.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "MatchInvariantsWorld.h"
#include "match/BallRules.h"
#include "match/Shot.h"

namespace ravel {
namespace {

// Floats are compared by their bits, so 0.0 and -0.0 count as different and a NaN equals a NaN of
// the same pattern. A plain float ASSERT_EQ would call the first pair equal and never match the
// second.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

TEST(BallRulesTest, ThePlayChanceRisesAtTheLinesThePlainRuleDraws) {
    Player striker;
    // A handful of intent chances, NEVER_LEAVES among them, each met with every skill from -5 to
    // 110, so skills past both ends of 0..100 are tried.
    for (int play : {shot::NEVER_LEAVES, 0, 30, 50, 64, 83, 90, 100}) {
        // With no striker, the fast form is given a raise of 0 and the plain form a null player;
        // the two must agree.
        EXPECT_EQ(shot::PlayChance(play, 0), rules::PlayChance(play, nullptr)) << play;
        for (int skill = -5; skill <= 110; ++skill) {
            // Only the seventh bat skill is set. The same striker is reused, so his other skills
            // keep their defaults.
            striker.m_batSkill[6] = skill;
            ASSERT_EQ(shot::PlayChance(play, shot::ReadingRaise(skill)), rules::PlayChance(play, &striker))
                << "intent's chance " << play << ", seventh skill " << skill;
        }
    }
}

// For each intent value, the row that INTENT_BAND_OF picks must carry the plain rule's total
// weight. Each draw below that total must give the plain rule's intent, stored as an offset from
// INTENT_BLOCK.
TEST(BallRulesTest, TheIntentTablesPickWhatTheWeightsDo) {
    for (int value = 0; value < shot::INTENT_VALUES; ++value) {
        const shot::IntentRow& row = shot::INTENT_ROWS[shot::INTENT_BAND_OF[value]];
        ASSERT_EQ(row.total, rules::IntentDrawTotal(value)) << value;
        // Every draw is checked, not just the total, so a row with the right weights in the wrong
        // order still fails.
        for (int draw = 0; draw < row.total; ++draw)
            ASSERT_EQ(INTENT_BLOCK + row.intentAt[draw], rules::IntentOfDraw(value, draw))
                << value << " " << draw;
    }
}

// Every kind of ball, codes out of range included.
TEST(BallRulesTest, TheStrokeTablesPickWhatTheWeightsDo) {
    for (int length = LENGTH_GOOD - 1; length <= LENGTH_BOUNCER + 1; ++length) {
        for (int movement = MOVE_STRAIGHT - 1; movement <= MOVE_SPECIALITY + 1; ++movement) {
            for (int intent = INTENT_BLOCK - 1; intent <= INTENT_SLOG + 1; ++intent) {
                for (bool limited : {false, true}) {
                    // StrokeDrawFor is given the out-of-range codes as well and must still hand
                    // back a row whose total the plain rule shares.
                    const shot::StrokeDraw& draw = shot::StrokeDrawFor(length, movement, intent, limited);
                    ASSERT_EQ(draw.total, rules::StrokeDrawTotal(length, movement, intent, limited));
                    for (int r = 0; r < draw.total; ++r) {
                        // The table holds strokes as offsets from STROKE_LEAVE.
                        ASSERT_EQ(STROKE_LEAVE + draw.strokeAt[static_cast<size_t>(r)],
                                  rules::StrokeOfDraw(length, movement, intent, limited, r))
                            << length << " " << movement << " " << intent << " " << limited << " " << r;
                    }
                }
            }
        }
    }
}

// The figures kept for a striker, worked out four strokes at a time, and
// those of a stroke code outside them.
TEST(BallRulesTest, AStrikersKeptStrokeFiguresAreThePlainOnes) {
    // A fixed seed, so a failing player comes back on every run.
    std::mt19937 gen(55);
    const int32_t edges[] = {-5, 0, 1, 2, 99, 100, 250};
    for (int n = 0; n < 2000; ++n) {
        Player p;
        // The first 100 players take their four skills from the edges, shifted by k so every slot
        // meets every edge. For example, n = 5 gives 100, 250, -5, 0. The rest are random skills
        // from 0 to 100.
        for (int k = 0; k < 4; ++k)
            p.m_batSkill[k] = n < 100 ? edges[(n + k) % std::size(edges)] : static_cast<int32_t>(gen() % 101);
        // A fresh BallState for each player, so figures kept for an earlier player cannot be
        // handed back.
        BallState b;
        const BallState::StrikerStrokes& kept = shot::StrikerStrokesOf(b, &p);
        for (int k = 0; k < BallState::STROKE_OFFSETS; ++k) {
            const rules::StrokeFigures want = rules::StrokeFiguresOf(p.m_batSkill, STROKE_LEAVE + k);
            // The kept skill and its three risks (beaten, outside, mishit) are compared with the
            // plain rule's skill and risk[0], risk[1], risk[2] in that order.
            ASSERT_EQ(Bits(kept.mf_skill[k]), Bits(want.skill)) << n << " " << k;
            ASSERT_EQ(Bits(kept.mf_beatenRisk[k]), Bits(want.risk[0])) << n << " " << k;
            ASSERT_EQ(Bits(kept.mf_outsideRisk[k]), Bits(want.risk[1])) << n << " " << k;
            ASSERT_EQ(Bits(kept.mf_mishitRisk[k]), Bits(want.risk[2])) << n << " " << k;
            // The class factor is checked against the plain rule applied to the plain skill.
            ASSERT_EQ(Bits(kept.mf_class[k]), Bits(rules::ClassFactor(want.skill))) << n << " " << k;
        }
        // These stroke codes fall outside the kept ones: zero, negative, one past the last offset,
        // and far past. They are worked out directly by SkillFor and SkillRisks.
        for (int stroke : {0, -5, STROKE_LEAVE + BallState::STROKE_OFFSETS, STROKE_LEAVE + 40}) {
            const rules::StrokeFigures want = rules::StrokeFiguresOf(p.m_batSkill, stroke);
            const float skill = shot::SkillFor(p, stroke);
            ASSERT_EQ(Bits(skill), Bits(want.skill)) << stroke;
            // The risks are compared with ==, not by bits.
            ASSERT_EQ(shot::SkillRisks(skill), want.risk) << stroke;
        }
    }
}

// A new batsman's risks, fresh at his first ball, settled from SETTLED_AT.
TEST(BallRulesTest, ANewBatsmansRisksAreThePlainRuleToTheBit) {
    // The two ends of the rule: a first ball gives FRESH_RISK, and SETTLED_AT gives exactly 1.
    EXPECT_EQ(rules::NewToTheCrease(0), rules::FRESH_RISK);
    EXPECT_EQ(rules::NewToTheCrease(rules::SETTLED_AT), 1.0f);
    // From two before the first ball to 300 past settling, the fast form must match to the bit.
    for (int faced = -2; faced <= rules::SETTLED_AT + 300; ++faced) {
        ASSERT_EQ(Bits(shot::NewToTheCrease(faced)), Bits(rules::NewToTheCrease(faced))) << faced;
        if (faced > 0) {
            // From the second ball on, the risk never rises from one ball to the next.
            ASSERT_LE(rules::NewToTheCrease(faced), rules::NewToTheCrease(faced - 1)) << faced;
        }
    }
}

// The quality's lines either side of 60, the floats next to it included, and
// an eye that counts from 3 and stops at 10.
TEST(BallRulesTest, TheDeliverysFactorIsThePlainRuleToTheBit) {
    const float sixty = 60.0f;
    // The qualities include the two floats either side of 60, so a comparison written as < in one
    // form and <= in the other shows at 60 or at a neighbour.
    const float qualities[] = {2.0f,
                               37.3f,
                               std::nextafter(std::nextafter(sixty, 0.0f), 0.0f),
                               std::nextafter(sixty, 0.0f),
                               sixty,
                               std::nextafter(sixty, 100.0f),
                               std::nextafter(std::nextafter(sixty, 100.0f), 100.0f),
                               77.7f,
                               100.0f};
    // The eyes straddle 3 and 10 and go beyond both: -1 below, 40 above.
    const float eyes[] = {-1.0f, 0.0f, 2.99f, std::nextafter(3.0f, 0.0f), 3.0f, 3.01f, 7.0f, 10.0f, 40.0f};
    for (float quality : qualities) {
        for (float eye : eyes) {
            for (float bf : {0.6f, 1.0f, 1.2f}) {
                EXPECT_EQ(Bits(shot::DeliveryRiskFactor(quality, bf, eye)),
                          Bits(rules::DeliveryRiskFactor(quality, bf, eye)))
                    << quality << " " << eye << " " << bf;
            }
        }
    }
}

TEST(BallRulesTest, AStrokesCareIsThePlainRulesForEveryCode) {
    // Every code 40 either side of STROKE_LEAVE. The fast form hands back a table entry and the
    // plain form a fresh value.
    for (int stroke = STROKE_LEAVE - 40; stroke <= STROKE_LEAVE + 40; ++stroke) {
        const shot::StrokeCare& got = shot::StrokeCareOf(stroke);
        const rules::StrokeCare want = rules::StrokeCareOf(stroke);
        EXPECT_EQ(got.beaten, want.beaten) << stroke;
        EXPECT_EQ(got.outside, want.outside) << stroke;
        EXPECT_EQ(got.mishit, want.mishit) << stroke;
    }
}

// Every movement and length, codes out of range included, and what is left
// of the draw after it: draws that land either side of every tenth and
// twentieth.
TEST(BallRulesTest, WhetherADeliveryMovesIsThePlainRuleAndLeavesItsDraw) {
    // Both ends and the middle of the 32-bit range.
    std::vector<uint32_t> bits = {0u, 1u, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu};
    for (uint64_t n = 1; n < 20; ++n) {
        // The smallest draw at or above n twentieths of 2^32, which is every tenth when n is even.
        // For n = 10, (10·2^32 + 19) / 20 gives 2147483648, that is 0x80000000. For n = 1 it gives
        // 214748365, the ceiling of 214748364.8.
        const auto edge = static_cast<uint32_t>(((n << 32) + 19) / 20);
        // Each edge goes in with its neighbours. With n at least 1 the edge is never 0, so edge -
        // 1 cannot wrap.
        bits.insert(bits.end(), {edge - 1u, edge, edge + 1u});
    }
    for (int movement = MOVE_STRAIGHT - 1; movement <= MOVE_SPECIALITY + 1; ++movement) {
        for (int length = LENGTH_GOOD - 1; length <= LENGTH_BOUNCER + 1; ++length) {
            for (uint32_t b : bits) {
                // Two draws from the same bits, one for each form of the rule.
                SharedDraw got(b), want(b);
                ASSERT_EQ(DeliveryMoves(got, movement, length), rules::DeliveryMoves(want, movement, length))
                    << movement << " " << length << " " << b;
                // Below(1000) afterwards shows that both forms left the same remainder of the
                // draw, not only the same answer.
                ASSERT_EQ(got.Below(1000), want.Below(1000)) << movement << " " << length << " " << b;
            }
        }
    }
}

TEST(BallRulesTest, TheStrikersEyesRiseAsThePlainRuleRaisesThem) {
    std::mt19937 gen(23);
    // Edge eyes cluster near 5 and 10, with 12 beyond.
    const float edges[] = {0.0f, 4.87f, 4.9f, 5.0f, std::nextafter(5.0f, 0.0f), 9.9f, 9.95f, 10.0f, 12.0f};
    for (int n = 0; n < 5000; ++n) {
        std::array<float, SQUAD_SIZE> eyes{};
        for (int k = 0; k < SQUAD_SIZE; ++k)
            eyes[k] =
                gen() % 3 == 0 ? edges[gen() % std::size(edges)] : static_cast<float>(gen() % 1100) / 100.0f;
        std::array<float, SQUAD_SIZE> want = eyes;
        const int slot = static_cast<int>(gen() % SQUAD_SIZE);
        RaiseEyes(eyes, slot);
        rules::RaiseEyes(want, slot);
        // Every slot is compared, not just the one raised, so a change to another player's eye is
        // caught too.
        for (int k = 0; k < SQUAD_SIZE; ++k) ASSERT_EQ(Bits(eyes[k]), Bits(want[k])) << n << " slot " << k;
    }
}

TEST(BallRulesTest, TheFieldersGetTheirEnergyBackAsThePlainRuleGivesIt) {
    std::mt19937 gen(29);
    // Negative, over 100 and NaN energies as well as values near 100.
    const float edges[] = {-3.0f, 0.0f, 99.4f, 99.5f, 100.0f, 140.0f, std::nanf("")};
    for (int n = 0; n < 2000; ++n) {
        std::array<MatchPlayer, SQUAD_SIZE> side{};
        for (MatchPlayer& p : side)
            p.mf_energy =
                gen() % 4 == 0 ? edges[gen() % std::size(edges)] : static_cast<float>(gen() % 10000) / 99.0f;
        // Each player's recovered energy is checked against the plain rule applied to his energy
        // before the over.
        std::array<MatchPlayer, SQUAD_SIZE> before = side;
        RecoverOver(side);
        for (int k = 0; k < SQUAD_SIZE; ++k)
            ASSERT_EQ(Bits(side[k].mf_energy), Bits(rules::EnergyAfterOver(before[k].mf_energy)))
                << n << " " << k;
    }
}

class BallRulesMatchTest : public MatchWorldFixture {};

// Odds kept by the bowler's slot and the ball's effort, and their lines by
// the extras he has bowled, against the odds worked out afresh: bowlers,
// skills, efforts and counts come round again in a random order, as a
// captain rings the changes.
TEST_F(BallRulesMatchTest, ExtrasAreThePlainRulesWhateverTheOddsKept) {
    std::mt19937 gen(31);
    // Skills in close pairs around 45, 60, 70 and 90, with 0 and 100 at the ends.
    const float skills[] = {0.0f, 44.0f, 45.0f, 59.5f, 60.0f, 70.0f, 71.0f, 80.5f, 90.0f, 91.0f, 100.0f};
    // Both kinds of match, since IsFirstClass goes into the plain rule.
    for (int competition : {COMPETITION_FOUR_DAY, COMPETITION_ONE_DAY}) {
        SeedRand(5);
        auto m = SetUpMatch(competition);
        // One step so that the innings and its bowler exist.
        m->Step();
        BowlerFigures& figures = m->CurrentInnings().m_bowlers[SquadSlot(m->mi_bowler)];
        BallState& b = m->Ball();
        for (int n = 0; n < 20000; ++n) {
            // Type from -1 to 8 and effort from -1 to 11, negatives included.
            const int type = static_cast<int>(gen() % 10) - 1;
            const float skill = skills[gen() % std::size(skills)];
            const int effort = static_cast<int>(gen() % 13) - 1;
            b.mi_bowlType = type;
            b.mf_skill = skill;
            b.mi_effort = effort;
            // His no balls, his wides and the over's extras change on every ball, so any odds kept
            // from a different count must be worked out again.
            figures.mi_noBalls = static_cast<int32_t>(gen() % 6);
            figures.mi_wides = static_cast<int32_t>(gen() % 6);
            m->mi_extrasThisOver = static_cast<int32_t>(gen() % 6);
            // The plain rule gets a draw made from the seed's first number. The generator is then
            // seeded again, so that DecideExtras starts from that same number.
            const uint32_t seed = gen();
            SeedRand(seed);
            SharedDraw draw(NextRandom());
            const rules::Extras want =
                rules::ExtrasOf(type, skill, effort, m->IsFirstClass(), figures.mi_noBalls, figures.mi_wides,
                                m->mi_extrasThisOver, draw.Below(1001));
            SeedRand(seed);
            m->DecideExtras();
            ASSERT_EQ(m->mb_noBall != 0, want.noBall) << n;
            ASSERT_EQ(m->mb_wide != 0, want.wide) << n;
            // The chance itself must match to the bit, not just the no-ball and wide flags.
            ASSERT_EQ(Bits(b.mf_noBallChance), Bits(want.noBallChance)) << n;
        }
    }
}

// A spell is over as the plain rule says, for every kind of bowler and match.
TEST_F(BallRulesMatchTest, ASpellEndsWhereThePlainRuleEndsIt) {
    for (int competition : {COMPETITION_FOUR_DAY, COMPETITION_ONE_DAY}) {
        auto m = SetUpMatch(competition);
        m->Step();
        Innings& in = m->CurrentInnings();
        // A fixed count of legal balls for the innings while SpellOver is asked.
        in.mi_legalBalls = 300;
        const MatchTeam& fielding = m->FieldingSide();
        for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
            Player& player = g_world.mv_players[fielding.m_players[slot].mi_player];
            for (int type : {BOWL_NONE, BOWL_FAST, BOWL_MEDIUM, BOWL_FINGER_SPIN, BOWL_WRIST_SPIN}) {
                // The bowler's type is changed in the world's table, so SpellOver has to follow
                // each change.
                player.m_bowlType = type;
                for (int balls = 0; balls <= 100; ++balls) {
                    // Runs at none, one a ball, seven sixths of the balls and one more, and two a
                    // ball. At 60 balls these are 0, 60, 70, 71 and 120.
                    for (int runs : {0, balls, balls * 7 / 6, balls * 7 / 6 + 1, balls * 2}) {
                        in.m_bowlers[slot].mi_spellBalls = balls;
                        in.m_bowlers[slot].mi_spellRuns = runs;
                        ASSERT_EQ(m->SpellOver(slot),
                                  rules::SpellOver(balls, runs, IsSpin(type), m->IsFirstClass()))
                            << competition << " type " << type << " balls " << balls << " runs " << runs;
                    }
                }
            }
        }
    }
}

// The spell book, brought up to date as overs are bowled, holds every
// bowler's last spell as the plain rule finds it in the over list.
TEST_F(BallRulesMatchTest, TheSpellBookHoldsEachBowlersLastSpell) {
    std::mt19937 gen(37);
    auto m = SetUpMatch(COMPETITION_FOUR_DAY);
    m->Step();
    for (int innings = 0; innings < 2; ++innings) {
        // Each innings is started afresh, so the book must restart with its over list.
        m->StartInnings(innings, false, false);
        Innings& in = m->CurrentInnings();
        // The two ends open with squad slots 9 and 10.
        int32_t ends[2] = {9, 10};
        for (int over = 0; over < 120; ++over) {
            // Mostly a bowler on at his end, now and then a change.
            if (gen() % 5 == 0) ends[over & 1] = static_cast<int32_t>(gen() % SQUAD_SIZE);
            OverRecord record;
            record.mi_bowler = ends[over & 1];
            record.mi_runs = static_cast<int32_t>(gen() % 12);
            in.mv_overs.push_back(record);
            if (gen() % 3 != 0) continue;  // the book may fall some overs behind
            // The book is brought up to date here, after a gap of any number of overs.
            m->BowlerReadiness(0);
            for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
                const rules::LastSpell spell = rules::LastSpellOf(in, slot);
                ASSERT_EQ(m->Ball().m_spells.mi_spellOvers[slot], spell.overs) << over << " " << slot;
                if (spell.overs > 0) {
                    // The overs since a bowler's spell, counted from the book. With 12 overs on
                    // the book and his last in over 9, that is 12 - 1 - 9 = 2. This is checked
                    // only for a bowler with a spell, since one without has no last over.
                    ASSERT_EQ(m->Ball().m_spells.mi_overs - 1 - m->Ball().m_spells.mi_lastOver[slot],
                              spell.oversSince)
                        << over << " " << slot;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ravel
