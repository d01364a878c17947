// The footing amplitude plot from the Graphics menu after real analyses: offered only after a
// harmonic run, opened once, computed with the run's unit system and centre of gravity whatever
// the project became since, closed by a new run or project; its exported table checked against
// the amplitudes of the run's report combined by hand.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "components/widgets/DataEdit.hpp"
#include "graphics/widgets/AmpPlot.hpp"
#include "window_fixture.hpp"

namespace korval::app::testing {
namespace {

const QStringList kAmpItem = {"&Graphics", "&Interactive Footing Response Amplitude "};

// Rows of the report's table of footing response amplitudes: Hz, rad/s, UOX, UOY, UOZ, EPOX,
// EPOY, EPOZ.
std::vector<std::vector<double>> ReportAmplitudes(const std::filesystem::path& report) {
  std::ifstream in(report);
  std::string line;
  while (std::getline(in, line) && line.find("FOOTING RESPONSE AMPLITUDES") == std::string::npos) {
  }
  while (std::getline(in, line) && line.find("------") == std::string::npos) {
  }
  std::vector<std::vector<double>> rows;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<double> row;
    for (double v; words >> v;) row.push_back(v);
    if (row.size() == 8) rows.push_back(row);
    else if (!rows.empty()) break;
  }
  return rows;
}

std::vector<std::vector<double>> ExportedRows(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  std::vector<std::vector<double>> rows;
  for (int i = 0; std::getline(in, line); ++i) {
    EXPECT_EQ(line.back(), '\r');
    if (i < 4) continue;
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream words(line);
    std::vector<double> row;
    for (double v; words >> v;) row.push_back(v);
    rows.push_back(row);
  }
  return rows;
}

const QStringList kStiffnessItem = {"&Graphics", "&Translational Stiffness (Kxx, Kyy, Kww)"};
const QStringList kResponseItem = {"&Graphics", "Footing Response Amplitude (Displacement)"};

// The Graphics menu offers what the loaded results hold, whatever the project has been changed
// to since the run.
TEST_F(MainWindowTest, GraphicsMenuFollowsTheRunWhoseResultsAreLoaded) {
  form->OpenFile(CopyExample("startup-transient.kvd"));
  Item({"&Computation", "&Run Analysis"})->trigger();
  EXPECT_TRUE(Item(kStiffnessItem)->isEnabled());
  EXPECT_FALSE(Item(kResponseItem)->isEnabled()) << "a transient run has no amplitude curves";
  EXPECT_FALSE(Item(kAmpItem)->isEnabled());
  form->Project().LoadType = kHarmonicLoad;
  EXPECT_FALSE(Item(kResponseItem)->isEnabled());
  EXPECT_FALSE(Item(kAmpItem)->isEnabled());

  form->OpenFile(CopyExample("circular-halfspace.kvd"));
  Item({"&Computation", "&Run Analysis"})->trigger();
  form->Project().LoadType = kTransientLoad;
  form->Project().StiffnessMatrix = 0;
  EXPECT_TRUE(Item(kStiffnessItem)->isEnabled());
  EXPECT_TRUE(Item(kResponseItem)->isEnabled());
  EXPECT_TRUE(Item(kAmpItem)->isEnabled());
}

TEST_F(MainWindowTest, AmplitudePlotOfARunExportsTheReportsAmplitudesCombinedAtThePoint) {
  EXPECT_FALSE(Item(kAmpItem)->isEnabled());

  form->OpenFile(CopyExample("circular-halfspace.kvd"));  // SI, centre of gravity (0, 0, 1)
  EXPECT_FALSE(Item(kAmpItem)->isEnabled());
  Item({"&Computation", "&Run Analysis"})->trigger();
  ASSERT_TRUE(Item(kAmpItem)->isEnabled());
  Item(kAmpItem)->trigger();
  graphics::TDlgAmpPlot* dialog = form->Results().AmpPlot();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->MetresButton()->isChecked());
  EXPECT_EQ(dialog->Field(2)->text(), "1");
  Item(kAmpItem)->trigger();
  EXPECT_EQ(form->Results().AmpPlot(), dialog);

  // The point (2, 3, 0): r = (2, 3, −1), so x = u + 3·θz + θy, y = v − θx − 2·θz,
  // z = w + 2·θy − 3·θx.
  dialog->Field(0)->setText("2");
  dialog->Field(1)->setText("3");
  dialog->Field(2)->setText("0");
  dialogs.save_names.push_back(QPath("point.txt"));
  QTest::mouseClick(dialog->ExportButton(), Qt::LeftButton);
  const std::vector<std::vector<double>> report = ReportAmplitudes(Path("circular-halfspace.kvo"));
  const std::vector<std::vector<double>> exported = ExportedRows(Path("point.txt"));
  ASSERT_GT(report.size(), 10u);
  ASSERT_EQ(exported.size(), report.size());
  for (std::size_t i = 0; i < report.size(); ++i) {
    const std::vector<double>& r = report[i];
    const double u = r[2], v = r[3], w = r[4], tx = r[5], ty = r[6], tz = r[7];
    ASSERT_EQ(exported[i].size(), 5u);
    EXPECT_EQ(exported[i][0], i + 1);
    EXPECT_NEAR(exported[i][1], r[1] / 6.2832, 2e-3) << "frequency in Hz from rad/s, row " << i;
    // The report prints five significant digits.
    const auto tolerance = [](double a, double b, double c) { return 1e-4 * (std::fabs(a) + std::fabs(b) + std::fabs(c)); };
    EXPECT_NEAR(exported[i][2], u + 3 * tz + ty, tolerance(u, 3 * tz, ty)) << i;
    EXPECT_NEAR(exported[i][3], v - tx - 2 * tz, tolerance(v, tx, 2 * tz)) << i;
    EXPECT_NEAR(exported[i][4], w + 2 * ty - 3 * tx, tolerance(w, 2 * ty, 3 * tx)) << i;
  }
  ASSERT_GT(report[0][6], 0) << "the example rocks about Y";

  // A second run reloads the plots: the dialog closes.
  QPointer<graphics::TDlgAmpPlot> old = dialog;
  Item({"&Computation", "&Run Analysis"})->trigger();
  EXPECT_FALSE(old);

  // The project in feet, its base height changed afterwards as in the mass window: the plot still
  // shows the run, in metres converted to feet, about the centre of gravity the engine had.
  Item({"&Data", "&Units", "&English Units (lbs, slug, ft)"})->trigger();
  form->Project().BaseZ = 7;
  Item(kAmpItem)->trigger();
  dialog = form->Results().AmpPlot();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->FeetButton()->isChecked());
  EXPECT_NEAR(dialog->Field(2)->Number(), 1 / 0.3048L, 1e-15L);
  const graphics::TGraphPlot& run = form->Results().Plots()[graphics::TResultPlot::pltDxyzR];
  EXPECT_NEAR(dialog->Curves().value[0][5], run.Line(0).Points[5].y / 0.3048L, 1e-18L);

  old = dialog;
  dialogs.answers.push_back(widgets::TAnswer::No);  // the changed project is not saved
  form->FileNewClick();
  EXPECT_FALSE(old);
  EXPECT_FALSE(Item(kAmpItem)->isEnabled());
}

}  // namespace
}  // namespace korval::app::testing
