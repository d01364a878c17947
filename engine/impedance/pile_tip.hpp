// Springs of the soil below the tip of a pile (or below a multilayer body): the rigid disc of
// the tip's radius on the surface of the half-space below.
#pragma once

#include "engine/impedance/pile_member.hpp"
#include "engine/impedance/side_reaction.hpp"
#include "engine/model.hpp"
#include "engine/numeric.hpp"

namespace korval::engine {

// Vertical and horizontal G r v, G r h, rotational and torsional G r^3 psi_x, G r^3 t of the
// half-space functions at a0 = omega r / Vs. Below the cut-off frequency of compression
// (flags.compression) the vertical spring keeps only the material damping of its static
// value, and below that of shear (flags.shear, only together with compression) the
// horizontal one likewise; rotation and torsion always radiate. modulus is G of the soil
// below; a soil without shear wave velocity, or a tip without radius, gives no springs.
TipSprings tip_springs(const SoilLayer& below, double modulus, Real radius, Real omega, CutOffFlags flags);

}  // namespace korval::engine
