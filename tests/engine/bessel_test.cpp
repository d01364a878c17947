// The modified Bessel functions against double-precision quadratures of their integral
// representations, over the arguments i a / sqrt(1 + iD) of viscoelastic layers (and the
// steeper ones of a weakened zone), across the changes of method, and against the Wronskian.
#include "engine/impedance/bessel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <utility>

namespace {

using korval::engine::BesselPair;
using korval::engine::CplxD;
using korval::engine::scaled_bessel_i;
using korval::engine::scaled_bessel_ik;
using korval::engine::scaled_bessel_k;
using korval::engine::ScaledBessel;

constexpr double kPi = 3.14159265358979323846;
const CplxD kI{0, 1};

// Composite Simpson rule of f over [a, b] with n (even) intervals.
template <class F>
CplxD simpson(F f, double a, double b, int n) {
  const double h = (b - a) / n;
  CplxD sum = f(a) + f(b);
  for (int k = 1; k < n; ++k) sum += (k % 2 ? 4.0 : 2.0) * f(a + k * h);
  return sum * h / 3.0;
}

// e^z K_n(z) from K_n(z) = sqrt(pi) (z/2)^n / Gamma(n + 1/2) int_1^inf e^(-z t) (t^2 - 1)^(n - 1/2) dt
// with the path turned to t = 1 + v^2 e^(-i arg z), along which e^(-z t) decays like a real
// Gaussian whatever arg z in [0, pi/2]: no oscillation, no cancellation.
CplxD quadrature_k(CplxD z, int n) {
  const double r = std::abs(z);
  const CplxD turn = std::polar(1.0, -std::arg(z));
  const CplxD half_turn = std::polar(1.0, -std::arg(z) / 2);
  const double end = std::sqrt(60 / r);
  if (n == 0)
    return 2.0 * half_turn *
           simpson([&](double v) { return std::exp(-r * v * v) / std::sqrt(2.0 + v * v * turn); }, 0, end, 40000);
  return 2.0 * z * turn * half_turn *
         simpson([&](double v) { return v * v * std::exp(-r * v * v) * std::sqrt(2.0 + v * v * turn); }, 0, end, 40000);
}

// e^-Re(z) I_n(z) = (1/pi) int_0^pi e^(z cos t - Re z) cos(n t) dt; the trapezoidal rule is
// spectrally accurate for this periodic integrand.
CplxD quadrature_i(CplxD z, int n) {
  const int m = 4000;
  CplxD sum = 0;
  for (int k = 0; k <= m; ++k) {
    const double t = kPi * k / m;
    sum += (k == 0 || k == m ? 0.5 : 1.0) * std::exp(z * std::cos(t) - z.real()) * std::cos(n * t);
  }
  return sum / double(m);
}

std::string text(CplxD z) {
  std::ostringstream o;
  o << "z = " << z << ", |z| = " << std::abs(z);
  return o.str();
}

void expect_close(CplxD value, CplxD reference, double tol) {
  EXPECT_LE(std::abs(value - reference), tol * std::abs(reference)) << value << " vs " << reference;
}

// Moduli on both sides of the changes of method (4 and 8) and of |z| = 9, where the textbook
// switch to the asymptotic expansion fails, up to the large arguments of a soft weakened zone.
constexpr double kModuli[] = {1e-3, 0.05, 0.3, 1, 2.5, 3.99, 4.01, 5, 7.99, 8.01, 8.9, 9, 9.05,
                              9.5, 10, 11, 12, 15, 17, 20, 30, 45, 80};

TEST(Bessel, MatchQuadratureAlongTheWaveNumbersOfViscoelasticLayers) {
  // arg z = pi/2 - atan(D)/2 for the layer's own wave number; pi/4 is the limit of a zone whose
  // damping far exceeds the layer's, nearly reached with D = 30.
  for (double damping : {0.0, 0.01, 0.05, 0.3, 1.0, 30.0})
    for (double modulus : kModuli) {
      const CplxD z = kI * modulus / std::sqrt(CplxD(1, damping));
      SCOPED_TRACE(text(z));
      const BesselPair k = scaled_bessel_k(z), i = scaled_bessel_i(z);
      // Both kinds at once are the same values, to the bit.
      const ScaledBessel both = scaled_bessel_ik(z);
      for (auto [once, alone] : {std::pair{both.i.order0, i.order0}, {both.i.order1, i.order1},
                                 {both.k.order0, k.order0}, {both.k.order1, k.order1}})
        EXPECT_EQ(once, alone);
      expect_close(k.order0, quadrature_k(z, 0), 1e-11);
      expect_close(k.order1, quadrature_k(z, 1), 1e-11);
      expect_close(i.order0, quadrature_i(z, 0), 1e-11);
      // I1 vanishes like z/2 at the origin: compare it against the size of I0 there.
      EXPECT_LE(std::abs(i.order1 - quadrature_i(z, 1)), 1e-11 * std::abs(i.order0));
    }
}

TEST(Bessel, RealArgumentsAgreeWithTabulatedValues) {
  // Values of the standard tables, to ten digits.
  struct Case {
    double x, k0, k1, i0, i1;
  };
  const Case cases[] = {
      {1.0, 0.4210244382, 0.6019072302, 1.266065878, 0.5651591040},
      {10.0, 1.778006232e-5, 1.864877345e-5, 2815.716628, 2670.988304},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const BesselPair k = scaled_bessel_k(c.x), i = scaled_bessel_i(c.x);
    EXPECT_NEAR(k.order0.real() * std::exp(-c.x), c.k0, 1e-9 * c.k0);
    EXPECT_NEAR(k.order1.real() * std::exp(-c.x), c.k1, 1e-9 * c.k1);
    EXPECT_NEAR(i.order0.real() * std::exp(c.x), c.i0, 1e-9 * c.i0);
    EXPECT_NEAR(i.order1.real() * std::exp(c.x), c.i1, 1e-9 * c.i1);
    EXPECT_EQ(k.order0.imag(), 0);
    EXPECT_EQ(i.order0.imag(), 0);
  }
}

// I0 K1 + I1 K0 = 1/z holds for every argument; in scaled form the right side is e^(i Im z) / z.
// It checks the extreme moduli that no quadrature reaches cheaply.
TEST(Bessel, WronskianHoldsAtExtremeModuli) {
  for (double modulus : {1e-8, 1e-4, 200.0, 3000.0})
    for (double phi : {0.0, kPi / 4, 1.2, kPi / 2}) {
      const CplxD z = std::polar(modulus, phi);
      SCOPED_TRACE(text(z));
      const BesselPair k = scaled_bessel_k(z), i = scaled_bessel_i(z);
      const CplxD w = (i.order0 * k.order1 + i.order1 * k.order0) * z / std::polar(1.0, z.imag());
      EXPECT_NEAR(std::abs(w - 1.0), 0, 1e-11);
    }
}

}  // namespace
