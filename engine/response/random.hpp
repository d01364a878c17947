// Random response: response spectral densities, spectral moments, peak factors and the
// expected maximum displacements under stationary random loads.
#pragma once

#include "engine/report/report.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

// H = D^-1 at frequency k (1-based) and the response spectral densities
// S_u(i) = Re sum_j sum_l conj(H(i,j)) S_F(j,l) H(i,l).
void random_at_frequency(const InputModel& in, Results& results, int k, const Matrix6& d, MessageSink& sink);

// The integral of n equally spaced samples y (every stride-th value, each times factor[k] when
// given) with spacing h: Simpson's rule for three or more samples (its 3/8 form over the last
// four for an even count), the trapezoidal rule for two, a single rectangle for one.
double integrate_samples(const Real* y, int stride, int n, double h, const double* factor = nullptr);

struct PeakFactor {
  Real value;
  bool short_record;  // the duration is too short for the expression: its minimum is taken
};

// The peak factor of a stationary response with mean frequency nu (Hz) over duration t (s):
// its expected largest peak in standard deviations; 0 when nu is 0 (no response).
PeakFactor peak_factor(double nu, double duration);

// The peak-factor table and the two response spectra.
void random_finish(const InputModel& in, const Results& results, Report& report);

}  // namespace korval::engine
