#include "graphics/ResultPlots.hpp"

#include "components/Errors.hpp"
#include "components/WordRead.hpp"

namespace korval::graphics {
namespace {

using P = TResultPlot;

// Window caption and y-axis title with its unit string (unit tokens of the plot's unit system:
// F force, L2 length) of every result plot, in TResultPlot order. The x axis is the frequency.
struct TPlotTitles {
  const char* caption;
  const char* y_caption;
  const char* y_units;
};
constexpr TPlotTitles kTitles[kResultPlotCount] = {
    {"Translational stiffness KXX, KYY, KWW", "Stiffness", "F/L2"},
    {"Horizontal stiffness KYY", "Stiffness", "F/L2"},
    {"Vertical stiffness KWW", "Stiffness", "F/L2"},
    {"Rocking and torsional stiffness KPPX, KPPY, KZT", "Stiffness", "F-L2/rad"},
    {"Rocking stiffness KPPY", "Stiffness", "F-L2/rad"},
    {"Torsional stiffness KZT", "Stiffness", "F-L2/rad"},
    {"Horizontal-rocking coupling stiffness KXP", "Stiffness", "F/rad"},
    {"Horizontal-rocking coupling stiffness KYP", "Stiffness", "F/rad"},
    {"Translational damping CXX, CYY, CWW", "Damping", "F-sec/L2"},
    {"Horizontal damping CYY", "Damping", "F-sec/L2"},
    {"Vertical damping CWW", "Damping", "F-sec/L2"},
    {"Rocking and torsional damping CPPX, CPPY, CZT", "Damping", "F-L2-sec/rad"},
    {"Rocking damping CPPY", "Damping", "F-L2-sec/rad"},
    {"Torsional damping CZT", "Damping", "F-L2-sec/rad"},
    {"Horizontal-rocking coupling damping CXP", "Damping", "F-sec/rad"},
    {"Horizontal-rocking coupling damping CYP", "Damping", "F-sec/rad"},
    {"Translational response amplitudes", "Amplitude", "L2"},
    {"Rotational response amplitudes", "Rotation", "rad"},
};

// The plots that show three curves after a load, each with its two companion plots and the
// names of the three curves.
struct TCompanions {
  P plot, second, third;
  const char* names[3];
};
constexpr TCompanions kCompanions[] = {
    {P::pltRealKXX, P::pltRealKYY, P::pltRealKWW, {"Kxx", "Kyy", "Kww"}},
    {P::pltRealKPPX, P::pltRealKPPY, P::pltRealKZT, {"Kppx", "Kppy", "Kzt"}},
    {P::pltDampCXX, P::pltDampCYY, P::pltDampCWW, {"Cxx", "Cyy", "Cww"}},
    {P::pltDampCPPX, P::pltDampCPPY, P::pltDampCZT, {"Cppx", "Cppy", "Czt"}},
};

// Names of the response curves; "About Z-Dir" without its full stop is the system's own.
constexpr const char* kTranslationNames[3] = {"X-Dir.", "Y-Dir.", "Z-Dir."};
constexpr const char* kRotationNames[3] = {"About X-Dir.", "About Y-Dir.", "About Z-Dir"};

constexpr int kStiffnessPlots = 8;  // pltRealKXX ... pltRealKYP, then the damping plots

void Name(TGraphPlot& plot, const char* const (&names)[3]) {
  for (int c = 0; c < 3; ++c) plot.Line(c).Name = names[c];
}

}  // namespace

TResultPlots::TResultPlots() {
  for (int i = 0; i < kResultPlotCount; ++i) {
    TGraphPlot& plot = plots_[static_cast<std::size_t>(i)];
    plot.Caption = kTitles[i].caption;
    plot.XCaption = "Frequency";
    plot.XUnits = "Hz";
    plot.YCaption = kTitles[i].y_caption;
    plot.YUnits = kTitles[i].y_units;
    plot.XOnTop = false;
  }
}

void TResultPlots::Clear() {
  for (TGraphPlot& plot : plots_) plot.SetLineCount(0);
  harmonic_response_ = stiffness_constants_ = false;
  centre_of_gravity_ = {};
}

bool TResultPlots::LoadPlotData(const std::string& file_name, int units, bool stiffness_matrix, bool harmonic) {
  centre_of_gravity_ = {};
  for (int i = 0; i < kResultPlotCount; ++i) {
    at(i).SetLineCount(0);  // curves of an earlier run keep no points, names or flags
    at(i).SetLineCount(i < 2 * kStiffnessPlots ? 1 : 3);
  }
  TGraphPlot& kxx = (*this)[P::pltRealKXX];
  TGraphPlot& dxyz = (*this)[P::pltDxyzR];
  TGraphPlot& mxyz = (*this)[P::pltMxyzR];
  bool loaded = false;
  try {
    components::TWordReader in(file_name);
    // Every frequency takes at least one word per row, so a count beyond the words of the
    // file is a damaged file, not a size to allocate.
    const int n = in.ReadInteger();
    if (n > 1 && n <= in.TotalWords()) {
      kxx.SetPointCount(n);
      dxyz.SetPointCount(n);
      mxyz.SetPointCount(n);
      if (stiffness_matrix) {
        for (int i = 0; i < 2 * kStiffnessPlots; ++i) at(i).SetPointCount(n);
        for (int j = 0; j < n; ++j) {
          for (int first : {0, kStiffnessPlots}) {
            const long double x = in.ReadReal() / kPlotFrequencyFactor;
            for (int i = first; i < first + kStiffnessPlots; ++i) {
              TFloatPoint& p = at(i).PointAt(0, j);
              p.x = x;
              p.y = in.ReadReal();
            }
            if (first == 0) in.FinishLine();
          }
        }
        for (const TCompanions& c : kCompanions) {
          TGraphPlot& plot = (*this)[c.plot];
          plot.SetLineCount(3);
          plot.SetPointCount(n);
          for (int j = 0; j < n; ++j) {
            plot.PointAt(1, j) = (*this)[c.second].PointAt(0, j);
            plot.PointAt(2, j) = (*this)[c.third].PointAt(0, j);
          }
          Name(plot, c.names);
        }
      }
      if (harmonic) {
        for (int i = 0; i < n; ++i) {
          const long double x = in.ReadReal() / kPlotFrequencyFactor;
          for (TGraphPlot* plot : {&dxyz, &mxyz})
            for (int c = 0; c < 3; ++c) {
              TFloatPoint& p = plot->PointAt(c, i);
              p.x = x;
              p.y = in.ReadReal();
            }
        }
        Name(dxyz, kTranslationNames);
        Name(mxyz, kRotationNames);
      }
      loaded = true;
    }
  } catch (const components::EInOutError&) {
    loaded = false;
  }
  for (TGraphPlot& plot : plots_) plot.SetUnits(units);
  harmonic_response_ = loaded && harmonic;
  stiffness_constants_ = loaded && stiffness_matrix;
  return loaded;
}

}  // namespace korval::graphics
