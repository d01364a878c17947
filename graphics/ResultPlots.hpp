// The eighteen result plots of an analysis and the loading of the engine's plot-data file into
// them.
#pragma once

#include <array>
#include <string>

#include "graphics/PltData.hpp"

namespace korval::graphics {

// The result plots, in the order of the Graphics menu: stiffness, damping, response.
enum class TResultPlot {
  pltRealKXX, pltRealKYY, pltRealKWW, pltRealKPPX, pltRealKPPY, pltRealKZT, pltRealKXP, pltRealKYP,
  pltDampCXX, pltDampCYY, pltDampCWW, pltDampCPPX, pltDampCPPY, pltDampCZT, pltDampCXP, pltDampCYP,
  pltDxyzR, pltMxyzR,
};
inline constexpr int kResultPlotCount = 18;

// Curve x values are frequencies in Hz: the file's circular frequencies divided by this factor
// (the system's own value of 2 pi for the plot-data file).
inline constexpr long double kPlotFrequencyFactor = 6.2832L;

class TResultPlots {
 public:
  // Every plot with its caption and axis titles, no curves.
  TResultPlots();

  TGraphPlot& operator[](TResultPlot p) { return plots_[static_cast<std::size_t>(p)]; }
  const TGraphPlot& operator[](TResultPlot p) const { return plots_[static_cast<std::size_t>(p)]; }
  TGraphPlot& at(int i) { return plots_.at(static_cast<std::size_t>(i)); }

  // Reads the plot-data file `file_name` of a run: the stiffness and damping rows when
  // `stiffness_matrix` is set, the response rows when `harmonic`; every plot then takes the
  // unit system `units`. True when the file was read completely; false when it cannot be read,
  // holds fewer than two frequencies, a count beyond what the file holds, or a field that is not
  // a finite number (an asterisk field, NaN). After a failure the plots keep the finite values
  // read before it. Captions and curve settings are kept.
  bool LoadPlotData(const std::string& file_name, int units, bool stiffness_matrix, bool harmonic);
  // Every plot without curves (a replaced project shows no results of the one before).
  void Clear();

  // The response plots hold the amplitudes of a harmonic run: the last load was one of a
  // harmonic run and read the file completely.
  bool HarmonicResponse() const { return harmonic_response_; }
  // The stiffness and damping plots hold the constants: the last load was one of a run with the
  // constants and read the file completely.
  bool StiffnessConstants() const { return stiffness_constants_; }
  // The centre of gravity the engine received for the run whose plots are loaded, in the run's
  // length unit (the response plots' unit system). Nothing in the plot-data file tells it: the
  // program sets it from the project as written for the run.
  const TPoint3& CentreOfGravity() const { return centre_of_gravity_; }
  void SetCentreOfGravity(TPoint3 g) { centre_of_gravity_ = g; }

 private:
  std::array<TGraphPlot, kResultPlotCount> plots_;
  bool harmonic_response_ = false;
  bool stiffness_constants_ = false;
  TPoint3 centre_of_gravity_;
};

}  // namespace korval::graphics
