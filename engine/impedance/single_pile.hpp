// One vertical pile (or the body of a multilayer foundation with the soil column below it) in
// layered soil: the cut-off frequencies of an end-bearing deposit, computed once per run, and
// the 6 x 6 complex impedance matrix of the pile head at one circular frequency.
#pragma once

#include "engine/numeric.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

// Below omega_s (shear) and omega_p (compression) an end-bearing deposit softer than the soil
// below radiates no energy. Both 0 for floating piles and for every other foundation kind.
struct CutOffFrequencies {
  Real shear = 0, compression = 0;  // rad/s
};

CutOffFrequencies cut_off_frequencies(const InputModel& in);

// What the head matrix needs that does not change with frequency, prepared once per run.
struct PileRun {
  CutOffFrequencies cut;
};

void prepare_pile_run(const InputModel& in, PileRun& run);

// True when the head matrix is the fixed-head one: FIXED heads, a multilayer body, or PINNED
// heads with INTERACTION in a group of more than one pile.
bool uses_fixed_head_matrix(const InputModel& in);

// The outcome of one head-matrix computation. When ok is false the matrix must not be used, and
// reason is a short static text for the report line that says why.
struct PileHeadResult {
  bool ok = true;
  const char* reason = nullptr;
};

// The pile head matrix at circular frequency omega > 0 (rad/s), in the degree-of-freedom order
// X, Y, Z, rotation X, rotation Y, torsion, from the three calls of the single-pile routine
// (mean radii; radius X with I_X; radius Y with I_Y). Nothing is allocated.
PileHeadResult pile_head_matrix(const InputModel& in, const PileRun& run, Real omega, Matrix6& head);

}  // namespace korval::engine
