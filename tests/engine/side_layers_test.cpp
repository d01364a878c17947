// The side-layer matrix: the exact rocking integral over a layer's thickness, the levels of the
// layers accumulated in order, layers that add nothing, symmetry and dissipation.
#include "engine/impedance/side_layers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "engine/impedance/half_space.hpp"

namespace {

using namespace korval::engine;

constexpr Real kG = 9.81f;
constexpr Real kOmega = 60;
const EquivalentRadii kRadii = rectangular_radii(4, 2.5f);

// A medium-stiff clay, 1.5 m thick, with or without a weakened zone beside the footing.
SoilLayer clay(Real thickness, Real weak_thickness = 0) {
  SoilLayer l;
  l.thickness = thickness, l.vs = 180, l.unit_weight = 18.5f, l.poisson = 0.4f, l.damping = 0.05f;
  l.weak = {0.5f, 0.4f, 0.1f, weak_thickness};
  return l;
}

void expect_matrices_near(const Matrix6& a, const Matrix6& b, double tol) {
  double scale = 0;
  for (const Cplx& c : b.a) scale = std::max(scale, double(std::abs(c)));
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      EXPECT_LE(std::abs(a(i, j) - b(i, j)), tol * scale) << "(" << i << "," << j << "): " << a(i, j) << " vs " << b(i, j);
}

// One layer of thickness h whose first face lies at the base, under a centre of gravity at
// height H with eccentricities X, Y: the rocking entry is the sliding reaction integrated over
// the thickness, G h Su (h^2/3 + e^2 - e h) with e = H, plus the layer's own rocking and the
// vertical reaction times the eccentricity squared. The mid-level lever alone would miss
// G h Su h^2 / 12.
TEST(SideLayers, RockingEntryIsTheExactIntegralOverTheLayer) {
  const Real h = 1.5f, H = 0.9f, X = 0.3f, Y = -0.2f;
  const SoilLayer l = clay(h);
  const Matrix6 k = side_layer_matrix({&l, 1}, kRadii, kG, kOmega, X, Y, H, {});
  const double G = shear_modulus(l.unit_weight, l.vs, kG);
  const SideReactions s = side_reactions(kOmega * kRadii.r0 / l.vs, l.poisson, l.damping, l.weak, kRadii, {});
  using Z = std::complex<double>;
  const double e = H, integral = h * h / 3.0 + e * e - e * h;
  const Z rock_x = G * h * (Z(s.psi_x) * double(kRadii.rx * kRadii.rx) + Z(s.su) * integral + Z(s.sw) * double(Y * Y));
  const Z rock_y = G * h * (Z(s.psi_y) * double(kRadii.ry * kRadii.ry) + Z(s.su) * integral + Z(s.sw) * double(X * X));
  EXPECT_LE(std::abs(Z(k(4, 4)) - rock_x), 1e-5 * std::abs(rock_x));
  EXPECT_LE(std::abs(Z(k(5, 5)) - rock_y), 1e-5 * std::abs(rock_y));
  const double mid_level_only = std::abs(G * h * Z(s.su) * (h * h / 12.0));
  EXPECT_GT(mid_level_only, 100 * 1e-5 * std::abs(rock_x));
  // The translations and their coupling use the mid-level, h/2 above the base.
  EXPECT_LE(std::abs(Z(k(1, 5)) - G * h * Z(s.su) * double(h / 2 - H)), 1e-5 * std::abs(G * h * Z(s.su)));
  EXPECT_LE(std::abs(Z(k(6, 6)) - G * h * (Z(s.eta) * double(kRadii.rt * kRadii.rt) + Z(s.su) * double(X * X + Y * Y))),
            1e-5 * std::abs(Z(k(6, 6))));
}

// The rocking integral is additive: a layer cut into n slices of the same soil gives the same
// matrix, whatever n, only if every slice sits at its own level and takes its own exact
// integral. Holds with and without a weakened zone.
TEST(SideLayers, ThinLayersOfOneSoilMakeOneThickLayer) {
  for (Real weak : {0.0f, 0.4f}) {
    const SoilLayer thick = clay(3, weak);
    const Matrix6 one = side_layer_matrix({&thick, 1}, kRadii, kG, kOmega, 0.4f, 0.1f, 2.2f, {});
    for (int n : {2, 7, 30}) {
      SCOPED_TRACE("weak " + std::to_string(weak) + ", slices " + std::to_string(n));
      const std::vector<SoilLayer> slices(n, clay(3.0f / n, weak));
      expect_matrices_near(side_layer_matrix(slices, kRadii, kG, kOmega, 0.4f, 0.1f, 2.2f, {}), one, 2e-5);
    }
  }
}

// A layer without soil (Vs = 0) or without thickness adds nothing, but a layer without soil
// still lifts the layers above it: they act as if the centre of gravity were that much lower.
TEST(SideLayers, LayersWithoutSoilOrThicknessAddNothing) {
  const SoilLayer l = clay(1.2f);
  SoilLayer empty = clay(0.7f), flat = clay(0);
  empty.vs = 0;
  const Matrix6 alone = side_layer_matrix({&l, 1}, kRadii, kG, kOmega, 0.2f, 0.3f, 1.5f, {});
  for (const SoilLayer& nothing : {empty, flat})
    EXPECT_EQ(side_layer_matrix({&nothing, 1}, kRadii, kG, kOmega, 0.2f, 0.3f, 1.5f, {}).a[0], Cplx{});
  const SoilLayer after_flat[] = {flat, l};
  expect_matrices_near(side_layer_matrix(after_flat, kRadii, kG, kOmega, 0.2f, 0.3f, 1.5f, {}), alone, 1e-6);
  const SoilLayer after_empty[] = {empty, l};
  expect_matrices_near(side_layer_matrix(after_empty, kRadii, kG, kOmega, 0.2f, 0.3f, 1.5f, {}),
                       side_layer_matrix({&l, 1}, kRadii, kG, kOmega, 0.2f, 0.3f, 0.8f, {}), 1e-6);
}

// The soil stores and dissipates energy whatever the motion of the footing: the added matrix is
// symmetric (reciprocity), and its real and imaginary parts are positive definite at low
// frequency (the imaginary part at every frequency).
TEST(SideLayers, MatrixIsSymmetricAndDissipative) {
  const SoilLayer layers[] = {clay(0.8f), clay(1.1f, 0.3f), clay(0.6f)};
  std::mt19937 random(7);
  std::normal_distribution<double> normal;
  for (Real omega : {2.0f, 60.0f, 400.0f}) {
    SCOPED_TRACE(omega);
    const Matrix6 k = side_layer_matrix(layers, kRadii, kG, omega, 0.6f, -0.4f, 1.8f, {});
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j < i; ++j)
        EXPECT_LE(std::abs(k(i, j) - k(j, i)), 1e-6f * std::abs(k(i, j))) << i << "," << j;
    for (int trial = 0; trial < 200; ++trial) {
      double v[6], re = 0, im = 0;
      for (double& c : v) c = normal(random);
      for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) re += v[i - 1] * k(i, j).real() * v[j - 1], im += v[i - 1] * k(i, j).imag() * v[j - 1];
      EXPECT_GT(im, 0);
      if (omega < 10) {
        EXPECT_GT(re, 0);
      }
    }
  }
}

}  // namespace
