// The result plots of the current project with their windows and the plot-data-loaded flag that
// enables the Graphics menu. Windows draw the plots' curves directly, so every load and every
// clearing closes them first.
#pragma once

#include <string>

#include "graphics/ResultPlots.hpp"
#include "graphics/widgets/PlotForm.hpp"

class QMdiArea;

namespace korval::graphics {

class TResultGraphics {
 public:
  TResultPlots& Plots() { return plots_; }
  // The plot-data file was read completely by the last load.
  bool Loaded() const { return loaded_; }

  // Closes the plot windows, then reads the plot-data file of a run (see
  // TResultPlots::LoadPlotData) and keeps whether it was read as the loaded flag.
  bool LoadPlotData(const std::string& file_name, int units, bool stiffness_matrix, bool harmonic);
  // Closes the plot windows and empties the plots; the flag becomes false (a project replaced,
  // or a run that produced no results).
  void Clear();
  // Whether the Graphics menu offers `plot`: the stiffness and damping plots after a run with
  // the constants, the response plots after a harmonic run.
  bool Available(TResultPlot plot, bool stiffness_matrix, bool harmonic) const;
  // Shows the window of `plot` in `area` (top level when nullptr).
  TPlotForm* ShowWindow(TResultPlot plot, QMdiArea* area) { return windows_.ShowWindow(plots_[plot], area); }
  TPlotForm* Window(TResultPlot plot) const { return windows_.Window(plots_[plot]); }

 private:
  TResultPlots plots_;
  TPlotWindows windows_;
  bool loaded_ = false;
};

}  // namespace korval::graphics
