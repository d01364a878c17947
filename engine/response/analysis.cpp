/*
 * Runs the computation phase of one run. The gravitational constant and the foundation values are
 * checked first, and the impedance data is prepared once. Then, for each frequency of the load's
 * grid, the code computes the impedance at the centre of gravity, reduces its damping, and can
 * report and plot the constants. It forms the dynamic stiffness and hands it to the harmonic,
 * transient or random solver. A failure at any frequency is reported and returns InputFatal; after
 * the last frequency the load type's finishing step writes its tables.
 */
#include "engine/response/analysis.hpp"

#include <cmath>
#include <memory>
#include <string_view>

#include "engine/report/echo.hpp"
#include "engine/report/results.hpp"
#include "engine/response/admissible.hpp"
#include "engine/response/foundation_impedance.hpp"
#include "engine/response/frequency_grid.hpp"
#include "engine/response/harmonic.hpp"
#include "engine/response/random.hpp"
#include "engine/response/rigid_body.hpp"
#include "engine/response/transient.hpp"

namespace korval::engine {
namespace {

// A side layer counts only when both its thickness and its shear-wave velocity are positive; a
// layer with either at zero raises no notice.
bool side_layers_present(const InputModel& in) {
  for (int k = 0; k < in.side_layers; ++k)
    if (in.side[k].thickness > 0 && in.side[k].vs > 0) return true;
  return false;
}

// Side layers the analysis does not include yet: those of an embedded pile cap.
void side_layer_notice(const InputModel& in, Report& report) {
  // Only an embedded pile cap gets this notice: for a half-space footing, foundation_impedance
  // does add the side layers.
  if (in.foundation == FoundationType::Pile && in.embedded && side_layers_present(in))
    report.message({" THE SIDE LAYERS OF THE EMBEDDED CAP ARE NOT YET INCLUDED IN THE ANALYSIS:",
                    " THE CAP IS ANALYSED ON ITS PILES ALONE"});
}

// Why the impedance or the response could not be computed at omega; the analysis ends there.
void failure_at_frequency(Report& report, std::string_view what, Real omega, std::string_view reason) {
  Record title;
  title.x(1).a("*** THE ").a(what).a(" COULD NOT BE COMPUTED ***");
  Record at;
  // The frequency appears twice: the value report_hz gives for omega, labelled Hz, and omega
  // itself in rad/s.
  at.x(1).a("FREQUENCY  -  ").f(report_hz(omega), 10, 4).a(" Hz (").f(omega, 10, 4).a(" rad./sec.)");
  Record why;
  why.x(1).a(reason);
  report.message({title.text(), at.text(), why.text(), " *** THE ANALYSIS ENDS AT THIS FREQUENCY ***"});
}

const char* impedance_name(const InputModel& in) {
  switch (in.foundation) {
    case FoundationType::Pile: return "PILE IMPEDANCE";
    case FoundationType::Multilayer: return "IMPEDANCE OF THE MULTILAYER BODY";
    case FoundationType::HalfSpace:
    case FoundationType::Stratum:
    case FoundationType::Unset: break;
  }
  // Half-space, stratum and an unset type all fall through to the footing name.
  return "FOOTING IMPEDANCE";
}

bool finite(Cplx c) { return std::isfinite(c.real()) && std::isfinite(c.imag()); }

// True when the response of frequency k holds finite values only. A singular dynamic stiffness
// (reported by its solver) or one whose elimination leaves single precision gives others.
bool response_finite(const InputModel& in, const Results& results, int k) {
  // Only row k-1 of the load type's result array is read. Unset shares the random densities, as in
  // frequency_count and frequency, which send every load other than harmonic and transient to the
  // random grid.
  for (int i = 0; i < 6; ++i) {
    switch (in.load) {
      case LoadType::Harmonic:
        if (!std::isfinite(results.amplitude[k - 1][i])) return false;
        break;
      case LoadType::Transient:
        if (!finite(results.spectrum[i][k - 1])) return false;
        break;
      case LoadType::Random:
      case LoadType::Unset:
        if (!std::isfinite(results.density[k - 1][i])) return false;
        break;
    }
  }
  return true;
}

int frequency_count(const InputModel& in) {
  switch (in.load) {
    case LoadType::Harmonic: return harmonic_frequency_count(in.harmonic);
    case LoadType::Transient: return transient_frequency_count(in.transient);
    default: return random_frequency_count(in.random);
  }
}

Real frequency(const InputModel& in, int k) {
  switch (in.load) {
    case LoadType::Harmonic: return harmonic_frequency(in.harmonic, k);
    case LoadType::Transient: return transient_frequency(in.transient, k);
    default: return random_frequency(in.random, k);
  }
}

}  // namespace

int compute_results(RunState& state, Report& report, PlotData& plot, const RunStamp& stamp) {
  InputModel& in = state.in;
  Results& results = state.results;
  // Written as !(g > 0) so that a NaN constant is refused as well as zero or a negative one.
  if (!(in.g > 0)) {
    Record r;
    r.x(1).a("*** INADMISSABLE VALUE FOR GRAVITATIONAL CONSTANT (").pe(in.g, 10, 3).a(") ***");
    report.message({r.text()});
    report.message({" ***PROGRAM WILL NOT EXECUTE***"});
    return InputFatal;
  }

  const int nf = frequency_count(in);
  results.frequencies = nf;
  // The count goes to the plot file before the foundation checks, so a refused run still leaves a
  // file that holds its count.
  plot.count(nf);
  if (!foundation_admissible(in, report)) return InputFatal;
  side_layer_notice(in, report);
  // Built before the loop, since transient_at_frequency receives only the results and reads the
  // spectra from there.
  if (in.load == LoadType::Transient) transient_load_spectra(in, results);
  // Once per run; an interacting group also allocates its pair data and group workspace here.
  const auto impedance = std::make_unique<ImpedanceRun>();
  prepare_impedance(in, *impedance);

  for (int k = 1; k <= nf; ++k) {
    const Real omega = frequency(in, k);
    Matrix6 kc;
    if (const char* failure = foundation_impedance(in, *impedance, omega, kc)) {
      failure_at_frequency(report, impedance_name(in), omega, failure);
      return InputFatal;
    }
    // The damping is reduced before the constants are taken, so the printed C values and the
    // response use the same matrix.
    reduce_damping(kc);
    if (in.print_constants) {
      const StiffnessConstants c = stiffness_constants(kc, omega);
      // The results page header comes before the first constants line only.
      if (k == 1) write_page_header(report, in, stamp, PageKind::Results);
      write_constants(report, in.units, omega, c);
      plot.constants(omega, c);
    }
    const Matrix6 d = dynamic_stiffness(kc, in.mass, omega);
    switch (in.load) {
      case LoadType::Harmonic: harmonic_at_frequency(in, results, k, omega, d, report); break;
      case LoadType::Transient: transient_at_frequency(results, k, d, report); break;
      default: random_at_frequency(in, results, k, d, report); break;
    }
    // Checked after the solver, because a singular or overflowing D shows up only as non-finite
    // responses.
    if (!response_finite(in, results, k)) {
      failure_at_frequency(report, "RESPONSE", omega,
                           "THE DYNAMIC STIFFNESS MATRIX IS SINGULAR OR BEYOND SINGLE PRECISION");
      return InputFatal;
    }
  }

  // A fresh results header starts the finishing tables, whether or not constants were printed.
  write_page_header(report, in, stamp, PageKind::Results);
  switch (in.load) {
    case LoadType::Harmonic: harmonic_finish(in, results, report, plot); break;
    case LoadType::Transient: transient_finish(in, results, report); break;
    default: random_finish(in, results, report); break;
  }
  return RunCompleted;
}

}  // namespace korval::engine
