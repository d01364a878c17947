#include "engine/response/random.hpp"

#include <cmath>

#include "engine/impedance/complex_solvers.hpp"
#include "engine/report/results.hpp"
#include "engine/response/frequency_grid.hpp"

namespace korval::engine {

void random_at_frequency(const InputModel& in, Results& results, int k, const Matrix6& d, MessageSink& sink) {
  Cplx h[36] = {};
  for (int i = 0; i < 6; ++i) h[i * 7] = Cplx(1.0f, 0.0f);
  int ier = 0;
  LEQ2C(d.a, 6, 6, h, 6, 6, 0, results.solver_work, results.pivots, ier, &sink);
  const RandomLoad& r = in.random;
  const bool given = k <= r.points;
  for (int i = 0; i < 6; ++i) {
    Real s = 0;
    if (given && ier != 129) {
      for (int j = 0; j < 6; ++j)
        for (int l = 0; l < 6; ++l) {
          const Real sf = r.spectrum[j][l][k - 1];
          if (sf != 0) s += (std::conj(h[i + 6 * j]) * sf * h[i + 6 * l]).real();
        }
    }
    results.density[k - 1][i] = s;
  }
}

double integrate_samples(const Real* y, int stride, int n, double h, const double* factor) {
  auto value = [&](int k) { return static_cast<double>(y[k * stride]) * (factor ? factor[k] : 1.0); };
  if (n <= 0) return 0;
  if (n == 1) return h * value(0);
  if (n == 2) return h / 2 * (value(0) + value(1));
  // Simpson's 1/3 rule over an odd count of samples; an even count takes the last four by the
  // 3/8 rule, so that every interval is covered and cubics stay exact.
  const int head = n % 2 == 1 ? n : n - 3;
  double sum = 0;
  if (head >= 3) {
    double s = value(0) + value(head - 1);
    for (int k = 1; k < head - 1; ++k) s += (k % 2 == 1 ? 4.0 : 2.0) * value(k);
    sum = h / 3 * s;
  }
  if (head < n) sum += 3 * h / 8 * (value(n - 4) + 3 * value(n - 3) + 3 * value(n - 2) + value(n - 1));
  return sum;
}

// The expression sqrt(lambda) + 0.5772/sqrt(lambda), lambda = 2 ln(nu T), has its minimum
// 2 sqrt(0.5772) at lambda = 0.5772 and grows without bound below it as nu T falls towards 1. A
// shorter record cannot have a larger expected peak, so below the minimum the minimum holds.
PeakFactor peak_factor(double nu, double duration) {
  constexpr double euler = 0.5772;
  if (!(nu > 0)) return {0, false};
  const double lambda = 2 * std::log(nu * duration);
  if (!(lambda >= euler)) return {static_cast<Real>(2 * std::sqrt(euler)), true};
  return {static_cast<Real>(std::sqrt(lambda) + euler / std::sqrt(lambda)), false};
}

namespace {

// Both halves (i, j) and (j, i) of a cross spectrum given, with different values: each keeps its
// value, but the response takes the real part of a Hermitian form and so sees only their mean.
// Two different values are most likely a typing error, so the report says so.
void note_unequal_cross_spectra(const RandomLoad& r, Report& report) {
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j) {
      if (!r.given[i][j] || !r.given[j][i]) continue;
      bool equal = true;
      for (int k = 0; k < r.points; ++k) equal = equal && r.spectrum[i][j][k] == r.spectrum[j][i][k];
      if (equal) continue;
      Record line;
      line.x(1).a("CROSS SPECTRA (").i(i + 1, 2).a(",").i(j + 1, 2).a(") AND (").i(j + 1, 2).a(",").i(i + 1, 2);
      line.a(") ARE GIVEN WITH DIFFERENT VALUES:");
      report.message({line.text(), " ONLY THEIR MEAN ENTERS THE RESPONSE"});
    }
}

}  // namespace

void random_finish(const InputModel& in, const Results& results, Report& report) {
  const RandomLoad& r = in.random;
  const int nf = results.frequencies;
  const double step = random_step(r);
  note_unequal_cross_spectra(r, report);
  if (nf == 2)
    report.message({" ONLY TWO FREQUENCIES - SPECTRAL MOMENTS BY THE TRAPEZOIDAL RULE"});
  else if (nf == 1)
    report.message({" ONLY ONE FREQUENCY - SPECTRAL MOMENTS BY A SINGLE RECTANGLE OF THE FREQUENCY STEP"});
  double omega_squared[kMaxFrequencies];
  for (int k = 0; k < nf; ++k) {
    const double w = r.w_min + k * step;
    omega_squared[k] = w * w;
  }
  write_peak_factor_header(report);
  bool short_record = false;
  for (int i = 0; i < 6; ++i) {
    const double m0 = integrate_samples(&results.density[0][i], 6, nf, step);
    const double m2 = integrate_samples(&results.density[0][i], 6, nf, step, omega_squared);
    const double nu = m0 > 0 && m2 > 0 ? std::sqrt(m2 / m0) / (2 * M_PI) : 0.0;
    const PeakFactor g = peak_factor(nu, r.duration);
    short_record = short_record || g.short_record;
    const Real maximum = m0 > 0 ? static_cast<Real>(g.value * std::sqrt(m0)) : 0.0f;
    write_peak_factor_line(report, i + 1, g.value, maximum);
  }
  if (short_record)
    report.message({" THE DURATION IS TOO SHORT FOR THE PEAK-FACTOR EXPRESSION:",
                    " MEAN FREQUENCY TIMES DURATION IS BELOW 1.33, AND THE PEAK FACTOR IS TAKEN",
                    " AS ITS MINIMUM, 2*SQRT(0.5772) = 1.52"});
  write_spectrum_header(report, SpectrumKind::TranslationX);
  for (int k = 1; k <= nf; ++k) write_spectrum_line(report, random_frequency(r, k), results.density[k - 1][0]);
  write_spectrum_header(report, SpectrumKind::RotationY);
  for (int k = 1; k <= nf; ++k) write_spectrum_line(report, random_frequency(r, k), results.density[k - 1][4]);
}

}  // namespace korval::engine
