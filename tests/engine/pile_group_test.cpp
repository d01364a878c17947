// The cap of a pile group without interaction against rigid-cap statics: piles moved to the
// centre of gravity by hand, symmetric layouts, reciprocity, and batter rotations whose
// outcome is known without the code (a pile laid horizontal, a pile's own axis).
#include "engine/impedance/pile_group.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>

#include "engine/input/derived.hpp"
#include "engine/response/rigid_body.hpp"
#include "engine/run_state.hpp"

namespace {

using namespace korval::engine;

// A fixed-head pile head matrix of the form the single pile gives: a circular section, so that
// (2,4) = -(1,5); values of a 0.6 m concrete pile at a few hertz, damping as imaginary parts.
struct HeadValues {
  Cplx kv{9.0e5f, 2.1e5f}, kh{2.4e5f, 8.0e4f}, kr{3.1e5f, 2.0e4f}, kt{4.0e4f, 9.0e3f}, c{-1.6e5f, -3.0e4f};
};

Matrix6 head_matrix(const HeadValues& h = {}) {
  Matrix6 k;
  k(1, 1) = k(2, 2) = h.kh;
  k(3, 3) = h.kv;
  k(4, 4) = k(5, 5) = h.kr;
  k(6, 6) = h.kt;
  k(1, 5) = k(5, 1) = h.c;
  k(2, 4) = k(4, 2) = -h.c;
  return k;
}

std::unique_ptr<InputModel> group(std::initializer_list<std::pair<Real, Real>> positions, Real height) {
  auto in = std::make_unique<InputModel>();
  in->foundation = FoundationType::Pile;
  for (const auto& [x, y] : positions) {
    in->pile[in->piles].x = x;
    in->pile[in->piles].y = y;
    ++in->piles;
  }
  in->cg_h = height;
  return in;
}

void expect_matrix_near(const Matrix6& actual, const Matrix6& expected, double tol, const std::string& what) {
  double scale = 0;
  for (const Cplx& v : expected.a) scale = std::max(scale, double{std::abs(v)});
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      EXPECT_LE(std::abs(actual(i, j) - expected(i, j)), tol * scale)
          << what << " (" << i << "," << j << "): " << actual(i, j) << " against " << expected(i, j);
}

Matrix6 cap(const InputModel& in, const Matrix6& kp) {
  auto sum = std::make_unique<PileGroupSum>();
  prepare_group_sum(in, *sum);
  return cap_matrix(*sum, kp);
}

TEST(PileGroup, OnePileAtTheOriginBelowTheCentreOfGravityIsThePileItself) {
  const Matrix6 kp = head_matrix();
  expect_matrix_near(cap(*group({{0, 0}}, 0), kp), kp, 0, "one pile");
}

// n identical vertical piles: the cap takes n times the pile's own terms, rocking gains the
// vertical stiffness times the sum of squared distances, the lever arm H couples sliding and
// rocking, and torsion gains the horizontal stiffness times the polar sum. Worked by hand.
TEST(PileGroup, VerticalPilesFollowRigidCapStatics) {
  const HeadValues h;
  const Matrix6 kp = head_matrix(h);
  const Real H = 1.2f;
  struct Case {
    const char* name;
    std::unique_ptr<InputModel> in;
    double sum_x2, sum_y2;
  } cases[] = {
      {"four piles on a 3 m square", group({{-1.5f, -1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}}, H), 9, 9},
      {"a row of three along x", group({{-2, 0}, {0, 0}, {2, 0}}, H), 8, 0},
      {"six piles, two rows", group({{-3, -1}, {0, -1}, {3, -1}, {-3, 1}, {0, 1}, {3, 1}}, H), 36, 6},
  };
  for (const Case& c : cases) {
    const Real n = static_cast<Real>(c.in->piles);
    const Cplx h2 = H * H;
    Matrix6 expected;
    expected(1, 1) = expected(2, 2) = n * h.kh;
    expected(3, 3) = n * h.kv;
    expected(4, 4) = n * (h.kr + h2 * h.kh + 2.0f * H * -h.c) + static_cast<Real>(c.sum_y2) * h.kv;
    expected(5, 5) = n * (h.kr + h2 * h.kh - 2.0f * H * h.c) + static_cast<Real>(c.sum_x2) * h.kv;
    expected(6, 6) = n * h.kt + static_cast<Real>(c.sum_x2 + c.sum_y2) * h.kh;
    expected(1, 5) = expected(5, 1) = n * (h.c - H * h.kh);
    expected(2, 4) = expected(4, 2) = n * (-h.c + H * h.kh);
    expect_matrix_near(cap(*c.in, kp), expected, 2e-7, c.name);
  }
}

// Any layout, battered piles included: the symmetric head matrix gives a symmetric cap
// (Maxwell-Betti), and the cap equals the sum of every pile rotated and moved on its own.
TEST(PileGroup, SumOfTransferredPilesAndReciprocity) {
  auto in = group({{-2.0f, 0.5f}, {1.5f, -1.0f}, {0.3f, 2.2f}, {2.5f, 1.75f}}, 0.8f);
  in->battered = true;
  set_batter_angles(in->pile[1], BatterPlane::XZ, 15);
  set_batter_angles(in->pile[2], BatterPlane::YZ, -20);
  set_batter_angles(in->pile[3], BatterPlane::XZ, 0);  // listed in the block, yet vertical
  const Matrix6 kp = head_matrix();
  const Matrix6 k = cap(*in, kp);

  Matrix6 sum;
  for (int p = 0; p < in->piles; ++p) {
    const Pile& pile = in->pile[p];
    const Matrix6 ki = is_battered(*in, pile) ? pile_in_cap_axes(kp, direction_cosines(pile)) : kp;
    const Matrix6 moved = transfer_to_centre_of_gravity(ki, pile.x, pile.y, in->cg_h);
    for (int e = 0; e < 36; ++e) sum.a[e] += moved.a[e];
  }
  expect_matrix_near(k, sum, 1e-6, "group against its piles");

  Matrix6 transposed;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) transposed(i, j) = k(j, i);
  expect_matrix_near(k, transposed, 1e-6, "reciprocity");
  EXPECT_NE(k(1, 3), Cplx{}) << "the battered pile couples horizontal and vertical motion";

  // With the option switched off (the batter records were refused) every pile is vertical.
  in->battered = false;
  auto vertical = group({{-2.0f, 0.5f}, {1.5f, -1.0f}, {0.3f, 2.2f}, {2.5f, 1.75f}}, 0.8f);
  expect_matrix_near(cap(*in, kp), cap(*vertical, kp), 0, "battered option off");
}

TEST(PileGroup, BatterRotation) {
  const HeadValues h;
  const Matrix6 kp = head_matrix(h);
  Pile pile;

  // Laid horizontal in the XZ plane the pile axis is X: axial and lateral stiffness change
  // places, and so do its torsion and the rocking about its local x axis.
  set_batter_angles(pile, BatterPlane::XZ, 90);
  const Matrix6 k = pile_in_cap_axes(kp, direction_cosines(pile));
  const double tol = 1e-6 * std::abs(h.kv);
  EXPECT_LE(std::abs(k(1, 1) - h.kv), tol);
  EXPECT_LE(std::abs(k(3, 3) - h.kh), tol);
  EXPECT_LE(std::abs(k(2, 2) - h.kh), tol);
  EXPECT_LE(std::abs(k(4, 4) - h.kt), tol);
  EXPECT_LE(std::abs(k(6, 6) - h.kr), tol);
  EXPECT_LE(std::abs(k(1, 3)), tol);

  // At 30 degrees in XZ the pile axis points along (sin 30, 0, cos 30): pushed along its
  // axis the pile answers with its axial stiffness, across it with its lateral one, and the
  // horizontal-vertical coupling is (Kv - Kh) sin cos, positive for this direction of batter.
  set_batter_angles(pile, BatterPlane::XZ, 30);
  const Matrix6 b = pile_in_cap_axes(kp, direction_cosines(pile));
  const double s = 0.5, c = std::sqrt(3.0) / 2;
  const std::complex<double> axial = s * s * std::complex<double>(b(1, 1)) + 2 * s * c * std::complex<double>(b(1, 3)) +
                                     c * c * std::complex<double>(b(3, 3));
  const std::complex<double> across = c * c * std::complex<double>(b(1, 1)) - 2 * s * c * std::complex<double>(b(1, 3)) +
                                      s * s * std::complex<double>(b(3, 3));
  EXPECT_LE(std::abs(axial - std::complex<double>(h.kv)), tol);
  EXPECT_LE(std::abs(across - std::complex<double>(h.kh)), tol);
  EXPECT_LE(std::abs(std::complex<double>(b(1, 3)) - (std::complex<double>(h.kv - h.kh) * s * c)), tol);
  EXPECT_LE(std::abs(b(2, 2) - h.kh), tol) << "the stiffness out of the plane of batter is unchanged";
}

}  // namespace
