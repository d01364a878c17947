// Soil layers beside an embedded footing or pile cap. Each layer is a horizontal slice of soil
// acting on a rigid cylinder of the footing's equivalent radii (the plane-strain side reactions);
// their stiffness and damping add to the foundation's impedance matrix at the centre of gravity.
#pragma once

#include <span>

#include "engine/impedance/side_reaction.hpp"
#include "engine/model.hpp"
#include "engine/numeric.hpp"

namespace korval::engine {

// The 6 x 6 complex matrix that the side layers add at the centre of gravity, at circular
// frequency omega (rad/s), for gravity g.
//   layers  in input order: layer i spans the levels s_i to s_i + h_i with s_i = h_1 + ... +
//           h_(i-1), counted from the level of the footing base (or the pile heads); a layer
//           with Vs <= 0 or no thickness adds nothing but still takes up its thickness. Each
//           layer's weak zone (thickness already a length) enters its reactions.
//   radii   r0 for translation, rx and ry for rocking, rt for torsion.
//   x, y, h the centre of gravity: plan position and height above the base (the lever arms).
//   flags   the cut-off flags of the side reactions, the same for every layer (both off for a
//           footing on a half-space).
// Each layer's diagonal matrix G h (Su, Su, Sw, rx^2 Psi_x, ry^2 Psi_y, rt^2 Eta) is transferred
// with its mid-level as the point of attachment; its two rocking entries then take the sliding
// reaction integrated over the thickness, G h Su ((z - H)^2 + h^2 / 12), instead of the
// mid-level lever alone. The result is symmetric. Nothing is allocated.
Matrix6 side_layer_matrix(std::span<const SoilLayer> layers, const EquivalentRadii& radii, Real g, Real omega,
                          Real x, Real y, Real h, CutOffFlags flags);

}  // namespace korval::engine
