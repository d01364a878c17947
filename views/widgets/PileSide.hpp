// The side views: a vertical section through the foundation and the soil, the bodies filled,
// the layer boundaries as lines with a ticked ground line, and the depths and soil values of
// every layer. TDlgSideViewXZ looks at the XZ plane; TDlgSideViewYZ (PileSideYZ) at the YZ
// plane.
#pragma once

#include <vector>

#include "views/PileSide.hpp"
#include "views/widgets/GeometryView.hpp"

namespace korval::views {

class TSideView : public TGeometryView {
 public:
  // Builds the bodies and the drawing extent, and rewrites FoundationKind and ElementDepth of
  // the project; cells that cannot be read show one message and close the view.
  void FormActivate() override;
  const std::vector<TBody>& Bodies() const { return bodies_; }

 protected:
  TSideView(app::TProgramData& project, TPlane plane, const QString& caption, QWidget* parent);

  void DrawWindow(QPainter& painter, const TMapping& mapping) override;
  void DrawPage(QPainter& painter, const QRect& page) override;
  QString Readout(long double x, long double y) const override;

 private:
  // Soil and bodies on a surface whose lines run from pixel x0 to x1 and whose texts start at
  // x0; `unit` is the size of a screen pixel on the surface (ticks and text offsets).
  void DrawSection(QPainter& painter, const TMapping& mapping, int x0, int x1, double unit);

  TPlane plane_;
  std::vector<TBody> bodies_;
};

class TDlgSideViewXZ : public TSideView {
 public:
  explicit TDlgSideViewXZ(app::TProgramData& project, QWidget* parent = nullptr);
};

}  // namespace korval::views
