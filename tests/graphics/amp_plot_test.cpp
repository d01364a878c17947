// The footing amplitude plot's arithmetic: the amplitudes at a point of the rigid footing from
// those of the centre of gravity, the feet and metres of the run and of the display, and the
// texts of the read-out, the clicked point and the exported table, against values worked out by
// hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphics/AmpPlot.hpp"

namespace korval::graphics {
namespace {

// A response plot of three curves over the given frequencies, curve k holding values[k].
TGraphPlot Plot(int units, const std::vector<long double>& freq, const std::vector<std::vector<long double>>& values) {
  TGraphPlot plot;
  plot.SetLineCount(3);
  plot.SetPointCount(static_cast<int>(freq.size()));
  plot.SetUnits(units);
  for (int k = 0; k < 3; ++k)
    for (std::size_t i = 0; i < freq.size(); ++i) plot.PointAt(k, static_cast<int>(i)) = {freq[i], values[k][i]};
  return plot;
}

// Centre of gravity amplitudes u, v, w = 0.1, 0.2, 0.3 and rotations 0.01, 0.02, 0.03 at 5 Hz;
// twice those at 10 Hz.
struct AmpPlotFixture : ::testing::Test {
  TGraphPlot Translation(int units) const { return Plot(units, {5, 10}, {{0.1L, 0.2L}, {0.2L, 0.4L}, {0.3L, 0.6L}}); }
  TGraphPlot Rotation(int units) const {
    return Plot(units, {5, 10}, {{0.01L, 0.02L}, {0.02L, 0.04L}, {0.03L, 0.06L}});
  }
  const TPoint3 g{1, 2, 3};
};

void ExpectValues(const TAmpCurves& c, int i, long double x, long double y, long double z, const std::string& name) {
  ASSERT_GT(c.Count(), i) << name;
  EXPECT_NEAR(c.value[0][i], x, 1e-15L) << name;
  EXPECT_NEAR(c.value[1][i], y, 1e-15L) << name;
  EXPECT_NEAR(c.value[2][i], z, 1e-15L) << name;
}

TEST_F(AmpPlotFixture, PointAtTheCentreOfGravityGivesItsAmplitudesInTheShownUnit) {
  const struct {
    const char* name;
    int run, shown;
    long double h;
  } cases[] = {
      {"feet run, feet shown", kAmpFeet, kAmpFeet, 1},
      {"metre run, metres shown", kAmpMetres, kAmpMetres, 1},
      {"feet run, metres shown", kAmpFeet, kAmpMetres, 0.3048L},
      {"metre run, feet shown", kAmpMetres, kAmpFeet, 1 / 0.3048L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LengthFactor(c.run, c.shown), c.h) << c.name;
    const TPoint3 at_g{g.x * c.h, g.y * c.h, g.z * c.h};
    const TAmpCurves curves =
        CombineAmplitudes(Translation(c.run), Rotation(c.run), g, at_g, c.shown, TAmpType::Displacement);
    ASSERT_EQ(curves.Count(), 2) << c.name;
    EXPECT_EQ(curves.frequency[1], 10) << c.name;
    ExpectValues(curves, 0, 0.1L * c.h, 0.2L * c.h, 0.3L * c.h, c.name);
    ExpectValues(curves, 1, 0.2L * c.h, 0.4L * c.h, 0.6L * c.h, c.name);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(curves.centre[k][1], curves.value[k][1]) << c.name;
  }
}

// r = P − G = (3, 4, 12) ft: x = 0.1 + 4·0.03 − 12·0.02 = −0.02, y = 0.2 + 12·0.01 − 3·0.03 =
// 0.23, z = 0.3 + 3·0.02 − 4·0.01 = 0.32; at 10 Hz every amplitude doubles.
TEST_F(AmpPlotFixture, PointOffTheCentreOfGravityAddsTheRotationsTimesTheArm) {
  const TAmpCurves feet =
      CombineAmplitudes(Translation(kAmpFeet), Rotation(kAmpFeet), g, {4, 6, 15}, kAmpFeet, TAmpType::Displacement);
  ExpectValues(feet, 0, -0.02L, 0.23L, 0.32L, "feet");
  ExpectValues(feet, 1, -0.04L, 0.46L, 0.64L, "feet, 10 Hz");
  // The same point typed in metres over a run in feet: every length scales by 0.3048.
  const long double m = 0.3048L;
  const TAmpCurves metres = CombineAmplitudes(Translation(kAmpFeet), Rotation(kAmpFeet), g, {4 * m, 6 * m, 15 * m},
                                              kAmpMetres, TAmpType::Displacement);
  ExpectValues(metres, 0, -0.02L * m, 0.23L * m, 0.32L * m, "metres");
  EXPECT_EQ(metres.rotation[2][0], 0.03L);
  // A run in metres shown in feet: G and the amplitudes are metres, the point feet.
  const TAmpCurves si = CombineAmplitudes(Translation(kAmpMetres), Rotation(kAmpMetres), g,
                                          {4 / m, 6 / m, 15 / m}, kAmpFeet, TAmpType::Displacement);
  ExpectValues(si, 0, -0.02L / m, 0.23L / m, 0.32L / m, "SI run in feet");
}

TEST_F(AmpPlotFixture, RotationGivesTheRotationalAmplitudesWhateverThePoint) {
  for (const TPoint3 p : {TPoint3{0, 0, 0}, TPoint3{40, -60, 150}}) {
    const TAmpCurves c = CombineAmplitudes(Translation(kAmpFeet), Rotation(kAmpFeet), g, p, kAmpMetres, TAmpType::Rotation);
    ExpectValues(c, 0, 0.01L, 0.02L, 0.03L, "rotation");
    ExpectValues(c, 1, 0.02L, 0.04L, 0.06L, "rotation, 10 Hz");
  }
}

TEST_F(AmpPlotFixture, PlotsWithoutThreeCurvesGiveNoPointsAndTheShorterPlotSetsTheCount) {
  EXPECT_EQ(CombineAmplitudes(TGraphPlot(), Rotation(1), g, {}, 1, TAmpType::Displacement).Count(), 0);
  TGraphPlot short_rotation = Rotation(1);
  short_rotation.Line(2).Points.pop_back();
  EXPECT_EQ(CombineAmplitudes(Translation(1), short_rotation, g, {}, 1, TAmpType::Displacement).Count(), 1);
}

TEST(AmpPlot, FeetAndMetresOfTheReferenceFields) {
  EXPECT_EQ(ConvertLength(10, kAmpFeet, kAmpFeet), 10);
  const long double metres = ConvertLength(10, kAmpFeet, kAmpMetres);
  EXPECT_NEAR(metres, 3.048L, 1e-18L);
  EXPECT_NEAR(ConvertLength(metres, kAmpMetres, kAmpFeet), 10, 1e-17L);
  // The curves of a run in feet shown in metres are divided by the feet factor.
  EXPECT_NEAR(LengthFactor(kAmpFeet, kAmpMetres) * kAmpFeetPerMetre, 1, 1e-18L);
}

TEST(AmpPlot, AxisTitlesAndReadout) {
  EXPECT_EQ(AmplitudeAxisTitle(TAmpType::Displacement, kAmpFeet), "Translational Amplitude (ft)");
  EXPECT_EQ(AmplitudeAxisTitle(TAmpType::Displacement, kAmpMetres), "Translational Amplitude (m)");
  EXPECT_EQ(AmplitudeAxisTitle(TAmpType::Rotation, kAmpMetres), "Rotational Amplitude (rad)");
  EXPECT_EQ(MouseReadout(12.3456789L, -0.000012345678L), "(12.3457,-1.23457E-5)");
}

TEST_F(AmpPlotFixture, ClickedPointHintAndMessage) {
  const TAmpCurves c =
      CombineAmplitudes(Translation(kAmpFeet), Rotation(kAmpFeet), g, {4, 6, 15}, kAmpFeet, TAmpType::Displacement);
  EXPECT_EQ(ClickedHint(1, 2), " Clicked Series: Y-Dir at point: 2");
  EXPECT_EQ(ClickedMessage(c, 2, 2),
            "Z-dir\rPoint: 2\rFreq: 10\r"
            "X: -0.04\rY: 0.46\rZ: 0.64\r"
            "Xo: 0.2\rYo: 0.4\rZo: 0.6\r"
            "Rx: 0.02\rRy: 0.04\rRz: 0.06\r");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// Zero, negative values and three-digit exponents in the 23-character fields, feet and metres.
TEST(AmpPlot, ExportTextLineByLine) {
  TAmpCurves c;
  c.type = TAmpType::Rotation;  // the headings stay those of the displacement
  c.units = kAmpFeet;
  c.point = {10, -2.5L, 0};
  c.frequency = {1, 12.5L};
  c.value = {std::vector<long double>{0.001L, -3.25e-120L}, {0, 1e100L}, {-1, 123456.789L}};
  const std::vector<std::string> feet = Lines(ExportText(c));
  const std::vector<std::string> expected = {
      "Reference Point",
      "X=  1.00000000000000E+0001 ft, Y= -2.50000000000000E+0000 ft, Z=  0.00000000000000E+0000 ft",
      "n,Frequency,Disp_x,Disp_y,Disp_z",
      ",Hz,ft,ft,ft",
      "1, 1.00000000000000E+0000, 1.00000000000000E-0003, 0.00000000000000E+0000,-1.00000000000000E+0000",
      "2, 1.25000000000000E+0001,-3.25000000000000E-0120, 1.00000000000000E+0100, 1.23456789000000E+0005",
  };
  EXPECT_EQ(feet, expected);
  c.units = kAmpMetres;
  const std::vector<std::string> metres = Lines(ExportText(c));
  ASSERT_EQ(metres.size(), 6u);
  EXPECT_EQ(metres[1], "X=  1.00000000000000E+0001 m, Y= -2.50000000000000E+0000 m, Z=  0.00000000000000E+0000 m");
  EXPECT_EQ(metres[3], ",Hz,m,m,m");
  EXPECT_EQ(metres[4], feet[4]);
}

}  // namespace
}  // namespace korval::graphics
