// The cap stiffness B^T F^-1 B of a pile group: the literal inversion and the solver against a
// closed form and a double-precision solve of the same model, and every failure named.
#include "engine/impedance/group_solver.hpp"

#include <gtest/gtest.h>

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
    g.f.factors = {alpha};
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
// precision of the double solve, the solver within the accuracy the cap matrix needs.
TEST(GroupStiffness, SmallGroupsAgreeWithDoublePrecision) {
  struct Case {
    int nx, ny, m;
    double a0;
  };
  for (const Case c : {Case{2, 1, 1, 0.0}, Case{3, 3, 1, 0.4}, Case{4, 3, 2, 0.0}, Case{5, 4, 2, 1.3}, Case{1, 1, 2, 0.2}}) {
    const GroupCase g = grid_group(c.nx, c.ny, c.m, c.a0);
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
  g.f.factors = {Cplx(0.4f, -0.1f)};
  g.b = {1, 0.5f};
  g.columns = 1;
  Cplx k;
  const GroupSolveResult literal = literal_group_stiffness(g.f, g.b.data(), 1, &k);
  EXPECT_FALSE(literal.ok);
  EXPECT_STREQ(literal.reason, kGroupZeroPivot);
  ASSERT_TRUE(solve(g, &k).ok);
  EXPECT_LT(relative_difference(&k, double_stiffness(g)), 1e-6);
}

// A singular or non-finite flexibility never yields numbers: both methods say why.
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
         g.f.factors[GroupFlexibility::pair_index(12, 0, 1)] = 1;
         for (int j = 2; j < 12; ++j)
           g.f.factors[GroupFlexibility::pair_index(12, 1, j)] = g.f.factors[GroupFlexibility::pair_index(12, 0, j)];
       },
       kGroupSingular, kGroupZeroPivot},
      {"a factor not a number", [](GroupCase& g) { g.f.factors[7] = Cplx(nan, 0); }, kGroupNotFinite, kGroupNotFinite},
      {"an infinite own flexibility", [](GroupCase& g) { g.f.own[5] = Cplx(0, inf); }, kGroupNotFinite,
       kGroupNotFinite},
      {"an infinite reference", [](GroupCase& g) { g.f.reference[0] = Cplx(inf, 0); }, kGroupNotFinite,
       kGroupNotFinite},
  };
  for (const Case& c : cases) {
    GroupCase g = grid_group(4, 3, 1, 0.0);
    // The first two piles identical, so that equal factors put them in one place.
    g.f.own[0] = g.f.own[1] = g.f.reference[0];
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
