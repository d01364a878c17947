/*
 * Turns a ReportResults into the runner's text summary and its CSV table. print_summary switches
 * on the load kind and, for harmonic and transient runs, uses peak_row to find the largest
 * readable value of each motion column, printing it with unit names from unit_names; it then
 * counts the fields that did not read as numbers. write_table writes the per-frequency table from
 * frequency_table, then a time-step table for transient runs or a per-motion peak table for random
 * runs, each after an empty line. Every printed value is the report's own text; parsed values are
 * used only to compare and to find non-numbers.
 */
#include "cli/summary.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korval::cli {

namespace {

// The six motions of the rigid body at its centre of gravity, in the engine's order.
struct Motion {
  const char* code;
  const char* name;
  bool rotation;
};
// The index into this table is also the column offset in a response row and the row index in
// peaks, so its order must match the report's column order.
constexpr Motion kMotions[6] = {{"UOX", "translation X", false},   {"UOY", "translation Y", false},
                                {"UOZ", "vertical translation", false}, {"EPOX", "rotation about X", true},
                                {"EPOY", "rotation about Y", true}, {"EPOZ", "torsion about Z", true}};

constexpr const char* kConstantNames[16] = {"KXX", "KYY", "KWW", "KPPX", "KPPY", "KZT", "KXP", "KYP",
                                            "CXX", "CYY", "CWW", "CPPX", "CPPY", "CZT", "CXP", "CYP"};

// Rotations are in rad in every unit system; only translations take the system's length unit.
const char* unit_of(const Motion& m, const UnitNames& u) { return m.rotation ? "rad" : u.length; }

const char* constant_unit(int k, const UnitNames& u) {
  // Maps a position within the stiffness half or the damping half to a kind of unit. For example,
  // k = 6 (KXP) gives kind 2, cross stiffness; k = 12 (CPPY) gives 12 - 8 = 4, kind 1, rotational
  // damping. k must be from 0 to 15.
  constexpr int kind[8] = {0, 0, 0, 1, 1, 1, 2, 2};  // translation, rotation, cross
  const char* stiffness[3] = {u.stiffness, u.rotational_stiffness, u.cross_stiffness};
  const char* damping[3] = {u.damping, u.rotational_damping, u.cross_damping};
  return k < 8 ? stiffness[kind[k]] : damping[kind[k - 8]];
}

// Fields of the response that do not read as numbers: asterisks of a value too wide for its
// field, or a frequency where the dynamic stiffness is singular.
std::size_t unreadable(const ReportResults& r) {
  // Each bool adds 0 or 1, so NaN and infinite values are both counted, in the response rows and
  // in both fields of every peak.
  std::size_t n = 0;
  for (const auto& row : r.response)
    for (const auto& f : row) n += !std::isfinite(f.value);
  for (const auto& p : r.peaks) n += !std::isfinite(p[0].value) + !std::isfinite(p[1].value);
  return n;
}

// The row of the largest |value| in column `c` of the response table; -1 when none reads.
int peak_row(const ReportResults& r, std::size_t c) {
  int best = -1;
  for (std::size_t k = 0; k < r.response.size(); ++k) {
    // fabs of NaN stays NaN and is skipped by isfinite. The strict > keeps the earliest row on
    // ties. The reader keeps only rows with the full column count, so column c exists in every
    // row.
    const double v = std::fabs(r.response[k][c].value);
    if (std::isfinite(v) && (best < 0 || v > std::fabs(r.response[best][c].value))) best = static_cast<int>(k);
  }
  return best;
}

void print_peaks(const ReportResults& r, const UnitNames& u, std::FILE* out, bool harmonic) {
  // Harmonic rows are Hz, rad/s, then the six motions (8 columns); transient rows are time, then
  // the motions (7 columns). Motion i therefore sits at first + i.
  const std::size_t first = harmonic ? 2 : 1;  // the columns before the motions: Hz, rad/s or time
  for (std::size_t i = 0; i < 6; ++i) {
    const Motion& m = kMotions[i];
    const int k = peak_row(r, first + i);
    if (k < 0) {
      std::fprintf(out, "    %-5s %-21s not readable in the report\n", m.code, m.name);
      continue;
    }
    const Field& v = r.response[k][first + i];
    // The largest magnitude is zero only when every readable value in the column is zero, so no
    // frequency or time is named.
    if (v.value == 0) {
      std::fprintf(out, "    %-5s %-21s %11s %-4s (no motion)\n", m.code, m.name, v.text.c_str(), unit_of(m, u));
      continue;
    }
    if (harmonic)
      std::fprintf(out, "    %-5s %-21s %11s %-4s at %s Hz\n", m.code, m.name, v.text.c_str(), unit_of(m, u),
                   r.response[k][0].text.c_str());
    else
      std::fprintf(out, "    %-5s %-21s %11s %-4s at t = %s s\n", m.code, m.name, v.text.c_str(), unit_of(m, u),
                   r.response[k][0].text.c_str());
  }
}

// Cells are written without quoting, so a cell must not contain a comma.
void csv_row(std::ostream& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << cells[i];
  out << "\n";
}

// A missing column gives an empty cell, which keeps rows aligned with the header.
std::string cell(const std::vector<Field>& row, std::size_t i) { return i < row.size() ? row[i].text : ""; }

// The table per frequency: frequency columns, the constants when the report lists them, then the
// harmonic amplitudes or the random response spectra.
void frequency_table(const ReportResults& r, const UnitNames& u, std::ostream& out) {
  const bool constants = !r.constants.empty();
  const bool harmonic = r.load == LoadKind::Harmonic;
  const bool random = r.load == LoadKind::Random;
  const bool hz = constants || harmonic;  // the report prints Hz only in these two places
  std::vector<std::string> head;
  if (hz) head.push_back("frequency (Hz)");
  head.push_back("frequency (rad/s)");
  if (constants)
    for (int k = 0; k < 16; ++k) head.push_back(std::string(kConstantNames[k]) + " (" + constant_unit(k, u) + ")");
  if (harmonic)
    for (const Motion& m : kMotions) head.push_back(std::string(m.code) + " (" + unit_of(m, u) + ")");
  if (random) {
    head.push_back(std::string("spectral density UOX (") + u.length + "**2/(rad/s))");
    head.push_back("spectral density EPOY (rad**2/(rad/s))");
  }
  // The table has as many rows as the longest list it shows; shorter lists leave empty cells. For
  // example, 10 constant rows and 12 harmonic rows give 12 rows, and the last two have blank
  // constants.
  std::size_t rows = r.constants.size();
  if (harmonic) rows = std::max(rows, r.response.size());
  if (random) rows = std::max({rows, r.spectrum_x.size(), r.spectrum_ry.size()});
  // With no rows, not even the header is written, so a transient run without constants gets only
  // its time-step table.
  if (rows == 0) return;
  csv_row(out, head);
  for (std::size_t k = 0; k < rows; ++k) {
    std::vector<std::string> row;
    const bool have_constants = k < r.constants.size();
    const std::vector<Field> none;
    // For rows past the harmonic table, and for non-harmonic runs, the empty vector makes every
    // cell() call give "".
    const std::vector<Field>& response = harmonic && k < r.response.size() ? r.response[k] : none;
    // The frequency comes from the constants row while there is one, and otherwise from the
    // harmonic row. A random row takes its rad/s from the translation spectrum; the rotation
    // spectrum's densities go on the same row by index, and its own frequencies are not written.
    if (hz) row.push_back(have_constants ? r.constants[k].hz.text : cell(response, 0));
    if (have_constants) row.push_back(r.constants[k].rad.text);
    else if (harmonic) row.push_back(cell(response, 1));
    else row.push_back(k < r.spectrum_x.size() ? r.spectrum_x[k][0].text : "");
    if (constants)
      for (int c = 0; c < 16; ++c) row.push_back(have_constants ? r.constants[k].values[c].text : "");
    if (harmonic)
      for (std::size_t c = 2; c < 8; ++c) row.push_back(cell(response, c));
    if (random) {
      row.push_back(k < r.spectrum_x.size() ? r.spectrum_x[k][1].text : "");
      row.push_back(k < r.spectrum_ry.size() ? r.spectrum_ry[k][1].text : "");
    }
    csv_row(out, row);
  }
}

}  // namespace

void print_summary(const ReportResults& r, std::FILE* out) {
  const UnitNames u = unit_names(r.units);
  switch (r.load) {
    case LoadKind::None:
      std::fputs("  the report lists no response\n", out);
      return;
    case LoadKind::Harmonic:
      // front() and back() below need at least one row; an empty table falls through to the
      // unreadable count alone.
      if (r.response.empty()) break;
      std::fprintf(out, "  harmonic response at the centre of gravity, %zu frequencies from %s to %s Hz;\n",
                   r.response.size(), r.response.front()[0].text.c_str(), r.response.back()[0].text.c_str());
      std::fputs("  largest amplitude of each motion and the frequency where it occurs:\n", out);
      print_peaks(r, u, out, true);
      break;
    case LoadKind::Transient:
      if (r.response.empty()) break;
      std::fprintf(out, "  transient response at the centre of gravity, %zu time steps from %s to %s s;\n",
                   r.response.size(), r.response.front()[0].text.c_str(), r.response.back()[0].text.c_str());
      std::fputs("  peak of each motion and its time:\n", out);
      print_peaks(r, u, out, false);
      break;
    case LoadKind::Random:
      std::fputs("  random response at the centre of gravity; peak factor and expected maximum of each motion:\n",
                 out);
      // At most six lines are printed, one per motion; any further peak rows are ignored.
      for (std::size_t i = 0; i < 6 && i < r.peaks.size(); ++i)
        std::fprintf(out, "    %-5s %-21s peak factor %4s  maximum %11s %s\n", kMotions[i].code, kMotions[i].name,
                     r.peaks[i][0].text.c_str(), r.peaks[i][1].text.c_str(), unit_of(kMotions[i], u));
      break;
  }
  if (const std::size_t n = unreadable(r))
    std::fprintf(out, "  %zu value%s of the response %s not numbers (too wide for the report's field, or not finite)\n",
                 n, n == 1 ? "" : "s", n == 1 ? "is" : "are");
}

void print_messages(const ReportResults& r, std::FILE* out) {
  const std::size_t n = r.messages.size();
  for (std::size_t i = 0; i < n && i < kMessagesShown; ++i) std::fprintf(out, "  %s\n", r.messages[i].c_str());
  if (n > kMessagesShown) std::fprintf(out, "  ... and %zu more message lines in the report\n", n - kMessagesShown);
}

void write_table(const ReportResults& r, std::ostream& out) {
  const UnitNames u = unit_names(r.units);
  frequency_table(r, u, out);
  if (r.load == LoadKind::Transient && !r.response.empty()) {
    // The blank line separates this table from the first one, which is written only when constants
    // exist.
    if (!r.constants.empty()) out << "\n";
    std::vector<std::string> head = {"time (s)"};
    for (const Motion& m : kMotions) head.push_back(std::string(m.code) + " (" + unit_of(m, u) + ")");
    csv_row(out, head);
    for (const auto& row : r.response) {
      std::vector<std::string> cells;
      for (const auto& f : row) cells.push_back(f.text);
      csv_row(out, cells);
    }
  }
  if (r.load == LoadKind::Random && !r.peaks.empty()) {
    // For a random run the first table holds the spectra, and this peak table follows it after one
    // empty line.
    out << "\n";
    csv_row(out, {"motion", "peak factor", "expected maximum", "unit"});
    for (std::size_t i = 0; i < 6 && i < r.peaks.size(); ++i)
      csv_row(out, {kMotions[i].code, r.peaks[i][0].text, r.peaks[i][1].text, unit_of(kMotions[i], u)});
  }
}

}  // namespace korval::cli
