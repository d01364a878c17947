/*
 * Scales the half-space functions of a rigid disc at a0 = omega r / Vs into tip springs; below the
 * compression cut-off the vertical damping, with shear also the horizontal, becomes material
 * damping of the near-static value.
 */
#include "engine/impedance/pile_tip.hpp"

#include "engine/impedance/half_space.hpp"

namespace korval::engine {
namespace {

// The dimensionless frequency at which the static values of the cut-off rule are taken.
constexpr Real kStaticA0 = 0.0001f;

}  // namespace

TipSprings tip_springs(const SoilLayer& below, double modulus, Real radius, Real omega, CutOffFlags flags) {
  // The negated tests also reject a NaN velocity or radius.
  if (!(below.vs > 0) || !(radius > 0)) return {};
  const EquivalentRadii radii = circular_radii(radius);
  const HalfSpaceFunctions f = half_space_functions(omega * radius / below.vs, below.poisson, below.damping, radii);
  const double r = radius, r3 = r * r * r;
  TipSprings tip{modulus * r * CplxD(f.v), modulus * r * CplxD(f.h), modulus * r3 * CplxD(f.psi_x),
                 modulus * r3 * CplxD(f.t)};
  if (flags.compression) {
    const HalfSpaceFunctions s = half_space_functions(kStaticA0, below.poisson, below.damping, radii);
    // Keeps the dynamic stiffness but replaces the radiation damping by D times the stiffness at
    // kStaticA0.
    tip.vertical = modulus * r * CplxD(f.v.real(), below.damping * s.v.real());
    if (flags.shear) tip.horizontal = modulus * r * CplxD(f.h.real(), below.damping * s.h.real());
  }
  return tip;
}

}  // namespace korval::engine
