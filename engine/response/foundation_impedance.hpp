// The impedance matrix of the foundation at its centre of gravity, frequency by frequency:
// a footing on the half-space or the stratum, the body of a multilayer foundation with the
// soil column below it, or a pile group whose piles act independently or interact.
#pragma once

#include "engine/impedance/interacting_group.hpp"
#include "engine/impedance/pile_group.hpp"
#include "engine/impedance/single_pile.hpp"
#include "engine/numeric.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

// What the impedances need beyond the input model, prepared once per run.
struct ImpedanceRun {
  PileRun pile;        // pile and multilayer foundations
  PileGroupSum group;  // pile foundations whose piles act independently
  InteractingGroup interaction;  // pile groups with interaction (group_interaction)
};

void prepare_impedance(const InputModel& in, ImpedanceRun& run);

// K at circular frequency omega > 0 (rad/s), before the damping reduction. Returns nullptr when
// K holds finite values; otherwise a short text for the report saying why the impedance could
// not be computed, and K must not be used. Nothing is allocated. The run is not const: the
// group solvers of interacting piles start from the solutions of earlier frequencies.
const char* foundation_impedance(const InputModel& in, ImpedanceRun& run, Real omega, Matrix6& k);

}  // namespace korval::engine
