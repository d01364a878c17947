// What the runner prints from a report: the few result lines a person reads first, the report's
// messages, and the results as a comma-separated table.
#pragma once

#include <cstdio>
#include <ostream>

#include "cli/report_results.hpp"

namespace korval::cli {

// Message lines repeated on standard error before the rest is left to the report.
inline constexpr std::size_t kMessagesShown = 20;

// The result summary of a computed run, indented under the run's status line: the largest
// harmonic amplitude of each motion and its frequency, the peak of each transient motion and its
// time, or the peak factor and expected maximum of each random motion, with units.
void print_summary(const ReportResults& results, std::FILE* out);

// The report's messages, at most kMessagesShown lines, then how many more the report holds.
void print_messages(const ReportResults& results, std::FILE* out);

// The constants and the response as CSV: a header row with units, then one row per frequency
// (harmonic, and the constants and spectra of the other load types); transient and random runs
// add, after one empty line, a second table (per time step; per motion).
void write_table(const ReportResults& results, std::ostream& out);

}  // namespace korval::cli
