// Plane-strain soil reactions of a layer on a rigid cylinder: the static and high-frequency
// limits of an infinite medium, the low-frequency and cut-off rules, incompressible soil, the
// weakened annulus against a static elastic solution, against its limiting cases and against the
// plain sums of its series, and the reactions asked for alone.
#include "engine/impedance/side_reaction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "engine/impedance/bessel.hpp"

namespace {

using namespace korval::engine;
using Z = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;
const EquivalentRadii kCircle{1, 1, 1, 1};
const WeakZone kNone{};
constexpr CutOffFlags kNoFlags{};

WeakZone zone(Real modulus_ratio, Real damping, Real thickness) { return {modulus_ratio, 0.3f, damping, thickness}; }

void expect_near(Cplx value, Z expected, double tol, const std::string& what) {
  EXPECT_LE(std::abs(Z(value) - expected), tol * std::abs(expected))
      << what << ": " << value << " vs " << expected;
}

void expect_all_near(const SideReactions& a, const SideReactions& b, double tol) {
  expect_near(a.su, Z(b.su), tol, "su");
  expect_near(a.sw, Z(b.sw), tol, "sw");
  expect_near(a.psi_x, Z(b.psi_x), tol, "psi_x");
  expect_near(a.psi_y, Z(b.psi_y), tol, "psi_y");
  expect_near(a.eta, Z(b.eta), tol, "eta");
}

// A rigid cylinder twisted by phi in an infinite medium carries 4 pi G r^2 phi per unit length
// (shear stress 2 G phi on its face); tilted by psi (vertical displacement psi x), it carries
// pi G r^2 psi (the static antiplane dipole). With material damping G becomes G (1 + iD).
// A weak zone of the outer soil itself has the same limits.
TEST(SideReactions, StaticRockingAndTorsionAreThoseOfTheInfiniteMedium) {
  for (Real damping : {0.0f, 0.1f})
    for (const WeakZone& weak : {kNone, zone(1, damping, 0.5f)}) {
      SCOPED_TRACE("D " + std::to_string(damping) + ", zone " + std::to_string(weak.thickness));
      const SideReactions s = side_reactions(1e-5f, 0.3f, damping, weak, {1, 2, 0.5f, 3}, kNoFlags);
      expect_near(s.eta, 4 * kPi * Z(1, damping), 1e-6, "torsion");
      expect_near(s.psi_x, kPi * Z(1, damping), 1e-6, "rocking x");
      expect_near(s.psi_y, kPi * Z(1, damping), 1e-6, "rocking y");
    }
}

// At high frequency the cylinder radiates plane waves: the vertical reaction tends to the
// dashpot of shear waves on its circumference, 2 pi rho Vs r omega, and the horizontal one to
// pi rho (Vp + Vs) r omega; in units of G: 2 pi i a and pi i a (1 + Vp/Vs). Corrections are of
// order 1/a.
TEST(SideReactions, HighFrequencyLimitIsPlaneWaveRadiation) {
  const Real a0 = 400;
  for (Real nu : {0.0f, 0.3f, 0.45f}) {
    SCOPED_TRACE(nu);
    const SideReactions s = side_reactions(a0, nu, 0, kNone, kCircle, kNoFlags);
    const double vp_over_vs = std::sqrt(2 * (1 - nu) / (1 - 2 * nu));
    expect_near(s.sw, Z(0, 2 * kPi * a0), 2e-3, "vertical");
    expect_near(s.su, Z(0, kPi * a0 * (1 + vp_over_vs)), 2e-2, "horizontal");
  }
}

// Rocking and torsion are evaluated at their own radius: a0 rx / r0 and a0 rt / r0.
TEST(SideReactions, RockingAndTorsionUseTheirOwnRadii) {
  const SideReactions s = side_reactions(0.8f, 0.3f, 0.05f, kNone, {1, 2, 0.5f, 3}, kNoFlags);
  expect_near(s.psi_x, Z(side_reactions(1.6f, 0.3f, 0.05f, kNone, kCircle, kNoFlags).psi_x), 1e-6, "rocking x");
  expect_near(s.psi_y, Z(side_reactions(0.4f, 0.3f, 0.05f, kNone, kCircle, kNoFlags).psi_y), 1e-6, "rocking y");
  expect_near(s.eta, Z(side_reactions(2.4f, 0.3f, 0.05f, kNone, kCircle, kNoFlags).eta), 1e-6, "torsion");
  EXPECT_NE(s.psi_x, s.psi_y);
}

TEST(SideReactions, LowFrequencyRulesOfTheHorizontalAndVerticalValues) {
  const Real nu = 0.35f, D = 0.08f;
  auto at = [&](Real a0) { return side_reactions(a0, nu, D, kNone, kCircle, kNoFlags); };
  const SideReactions held = at(0.3f);
  const double w005 = at(0.05f).sw.real() / 1;  // real part of Sw(0.05)
  // The horizontal stiffness is held below 0.3; its damping ramps from the material value.
  for (Real a0 : {1e-6f, 0.1f, 0.2f, 0.2999f}) {
    SCOPED_TRACE(a0);
    const Cplx su = at(a0).su;
    EXPECT_EQ(su.real(), held.su.real());
    const double ramp = a0 / 0.3;
    EXPECT_NEAR(su.imag(), D * held.su.real() * (1 - ramp) + ramp * held.su.imag(), 1e-6 * held.su.imag());
  }
  // The vertical stiffness is held below 0.05; the damping tends to D Re Sw(0.05) as a0 -> 0 and
  // jumps by a factor 3 at a0 = 0.1, where the ramp of 0.3 takes over.
  EXPECT_EQ(at(0.01f).sw.real(), w005);
  EXPECT_NEAR(at(1e-7f).sw.imag(), D * w005, 1e-5 * D * w005);
  const double just_below = at(0.1f - 1e-6f).sw.imag(), at_01 = at(0.1f).sw.imag();
  EXPECT_NEAR(just_below / at_01, 3, 1e-4);
  // Above 0.3 both are the closed forms, continuous in a0.
  EXPECT_NEAR(std::abs(at(0.3001f).su - held.su), 0, 1e-3 * std::abs(held.su));
  EXPECT_NEAR(std::abs(at(0.3001f).sw - held.sw), 0, 1e-3 * std::abs(held.sw));
}

TEST(SideReactions, CutOffFlagsChangeOnlyTheHorizontalAndVerticalDamping) {
  const Real nu = 0.3f, D = 0.05f;
  const double su03 = side_reactions(0.3f, nu, D, kNone, kCircle, kNoFlags).su.real();
  const double sw005 = side_reactions(0.05f, nu, D, kNone, kCircle, kNoFlags).sw.real();
  for (Real a0 : {0.02f, 0.2f, 1.0f, 4.0f}) {
    SCOPED_TRACE(a0);
    const SideReactions free = side_reactions(a0, nu, D, kNone, kCircle, kNoFlags);
    const SideReactions shear = side_reactions(a0, nu, D, kNone, kCircle, {true, false});
    const SideReactions compression = side_reactions(a0, nu, D, kNone, kCircle, {false, true});
    EXPECT_EQ(shear.su.real(), free.su.real());
    EXPECT_FLOAT_EQ(shear.su.imag(), D * su03);
    EXPECT_EQ(shear.sw, free.sw);
    EXPECT_EQ(compression.su, free.su);
    EXPECT_EQ(compression.sw.real(), free.sw.real());
    EXPECT_FLOAT_EQ(compression.sw.imag(), D * sw005);
    for (const SideReactions& s : {shear, compression}) {
      EXPECT_EQ(s.psi_x, free.psi_x);
      EXPECT_EQ(s.psi_y, free.psi_y);
      EXPECT_EQ(s.eta, free.eta);
    }
    // With a weak zone only the horizontal value knows the flags.
    const WeakZone weak = zone(0.5f, 0.1f, 0.3f);
    const SideReactions wf = side_reactions(a0, nu, D, weak, kCircle, kNoFlags);
    const SideReactions wc = side_reactions(a0, nu, D, weak, kCircle, {true, true});
    EXPECT_EQ(wc.sw, wf.sw);
    EXPECT_EQ(wc.psi_x, wf.psi_x);
    EXPECT_EQ(wc.eta, wf.eta);
  }
}

// From nu = 0.5 on the horizontal value is that of incompressible soil, which the compressible
// one approaches as nu -> 0.5 (linearly in 1 - 2 nu); with a weakened zone as well.
TEST(SideReactions, IncompressibleSoilIsTheLimitOfNuToOneHalf) {
  for (const WeakZone& weak : {kNone, zone(0.5f, 0.1f, 0.5f), zone(1, 0.05f, 0.05f)})
    for (Real a0 : {0.1f, 1.0f, 3.0f}) {
      SCOPED_TRACE("a0 " + std::to_string(a0) + ", zone " + std::to_string(weak.thickness));
      const Cplx incompressible = side_reactions(a0, 0.5f, 0.05f, weak, kCircle, kNoFlags).su;
      EXPECT_EQ(side_reactions(a0, 0.7f, 0.05f, weak, kCircle, kNoFlags).su, incompressible);
      ASSERT_TRUE(std::isfinite(std::abs(incompressible)));
      const double far = std::abs(side_reactions(a0, 0.499f, 0.05f, weak, kCircle, kNoFlags).su - incompressible);
      const double near = std::abs(side_reactions(a0, 0.49999f, 0.05f, weak, kCircle, kNoFlags).su - incompressible);
      EXPECT_LT(near, 3e-3 * std::abs(incompressible));
      EXPECT_LT(near, far / 30 + 1e-6 * std::abs(incompressible));
    }
}

TEST(SideReactions, NoFrequencyGivesNoReaction) {
  for (Real a0 : {0.0f, -1.0f, std::numeric_limits<Real>::quiet_NaN()})
    for (const WeakZone& weak : {kNone, zone(0.5f, 0.1f, 0.5f)}) {
      const SideReactions s = side_reactions(a0, 0.3f, 0.05f, weak, kCircle, {true, true});
      for (Cplx v : {s.su, s.sw, s.psi_x, s.psi_y, s.eta}) EXPECT_EQ(v, Cplx{});
    }
}

TEST(SideReactions, WeakZoneIgnoresTheRockingAndTorsionRadii) {
  const WeakZone weak = zone(0.4f, 0.1f, 0.6f);
  const SideReactions odd = side_reactions(1.2f, 0.3f, 0.05f, weak, {1, 2, 0.5f, 3}, kNoFlags);
  const SideReactions round = side_reactions(1.2f, 0.3f, 0.05f, weak, kCircle, kNoFlags);
  EXPECT_EQ(odd.psi_y, odd.psi_x);
  expect_all_near(odd, round, 0);
}

// A caller that asks for some of the reactions gets them to the bit as the full evaluation gives
// them, and 0 for the others: the single pile asks for the vertical and torsion values at one
// radius and for the lateral ones at others.
TEST(SideReactions, AskingForSomeReactionsChangesNoneOfThem) {
  const EquivalentRadii radii{1, 1.3f, 0.7f, 1.1f};
  for (const WeakZone& weak : {kNone, zone(0.5f, 0.1f, 0.5f), zone(0.2f, 0.05f, 1.7f)})
    for (Real a0 : {0.02f, 0.2f, 1.0f, 6.0f})
      for (CutOffFlags flags : {kNoFlags, CutOffFlags{true, true}}) {
        const SideReactions all = side_reactions(a0, 0.35f, 0.05f, weak, radii, flags);
        for (unsigned wanted = 1; wanted < kAllReactions; ++wanted) {
          SCOPED_TRACE("a0 " + std::to_string(a0) + ", zone " + std::to_string(weak.thickness) + ", asked " +
                       std::to_string(wanted) + ", cut-off " + std::to_string(flags.shear));
          const SideReactions some = side_reactions(a0, 0.35f, 0.05f, weak, radii, flags, wanted);
          const struct {
            unsigned reaction;
            Cplx got, full;
          } values[] = {{kHorizontalReaction, some.su, all.su},     {kVerticalReaction, some.sw, all.sw},
                        {kRockingReaction, some.psi_x, all.psi_x}, {kRockingReaction, some.psi_y, all.psi_y},
                        {kTorsionReaction, some.eta, all.eta}};
          for (const auto& v : values) EXPECT_EQ(v.got, (wanted & v.reaction) ? v.full : Cplx{}) << v.reaction;
        }
      }
}

// The graded-zone series of one mode as plainly written: every term e_0 .. e_100 kept, the
// function summed through e_100 and the slope n e_n through e_slopeTerms, Phi = slope / (theta W).
// Mode 0 is vertical, 1 rocking, 2 torsion. `largest` is the largest term met.
struct PlainSeries {
  Z phi;
  double largest;
};

PlainSeries plain_graded_phi(int mode, Z s, double theta, Z X) {
  const double B = 1 + theta, r = theta / B;
  const BesselPair k = scaled_bessel_k(B * s);
  const Z st = s * theta, sig = st * st;
  const Z p0[3][3] = {{-sig, 2 * r * sig, -r * r * sig},
                      {-r * r - sig, 2 * r * sig, r * r * (X - sig)},
                      {-r * r - sig, 2 * r * (sig - X), r * r * (3.0 * X - sig)}};
  const Z p2[5] = {0.0, -2 * r, r * r - X, 2 * r * X, -r * r * X};
  const Z p1[4] = {-r, r * r - 2.0 * X, 5 * r * X, -3 * r * r * X};
  Z e[103] = {};  // e[m + 2] = e_m, e_-2 = e_-1 = 0
  e[2] = mode == 0 ? k.order0 : k.order1;
  e[3] = mode == 0 ? st * k.order1 : r * k.order1 + st * k.order0;
  for (int n = 0; n + 2 <= 100; ++n) {
    const double m1 = n + 1, m0 = n, m_1 = n - 1, m_2 = n - 2;
    const Z c1 = p2[1] * (m1 * m0) + p1[0] * m1;
    const Z c0 = p2[2] * (m0 * m_1) + p1[1] * m0;
    const Z c_1 = p2[3] * (m_1 * m_2) + p1[2] * m_1;
    const Z c_2 = p2[4] * (m_2 * (n - 3.0)) + p1[3] * m_2;
    const Z* f = e + n;
    e[n + 4] = -1 / ((n + 2.0) * (n + 1.0)) *
               (c1 * f[3] + (c0 + p0[mode][0]) * f[2] + (c_1 + p0[mode][1]) * f[1] + (c_2 + p0[mode][2]) * f[0]);
  }
  Z w = 0, slope = 0;
  double largest = 0;
  for (int n = 0; n <= 100; ++n) {
    w += e[n + 2];
    if (n >= 1 && n <= (mode == 0 ? 100 : 20)) slope += double(n) * e[n + 2];
    largest = std::max(largest, std::abs(e[n + 2]));
  }
  return {slope / (theta * w), largest};
}

// The vertical, rocking and torsion values of a weakened zone are the plain sums of the series, to
// the bit, also at the high frequencies where the terms grow past 1e135 and are summed scaled
// down. (This file is compiled with the engine's rules of complex arithmetic.)
TEST(SideReactions, WeakZoneSeriesIsItsPlainSum) {
  const Real nu = 0.35f, D = 0.05f;
  int large = 0;
  for (const WeakZone& weak : {zone(0.5f, 0.1f, 0.5f), zone(0.2f, 0.05f, 1.7f), zone(1.5f, 0, 0.1f), zone(0.05f, 0.3f, 3)})
    for (Real a0 : {0.5f, 1.0f, 3.0f, 10.0f, 30.0f, 100.0f, 300.0f}) {
      SCOPED_TRACE("a0 " + std::to_string(a0) + ", zone " + std::to_string(weak.thickness));
      const double a = a0, theta = weak.thickness, B = 1 + theta;
      const Z gw = double(weak.modulus_ratio) * Z(1, weak.damping), X = 1.0 - gw / Z(1, D);
      auto wave_number = [&](double at) { return Z(0, 1) * at / std::sqrt(Z(1, D)); };
      const PlainSeries v = plain_graded_phi(0, wave_number(std::max(a * B, 0.05) / B), theta, X);
      const PlainSeries rocking = plain_graded_phi(1, wave_number(a), theta, X);
      const PlainSeries torsion = plain_graded_phi(2, wave_number(a), theta, X);
      const SideReactions s = side_reactions(a0, nu, D, weak, kCircle, kNoFlags);
      for (Cplx value : {s.sw, s.psi_x, s.eta})
        EXPECT_TRUE(std::isfinite(value.real()) && std::isfinite(value.imag())) << value;
      if (std::max({v.largest, rocking.largest, torsion.largest}) > 1e300) continue;  // the plain sum overflows
      large += std::max({v.largest, rocking.largest, torsion.largest}) > 0x1p450;
      EXPECT_EQ(s.sw, Cplx(2 * kPi * gw * v.phi));
      EXPECT_EQ(s.psi_x, Cplx(kPi * gw * rocking.phi));
      EXPECT_EQ(s.eta, Cplx(2 * kPi * gw * (1.0 + torsion.phi)));
    }
  EXPECT_GT(large, 0) << "no case reached the scaled summation";
}

// A zone equal to the outer soil (Gamma = 1) is where the graded-annulus series would divide by
// zero; the vertical, rocking and torsion values are there the closed forms of the outer soil at
// the cylinder (the annulus is then no different from it), and zones close to it approach them.
TEST(SideReactions, WeakZoneOfTheOuterSoilGivesTheOuterClosedForms) {
  const Real D = 0.05f;
  for (Real a0 : {0.3f, 1.0f, 4.0f}) {
    SCOPED_TRACE(a0);
    const SideReactions outer = side_reactions(a0, 0.3f, D, kNone, kCircle, kNoFlags);
    const SideReactions same = side_reactions(a0, 0.3f, D, zone(1, D, 0.5f), kCircle, kNoFlags);
    expect_near(same.sw, Z(outer.sw), 1e-6, "vertical");
    expect_near(same.psi_x, Z(outer.psi_x), 1e-6, "rocking");
    expect_near(same.eta, Z(outer.eta), 1e-6, "torsion");
    for (const WeakZone& close : {zone(1 - 1e-6f, D, 0.5f), zone(1 + 1e-6f, D, 0.5f), zone(1, D + 1e-6f, 0.5f)})
      expect_all_near(side_reactions(a0, 0.3f, D, close, kCircle, kNoFlags), same, 1e-5);
  }
}

// A vanishing zone leaves the soil as it is. The vertical slope series runs to x^100 and matches
// closely; rocking and torsion sum their slope only to x^20, which leaves (1 - Gamma)^10.
TEST(SideReactions, ThinWeakZoneTendsToTheSoilWithout) {
  for (Real a0 : {0.5f, 2.0f}) {
    SCOPED_TRACE(a0);
    const SideReactions outer = side_reactions(a0, 0.3f, 0.05f, kNone, kCircle, kNoFlags);
    const SideReactions thin = side_reactions(a0, 0.3f, 0.05f, zone(0.8f, 0.1f, 1e-5f), kCircle, kNoFlags);
    expect_near(thin.su, Z(outer.su), 1e-4, "horizontal");
    expect_near(thin.sw, Z(outer.sw), 1e-4, "vertical");
    expect_near(thin.psi_x, Z(outer.psi_x), 1e-5 + std::pow(0.2, 10), "rocking");
    expect_near(thin.eta, Z(outer.eta), 1e-5 + std::pow(0.2, 10), "torsion");
  }
}

// Static reaction of a rigid cylinder (radius 1) displaced by 1 inside an elastic annulus held at
// radius B, from the general static plane-strain field of the cos(theta) mode: a translation, a
// dipole and the two logarithmic and quadratic Michell terms. e2 = (lambda + 2G) / G; in units of G.
double static_annulus(double nu, double B) {
  const double e2 = 2 * (1 - nu) / (1 - 2 * nu);
  // Displacements U (radial, cos) and V (circumferential, sin) of the four fields at radius r.
  auto u = [&](int j, double r) {
    const double f[4] = {1, -1 / (r * r), (3 - e2) / 8 * r * r, (1 + e2) / 2 * std::log(r) + (1 - e2) / 2};
    return f[j];
  };
  auto v = [&](int j, double r) {
    const double f[4] = {-1, -1 / (r * r), (3 * e2 - 1) / 8 * r * r, -(1 + e2) / 2 * std::log(r)};
    return f[j];
  };
  double m[4][5];
  for (int j = 0; j < 4; ++j) m[0][j] = u(j, 1), m[1][j] = v(j, 1), m[2][j] = u(j, B), m[3][j] = v(j, B);
  m[0][4] = 1, m[1][4] = -1, m[2][4] = 0, m[3][4] = 0;
  for (int k = 0; k < 4; ++k) {
    int p = k;
    for (int i = k + 1; i < 4; ++i)
      if (std::abs(m[i][k]) > std::abs(m[p][k])) p = i;
    for (int j = 0; j < 5; ++j) std::swap(m[k][j], m[p][j]);
    for (int i = 0; i < 4; ++i)
      if (i != k) {
        const double f = m[i][k] / m[k][k];
        for (int j = 0; j < 5; ++j) m[i][j] -= f * m[k][j];
      }
  }
  double c[4];
  for (int k = 0; k < 4; ++k) c[k] = m[k][4] / m[k][k];
  const double dilatation = c[2] + c[3];
  const double du = 2 * c[1] + c[2] * (3 - e2) / 4 + c[3] * (1 + e2) / 2;
  const double dv = 2 * c[1] + c[2] * (3 * e2 - 1) / 4 - c[3] * (1 + e2) / 2;
  const double srr = (e2 - 2) * dilatation + 2 * du;
  const double srt = dv - (-1) - 1;
  return -kPi * (srr - srt);
}

// A weak zone of the outer soil, thin against the wavelength, acts as a static annulus in series
// with the outer soil beyond b: Su = 1 / (1 / Su_b + 1 / F_a), where the annulus reaction F_a is
// the system's 1.2 times the static one. nu = 0.5 is compared with the static field at
// nu = 0.5 - 1e-9.
TEST(SideReactions, ThinAnnulusIsTheStaticElasticAnnulusInSeries) {
  for (double nu : {0.0, 0.25, 0.4, 0.5})
    for (Real t : {0.1f, 0.2f}) {
      SCOPED_TRACE("nu " + std::to_string(nu) + ", t " + std::to_string(t));
      const Real a0 = 0.1f;  // the annulus is evaluated at 0.3 whatever a0
      const Real nu_soil = static_cast<Real>(nu);
      const Z outer(side_reactions(a0 * (1 + t), nu_soil, 0, kNone, kCircle, kNoFlags).su);
      const Z su(side_reactions(a0, nu_soil, 0, zone(1, 0, t), kCircle, kNoFlags).su);
      const Z annulus = su * outer / (outer - su);
      EXPECT_NEAR(annulus.real() / 1.2, static_annulus(std::min(nu, 0.5 - 1e-9), 1 + t), 2e-3 * annulus.real());
      EXPECT_NEAR(annulus.imag(), 0, 2e-3 * annulus.real());
    }
}

// The five reactions at frequencies between the limits, against values computed separately from
// the closed forms, the annulus system and the graded-zone series, with Bessel functions and
// series sums in 40 significant digits (mpmath). At a0 = 9.5 the arguments lie just past
// |z| = 9, where a 51-term asymptotic expansion of K0 and K1 would be off by about 2 percent
// (the vertical stiffness by 11 percent, the torsion stiffness by 6 percent).
TEST(SideReactions, MatchAnIndependentEvaluationBetweenTheLimits) {
  struct Case {
    const char* what;
    Real a0, nu, damping;
    WeakZone weak;
    EquivalentRadii radii;
    CutOffFlags flags;
    Z su, sw, psi_x, psi_y, eta;
  } cases[] = {
      {"no zone, a0 0.7", 0.7f, 0.35f, 0.05f, kNone, {1, 1.3f, 0.7f, 1.1f}, kNoFlags,
       {3.86586585, 7.4162598}, {2.56707214, 5.04772486}, {2.11532054, 2.31333589}, {2.5222062, 1.01214083},
       {10.7374928, 4.03782066}},
      {"no zone, a0 9.5", 9.5f, 0.25f, 0.02f, kNone, {1, 0.8f, 1.2f, 1}, kNoFlags,
       {3.71170698, 81.8673211}, {2.53389613, 59.8370524}, {1.35619882, 23.7578163}, {1.22463407, 35.7454045},
       {8.86066016, 59.6382317}},
      {"zone, a0 1.5", 1.5f, 0.4f, 0.05f, zone(0.4f, 0.1f, 0.3f), {1, 1.3f, 0.7f, 1.1f}, kNoFlags,
       {9.35016369, 14.0369034}, {3.59613607, 8.73392927}, {1.91267618, 3.73505915}, {1.91267618, 3.73505915},
       {8.98259669, 6.7820677}},
      {"zone, a0 0.2, both cut-off flags", 0.2f, 0.3f, 0.05f, zone(0.6f, 0.08f, 0.5f), kCircle, {true, true},
       {2.98245133, 0.16003395}, {2.07588247, 1.23809864}, {2.6123434, 0.314140597}, {2.6123434, 0.314140597},
       {10.7368522, 0.910957723}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SideReactions s = side_reactions(c.a0, c.nu, c.damping, c.weak, c.radii, c.flags);
    expect_near(s.su, c.su, 2e-6, "su");
    expect_near(s.sw, c.sw, 2e-6, "sw");
    expect_near(s.psi_x, c.psi_x, 2e-6, "psi_x");
    expect_near(s.psi_y, c.psi_y, 2e-6, "psi_y");
    expect_near(s.eta, c.eta, 2e-6, "eta");
  }
}

TEST(SideReactions, ZoneWithoutStiffnessTransmitsNothing) {
  for (Real ratio : {0.0f, -0.5f}) {
    const SideReactions s = side_reactions(1, 0.3f, 0.05f, zone(ratio, 0.1f, 0.5f), kCircle, kNoFlags);
    for (Cplx v : {s.su, s.sw, s.psi_x, s.psi_y, s.eta}) EXPECT_EQ(v, Cplx{});
  }
}

// Finite for every admissible layer and zone up to a0 = 1e4, where the series of a thick zone
// grows far past the range of double before it decays.
TEST(SideReactions, FiniteOverTheRangeOfLayersAndZones) {
  for (Real a0 : {1e-4f, 0.05f, 0.3f, 2.0f, 15.0f, 60.0f, 1e3f, 1e4f})
    for (Real nu : {0.0f, 0.33f, 0.4999f, 0.5f})
      for (Real D : {0.0f, 0.05f, 0.5f})
        for (const WeakZone& weak : {kNone, zone(0.999f, 0.0f, 0.01f), zone(0.3f, 0.2f, 1.0f), zone(0.02f, 1.0f, 3.0f),
                                     zone(0.2f, 0.05f, 1.7f)}) {
          const SideReactions s = side_reactions(a0, nu, D, weak, {1, 1.3f, 0.7f, 1.1f}, {true, false});
          for (Cplx v : {s.su, s.sw, s.psi_x, s.psi_y, s.eta})
            EXPECT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag()))
                << a0 << " " << nu << " " << D << " " << weak.modulus_ratio << ": " << v;
        }
}

}  // namespace
