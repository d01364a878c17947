#include "engine/response/analysis.hpp"

#include <memory>

#include "engine/impedance/pile_group.hpp"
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

bool side_layers_present(const InputModel& in) {
  for (int k = 0; k < in.side_layers; ++k)
    if (in.side[k].thickness > 0 && in.side[k].vs > 0) return true;
  return false;
}

// Side layers the analysis does not include yet: those of an embedded footing and those of an
// embedded pile cap.
void side_layer_notice(const InputModel& in, Report& report) {
  if (in.foundation == FoundationType::HalfSpace && side_layers_present(in))
    report.message({" THE SIDE LAYERS ARE NOT YET INCLUDED IN THE ANALYSIS:",
                    " THE FOOTING IS ANALYSED ON THE HALF-SPACE BELOW ITS BASE ALONE"});
  if (in.foundation == FoundationType::Pile && in.embedded && side_layers_present(in))
    report.message({" THE SIDE LAYERS OF THE EMBEDDED CAP ARE NOT YET INCLUDED IN THE ANALYSIS:",
                    " THE CAP IS ANALYSED ON ITS PILES ALONE"});
}

// Why the impedance could not be computed at omega; the analysis ends there.
void impedance_failure(Report& report, const InputModel& in, Real omega, const char* reason) {
  const char* what = in.foundation == FoundationType::Pile         ? "PILE IMPEDANCE"
                     : in.foundation == FoundationType::Multilayer ? "IMPEDANCE OF THE MULTILAYER BODY"
                                                                   : "FOOTING IMPEDANCE";
  Record title;
  title.x(1).a("*** THE ").a(what).a(" COULD NOT BE COMPUTED ***");
  Record at;
  at.x(1).a("FREQUENCY  -  ").f(report_hz(omega), 10, 4).a(" Hz (").f(omega, 10, 4).a(" rad./sec.)");
  Record why;
  why.x(1).a(reason);
  report.message({title.text(), at.text(), why.text(), " *** THE ANALYSIS ENDS AT THIS FREQUENCY ***"});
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
  if (!(in.g > 0)) {
    Record r;
    r.x(1).a("*** INADMISSABLE VALUE FOR GRAVITATIONAL CONSTANT (").pe(in.g, 10, 3).a(") ***");
    report.message({r.text()});
    report.message({" ***PROGRAM WILL NOT EXECUTE***"});
    return RunCompleted;
  }
  if (in.foundation == FoundationType::Pile && group_interaction(in)) {
    report.message({" PILE-SOIL-PILE INTERACTION IS NOT YET COMPUTED BY THIS VERSION OF THE ENGINE",
                    " THE INPUT HAS BEEN CHECKED - NO RESULTS ARE COMPUTED"});
    return RunStopped;
  }

  const int nf = frequency_count(in);
  results.frequencies = nf;
  plot.count(nf);
  if (!foundation_admissible(in, report)) return RunCompleted;
  side_layer_notice(in, report);
  if (in.load == LoadType::Transient) transient_load_spectra(in, results);
  // Once per run; its size does not depend on the number of piles.
  const auto impedance = std::make_unique<ImpedanceRun>();
  prepare_impedance(in, *impedance);

  for (int k = 1; k <= nf; ++k) {
    const Real omega = frequency(in, k);
    Matrix6 kc;
    if (const char* failure = foundation_impedance(in, *impedance, omega, kc)) {
      impedance_failure(report, in, omega, failure);
      return InputFatal;
    }
    reduce_damping(kc);
    if (in.print_constants) {
      const StiffnessConstants c = stiffness_constants(kc, omega);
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
  }

  write_page_header(report, in, stamp, PageKind::Results);
  switch (in.load) {
    case LoadType::Harmonic: harmonic_finish(in, results, report, plot); break;
    case LoadType::Transient: transient_finish(in, results, report); break;
    default: random_finish(in, results, report); break;
  }
  return RunCompleted;
}

}  // namespace korval::engine
