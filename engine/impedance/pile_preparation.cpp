// The per-run part of the single pile: cut-off frequencies, radii and element materials.
#include <cmath>

#include "engine/impedance/pile_group.hpp"
#include "engine/impedance/single_pile.hpp"

namespace korval::engine {
namespace {

constexpr Real kPi = 3.14159265f;

bool pile_like(const InputModel& in) {
  return in.foundation == FoundationType::Pile || in.foundation == FoundationType::Multilayer;
}

// The element's material: the pile's (or the body's) for piles and the upper NA layers of a
// multilayer body; for a lower layer the soil column's, from the outer soil and the ratios.
void element_material(const InputModel& in, int j, PileLayer& p) {
  const Element& e = in.element[j];
  const SoilLayer& soil = in.layer[j];
  const double g = in.g;
  double young, shear, unit_weight, damping;
  if (in.foundation == FoundationType::Multilayer && j >= in.adjacent_layers) {
    shear = p.soil_modulus * soil.modulus_ratio;
    damping = static_cast<double>(soil.damping) * soil.damping_ratio;
    young = 2 * shear * (1 + static_cast<double>(soil.poisson));
    unit_weight = soil.unit_weight;
    // The real part of the complex shear flexibility kappa / (G A (1 + i D)).
    p.shear_flexibility = in.body.rigidity / (shear * e.area * (1 + damping * damping));
  } else {
    young = in.body.young;
    shear = young / (2 * (1 + static_cast<double>(in.body.poisson)));
    unit_weight = in.body.unit_weight;
    damping = in.body.damping;
    p.shear_flexibility = in.body.rigidity / (shear * e.area);
  }
  const CplxD loss(1, damping);
  p.axial_rigidity = young * e.area * loss;
  p.torsional_rigidity = shear * e.torsion * loss;
  p.bending_x = young * e.ix * loss;
  p.bending_y = young * e.iy * loss;
  p.mass = unit_weight * e.area / g;
  p.rotary_x = unit_weight * e.ix / g;
  p.rotary_y = unit_weight * e.iy / g;
  p.polar_inertia = unit_weight * e.torsion / g;
}

double soil_modulus(const SoilLayer& l, Real g) {
  return static_cast<double>(l.unit_weight) * l.vs * l.vs / g;
}

}  // namespace

CutOffFrequencies cut_off_frequencies(const InputModel& in) {
  if (!pile_like(in) || !in.end_bearing) return {};
  // Thickness-weighted means over the pile's layers and then the side layers of an embedded cap.
  Real h = 0, vs = 0, nu = 0;
  for (int j = 0; j < in.layers; ++j) {
    const Real t = in.element[j].thickness;
    h += t, vs += in.layer[j].vs * t, nu += in.layer[j].poisson * t;
  }
  const int sides = in.foundation == FoundationType::Pile && in.embedded ? in.side_layers : 0;
  for (int j = 0; j < sides; ++j) {
    const SoilLayer& l = in.side[j];
    h += l.thickness, vs += l.vs * l.thickness, nu += l.poisson * l.thickness;
  }
  if (!(h > 0)) return {};
  vs /= h, nu /= h;
  if (!(vs < in.below.vs)) return {};
  if (nu >= 0.5f) nu = 0.499f;
  const Real shear = kPi * vs / (2 * h);
  return {shear, shear * std::sqrt(2 * (1 - nu) / (1 - 2 * nu))};
}

void prepare_pile_run(const InputModel& in, PileRun& run) {
  run = PileRun{};
  run.cut = cut_off_frequencies(in);
  run.layers = in.layers;
  run.circular = true;
  for (int j = 0; j < in.layers; ++j) {
    const Element& e = in.element[j];
    PileLayer& p = run.layer[j];
    p.mean_radius = (e.radius_x + e.radius_y) / 2;
    p.soil_modulus = soil_modulus(in.layer[j], in.g);
    element_material(in, j, p);
    run.circular = run.circular && e.radius_x == e.radius_y && e.ix == e.iy;
  }
  run.tip_modulus = soil_modulus(in.below, in.g);
}

bool uses_fixed_head_matrix(const InputModel& in) {
  return in.foundation == FoundationType::Multilayer || in.fixed_head || group_interaction(in);
}

}  // namespace korval::engine
