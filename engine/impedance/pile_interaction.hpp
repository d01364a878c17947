// Pile-soil-pile interaction factors of a pile group: the pile-soil parameters of the run, the
// static factors from curve fits of those parameters and the spacing, the frequency-dependent
// factors above 10 rad/s, and the data of every pair of piles prepared once per run.
//
// A factor scales the flexibility of one pile by the motion it induces at the head of another:
// vertical (alpha_v) for the settlement, and lateral alpha_1 (displacement by force), alpha_2
// (displacement by moment and rotation by force) and alpha_3 (rotation by moment). Lateral
// factors are given along the line of the pair (0 degrees) and across it (90 degrees).
#pragma once

#include <limits>
#include <vector>

#include "engine/numeric.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

// At and below this circular frequency (rad/s) the static factors hold; above it the dynamic
// ones. The system's own switch: the factors jump there.
inline constexpr Real kStaticFactorLimit = 10;

// True when the static factors hold at circular frequency omega. A frequency grid in single
// precision lands a few units in the last place beside its nominal values (0.1 + 99 x 0.1 gives
// 10.000001, which the report prints as 10.0000), so a frequency within that rounding above the
// limit is taken as the limit itself.
inline bool static_factors_hold(Real omega) {
  return omega <= kStaticFactorLimit * (1 + 4 * std::numeric_limits<Real>::epsilon());
}

// The pile-soil parameters of the interaction model, from the first layer's section, the mean
// soil of all layers, the soil below the tips and the tip velocity.
struct InteractionParameters {
  Real diameter = 0;         // d: twice the first layer's mean radius (length)
  Real slenderness = 0;      // L/d
  Real soil_modulus = 0;     // Es: thickness-weighted mean Young's modulus of the layers
  Real soil_poisson = 0;     // nu_s: thickness-weighted mean Poisson's ratio
  Real stiffness_ratio = 0;  // K = E A_1 / (Es pi d^2 / 4); 1e8 when Es = 0
  Real base_ratio = 0;       // Eb / Es, the soil below the tips over the layers; 1e8 when Es = 0
  Real flexibility = 0;      // K_R = E I_1 / (Etip pi d^4 / 64); 1e8 when Etip = 0
  Real free_length = 0;      // f_L = h_1 / d when the first layer has no soil, else 0
  Real taper = 0;            // tau: the last layer's mean radius over the first's
  Real tip_velocity = 0;     // Vs_tip (length/s)
};

InteractionParameters interaction_parameters(const InputModel& in);

// The lateral factors alpha_1, alpha_2, alpha_3 along the line of a pair (0 degrees) and across
// it (90 degrees).
struct LateralFactors {
  Real along[3], across[3];
};

// Static lateral factors at spacing ratio S = s/d for the flexibility factor K_R and the
// free-length ratio f_L. Every factor is 1 at S = 0.
LateralFactors static_lateral_factors(Real spacing, Real flexibility, Real free_length);

// Static vertical factor at spacing ratio S, from the four curves L/d = 10, 25, 50 and 100 at the
// stiffness ratio K, the base ratio Eb/Es and the taper tau, interpolated in L/d and corrected
// for the soil's Poisson's ratio. 1 at S <= 0.
Real static_vertical_factor(Real spacing, const InteractionParameters& p);

// The curves of the dynamic factors at one dimensionless frequency, at the spacing ratios 2, 5
// and 10 at which they are fitted: amplitude and phase (radians) of the vertical curve and of the
// six lateral ones (k = 1, 2, 3, along and across). Evaluated once per frequency.
struct DynamicCurves {
  Real a0 = 0, a = 0;  // a0 = omega d / Vs_tip and a = min(a0, 1)
  Real vertical_amplitude[3], vertical_phase[3];
  Real along_amplitude[3][3], along_phase[3][3];    // [k][spacing 2, 5, 10]
  Real across_amplitude[3][3], across_phase[3][3];
};

DynamicCurves dynamic_curves(Real a0);

// The dynamic vertical factor of a pair at spacing ratio S whose static factor is alpha_v.
Cplx dynamic_vertical_factor(const DynamicCurves& c, Real spacing, Real alpha_v);

// The dynamic lateral factors of a pair at spacing ratio S from its static ones, along and across
// the line of the pair.
void dynamic_lateral_factors(const DynamicCurves& c, Real spacing, const LateralFactors& statics, Cplx along[3],
                             Cplx across[3]);

// A pile's plan position for interaction: its head, or for a battered pile its axis at a third
// of the pile length.
struct PlanPosition {
  Real x, y;
};

PlanPosition interaction_position(const InputModel& in, const Pile& pile);

// The static factors at one spacing ratio. Every factor of a pair depends on its spacing alone
// (the angle only mixes the factors along and across), so a group keeps them once per distinct
// spacing: a grid of n piles has far fewer spacings than pairs.
struct SpacingData {
  Real spacing;   // S = s/d
  Real vertical;  // alpha_v
  LateralFactors lateral;
};

// One unordered pair of piles: its spacing (an index into the group's spacings) and the squared
// cosine and sine of the pair angle beta to the x axis.
struct PairData {
  int spacing;
  Real cos2, sin2;
};

// The pair data of a group, prepared once per run: pair (i, j), i < j, in row order (i = 0:
// j = 1 .. n-1; i = 1: j = 2 .. n-1; ...), and the distinct spacings they refer to.
struct PairTable {
  std::vector<SpacingData> spacings;
  std::vector<PairData> pairs;
};

// Allocates the n (n - 1) / 2 pair records and the spacings once.
void prepare_pairs(const InputModel& in, const InteractionParameters& p, PairTable& table);

}  // namespace korval::engine
