// The footing amplitude plot's arithmetic: the translational amplitudes at any point of the
// rigid footing or pile cap, combined from the translational and rotational amplitudes of the
// centre of gravity that a harmonic run reports, in feet or metres whatever the run's unit
// system; and the texts the plot shows and exports. No Qt: the dialog (TDlgAmpPlot) draws and
// wires what is computed here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphics/PltData.hpp"

namespace korval::graphics {

// The plot's own length factors (feet per metre and metres per foot), kept as the system has
// them: the feet factor carries more digits than the program's unit conversions.
inline constexpr long double kAmpFeetPerMetre = 3.2808398950131233596L;
inline constexpr long double kAmpMetresPerFoot = 0.3048L;

// Length units of the plot: the unit-system codes of the two systems.
inline constexpr int kAmpFeet = 1;
inline constexpr int kAmpMetres = 2;

// Titles of the three series, x, y and z ("Z-dir" in lower case is the system's own).
inline constexpr const char* kAmpSeriesTitles[3] = {"X-Dir", "Y-Dir", "Z-dir"};

enum class TAmpType { Displacement, Rotation };

// The factor h from the run's length unit to the shown one: 1 when they agree, 0.3048 from feet
// to metres, 1 / 0.3048 from metres to feet.
long double LengthFactor(int run_units, int shown_units);
// A length typed in `from` units, in `to` units (the reference fields when the units change).
long double ConvertLength(long double value, int from, int to);

// The left axis title: translational amplitude in ft or m, or rotational amplitude in rad.
std::string AmplitudeAxisTitle(TAmpType type, int shown_units);

// The combined curves of one recomputation, with what they were computed for.
struct TAmpCurves {
  TAmpType type = TAmpType::Displacement;
  int units = kAmpFeet;  // shown length unit
  TPoint3 point;         // the reference point, in the shown unit
  std::vector<long double> frequency;          // Hz
  std::array<std::vector<long double>, 3> value;     // series x, y, z
  std::array<std::vector<long double>, 3> centre;    // centre-of-gravity amplitudes times h
  std::array<std::vector<long double>, 3> rotation;  // rad
  int Count() const { return static_cast<int>(frequency.size()); }
};

// The curves at `point` (shown unit `units`) from the translational plot `translation` and the
// rotational plot `rotation` of a harmonic run (each three curves x, y, z; frequencies in Hz
// from the first translational curve; lengths in the unit of the translational plot's unit
// system, the run's) with the centre of gravity `g` the engine received. With r = point − g·h and (u, v, w) the centre of gravity's
// amplitudes times h, the displacement is u + ry·θz − rz·θy, v + rz·θx − rx·θz,
// w + rx·θy − ry·θx: the rigid-body motion at the point, combined from the amplitudes as if
// they were in phase (the plots hold magnitudes without phases). Rotation gives θx, θy, θz
// whatever the point. Plots without three curves each give no points; the shorter plot sets the count.
TAmpCurves CombineAmplitudes(const TGraphPlot& translation, const TGraphPlot& rotation, TPoint3 g, TPoint3 point,
                             int units, TAmpType type);

// Numbers of the read-out and the messages: general format, 6 significant digits.
std::string AmpNumber(long double value);
// The mouse read-out "(x,y)".
std::string MouseReadout(long double x, long double y);
// The chart's hint after a click on point `n` (1-based) of series `series` (0 x, 1 y, 2 z).
std::string ClickedHint(int series, int n);
// The information message of that click, every line ended by a carriage return.
std::string ClickedMessage(const TAmpCurves& curves, int series, int n);

// The exported table of `curves`: the reference point, the headings, then one line per
// frequency with the point number and the frequency and the three series as 23-character long
// reals; lines end with CR LF. The headings are those of the displacement in rotation mode too.
std::string ExportText(const TAmpCurves& curves);

}  // namespace korval::graphics
