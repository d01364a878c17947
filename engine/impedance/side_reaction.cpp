#include "engine/impedance/side_reaction.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/impedance/bessel.hpp"

// The reactions are formed in double precision from exponentially scaled Bessel functions, so
// that no ratio of them overflows or underflows at high frequency or in a soft weakened zone, and
// rounded to single precision at the end.
namespace korval::engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
const CplxD kI{0, 1};

// The annulus reaction is -1.2 pi (sigma_rr - sigma_r_theta); the system's own factor, kept as
// it has always been written.
constexpr double kAnnulusFactor = 3.7699115;

// Dimensionless frequencies of the low-frequency rules: below kHeld the horizontal value is held
// at its value there (and the vertical damping ramps down); the vertical value is never taken
// below kVerticalFloor, and below kVerticalBlend its damping is blended towards the material one.
constexpr double kHeld = 0.3;
constexpr double kVerticalFloor = 0.05;
constexpr double kVerticalBlend = 0.1;

// Terms of the graded-annulus series: the function through x^100, the slope through x^100 for the
// vertical mode and through x^20 for rocking and torsion.
constexpr int kSeriesTerms = 100;
constexpr int kShortSlopeTerms = 20;

// Wave number i a / sqrt(1 + iD) of shear waves at dimensionless frequency a in a medium of loss
// factor D.
CplxD shear_wave_number(double a, double damping) { return kI * a / std::sqrt(CplxD(1, damping)); }

// Ratio of P- to S-wave velocity, sqrt(2 (1 - nu) / (1 - 2 nu)), for nu < 0.5.
double velocity_ratio(double nu) { return std::sqrt(2 * (1 - nu) / (1 - 2 * nu)); }

// The soil of one layer during one call, with the K functions already evaluated: the modes, the
// low-frequency rules and the weakened zone come back to the same few wave numbers.
class Soil {
 public:
  Soil(double nu, double damping) : nu(nu), damping(damping) {}

  BesselPair k(CplxD z) {
    for (int i = 0; i < count_; ++i)
      if (argument_[i] == z) return value_[i];
    const int i = count_ < kSize ? count_++ : next_++ % kSize;
    argument_[i] = z;
    value_[i] = scaled_bessel_k(z);
    return value_[i];
  }

  const double nu, damping;

 private:
  static constexpr int kSize = 8;
  CplxD argument_[kSize];
  BesselPair value_[kSize];
  int count_ = 0, next_ = 0;
};

// s K0(s) / K1(s), which vanishes in the static limit s -> 0.
CplxD s_k0_over_k1(Soil& soil, CplxD s) {
  if (s == 0.0) return 0;
  const BesselPair k = soil.k(s);
  return s * k.order0 / k.order1;
}

// The closed forms of an infinite medium of complex modulus G (1 + iD) around the cylinder, at the
// dimensionless frequency a of the mode (a > 0 for the vertical and horizontal values).
CplxD vertical(Soil& soil, double a) {
  const CplxD s = shear_wave_number(a, soil.damping);
  const BesselPair k = soil.k(s);
  return 2 * kPi * CplxD(1, soil.damping) * s * k.order1 / k.order0;
}

CplxD horizontal(Soil& soil, double a) {
  const CplxD s = shear_wave_number(a, soil.damping);
  const BesselPair ks = soil.k(s);
  if (soil.nu >= 0.5) return -kPi * a * a * (4.0 * ks.order1 + s * ks.order0) / (s * ks.order0);
  const CplxD q = s / velocity_ratio(soil.nu);
  const BesselPair kq = soil.k(q);
  const CplxD numerator = 4.0 * kq.order1 * ks.order1 + s * kq.order1 * ks.order0 + q * kq.order0 * ks.order1;
  const CplxD denominator = q * kq.order0 * ks.order1 + s * kq.order1 * ks.order0 + q * s * kq.order0 * ks.order0;
  return -kPi * a * a * numerator / denominator;
}

CplxD rocking(Soil& soil, double a) {
  return kPi * CplxD(1, soil.damping) * (1.0 + s_k0_over_k1(soil, shear_wave_number(a, soil.damping)));
}

CplxD torsion(Soil& soil, double a) {
  return 2 * kPi * CplxD(1, soil.damping) * (2.0 + s_k0_over_k1(soil, shear_wave_number(a, soil.damping)));
}

// The horizontal value with the low-frequency and cut-off rules, and the dimensionless frequency
// at which the formula was evaluated last (where a weakened annulus is evaluated).
struct HorizontalValue {
  CplxD value;
  double last_frequency;
};

HorizontalValue horizontal_with_rules(Soil& soil, double a0, bool shear_cut_off) {
  const double D = soil.damping;
  if (shear_cut_off) {
    const double stiffness = horizontal(soil, std::max(a0, kHeld)).real();
    return {{stiffness, D * horizontal(soil, kHeld).real()}, kHeld};
  }
  if (a0 >= kHeld) return {horizontal(soil, a0), a0};
  const CplxD held = horizontal(soil, kHeld);
  const double ramp = a0 / kHeld;
  return {{held.real(), D * held.real() * (1 - ramp) + ramp * held.imag()}, kHeld};
}

CplxD vertical_with_rules(Soil& soil, double a0, bool compression_cut_off) {
  CplxD w = vertical(soil, std::max(a0, kVerticalFloor));
  if (a0 < kHeld) w.imag(w.imag() * a0 / kHeld);
  if (!compression_cut_off && a0 >= kVerticalBlend) return w;
  const double material = soil.damping * vertical(soil, kVerticalFloor).real();
  if (compression_cut_off) {
    w.imag(material);
  } else {
    const double ramp = a0 / kVerticalBlend;
    w.imag(material * (1 - ramp) + ramp * vertical(soil, kVerticalBlend).imag());
  }
  return w;
}

// --- Weakened zone: the annulus r0 <= rho <= b = r0 + t around the cylinder. ---

// One wave amplitude of the horizontal annulus problem (rho in units of r0): its radial and
// circumferential displacements U, V at the cylinder (rho = 1) and at b (rho = B), and its
// stresses sigma_rr, sigma_r_theta at the cylinder in units of the annulus modulus. Every entry
// of one amplitude may carry a common factor, which only rescales that amplitude.
struct Amplitude {
  CplxD u1, v1, ub, vb, srr, srt;
};

// Z1 and its derivative at the cylinder and at b, for Z = I or K, both multiplied by one factor
// that keeps them finite: e^-Re(z_b) for I, e^(z_a) for K.
struct Order1 {
  CplxD at_a, slope_a, at_b, slope_b;
};

Order1 first_kind(CplxD za, CplxD zb, const BesselPair& a, const BesselPair& b) {
  const double shift = std::exp(za.real() - zb.real());
  return {a.order1 * shift, (a.order0 - a.order1 / za) * shift, b.order1, b.order0 - b.order1 / zb};
}

Order1 second_kind(CplxD za, CplxD zb, const BesselPair& a, const BesselPair& b) {
  const CplxD shift = std::exp(za - zb);
  return {a.order1, -a.order0 - a.order1 / za, b.order1 * shift, (-b.order0 - b.order1 / zb) * shift};
}

// Both kinds between the cylinder (za) and b (zb).
struct Order1Kinds {
  Order1 first, second;
};

Order1Kinds both_kinds(CplxD za, CplxD zb) {
  const ScaledBessel a = scaled_bessel_ik(za), b = scaled_bessel_ik(zb);
  return {first_kind(za, zb, a.i, b.i), second_kind(za, zb, a.k, b.k)};
}

// Dilatational amplitude with potential Z1(q rho) cos(theta); its pressure term is
// (lambda / G) div u = (s^2 - 2 q^2) Z1, written without the cancellation of U' + U + V.
Amplitude dilatational(const Order1& z, CplxD qa, CplxD sa, double B) {
  return {qa * z.slope_a, -z.at_a, qa * z.slope_b, -z.at_b / B,
          (sa * sa + 2.0) * z.at_a - 2.0 * qa * z.slope_a, 2.0 * z.at_a - 2.0 * qa * z.slope_a};
}

// Shear amplitude with potential -Z1(s rho) sin(theta).
Amplitude shear(const Order1& z, CplxD sa, double B) {
  return {-z.at_a, sa * z.slope_a, -z.at_b / B, sa * z.slope_b,
          2.0 * z.at_a - 2.0 * sa * z.slope_a, (sa * sa + 2.0) * z.at_a - 2.0 * sa * z.slope_a};
}

// Gaussian elimination with partial pivoting of the augmented 4 x 5 system m; x receives the
// solution. The annulus system is regular for every finite a > 0 and B > 1.
void solve4(CplxD (&m)[4][5], CplxD (&x)[4]) {
  for (int k = 0; k < 4; ++k) {
    int p = k;
    for (int i = k + 1; i < 4; ++i)
      if (std::norm(m[i][k]) > std::norm(m[p][k])) p = i;
    std::swap(m[k], m[p]);
    for (int i = k + 1; i < 4; ++i) {
      const CplxD f = m[i][k] / m[k][k];
      for (int j = k; j < 5; ++j) m[i][j] -= f * m[k][j];
    }
  }
  for (int k = 3; k >= 0; --k) {
    CplxD sum = m[k][4];
    for (int j = k + 1; j < 4; ++j) sum -= m[k][j] * x[j];
    x[k] = sum / m[k][k];
  }
}

// Reaction of the annulus, held at b, to a unit horizontal displacement of the cylinder, in
// units of the layer's shear modulus; gw is the annulus modulus ratio Gr (1 + iDw).
CplxD annulus_reaction(double a, double nu, double damping, CplxD gw, CplxD gamma, double B) {
  const CplxD sb = kI * a / (std::sqrt(CplxD(1, damping)) * std::sqrt(gamma));
  const CplxD sa = sb / B;
  Amplitude amp[4];
  if (nu < 0.5) {
    const double eta = velocity_ratio(nu);
    const CplxD qa = sa / eta, qb = sb / eta;
    const Order1Kinds z = both_kinds(qa, qb);
    amp[0] = dilatational(z.first, qa, sa, B);
    amp[1] = dilatational(z.second, qa, sa, B);
  } else {
    // Incompressible annulus, the limit nu -> 0.5: the dilatational potentials become rho cos(theta)
    // (a rigid translation) and cos(theta) / rho (a dipole), and the pressure s^2 times them.
    const double b2 = B * B;
    amp[0] = {1.0, -1.0, 1.0, -1.0, sa * sa, 0.0};
    amp[1] = {-1.0, -1.0, -1.0 / b2, -1.0 / b2, sa * sa + 4.0, 4.0};
  }
  const Order1Kinds z = both_kinds(sa, sb);
  amp[2] = shear(z.first, sa, B);
  amp[3] = shear(z.second, sa, B);

  // U(1) = 1 and V(1) = -1 (the cylinder moves by one unit), U(B) = V(B) = 0 (held at b). For a
  // thin zone the rows at the cylinder and at b nearly cancel (the condition grows like
  // (r0 / t)^3 in nearly incompressible soil), so the system is solved in double precision.
  CplxD matrix[4][5];
  for (int j = 0; j < 4; ++j) {
    matrix[0][j] = amp[j].u1;
    matrix[1][j] = -amp[j].v1;
    matrix[2][j] = -amp[j].ub;
    matrix[3][j] = -amp[j].vb;
  }
  matrix[0][4] = matrix[1][4] = 1.0;
  matrix[2][4] = matrix[3][4] = 0.0;
  CplxD amplitude[4];
  solve4(matrix, amplitude);

  CplxD srr = 0, srt = 0;
  for (int j = 0; j < 4; ++j) {
    srr += amplitude[j] * amp[j].srr;
    srt += amplitude[j] * amp[j].srt;
  }
  return -kAnnulusFactor * gw * (srr - srt);
}

// Phi = W' / (l W) of the vertical, rocking and torsion modes; a mode not asked for is 0.
struct GradedSlopes {
  CplxD vertical, rocking, torsion;
};

// Terms beyond this size are scaled down, together with the sums, by an exact power of two: at
// high frequency across a thick zone the series grows by up to (s theta)^2 a term before it
// decays, and would overflow. Phi is a ratio of the two sums, so the scaling leaves it as it is.
constexpr double kSeriesLarge = 0x1p450;
constexpr double kSeriesScale = 0x1p-450;

// The coefficients of the graded-annulus equation that all modes share (see graded_slopes).
struct GradedEquation {
  CplxD p2[5], p1[4];
};

// Phi = slope / (theta W) of one mode from its coefficients p0 and its first terms e_0, e_1:
// the function summed through x^100, the slope through x^slope_terms. The modes are summed one
// after the other, each with its last four terms at hand.
CplxD graded_phi(const GradedEquation& q, const CplxD (&p0)[3], CplxD e0, CplxD e1, int slope_terms, double theta) {
  CplxD f0 = 0, f1 = 0, f2 = e0, f3 = e1;  // e_(n-2) .. e_(n+1); e_-2 = e_-1 = 0
  CplxD function = e0 + e1, slope = e1;
  for (int n = 0; n + 2 <= kSeriesTerms; ++n) {
    // Coefficient of x^n: the terms of e_(n+1), e_n, e_(n-1) and e_(n-2) gathered.
    const double m1 = n + 1, m0 = n, m_1 = n - 1, m_2 = n - 2;
    const CplxD c1 = q.p2[1] * (m1 * m0) + q.p1[0] * m1;
    const CplxD c0 = q.p2[2] * (m0 * m_1) + q.p1[1] * m0;
    const CplxD c_1 = q.p2[3] * (m_1 * m_2) + q.p1[2] * m_1;
    const CplxD c_2 = q.p2[4] * (m_2 * (n - 3.0)) + q.p1[3] * m_2;
    const double scale = -1 / ((n + 2.0) * (n + 1.0));
    const CplxD next = scale * (c1 * f3 + (c0 + p0[0]) * f2 + (c_1 + p0[1]) * f1 + (c_2 + p0[2]) * f0);
    f0 = f1, f1 = f2, f2 = f3, f3 = next;
    function += next;
    if (n + 2 <= slope_terms) slope += double(n + 2) * next;
    if (std::max(std::abs(next.real()), std::abs(next.imag())) > kSeriesLarge) {
      f0 *= kSeriesScale, f1 *= kSeriesScale, f2 *= kSeriesScale, f3 *= kSeriesScale;
      function *= kSeriesScale;
      slope *= kSeriesScale;
    }
  }
  return slope / (theta * function);
}

// The slopes Phi of the modes asked for (kVerticalReaction, kRockingReaction, kTorsionReaction
// in `modes`) in the annulus whose modulus grows as G (1 + iD) (1 - x^2) from the cylinder face
// to b, from the power series matched to the outer solution at b; the vertical mode at the
// dimensionless frequency av, rocking and torsion at a (both > 0).
// The series is summed in terms of e_n = c_n x_f^n, which depend on x_f only through
// x_f^2 = 1 - Gamma: the sums are the same, and they stay defined and continuous when the zone
// equals the outer soil (Gamma = 1, x_f = 0), where they become the outer closed forms at the
// cylinder. theta = t / r0, B = 1 + theta.
GradedSlopes graded_slopes(Soil& soil, double av, double a, CplxD one_minus_gamma, double theta, double B,
                           unsigned modes) {
  const double r = theta / B;
  const CplxD X = one_minus_gamma;
  // Coefficients of the equation, scaled: p2_j x_f^j / delta^2, p1_j x_f^(j+1) / delta^2 and
  // p0_j x_f^(j+2) / delta^2, with x_f / delta = r and tau x_f = s theta.
  const GradedEquation q{{0.0, -2 * r, r * r - X, 2 * r * X, -r * r * X},
                         {-r, r * r - 2.0 * X, 5 * r * X, -3 * r * r * X}};
  GradedSlopes phi{};
  if (modes & kVerticalReaction) {
    const CplxD s = shear_wave_number(av, soil.damping);
    const BesselPair k = soil.k(B * s);  // the common factor e^(Bs) cancels in Phi
    const CplxD st = s * theta, sig = st * st;
    const CplxD p0[3] = {-sig, 2 * r * sig, -r * r * sig};
    phi.vertical = graded_phi(q, p0, k.order0, st * k.order1, kSeriesTerms, theta);
  }
  if (modes & (kRockingReaction | kTorsionReaction)) {
    const CplxD s = shear_wave_number(a, soil.damping);
    const BesselPair k = soil.k(B * s);
    const CplxD st = s * theta, sig = st * st;
    const CplxD e0 = k.order1, e1 = r * k.order1 + st * k.order0;
    if (modes & kRockingReaction) {
      const CplxD p0[3] = {-r * r - sig, 2 * r * sig, r * r * (X - sig)};
      phi.rocking = graded_phi(q, p0, e0, e1, kShortSlopeTerms, theta);
    }
    if (modes & kTorsionReaction) {
      const CplxD p0[3] = {-r * r - sig, 2 * r * (sig - X), r * r * (3.0 * X - sig)};
      phi.torsion = graded_phi(q, p0, e0, e1, kShortSlopeTerms, theta);
    }
  }
  return phi;
}

SideReactions rounded(CplxD su, CplxD sw, CplxD psi_x, CplxD psi_y, CplxD eta) {
  return {Cplx(su), Cplx(sw), Cplx(psi_x), Cplx(psi_y), Cplx(eta)};
}

SideReactions with_weak_zone(Soil& soil, double a0, const WeakZone& weak, double r0, CutOffFlags flags,
                             unsigned wanted) {
  // A zone without stiffness at the cylinder face transmits no traction: every reaction is the
  // limit 0 of a vanishing modulus ratio.
  if (!(weak.modulus_ratio > 0)) return {};
  const double theta = weak.thickness / r0;
  const double B = 1 + theta;
  const CplxD gw = double(weak.modulus_ratio) * CplxD(1, weak.damping);
  const CplxD gamma = gw / CplxD(1, soil.damping);

  CplxD su = 0;
  if (wanted & kHorizontalReaction) {
    // The outer medium beyond b and the annulus act in series.
    const HorizontalValue outer = horizontal_with_rules(soil, a0 * B, flags.shear);
    const CplxD annulus = annulus_reaction(outer.last_frequency, soil.nu, soil.damping, gw, gamma, B);
    su = outer.value * annulus / (outer.value + annulus);
  }

  const double av = std::max(a0 * B, kVerticalFloor) / B;
  const GradedSlopes phi = graded_slopes(soil, av, a0, 1.0 - gamma, theta, B, wanted);
  CplxD sw = 0, psi = 0, eta = 0;
  if (wanted & kVerticalReaction) {
    sw = 2 * kPi * gw * phi.vertical;
    if (a0 < kHeld) sw.imag(sw.imag() * a0 / kHeld);
  }
  if (wanted & kRockingReaction) psi = kPi * gw * phi.rocking;
  if (wanted & kTorsionReaction) eta = 2 * kPi * gw * (1.0 + phi.torsion);
  return rounded(su, sw, psi, psi, eta);
}

}  // namespace

SideReactions side_reactions(Real a0, Real nu, Real damping, const WeakZone& weak,
                             const EquivalentRadii& radii, CutOffFlags flags, unsigned wanted) {
  if (!(a0 > 0)) return {};
  const double a = a0, r0 = radii.r0;
  Soil soil(nu, damping);
  if (weak.thickness > 0) return with_weak_zone(soil, a, weak, r0, flags, wanted);
  SideReactions s{};
  if (wanted & kHorizontalReaction) s.su = Cplx(horizontal_with_rules(soil, a, flags.shear).value);
  if (wanted & kVerticalReaction) s.sw = Cplx(vertical_with_rules(soil, a, flags.compression));
  if (wanted & kRockingReaction) {
    s.psi_x = Cplx(rocking(soil, a * radii.rx / r0));
    s.psi_y = Cplx(rocking(soil, a * radii.ry / r0));
  }
  if (wanted & kTorsionReaction) s.eta = Cplx(torsion(soil, a * radii.rt / r0));
  return s;
}

}  // namespace korval::engine
