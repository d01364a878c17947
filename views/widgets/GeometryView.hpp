// The frame shared by the top view and the side views: a child window that draws the current
// project's foundation into its client area, fits its drawing extent to the window about the
// drawing's origin, shows the drawing coordinates under the mouse in its caption, and prints
// the drawing on one landscape page with its "Print" button.
#pragma once

#include <QSize>
#include <QString>

#include "app/DataUnit.hpp"
#include "app/widgets/DataWindow.hpp"
#include "views/ViewFrame.hpp"

class QPainter;
class QPrinter;
class QPushButton;

namespace korval::views {

class TGeometryView : public app::TDataWindow {
 public:
  // The caption of a freshly created view; `initial` its first drawing extent.
  TGeometryView(app::TProgramData& project, const QString& caption, const TExtent& initial, QWidget* parent);

  // Rebuilds the drawing from the project (each time the view becomes active).
  virtual void FormActivate() = 0;
  // The main window's activation and deactivation: a view changes nothing it must store, and
  // a view closing after an error is not rebuilt when it is entered again on its way out.
  void LoadFields() override {
    if (!closing_) FormActivate();
  }
  bool StoreFields() override { return true; }
  // Fits the displayed extent to the client area and redraws.
  void FormResize();
  // Prints the drawing: one landscape page on the default printer, or into a PDF file that the
  // user names when no printer is installed. Nothing happens when the user cancels.
  void Button1Click();
  // Draws the printed page into `printer` (begun and ended here).
  void PrintTo(QPrinter& printer);

  const TExtent& DrawingExtent() const { return drawing_; }
  const TExtent& DisplayedExtent() const { return shown_; }
  bool Disabled() const { return drawing_.Disabled(); }
  QPushButton* Button1 = nullptr;

 protected:
  // The drawing of the window (client area w x h with the displayed extent).
  virtual void DrawWindow(QPainter& painter, const TMapping& mapping) = 0;
  // The drawing of the page, `page` the printable area in printer pixels.
  virtual void DrawPage(QPainter& painter, const QRect& page) = 0;
  // The caption over drawing point (x, y) of the displayed extent.
  virtual QString Readout(long double x, long double y) const = 0;
  // The room the displayed extent leaves around the drawing extent (1: none).
  virtual long double Margin() const { return 1; }

  // Shows `message` (when there is one) and closes the view after the current event. True
  // when it did.
  bool CloseAfterError(const std::string& message);
  // The mapping of the displayed extent onto the client area.
  TMapping WindowMapping() const;

  app::TProgramData& project_;
  bool closing_ = false;  // an error was shown and the view is about to close
  TExtent drawing_;
  TExtent shown_;

  // A view opens in the program's work area at a size that shows the foundation readably.
  QSize sizeHint() const override { return {640, 480}; }
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QString caption_;
};

// Lets the main window's View Geometry commands open the three views on its current project.
void RegisterGeometryViews();

}  // namespace korval::views
