#include "graphics/widgets/ResultGraphics.hpp"

namespace korval::graphics {

bool TResultGraphics::LoadPlotData(const std::string& file_name, int units, bool stiffness_matrix, bool harmonic) {
  windows_.CloseAll();
  loaded_ = plots_.LoadPlotData(file_name, units, stiffness_matrix, harmonic);
  return loaded_;
}

void TResultGraphics::Clear() {
  windows_.CloseAll();
  plots_.Clear();
  loaded_ = false;
}

bool TResultGraphics::Available(TResultPlot plot, bool stiffness_matrix, bool harmonic) const {
  if (!loaded_) return false;
  const bool response = plot == TResultPlot::pltDxyzR || plot == TResultPlot::pltMxyzR;
  return response ? harmonic : stiffness_matrix;
}

}  // namespace korval::graphics
