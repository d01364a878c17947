// The cap of an interacting pile group against closed forms for a pair of piles, against the
// double sum over all pairs of T_i^T K_ij T_j in double precision, against independent piles
// when the piles stand far apart, and at the switch of the factors at 10 rad/s.
#include "engine/impedance/interacting_group.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "engine/impedance/transfer.hpp"
#include "engine/input/derived.hpp"
#include "engine/response/frequency_grid.hpp"
#include "interaction_fixture.hpp"

namespace korval::engine {
namespace {

using Z = std::complex<double>;

// A fixed-head pile head matrix of the form the single pile gives for a circular section.
Matrix6 head_matrix() {
  const Cplx kv{9.0e5f, 2.1e5f}, kh{2.4e5f, 8.0e4f}, kr{3.1e5f, 2.0e4f}, kt{4.0e4f, 9.0e3f}, c{-1.6e5f, -3.0e4f};
  Matrix6 k;
  k(1, 1) = k(2, 2) = kh;
  k(3, 3) = kv;
  k(4, 4) = k(5, 5) = kr;
  k(6, 6) = kt;
  k(1, 5) = k(5, 1) = c;
  k(2, 4) = k(4, 2) = -c;
  return k;
}

std::unique_ptr<InputModel> group(std::initializer_list<std::pair<Real, Real>> positions, Real height, bool fixed) {
  auto in = testing::two_layer_pile();
  in->interaction = true;
  in->fixed_head = fixed;
  in->piles = 0;
  for (const auto& [x, y] : positions) in->pile[in->piles++] = {x, y};
  in->cg_h = height;
  return in;
}

Matrix6 cap(InteractingGroup& g, const Matrix6& kp, Real omega) {
  Matrix6 k;
  const char* failure = g.cap_matrix(kp, omega, k);
  EXPECT_EQ(failure, nullptr) << failure;
  return k;
}

// The inverse of a small dense matrix (row-major, order n) in double precision.
std::vector<Z> inverse(std::vector<Z> a, int n) {
  std::vector<Z> x(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i) x[i * n + i] = 1;
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::abs(a[i * n + k]) > std::abs(a[p * n + k])) p = i;
    for (int j = 0; j < n; ++j) std::swap(a[k * n + j], a[p * n + j]), std::swap(x[k * n + j], x[p * n + j]);
    const Z pivot = a[k * n + k];
    for (int j = 0; j < n; ++j) a[k * n + j] /= pivot, x[k * n + j] /= pivot;
    for (int i = 0; i < n; ++i) {
      if (i == k) continue;
      const Z f = a[i * n + k];
      for (int j = 0; j < n; ++j) a[i * n + j] -= f * a[k * n + j], x[i * n + j] -= f * x[k * n + j];
    }
  }
  return x;
}

std::vector<Z> flexibility(const Matrix6& k) {
  std::vector<Z> a(36);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) a[i * 6 + j] = Z(k(i + 1, j + 1));
  return inverse(a, 6);
}

// The cap matrix as the sum over all pairs of piles of T_i^T K_ij T_j, each group flexibility
// written out in full and inverted in double precision, plus the piles' torsion.
std::vector<Z> double_sum_over_pairs(const InputModel& in, const Matrix6& kp, Real omega) {
  const int n = in.piles;
  const InteractionParameters p = interaction_parameters(in);
  PairTable table;
  prepare_pairs(in, p, table);
  const bool dynamic = omega > 10;
  const DynamicCurves curves = dynamic_curves(omega * p.diameter / p.tip_velocity);
  const std::vector<Z> f = flexibility(kp);
  std::vector<std::vector<Z>> own(n);
  Z torsion = 0;
  for (int i = 0; i < n; ++i) {
    const bool battered = is_battered(in, in.pile[i]);
    const Matrix6 ki = battered ? pile_in_cap_axes(kp, direction_cosines(in.pile[i])) : kp;
    own[i] = flexibility(ki);
    torsion += Z(ki(6, 6));
  }
  // Factor k (0: alpha_1, 1: alpha_2, 2: alpha_3, 3: alpha_v) of pair (i, j) in direction d.
  auto factor = [&](int i, int j, int d, int k) -> Z {
    const PairData& pair = table.pairs[static_cast<std::size_t>(GroupFlexibility::pair_index(n, std::min(i, j), std::max(i, j)))];
    const SpacingData& pd = table.spacings[static_cast<std::size_t>(pair.spacing)];
    if (k == 3) return dynamic ? Z(dynamic_vertical_factor(curves, pd.spacing, pd.vertical)) : Z(pd.vertical);
    Z along = pd.lateral.along[k], across = pd.lateral.across[k];
    if (dynamic) {
      Cplx a[3], c[3];
      dynamic_lateral_factors(curves, pd.spacing, pd.lateral, a, c);
      along = a[k], across = c[k];
    }
    const double c2 = d == 1 ? pair.cos2 : pair.sin2, s2 = d == 1 ? pair.sin2 : pair.cos2;
    return c2 * along + s2 * across;
  };
  // Directions: vertical (head motion 3), x (1 and 5), y (2 and 4); pinned heads drop rotations.
  const int motions[3][2] = {{3, 0}, {1, 5}, {2, 4}};
  const int factor_of[2][2] = {{0, 1}, {1, 2}};
  std::vector<Z> cap(36);
  for (int d = 0; d < 3; ++d) {
    const int m = d > 0 && in.fixed_head ? 2 : 1;
    const int order = n * m;
    std::vector<Z> big(static_cast<std::size_t>(order) * order);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (int a = 0; a < m; ++a)
          for (int b = 0; b < m; ++b) {
            const int ra = motions[d][a] - 1, rb = motions[d][b] - 1;
            big[(i * m + a) * order + j * m + b] =
                i == j ? own[i][ra * 6 + rb] : f[ra * 6 + rb] * factor(i, j, d, d == 0 ? 3 : factor_of[a][b]);
          }
    const std::vector<Z> stiff = inverse(big, order);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        const TransferMatrix ti = transfer_matrix(in.pile[i].x, in.pile[i].y, in.cg_h);
        const TransferMatrix tj = transfer_matrix(in.pile[j].x, in.pile[j].y, in.cg_h);
        for (int a = 0; a < m; ++a)
          for (int b = 0; b < m; ++b) {
            const Z kij = stiff[(i * m + a) * order + j * m + b];
            for (int r = 0; r < 6; ++r)
              for (int c = 0; c < 6; ++c)
                cap[r * 6 + c] += double{ti.t[motions[d][a] - 1][r]} * kij * double{tj.t[motions[d][b] - 1][c]};
          }
      }
  }
  cap[35] += torsion;
  return cap;
}

// Every entry within tol of its reference, measured against the geometric mean of the two
// diagonal entries it couples, so that small couplings are checked as closely as large rocking.
void expect_cap_near(const Matrix6& k, const std::vector<Z>& ref, double tol, const std::string& what) {
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      const double scale = std::sqrt(std::abs(ref[i * 6 + i]) * std::abs(ref[j * 6 + j]));
      EXPECT_LE(std::abs(Z(k(i + 1, j + 1)) - ref[i * 6 + j]), tol * scale)
          << what << " (" << i + 1 << "," << j + 1 << "): " << k(i + 1, j + 1) << " against " << ref[i * 6 + j];
      EXPECT_LE(std::abs(k(i + 1, j + 1) - k(j + 1, i + 1)), tol * scale) << what << " symmetry " << i + 1 << j + 1;
    }
}

// Two vertical piles 2 m apart along x, the centre of gravity level with their heads, static
// factors: the vertical cap impedance is 2 Kv / (1 + alpha_v); the x direction takes the factors
// along the pair, the y direction those across it; pinned heads rock on the vertical piles alone.
TEST(InteractingGroup, TwoPilesAlongXByHand) {
  const Matrix6 kp = head_matrix();
  const std::vector<Z> f = flexibility(kp);
  for (const bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed heads" : "pinned heads");
    auto in = group({{-1, 0}, {1, 0}}, 0, fixed);
    InteractingGroup g;
    g.prepare(*in);
    const Matrix6 k = cap(g, kp, 5);
    const InteractionParameters& p = g.parameters();
    const Real av = static_vertical_factor(4, p);
    const LateralFactors lat = static_lateral_factors(4, p.flexibility, p.free_length);
    const Z kv = Z(kp(3, 3));
    EXPECT_LT(std::abs(Z(k(3, 3)) - 2.0 * kv / (1.0 + av)), 1e-6 * std::abs(kv));
    // Rocking about y of two piles at x = +-1: 2 Kv / (1 - alpha_v) from the vertical group.
    const Z vertical_rocking = 2.0 * kv / (1.0 - av);
    if (fixed) {
      // The pair's lateral stiffness is twice the inverse of (own block + interaction block).
      auto pair = [&](int u, int r, const Real* alpha) {
        const std::vector<Z> sum = {f[u * 6 + u] * (1.0 + alpha[0]), f[u * 6 + r] * (1.0 + alpha[1]),
                                    f[r * 6 + u] * (1.0 + alpha[1]), f[r * 6 + r] * (1.0 + alpha[2])};
        return inverse(sum, 2);
      };
      const std::vector<Z> x = pair(0, 4, lat.along), y = pair(1, 3, lat.across);
      EXPECT_LT(std::abs(Z(k(1, 1)) - 2.0 * x[0]), 1e-5 * std::abs(x[0]));
      EXPECT_LT(std::abs(Z(k(1, 5)) - 2.0 * x[1]), 1e-5 * std::abs(x[1]));
      EXPECT_LT(std::abs(Z(k(2, 2)) - 2.0 * y[0]), 1e-5 * std::abs(y[0]));
      EXPECT_LT(std::abs(Z(k(4, 4)) - 2.0 * y[3]), 1e-5 * std::abs(y[3]));
      EXPECT_LT(std::abs(Z(k(5, 5)) - (2.0 * x[3] + vertical_rocking)), 1e-5 * std::abs(vertical_rocking));
    } else {
      EXPECT_LT(std::abs(Z(k(1, 1)) - 2.0 / (f[0] * (1.0 + lat.along[0]))), 1e-5 * std::abs(Z(k(1, 1))));
      EXPECT_LT(std::abs(Z(k(2, 2)) - 2.0 / (f[7] * (1.0 + lat.across[0]))), 1e-5 * std::abs(Z(k(2, 2))));
      EXPECT_LT(std::abs(Z(k(5, 5)) - vertical_rocking), 1e-5 * std::abs(vertical_rocking));
      EXPECT_EQ(k(4, 4), Cplx{}) << "pinned heads in a row along x cannot rock about x";
    }
  }
}

// Any layout, a battered pile included, fixed and pinned, below and above 10 rad/s: the cap is
// the double sum over all pairs of piles, and symmetric.
TEST(InteractingGroup, DoubleSumOverAllPairs) {
  for (const bool fixed : {true, false}) {
    auto in = group({{-2.0f, 0.5f}, {1.5f, -1.0f}, {0.3f, 2.2f}, {2.5f, 1.75f}, {-1.2f, -1.6f}}, 0.8f, fixed);
    in->battered = true;
    set_batter_angles(in->pile[1], BatterPlane::XZ, 12);
    set_batter_angles(in->pile[3], BatterPlane::YZ, -8);
    InteractingGroup g;
    g.prepare(*in);
    const Matrix6 kp = head_matrix();
    for (const Real omega : {5.0f, 10.0f, 40.0f, 400.0f}) {
      const std::string what = std::string(fixed ? "fixed" : "pinned") + " at " + std::to_string(omega) + " rad/s";
      expect_cap_near(cap(g, kp, omega), double_sum_over_pairs(*in, kp, omega), 2e-5, what);
    }
  }
}

// The static factors hold up to 10 rad/s inclusive, the dynamic ones from just above; a sweep that
// comes back below 10 rad/s finds the static factors again.
TEST(InteractingGroup, FactorsSwitchAtTenRadiansPerSecond) {
  auto in = group({{-1.5f, -1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}}, 1.2f, true);
  InteractingGroup g;
  g.prepare(*in);
  const Matrix6 kp = head_matrix();
  const Matrix6 low = cap(g, kp, 5), at = cap(g, kp, 10), above = cap(g, kp, 10.001f);
  cap(g, kp, 60);
  const Matrix6 again = cap(g, kp, 5);
  // Against the largest entry: the solver starts each frequency from the solutions of the ones
  // before, so entries that vanish by symmetry come out as rounding, not as exact zeros.
  Real scale = 0;
  for (const Cplx& v : low.a) scale = std::max(scale, std::abs(v));
  for (int e = 0; e < 36; ++e) {
    EXPECT_LE(std::abs(at.a[e] - low.a[e]), 1e-6f * scale) << "entry " << e;
    EXPECT_LE(std::abs(again.a[e] - low.a[e]), 1e-6f * scale) << "entry " << e;
  }
  // The dynamic factors start with their phase offsets: the vertical damping jumps.
  EXPECT_GT(std::abs(above(3, 3) - at(3, 3)), 1e-3f * std::abs(at(3, 3)));

  // A sweep from 0.1 rad/s in steps of 0.1 reaches its 10 rad/s one rounding above 10 in single
  // precision; the report prints 10.0000 there, and the static factors hold.
  HarmonicLoad sweep;
  sweep.w_max = 20, sweep.w_min = 0.1f, sweep.w_step = 0.1f;
  const Real ten = harmonic_frequency(sweep, 100);
  ASSERT_GT(ten, 10.0f);
  cap(g, kp, 60);
  const Matrix6 on_grid = cap(g, kp, ten);
  for (int e = 0; e < 36; ++e) EXPECT_LE(std::abs(on_grid.a[e] - at.a[e]), 1e-6f * scale) << "entry " << e;
}

// Vertical piles fifty kilometres apart hardly interact: the cap is that of independent piles.
// (A battered pile would differ: interaction keeps only the terms of its flexibility within each
// direction.)
TEST(InteractingGroup, FarApartPilesActAlone) {
  auto in = group({{0, 0}, {5e4f, 0}, {0, 5e4f}}, 0.6f, true);
  in->layer[0].poisson = 0.5f;  // no growth of the vertical factor with the spacing
  const Matrix6 kp = head_matrix();
  auto sum = std::make_unique<PileGroupSum>();
  prepare_group_sum(*in, *sum);
  const Matrix6 alone = cap_matrix(*sum, kp);
  std::vector<Z> ref(36);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) ref[i * 6 + j] = Z(alone(i + 1, j + 1));
  InteractingGroup g;
  g.prepare(*in);
  for (const Real omega : {5.0f, 40.0f}) expect_cap_near(cap(g, kp, omega), ref, 2e-4, std::to_string(omega) + " rad/s");
}

// Two piles at one place have a singular group flexibility, and a pile head without stiffness has
// no flexibility: both are named, not computed.
TEST(InteractingGroup, SingularMatricesAreNamed) {
  auto in = group({{0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0}}, 0, true);
  InteractingGroup g;
  g.prepare(*in);
  Matrix6 k;
  EXPECT_STREQ(g.cap_matrix(head_matrix(), 5, k), "THE VERTICAL GROUP FLEXIBILITY MATRIX IS SINGULAR OR NOT FINITE");
  Matrix6 no_rocking = head_matrix();
  no_rocking(4, 4) = no_rocking(2, 4) = no_rocking(4, 2) = Cplx{};
  EXPECT_STREQ(g.cap_matrix(no_rocking, 5, k), "THE PILE HEAD MATRIX IS SINGULAR: NO PILE FLEXIBILITY");
}

}  // namespace
}  // namespace korval::engine
