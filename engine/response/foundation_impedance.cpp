/*
 * Computes the foundation's 6 x 6 impedance at its centre of gravity for one frequency.
 * prepare_impedance must run once before the first frequency. It fills the pile data and either
 * the independent-group sum or the interacting-group data; group_interaction makes that choice and
 * is asked again per frequency, so both calls see the same model. Footings take a half-space or
 * stratum base matrix and transfer it, while piles and multilayer bodies start from the pile head
 * matrix. Every branch ends in one finiteness check that turns a non-finite result into a reason
 * text.
 */
#include "engine/response/foundation_impedance.hpp"

#include <cmath>

#include "engine/impedance/half_space.hpp"
#include "engine/impedance/side_layers.hpp"
#include "engine/impedance/stratum.hpp"
#include "engine/response/rigid_body.hpp"

namespace korval::engine {
namespace {

// Impedance matrix of a footing at its base centre.
Matrix6 footing_base_matrix(const InputModel& in, Real omega) {
  if (in.foundation == FoundationType::HalfSpace) {
    const SoilLayer& s = in.below;
    // This is the dimensionless frequency of the half-space functions: omega = 10 rad/s, r0 = 2
    // and vs = 200 give a0 = 0.1.
    const Real a0 = omega * in.radii.r0 / s.vs;
    return half_space_base_matrix(half_space_functions(a0, s.poisson, s.damping, in.radii),
                                  shear_modulus(s.unit_weight, s.vs, in.g), in.radii);
  }
  // Every foundation other than a half-space is taken as a stratum here; foundation_impedance
  // calls this only for those two.
  const SoilLayer& s = in.stratum;
  return stratum_base_matrix(stratum_impedances(omega, in.embedment, in.layer_depth, s.poisson, s.damping,
                                                s.unit_weight, s.vs, in.g, in.stratum_radii));
}

// Adds what the side layers of an embedded footing or cap contribute at the centre of gravity.
void add_side_layers(const InputModel& in, Real omega, CutOffFlags flags, Matrix6& k) {
  const Matrix6 side = side_layer_matrix({in.side, static_cast<std::size_t>(in.side_layers)}, in.radii, in.g, omega,
                                         in.cg_x, in.cg_y, in.cg_h, flags);
  // The 36 entries are added one by one, onto the footing matrix that has already been
  // transferred.
  for (int i = 0; i < 36; ++i) k.a[i] += side.a[i];
}

bool finite(const Matrix6& k) {
  for (const Cplx& c : k.a)
    if (!std::isfinite(c.real()) || !std::isfinite(c.imag())) return false;
  return true;
}

}  // namespace

void prepare_impedance(const InputModel& in, ImpedanceRun& run) {
  switch (in.foundation) {
    case FoundationType::Pile:
      // The interacting data and the independent group sum are alternatives; the pile run is
      // prepared in either case.
      if (group_interaction(in))
        run.interaction.prepare(in);
      else
        prepare_group_sum(in, run.group);
      prepare_pile_run(in, run.pile);
      break;
    case FoundationType::Multilayer: prepare_pile_run(in, run.pile); break;
    case FoundationType::HalfSpace:
    case FoundationType::Stratum:
    case FoundationType::Unset: break;
  }
}

const char* foundation_impedance(const InputModel& in, ImpedanceRun& run, Real omega, Matrix6& k) {
  switch (in.foundation) {
    case FoundationType::HalfSpace:
    case FoundationType::Stratum:
      k = transfer_to_centre_of_gravity(footing_base_matrix(in, omega), in.cg_x, in.cg_y, in.cg_h);
      // A footing's side layers have no cut-off frequencies.
      if (in.foundation == FoundationType::HalfSpace) add_side_layers(in, omega, CutOffFlags{}, k);
      break;
    case FoundationType::Pile:
    case FoundationType::Multilayer: {
      Matrix6 head;
      const PileHeadResult r = pile_head_matrix(in, run.pile, omega, head);
      // A failed head matrix that gives no reason of its own gets a general one.
      if (!r.ok) return r.reason ? r.reason : "THE PILE HEAD MATRIX IS NOT DEFINED";
      // The multilayer body stands in the place of a footing; the piles of a group each in
      // the place of the base centre.
      if (in.foundation == FoundationType::Multilayer)
        k = transfer_to_centre_of_gravity(head, in.cg_x, in.cg_y, in.cg_h);
      else if (!group_interaction(in))
        k = cap_matrix(run.group, head);
      else if (const char* failure = run.interaction.cap_matrix(head, omega, k))
        return failure;
      break;
    }
    case FoundationType::Unset: k.clear(); break;
  }
  // This catches non-finite entries from any branch, including those of the interacting group.
  return finite(k) ? nullptr : "THE IMPEDANCE MATRIX AT THE CENTRE OF GRAVITY IS NOT FINITE";
}

}  // namespace korval::engine
