/*
 * The top view window. Activation reads the pile circles and derives the plan extent; the window
 * and the page draw the outline and then the filled pile circles through a mapping of the
 * displayed extent. The outline size is read from the project anew on every drawing, while the
 * circles are kept from the last activation. An unreadable cell closes the view before the extent
 * changes.
 */
#include "views/widgets/PileTop.hpp"

#include <QPainter>
#include <QPolygon>

namespace korval::views {

TDlgTopView::TDlgTopView(app::TProgramData& project, QWidget* parent)
    : TGeometryView(project, QStringLiteral("Top View"), kInitialPlanExtent, parent) {}

void TDlgTopView::FormActivate() {
  // Once the drawing extent has no width or height, the view is never rebuilt.
  if (Disabled()) return;
  TPlanPiles piles = PileCircles(project_);
  // Circles read before an unreadable cell are stored even when the view then closes.
  circles_ = std::move(piles.circles);
  if (CloseAfterError(piles.error)) return;
  // PlanExtent keeps the previous extent when there are neither circles nor an outline of positive
  // size.
  drawing_ = PlanExtent(circles_, OutlineSize(project_), drawing_);
  FormResize();
}

void TDlgTopView::DrawOutline(QPainter& painter, const TMapping& m) const {
  const TOutlineSize o = OutlineSize(project_);
  const long double w = o.width / 2, h = o.height / 2;
  if (RoundOutline(project_)) {
    // ToY(h) is the upper edge because plan v grows upward.
    const QRect bounds(QPoint(static_cast<int>(m.ToX(-w)), static_cast<int>(m.ToY(h))),
                       QPoint(static_cast<int>(m.ToX(w)), static_cast<int>(m.ToY(-h))));
    const QBrush brush = painter.brush();
    // The brush is saved, cleared and restored so that the circular outline stays unfilled while
    // the pile circles drawn after it on the page stay filled.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bounds);
    painter.setBrush(brush);
    return;
  }
  QPolygon outline;
  // The fifth point repeats the first, closing the rectangle as an unfilled polyline.
  for (auto [x, v] : {std::pair{-w, h}, {w, h}, {w, -h}, {-w, -h}, {-w, h}})
    outline << QPoint(static_cast<int>(m.ToX(x)), static_cast<int>(m.ToY(v)));
  painter.drawPolyline(outline);
}

void TDlgTopView::DrawWindow(QPainter& painter, const TMapping& m) {
  DrawOutline(painter, m);
  painter.setBrush(palette().color(QPalette::Text));
  for (const TPileCircle& c : circles_) {
    const QPoint corner(static_cast<int>(m.ToX(c.x - c.r)), static_cast<int>(m.ToY(c.v - c.r)));
    const QPoint opposite(static_cast<int>(m.ToX(c.x + c.r)), static_cast<int>(m.ToY(c.v + c.r)));
    // ToY of the smaller v gives the larger row, so the rectangle is normalized to a positive
    // height.
    painter.drawEllipse(QRect(corner, opposite).normalized());
  }
}

void TDlgTopView::DrawPage(QPainter& painter, const QRect& page) {
  // The page shows the window's displayed extent stretched to the page; the circles are kept
  // round with the printer's resolutions, estimated from the landscape page (11 x 8.5 inches).
  const int h_res = EstimatedResolution(page.width(), 10), v_res = EstimatedResolution(page.height(), 8);
  painter.fillRect(page, palette().color(QPalette::Base));
  painter.setPen(QPen(Qt::black, 12, Qt::SolidLine));
  painter.setBrush(palette().color(QPalette::Text));
  if (Disabled()) return;
  const TMapping m{shown_, static_cast<long double>(page.width()), static_cast<long double>(page.height())};
  DrawOutline(painter, m);
  for (const TPileCircle& c : circles_) {
    const QRect r = QRect(QPoint(static_cast<int>(m.ToX(c.x - c.r)), static_cast<int>(m.ToY(c.v - c.r))),
                          QPoint(static_cast<int>(m.ToX(c.x + c.r)), static_cast<int>(m.ToY(c.v + c.r))))
                        .normalized();
    // g is half the shorter side of the mapped box, so each circle fits the box even when the page
    // stretches the two axes unequally.
    const int g = std::min(r.width(), r.height()) / 2;
    painter.drawEllipse(r.center(), g, static_cast<int>(std::lround(static_cast<double>(g) * v_res / h_res)));
  }
}

QString TDlgTopView::Readout(long double x, long double y) const {
  return QString::fromStdString(TopViewReadout(x, y));
}

}  // namespace korval::views
