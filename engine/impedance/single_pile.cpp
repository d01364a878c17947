// The per-frequency part of the single pile: soil springs of every layer from the plane-strain
// side reactions, the member condensed to its head, and the pile head matrix of three calls.
#include "engine/impedance/single_pile.hpp"

#include <cmath>

#include "engine/impedance/pile_tip.hpp"
#include "engine/impedance/side_reaction.hpp"

namespace korval::engine {
namespace {

constexpr const char* kNoPinnedHead = "PILE HEAD HAS NO ROCKING STIFFNESS";
constexpr const char* kNotFinite = "PILE HEAD IMPEDANCE IS NOT FINITE";
constexpr const char* kSoilNotFinite = "SOIL REACTION OF A PILE LAYER IS NOT FINITE";

bool finite(Cplx z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }
bool finite(CplxD z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Soil springs per unit length of layer j around a cylinder of the given radius; those of the
// reactions not wanted are 0.
struct LayerSprings {
  CplxD ku, kw, kpsi, keta;
};

// The reactions of the axial and torsion problems, and of the lateral problem.
constexpr unsigned kAxialTorsionReactions = kVerticalReaction | kTorsionReaction;
constexpr unsigned kLateralReactions = kHorizontalReaction | kRockingReaction;

LayerSprings layer_springs(const InputModel& in, const PileRun& run, int j, Real radius, Real omega,
                           CutOffFlags flags, unsigned wanted = kAllReactions) {
  const SoilLayer& soil = in.layer[j];
  if (!(soil.vs > 0)) return {};  // no shear wave velocity: no soil reaction
  const SideReactions s = side_reactions(omega * radius / soil.vs, soil.poisson, soil.damping, soil.weak,
                                         EquivalentRadii{radius, radius, radius, radius}, flags, wanted);
  const double g = run.layer[j].soil_modulus, gr2 = g * radius * radius;
  return {g * CplxD(s.su), g * CplxD(s.sw), gr2 * CplxD(s.psi_x), gr2 * CplxD(s.eta)};
}

Real section_radius(const InputModel& in, const PileRun& run, int j, PileSection section) {
  switch (section) {
    case PileSection::Mean: return run.layer[j].mean_radius;
    case PileSection::X: return in.element[j].radius_x;
    case PileSection::Y: return in.element[j].radius_y;
  }
  return 0;
}

void set_element(const InputModel& in, const PileLayer& p, int j, PileSection section, const LayerSprings& k,
                 MemberElement& e) {
  const bool y = section == PileSection::Y;
  e.length = in.element[j].thickness;
  e.axial_rigidity = p.axial_rigidity;
  e.torsional_rigidity = p.torsional_rigidity;
  e.bending_rigidity = y ? p.bending_y : p.bending_x;
  e.shear_flexibility = p.shear_flexibility;
  e.mass = p.mass;
  e.rotary_inertia = y ? p.rotary_y : p.rotary_x;
  e.polar_inertia = p.polar_inertia;
  e.ku = k.ku, e.kw = k.kw, e.kpsi = k.kpsi, e.keta = k.keta;
}

CutOffFlags cut_off_flags(const PileRun& run, Real omega) {
  return {omega <= run.cut.shear, omega <= run.cut.compression};
}

// The soil springs of every layer for the radii of one call.
void section_springs(const InputModel& in, const PileRun& run, Real omega, PileSection section,
                     LayerSprings* springs) {
  const CutOffFlags flags = cut_off_flags(run, omega);
  for (int j = 0; j < run.layers; ++j)
    springs[j] = layer_springs(in, run, j, section_radius(in, run, j, section), omega, flags);
}

// The head impedances of one call for the problems asked, with the springs of its radii.
const char* head_impedances(const InputModel& in, const PileRun& run, Real omega, PileSection section,
                            const LayerSprings* springs, unsigned problems, HeadImpedances& head) {
  // A layer without thickness joins its two nodes rigidly: it is left out.
  MemberElement elements[kMaxLayers];
  int n = 0;
  for (int j = 0; j < run.layers; ++j) {
    const LayerSprings& k = springs[j];
    if (!finite(k.ku) || !finite(k.kw) || !finite(k.kpsi) || !finite(k.keta)) return kSoilNotFinite;
    if (in.element[j].thickness != 0) set_element(in, run.layer[j], j, section, k, elements[n++]);
  }
  const Real tip_radius = run.layers > 0 ? section_radius(in, run, run.layers - 1, section) : 0;
  const TipSprings tip = tip_springs(in.below, run.tip_modulus, tip_radius, omega, cut_off_flags(run, omega));
  return condense_member(elements, n, tip, in.body.static_load, omega, problems, head);
}


// Single precision of a head value; false when it does not fit.
bool narrow(CplxD z, Cplx& out) {
  out = Cplx(static_cast<Real>(z.real()), static_cast<Real>(z.imag()));
  return finite(out);
}

const char* pinned_head(const HeadImpedances& h, CplxD& pinned) {
  if (h.rocking == 0.0) return kNoPinnedHead;
  pinned = h.horizontal - h.coupling * h.coupling / h.rocking;
  return nullptr;
}

}  // namespace

PileHeadResult single_pile(const InputModel& in, const PileRun& run, Real omega, PileSection section,
                           SinglePileRecord& record) {
  LayerSprings springs[kMaxLayers];
  section_springs(in, run, omega, section, springs);
  HeadImpedances h;
  const char* failure =
      head_impedances(in, run, omega, section, springs, kAxialProblem | kTorsionProblem | kLateralProblem, h);
  CplxD pinned;
  if (!failure) failure = pinned_head(h, pinned);
  Cplx v[6];
  const CplxD wide[6] = {h.vertical, h.torsion, h.horizontal, h.rocking, h.coupling, pinned};
  for (int i = 0; !failure && i < 6; ++i)
    if (!narrow(wide[i], v[i])) failure = kNotFinite;
  if (failure) return {false, failure};
  record = {v[0].real(), v[1].real(), v[2].real(), v[3].real(), v[4].real(), v[5].real(),
            v[0].imag() / omega, v[1].imag() / omega, v[2].imag() / omega, v[3].imag() / omega,
            v[4].imag() / omega, v[5].imag() / omega};
  return {};
}

PileHeadResult pile_head_matrix(const InputModel& in, const PileRun& run, Real omega, Matrix6& head) {
  head.clear();
  // Call 1 gives the vertical and torsional values, calls 2 and 3 the lateral ones. The side
  // reactions of a layer are evaluated once for each distinct radius, only those each call
  // uses, and a pile of circular sections needs no third call.
  LayerSprings mean_springs[kMaxLayers], x_springs[kMaxLayers], y_springs[kMaxLayers];
  const CutOffFlags flags = cut_off_flags(run, omega);
  for (int j = 0; j < run.layers; ++j) {
    const Real rm = run.layer[j].mean_radius, rx = in.element[j].radius_x, ry = in.element[j].radius_y;
    const bool x_is_mean = rx == rm;
    mean_springs[j] =
        layer_springs(in, run, j, rm, omega, flags, kAxialTorsionReactions | (x_is_mean ? kLateralReactions : 0));
    x_springs[j] = x_is_mean ? mean_springs[j] : layer_springs(in, run, j, rx, omega, flags, kLateralReactions);
    if (!run.circular)
      y_springs[j] = ry == rx ? x_springs[j] : layer_springs(in, run, j, ry, omega, flags, kLateralReactions);
  }
  HeadImpedances mean, x, y;
  const char* failure = head_impedances(in, run, omega, PileSection::Mean, mean_springs,
                                        kAxialProblem | kTorsionProblem, mean);
  if (!failure) failure = head_impedances(in, run, omega, PileSection::X, x_springs, kLateralProblem, x);
  if (!failure) {
    if (run.circular)
      y = x;
    else
      failure = head_impedances(in, run, omega, PileSection::Y, y_springs, kLateralProblem, y);
  }
  if (failure) return {false, failure};

  Matrix6 k;
  bool fits = narrow(mean.vertical, k(3, 3)) && narrow(mean.torsion, k(6, 6));
  if (uses_fixed_head_matrix(in)) {
    fits = fits && narrow(x.horizontal, k(1, 1)) && narrow(x.rocking, k(5, 5)) && narrow(x.coupling, k(1, 5)) &&
           narrow(y.horizontal, k(2, 2)) && narrow(y.rocking, k(4, 4)) && narrow(-y.coupling, k(2, 4));
    k(5, 1) = k(1, 5);
    k(4, 2) = k(2, 4);
  } else {
    CplxD px, py;
    if ((failure = pinned_head(x, px)) || (failure = pinned_head(y, py))) return {false, failure};
    fits = fits && narrow(px, k(1, 1)) && narrow(py, k(2, 2));
  }
  if (!fits) return {false, kNotFinite};
  head = k;
  return {};
}

}  // namespace korval::engine
