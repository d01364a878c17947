/*
 * Turns the translational and rotational centre-of-gravity curves of a harmonic run into amplitude
 * curves at one point of the rigid footing, in the shown length unit, and builds the read-out,
 * click and export texts from them. CombineAmplitudes fills a TAmpCurves once per recomputation.
 * ClickedMessage and ExportText read only that struct, so they show whatever point, unit and type
 * it was last computed for.
 */
#include "graphics/AmpPlot.hpp"

#include <algorithm>

#include "components/NumberFormat.hpp"

namespace korval::graphics {
namespace {

constexpr int kAmpDigits = 6;  // significant digits of the read-out and the messages

const char* LengthName(int units) { return units == kAmpMetres ? "m" : "ft"; }

// Points shared by the three curves of `plot`; 0 when it has fewer curves.
int CurvePoints(const TGraphPlot& plot) {
  // Line() checks its index with at(), so a plot with fewer than three curves gives 0 points here
  // instead of a throw in CombineAmplitudes.
  if (plot.LineCount() < 3) return 0;
  std::size_t n = plot.Line(0).Points.size();
  for (int c = 1; c < 3; ++c) n = std::min(n, plot.Line(c).Points.size());
  return static_cast<int>(n);
}

}  // namespace

long double LengthFactor(int run_units, int shown_units) {
  if (run_units == shown_units) return 1;
  // Metres to feet divides by 0.3048 instead of using kAmpFeetPerMetre as ConvertLength does, so
  // the two conversions may differ in the last digits.
  return shown_units == kAmpMetres ? kAmpMetresPerFoot : 1 / kAmpMetresPerFoot;
}

long double ConvertLength(long double value, int from, int to) {
  if (from == to) return value;
  return value * (to == kAmpFeet ? kAmpFeetPerMetre : kAmpMetresPerFoot);
}

std::string AmplitudeAxisTitle(TAmpType type, int shown_units) {
  switch (type) {
    case TAmpType::Displacement: return std::string("Translational Amplitude (") + LengthName(shown_units) + ")";
    case TAmpType::Rotation: return "Rotational Amplitude (rad)";
  }
  return {};
}

TAmpCurves CombineAmplitudes(const TGraphPlot& translation, const TGraphPlot& rotation, TPoint3 g, TPoint3 point,
                             int units, TAmpType type) {
  TAmpCurves out;
  out.type = type;
  out.units = units;
  out.point = point;
  const long double h = LengthFactor(translation.Units(), units);
  // r is the arm from the scaled centre of gravity to the point. For example, g.x = 10 ft shown in
  // metres gives g.x·h = 3.048, so point.x = 5 m yields rx = 1.952.
  const long double rx = point.x - g.x * h, ry = point.y - g.y * h, rz = point.z - g.z * h;
  const int n = std::min(CurvePoints(translation), CurvePoints(rotation));
  for (int i = 0; i < n; ++i) {
    const long double u = translation.Line(0).Points[i].y * h;
    const long double v = translation.Line(1).Points[i].y * h;
    const long double w = translation.Line(2).Points[i].y * h;
    const long double tx = rotation.Line(0).Points[i].y;
    const long double ty = rotation.Line(1).Points[i].y;
    const long double tz = rotation.Line(2).Points[i].y;
    // Frequencies come from the first translational curve; the x values of the rotational curves
    // are not compared with them.
    out.frequency.push_back(translation.Line(0).Points[i].x);
    out.centre[0].push_back(u);
    out.centre[1].push_back(v);
    out.centre[2].push_back(w);
    out.rotation[0].push_back(tx);
    out.rotation[1].push_back(ty);
    out.rotation[2].push_back(tz);
    switch (type) {
      case TAmpType::Displacement:
        // Example: w = 0.01, rx = 3, θy = 0.002, ry = 2 and θx = 0.001 give z = 0.01 + 0.006 −
        // 0.002 = 0.014.
        out.value[0].push_back(u + ry * tz - rz * ty);
        out.value[1].push_back(v + rz * tx - rx * tz);
        out.value[2].push_back(w + rx * ty - ry * tx);
        break;
      case TAmpType::Rotation:
        // Rotation mode copies the θ just pushed, so the point and h leave these values unchanged.
        for (int k = 0; k < 3; ++k) out.value[k].push_back(out.rotation[k].back());
        break;
    }
  }
  return out;
}

std::string AmpNumber(long double value) { return components::FormatGeneral(value, kAmpDigits); }

std::string MouseReadout(long double x, long double y) { return "(" + AmpNumber(x) + "," + AmpNumber(y) + ")"; }

std::string ClickedHint(int series, int n) {
  return std::string(" Clicked Series: ") + kAmpSeriesTitles[series] + " at point: " + std::to_string(n);
}

std::string ClickedMessage(const TAmpCurves& curves, int series, int n) {
  // n is 1-based. n = 0 wraps i to the largest size_t, so at() throws std::out_of_range, as it
  // does for any point beyond the curves.
  const auto i = static_cast<std::size_t>(n - 1);
  std::string text = std::string(kAmpSeriesTitles[series]) + "\r";
  text += "Point: " + std::to_string(n) + "\r";
  text += "Freq: " + AmpNumber(curves.frequency.at(i)) + "\r";
  const char* const labels[3][3] = {{"X: ", "Y: ", "Z: "}, {"Xo: ", "Yo: ", "Zo: "}, {"Rx: ", "Ry: ", "Rz: "}};
  const std::array<std::vector<long double>, 3>* const columns[3] = {&curves.value, &curves.centre, &curves.rotation};
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3; ++k) text += labels[row][k] + AmpNumber((*columns[row])[k].at(i)) + "\r";
  return text;
}

std::string ExportText(const TAmpCurves& curves) {
  using components::FormatLongReal;
  const std::string unit = LengthName(curves.units);
  std::string text = "Reference Point\r\n";
  text += "X= " + FormatLongReal(curves.point.x) + " " + unit + ", Y= " + FormatLongReal(curves.point.y) + " " + unit +
          ", Z= " + FormatLongReal(curves.point.z) + " " + unit + "\r\n";
  text += "n,Frequency,Disp_x,Disp_y,Disp_z\r\n";
  text += ",Hz," + unit + "," + unit + "," + unit + "\r\n";
  for (int i = 0; i < curves.Count(); ++i) {
    // Values use FormatLongReal, not the 6-digit AmpNumber, so the export carries more digits than
    // the read-out.
    text += std::to_string(i + 1) + "," + FormatLongReal(curves.frequency[i]);
    for (int k = 0; k < 3; ++k) text += "," + FormatLongReal(curves.value[k][i]);
    text += "\r\n";
  }
  return text;
}

}  // namespace korval::graphics
