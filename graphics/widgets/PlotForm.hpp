// The window of one result plot: curves over a dotted grid with labelled ticks, axis titles with
// the units of the plot's unit system, a movable legend, rubber-band zoom, and the Plot menu.
// One drawing procedure paints the screen, the printed page and saved pictures.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "graphics/PltData.hpp"

class QMenu;
class QMdiArea;
class QMenuBar;
class QPainter;
class QPaintDevice;
class QPrinter;
class QRubberBand;

namespace korval::graphics {

class TPlotLegend;

// What one drawing covers: the output rectangle, the device resolution, whether the legend is
// drawn into the picture (printing, saving) instead of the on-screen legend control, and whether
// the output is a printed page (its layout keeps less room around the plot area).
struct TPlotDevice {
  QRect output;
  int ppix = 96;
  int ppiy = 96;
  bool picture_legend = false;
  bool printed = false;
};

class TPlotForm : public QWidget {
 public:
  // The window of `plot`; the plot must outlive it.
  explicit TPlotForm(TGraphPlot& plot, QWidget* parent = nullptr);

  TGraphPlot& Plot() { return plot_; }
  const TPlotRanges& View() const { return view_; }
  const TPlotRanges& FullView() const { return full_; }
  // The data rectangle of the screen layout, in the canvas widget's coordinates.
  QRect PlotArea() const { return area_; }
  QWidget* Canvas() const { return canvas_; }
  TPlotLegend* Legend() const { return legend_; }
  QMenu* PlotMenu() const { return menu_; }
  TPageMargins& Margins() { return margins_; }

  // Draws the whole plot on `painter` over `device`.
  void Draw(QPainter& painter, const TPlotDevice& device);
  // Writes the picture, `size` pixels, to `file_name`: SVG for ".svg", PNG for ".png", else BMP.
  // Fonts and margins use the screen resolution. Returns the message of a failure (the image
  // cannot be allocated, the file cannot be written), empty on success.
  QString SavePicture(const QString& file_name, QSize size);
  // Prints the plot on `printer`, within the page margins, with the picture legend.
  void PrintOn(QPrinter& printer);

  // The Plot menu commands.
  void SaveToDiskClick();
  void PrintClick();
  void PageSetupClick();
  void GraphTitleClick();
  void EditLegendClick();
  void ActiveCurvesClick();

  // Rebuilds the legend and the curve items of the menu from the listed curves.
  void RebuildCurves();
  // Toggles the drawn flag of the listed curve at `position`.
  void ToggleCurve(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  // Display names of all curves, listed or not, in curve order.
  QStringList CurveNames() const;
  void UpdateMenu();
  void LayOut();
  void PlaceLegend();
  void SetFontSize(int tag);
  // Data coordinates of a canvas position, limited to the plot area.
  QPointF ToData(QPoint pos) const;
  void MouseMove(QPoint pos);

  TGraphPlot& plot_;
  TPlotRanges full_{}, view_{};
  QMenuBar* menubar_;
  QMenu* menu_;
  QAction* legend_item_ = nullptr;
  QAction* layers_item_ = nullptr;
  QAction* wall_item_ = nullptr;
  QAction* curves_separator_ = nullptr;
  QList<QAction*> curve_items_;
  QWidget* canvas_;
  TPlotLegend* legend_;
  QRubberBand* band_ = nullptr;
  QPoint anchor_;
  bool dragging_ = false;
  QRect area_;
  TPageMargins margins_;
};

// The on-screen legend: one entry per listed curve in its colour, marked " *" when drawn. It is
// dragged with the mouse inside its parent; a double click toggles the entry's curve.
class TPlotLegend : public QWidget {
 public:
  TPlotLegend(TPlotForm& form, QWidget* parent);
  void SetEntries(const QStringList& texts);
  void SetFontPoints(int points);
  const QStringList& Entries() const { return entries_; }
  int ItemHeight() const { return item_height_; }
  // Fits the size to the entries.
  void Resize();
  // The user has dragged the legend away from its corner.
  bool Moved() const { return moved_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TPlotForm& form_;
  QStringList entries_;
  int item_height_ = 16;
  bool dragging_ = false;
  bool moved_ = false;
  QPoint grab_;
};

// The plot windows of a set of plots, at most one per plot, in an MDI area or top level. A
// window is freed when it closes and its plot forgets it.
class TPlotWindows {
 public:
  // Shows the window of `plot`, creating it when there is none, restoring it when minimised.
  // `area` is a QMdiArea, or nullptr for a top-level window.
  TPlotForm* ShowWindow(TGraphPlot& plot, QMdiArea* area);
  TPlotForm* Window(const TGraphPlot& plot) const;
  // Closes every window (before the plots they show are reloaded or cleared).
  void CloseAll();

 private:
  struct Entry {
    const TGraphPlot* plot;
    QPointer<TPlotForm> form;
  };
  QList<Entry> windows_;
};

}  // namespace korval::graphics
