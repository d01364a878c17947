#include "graphics/widgets/ResultGraphics.hpp"

namespace korval::graphics {

bool TResultGraphics::LoadPlotData(const std::string& file_name, int units, bool stiffness_matrix, bool harmonic,
                                   TPoint3 centre_of_gravity) {
  CloseWindows();
  loaded_ = plots_.LoadPlotData(file_name, units, stiffness_matrix, harmonic);
  plots_.SetCentreOfGravity(centre_of_gravity);
  return loaded_;
}

void TResultGraphics::Clear() {
  CloseWindows();
  plots_.Clear();
  loaded_ = false;
}

void TResultGraphics::CloseWindows() {
  windows_.CloseAll();
  // The amplitude plot shows the curves of the plots as they were: it closes rather than keep
  // stale curves or recompute them for a point typed for another run.
  delete amp_plot_;
}

bool TResultGraphics::Available(TResultPlot plot) const {
  if (!loaded_) return false;
  const bool response = plot == TResultPlot::pltDxyzR || plot == TResultPlot::pltMxyzR;
  return response ? plots_.HarmonicResponse() : plots_.StiffnessConstants();
}

TDlgAmpPlot* TResultGraphics::ShowAmpPlot(int project_units, QWidget* parent) {
  if (!amp_plot_) {
    amp_plot_ = new TDlgAmpPlot(plots_, project_units, parent);
    amp_plot_->setAttribute(Qt::WA_DeleteOnClose);
  }
  amp_plot_->show();
  if (amp_plot_->isMinimized()) amp_plot_->showNormal();
  amp_plot_->raise();
  amp_plot_->activateWindow();
  return amp_plot_;
}

}  // namespace korval::graphics
