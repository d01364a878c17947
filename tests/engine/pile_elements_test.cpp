// Pile elements against mechanics written here independently: the bar on distributed springs
// in closed form, and the beam-column against a fine finite-element model of the same member
// (linear Timoshenko elements with geometric stiffness), refined by halving.
#include "engine/impedance/pile_elements.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace {

using namespace korval::engine;
using Z = std::complex<double>;
using M4 = Z[4][4];

bool finite(Z z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Bar: E A w'' = (k - m w^2) w, w(0) = 1, w(h) = 0 gives the end forces of the unit top
// displacement: k11 = E A kappa coth(kappa h), k12 = -E A kappa / sinh(kappa h), kappa^2 =
// (k - m w^2) / (E A). Evaluated directly, for moderate kappa h only.
TEST(PileElements, BarIsTheClosedFormBarOnSprings) {
  struct Case {
    const char* name;
    Z rigidity;
    double inertia;
    Z spring;
    double omega, length;
  };
  const Case cases[] = {
      {"concrete pile in soft clay", Z(2.4e7, 2.4e5), 2.4, Z(3.0e4, 9.0e3), 40, 5},
      {"below the first resonance of the bar", Z(2.4e7, 0), 2.4, 0.0, 400, 10},
      {"above it, spring and damping", Z(2.4e7, 4.8e5), 2.4, Z(1.0e4, 2.0e4), 2500, 10},
      {"torsion of a tube", Z(6.0e4, 1.2e3), 0.02, Z(1.5e3, 3.0e2), 60, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Z kappa = std::sqrt((c.spring - c.inertia * c.omega * c.omega) / c.rigidity);
    const Z k11 = c.rigidity * kappa * std::cosh(kappa * c.length) / std::sinh(kappa * c.length);
    const Z k12 = -c.rigidity * kappa / std::sinh(kappa * c.length);
    const BarElement b = bar_element(c.rigidity, c.inertia, c.spring, c.omega, c.length);
    EXPECT_LT(std::abs(b.k11 - k11), 1e-10 * std::abs(k11));
    EXPECT_LT(std::abs(b.k12 - k12), 1e-10 * std::abs(k11));
  }
  // Without inertia and springs: the static rigidity over the length.
  const BarElement s = bar_element(Z(3.0e6, 6.0e4), 0, 0.0, 10, 4);
  EXPECT_EQ(s.k11, Z(7.5e5, 1.5e4));
  EXPECT_EQ(s.k12, -Z(7.5e5, 1.5e4));
}

// A slender steel H-pile twisted in stiff soil over a 6 m layer: kappa h ~ 170, beyond the
// range of single-precision cosh. The element is then the semi-infinite bar at its top,
// k11 = sqrt(GJ* (k - I w^2)), and carries nothing to its far end.
TEST(PileElements, BarInStiffSoilStaysFiniteAndTendsToTheSemiInfiniteBar) {
  const Z gj(80.0, 1.6), spring(6.6e4, 1.3e4);
  for (double length : {6.0, 30.0, 300.0}) {
    SCOPED_TRACE("length " + std::to_string(length));
    const BarElement b = bar_element(gj, 1e-4, spring, 50, length);
    ASSERT_TRUE(finite(b.k11) && finite(b.k12));
    const Z semi_infinite = std::sqrt(gj * (spring - 1e-4 * 50.0 * 50.0));
    EXPECT_LT(std::abs(b.k11 - semi_infinite), 1e-12 * std::abs(semi_infinite));
    EXPECT_LT(std::abs(b.k12), 1e-60 * std::abs(semi_infinite));
  }
}

// Finite-element model of the beam-column: per unit length the energy density
//   EI psi'^2 + (1/s + N) gamma^2 - N u'^2 + (k_u - m w^2) u^2 + (k_psi - J w^2) psi^2,
// gamma = u' + psi the shear strain (psi positive when u decreases with depth). The axial
// force does work on the lateral slope (P-delta, -N u'^2) and, acting along the normal of the
// rotated section, stiffens the shear strain (N gamma^2). Linear u and psi, shear and P-delta
// at the mid-point (one-point rule, free of shear locking), consistent springs and inertia.
void fe_element(const BeamColumn& b, double omega, double l, M4& k) {
  for (auto& row : k)
    for (Z& v : row) v = 0;
  const Z shear = (b.shear_flexibility > 0 ? 1 / b.shear_flexibility : 0) + b.axial_force;
  const double g[4] = {-1 / l, 0.5, 1 / l, 0.5};  // gamma at the mid-point
  const double du[4] = {-1 / l, 0, 1 / l, 0};      // u' at the mid-point
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) k[i][j] += shear * l * g[i] * g[j] - b.axial_force * l * du[i] * du[j];
  const Z bend = b.bending / l;
  k[1][1] += bend, k[3][3] += bend, k[1][3] -= bend, k[3][1] -= bend;
  const Z cu = (b.lateral_spring - b.mass * omega * omega) * l / 6.0;
  const Z cp = (b.rotational_spring - b.rotary_inertia * omega * omega) * l / 6.0;
  k[0][0] += 2.0 * cu, k[2][2] += 2.0 * cu, k[0][2] += cu, k[2][0] += cu;
  k[1][1] += 2.0 * cp, k[3][3] += 2.0 * cp, k[1][3] += cp, k[3][1] += cp;
}

// Joins element a (above) and element b (below) by condensing their shared node.
void join(const M4& a, const M4& b, M4& out) {
  const Z m[2][2] = {{a[2][2] + b[0][0], a[2][3] + b[0][1]}, {a[3][2] + b[1][0], a[3][3] + b[1][1]}};
  const Z det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  const Z inv[2][2] = {{m[1][1] / det, -m[0][1] / det}, {-m[1][0] / det, m[0][0] / det}};
  // Outer rows and their coupling to the shared node: rows 0,1 from a (columns 2,3), rows 2,3
  // from b (columns 0,1).
  Z cpl[4][2];
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) cpl[r][c] = a[r][2 + c], cpl[2 + r][c] = b[2 + r][c];
  Z outer[4][4] = {};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) outer[r][c] = a[r][c], outer[2 + r][2 + c] = b[2 + r][2 + c];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      Z s = 0;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) s += cpl[r][i] * inv[i][j] * cpl[c][j];
      out[r][c] = outer[r][c] - s;
    }
}

// The member of length h as 2^levels finite elements, condensed to its ends.
void fe_member(const BeamColumn& b, double omega, int levels, M4& k) {
  fe_element(b, omega, b.length / std::ldexp(1.0, levels), k);
  for (int i = 0; i < levels; ++i) {
    M4 joined;
    join(k, k, joined);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) k[r][c] = joined[r][c];
  }
}

TEST(PileElements, BeamColumnAgreesWithAFineFiniteElementModel) {
  struct Case {
    const char* name;
    BeamColumn beam;
    double omega;
  };
  // A 0.6 m concrete pile (E = 3e7 kPa) over a 4 m layer; a steel pipe under a large load.
  const Z ei(3.0e7 * 6.36e-3, 3.0e7 * 6.36e-3 * 0.02);
  const double s = 1.2 / (1.25e7 * 0.283);
  const Case cases[] = {
      {"static shear beam: no soil, mass or axial force", {ei, s, 0, 0, 0.0, 0.0, 0, 4}, 30},
      {"no axial force, springs and mass", {ei, s, 0.69, 4.4e-3, Z(4.0e4, 8.0e3), Z(2.0e3, 3.0e2), 0, 4}, 30},
      {"axial force 2 MN", {ei, s, 0.69, 4.4e-3, Z(4.0e4, 8.0e3), Z(2.0e3, 3.0e2), 2.0e3, 4}, 30},
      {"axial force 20 MN, soft soil", {ei, s, 0.69, 4.4e-3, Z(2.0e3, 1.0e3), 0.0, 2.0e4, 4}, 10},
      {"axial force, no soil, above a resonance", {ei, s, 0.69, 4.4e-3, 0.0, 0.0, 1.0e3, 4}, 900},
      {"steel pipe, stiff soil, thick shear", {Z(2.1e8 * 1.2e-4, 0), 4.0 / (8.1e7 * 8.0e-3), 0.06, 1e-5,
                                               Z(3.0e5, 6.0e4), Z(1.0e3, 0), 3.0e3, 6}, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LateralElement e = lateral_element(c.beam, c.omega);
    // Two refinements of the mesh, extrapolated: the model converges as the square of the
    // element length.
    M4 coarse, fine;
    fe_member(c.beam, c.omega, 10, coarse);
    fe_member(c.beam, c.omega, 11, fine);
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 4; ++col) {
        const Z fe = (4.0 * fine[r][col] - coarse[r][col]) / 3.0;
        const double scale = std::sqrt(std::abs(e.k[r][r]) * std::abs(e.k[col][col]));
        EXPECT_LT(std::abs(e.k[r][col] - fe), 1e-7 * scale) << "entry " << r << "," << col << ": "
                                                            << e.k[r][col] << " against " << fe;
      }
  }
}

// Without soil and mass an element under an axial force carries no end forces when it moves
// rigidly sideways, and its end moments under a rigid rotation balance the P-delta couple.
TEST(PileElements, BeamColumnWithoutSoilIsFreeUnderRigidTranslation) {
  for (double n : {0.0, 2.0e3, 2.0e4}) {
    SCOPED_TRACE("N " + std::to_string(n));
    const BeamColumn b{Z(1.9e5, 3.8e3), 1.2 / (1.25e7 * 0.283), 0, 0, 0.0, 0.0, n, 4};
    const LateralElement e = lateral_element(b, 50);
    const double scale = std::abs(e.k[1][1]);
    for (int r = 0; r < 4; ++r) EXPECT_LT(std::abs(e.k[r][0] + e.k[r][2]), 1e-9 * scale) << "row " << r;
  }
}

}  // namespace
