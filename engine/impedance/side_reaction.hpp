// Plane-strain soil reactions of one layer on a rigid cylinder (a pile, a multilayer body or
// the side of an embedded footing), with an optional weakened annulus around the cylinder.
#pragma once

#include "engine/model.hpp"
#include "engine/numeric.hpp"

namespace korval::engine {

// Dimensionless reactions per unit length of the cylinder, real part stiffness, imaginary part
// damping. With G the layer's shear modulus: G su u for a horizontal displacement u, G sw w for
// a vertical displacement w, G rx^2 psi_x (G ry^2 psi_y) for a rotation of the cross-section and
// G rt^2 eta for a twist. The caller multiplies by G, the radii and the layer thickness.
struct SideReactions {
  Cplx su, sw, psi_x, psi_y, eta;
};

// What the caller decides for one layer: the deposit below its cut-off frequency in shear
// (horizontal) or in compression (vertical) radiates no energy at the current frequency.
struct CutOffFlags {
  bool shear = false, compression = false;
};

// The reactions a caller needs; the others come back 0 and cost nothing. Asking for fewer
// changes none of the values asked for.
enum SideReaction : unsigned {
  kHorizontalReaction = 1,  // su
  kVerticalReaction = 2,    // sw
  kRockingReaction = 4,     // psi_x, psi_y
  kTorsionReaction = 8,     // eta
  kAllReactions = 15,
};

// The reactions at the dimensionless frequency a0 = omega r0 / Vs of the translation radius
// r0 = radii.r0, for the layer's Poisson's ratio nu and material damping. weak.thickness == 0
// means no weak zone; otherwise weak holds the zone's modulus ratio, damping and thickness
// (a length, not a ratio; its Poisson's ratio is not used). a0 <= 0 gives all five values 0, and
// so does a zone whose modulus ratio is not positive (it transmits nothing). A zone equal to the
// outer soil and a zone in soil with nu >= 0.5 give the limits of the neighbouring cases.
// Always finite for admissible input. Nothing is allocated.
SideReactions side_reactions(Real a0, Real nu, Real damping, const WeakZone& weak,
                             const EquivalentRadii& radii, CutOffFlags flags, unsigned wanted = kAllReactions);

}  // namespace korval::engine
