#include "engine/impedance/pile_member.hpp"

#include <cmath>

namespace korval::engine {
namespace {

constexpr const char* kZeroPivot = "ZERO PIVOT IN THE PILE STIFFNESS MATRIX";
constexpr const char* kNotFinite = "PILE HEAD IMPEDANCE IS NOT FINITE";

bool finite(CplxD z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

bool usable_pivot(CplxD z) { return finite(z) && z != 0.0; }

// The bar problem (axial or torsional): the dynamic stiffness seen from the top of each
// element, carried up from the tip spring one node at a time.
template <class Rigidity, class Inertia, class Spring>
const char* condense_bar(const MemberElement* e, int n, CplxD tip, double omega, Rigidity rigidity,
                         Inertia inertia, Spring spring, CplxD& head) {
  CplxD d = tip;
  for (int j = n - 1; j >= 0; --j) {
    const BarElement b = bar_element(rigidity(e[j]), inertia(e[j]), spring(e[j]), omega, e[j].length);
    d += b.k11;  // the bottom node of element j
    if (!usable_pivot(d)) return kZeroPivot;
    d = b.k11 - b.k12 * b.k12 / d;
  }
  if (!finite(d)) return kNotFinite;
  head = d;
  return nullptr;
}

// The lateral problem with two degrees of freedom per node (displacement, rotation): the
// 2 x 2 dynamic stiffness seen from the top of each element, carried up from the tip.
const char* condense_lateral(const MemberElement* e, int n, const TipSprings& tip, double axial_force,
                             double omega, HeadImpedances& head) {
  CplxD d[2][2] = {{tip.horizontal, 0.0}, {0.0, tip.rocking}};
  for (int j = n - 1; j >= 0; --j) {
    const MemberElement& m = e[j];
    const BeamColumn beam{m.bending_rigidity, m.shear_flexibility, m.mass, m.rotary_inertia, m.ku, m.kpsi,
                          axial_force, m.length};
    const LateralElement el = lateral_element(beam, omega);
    // Add the element's bottom block, invert, and condense onto the top node:
    // D := top - coupling * D^-1 * coupling^T.
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) d[r][c] += el.k[2 + r][2 + c];
    const CplxD det = d[0][0] * d[1][1] - d[0][1] * d[1][0];
    if (!usable_pivot(det)) return kZeroPivot;
    const CplxD inv[2][2] = {{d[1][1] / det, -d[0][1] / det}, {-d[1][0] / det, d[0][0] / det}};
    CplxD w[2][2];  // coupling * D^-1
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) w[r][c] = el.k[r][2] * inv[0][c] + el.k[r][3] * inv[1][c];
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) d[r][c] = el.k[r][c] - (w[r][0] * el.k[c][2] + w[r][1] * el.k[c][3]);
  }
  if (!finite(d[0][0]) || !finite(d[0][1]) || !finite(d[1][1])) return kNotFinite;
  head.horizontal = d[0][0];
  head.coupling = d[0][1];
  head.rocking = d[1][1];
  return nullptr;
}

}  // namespace

const char* condense_member(const MemberElement* elements, int n, const TipSprings& tip,
                            double axial_force, double omega, unsigned problems, HeadImpedances& head) {
  const char* failure = nullptr;
  if (problems & kAxialProblem)
    failure = condense_bar(
        elements, n, tip.vertical, omega, [](const MemberElement& m) { return m.axial_rigidity; },
        [](const MemberElement& m) { return m.mass; }, [](const MemberElement& m) { return m.kw; }, head.vertical);
  if (!failure && (problems & kTorsionProblem))
    failure = condense_bar(
        elements, n, tip.torsion, omega, [](const MemberElement& m) { return m.torsional_rigidity; },
        [](const MemberElement& m) { return m.polar_inertia; }, [](const MemberElement& m) { return m.keta; },
        head.torsion);
  if (!failure && (problems & kLateralProblem))
    failure = condense_lateral(elements, n, tip, axial_force, omega, head);
  return failure;
}

}  // namespace korval::engine
