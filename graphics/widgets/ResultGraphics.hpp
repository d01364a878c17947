// The result plots of the current project with their windows, the footing amplitude plot and
// the plot-data-loaded flag that enables the Graphics menu. Windows draw the plots' curves
// directly, so every load and every clearing closes them first.
#pragma once

#include <QPointer>
#include <string>

#include "graphics/ResultPlots.hpp"
#include "graphics/widgets/AmpPlot.hpp"
#include "graphics/widgets/PlotForm.hpp"

class QMdiArea;

namespace korval::graphics {

class TResultGraphics {
 public:
  TResultPlots& Plots() { return plots_; }
  // The plot-data file was read completely by the last load.
  bool Loaded() const { return loaded_; }

  // Closes the plot windows, then reads the plot-data file of a run (see
  // TResultPlots::LoadPlotData) and keeps whether it was read as the loaded flag, and the centre
  // of gravity `centre_of_gravity` the engine received for the run (length unit of `units`).
  bool LoadPlotData(const std::string& file_name, int units, bool stiffness_matrix, bool harmonic,
                    TPoint3 centre_of_gravity);
  // Closes the plot windows and empties the plots; the flag becomes false (a project replaced,
  // or a run that produced no results).
  void Clear();
  // Whether the Graphics menu offers `plot`: the stiffness and damping plots when the loaded
  // results are those of a run with the constants, the response plots when they are those of a
  // harmonic run, whatever the project has been changed to since.
  bool Available(TResultPlot plot) const;
  // Shows the window of `plot` in `area` (top level when nullptr).
  TPlotForm* ShowWindow(TResultPlot plot, QMdiArea* area) { return windows_.ShowWindow(plots_[plot], area); }
  TPlotForm* Window(TResultPlot plot) const { return windows_.Window(plots_[plot]); }

  // Whether the Graphics menu offers the footing amplitude plot: the loaded plots hold the
  // response of a harmonic run.
  bool AmpPlotAvailable() const { return Available(TResultPlot::pltDxyzR); }
  // Shows the footing amplitude plot, one for the program: a new one opens initialised for a
  // project in unit system `project_units` (a top-level window over `parent`); an open one is
  // brought to the front as it stands.
  TDlgAmpPlot* ShowAmpPlot(int project_units, QWidget* parent);
  TDlgAmpPlot* AmpPlot() const { return amp_plot_; }

 private:
  // Closes the plot windows and the amplitude plot.
  void CloseWindows();

  TResultPlots plots_;
  TPlotWindows windows_;
  QPointer<TDlgAmpPlot> amp_plot_;
  bool loaded_ = false;
};

}  // namespace korval::graphics
