#include "engine/impedance/pile_elements.hpp"

#include <cmath>

namespace korval::engine {
namespace {

// cos w and sin w / w, both multiplied by scale = e^-|Im w|, so that they stay bounded for
// every w; their ratios are the element's. Even functions of w: the branch of a square root
// that gives w does not matter.
struct ScaledTrig {
  CplxD cos, sinc;
  double scale;
};

ScaledTrig scaled_trig(CplxD w) {
  const double y = std::abs(w.imag());
  const double scale = std::exp(-y);
  if (y < 20) {
    // sin w / w loses its digits to cancellation only below |w| ~ 1e-4, where two terms of
    // its series are exact to double precision.
    const CplxD sinc = std::abs(w) < 1e-4 ? 1.0 - w * w / 6.0 : std::sin(w) / w;
    return {std::cos(w) * scale, sinc * scale, scale};
  }
  // e^(iw) and e^(-iw), each multiplied by e^-|Im w|; the larger has modulus 1.
  const CplxD plus = std::exp(CplxD(-w.imag() - y, w.real()));
  const CplxD minus = std::exp(CplxD(w.imag() - y, -w.real()));
  return {(plus + minus) / 2.0, (plus - minus) / (CplxD(0, 2) * w), scale};
}

// Static stiffness of a Timoshenko beam of length h, with phi = 12 EI s / h^2 the ratio of
// its shear to its bending flexibility.
LateralElement static_shear_beam(CplxD ei, double s, double h) {
  const CplxD phi = 12.0 * ei * s / (h * h);
  const CplxD c = ei / (h * h * h * (1.0 + phi));
  const CplxD a = 12.0 * c, b = 6.0 * h * c, d = (4.0 + phi) * h * h * c, e = (2.0 - phi) * h * h * c;
  return {{{a, -b, -a, -b}, {-b, d, b, e}, {-a, b, a, b}, {-b, e, b, d}}};
}

}  // namespace

BarElement bar_element(CplxD rigidity, double inertia, CplxD spring, double omega, double length) {
  // (lambda h)^2 with lambda^2 = (inertia omega^2 - spring) / rigidity; k11 = rigidity/h
  // (lambda h) cot(lambda h), k12 = -rigidity/h (lambda h) / sin(lambda h).
  const CplxD z2 = (inertia * omega * omega - spring) * (length * length) / rigidity;
  const ScaledTrig t = scaled_trig(std::sqrt(z2));
  const CplxD r = rigidity / length;
  return {r * t.cos / t.sinc, -r * t.scale / t.sinc};
}

LateralElement lateral_element(const BeamColumn& b, double omega) {
  const double h = b.length, s = b.shear_flexibility, n = b.axial_force;
  const CplxD ei = b.bending;
  const CplxD xi1 = b.mass * omega * omega - b.lateral_spring;
  const CplxD xipsi = b.rotational_spring - b.rotary_inertia * omega * omega;
  const CplxD xi2 = 1.0 + s * (n + xipsi);
  const CplxD beta = (n * (1 + s * n) - xipsi) / ei;
  // Without soil, inertia and axial force no wave travels along the element: it is the
  // static shear beam.
  if (xi1 == 0.0 && xipsi == 0.0 && n == 0) return static_shear_beam(ei, s, h);

  // mu1, mu2: the squared wave numbers (times h^2) of the trigonometric and the hyperbolic
  // modes; mu1 and -mu2 are the roots of x^2 - P x - Q/4 = 0. The smaller is formed from
  // their product mu1 mu2 = Q/4, not as a difference, so that it keeps its digits when Q is
  // small against P^2.
  const CplxD p = h * h * (beta + s * xi1);
  const CplxD q = 4 * h * h * h * h * xi1 * xi2 / ei;
  const CplxD r = std::sqrt(p * p + q);
  CplxD mu1 = (r + p) / 2.0, mu2 = (r - p) / 2.0;
  if (std::abs(mu1) >= std::abs(mu2))
    mu2 = mu1 != 0.0 ? q / (4.0 * mu1) : 0.0;
  else
    mu1 = q / (4.0 * mu2);

  const CplxD eps1 = s * ei * mu1 / (h * h * xi2), eps2 = s * ei * mu2 / (h * h * xi2);
  // The end slopes of the modes carry the factor 1/(1 + sN) of the shear deformation under
  // the axial force; the same factor divides the end moments below, so that a rigid
  // translation of an element without soil and mass is free of end forces.
  const CplxD a1 = (1.0 - eps2) / (1 + s * n), a2 = (1.0 + eps1) / (1 + s * n);

  // cos u1, sin u1 / u1 and cosh u2, sinh u2 / u2 (as cos and sinc of i u2), each scaled by
  // its e^-|.|; every product below carries the same total scale g1 g2, which cancels.
  const ScaledTrig t1 = scaled_trig(std::sqrt(mu1));
  const ScaledTrig t2 = scaled_trig(CplxD(0, 1) * std::sqrt(mu2));
  const CplxD c1 = t1.cos, s1 = t1.sinc, c2 = t2.cos, s2 = t2.sinc;
  const double g1 = t1.scale, g2 = t2.scale, g12 = g1 * g2;

  const CplxD cc = c1 * c2 - g12;  // (cos u1 cosh u2 - 1), scaled
  const CplxD delta = s1 * s2 * (a1 * a1 * mu1 - a2 * a2 * mu2) + 2.0 / xi2 * cc;
  const CplxD phi = ei * (mu1 + mu2) / (h * delta * (1 + s * n));

  const CplxD ka = -(c1 * s2 * a2 * mu2 + s1 * c2 * a1 * mu1) * phi / xi2;
  const CplxD kb = (s1 * g2 * a1 * mu1 + s2 * g1 * a2 * mu2) * phi / xi2;
  const CplxD kc = ei / (xi2 * h * delta) * (s1 * s2 * mu1 * mu2 * (a1 + a2) + (a2 * mu2 - a1 * mu1) * cc);
  const CplxD kd = -(c2 * g1 - c1 * g2) * phi / xi2;
  const CplxD ke = -(s1 * c2 * a2 - c1 * s2 * a1) * phi;
  const CplxD kf = -(s2 * g1 * a1 - s1 * g2 * a2) * phi;

  const double h2 = h * h;
  return {{{ka / h2, kc / h, kb / h2, -kd / h},
           {kc / h, ke, kd / h, kf},
           {kb / h2, kd / h, ka / h2, -kc / h},
           {-kd / h, kf, -kc / h, ke}}};
}

}  // namespace korval::engine
