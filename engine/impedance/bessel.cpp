#include "engine/impedance/bessel.hpp"

#include <algorithm>
#include <cmath>

namespace korval::engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEulerGamma = 0.57721566490153286061;

// Up to this modulus the ascending series of K loses at most e^(|z| + Re z) * 1e-16 to
// cancellation; beyond it the continued fraction converges in fewer than 60 steps.
constexpr double kContinuedFractionK = 6;
// The ascending series of I loses e^(|z| - Re z) * 1e-16, worst on the imaginary axis; beyond
// 8 the first kind comes from the backward recurrence, which loses nothing there.
constexpr double kRecurrenceI = 8;
// Terms below this fraction of the largest term no longer change a double sum (compared as
// squared moduli, which cost no square root).
constexpr double kNegligible2 = 1e-34;
constexpr int kMaxTerms = 400;
// The engine multiplies and divides complex numbers without guarding against overflow of
// |z|^2, so every running quantity is kept well inside 1e150.
constexpr double kRescale = 1e100;

// I0(z), I1(z) and the two sums of the ascending series of K0 and K1, unscaled.
struct Ascending {
  CplxD i0, i1, k0_sum, k1_sum;
};

// I0 = sum t_k, I1 = (z/2) sum u_k, with t_k = (z^2/4)^k / (k!)^2 and u_k = t_k / (k + 1);
// k0_sum = sum t_k H_k and k1_sum = sum u_k (psi(k + 1) + psi(k + 2)), H_k the harmonic numbers
// and psi(k + 1) = H_k - gamma. Summed until the terms no longer matter against the largest.
Ascending ascending_series(CplxD z) {
  const CplxD w = z * z / 4.0;
  const double wabs = std::abs(w.real()) + std::abs(w.imag());  // at least |w|
  Ascending s{};
  CplxD t = 1;
  double harmonic = 0;  // H_k
  double largest = 0;
  for (int k = 0; k < kMaxTerms; ++k) {
    if (k > 0) {
      t *= w / (double(k) * k);
      harmonic += 1.0 / k;
    }
    const CplxD u = t / double(k + 1);
    s.i0 += t;
    s.i1 += u;
    s.k0_sum += t * harmonic;
    s.k1_sum += u * (2 * harmonic + 1.0 / (k + 1) - 2 * kEulerGamma);
    const double size = std::norm(t) * (harmonic + 1) * (harmonic + 1);
    largest = std::max(largest, size);
    if (wabs < 0.5 * (k + 1.0) * (k + 1.0) && size <= kNegligible2 * largest) break;
  }
  s.i1 *= z / 2.0;
  return s;
}

// e^z K0(z) = sqrt(pi / 2z) / S and K1 = K0 (z + 1/2 - h) / z, with S and h from Steed's
// continued fraction for the ratio of Tricomi's confluent functions (the second continued
// fraction of Temme's method). It converges for every z in the right half-plane, faster the
// larger |z|, and its terms need no cancellation; stopped when a step no longer changes S.
BesselPair continued_fraction_k(CplxD z) {
  CplxD b = 2.0 * (1.0 + z);
  CplxD d = 1.0 / b;
  CplxD delta_h = d, h = d;
  CplxD q1 = 0, q2 = 1;
  const double a1 = 0.25;
  double a = -a1, c = a1;
  CplxD q = a1;
  CplxD s = 1.0 + q * delta_h;
  for (int i = 2; i < kMaxTerms; ++i) {
    a -= 2.0 * (i - 1);
    c = -a * c / i;
    const CplxD q_next = (q1 - b * q2) / a;
    q1 = q2;
    q2 = q_next;
    q += c * q_next;
    b += 2.0;
    d = 1.0 / (b + a * d);
    delta_h = (b * d - 1.0) * delta_h;
    h += delta_h;
    const CplxD delta_s = q * delta_h;
    s += delta_s;
    if (std::norm(delta_s) <= kNegligible2 * std::norm(s)) break;
  }
  const CplxD k0 = std::sqrt(kPi / (2.0 * z)) / s;
  return {k0, k0 * (z + 0.5 - a1 * h) / z};
}

// e^-Re(z) I0(z), e^-Re(z) I1(z) for large |z| by Miller's backward recurrence
// f_{k-1} = f_{k+1} + (2k / z) f_k, normalised by e^z = I0 + 2 sum_{k >= 1} I_k. I_k is the
// minimal solution of the recurrence, so starting well beyond k = |z| (where I_k decays like
// exp(-(k - |z|)^2 / 2|z|)) reaches it to full precision; the sum has no cancellation for Re z >= 0.
BesselPair recurrence_i(CplxD z) {
  const double r = std::abs(z);
  const int start = static_cast<int>(r + 10 * std::sqrt(r)) + 20;
  const CplxD two_over_z = 2.0 / z;
  CplxD above = 0, f = 1e-30, sum = 0;  // f_{k+1} and f_k
  for (int k = start; k >= 1; --k) {
    sum += 2.0 * f;
    const CplxD below = above + (double(k) * two_over_z) * f;
    above = f;
    f = below;
    if (std::norm(f) > kRescale * kRescale) {
      above /= kRescale;
      f /= kRescale;
      sum /= kRescale;
    }
  }
  sum += f;
  const CplxD phase = std::polar(1.0, z.imag());
  return {f / sum * phase, above / sum * phase};
}

// The scaled K and I pairs from the ascending series at z.
BesselPair k_from_series(CplxD z, const Ascending& s) {
  const CplxD log_half = std::log(z / 2.0);
  const CplxD k0 = -(log_half + kEulerGamma) * s.i0 + s.k0_sum;
  const CplxD k1 = 1.0 / z + log_half * s.i1 - z / 4.0 * s.k1_sum;
  const CplxD scale = std::exp(z);
  return {k0 * scale, k1 * scale};
}

BesselPair i_from_series(CplxD z, const Ascending& s) {
  const double scale = std::exp(-z.real());
  return {s.i0 * scale, s.i1 * scale};
}

bool k_by_continued_fraction(CplxD z) { return std::norm(z) > kContinuedFractionK * kContinuedFractionK; }
bool i_by_recurrence(CplxD z) { return std::norm(z) > kRecurrenceI * kRecurrenceI; }

}  // namespace

BesselPair scaled_bessel_k(CplxD z) {
  if (k_by_continued_fraction(z)) return continued_fraction_k(z);
  return k_from_series(z, ascending_series(z));
}

BesselPair scaled_bessel_i(CplxD z) {
  if (i_by_recurrence(z)) return recurrence_i(z);
  return i_from_series(z, ascending_series(z));
}

ScaledBessel scaled_bessel_ik(CplxD z) {
  if (k_by_continued_fraction(z)) return {scaled_bessel_i(z), continued_fraction_k(z)};
  const Ascending s = ascending_series(z);
  return {i_from_series(z, s), k_from_series(z, s)};
}

}  // namespace korval::engine
