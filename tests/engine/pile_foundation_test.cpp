// A pile foundation from the head matrix of its single pile to the cap: a lone pile below the
// centre of gravity is the pile itself, and identical vertical piles add up as a rigid cap's
// statics say: n times the vertical stiffness, rocking gaining the vertical stiffness times
// the squared distances, torsion the horizontal stiffness times the polar sum.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/input/derived.hpp"
#include "engine/response/foundation_impedance.hpp"
#include "engine/response/rigid_body.hpp"
#include "input_harness.hpp"
#include "run_harness.hpp"

namespace korval::engine {
namespace {

double relative_error(Cplx actual, Cplx expected) {
  return std::abs(std::complex<double>(actual) - std::complex<double>(expected)) / std::abs(std::complex<double>(expected));
}

TEST(PileFoundation, IdenticalVerticalPilesAddUpAtTheCap) {
  testing::ReadResult read = testing::read_project(testing::example("single-pile.kvd"));
  InputModel& in = read.state->in;
  ASSERT_EQ(in.foundation, FoundationType::Pile);
  ASSERT_EQ(in.piles, 1);
  scale_weak_zones(in);
  auto run = std::make_unique<ImpedanceRun>();
  prepare_impedance(in, *run);

  for (const Real omega : {0.5f, 30.0f, 150.0f}) {
    SCOPED_TRACE("omega " + std::to_string(omega));
    Matrix6 head;
    ASSERT_TRUE(pile_head_matrix(in, run->pile, omega, head).ok);
    const Real H = in.cg_h;
    ASSERT_GT(H, 0);

    in.cg_h = 0;
    prepare_impedance(in, *run);
    Matrix6 lone;
    ASSERT_EQ(foundation_impedance(in, *run, omega, lone), nullptr);
    for (int e = 0; e < 36; ++e) EXPECT_EQ(lone.a[e], head.a[e]) << "entry " << e;

    // Four piles at (+-a, +-b), the centre of gravity H above their heads.
    in.cg_h = H;
    const Real a = 1.8f, b = 1.1f;
    const Real xs[4] = {-a, a, -a, a}, ys[4] = {-b, -b, b, b};
    in.piles = 4;
    for (int p = 0; p < 4; ++p) {
      in.pile[p].x = xs[p];
      in.pile[p].y = ys[p];
    }
    prepare_impedance(in, *run);
    Matrix6 cap;
    ASSERT_EQ(foundation_impedance(in, *run, omega, cap), nullptr);
    const Matrix6 one = transfer_to_centre_of_gravity(head, 0, 0, H);  // one pile below the centre
    const Cplx kv = head(3, 3), kh = head(1, 1);
    EXPECT_LT(relative_error(cap(3, 3), 4.0f * kv), 1e-6);
    EXPECT_LT(relative_error(cap(1, 1), 4.0f * kh), 1e-6);
    EXPECT_LT(relative_error(cap(4, 4), 4.0f * one(4, 4) + 4.0f * b * b * kv), 1e-5);
    EXPECT_LT(relative_error(cap(5, 5), 4.0f * one(5, 5) + 4.0f * a * a * kv), 1e-5);
    EXPECT_LT(relative_error(cap(6, 6), 4.0f * one(6, 6) + 4.0f * (a * a + b * b) * kh), 1e-5);
    EXPECT_LT(relative_error(cap(1, 5), 4.0f * one(1, 5)), 1e-5);
    EXPECT_LT(std::abs(cap(3, 4)) + std::abs(cap(3, 5)) + std::abs(cap(1, 6)), 1e-6 * std::abs(kv))
        << "a symmetric layout couples neither the vertical nor the torsion with the rest";

    in.piles = 1;
    in.pile[0] = Pile{};
    prepare_impedance(in, *run);
  }
}

// Interaction needs a group and a tip velocity: one pile, or soil without a velocity at the
// tips, gives the sum of independent piles, the head matrix being the same.
TEST(PileFoundation, InteractionNeedsAGroupAndATipVelocity) {
  testing::ReadResult read = testing::read_project(testing::example("pile-group.kvd"));
  InputModel& in = read.state->in;
  ASSERT_TRUE(in.interaction);
  ASSERT_GT(in.piles, 1);
  scale_weak_zones(in);
  const Real omega = 40;
  auto cap = [&](bool interaction, Real tip_velocity, int piles) {
    in.interaction = interaction, in.tip_velocity = tip_velocity, in.piles = piles;
    auto run = std::make_unique<ImpedanceRun>();
    prepare_impedance(in, *run);
    Matrix6 k;
    EXPECT_EQ(foundation_impedance(in, *run, omega, k), nullptr);
    return k;
  };
  const Real vs = in.tip_velocity;
  const int n = in.piles;
  const Matrix6 independent = cap(false, vs, n), without_tip_velocity = cap(true, 0, n);
  const Matrix6 interacting = cap(true, vs, n);
  const Matrix6 lone = cap(false, vs, 1), lone_with_interaction = cap(true, vs, 1);
  for (int e = 0; e < 36; ++e) {
    EXPECT_EQ(without_tip_velocity.a[e], independent.a[e]) << "entry " << e;
    EXPECT_EQ(lone_with_interaction.a[e], lone.a[e]) << "entry " << e;
  }
  EXPECT_GT(std::abs(interacting(3, 3) - independent(3, 3)), 0.05f * std::abs(independent(3, 3)));
}

}  // namespace
}  // namespace korval::engine
