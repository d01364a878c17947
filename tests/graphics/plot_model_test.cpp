// The plot model: curves and their names, axis ranges, ticks, the zoom limits and the layout of
// the plot area on screen and on a printed page.
#include <gtest/gtest.h>

#include "components/Errors.hpp"
#include "graphics/PltData.hpp"

namespace korval::graphics {
namespace {

TEST(PlotModel, LineCountKeepsLeadingCurvesAndNumbersNewOnes) {
  TGraphPlot plot;
  plot.SetLineCount(5);
  plot.SetPointCount(4);
  plot.Line(1).Name = "Kyy";
  plot.Line(2).Drawn = false;
  plot.PointAt(2, 3) = {7, 8};
  plot.SetLineCount(3);
  ASSERT_EQ(plot.LineCount(), 3);
  EXPECT_EQ(plot.CurveName(1), "Kyy");
  EXPECT_FALSE(plot.Line(2).Drawn);
  EXPECT_EQ(plot.PointAt(2, 3).y, 8);
  plot.SetLineCount(4);
  EXPECT_EQ(plot.CurveName(3), "Curve #4");
  EXPECT_TRUE(plot.Line(3).Drawn && plot.Line(3).Listed);
  plot.SetLineCount(-1);
  EXPECT_EQ(plot.LineCount(), 0);
  EXPECT_EQ(plot.PointCount(), 0);
  plot.SetPointCount(3);  // nothing to size without curves
  EXPECT_EQ(plot.PointCount(), 0);
}

TEST(PlotModel, CurveNameFallsBackToDefaultNamesThenNumber) {
  TGraphPlot plot;
  plot.SetLineCount(3);
  plot.DefaultNames = {"first", "second"};
  plot.Line(1).Name = "own";
  EXPECT_EQ(plot.CurveName(1), "own");
  plot.Line(1).Name.clear();
  EXPECT_EQ(plot.CurveName(1), "second");
  EXPECT_EQ(plot.CurveName(2), "Curve #3");
}

TEST(PlotModel, UnitsAreClamped) {
  TGraphPlot plot;
  for (auto [set, expected] : {std::pair{9, 3}, {0, 1}, {-4, 1}, {2, 2}}) {
    plot.SetUnits(set);
    EXPECT_EQ(plot.Units(), expected) << set;
  }
}

TGraphPlot OneCurve(std::initializer_list<TFloatPoint> points) {
  TGraphPlot plot;
  plot.SetLineCount(1);
  plot.Line(0).Points = points;
  return plot;
}

TEST(PlotModel, RangesIncludeZeroAndRoundOutToTheAxisStep) {
  const struct {
    const char* name;
    TGraphPlot plot;
    TAxisRange x, y;
  } cases[] = {
      {"values 3..7 still show 0", OneCurve({{1, 3}, {2, 7}}), {0, 2}, {0, 7}},
      {"0..25 keeps its end (step 1)", OneCurve({{0, 0}, {10, 25}}), {0, 10}, {0, 25}},
      {"0..35 goes to 0..40 (step 10)", OneCurve({{0, 0}, {10, 35}}), {0, 10}, {0, 40}},
      {"negative values round down", OneCurve({{0, -0.0123L}, {42, 0.0031L}}), {0, 50}, {-0.013L, 0.004L}},
      {"no span widens by 0.01", TGraphPlot{}, {-0.01L, 0.01L}, {-0.01L, 0.01L}},
  };
  for (const auto& c : cases) {
    const TDataRanges r = DataRanges(c.plot);
    ASSERT_TRUE(r.valid) << c.name;
    EXPECT_NEAR(r.ranges.x.min, c.x.min, 1e-12) << c.name;
    EXPECT_NEAR(r.ranges.x.max, c.x.max, 1e-12) << c.name;
    EXPECT_NEAR(r.ranges.y.min, c.y.min, 1e-12) << c.name;
    EXPECT_NEAR(r.ranges.y.max, c.y.max, 1e-12) << c.name;
  }
}

TEST(PlotModel, TicksHaveMajorStepsOfOneTwoFiveTimesAPowerOfTen) {
  const struct {
    TAxisRange range;
    int divisions;
    long double major;
    long long first, last;
  } cases[] = {
      {{0, 40}, 4, 10, 0, 20},    // raw step 10: k = 1, minor 2
      {{0, 40}, 10, 2, 0, 100},   // raw step 4: k = 4 gives twice the power of ten
      {{-3, 7}, 5, 2, -7, 17},    // ticks start at the first multiple of the minor step in range
      {{0, 60}, 10, 5, 0, 60},    // raw step 6: k = 6 gives five times
      {{0, 9}, 1, 10, 0, 4},      // raw step 9: k = 9 gives ten times
  };
  for (const auto& c : cases) {
    const TTicks t = AxisTicks(c.range, c.divisions);
    EXPECT_NEAR(t.major, c.major, 1e-15) << c.range.max << "/" << c.divisions;
    EXPECT_NEAR(t.minor, c.major / 5, 1e-15);
    EXPECT_EQ(t.first, c.first) << c.range.max << "/" << c.divisions;
    EXPECT_EQ(t.last, c.last) << c.range.max << "/" << c.divisions;
  }
  EXPECT_TRUE(AxisTicks({-3, 7}, 5).IsMajor(-5));
  EXPECT_FALSE(AxisTicks({-3, 7}, 5).IsMajor(-7));
  EXPECT_EQ(AxisTicks({0, 40}, 0).Count(), 0);
  EXPECT_EQ(AxisTicks({1, 1}, 4).Count(), 0);
}

TEST(PlotModel, ZoomInIsLimitedToTwentyTimesAndStaysInsideTheFullView) {
  const TPlotRanges full{{0, 100}, {-10, 10}};
  const TPlotRanges box = ZoomIn(full, 60, 5, 20, -5);  // corners in any order
  EXPECT_EQ(box.x.min, 20);
  EXPECT_EQ(box.x.max, 60);
  EXPECT_EQ(box.y.min, -5);
  EXPECT_EQ(box.y.max, 5);
  const TPlotRanges tiny = ZoomIn(full, 50, 0, 50.1L, 0.1L);
  EXPECT_NEAR(tiny.x.min, 50.05L - 2.5L, 1e-12);
  EXPECT_NEAR(tiny.x.max, 50.05L + 2.5L, 1e-12);
  EXPECT_NEAR(tiny.y.Span(), 1, 1e-12);
  const TPlotRanges edge = ZoomIn(full, 0, 9.95L, 0.1L, 10);  // at the corner: shifted back inside
  EXPECT_NEAR(edge.x.min, 0, 1e-12);
  EXPECT_NEAR(edge.x.max, 5, 1e-12);
  EXPECT_NEAR(edge.y.min, 9, 1e-12);
  EXPECT_NEAR(edge.y.max, 10, 1e-12);
}

TEST(PlotModel, RightClicksDoubleTheViewBackToTheFullRange) {
  const TPlotRanges full{{0, 100}, {-10, 10}};
  TPlotRanges view = ZoomIn(full, 50, 0, 50.1L, 0.1L);
  long double last_span = view.x.Span();
  for (int click = 0; click < 6; ++click) {
    view = ZoomOut(full, view, 99, -9);
    EXPECT_GE(view.x.min, full.x.min);
    EXPECT_LE(view.x.max, full.x.max);
    EXPECT_GE(view.y.min, full.y.min);
    EXPECT_LE(view.y.max, full.y.max);
    EXPECT_GE(view.x.Span(), std::min(2 * last_span, full.x.Span()) - 1e-12);
    last_span = view.x.Span();
  }
  EXPECT_NEAR(view.x.min, 0, 1e-12);
  EXPECT_NEAR(view.x.max, 100, 1e-12);
  EXPECT_NEAR(view.y.min, -10, 1e-12);
  EXPECT_NEAR(view.y.max, 10, 1e-12);
}

TEST(PlotModel, PictureSizeInPixelsAndItsLimits) {
  const TPictureSize size = PictureSize(6, 4, 72);
  EXPECT_EQ(size.width, 432);
  EXPECT_EQ(size.height, 288);
  EXPECT_EQ(PictureSize(2.5L, 2.01L, 10).height, 20);  // 20.1 rounds to 20
  const struct {
    long double width, height, ppi;
    const char* message;
  } refused[] = {
      {6, 1.5L, 72, "Height must be at least 2 in."},
      {6, 4, 9, "Pixels Per Inch must be a whole number of at least 10."},
      {6, 4, 72.5L, "Pixels Per Inch must be a whole number of at least 10."},
      {1000, 4, 72, "Width times Pixels Per Inch must not exceed 16384 pixels."},
  };
  for (const auto& c : refused) {
    try {
      PictureSize(c.width, c.height, c.ppi);
      ADD_FAILURE() << c.message;
    } catch (const components::EAssignError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Output 100..1099 by 200..1699 at 600 by 300 pixels per inch with text 40 pixels high. By hand:
// left = 100 + 80 + 75 + 5; screen right = 1099 - 150 - 20. x axis at the bottom: screen top =
// 200 + 20 + 75, bottom = 1699 - 80 - 37 - 5; x axis on top: top = 200 + 80 + 37 + 5, bottom =
// 1699 - 75 - 20. A title takes 5 + 40 at the top or 40 at the bottom on screen, and 300/4 at the
// top or 300/2 at the bottom in print.
TEST(PlotLayout, PlotAreaOnScreenAndOnAPrintedPage) {
  struct Case {
    bool x_on_top;
    const char* title;
    bool title_at_top;
    bool printed;
    TPixelRect area;
  };
  const Case cases[] = {
      {false, "", false, false, {260, 295, 929, 1577}},
      {false, "", false, true, {260, 200, 1099, 1577}},  // reaches the printable top and right edges
      {true, "", false, false, {260, 322, 929, 1604}},
      {true, "", false, true, {260, 322, 1099, 1604}},   // x axis on top keeps the room of its labels
      {false, "Block", true, false, {260, 340, 929, 1577}},
      {false, "Block", true, true, {260, 275, 1099, 1577}},
      {true, "Block", false, false, {260, 322, 929, 1564}},
      {true, "Block", false, true, {260, 322, 1099, 1454}},
      {true, "", true, true, {260, 322, 1099, 1604}},  // a title position without a title changes nothing
  };
  for (const Case& c : cases) {
    TGraphPlot plot;
    plot.XOnTop = c.x_on_top;
    plot.GraphTitle = c.title;
    plot.TitleAtTop = c.title_at_top;
    EXPECT_EQ(PlotArea(plot, {100, 200, 1099, 1699}, 600, 300, 40, c.printed), c.area)
        << "x on top " << c.x_on_top << ", title '" << c.title << "' at top " << c.title_at_top << ", printed " << c.printed;
  }
}

TEST(PlotLayout, PrintedOutputKeepsTheMarginsButNeverEntersTheUnprintableBorder) {
  // A sheet of 8.5 by 11 inches at 600 by 300 pixels per inch, printable border 150, 30, 90 and 45
  // pixels (left, top, right, bottom).
  const TPixelRect sheet{0, 0, 5099, 3299};
  const TPixelRect printable{150, 30, 5009, 3254};
  TPageMargins margins;
  EXPECT_EQ(PrintOutput(sheet, printable, margins, 600, 300), (TPixelRect{600, 300, 4499, 2999}));
  margins.SetMargin(0, 100);   // 60 pixels, inside the 150-pixel border
  margins.SetMargin(2, 500);   // 300 pixels
  margins.SetMargin(3, 2000);  // 600 pixels
  EXPECT_EQ(PrintOutput(sheet, printable, margins, 600, 300), (TPixelRect{150, 300, 4799, 2699}));
  // A sheet that does not start at the origin keeps its offsets.
  EXPECT_EQ(PrintOutput({10, 20, 5109, 3319}, {10, 20, 5109, 3319}, TPageMargins{}, 600, 300),
            (TPixelRect{610, 320, 4509, 3019}));
}

TEST(PageMargins, MarginsNeverFallBelowTheirMinimum) {
  TPageMargins margins;
  EXPECT_EQ(margins.Margin(0), 1000);
  margins.SetMinMargin(0, 500);
  margins.SetMargin(0, 200);
  EXPECT_EQ(margins.Margin(0), 500);
  margins.SetMinMargin(1, 3000);  // a minimum above the margin is cut to it
  EXPECT_EQ(margins.MinMargin(1), 1000);
}

}  // namespace
}  // namespace korval::graphics
