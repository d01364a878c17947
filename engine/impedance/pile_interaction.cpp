/*
 * Computes the pile-soil-pile interaction factors of a group from curve fits.
 * interaction_parameters reduces the model to pile and soil ratios. static_vertical_factor and
 * static_lateral_factors evaluate fits of those ratios at a spacing ratio. prepare_pairs turns
 * pile positions into spacing ratios and pair angles, and evaluates the static factors once per
 * distinct spacing. dynamic_curves evaluates the frequency fits at spacing ratios 2, 5 and 10 for
 * one dimensionless frequency. dynamic_vertical_factor and dynamic_lateral_factors interpolate
 * those fits in spacing and multiply a static factor by a complex amplitude and phase term,
 * allocating nothing.
 */
#include "engine/impedance/pile_interaction.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/impedance/pile_group.hpp"

namespace korval::engine {
namespace {

// The value of pi of the interaction model and of batter angles in degrees; the system's own.
constexpr Real kPi = 3.1415927f;
// Stands for an unbounded ratio when the modulus it divides by is zero; the system's own.
constexpr Real kUnbounded = 1.0e8f;

Real clamp(Real v, Real lo, Real hi) { return std::min(std::max(v, lo), hi); }

// E = 2 (1 + nu) G with G = unit weight x vs^2 / g; the velocity is passed apart from the layer so
// the tip modulus can use the tip velocity with the last layer's soil.
Real young_modulus(const SoilLayer& s, Real vs, Real g) { return 2 * (1 + s.poisson) * s.unit_weight * vs * vs / g; }

Real mean_radius(const Element& e) { return (e.radius_x + e.radius_y) / 2; }

// Value at spacing ratio S from the values at 2, 5 and 10: linear on [2, 5], also below 2, and on
// [5, 10], also above 10.
Real across_spacings(const Real v[3], Real s) {
  // Example with v = {0.5, 0.3, 0.2}: S = 3.5 gives 0.5 + 1.5/3 x (-0.2) = 0.4; S = 1 extrapolates
  // to about 0.567; S = 15 gives 0.3 + 2 x (-0.1) = 0.1.
  if (s <= 5) return v[0] + (s - 2) / 3 * (v[1] - v[0]);
  return v[1] + (s - 5) / 5 * (v[2] - v[1]);
}

// --- Static lateral factors -------------------------------------------------------------------

// alpha_k = coefficient K_R^exponent (1/S)^power along (0 degrees) and across (90 degrees).
struct LateralFit {
  Real coefficient, exponent, power;
};
// Rows are k = alpha_1, alpha_2, alpha_3; kAcross has the same layout.
constexpr LateralFit kAlong[3] = {{0.41f, 0.095f, 0.725f}, {0.174f, 0.163f, 1.095f}, {0.067f, 0.202f, 1.24f}};
constexpr LateralFit kAcross[3] = {{0.203f, 0.134f, 0.838f}, {0.05f, 0.25f, 1.315f}, {0.02f, 0.271f, 1.42f}};

Real lateral_fit(const LateralFit& f, Real flexibility, Real q) {
  return f.coefficient * std::pow(flexibility, f.exponent) * std::pow(q, f.power);
}

// --- Static vertical factor -------------------------------------------------------------------

// What every curve of the vertical factor needs at one spacing.
struct VerticalArguments {
  // lambda = log10 K, u = 3 - lambda and v = lambda - 2; q is 1/S capped at 0.3.
  Real s, ln_s, q, lambda, u, v, tau;
  bool near;  // S <= 10
};

// Floating value B, end-bearing value Eb' and taper factor T of one curve, and its base weight
// rho's slope on log10(Eb/Es).
struct CurveValues {
  Real floating, end_bearing, taper, rho_slope;
};

// t is tau - 1 clamped at 0, so an untapered pile (tau = 1) gets the factor 1 whatever the other
// arguments.
Real taper_factor(Real peak, Real b1, Real b2, Real q, Real w, Real t) {
  return 1 + (peak - (b1 - b2 * q) * q) * w * t;
}

CurveValues curve_10(const VerticalArguments& x) {
  // Each curve clamps u and v to its own range. near picks the ln S forms up to S = 10 and the q
  // forms beyond.
  const Real u = clamp(x.u, 0, 2), v = std::max(x.v, -1.0f);
  // The end-bearing weight e is held at 0 or above, so the end-bearing value never turns negative
  // through it.
  const Real e = std::max(1 - 0.9f * v, 0.0f);
  const Real w = clamp(0.4f + 0.2f * x.lambda, 0, 1), t = clamp(x.tau - 1, 0, 2);
  CurveValues c{};
  if (x.near) {
    c.floating = (0.72f - 0.244f * x.ln_s) * (1 - ((0.06f + 0.005f * x.s) - (0.002f * x.s - 0.105f) * u) * u);
    c.end_bearing = (0.123f - 0.052f * x.ln_s) * e;
  } else {
    c.floating = (1.8f - 2 * x.q) * x.q * (1 - (0.465f - 2.7f * x.q) * u);
    c.end_bearing = 0.0327f * x.q * e;
  }
  c.taper = taper_factor(1, 3.28f, 5.53f, x.q, w, t);
  c.rho_slope = 0.4f;
  return c;
}

CurveValues curve_25(const VerticalArguments& x) {
  const Real u = clamp(x.u, -0.28f, 1.73f), v = std::max(x.v, -0.3f);
  const Real e = std::max(1 - 0.72f * v, 0.0f);
  const Real w = clamp(0.45f * (x.lambda - 1), 0, 1), t = clamp(x.tau - 1, 0, 1);
  CurveValues c{};
  if (x.near) {
    c.floating = (0.712f - 0.19f * x.ln_s) * (1 - (0.255f + 0.0125f * x.s) * u);
    c.end_bearing = (0.32f - 0.11f * x.ln_s) * e;
  } else {
    c.floating = (3.765f - 10.2f * x.q) * x.q * (1 - 0.38f * u);
    c.end_bearing = (0.29f + 3.8f * x.q) * x.q * e;
  }
  c.taper = taper_factor(0.78f, 3.78f, 6.57f, x.q, w, t);
  c.rho_slope = 0.5f;
  return c;
}

CurveValues curve_50(const VerticalArguments& x) {
  const Real u = clamp(x.u, -1.32f, 1.27f), v = clamp(x.v, -0.14f, 1);
  Real e = x.near ? 1 - (0.65f - 0.015f * x.s) * v : 1 - 0.5f * v;
  // Above lambda = 3 the weight shrinks linearly to 0 at lambda = 4, and the max below keeps it
  // there.
  if (x.lambda > 3) e *= 4 - x.lambda;
  e = std::max(e, 0.0f);
  const Real w = clamp(0.58f * (x.lambda - 1.75f), 0, 1), t = clamp(x.tau - 1, 0, 1);
  CurveValues c{};
  if (x.near) {
    c.floating = (0.638f - 0.154f * x.ln_s) * (1 - (0.14f + 0.019f * x.s) * u);
    c.end_bearing = (0.511f - 0.154f * x.ln_s) * e;
  } else {
    c.floating = (4.4f - 15.6f * x.q) * x.q * (1 - (0.47f - 1.4f * x.q) * u);
    c.end_bearing = (1.88f - 3.2f * x.q) * x.q * e;
  }
  c.taper = taper_factor(0.37f, 1.51f, 2.81f, x.q, w, t);
  c.rho_slope = 0.5f;
  return c;
}

CurveValues curve_100(const VerticalArguments& x) {
  const Real u = clamp(x.u, -1.3f, 1.0f), v = clamp(x.v, -0.3f, 1);
  Real e = x.near ? 1 - (0.31f - 0.024f * x.s) * v : 1 - 0.07f * v;
  // Here the weight reaches 0 at lambda = 4.2.
  if (x.lambda > 3) e *= (4.2f - x.lambda) / 1.2f;
  e = std::max(e, 0.0f);
  const Real w = clamp(0.58f * (x.lambda - 1.75f), 0, 1), t = clamp(x.tau - 1, 0, 1);
  CurveValues c{};
  if (x.near) {
    c.floating = (0.522f - 0.11f * x.ln_s) * (1 - ((0.092f + 0.032f * x.s) - (0.195f - 0.0035f * x.s) * u) * u);
    c.end_bearing = (0.57f - 0.171f * x.ln_s) * e;
  } else {
    c.floating = (4.63f - 19.4f * x.q) * x.q * (1 - ((0.658f - 2.46f * x.q) - (0.076f + 0.84f * x.q) * u) * u);
    c.end_bearing = (2.04f - 2.8f * x.q) * x.q * e;
  }
  c.taper = taper_factor(0.37f, 1.51f, 2.81f, x.q, w, t);
  c.rho_slope = 0.5f;
  return c;
}

// One curve's factor: the tapered floating value moved towards the end-bearing value as the
// soil below the tips stiffens (epsilon = max(log10(Eb/Es), 0)).
Real curve_factor(const CurveValues& c, Real epsilon) {
  // rho is capped at 1, so the result stays between the tapered floating value and the end-bearing
  // value. Example: slope 0.5 and Eb = 10 Es give epsilon 1 and rho 0.5, midway between them.
  const Real rho = std::min(c.rho_slope * epsilon, 1.0f);
  const Real tb = c.taper * c.floating;
  return tb - (tb - c.end_bearing) * rho;
}

// --- Dynamic factors --------------------------------------------------------------------------

// A polynomial in a up to a first break, then straight lines from each break on.
struct PhaseFit {
  // Unlisted coefficients are zero. Phases are evaluated at a <= 1, so a fit that keeps the
  // default break1 = 2 never leaves its polynomial.
  Real poly[4];
  Real break1 = 2, at1 = 0, slope1 = 0;
  Real break2 = 2, at2 = 0, slope2 = 0;
};

Real polynomial(const Real* c, int terms, Real a) {
  Real v = 0;
  // Horner's rule over ascending coefficients c[0] + c[1] a + ...; zero-padded rows can be read
  // with 5 terms.
  for (int k = terms - 1; k >= 0; --k) v = v * a + c[k];
  return v;
}

Real phase(const PhaseFit& f, Real a) {
  if (a <= f.break1) return polynomial(f.poly, 4, a);
  if (a <= f.break2) return f.at1 + f.slope1 * (a - f.break1);
  return f.at2 + f.slope2 * (a - f.break2);
}

// The fitted curves of the lateral factors, [k][spacing 2, 5, 10]: amplitude polynomials in a
// (coefficients of a^0 .. a^4) and phase functions.
constexpr Real kAlongAmplitude[3][3][5] = {
    {{1, 0.424f, -0.362f}, {1, 0.135f, 0.495f, -0.878f}, {1, -0.876f, 2.23f, -2.13f}},
    {{1, 0.16f, 5.45f, -10.54f, 5.35f}, {1, -0.11f, 11.55f, -20.84f, 10}, {1, 0.53f, 14.99f, -23.69f, 8.22f}},
    {{1, -0.055f, 4.995f, -8.835f, 4.22f}, {1, -0.19f, 12.48f, -22.9f, 11.19f}, {1, 1.785f, 4.16f, -5.21f}},
};
// As in kAlongAmplitude, every curve's constant term is 1, so at a = 0 the amplitude is 1 and the
// dynamic factor equals the static one.
constexpr Real kAcrossAmplitude[3][3][5] = {
    {{1, 0.442f, -0.144f}, {1, -0.84f, 4.725f, -3.125f}, {1, -0.84f, 4.725f, -3.125f}},
    {{1, 0.098f, 7.95f, -13.95f, 6.71f}, {1, 1.47f, 8.73f, -6.89f}, {1, -1.56f, 27.63f, -20.57f}},
    {{1, 0.69f, 5.48f, -9.82f, 4.42f}, {1, 0.572f, 13.12f, -12.82f, 2.46f}, {1, -2.14f, 25.3f, -17.35f}},
};
// Every phase is 0 at a = 0. The breaks keep the curve continuous: for [0][2], 5.54 x 0.6 = 3.324,
// and 3.324 + 6.571 x 0.3 = 5.2953 at a = 0.9.
const PhaseFit kAlongPhase[3][3] = {
    {{{0, 1.082f}}, {{0, 2.9f}}, {{0, 5.54f}, 0.6f, 3.324f, 6.571f, 0.9f, 5.2953f, 0.867f}},
    {{{0, 0.078f, 1.554f, -0.57f}}, {{0, 0.565f, 4.203f, -1.92f}}, {{0, 1.798f, 6.913f, -3.027f}}},
    {{{0, -0.037f, 1.846f, -0.77f}}, {{0, 0.112f, 5.025f, -2.481f}}, {{0, 0.352f, 8.583f, -3.72f}}},
};
// Continuous at the break too: 0.12 x 0.25 + 2.62 x 0.0625 = 0.19375. Where break2 is not given it
// stays 2, so a > 0.25 follows the line.
const PhaseFit kAcrossPhase[3][3] = {
    {{{0, 1.976f}}, {{0, 4.886f}}, {{0, 9.934f}, 0.5f, 4.967f, 9.244f}},
    {{{0, 0.12f, 2.62f}, 0.25f, 0.19375f, 2.21f},
     {{0, 0.83f, 9.56f}, 0.25f, 0.805f, 5.5f},
     {{0, 0.85f, 28.4f}, 0.25f, 1.9875f, 9.77f}},
    {{{0, 0, 2.67f}, 0.25f, 0.166875f, 2.29f},
     {{0, 0.34f, 8.03f}, 0.25f, 0.586875f, 5.69f},
     {{0, -0.52f, 27.24f}, 0.25f, 1.5725f, 10.17f}},
};
// Phase offsets of the lateral curves k = 1, 2, 3 and of the vertical curve.
constexpr Real kLateralPhaseOffset[3] = {0.0757f, 0.05157f, 0.02596f};
constexpr Real kVerticalPhaseOffset = 0.0936f;
// Decay and phase slopes beyond a = 1 (and beyond S = 10 for alpha_1): along, across.
constexpr Real kAmplitudeSlope[2] = {0.56f, 1};
// Index 0 along the pair line, 1 across it.
constexpr Real kPhaseSlope[2] = {0.554f, 1};

Real vertical_phase_fit(int spacing, Real a) {
  constexpr Real low[3][2] = {{3.786f, -5.2f}, {7.2f, -5.54f}, {12.29f, -3.31f}};
  constexpr Real high[3][2] = {{0.6215f, 1.7f}, {1.45375f, 4.7f}, {2.865625f, 9.78f}};
  // The two pieces meet at a = 0.25: 3.786 x 0.25 - 5.2 x 0.0625 = 0.6215 = high[0][0].
  if (a <= 0.25f) return low[spacing][0] * a + low[spacing][1] * a * a;
  return high[spacing][0] + high[spacing][1] * (a - 0.25f);
}

// One lateral curve (k, along or across) at spacing S, with its static factor.
Cplx lateral_curve(const DynamicCurves& c, Real s, int k, int side, Real statics) {
  const Real(&amplitudes)[3] = side == 0 ? c.along_amplitude[k] : c.across_amplitude[k];
  const Real(&phases)[3] = side == 0 ? c.along_phase[k] : c.across_phase[k];
  // beyond = a0 - a is zero up to a0 = 1, so the extra decay and phase growth act only at higher
  // frequencies.
  const Real beyond = c.a0 - c.a;
  // The amplitude holds its S = 10 value beyond S = 10, except alpha_1, which decays there; the
  // phase is extrapolated from [5, 10] with S uncapped.
  Real amplitude = across_spacings(amplitudes, std::min(s, 10.0f));
  if (k == 0 && s > 10) amplitude *= std::exp(-0.05f * kAmplitudeSlope[side] * (s - 10) * c.a);
  amplitude *= std::exp(-0.05f * kAmplitudeSlope[side] * s * beyond);
  const Real phi = across_spacings(phases, s) - kLateralPhaseOffset[k] + kPhaseSlope[side] * s * beyond;
  // (cos phi, -sin phi) is e^{-i phi}, a phase lag of phi.
  return statics * amplitude * Cplx(std::cos(phi), -std::sin(phi));
}

}  // namespace

InteractionParameters interaction_parameters(const InputModel& in) {
  InteractionParameters p;
  const Element& first = in.element[0];
  // max(layers, 1) - 1 reads element 0 rather than index -1 when there are no layers.
  const Element& last = in.element[std::max(in.layers, 1) - 1];
  p.diameter = 2 * mean_radius(first);
  p.slenderness = in.body.length / p.diameter;
  Real thickness = 0, modulus = 0, poisson = 0;
  for (int j = 0; j < in.layers; ++j) {
    const Real h = in.element[j].thickness;
    thickness += h;
    modulus += young_modulus(in.layer[j], in.layer[j].vs, in.g) * h;
    poisson += in.layer[j].poisson * h;
  }
  // Layers without thickness have no mean soil: it counts as absent.
  p.soil_modulus = thickness > 0 ? modulus / thickness : 0;
  p.soil_poisson = thickness > 0 ? poisson / thickness : 0;
  const Real base_modulus = young_modulus(in.below, in.below.vs, in.g);
  // The tip modulus takes the last layer's unit weight and Poisson's ratio with the tip velocity.
  const Real tip_modulus = young_modulus(in.layer[std::max(in.layers, 1) - 1], in.tip_velocity, in.g);
  const Real d2 = p.diameter * p.diameter;
  // With Es = 0 the ratio 1e8 gives lambda = log10 = 8 in the vertical factor, where each curve
  // clamps u = -5 and v = 6.
  p.stiffness_ratio = p.soil_modulus != 0 ? in.body.young * first.area / (p.soil_modulus * kPi * d2 / 4) : kUnbounded;
  p.base_ratio = p.soil_modulus != 0 ? base_modulus / p.soil_modulus : kUnbounded;
  // The bending term uses the mean of the two second moments of the first element.
  p.flexibility = tip_modulus != 0 ? in.body.young * ((first.ix + first.iy) / 2) / (tip_modulus * kPi * d2 * d2 / 64)
                                   : kUnbounded;
  // Only a first layer whose velocity is 0 counts as a free length above the soil.
  p.free_length = in.layer[0].vs == 0 ? first.thickness / p.diameter : 0;
  p.taper = mean_radius(last) / mean_radius(first);
  p.tip_velocity = in.tip_velocity;
  return p;
}

LateralFactors static_lateral_factors(Real spacing, Real flexibility, Real free_length) {
  LateralFactors f;
  // S = 0 is a pile with itself or two coincident piles: every factor is 1.
  if (spacing == 0) {
    for (int k = 0; k < 3; ++k) f.along[k] = f.across[k] = 1;
    return f;
  }
  const Real q = 1 / spacing;
  for (int k = 0; k < 3; ++k) {
    f.along[k] = lateral_fit(kAlong[k], flexibility, q);
    f.across[k] = lateral_fit(kAcross[k], flexibility, q);
  }
  // Beyond five diameters the first factor decays as 1/S from its value at S = 5.
  if (spacing > 5) {
    // q / 0.2 = 5 / S, so the value matches the fit at S = 5 and is halved at S = 10.
    f.along[0] = lateral_fit(kAlong[0], flexibility, 0.2f) * q / 0.2f;
    f.across[0] = lateral_fit(kAcross[0], flexibility, 0.2f) * q / 0.2f;
  }
  if (free_length != 0)
    for (int k = 0; k < 3; ++k) {
      // The scale 1 - f_L / 8 is 0.75 for f_L = 2.
      f.along[k] *= 1 - free_length / 8;
      f.across[k] *= 1 - free_length / 8;
    }
  return f;
}

Real static_vertical_factor(Real spacing, const InteractionParameters& p) {
  // Returns before the logarithms, which need S > 0.
  if (spacing <= 0) return 1;
  VerticalArguments x;
  x.s = spacing;
  x.ln_s = std::log(spacing);
  // The cap affects only S below about 3.33: S = 2 uses q = 0.3, not 0.5, in the taper and the far
  // forms.
  x.q = std::min(1 / spacing, 0.3f);
  x.lambda = std::log10(p.stiffness_ratio);
  x.u = 3 - x.lambda;
  x.v = x.lambda - 2;
  x.tau = p.taper;
  x.near = spacing <= 10;
  // Eb <= Es gives epsilon 0, the pure tapered floating value.
  const Real epsilon = std::max(std::log10(p.base_ratio), 0.0f);
  const Real ld = p.slenderness;
  Real alpha;
  if (ld <= 10) {
    alpha = curve_factor(curve_10(x), epsilon);
  } else if (ld >= 100) {
    alpha = curve_factor(curve_100(x), epsilon);
  } else {
    // Linear in L/d between the neighbouring curves.
    Real lo_ld, hi_ld, lo, hi;
    if (ld <= 25) {
      lo_ld = 10, hi_ld = 25, lo = curve_factor(curve_10(x), epsilon), hi = curve_factor(curve_25(x), epsilon);
    } else if (ld <= 50) {
      lo_ld = 25, hi_ld = 50, lo = curve_factor(curve_25(x), epsilon), hi = curve_factor(curve_50(x), epsilon);
    } else {
      lo_ld = 50, hi_ld = 100, lo = curve_factor(curve_50(x), epsilon), hi = curve_factor(curve_100(x), epsilon);
    }
    // Example: L/d = 40 lies between curves 25 and 50 with weight (40 - 25) / 25 = 0.6 on curve
    // 50.
    alpha = lo + (ld - lo_ld) / (hi_ld - lo_ld) * (hi - lo);
  }
  // The correction is 1 at S = 1 or nu_s = 0.5. Example: S = 4 and nu_s = 0.3 give 1 + 1 x 0.16 x
  // 0.2 = 1.032.
  return alpha * (1 + (std::sqrt(spacing) - 1) * 0.16f * (0.5f - p.soil_poisson));
}

DynamicCurves dynamic_curves(Real a0) {
  DynamicCurves c;
  c.a0 = a0;
  // The fits are evaluated at a <= 1. The full a0 is kept so the dynamic factors can add decay and
  // phase beyond a = 1.
  const Real a = c.a = std::min(a0, 1.0f);
  // Vertical amplitudes at S = 2, 5 and 10, each 1 at a = 0.
  c.vertical_amplitude[0] = std::exp(-0.42f * a + 0.24f * a * a);
  c.vertical_amplitude[1] = std::exp(-0.74f * a + 0.35f * a * a);
  c.vertical_amplitude[2] = std::exp(-0.5f * a);
  for (int s = 0; s < 3; ++s) {
    c.vertical_phase[s] = vertical_phase_fit(s, a);
    for (int k = 0; k < 3; ++k) {
      c.along_amplitude[k][s] = polynomial(kAlongAmplitude[k][s], 5, a);
      c.across_amplitude[k][s] = polynomial(kAcrossAmplitude[k][s], 5, a);
      c.along_phase[k][s] = phase(kAlongPhase[k][s], a);
      c.across_phase[k][s] = phase(kAcrossPhase[k][s], a);
    }
  }
  return c;
}

Cplx dynamic_vertical_factor(const DynamicCurves& c, Real spacing, Real alpha_v) {
  const Real beyond = c.a0 - c.a;
  // Beyond S = 10 the amplitude is exp(-0.05 S a), which at S = 10 equals the fitted exp(-0.5 a),
  // so the two branches meet.
  Real amplitude = spacing > 10 ? std::exp(-0.05f * spacing * c.a) : across_spacings(c.vertical_amplitude, spacing);
  amplitude *= std::exp(-0.05f * spacing * beyond);
  const Real phi = across_spacings(c.vertical_phase, spacing) - kVerticalPhaseOffset + spacing * beyond;
  return alpha_v * amplitude * Cplx(std::cos(phi), -std::sin(phi));
}

void dynamic_lateral_factors(const DynamicCurves& c, Real spacing, const LateralFactors& statics, Cplx along[3],
                             Cplx across[3]) {
  for (int k = 0; k < 3; ++k) {
    along[k] = lateral_curve(c, spacing, k, 0, statics.along[k]);
    across[k] = lateral_curve(c, spacing, k, 1, statics.across[k]);
  }
}

PlanPosition interaction_position(const InputModel& in, const Pile& pile) {
  PlanPosition p{pile.x, pile.y};
  if (is_battered(in, pile)) {
    const Real third = in.body.length / 3;
    // The angles are in degrees. The shift applies at a third of the pile length, only to piles
    // is_battered accepts.
    p.x += third * std::tan(kPi * pile.angle[0][0] / 180);
    p.y += third * std::tan(kPi * pile.angle[1][1] / 180);
  }
  return p;
}

void prepare_pairs(const InputModel& in, const InteractionParameters& p, PairTable& table) {
  const int n = in.piles;
  // Pairs i < j: n = 4 gives 6, and one pile gives none.
  const std::size_t count = static_cast<std::size_t>(n) * (n - 1) / 2;
  std::vector<PlanPosition> at(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) at[i] = interaction_position(in, in.pile[i]);
  // Spacings and angles; the spacings are then sorted by their bit patterns, an order that
  // holds for every value a float can take, and each pair is given the index of its own.
  std::vector<Real> spacing(count);
  table.pairs.assign(count, PairData{});
  std::size_t k = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j, ++k) {
      // Absolute differences put beta in [0, pi/2]; only its squared cosine and sine are kept.
      const Real dx = std::fabs(at[i].x - at[j].x), dy = std::fabs(at[i].y - at[j].y);
      spacing[k] = std::sqrt(dx * dx + dy * dy) / p.diameter;
      // dx = 0 avoids dividing by zero; coincident piles also get beta = pi/2 with S = 0.
      const Real beta = dx == 0 ? kPi / 2 : std::atan(dy / dx);
      const Real c = std::cos(beta), s = std::sin(beta);
      table.pairs[k].cos2 = c * c;
      table.pairs[k].sin2 = s * s;
    }
  std::vector<std::uint32_t> keys(count);
  // Bit keys make duplicate removal and the later lookup exact: spacings merge only when
  // bit-identical. A 2 x 2 grid has 6 pairs but 2 spacings, side and diagonal.
  for (k = 0; k < count; ++k) std::memcpy(&keys[k], &spacing[k], sizeof(Real));
  std::vector<std::uint32_t> distinct = keys;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  table.spacings.assign(distinct.size(), SpacingData{});
  for (std::size_t c = 0; c < distinct.size(); ++c) {
    SpacingData& d = table.spacings[c];
    std::memcpy(&d.spacing, &distinct[c], sizeof(Real));
    // The static factors are evaluated once per distinct spacing, not per pair.
    d.vertical = static_vertical_factor(d.spacing, p);
    d.lateral = static_lateral_factors(d.spacing, p.flexibility, p.free_length);
  }
  // Every key is in distinct, so lower_bound lands on the pair's own spacing.
  for (k = 0; k < count; ++k)
    table.pairs[k].spacing =
        static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), keys[k]) - distinct.begin());
}

}  // namespace korval::engine
