// One vertical pile (or the body of a multilayer foundation with the soil column below it) in
// layered soil: the cut-off frequencies of an end-bearing deposit, computed once per run, and
// the 6 x 6 complex impedance matrix of the pile head at one circular frequency.
#pragma once

#include "engine/impedance/pile_member.hpp"
#include "engine/numeric.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

// Below omega_s (shear) and omega_p (compression) an end-bearing deposit softer than the soil
// below radiates no energy. Both 0 for floating piles and for every other foundation kind.
struct CutOffFrequencies {
  Real shear = 0, compression = 0;  // rad/s
};

CutOffFrequencies cut_off_frequencies(const InputModel& in);

// One element of the pile (or body) with what does not change with frequency: the radii of
// the calls, the layer's soil shear modulus G = unit weight Vs^2 / g, and the element's
// material by the rules of piles and of the lower layers of a multilayer body.
struct PileLayer {
  Real mean_radius = 0;  // (radius X + radius Y) / 2
  double soil_modulus = 0;
  CplxD axial_rigidity, torsional_rigidity, bending_x, bending_y;  // EA*, GJ*, E I_X*, E I_Y*
  double shear_flexibility = 0;                                     // kappa / (G A)
  double mass = 0, rotary_x = 0, rotary_y = 0, polar_inertia = 0;   // per length
};

// What the head matrix needs that does not change with frequency, prepared once per run.
struct PileRun {
  CutOffFrequencies cut;
  int layers = 0;
  PileLayer layer[kMaxLayers];
  double tip_modulus = 0;  // G of the soil below
  // Every layer has radius X = radius Y and I_X = I_Y: the y direction repeats the x direction.
  bool circular = false;
};

void prepare_pile_run(const InputModel& in, PileRun& run);

// True when the head matrix is the fixed-head one: FIXED heads, a multilayer body, or PINNED
// heads in a group whose piles interact (group_interaction: the interaction takes the pinned
// head's flexibility from the fixed-head matrix). Without a tip velocity the piles of an
// INTERACTION group are summed, and pinned heads keep their pinned matrix.
bool uses_fixed_head_matrix(const InputModel& in);

// The outcome of one head-matrix computation. When ok is false the matrix must not be used, and
// reason is a short static text for the report line that says why.
struct PileHeadResult {
  bool ok = true;
  const char* reason = nullptr;
};

// The section of one call of the single-pile routine: the mean radii with I_X, radius X with
// I_X, or radius Y with I_Y.
enum class PileSection { Mean, X, Y };

// The single-pile output record: stiffnesses (real parts) and dampings (imaginary parts over
// omega) of the head impedances: vertical, torsional, horizontal with the head rotation held,
// rocking, their coupling (negative for an ordinary pile) and horizontal of a pinned head,
// Kuu - Kupsi^2 / Kpsipsi.
struct SinglePileRecord {
  Real kv, kt, kuu, kpp, kup, kpin, cv, ct, cuu, cpp, cup, cpin;
};

// The single-pile routine at circular frequency omega > 0 for one section choice. When the
// result is not ok, the record is left as it was. Nothing is allocated.
PileHeadResult single_pile(const InputModel& in, const PileRun& run, Real omega, PileSection section,
                           SinglePileRecord& record);

// The pile head matrix at circular frequency omega > 0 (rad/s), in the degree-of-freedom order
// X, Y, Z, rotation X, rotation Y, torsion, from the three calls of the single-pile routine
// (mean radii; radius X with I_X; radius Y with I_Y). Nothing is allocated.
PileHeadResult pile_head_matrix(const InputModel& in, const PileRun& run, Real omega, Matrix6& head);

}  // namespace korval::engine
