#include "engine/impedance/side_layers.hpp"

#include "engine/impedance/half_space.hpp"
#include "engine/response/rigid_body.hpp"

namespace korval::engine {

Matrix6 side_layer_matrix(std::span<const SoilLayer> layers, const EquivalentRadii& radii, Real g, Real omega,
                          Real x, Real y, Real h, CutOffFlags flags) {
  Matrix6 sum;
  Real start = 0;  // level of the layer's first face above the base
  for (const SoilLayer& l : layers) {
    const Real t = l.thickness;
    const Real mid = start + t / 2;
    start += t;
    if (!(t > 0) || !(l.vs > 0)) continue;

    const Real G = shear_modulus(l.unit_weight, l.vs, g);
    const SideReactions s = side_reactions(omega * radii.r0 / l.vs, l.poisson, l.damping, l.weak, radii, flags);
    Matrix6 local;
    const Cplx sliding = G * t * s.su;
    local(1, 1) = local(2, 2) = sliding;
    local(3, 3) = G * t * s.sw;
    local(4, 4) = G * radii.rx * radii.rx * t * s.psi_x;
    local(5, 5) = G * radii.ry * radii.ry * t * s.psi_y;
    local(6, 6) = G * radii.rt * radii.rt * t * s.eta;

    // The layer's mid-level lies h - mid below the centre of gravity.
    Matrix6 k = transfer_to_centre_of_gravity(local, x, y, h - mid);
    // Integral of the squared lever over the thickness per unit thickness: with e = h - start of
    // the layer, (t^2 / 3 + e^2 - e t) = (h - mid)^2 + t^2 / 12, written without cancellation.
    const Real lever2 = (h - mid) * (h - mid) + t * t / 12;
    k(4, 4) = local(4, 4) + lever2 * sliding + y * y * local(3, 3);
    k(5, 5) = local(5, 5) + lever2 * sliding + x * x * local(3, 3);
    for (int i = 0; i < 36; ++i) sum.a[i] += k.a[i];
  }
  return sum;
}

}  // namespace korval::engine
