// The top view: the plan of the foundation, the footing or cap outline and a filled circle per
// pile, with X to the right and Y downward.
#pragma once

#include <vector>

#include "views/PileTop.hpp"
#include "views/widgets/GeometryView.hpp"

namespace korval::views {

class TDlgTopView : public TGeometryView {
 public:
  explicit TDlgTopView(app::TProgramData& project, QWidget* parent = nullptr);

  // Builds the pile circles and the drawing extent; a pile table that cannot be read shows
  // its message and closes the view.
  void FormActivate() override;
  const std::vector<TPileCircle>& Circles() const { return circles_; }

 protected:
  void DrawWindow(QPainter& painter, const TMapping& mapping) override;
  void DrawPage(QPainter& painter, const QRect& page) override;
  QString Readout(long double x, long double y) const override;
  long double Margin() const override { return kPlanMargin; }

 private:
  void DrawOutline(QPainter& painter, const TMapping& mapping) const;

  std::vector<TPileCircle> circles_;
};

}  // namespace korval::views
