// The results of a run as the report lists them, read back for the runner's summary and table:
// the stiffness and damping constants per frequency (MATRIX), the response table of the load
// type, and the report's messages. Values keep the text the report printed, so nothing is lost
// or rounded again.
#pragma once

#include <array>
#include <cmath>
#include <istream>
#include <string>
#include <vector>

namespace korval::cli {

// One number field of the report: its text as printed, and its value (NaN when the field does not
// read as a number, as the asterisks of a value too wide for its field).
struct Field {
  std::string text;
  double value = NAN;
};

enum class LoadKind { None, Harmonic, Transient, Random };

// The unit system of the report's labels: SI (kN, Mg, m), English (lb, slug, ft), or unknown when
// the report prints no label the system can be told from (a random run without ECHO or MATRIX).
enum class UnitSystem { Unknown, SI, English };

// The constants of one frequency: Hz and rad/s as printed, then KXX KYY KWW KPPX KPPY KZT KXP
// KYP CXX CYY CWW CPPX CPPY CZT CXP CYP.
struct ConstantsRow {
  Field hz, rad;
  std::array<Field, 16> values;
};

struct ReportResults {
  LoadKind load = LoadKind::None;
  UnitSystem units = UnitSystem::Unknown;
  std::vector<ConstantsRow> constants;
  // Harmonic: Hz, rad/s, UOX UOY UOZ EPOX EPOY EPOZ. Transient: time, then the six motions.
  std::vector<std::vector<Field>> response;
  // Random: per degree of freedom the peak factor and the expected maximum displacement, and the
  // two response spectra (rad/s, density) of translation X and rotation about Y.
  std::vector<std::array<Field, 2>> peaks;
  std::vector<std::array<Field, 2>> spectrum_x, spectrum_ry;
  // The report's messages (input errors, notices, the end-of-run blocks), one line each, trimmed.
  std::vector<std::string> messages;
};

ReportResults read_report(std::istream& report);

// The units of the results in a unit system, as the report's labels name them (with the
// rotational damping of the English system written out in full). For an unknown system the names
// say the kind of unit.
struct UnitNames {
  const char* length;
  const char* stiffness, *rotational_stiffness, *cross_stiffness;
  const char* damping, *rotational_damping, *cross_damping;
};
UnitNames unit_names(UnitSystem system);

// Reads one field; a text that is not a whole number gives NaN.
Field field(const std::string& text);

}  // namespace korval::cli
