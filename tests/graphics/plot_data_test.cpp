// Loading the engine's plot-data file into the eighteen result plots: files the engine writes
// for the bundled examples, and small files that show each rule and each damaged field.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dynlib.hpp"
#include "graphics/ResultPlots.hpp"
#include "tests/graphics/example_run.hpp"
#include "tests/support/temp_folder.hpp"

namespace korval::graphics {
namespace {

namespace fs = std::filesystem;
using P = TResultPlot;

class PlotData : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = korval::testing::NewTempFolder("korval-plots");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  // Runs a bundled example with the engine library the program loads, and returns its
  // plot-data file.
  fs::path RunExample(const std::string& name) { return testing::RunExample(dir_, name, name); }

  fs::path dir_;
  TResultPlots plots_;
};

// The numbers of a plot-data file as the engine wrote them: the count, then rows of numbers.
struct TFileRows {
  int count = 0;
  std::vector<std::vector<double>> rows;
};
TFileRows ReadRows(const fs::path& file) {
  std::ifstream in(file);
  TFileRows out;
  std::string line;
  std::getline(in, line);
  out.count = std::stoi(line);
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<double> row;
    for (double v; words >> v;) row.push_back(v);
    out.rows.push_back(row);
  }
  return out;
}

// Column c of a stiffness or damping row is the curve of plot c of its group; the first plot of
// each group of three also holds the other two as its second and third curves.
TEST_F(PlotData, HarmonicRunWithConstantsFillsEveryPlotWithTheFileValues) {
  const fs::path kvp = RunExample("circular-halfspace.kvd");
  const TFileRows file = ReadRows(kvp);
  const int n = file.count;
  ASSERT_GT(n, 1);
  ASSERT_EQ(static_cast<int>(file.rows.size()), 3 * n);
  ASSERT_TRUE(plots_.LoadPlotData(kvp.string(), 2, true, true));

  for (int j = 0; j < n; ++j) {
    for (int kind = 0; kind < 2; ++kind) {
      const std::vector<double>& row = file.rows[static_cast<std::size_t>(2 * j + kind)];
      ASSERT_EQ(row.size(), 9u);
      for (int c = 0; c < 8; ++c) {
        const TGraphPlot& plot = plots_[static_cast<P>(8 * kind + c)];
        EXPECT_FLOAT_EQ(static_cast<double>(plot.Line(0).Points[j].x), row[0] / 6.2832) << plot.Caption;
        EXPECT_FLOAT_EQ(static_cast<double>(plot.Line(0).Points[j].y), row[1 + c]) << plot.Caption << " point " << j;
      }
      // Kxx, Kyy, Kww (and the rocking and torsional group) side by side in one plot.
      for (int group = 0; group < 2; ++group) {
        const TGraphPlot& plot = plots_[static_cast<P>(8 * kind + 3 * group)];
        ASSERT_EQ(plot.LineCount(), 3);
        for (int c = 0; c < 3; ++c)
          EXPECT_FLOAT_EQ(static_cast<double>(plot.Line(c).Points[j].y), row[1 + 3 * group + c]) << plot.Caption;
      }
    }
    const std::vector<double>& amp = file.rows[static_cast<std::size_t>(2 * n + j)];
    ASSERT_EQ(amp.size(), 7u);
    for (int c = 0; c < 3; ++c) {
      EXPECT_FLOAT_EQ(static_cast<double>(plots_[P::pltDxyzR].Line(c).Points[j].y), amp[1 + c]);
      EXPECT_FLOAT_EQ(static_cast<double>(plots_[P::pltMxyzR].Line(c).Points[j].y), amp[4 + c]);
      EXPECT_FLOAT_EQ(static_cast<double>(plots_[P::pltMxyzR].Line(c).Points[j].x), amp[0] / 6.2832);
    }
  }
  const char* const names[][3] = {{"Kxx", "Kyy", "Kww"}, {"Kppx", "Kppy", "Kzt"},
                                  {"Cxx", "Cyy", "Cww"}, {"Cppx", "Cppy", "Czt"},
                                  {"X-Dir.", "Y-Dir.", "Z-Dir."}, {"About X-Dir.", "About Y-Dir.", "About Z-Dir"}};
  const P named[] = {P::pltRealKXX, P::pltRealKPPX, P::pltDampCXX, P::pltDampCPPX, P::pltDxyzR, P::pltMxyzR};
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(plots_[named[i]].CurveName(c), names[i][c]);
  EXPECT_EQ(plots_[P::pltRealKYY].LineCount(), 1);
  for (int i = 0; i < kResultPlotCount; ++i) EXPECT_EQ(plots_.at(i).Units(), 2);
}

// The vertical stiffness of a rigid disc on an elastic half-space at low frequency is the
// static 4 G R / (1 - nu): the plotted curve starts there (example: Vs 200 m/s, unit weight
// 18 kN/m3, nu 0.33, R 2.5 m; the first frequency is 1 Hz, where the dynamic correction of the
// real part is a few per cent).
TEST_F(PlotData, PlottedVerticalStiffnessStartsAtTheStaticDiscValue) {
  ASSERT_TRUE(plots_.LoadPlotData(RunExample("circular-halfspace.kvd").string(), 2, true, true));
  const double G = 18.0 / 9.8 * 200.0 * 200.0, R = 2.5, nu = 0.33;
  const double static_kz = 4 * G * R / (1 - nu);
  EXPECT_NEAR(static_cast<double>(plots_[P::pltRealKWW].Line(0).Points[0].y), static_kz, 0.05 * static_kz);
}

TEST_F(PlotData, TransientAndRandomRunsFillOnlyWhatTheyWrite) {
  ASSERT_TRUE(plots_.LoadPlotData(RunExample("startup-transient.kvd").string(), 1, true, false));
  EXPECT_GT(plots_[P::pltDampCZT].PointCount(), 1);
  EXPECT_EQ(plots_[P::pltDxyzR].Line(0).Name, "");  // response curves are not read
  // A random run without constants writes only the count: fewer than two frequencies is no
  // result at all.
  const fs::path random = RunExample("random-halfspace.kvd");
  EXPECT_FALSE(plots_.LoadPlotData(random.string(), 1, false, false));
}

TEST_F(PlotData, RowsFollowTheConstantsSwitchAndTheLoadType) {
  const std::string amplitudes =
      "     2\n"
      "   62.80   1.0000E-03  2.0000E-03  3.0000E-03  4.0000E-06  5.0000E-06  6.0000E-06\n"
      "  125.60   1.5000E-03  2.5000E-03  3.5000E-03  4.5000E-06  5.5000E-06  6.5000E-06\n";
  ASSERT_TRUE(plots_.LoadPlotData(Write("amp.kvp", amplitudes).string(), 1, false, true));
  EXPECT_EQ(plots_[P::pltRealKYY].PointCount(), 0);
  EXPECT_NEAR(static_cast<double>(plots_[P::pltDxyzR].Line(0).Points[0].x), 9.99491, 1e-5);  // 62.8 / 6.2832
  EXPECT_FLOAT_EQ(static_cast<double>(plots_[P::pltMxyzR].Line(2).Points[1].y), 6.5e-6);
  EXPECT_TRUE(plots_.HarmonicResponse());
  plots_.SetCentreOfGravity({1, 2, 3});

  const std::string constants =
      "  2\n"
      "  0.100E-01  0.100E+01  0.200E+01  0.300E+01  0.400E+01  0.500E+01  0.600E+01  0.700E+01  0.800E+01\n"
      "  0.100E-01  0.110E+01  0.210E+01  0.310E+01  0.410E+01  0.510E+01  0.610E+01  0.710E+01  0.810E+01\n"
      "  0.200E+01  0.190E+01  0.290E+01  0.390E+01  0.490E+01  0.590E+01  0.690E+01  0.790E+01  0.890E+01\n"
      "  0.200E+01  0.120E+01  0.220E+01  0.320E+01  0.420E+01  0.520E+01  0.620E+01  0.720E+01  0.820E+01\n";
  ASSERT_TRUE(plots_.LoadPlotData(Write("k.kvp", constants).string(), 3, true, false));
  EXPECT_FLOAT_EQ(static_cast<double>(plots_[P::pltRealKXX].Line(2).Points[1].y), 3.9);  // Kww
  EXPECT_FLOAT_EQ(static_cast<double>(plots_[P::pltDampCYP].Line(0).Points[1].y), 8.2);
  EXPECT_EQ(plots_[P::pltDampCYP].Units(), 3);
  // The response of the harmonic load before is gone, and so is the centre of gravity of its run.
  EXPECT_FALSE(plots_.HarmonicResponse());
  EXPECT_EQ(plots_.CentreOfGravity().z, 0);
  ASSERT_TRUE(plots_.LoadPlotData(Write("amp.kvp", amplitudes).string(), 1, false, true));
  plots_.Clear();
  EXPECT_FALSE(plots_.HarmonicResponse());
}

// A damaged file is no result: the load fails without an exception, and no value that is not
// a finite number reaches a plot.
TEST_F(PlotData, DamagedFilesFailSoftly) {
  const std::string row2 = "  125.60   1.5000E-03  2.5000E-03  3.5000E-03  4.5000E-06  5.5000E-06  6.5000E-06\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"count 0", "     0\n"},
      {"count 1", "     1\n   62.80   1.0 2.0 3.0 4.0 5.0 6.0\n"},
      {"negative count", "    -5\n"},
      {"count beyond the file", "2000000000\n" + row2},
      {"asterisk field", "     2\n   62.80  ***********  2.0000E-03  3.0000E-03  4.0000E-06  5.0000E-06  6.0000E-06\n" + row2},
      {"NaN field", "     2\n   62.80   nan  2.0000E-03  3.0000E-03  4.0000E-06  5.0000E-06  6.0000E-06\n" + row2},
      {"NaN field, upper case", "     2\n   62.80   NaN  2.0000E-03  3.0000E-03  4.0000E-06  5.0000E-06  6.0000E-06\n" + row2},
      {"infinite field", "     2\n   62.80   inf  2.0000E-03  3.0000E-03  4.0000E-06  5.0000E-06  6.0000E-06\n" + row2},
      {"overflowing field", "     2\n   62.80   1E+99999  2.0000E-03  3.0000E-03  4.0000E-06  5.0000E-06  6.0000E-06\n" + row2},
      {"file ends early", "     2\n" + row2},
      {"empty file", ""},
      {"count not a number", "  ****\n"},
  };
  for (const auto& c : cases) {
    TResultPlots plots;
    EXPECT_FALSE(plots.LoadPlotData(Write("bad.kvp", c.text).string(), 2, false, true)) << c.name;
    EXPECT_FALSE(plots.HarmonicResponse()) << c.name;
    for (int i = 0; i < kResultPlotCount; ++i)
      for (int k = 0; k < plots.at(i).LineCount(); ++k)
        for (const TFloatPoint& p : plots.at(i).Line(k).Points)
          ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
  }
  EXPECT_FALSE(plots_.LoadPlotData((dir_ / "missing.kvp").string(), 2, true, true));
}

TEST(DynamicLibrary, LoadsTheEngineAndReportsEachFailure) {
  app::TDynamicLibrary lib;
  EXPECT_THROW(lib.GetEntry("_IKORVAL"), app::EDLLNotOpenError);
  lib.SetFileName("/nonexistent/libkorv3-comp.so");
  EXPECT_THROW(lib.Load(), app::EFileNotFoundError);
  lib.SetFileName(KORVAL_SOURCE_DIR "/examples/circular-halfspace.kvd");  // not a library
  EXPECT_NO_THROW(lib.Load());
  EXPECT_FALSE(lib.IsLoaded());
  EXPECT_FALSE(lib.LoadError().empty());
  lib.SetFileName(KORVAL_BINARY_DIR "/bin/libkorv3-comp.so");
  lib.Load();
  ASSERT_TRUE(lib.IsLoaded());
  EXPECT_NE(lib.GetEntry("_IKORVAL"), nullptr);
  EXPECT_EQ(lib.GetEntry("NoSuchEntry"), nullptr);
  lib.Unload();
  EXPECT_FALSE(lib.IsLoaded());
}

}  // namespace
}  // namespace korval::graphics
