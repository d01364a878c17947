// The footing amplitude plot over the curves of a real harmonic analysis (the compressor block
// on a half-space, a run in SI units with the centre of gravity 1 m above the base): opening,
// the reference fields with their units, half-typed expressions, the direction buttons, the
// read-out and clicked points, Export Data with its overwrite question, and printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QValueAxis>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "components/widgets/DataEdit.hpp"
#include "graphics/widgets/AmpPlot.hpp"
#include "graphics/widgets/ResultGraphics.hpp"
#include "tests/components/widgets/widget_test_support.hpp"
#include "tests/graphics/example_run.hpp"

namespace korval::graphics {
namespace {

namespace fs = std::filesystem;
using P = TResultPlot;

// Records messages and questions; answers the save dialog with `save_answer` and the overwrite
// question with `overwrite`.
class Dialogs : public widgets::testing::RecordingDialogs {
 public:
  bool Confirm(QWidget*, const QString& text) override {
    questions << text;
    return overwrite;
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString& filter) override {
    filters << filter;
    return save_answer;
  }
  QString save_answer;
  bool overwrite = false;
  QStringList questions, filters;
};

class AmpPlotWindow : public testing::HarmonicExamplePlots {
 protected:
  static void SetUpTestSuite() {
    HarmonicExamplePlots::SetUpTestSuite();
    plots_->SetCentreOfGravity({0, 0, 1});  // the example's base coordinates and height
  }

  // The dialog for a project in `units`, shown.
  std::unique_ptr<TDlgAmpPlot> Open(int units) {
    auto dialog = std::make_unique<TDlgAmpPlot>(*plots_, units);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return dialog;
  }
  // The amplitude of curve k of the translational plot at point i.
  static long double Amplitude(int k, int i) { return (*plots_)[P::pltDxyzR].Line(k).Points[i].y; }
  static long double Rotation(int k, int i) { return (*plots_)[P::pltMxyzR].Line(k).Points[i].y; }

  static void Type(widgets::TDataEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  Dialogs dialogs_;
};

TEST_F(AmpPlotWindow, OpensAtTheCentreOfGravityInTheProjectsUnits) {
  const int n = (*plots_)[P::pltDxyzR].PointCount();
  ASSERT_GT(n, 10);
  for (const int units : {2, 1}) {
    const auto dialog = Open(units);
    const long double h = units == 2 ? 1 : 1 / 0.3048L;
    EXPECT_EQ(dialog->ShownUnits(), units);
    EXPECT_EQ(dialog->Field(0)->EditLabel()->text(), units == 2 ? "&X (m)" : "&X (ft)");
    EXPECT_NEAR(dialog->Field(2)->Number(), h, 1e-15L);
    EXPECT_EQ(dialog->AxisY()->titleText(), units == 2 ? "Translational Amplitude (m)" : "Translational Amplitude (ft)");
    const TAmpCurves& c = dialog->Curves();
    ASSERT_EQ(c.Count(), n);
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(dialog->Series(k)->count(), n);
      for (int i = 0; i < n; ++i) ASSERT_NEAR(c.value[k][i], Amplitude(k, i) * h, 1e-18L) << units;
      EXPECT_DOUBLE_EQ(dialog->Series(k)->at(n - 1).x(), static_cast<double>(c.frequency[n - 1]));
    }
    EXPECT_EQ(dialog->Series(2)->name(), "Z-dir");
  }
}

// A point typed by the user stays when the dialog becomes active again after a message; a
// lone minus sign or a trailing operator keeps the curves without a message.
TEST_F(AmpPlotWindow, TypedPointSurvivesMessagesAndHalfTypedExpressionsWaitSilently) {
  const auto dialog = Open(2);
  Type(dialog->Field(0), "2*3");
  EXPECT_EQ(dialog->Curves().point.x, 6);
  dialog->SeriesPointClicked(0, 4);
  ASSERT_EQ(dialogs_.Take().size(), 1);
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QApplication::setActiveWindow(dialog.get());
  EXPECT_EQ(dialog->Field(0)->text(), "2*3");
  EXPECT_EQ(dialog->Curves().point.x, 6);

  Type(dialog->Field(2), "-");
  EXPECT_EQ(dialog->Field(2)->text(), "-");
  EXPECT_EQ(dialog->Curves().point.z, 1);  // an empty field and a lone minus keep the curves
  QTest::keyClicks(dialog->Field(2), "2");
  EXPECT_EQ(dialog->Curves().point.z, -2);
  const TAmpCurves at_minus_2 = dialog->Curves();
  QTest::keyClicks(dialog->Field(2), "*");
  EXPECT_EQ(dialog->Curves().value[0], at_minus_2.value[0]);
  QTest::keyClicks(dialog->Field(2), "3");  // "-2*3": the curves follow at once
  EXPECT_EQ(dialog->Curves().point.z, -6);
  // x = u + ry·θz − rz·θy with r = (6, 0, −6 − 1)
  EXPECT_NEAR(dialog->Curves().value[0][3], Amplitude(0, 3) + 7 * Rotation(1, 3), 1e-18L);
  EXPECT_TRUE(dialogs_.Take().isEmpty());

  QTest::mouseClick(dialog->DefaultButton(), Qt::LeftButton);
  EXPECT_EQ(dialog->Field(0)->Number(), 0);
  EXPECT_EQ(dialog->Field(2)->Number(), 1);
}

TEST_F(AmpPlotWindow, FeetAndMetresConvertTheFieldsAndTheCurves) {
  const auto dialog = Open(1);
  Type(dialog->Field(0), "10");
  const TAmpCurves feet = dialog->Curves();
  dialog->MetresButton()->click();
  EXPECT_EQ(dialog->Field(0)->text(), "3.048");
  EXPECT_EQ(dialog->Field(0)->EditLabel()->text(), "&X (m)");
  EXPECT_EQ(dialog->AxisY()->titleText(), "Translational Amplitude (m)");
  const TAmpCurves metres = dialog->Curves();
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < feet.Count(); ++i)
      ASSERT_NEAR(metres.value[k][i], feet.value[k][i] / kAmpFeetPerMetre, 1e-18L);
  dialog->FeetButton()->click();
  EXPECT_EQ(dialog->Field(0)->text(), "10");
  // Rotation does not depend on the point or the unit.
  dialog->RotationButton()->click();
  EXPECT_EQ(dialog->AxisY()->titleText(), "Rotational Amplitude (rad)");
  EXPECT_EQ(dialog->Curves().value[1][7], Rotation(1, 7));
}

TEST_F(AmpPlotWindow, OnlyShowsOneDirectionAndAllShowsThemAgain) {
  const auto dialog = Open(2);
  QTest::mouseClick(dialog->OnlyButton(1), Qt::LeftButton);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(dialog->Direction(k)->isChecked(), k == 1);
    EXPECT_EQ(dialog->Series(k)->isVisible(), k == 1);
  }
  // The export still has every direction.
  std::istringstream lines(ExportText(dialog->Curves()));
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(lines, line);
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 4);
  QTest::mouseClick(dialog->AllButton(), Qt::LeftButton);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(dialog->Series(k)->isVisible());
  dialog->Direction(2)->click();
  EXPECT_FALSE(dialog->Series(2)->isVisible());
}

TEST_F(AmpPlotWindow, MouseReadoutAndClickedPoint) {
  const auto dialog = Open(2);
  QChartView* view = dialog->ChartView();
  QLineSeries* z = dialog->Series(2);
  const int i = 10;
  const QPoint at = view->mapFromScene(dialog->Chart()->mapToPosition(z->at(i), z));
  QTest::mouseMove(view->viewport(), at);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->Readout()->text().isEmpty(); }));
  EXPECT_TRUE(dialog->Readout()->text().startsWith("(")) << dialog->Readout()->text().toStdString();
  QTest::mouseMove(view->viewport(), QPoint(2, 2));  // outside the axes
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->Readout()->text().isEmpty(); }));

  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  const QStringList messages = dialogs_.Take();
  ASSERT_EQ(messages.size(), 1);
  const TAmpCurves& c = dialog->Curves();
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Z-dir\nPoint: 11\nFreq: ") + QString::fromStdString(AmpNumber(c.frequency[i]))))
      << messages[0].toStdString();
  EXPECT_EQ(view->toolTip(), " Clicked Series: Z-dir at point: 11");
}

std::string ReadFile(const QString& name) {
  std::ifstream in(name.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(AmpPlotWindow, ExportAsksBeforeOverwritingAFile) {
  const auto dialog = Open(2);
  const QString file = QString::fromStdString((dir_ / "amplitudes.txt").string());
  std::ofstream(file.toStdString()) << "kept";
  dialogs_.save_answer = file;
  dialogs_.overwrite = false;
  QTest::mouseClick(dialog->ExportButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs_.questions, QStringList{"File already exists, do you want to overwrite it?"});
  EXPECT_EQ(dialogs_.filters, QStringList{"Text files (*.txt *.TXT)"});
  EXPECT_EQ(ReadFile(file), "kept");
  dialogs_.overwrite = true;
  QTest::mouseClick(dialog->ExportButton(), Qt::LeftButton);
  EXPECT_EQ(ReadFile(file), ExportText(dialog->Curves()));
  EXPECT_TRUE(dialogs_.Take().isEmpty());
  // A new file is written without a question; a name without extension gets ".txt".
  dialogs_.questions.clear();
  dialogs_.save_answer = QString::fromStdString((dir_ / "fresh").string());
  QTest::mouseClick(dialog->ExportButton(), Qt::LeftButton);
  EXPECT_TRUE(dialogs_.questions.isEmpty());
  EXPECT_EQ(ReadFile(dialogs_.save_answer + ".txt"), ExportText(dialog->Curves()));
  // A file that cannot be written is reported.
  dialogs_.save_answer = QString::fromStdString((dir_ / "no-folder" / "a.txt").string());
  QTest::mouseClick(dialog->ExportButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs_.Take().size(), 1);
}

TEST_F(AmpPlotWindow, PrintsPortraitAndLandscapeIntoAPdfFile) {
  const auto dialog = Open(2);
  for (const bool landscape : {false, true}) {
    dialog->LandscapeButton()->setChecked(landscape);
    const QString file = QString::fromStdString((dir_ / (landscape ? "land.pdf" : "portrait.pdf")).string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    dialog->PrintTo(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    EXPECT_GT(QFile(file).size(), 1000) << file.toStdString();
  }
}

// The program's one dialog: opened again it comes to the front as it stands; a reload closes it.
TEST_F(AmpPlotWindow, ResultGraphicsKeepOneDialogAndCloseItOnReload) {
  TResultGraphics graphics;
  const std::string kvp = (dir_ / "compressor.kvp").string();
  ASSERT_TRUE(graphics.LoadPlotData(kvp, 2, true, true, {0, 0, 1}));
  EXPECT_TRUE(graphics.AmpPlotAvailable());
  QPointer<TDlgAmpPlot> dialog = graphics.ShowAmpPlot(2, nullptr);
  ASSERT_TRUE(dialog);
  Type(dialog->Field(1), "4");
  EXPECT_EQ(graphics.ShowAmpPlot(1, nullptr), dialog.data());
  EXPECT_EQ(dialog->Field(1)->text(), "4");
  ASSERT_TRUE(graphics.LoadPlotData(kvp, 2, true, false, {}));
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(graphics.AmpPlotAvailable());
  ASSERT_TRUE(graphics.LoadPlotData(kvp, 2, true, true, {}));
  dialog = graphics.ShowAmpPlot(2, nullptr);
  graphics.Clear();
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(graphics.AmpPlotAvailable());
}

}  // namespace
}  // namespace korval::graphics
