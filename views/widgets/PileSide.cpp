#include "views/widgets/PileSide.hpp"

#include <QColor>
#include <QPainter>
#include <QPolygon>

namespace korval::views {

TSideView::TSideView(app::TProgramData& project, TPlane plane, const QString& caption, QWidget* parent)
    : TGeometryView(project, caption, kInitialSectionExtent, parent), plane_(plane) {}

void TSideView::FormActivate() {
  if (Disabled()) return;
  TSectionBodies section = SectionBodies(project_, plane_);
  bodies_ = std::move(section.bodies);
  if (CloseAfterError(section.error)) return;
  drawing_ = SectionExtent(project_, bodies_, drawing_);
  FormResize();
}

void TSideView::DrawSection(QPainter& painter, const TMapping& m, int x0, int x1, double unit) {
  // The soil is read anew on every drawing; a cell that cannot be read ends it at that layer
  // (the next activation reports it).
  const TSoilDrawing soil = SoilDrawing(project_);
  const auto row = [&](long double depth) { return static_cast<int>(m.ToY(depth)); };
  const auto scaled = [&](double pixels) { return static_cast<int>(std::lround(pixels * unit)); };
  for (long double depth : soil.layer_lines) painter.drawLine(x0, row(depth), x1, row(depth));
  const int ground = row(soil.ground);
  painter.drawLine(x0, ground, x1, ground);
  for (int k = 1; k <= 20; ++k)
    painter.drawLine(x0 + scaled(20 * k + 100), ground, x0 + scaled(20 * k + 115), ground + scaled(5));
  painter.setBrush(painter.pen().color());
  for (const TBody& b : bodies_) {
    QPolygon body;
    for (const TSectionPoint& p : {b.top_left, b.top_right, b.bottom_right, b.bottom_left})
      body << QPoint(static_cast<int>(m.ToX(p.h)), row(p.z));
    painter.drawPolygon(body);
  }
  // The texts come last, on a veil of the background, so that a body behind a label leaves
  // it readable and still shows through.
  QColor veil = palette().color(QPalette::Base);
  veil.setAlpha(200);
  const int text_height = painter.fontMetrics().height();
  for (const TSoilText& t : soil.texts) {
    const QString text = QString::fromStdString(t.text);
    const int top = row(t.depth) + scaled(t.pixels) + t.line * text_height;
    const QRect box(x0, top, std::min(painter.fontMetrics().horizontalAdvance(text), x1 - x0), text_height);
    painter.fillRect(box, veil);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  }
}

void TSideView::DrawWindow(QPainter& painter, const TMapping& m) { DrawSection(painter, m, 0, width(), 1); }

void TSideView::DrawPage(QPainter& painter, const QRect& page) {
  // The section fills the page width and the middle 80 % of its height; the soil lines and
  // texts keep within the middle 80 % of the width.
  const QRect area(std::lround(0.1 * page.width()), std::lround(0.1 * page.height()), std::lround(0.8 * page.width()),
                   std::lround(0.8 * page.height()));
  painter.fillRect(area, palette().color(QPalette::Base));
  painter.setPen(QPen(Qt::black, 12, Qt::SolidLine));
  if (Disabled()) return;
  const TMapping m{shown_, static_cast<long double>(page.width()), 0.8L * page.height(),
                   std::lround(0.1 * page.height())};
  DrawSection(painter, m, area.left(), area.right(), painter.device()->logicalDpiX() / 96.0);
}

QString TSideView::Readout(long double x, long double y) const {
  return QString::fromStdString(SideViewReadout(plane_, x, y));
}

TDlgSideViewXZ::TDlgSideViewXZ(app::TProgramData& project, QWidget* parent)
    : TSideView(project, TPlane::XZ, QStringLiteral("Side View (XZ-Plane)"), parent) {}

}  // namespace korval::views
