// The input values the impedance functions need, checked once before the frequency loop: a
// value that would leave an impedance undefined (a velocity, a section or a modulus that is
// not positive, a Poisson's ratio outside its range, a negative damping) refuses the run with
// "***INADMISSABLE VALUE FOR ..." and "***PROGRAM WILL NOT EXECUTE***".
#pragma once

#include <string_view>

#include "engine/numeric.hpp"
#include "engine/report/report.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

// "***INADMISSABLE VALUE FOR <what> (<value>) ***" and "***PROGRAM WILL NOT EXECUTE***".
void write_inadmissible(Report& report, std::string_view what, Real value);

// True when the soil and the foundation of the model can be analysed; otherwise the first
// inadmissible value has been reported.
bool foundation_admissible(const InputModel& in, Report& report);

}  // namespace korval::engine
