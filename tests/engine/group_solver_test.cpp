// The cap stiffness B^T F^-1 B of a pile group: the literal inversion and the solver against a
// closed form and a double-precision solve of the same model, and every failure named.
#include "engine/impedance/group_solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "group_fixture.hpp"

namespace {

using namespace korval::engine;
using korval::test::double_stiffness;
using korval::test::grid_group;
using korval::test::GroupCase;
using korval::test::relative_difference;

GroupSolveResult solve(const GroupCase& g, Cplx* k) {
  GroupSolver solver;
  solver.prepare(g.f.piles, g.f.per_pile);
  return solver.stiffness(g.f, g.b.data(), g.columns, k);
}

// Two identical piles with flexibility f and interaction factor alpha under a cap that only
// moves vertically: F = f [1 alpha; alpha 1], so the cap stiffness is 2 / (f (1 + alpha)).
TEST(GroupStiffness, TwoPilesMatchTheClosedForm) {
  for (const Cplx alpha : {Cplx(0.31f, 0), Cplx(0.2f, -0.17f)}) {
    GroupCase g;
    g.f.resize(2, 1);
    const Cplx f(1.1e-6f, -3.0e-7f);
    g.f.own = {f, f};
    g.f.reference[0] = f;
    g.f.set_factor(0, 0, alpha);
    g.b = {1, 1};
    g.columns = 1;
    const std::complex<double> expected = 2.0 / (std::complex<double>(f) * (1.0 + std::complex<double>(alpha)));
    Cplx literal, solved;
    ASSERT_TRUE(literal_group_stiffness(g.f, g.b.data(), 1, &literal).ok);
    ASSERT_TRUE(solve(g, &solved).ok);
    EXPECT_LT(std::abs(std::complex<double>(literal) - expected), 1e-6 * std::abs(expected)) << alpha;
    EXPECT_LT(std::abs(std::complex<double>(solved) - expected), 1e-6 * std::abs(expected)) << alpha;
  }
}

// Small groups, vertical and lateral, static and dynamic: the literal method within single
// precision of the double solve, the solver within the accuracy the cap matrix needs. A cap
// motion that reaches no pile head (pinned heads with the centre of gravity at their level) is
// a zero column of B and gives zero stiffness.
TEST(GroupStiffness, SmallGroupsAgreeWithDoublePrecision) {
  struct Case {
    int nx, ny, m;
    double a0;
    bool zero_column;
  };
  for (const Case c : {Case{2, 1, 1, 0.0, false}, Case{3, 3, 1, 0.4, false}, Case{4, 3, 2, 0.0, false},
                       Case{5, 4, 2, 1.3, false}, Case{1, 1, 2, 0.2, false}, Case{4, 4, 1, 0.5, true}}) {
    GroupCase g = grid_group(c.nx, c.ny, c.m, c.a0);
    if (c.zero_column) std::fill(g.b.begin() + c.nx * c.ny, g.b.begin() + 2 * c.nx * c.ny, 0.0f);
    const auto reference = double_stiffness(g);
    Cplx literal[9], solved[9];
    const std::string name = std::to_string(c.nx) + "x" + std::to_string(c.ny) + " m=" + std::to_string(c.m) +
                             " a0=" + std::to_string(c.a0);
    ASSERT_TRUE(literal_group_stiffness(g.f, g.b.data(), g.columns, literal).ok) << name;
    ASSERT_TRUE(solve(g, solved).ok) << name;
    EXPECT_LT(relative_difference(literal, reference), 1e-4) << name;
    EXPECT_LT(relative_difference(solved, reference), 1e-5) << name;
  }
}

// A pile with no vertical flexibility of its own (a rigid head) next to an ordinary one: F is
// regular, but elimination in the given order meets a zero pivot at once. The literal method
// names it instead of spreading non-finite values; the solver pivots and gets the right answer.
TEST(GroupStiffness, ZeroPivotIsNamedByTheLiteralMethodAndPivotedByTheSolver) {
  GroupCase g;
  g.f.resize(2, 1);
  const Cplx f(1.0e-6f, -2.0e-7f);
  g.f.own = {Cplx{}, f};
  g.f.reference[0] = f;
  g.f.set_factor(0, 0, Cplx(0.4f, -0.1f));
  g.b = {1, 0.5f};
  g.columns = 1;
  Cplx k;
  const GroupSolveResult literal = literal_group_stiffness(g.f, g.b.data(), 1, &k);
  EXPECT_FALSE(literal.ok);
  EXPECT_STREQ(literal.reason, kGroupZeroPivot);
  ASSERT_TRUE(solve(g, &k).ok);
  EXPECT_LT(relative_difference(&k, double_stiffness(g)), 1e-6);
}

// A singular or non-finite flexibility never yields numbers: both methods say why. Two piles in
// one place (identical rows of F and of B) leave the equations consistent, so an iteration would
// converge; rows that are only proportional are caught by the factorisation once the iteration
// fails.
TEST(GroupStiffness, SingularAndNonFiniteFlexibilitiesAreNamed) {
  static constexpr Real nan = std::numeric_limits<Real>::quiet_NaN(), inf = std::numeric_limits<Real>::infinity();
  struct Case {
    const char* name;
    void (*spoil)(GroupCase&);
    const char* solver_reason;
    const char* literal_reason;
  };
  const Case cases[] = {
      {"two piles in one place",
       [](GroupCase& g) {
         g.f.own[1] = g.f.own[0] = g.f.reference[0];
         g.f.set_factor(GroupFlexibility::pair_index(12, 0, 1), 0, 1);
         for (int j = 2; j < 12; ++j)
           g.f.set_factor(GroupFlexibility::pair_index(12, 1, j), 0, g.f.factor(GroupFlexibility::pair_index(12, 0, j), 0));
         for (int c = 0; c < g.columns; ++c) g.b[1 + 12 * c] = g.b[12 * c];
       },
       kGroupSingular, kGroupZeroPivot},
      {"two piles with proportional rows",
       [](GroupCase& g) {
         g.f.own[0] = g.f.reference[0];
         g.f.own[1] = Real{4} * g.f.reference[0];
         g.f.set_factor(GroupFlexibility::pair_index(12, 0, 1), 0, 2);
         for (int j = 2; j < 12; ++j)
           g.f.set_factor(GroupFlexibility::pair_index(12, 1, j), 0,
                          Real{2} * g.f.factor(GroupFlexibility::pair_index(12, 0, j), 0));
       },
       kGroupSingular, kGroupZeroPivot},
      {"a factor not a number", [](GroupCase& g) { g.f.set_factor(7, 0, Cplx(nan, 0)); }, kGroupNotFinite, kGroupNotFinite},
      {"an infinite own flexibility", [](GroupCase& g) { g.f.own[5] = Cplx(0, inf); }, kGroupNotFinite,
       kGroupNotFinite},
      {"an infinite reference", [](GroupCase& g) { g.f.reference[0] = Cplx(inf, 0); }, kGroupNotFinite,
       kGroupNotFinite},
  };
  for (const Case& c : cases) {
    GroupCase g = grid_group(4, 3, 1, 0.0);
    c.spoil(g);
    Cplx k[9];
    const GroupSolveResult solved = solve(g, k);
    EXPECT_FALSE(solved.ok) << c.name;
    EXPECT_STREQ(solved.reason, c.solver_reason) << c.name;
    const GroupSolveResult literal = literal_group_stiffness(g.f, g.b.data(), g.columns, k);
    EXPECT_FALSE(literal.ok) << c.name;
    EXPECT_STREQ(literal.reason, c.literal_reason) << c.name;
  }
}

}  // namespace

namespace {

// A sweep of frequencies across the switch from static to dynamic factors, with the restart
// there: every stiffness within the accuracy the cap matrix needs, found by iteration alone,
// and the solutions of earlier frequencies shortening the later solves.
TEST(GroupSolver, FrequencySweepAcrossTheSwitch) {
  for (const int m : {1, 2}) {
    GroupSolver solver;
    solver.prepare(10 * 8, m);
    long cold = 0, warm = 0;
    for (int k = 1; k <= 24; ++k) {
      const double omega = 1.0 * k;
      const bool dynamic = omega > 10;
      if (dynamic && omega - 1 <= 10) solver.restart();
      const GroupCase g = grid_group(10, 8, m, 0.004 * omega, 3.0, dynamic);
      Cplx kf[9];
      const long before = solver.counts().iterations;
      ASSERT_TRUE(solver.stiffness(g.f, g.b.data(), g.columns, kf).ok) << k;
      EXPECT_LT(relative_difference(kf, double_stiffness(g)), 1e-5) << "m=" << m << " at " << omega << " rad/s";
      (k == 1 || k == 11 ? cold : warm) += solver.counts().iterations - before;
    }
    EXPECT_EQ(solver.counts().solves, 24);
    EXPECT_EQ(solver.counts().factorised, 0) << "m=" << m;
    EXPECT_LT(warm / 22.0, cold / 2.0) << "m=" << m << ": starting from earlier solutions saves iterations";
  }
}

// Whatever stops the iteration, the pivoted factorisation gives the same stiffness.
TEST(GroupSolver, FactorisationTakesOverWhenTheIterationStops) {
  struct Case {
    const char* name;
    int iterations;
    bool rigid_pile;  // a pile without flexibility of its own: no preconditioner
  };
  for (const Case c : {Case{"no iterations allowed", 0, false}, Case{"one iteration allowed", 1, false},
                       Case{"a pile without own flexibility", GroupSolver::kIterations, true}}) {
    for (const int m : {1, 2}) {
      GroupCase g = grid_group(6, 5, m, 0.3);
      if (c.rigid_pile)
        for (int e = 0; e < GroupFlexibility::packed(m); ++e) g.f.own[4 * GroupFlexibility::packed(m) + e] = 0;
      GroupSolver solver;
      solver.limit(c.iterations);
      solver.prepare(g.f.piles, m);
      Cplx k[9];
      ASSERT_TRUE(solver.stiffness(g.f, g.b.data(), g.columns, k).ok) << c.name;
      EXPECT_EQ(solver.counts().factorised, 1) << c.name << " m=" << m;
      EXPECT_LT(relative_difference(k, double_stiffness(g)), 1e-5) << c.name << " m=" << m;
    }
  }
}

// The largest group: 25 x 20 piles at 3 diameters, vertical below and above the switch and
// lateral above it, within 1e-5 of the largest entry of the double-precision stiffness.
TEST(GroupSolver, FiveHundredPilesAgreeWithDoublePrecision) {
  struct Case {
    int m;
    double a0;
    bool dynamic;
  };
  for (const Case c : {Case{1, 0.02, false}, Case{1, 0.3, true}, Case{2, 0.3, true}}) {
    const GroupCase g = grid_group(25, 20, c.m, c.a0, 3.0, c.dynamic);
    GroupSolver solver;
    solver.prepare(g.f.piles, c.m);
    Cplx k[9];
    ASSERT_TRUE(solver.stiffness(g.f, g.b.data(), g.columns, k).ok);
    EXPECT_EQ(solver.counts().factorised, 0);
    EXPECT_LT(relative_difference(k, double_stiffness(g)), 1e-5) << "m=" << c.m << " a0=" << c.a0;
  }
}

}  // namespace
