/*
 * Shows a TGraphPlot in a window of its own, can print it or save it as a picture, and keeps one
 * such window per plot. TPlotForm::Draw paints titles, grid, ticks, curves and an optional legend
 * box for a given TPlotDevice, so the canvas, a printer, a raster image and an SVG file all take
 * the same path. Left-dragging a rubber band over the canvas zooms in within full_, and a right
 * click zooms out. Menu items, on-screen legend entries and curve colours are indexed by
 * "position", the count of Listed curves before a curve, and ToggleCurve maps a position back to a
 * curve index. LayOut must refresh area_ before the legend is placed or the canvas is drawn,
 * because both read it; TPlotWindows hands back an open window for a plot instead of making a
 * second one.
 */
#include "graphics/widgets/PlotForm.hpp"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRubberBand>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "components/NumberFormat.hpp"
#include "components/Units.hpp"
#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"
#include "graphics/widgets/PlotDialogs.hpp"
#include "graphics/widgets/PrintTarget.hpp"

namespace korval::graphics {
namespace {

using widgets::Guarded;
using widgets::UserDialogs;

const QString kFontFace = QStringLiteral("Times New Roman");
constexpr int kWindowFontPixels = 14;  // height of the window font at 96 pixels per inch
constexpr int kLegendItemHeight = 16;
constexpr int kLegendFontPixels = 15;

// The base text height F in device pixels for a resolution of `ppiy`.
int FontHeight(const TGraphPlot& plot, int ppiy) {
  // Evaluated left to right in integers, so precision is lost at each step: at 96 ppi with
  // SizeFont 10, 14*96/96*10/10 = 14; at 600 ppi with SizeFont 15, 8400/96 = 87, then 87*15/10 =
  // 130. The floor of 1 keeps a font possible at tiny settings.
  return std::max(1, kWindowFontPixels * ppiy / 96 * plot.SizeFont / 10);
}

// The pixel size is clamped to at least 1, so a zero or negative height from the caller still
// yields a valid font.
QFont PlotFont(int pixels, bool bold) {
  QFont font(kFontFace);
  font.setPixelSize(std::max(1, pixels));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

// k is the curve's position among listed curves, so the canvas, the on-screen legend and the
// picture legend give a curve the same colour.
QColor Colour(int k) {
  const TRgb c = CurveColour(k);
  return QColor(c.r, c.g, c.b);
}

// QRect's right() and bottom() are inclusive (right = left + width - 1), and ToQRect rebuilds from
// the same corner points, so a round trip keeps the size exactly.
TPixelRect ToPixels(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }
QRect ToQRect(const TPixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

// The caption is followed by the units text for the given unit system in parentheses; with empty
// units there are no parentheses at all.
QString AxisTitle(const std::string& caption, const std::string& units, int system) {
  QString text = QString::fromStdString(caption);
  if (!units.empty()) text += " (" + QString::fromStdString(components::PlotUnitsText(units, system)) + ")";
  return text;
}

QString Number(long double value, int digits) { return QString::fromStdString(components::FormatGeneral(value, digits)); }

// The marker of curve `n` (its index among all curves) around `at`: a downward triangle, a
// square, then regular polygons of n + 1 vertices with a vertex at the top.
QPolygonF Marker(int n, QPointF at, double rx, double ry) {
  QPolygonF shape;
  if (n == 1) {
    shape << QPointF(-rx, -ry) << QPointF(rx, -ry) << QPointF(rx, ry) << QPointF(-rx, ry);
  } else {
    // Screen y grows downward, so curve 0 starts at +pi/2 and puts a vertex at the bottom
    // (downward triangle), while curve 2 starts at -pi/2 with 3 vertices (upward triangle), curve
    // 3 gives a 4-vertex diamond and curve 4 a pentagon.
    const int vertices = n == 0 ? 3 : n + 1;
    const double start = n == 0 ? M_PI / 2 : -M_PI / 2;
    for (int i = 0; i < vertices; ++i) {
      const double a = start + 2 * M_PI * i / vertices;
      shape << QPointF(rx * std::cos(a), ry * std::sin(a));
    }
  }
  // The vertices are built around the origin, then moved to the data point.
  return shape.translated(at);
}

// Maps data values to device pixels in `area` for the visible `view`.
struct TMapping {
  // The pixel rectangle the data range is stretched over.
  QRect area;
  TPlotRanges view;
  double X(long double x) const {
    // Linear map from view range to pixels: with x from 0 to 10, area left 50 and width 400, x =
    // 2.5 lands at 50 + 0.25 * 400 = 150.
    return area.left() + static_cast<double>((x - view.x.min) / view.x.Span()) * area.width();
  }
  double Y(long double y) const {
    // Measured up from the bottom edge because pixel y grows downward while data y grows upward.
    return area.bottom() - static_cast<double>((y - view.y.min) / view.y.Span()) * area.height();
  }
};

}  // namespace

TPlotForm::TPlotForm(TGraphPlot& plot, QWidget* parent) : QWidget(parent), plot_(plot) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(plot_.Caption));
  const TDataRanges ranges = DataRanges(plot_);
  // full_ stays the whole data range and bounds every zoom; view_ is the part currently shown.
  full_ = view_ = ranges.ranges;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menubar_ = new QMenuBar(this);
  layout->setMenuBar(menubar_);
  canvas_ = new QWidget(this);
  canvas_->setMouseTracking(true);
  canvas_->setAutoFillBackground(false);
  canvas_->setMinimumSize(200, 150);
  // The form handles the canvas's paint, resize and mouse events itself in eventFilter.
  canvas_->installEventFilter(this);
  layout->addWidget(canvas_);
  band_ = new QRubberBand(QRubberBand::Rectangle, canvas_);
  // The legend must exist before RebuildCurves, which hands it the entry texts and places it.
  legend_ = new TPlotLegend(*this, canvas_);
  // The menu must exist before RebuildCurves, which appends one item per listed curve to its end.
  CreateMenu();
  // Every curve is listed, the first 20 only when the plot limits its legend.
  for (int c = 0; c < plot_.LineCount(); ++c) plot_.Line(c).Listed = !plot_.LimitLegend || c < 20;
  RebuildCurves();
  resize(800, 600);
  // A plot without a drawable y range has no window.
  if (!ranges.valid) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TPlotForm::CreateMenu() {
  menu_ = menubar_->addMenu(QStringLiteral("&Plot"));
  legend_item_ = menu_->addAction(QStringLiteral("Show &Legend"));
  legend_item_->setCheckable(true);
  connect(legend_item_, &QAction::triggered, this, [this] {
    // Only the plot flag and the legend's visibility change here; the item's checked state is set
    // again from the flag in UpdateMenu.
    plot_.ShowLegend = !plot_.ShowLegend;
    legend_->setVisible(plot_.ShowLegend);
  });
  // The layer strip and its wall geometry: the items keep the user's choice in the plot. These
  // plots have no strip, so the layout stays as it is.
  const auto toggle = [this](const QString& caption, bool TGraphPlot::*flag) {
    QAction* item = menu_->addAction(caption);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, flag] {
      plot_.*flag = !(plot_.*flag);
      canvas_->update();
    });
    return item;
  };
  layers_item_ = toggle(QStringLiteral("Show &Soil Layer"), &TGraphPlot::ShowLayers);
  wall_item_ = toggle(QStringLiteral("Show &Wall Geometry"), &TGraphPlot::ShowWall);
  // Sub-menus whose items set one setting to their tag.
  const auto choices = [this](const QString& title, std::initializer_list<std::pair<const char*, int>> items,
                              std::function<void(int)> choose) {
    QMenu* sub = menu_->addMenu(title);
    auto* group = new QActionGroup(sub);
    for (const auto& [caption, tag] : items) {
      QAction* a = sub->addAction(QString::fromLatin1(caption));
      a->setCheckable(true);
      a->setData(tag);
      group->addAction(a);
      // The init-capture copies tag, since structured bindings cannot be captured by name before
      // C++20.
      connect(a, &QAction::triggered, this, [this, choose, tag = tag] {
        choose(tag);
        canvas_->update();
      });
    }
    return sub;
  };
  // Captions as the system has always had them, misspellings included.
  choices(QStringLiteral("Show &Markers"),
          {{"&Never", 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2}, {"Every &3 Incrments", 3},
           {"Every &5 Increments", 5}, {"Every &10 Incements", 10}},
          [this](int tag) { plot_.Markers = tag; })
      ->setObjectName(QStringLiteral("Markers"));
  // Tags are tenths of the default size, matching the /10 in FontHeight: tag 15 gives 1.5 times
  // the default text height.
  choices(QStringLiteral("&Font Size"),
          {{"&Default", 10}, {"1.5 * Default", 15}, {"2 * Default", 20}, {"2.5 * Default", 25}, {"3 * Default", 30},
           {"4 * Default", 40}},
          [this](int tag) { SetFontSize(tag); })
      ->setObjectName(QStringLiteral("FontSize"));
  choices(QStringLiteral("&Line Width"),
          {{"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10}},
          [this](int tag) { plot_.WidthLine = tag; })
      ->setObjectName(QStringLiteral("LineWidth"));
  // The handler runs through Guarded with this form; PrintOn reports a failed print by throwing,
  // and it is reached through this path.
  const auto command = [this](const QString& caption, void (TPlotForm::*handler)()) {
    connect(menu_->addAction(caption), &QAction::triggered, this, [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
  };
  command(QStringLiteral("&Graph Title"), &TPlotForm::GraphTitleClick);
  command(QStringLiteral("&Edit Legend"), &TPlotForm::EditLegendClick);
  command(QStringLiteral("&Active Curves"), &TPlotForm::ActiveCurvesClick);
  menu_->addSeparator();
  command(QStringLiteral("&Print..."), &TPlotForm::PrintClick);
  command(QStringLiteral("P&age Setup"), &TPlotForm::PageSetupClick);
  command(QStringLiteral("&Save To Disk..."), &TPlotForm::SaveToDiskClick);
  // Curve items are always appended at the menu's end, so they all come after this separator.
  curves_separator_ = menu_->addSeparator();
  // Checks are refreshed each time the menu opens, because legend double clicks and the dialogs
  // change the plot without touching the menu.
  connect(menu_, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
}

void TPlotForm::UpdateMenu() {
  legend_item_->setChecked(plot_.ShowLegend);
  legend_item_->setVisible(plot_.LineCount() > 0);
  layers_item_->setChecked(plot_.ShowLayers);
  layers_item_->setVisible(!plot_.LayerLines.empty());
  wall_item_->setChecked(plot_.ShowWall);
  wall_item_->setVisible(plot_.WallLineCount > 0);
  for (QAction* item : menu_->actions()) {
    QMenu* sub = item->menu();
    if (sub == nullptr) continue;
    const QString name = sub->objectName();
    // The Markers sub-menu is always visible; the other sub-menus follow ShowFontWidth.
    if (name != QLatin1String("Markers")) item->setVisible(plot_.ShowFontWidth);
    // Any sub-menu not named Markers or FontSize is read as the line width; a value matching no
    // tag leaves every choice unchecked.
    const int value = name == QLatin1String("Markers") ? plot_.Markers
                      : name == QLatin1String("FontSize") ? plot_.SizeFont
                                                          : plot_.WidthLine;
    for (QAction* choice : sub->actions()) choice->setChecked(choice->data().toInt() == value);
  }
  // Counts listed curves in the order RebuildCurves created their items; value() gives null past
  // the list's end, so a count mismatch skips the item instead of failing.
  int position = 0;
  for (int c = 0; c < plot_.LineCount(); ++c) {
    if (!plot_.Line(c).Listed) continue;
    if (QAction* item = curve_items_.value(position++)) item->setChecked(plot_.Line(c).Drawn);
  }
}

void TPlotForm::RebuildCurves() {
  QStringList texts;
  // Deleting the old actions also removes them from the menu before the new ones are added.
  for (QAction* item : curve_items_) delete item;
  curve_items_.clear();
  for (int c = 0; c < plot_.LineCount(); ++c) {
    if (!plot_.Line(c).Listed) continue;
    std::string text = plot_.CurveName(c);
    // The hook may replace the curve's default name with its own text.
    if (plot_.onGetCaption) plot_.onGetCaption(c, text);
    texts << QString::fromStdString(text);
    QAction* item = menu_->addAction(texts.back());
    item->setCheckable(true);
    item->setChecked(plot_.Line(c).Drawn);
    // The captured position is the curve's index among listed curves, not its index in the plot.
    const int position = static_cast<int>(curve_items_.size());
    connect(item, &QAction::triggered, this, [this, position] { ToggleCurve(position); });
    curve_items_ << item;
  }
  // Legend entry i and menu item i name the same curve, since both come from this one list.
  legend_->SetEntries(texts);
  legend_->setVisible(plot_.LineCount() > 0 && plot_.ShowLegend);
  // PlaceLegend reads area_, so the layout is refreshed first.
  LayOut();
  PlaceLegend();
  canvas_->update();
}

// Walks the listed curves to turn a position back into a curve: with Listed {yes, no, yes},
// position 1 is curve 2. A position past the listed curves changes nothing.
void TPlotForm::ToggleCurve(int position) {
  int seen = 0;
  for (int c = 0; c < plot_.LineCount(); ++c) {
    if (!plot_.Line(c).Listed) continue;
    if (seen++ == position) {
      plot_.Line(c).Drawn = !plot_.Line(c).Drawn;
      if (position < curve_items_.size()) curve_items_[position]->setChecked(plot_.Line(c).Drawn);
      break;
    }
  }
  legend_->update();
  canvas_->update();
}

void TPlotForm::LayOut() {
  const int ppix = canvas_->logicalDpiX();
  const int ppiy = canvas_->logicalDpiY();
  // The last argument false marks screen layout, unlike the printed flag Draw passes for other
  // devices.
  area_ = ToQRect(graphics::PlotArea(plot_, ToPixels(canvas_->rect()), ppix, ppiy, FontHeight(plot_, ppiy), false));
}

void TPlotForm::PlaceLegend() {
  legend_->Resize();
  // The legend's bottom right corner meets the plot area's; the clamp at 0 keeps it inside the
  // canvas when it is larger than the area.
  const QPoint corner = area_.bottomRight() - QPoint(legend_->width(), legend_->height());
  legend_->move(std::max(0, corner.x()), std::max(0, corner.y()));
}

void TPlotForm::SetFontSize(int tag) {
  plot_.SizeFont = tag;
  // Legend points scale with the same tenths: tag 20 and LegendFont 9 give 18 points.
  legend_->SetFontPoints(tag * plot_.LegendFont / 10);
  LayOut();
  PlaceLegend();
}

QPointF TPlotForm::ToData(QPoint pos) const {
  // Clamping maps a point outside the area to its nearest edge value.
  const int x = std::clamp(pos.x(), area_.left(), area_.right());
  const int y = std::clamp(pos.y(), area_.top(), area_.bottom());
  // With area left 50 and width 400, pixel x 250 gives fx 0.5, the middle of the view; an area
  // with no width gives the minimum.
  const double fx = area_.width() > 0 ? double(x - area_.left()) / area_.width() : 0;
  const double fy = area_.height() > 0 ? double(area_.bottom() - y) / area_.height() : 0;
  return {static_cast<double>(view_.x.min + fx * view_.x.Span()), static_cast<double>(view_.y.min + fy * view_.y.Span())};
}

void TPlotForm::MouseMove(QPoint pos) {
  const QPointF at = ToData(pos);
  // The window title carries the cursor's data position to 5 digits while the mouse moves.
  setWindowTitle(QString::fromStdString(plot_.Caption) + " X: " + Number(at.x(), 5) + " Y: " + Number(at.y(), 5));
  if (dragging_) band_->setGeometry(QRect(anchor_, pos).normalized());
}

bool TPlotForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(canvas_);
      // The area is laid out again on every paint because the canvas size or resolution may have
      // changed since the last one.
      LayOut();
      Draw(painter, {canvas_->rect(), canvas_->logicalDpiX(), canvas_->logicalDpiY(), false});
      return true;
    }
    case QEvent::Resize: {
      LayOut();
      // The legend keeps to the plot area's corner until the user moves it, and always stays
      // inside the window.
      if (!legend_->Moved()) {
        PlaceLegend();
      } else {
        legend_->move(std::max(0, std::min(legend_->x(), canvas_->width() - legend_->width())),
                      std::max(0, std::min(legend_->y(), canvas_->height() - legend_->height())));
      }
      // Returns false so the canvas still gets its own resize handling.
      return false;
    }
    case QEvent::MouseMove:
      MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    case QEvent::MouseButtonPress: {
      const auto* e = static_cast<QMouseEvent*>(event);
      const QPoint pos = e->position().toPoint();
      // Presses outside the plot area are swallowed without starting a zoom.
      if (!area_.contains(pos)) return true;
      if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        anchor_ = pos;
        band_->setGeometry(QRect(anchor_, QSize()));
        band_->show();
      } else if (e->button() == Qt::RightButton) {
        const QPointF at = ToData(pos);
        // Zooms out around the clicked data point, bounded by full_.
        view_ = ZoomOut(full_, view_, at.x(), at.y());
        canvas_->update();
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton || !dragging_) return true;
      dragging_ = false;
      band_->hide();
      const QPoint pos = e->position().toPoint();
      // A click, or a drag that is purely horizontal or vertical, gives no zoom rectangle.
      if (pos.x() != anchor_.x() && pos.y() != anchor_.y()) {
        const QPointF a = ToData(anchor_);
        const QPointF b = ToData(pos);
        // Checked again in data units because clamping in ToData can map two different pixels
        // outside the area to the same edge value.
        if (a.x() != b.x() && a.y() != b.y()) view_ = ZoomIn(full_, a.x(), a.y(), b.x(), b.y());
        canvas_->update();
      }
      return true;
    }
    default:
      return false;
  }
}

void TPlotForm::Draw(QPainter& p, const TPlotDevice& d) {
  const QRect out = d.output;
  p.save();
  p.fillRect(out, Qt::white);
  // Font height and every inch-based length below scale with the device's resolution, so a print
  // matches the screen in proportion.
  const int F = FontHeight(plot_, d.ppiy);
  // At 96 ppi lround(0.32) is 0, so pens are 1 * WidthLine; at 600 ppi lround(2.0) is 2, giving 3
  // * WidthLine.
  const int pen_width = (static_cast<int>(std::lround(d.ppix / 300.0)) + 1) * plot_.WidthLine;
  // An output smaller than an inch in either direction gets only the white background.
  if (out.width() < d.ppix || out.height() < d.ppiy) {
    p.restore();
    return;
  }
  const QRect area = ToQRect(graphics::PlotArea(plot_, ToPixels(out), d.ppix, d.ppiy, F, d.printed));
  p.setPen(Qt::black);

  // Titles.
  p.setFont(PlotFont(F, true));
  const bool title = !plot_.GraphTitle.empty();
  // Room taken by a graph title, F plus an eighth: 15 pixels for F = 14.
  const int title_room = F / 8 + F;
  const QString x_title = AxisTitle(plot_.XCaption, plot_.XUnits, plot_.Units());
  // The x-axis title moves clear of a graph title sharing its edge: down when both are at the top,
  // up when both are at the bottom.
  if (plot_.XOnTop)
    p.drawText(QRect(out.left(), out.top() + (title && plot_.TitleAtTop ? title_room : 0), out.width(), F + F / 4),
               Qt::AlignHCenter | Qt::AlignTop, x_title);
  else
    p.drawText(QRect(out.left(), out.bottom() - (title && !plot_.TitleAtTop ? title_room : 0) - F - F / 4, out.width(), F + F / 4),
               Qt::AlignHCenter | Qt::AlignBottom, x_title);
  if (title) {
    const QRect band(out.left(), plot_.TitleAtTop ? out.top() : out.bottom() - F - F / 4, out.width(), F + F / 4);
    p.drawText(band, Qt::AlignHCenter | (plot_.TitleAtTop ? Qt::AlignTop : Qt::AlignBottom), QString::fromStdString(plot_.GraphTitle));
  }
  p.save();
  // Rotating -90 degrees about the left middle makes the y title read from bottom to top, centred
  // along the output's height.
  p.translate(out.left(), out.center().y());
  p.rotate(-90);
  p.drawText(QRect(-out.height() / 2, 0, out.height(), F + F / 4), Qt::AlignHCenter | Qt::AlignTop,
             AxisTitle(plot_.YCaption, plot_.YUnits, plot_.Units()));
  p.restore();

  // Grid, ticks and labels.
  const TMapping map{area, view_};
  // At most one major interval per 6 F pixels: a 600-pixel area with F = 14 allows 7; an area too
  // small for one skips the grid and labels.
  const int nx = area.width() / (6 * F);
  const int ny = area.height() / (6 * F);
  if (nx > 0 && ny > 0) {
    p.setFont(PlotFont(F, false));
    const QFontMetrics metrics(p.font());
    QPen grid(QColor(128, 128, 128), 1, Qt::DotLine);
    const QPen solid(Qt::black, 1);
    const TTicks tx = AxisTicks(view_.x, nx);
    for (long long i = tx.first; i <= tx.last; ++i) {
      // Tick values are whole multiples of the minor step, i from first to last.
      const long double value = i * tx.minor;
      const int x = static_cast<int>(std::lround(map.X(value)));
      if (tx.IsMajor(i)) {
        p.setPen(grid);
        p.drawLine(x, area.top(), x, area.bottom());
        p.setPen(solid);
        const QString label = Number(value, 4);
        const int w = metrics.horizontalAdvance(label);
        if (plot_.XOnTop)
          p.drawText(x - w / 2, area.top() - d.ppiy / 32 - metrics.descent(), label);
        else
          p.drawText(x - w / 2, area.bottom() + d.ppiy / 16 + metrics.ascent(), label);
      }
      p.setPen(solid);
      if (plot_.XOnTop)
        p.drawLine(x, area.top(), x, area.top() + d.ppiy / 16);
      else
        p.drawLine(x, area.bottom(), x, area.bottom() - d.ppiy / 16);
    }
    const TTicks ty = AxisTicks(view_.y, ny);
    for (long long i = ty.first; i <= ty.last; ++i) {
      const long double value = i * ty.minor;
      const int y = static_cast<int>(std::lround(map.Y(value)));
      if (ty.IsMajor(i)) {
        p.setPen(grid);
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(solid);
        const QString label = Number(value, 4);
        p.save();
        // Y labels are rotated like the y title, centred on the tick and set 1/32 inch left of the
        // area.
        p.translate(area.left() - d.ppix / 32, y);
        p.rotate(-90);
        p.drawText(-metrics.horizontalAdvance(label) / 2, 0, label);
        p.restore();
      }
      p.setPen(solid);
      p.drawLine(area.left(), y, area.left() + d.ppix / 16, y);
    }
  }

  // Curves, clipped to the plot area.
  const double rx = d.ppix / 32.0;
  const double ry = d.ppiy / 32.0;
  // Curves are drawn only when there is at least one curve and the first has two or more points.
  if (plot_.LineCount() > 0 && plot_.Line(0).Points.size() >= 2) {
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing, true);
    int k = 0;
    for (int n = 0; n < plot_.LineCount(); ++n) {
      const TLine& line = plot_.Line(n);
      if (!line.Listed) continue;
      // The position advances for every listed curve, hidden or not, so a curve keeps its colour
      // when others are toggled.
      const int position = k++;
      if (!line.Drawn) continue;
      const QColor colour = Colour(position);
      p.setPen(QPen(colour, pen_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(colour);
      QPolygonF polyline;
      for (const TFloatPoint& pt : line.Points) polyline << QPointF(map.X(pt.x), map.Y(pt.y));
      p.drawPolyline(polyline);
      if (plot_.Markers > 0) {
        p.setPen(QPen(colour, 1));
        for (int i = 0; i < polyline.size(); ++i)
          if (i % plot_.Markers == 0) p.drawPolygon(Marker(n, polyline[i], rx, ry));
      }
    }
    p.restore();
  }

  // The legend drawn into a printed or saved picture.
  if (d.picture_legend) {
    p.setFont(PlotFont(F, false));
    const QFontMetrics metrics(p.font());
    struct Entry {
      QString text;
      int position, index;
    };
    QList<Entry> entries;
    int position = 0;
    for (int n = 0; n < plot_.LineCount(); ++n) {
      if (!plot_.Line(n).Listed) continue;
      // Only drawn curves get an entry; the text comes from the on-screen legend by position, so
      // renames and caption hooks carry over.
      if (plot_.Line(n).Drawn) entries.append({legend_->Entries().value(position), position, n});
      ++position;
    }
    if (!entries.isEmpty()) {
      int widest = 0;
      for (const Entry& e : entries) widest = std::max(widest, metrics.horizontalAdvance(e.text));
      const int step = d.ppiy / 32 + metrics.height();
      // Width is the longest text plus 3/16 inch for the marker; height is one step per entry plus
      // a 1/32 inch bottom gap.
      const QSize size(widest + 3 * d.ppix / 16, step * static_cast<int>(entries.size()) + d.ppiy / 32);
      // Anchored to the plot area's bottom right corner, like the on-screen legend's default
      // place.
      const QRect box(area.bottomRight() - QPoint(size.width(), size.height()), size);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRect(box);
      for (int i = 0; i < entries.size(); ++i) {
        const int top = box.top() + d.ppiy / 32 + i * step;
        const QColor colour = Colour(entries[i].position);
        p.setPen(QPen(colour, 1));
        p.setBrush(colour);
        // The marker is centred 1/16 inch in from the box's left edge and the text starts at 1/8
        // inch.
        p.drawPolygon(Marker(entries[i].index, QPointF(box.left() + d.ppix / 16, top + metrics.height() / 2.0), rx, ry));
        p.drawText(box.left() + d.ppix / 8, top + metrics.ascent(), entries[i].text);
      }
    }
  }

  // The frame goes on last so it stays on top of the clipped curves and the legend box.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area);
  p.restore();
}

// Returns an empty string on success, otherwise the message to show. The window's own resolution
// is used, so text and ticks scale as on screen.
QString TPlotForm::SavePicture(const QString& file_name, QSize size) {
  const TPlotDevice device{QRect(QPoint(0, 0), size), logicalDpiX(), logicalDpiY(), true};
  const QString suffix = QFileInfo(file_name).suffix().toLower();
  // Chosen by the lower-case suffix: svg writes a vector drawing, png a PNG, and every other
  // suffix a BMP.
  if (suffix == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setFileName(file_name);
    svg.setSize(size);
    svg.setViewBox(device.output);
    svg.setResolution(device.ppix);
    svg.setTitle(QString::fromStdString(plot_.Caption));
    QPainter painter;
    if (!painter.begin(&svg)) return QStringLiteral("The picture could not be written to %1.").arg(file_name);
    Draw(painter, device);
    painter.end();
    return {};
  }
  QImage image(size, QImage::Format_RGB32);
  // A null image here means the pixel buffer could not be allocated, for example for a very large
  // size.
  if (image.isNull()) return QStringLiteral("There is not enough memory to complete this task.");
  {
    // The painter ends when this scope closes, so the image is finished before it is saved.
    QPainter painter(&image);
    Draw(painter, device);
  }
  if (!image.save(file_name, suffix == QLatin1String("png") ? "PNG" : "BMP"))
    return QStringLiteral("The picture could not be written to %1.").arg(file_name);
  return {};
}

void TPlotForm::PrintOn(QPrinter& printer) {
  printer.setDocName(QString::fromStdString(plot_.Caption));
  // The whole sheet is the canvas; the output keeps the page margins and the printer's
  // unprintable border.
  printer.setFullPage(true);
  const int ppix = printer.logicalDpiX();
  const int ppiy = printer.logicalDpiY();
  const QRect sheet = printer.paperRect(QPrinter::DevicePixel).toRect();
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Inch);
  const QMarginsF border = layout.minimumMargins();
  // Rounds up, so a 0.25 inch border at 600 ppi takes 150 pixels and never fewer than the printer
  // needs.
  const auto pixels = [](qreal inches, int ppi) { return static_cast<int>(std::ceil(inches * ppi)); };
  const QRect printable = sheet.adjusted(pixels(border.left(), ppix), pixels(border.top(), ppiy),
                                         -pixels(border.right(), ppix), -pixels(border.bottom(), ppiy));
  // margins_ holds the page margins in thousandths of an inch, as stored by PageSetupClick.
  const QRect output = ToQRect(PrintOutput(ToPixels(sheet), ToPixels(printable), margins_, ppix, ppiy));
  QPainter painter;
  if (!painter.begin(&printer)) throw components::Exception("The plot could not be printed.");
  // The two true fields mark a printed device that includes the picture legend.
  Draw(painter, {output, ppix, ppiy, true, true});
  painter.end();
}

void TPlotForm::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  if (ChoosePrintTarget(this, printer)) PrintOn(printer);
}

void TPlotForm::PageSetupClick() {
  QPrinter printer(QPrinter::HighResolution);
  // Without any installed printer a PDF printer is used so the page dialog still has a page to set
  // up.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  // Margins are kept in thousandths of an inch: 500 becomes 0.5 inch.
  printer.setPageMargins(QMarginsF(margins_.Margin(0), margins_.Margin(1), margins_.Margin(2), margins_.Margin(3)) / 1000.0,
                         QPageLayout::Inch);
  QPageSetupDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Inch);  // converts the margins and the printer's minimum margins
  const QMarginsF minimum = layout.minimumMargins();
  const QMarginsF chosen = layout.margins();
  const qreal mins[4] = {minimum.left(), minimum.top(), minimum.right(), minimum.bottom()};
  const qreal values[4] = {chosen.left(), chosen.top(), chosen.right(), chosen.bottom()};
  for (int side = 0; side < 4; ++side) {
    // Chosen margins and the printer's minimums are both stored as thousandths: 0.75 inch becomes
    // 750.
    margins_.SetMargin(side, static_cast<int>(std::lround(values[side] * 1000)));
    margins_.SetMinMargin(side, static_cast<int>(std::lround(mins[side] * 1000)));
  }
}

void TPlotForm::SaveToDiskClick() {
  QString file = UserDialogs().SaveFileName(this, QStringLiteral("Save To Disk"), QDir::currentPath(),
                                            QStringLiteral("Bitmap (*.bmp);;PNG image (*.png);;SVG drawing (*.svg)"));
  if (file.isEmpty()) return;
  // A name without a suffix is saved as a bitmap.
  if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".bmp");
  TSaveAttributesDialog attributes(this);
  if (attributes.exec() != QDialog::Accepted) return;
  const QString failure = SavePicture(file, attributes.PictureSize());
  if (!failure.isEmpty()) UserDialogs().Information(this, failure);
}

void TPlotForm::GraphTitleClick() {
  TCaptionDialog dialog(QString::fromStdString(plot_.GraphTitle), plot_.TitleAtTop, this);
  dialog.exec();
  plot_.GraphTitle = dialog.Title().toStdString();
  plot_.TitleAtTop = dialog.AtTop();
  // The plot area depends on the title and where it stands, so the layout and legend are
  // refreshed.
  LayOut();
  PlaceLegend();
  canvas_->update();
}

QStringList TPlotForm::CurveNames() const {
  QStringList names;
  // Raw names of every curve, listed or not, without the onGetCaption text, so the dialogs index
  // by plot curve.
  for (int c = 0; c < plot_.LineCount(); ++c) names << QString::fromStdString(plot_.CurveName(c));
  return names;
}

void TPlotForm::EditLegendClick() {
  TLegendDialog dialog(CurveNames(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList names = dialog.Names();
  // Names are matched to curves by plot index; extra names or curves on either side are left
  // alone.
  for (int c = 0; c < plot_.LineCount() && c < names.size(); ++c) plot_.Line(c).Name = names[c].toStdString();
  RebuildCurves();
}

void TPlotForm::ActiveCurvesClick() {
  QList<bool> listed;
  for (int c = 0; c < plot_.LineCount(); ++c) listed << plot_.Line(c).Listed;
  TActiveCurvesDialog dialog(CurveNames(), listed, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QList<bool> states = dialog.States();
  // Listed states come back in plot order; RebuildCurves then renumbers positions, menu items and
  // legend entries.
  for (int c = 0; c < plot_.LineCount() && c < states.size(); ++c) plot_.Line(c).Listed = states[c];
  RebuildCurves();
}

// ---- legend

TPlotLegend::TPlotLegend(TPlotForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  QFont f(kFontFace);
  f.setPixelSize(kLegendFontPixels);
  setFont(f);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  setCursor(Qt::SizeAllCursor);
}

void TPlotLegend::SetEntries(const QStringList& texts) {
  entries_ = texts;
  Resize();
  update();
}

void TPlotLegend::SetFontPoints(int points) {
  QFont f = font();
  f.setPointSize(std::max(1, points));
  setFont(f);
  // Each entry is one and a half lines of the new font: a 20-pixel line gives 30-pixel items.
  item_height_ = std::max(1, static_cast<int>(std::lround(1.5 * QFontMetrics(f).height())));
  Resize();
  update();
}

void TPlotLegend::Resize() {
  const QFontMetrics metrics(font());
  int width = 21;
  // At least 21 pixels wide; each entry needs room for its text, the " *" drawn after a shown
  // curve and a quarter inch more.
  for (const QString& text : entries_) width = std::max(width, metrics.horizontalAdvance(text + " *") + logicalDpiX() / 4);
  // The 3 extra pixels cover the 1-pixel top offset of the entries and the frame.
  resize(width, static_cast<int>(entries_.size()) * item_height_ + 3);
}

void TPlotLegend::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  int position = 0;
  for (int c = 0; c < form_.Plot().LineCount(); ++c) {
    const TLine& line = form_.Plot().Line(c);
    if (!line.Listed) continue;
    // Stops when the plot has more listed curves than the legend has entries.
    if (position >= entries_.size()) break;
    p.setPen(Colour(position));
    p.drawText(QRect(3, 1 + position * item_height_, width() - 4, item_height_), Qt::AlignVCenter | Qt::AlignLeft,
               entries_[position] + (line.Drawn ? QStringLiteral(" *") : QString()));
    ++position;
  }
}

void TPlotLegend::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  grab_ = event->position().toPoint();
}

void TPlotLegend::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || parentWidget() == nullptr) return;
  // Subtracting the grab point keeps the spot pressed under the cursor while dragging.
  const QPoint target = mapToParent(event->position().toPoint()) - grab_;
  // Once moved, the legend no longer snaps back to the plot area's corner on resize.
  moved_ = true;
  const QSize room = parentWidget()->size() - size();
  // Clamped so the whole legend stays inside its parent.
  move(std::max(0, std::min(target.x(), room.width())), std::max(0, std::min(target.y(), room.height())));
}

void TPlotLegend::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void TPlotLegend::mouseDoubleClickEvent(QMouseEvent* event) {
  // Subtracts the 1-pixel offset used in paintEvent: with 16-pixel items, y = 20 hits position 1.
  const int position = (event->position().toPoint().y() - 1) / item_height_;
  if (position >= 0 && position < entries_.size()) form_.ToggleCurve(position);
}

// ---- windows of the plots

TPlotForm* TPlotWindows::Window(const TGraphPlot& plot) const {
  // Entries whose form is gone test false and are passed over.
  for (const Entry& e : windows_)
    if (e.plot == &plot && e.form) return e.form;
  return nullptr;
}

TPlotForm* TPlotWindows::ShowWindow(TGraphPlot& plot, QMdiArea* area) {
  TPlotForm* form = Window(plot);
  if (form == nullptr) {
    // Entries of closed windows are pruned before a new one is added.
    windows_.removeIf([](const Entry& e) { return !e.form; });
    form = new TPlotForm(plot);
    windows_.append({&plot, form});
    if (area != nullptr) {
      QMdiSubWindow* sub = area->addSubWindow(form);
      // Closing the sub-window deletes it and the form inside it.
      sub->setAttribute(Qt::WA_DeleteOnClose);
      sub->showMaximized();
    } else {
      form->show();
    }
  }
  // The form's parent is the MDI sub-window when it has one; that frame is what gets restored and
  // raised.
  QWidget* window = form->parentWidget() != nullptr ? form->parentWidget() : form;
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  return form;
}

void TPlotWindows::CloseAll() {
  for (const Entry& e : windows_) {
    if (!e.form) continue;
    // The frame is closed and deleted as one, the MDI sub-window when there is one, else the form.
    QWidget* window = e.form->parentWidget() != nullptr ? e.form->parentWidget() : e.form.data();
    window->close();
    delete window;
  }
  windows_.clear();
}

}  // namespace korval::graphics
