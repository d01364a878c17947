// The plot window over the curves of a real analysis: every result plot opens with its curves,
// zooms by a dragged box and back by right clicks, shows the mouse position, prints to PDF and
// saves pictures; the plot dialogs change names, active curves and the graph title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "graphics/ResultPlots.hpp"
#include "components/widgets/DataEdit.hpp"
#include "graphics/widgets/PlotDialogs.hpp"
#include "graphics/widgets/PlotForm.hpp"
#include "graphics/widgets/ResultGraphics.hpp"
#include "tests/components/widgets/widget_test_support.hpp"
#include "tests/graphics/example_run.hpp"

namespace korval::graphics {
namespace {

namespace fs = std::filesystem;
using P = TResultPlot;

// Records messages and answers the save dialogs with `save_answer`.
class Dialogs : public widgets::testing::RecordingDialogs {
 public:
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return save_answer; }
  QString save_answer;
};

// Runs `action` on the next modal dialog once it is shown (exec() blocks the test meanwhile).
void OnNextDialog(std::function<void(QDialog*)> action) {
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    action(dialog);
  });
}

// The plots of the bundled harmonic example, analysed once with the engine library.
class PlotWindow : public testing::HarmonicExamplePlots {
 protected:
  void TearDown() override { windows_.CloseAll(); }

  TPlotForm* Open(P which) {
    TPlotForm* form = windows_.ShowWindow((*plots_)[which], nullptr);
    form->resize(900, 650);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    return form;
  }

  TPlotWindows windows_;
  Dialogs dialogs_;
};

TEST_F(PlotWindow, EveryResultPlotOpensWithItsCurvesInsideItsRanges) {
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  for (int i = 0; i < kResultPlotCount; ++i) {
    TGraphPlot& plot = plots_->at(i);
    TPlotForm* form = windows_.ShowWindow(plot, &area);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(windows_.ShowWindow(plot, &area), form);  // one window per plot
    EXPECT_EQ(form->windowTitle().toStdString(), plot.Caption);
    const QStringList& entries = form->Legend()->Entries();
    ASSERT_EQ(entries.size(), plot.LineCount()) << plot.Caption;
    for (int c = 0; c < plot.LineCount(); ++c) {
      EXPECT_EQ(entries[c].toStdString(), plot.CurveName(c));
      for (const TFloatPoint& p : plot.Line(c).Points) {
        ASSERT_GE(p.x, form->FullView().x.min);
        ASSERT_LE(p.x, form->FullView().x.max);
        ASSERT_GE(p.y, form->FullView().y.min) << plot.Caption;
        ASSERT_LE(p.y, form->FullView().y.max) << plot.Caption;
      }
    }
    EXPECT_TRUE(form->Legend()->isVisibleTo(form));
  }
  EXPECT_EQ(area.subWindowList().size(), kResultPlotCount);
  windows_.CloseAll();
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(PlotWindow, DraggedBoxZoomsAndRightClicksGoBackToTheFullView) {
  TPlotForm* form = Open(P::pltRealKXX);
  QWidget* canvas = form->Canvas();
  const QRect area = form->PlotArea();
  const TPlotRanges full = form->FullView();
  const QPoint from = area.topLeft() + QPoint(area.width() / 4, area.height() / 4);
  const QPoint to = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  QTest::mouseMove(canvas, to);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
  const TPlotRanges zoomed = form->View();
  EXPECT_NEAR(static_cast<double>(zoomed.x.Span() / full.x.Span()), 0.25, 0.01);
  EXPECT_NEAR(static_cast<double>(zoomed.y.Span() / full.y.Span()), 0.25, 0.01);
  EXPECT_NEAR(static_cast<double>(zoomed.x.min), static_cast<double>(full.x.min + full.x.Span() / 4), 0.01 * full.x.Span());

  // A box of a few pixels zooms twenty times at most.
  QTest::mousePress(canvas, Qt::LeftButton, {}, to);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, to + QPoint(2, 2));
  EXPECT_NEAR(static_cast<double>(form->View().x.Span() / full.x.Span()), 0.05, 1e-9);

  // The title reads the position under the mouse in data coordinates.
  QTest::mouseMove(canvas, area.bottomLeft());
  EXPECT_TRUE(form->windowTitle().startsWith(QString::fromStdString(form->Plot().Caption) + " X: ")) << form->windowTitle().toStdString();

  for (int click = 0; click < 8; ++click) QTest::mouseClick(canvas, Qt::RightButton, {}, area.center());
  EXPECT_EQ(form->View().x.min, full.x.min);
  EXPECT_EQ(form->View().x.max, full.x.max);
  EXPECT_EQ(form->View().y.min, full.y.min);
  EXPECT_EQ(form->View().y.max, full.y.max);
}

// Pixels of the colour of the curve at legend position `position` in a picture of the plot.
int ColouredPixels(TPlotForm& form, int position) {
  QImage image(600, 400, QImage::Format_RGB32);
  QPainter painter(&image);
  form.Draw(painter, {image.rect(), 96, 96, false});
  painter.end();
  const TRgb c = CurveColour(position);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(c.r, c.g, c.b)) ++count;
  return count;
}

TEST_F(PlotWindow, LegendDoubleClickAndCurveItemsToggleTheDrawing) {
  TPlotForm* form = Open(P::pltDxyzR);
  ASSERT_GT(ColouredPixels(*form, 1), 50);  // Y-Dir. in blue
  TPlotLegend* legend = form->Legend();
  QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(10, 1 + legend->ItemHeight() + legend->ItemHeight() / 2));
  EXPECT_FALSE(form->Plot().Line(1).Drawn);
  EXPECT_EQ(ColouredPixels(*form, 1), 0);
  QList<QAction*> items = form->PlotMenu()->actions();
  QAction* y_item = items[items.size() - 2];
  EXPECT_EQ(y_item->text(), "Y-Dir.");
  y_item->trigger();
  EXPECT_TRUE(form->Plot().Line(1).Drawn);

  // The legend is dragged, but not out of the window.
  QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(legend, QPoint(-5000, -5000));
  QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(-5000, -5000));
  EXPECT_EQ(legend->pos(), QPoint(0, 0));
}

TEST_F(PlotWindow, ActiveCurvesAndLegendNamesChangeLegendAndMenu) {
  TGraphPlot plot;
  plot.SetLineCount(5);
  plot.SetPointCount(3);
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 3; ++i) plot.PointAt(c, i) = {static_cast<long double>(i), static_cast<long double>(c * i)};
  TPlotForm* form = windows_.ShowWindow(plot, nullptr);

  OnNextDialog([](QDialog* d) {
    auto* active = dynamic_cast<TActiveCurvesDialog*>(d);
    ASSERT_NE(active, nullptr);
    const QPoint item = active->List()->visualItemRect(active->List()->item(1)).center();
    QTest::mouseClick(active->List()->viewport(), Qt::LeftButton, {}, item);  // a press before the double click
    QTest::mouseDClick(active->List()->viewport(), Qt::LeftButton, {}, item);
    EXPECT_EQ(active->List()->item(1)->text(), " no  :    Curve #2");
    d->accept();
  });
  form->ActiveCurvesClick();
  EXPECT_FALSE(plot.Line(1).Listed);
  EXPECT_EQ(form->Legend()->Entries(), (QStringList{"Curve #1", "Curve #3", "Curve #4", "Curve #5"}));
  QList<QAction*> items = form->PlotMenu()->actions();
  EXPECT_EQ(items.back()->text(), "Curve #5");
  EXPECT_EQ(items[items.size() - 4]->text(), "Curve #1");

  // Renaming the curve after the unlisted one renames the right legend entry; an empty name is
  // refused.
  OnNextDialog([this](QDialog* d) {
    auto* legend = dynamic_cast<TLegendDialog*>(d);
    ASSERT_NE(legend, nullptr);
    legend->List()->setCurrentRow(2);
    legend->Edit()->setText("");
    EXPECT_FALSE(legend->StoreName());
    EXPECT_EQ(dialogs_.Take(), QStringList{"The line must have a name!"});
    EXPECT_EQ(legend->Edit()->text(), "Curve #3");
    legend->Edit()->setText("Rocking");
    EXPECT_TRUE(legend->StoreName());
    d->accept();
  });
  form->EditLegendClick();
  EXPECT_EQ(plot.Line(2).Name, "Rocking");
  EXPECT_EQ(form->Legend()->Entries()[1], "Rocking");

  // Cancelling changes nothing.
  OnNextDialog([](QDialog* d) {
    dynamic_cast<TActiveCurvesDialog*>(d)->SetAll(false);
    d->reject();
  });
  form->ActiveCurvesClick();
  EXPECT_EQ(form->Legend()->Entries().size(), 4);
}

TEST_F(PlotWindow, LegendListsTwentyCurvesAtMost) {
  TGraphPlot plot;
  plot.SetLineCount(25);
  TPlotForm* form = windows_.ShowWindow(plot, nullptr);
  EXPECT_EQ(form->Legend()->Entries().size(), 20);
  EXPECT_FALSE(plot.Line(20).Listed);
  plot.LimitLegend = false;
  windows_.CloseAll();
  EXPECT_EQ(windows_.ShowWindow(plot, nullptr)->Legend()->Entries().size(), 25);
}

TEST_F(PlotWindow, GraphTitleAtTheTopMovesThePlotAreaDown) {
  TPlotForm* form = Open(P::pltRealKWW);
  const int top = form->PlotArea().top();
  const int F = 14 * form->Canvas()->logicalDpiY() / 96;
  OnNextDialog([](QDialog* d) {
    auto* caption = dynamic_cast<TCaptionDialog*>(d);
    caption->Edit()->setText("Compressor block");
    caption->TopButton()->setChecked(true);
    d->accept();
  });
  form->GraphTitleClick();
  EXPECT_EQ(form->Plot().GraphTitle, "Compressor block");
  EXPECT_EQ(form->PlotArea().top(), top + F / 8 + F);
  OnNextDialog([](QDialog* d) {
    dynamic_cast<TCaptionDialog*>(d)->Edit()->clear();
    d->accept();
  });
  form->GraphTitleClick();
  EXPECT_EQ(form->PlotArea().top(), top);
}

TEST_F(PlotWindow, SavedPicturesAndPrintedPdf) {
  TPlotForm* form = Open(P::pltRealKXX);
  // Save To Disk: the picture dialog's 6 by 4 inches at 72 pixels per inch.
  dialogs_.save_answer = QString::fromStdString((dir_ / "kxx").string());
  OnNextDialog([](QDialog* d) { d->accept(); });
  form->SaveToDiskClick();
  const QImage bmp(QString::fromStdString((dir_ / "kxx.bmp").string()));
  EXPECT_EQ(bmp.size(), QSize(432, 288));
  for (const char* name : {"kxx.png", "kxx.svg"}) {
    const QString file = QString::fromStdString((dir_ / name).string());
    EXPECT_TRUE(form->SavePicture(file, QSize(600, 400)).isEmpty());
    EXPECT_GT(QFile(file).size(), 1000) << name;
  }
  EXPECT_EQ(QImage(QString::fromStdString((dir_ / "kxx.png").string())).size(), QSize(600, 400));
  EXPECT_FALSE(form->SavePicture("/nonexistent/kxx.png", QSize(600, 400)).isEmpty());

  // No printer is installed here: printing writes a PDF file.
  dialogs_.save_answer = QString::fromStdString((dir_ / "kxx-print").string());
  form->PrintClick();
  QFile pdf(QString::fromStdString((dir_ / "kxx-print.pdf").string()));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
  EXPECT_GT(pdf.size(), 1000);
  EXPECT_TRUE(dialogs_.Take().isEmpty());
}

// The user's display choices are the plot's, so a window opened again shows them.
TEST_F(PlotWindow, MenuChoicesAreKeptInThePlot) {
  TPlotForm* form = Open(P::pltDampCXX);
  const QRect area = form->PlotArea();
  const auto choose = [&](const char* menu, const char* item) {
    for (QAction* a : form->PlotMenu()->actions())
      if (a->menu() != nullptr && a->text() == menu)
        for (QAction* choice : a->menu()->actions())
          if (choice->text() == item) return choice->trigger();
    ADD_FAILURE() << menu << " > " << item;
  };
  choose("Show &Markers", "Every &3 Incrments");
  choose("&Font Size", "2 * Default");
  choose("&Line Width", "4 * Default");
  TGraphPlot& plot = form->Plot();
  EXPECT_EQ(plot.Markers, 3);
  EXPECT_EQ(plot.SizeFont, 20);
  EXPECT_EQ(plot.WidthLine, 4);
  EXPECT_GT(form->PlotArea().left(), area.left());  // room for the larger titles
  form->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form = Open(P::pltDampCXX);
  emit form->PlotMenu()->aboutToShow();
  for (QAction* a : form->PlotMenu()->actions())
    if (a->menu() != nullptr && a->text() == "Show &Markers") {
      for (QAction* choice : a->menu()->actions()) EXPECT_EQ(choice->isChecked(), choice->data().toInt() == 3);
    }
  plot.Markers = 1;
  plot.SizeFont = 10;
  plot.WidthLine = 1;
}

// The Plot menu in its order; the layer-strip items show only for a plot with layer lines or a
// wall, and keep their check marks in the plot.
TEST_F(PlotWindow, PlotMenuItemsInOrderWithTheLayerItemsShownOnlyWhenThereAreLayers) {
  TPlotForm* form = Open(P::pltRealKXX);
  QMenu* menu = form->PlotMenu();
  QStringList texts;
  for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  QStringList expected{"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry", "Show &Markers", "&Font Size",
                       "&Line Width", "&Graph Title", "&Edit Legend", "&Active Curves", "-", "&Print...",
                       "P&age Setup", "&Save To Disk...", "-"};
  for (int c = 0; c < form->Plot().LineCount(); ++c) expected << QString::fromStdString(form->Plot().CurveName(c));
  EXPECT_EQ(texts, expected);

  const auto item = [menu](const char* text) {
    for (QAction* a : menu->actions())
      if (a->text() == text) return a;
    return static_cast<QAction*>(nullptr);
  };
  QAction* layers = item("Show &Soil Layer");
  QAction* wall = item("Show &Wall Geometry");
  emit menu->aboutToShow();
  EXPECT_FALSE(layers->isVisible());
  EXPECT_FALSE(wall->isVisible());

  TGraphPlot& plot = form->Plot();
  plot.LayerLines.resize(2);
  plot.WallLineCount = 1;
  const QRect area = form->PlotArea();
  emit menu->aboutToShow();
  EXPECT_TRUE(layers->isVisible());
  EXPECT_TRUE(wall->isVisible());
  EXPECT_FALSE(layers->isChecked());
  layers->trigger();
  wall->trigger();
  EXPECT_TRUE(plot.ShowLayers);
  EXPECT_TRUE(plot.ShowWall);
  EXPECT_EQ(form->PlotArea(), area);  // no strip is drawn for these plots
  emit menu->aboutToShow();
  EXPECT_TRUE(layers->isChecked());
  EXPECT_TRUE(wall->isChecked());
  layers->trigger();
  EXPECT_FALSE(plot.ShowLayers);
  plot.LayerLines.clear();
  plot.WallLineCount = 0;
  plot.ShowWall = false;
}

TEST_F(PlotWindow, SaveAttributesRefuseWhatCannotBeAllocated) {
  TSaveAttributesDialog dialog;
  dialog.WidthEdit()->setText("2*3");
  dialog.PpiEdit()->setText("100");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.PictureSize(), QSize(600, 400));
  EXPECT_TRUE(dialogs_.Take().isEmpty());
  // Each field within its limits, but together too large to allocate.
  TSaveAttributesDialog huge;
  huge.HeightEdit()->setText("1000");
  huge.PpiEdit()->setText("1000");
  huge.accept();
  EXPECT_NE(huge.result(), QDialog::Accepted);
  EXPECT_EQ(dialogs_.Take(), QStringList{"Height times Pixels Per Inch must not exceed 16384 pixels."});
  // A field below its limit is refused by the field itself.
  TSaveAttributesDialog small;
  small.HeightEdit()->setText("1");
  small.accept();
  EXPECT_NE(small.result(), QDialog::Accepted);
  EXPECT_EQ(dialogs_.Take().size(), 1);
}

TEST_F(PlotWindow, WindowBelowAnInchShowsOnlyTheBackground) {
  TPlotForm* form = Open(P::pltRealKXX);
  QImage image(80, 400, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  form->Draw(painter, {image.rect(), 96, 96, true});
  painter.end();
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
}

// Windows draw the plots' curves: a new load and a replaced project close them first.
TEST_F(PlotWindow, LoadsAndClearingCloseTheWindowsFirst) {
  const std::string kvp = (dir_ / "compressor.kvp").string();
  TResultGraphics graphics;
  EXPECT_FALSE(graphics.Available(P::pltRealKXX));
  ASSERT_TRUE(graphics.LoadPlotData(kvp, 2, true, true, {}));
  QPointer<TPlotForm> kxx = graphics.ShowWindow(P::pltRealKXX, nullptr);
  QPointer<TPlotForm> response = graphics.ShowWindow(P::pltDxyzR, nullptr);
  ASSERT_TRUE(kxx && response);
  ASSERT_TRUE(graphics.LoadPlotData(kvp, 1, true, true, {}));
  EXPECT_TRUE(!kxx && !response);
  EXPECT_EQ(graphics.Plots()[P::pltRealKXX].Units(), 1);
  // The Graphics menu offers the stiffness and damping plots after a run with the constants, the
  // response plots after a harmonic run.
  struct Run {
    bool stiffness_matrix, harmonic;
  };
  for (const Run run : {Run{true, false}, Run{false, true}}) {
    ASSERT_TRUE(graphics.LoadPlotData(kvp, 1, run.stiffness_matrix, run.harmonic, {}));
    EXPECT_EQ(graphics.Available(P::pltDampCYP), run.stiffness_matrix);
    EXPECT_EQ(graphics.Available(P::pltMxyzR), run.harmonic);
  }

  kxx = graphics.ShowWindow(P::pltRealKXX, nullptr);
  graphics.Clear();
  EXPECT_FALSE(kxx);
  EXPECT_FALSE(graphics.Loaded());
  EXPECT_EQ(graphics.Plots()[P::pltRealKXX].LineCount(), 0);
  // A damaged file leaves the flag false.
  EXPECT_FALSE(graphics.LoadPlotData((dir_ / "compressor.kvd").string(), 2, true, true, {}));
  EXPECT_FALSE(graphics.Available(P::pltRealKXX));
}

}  // namespace
}  // namespace korval::graphics
