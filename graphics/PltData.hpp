// The plot model: result curves of an analysis with the display settings of their plot window.
// No Qt: the window (TPlotForm) reads the curves and settings from here and writes the user's
// display choices back, so that they survive closing and reopening the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korval::graphics {

struct TFloatPoint {
  long double x = 0;
  long double y = 0;
};

// A point of the foundation in space, in a length unit.
struct TPoint3 {
  long double x = 0, y = 0, z = 0;
};

// One curve: its points in order, its number, its own name, whether it is drawn and whether it
// is listed in the legend (a curve that is not listed is never drawn).
struct TLine {
  std::vector<TFloatPoint> Points;
  long double Value = 1;  // 1-based curve number
  std::string Name;       // empty: the plot's default names apply
  bool Drawn = true;
  bool Listed = true;
};

class TGraphPlot {
 public:
  std::string CurveNamePrefix = "Curve #";  // prefix of default curve names
  std::string Caption;                      // title of the plot window and of the print job
  bool ShowLegend = true;
  // The soil-layer strip below the curves and the wall geometry in it. No result plot of this
  // system has layer lines, so the menu items that toggle these flags stay hidden.
  bool ShowLayers = false;
  bool ShowWall = false;
  int WallLineCount = 0;           // layer lines that describe a wall
  std::vector<TLine> LayerLines;  // soil layers of the layer strip
  bool ShowFontWidth = true;  // the window offers the Font Size and Line Width menus
  int Markers = 1;            // a marker every n points; 0 = none
  int SizeFont = 10;          // text size in tenths of the base font
  int LegendFont = 11;        // base point size of the legend font
  int WidthLine = 1;          // curve pen width multiplier
  std::string XCaption, XUnits, YCaption, YUnits;  // axis titles and their unit strings
  bool XOnTop = true;                              // x axis at the top (true) or the bottom
  std::vector<std::string> DefaultNames;           // names of curves without a name of their own
  std::string GraphTitle;
  bool TitleAtTop = false;
  bool LimitLegend = true;  // at most 20 curves are listed when the window opens
  // Lets the owner change the legend text of a curve when the window opens.
  std::function<void(int index, std::string& text)> onGetCaption;

  int Units() const { return units_; }
  // Unit-system code; 0 or less gives 1, more than 3 gives 3.
  void SetUnits(int units);

  int LineCount() const { return static_cast<int>(lines_.size()); }
  // Exactly max(0, n) curves: surplus curves go from the end, new ones are appended drawn,
  // listed and numbered after the existing ones.
  void SetLineCount(int n);
  // Every curve gets exactly max(0, n) points: surplus points go from the end, new points are
  // (0, 0).
  void SetPointCount(int n);
  // Points of the first curve, 0 when there is none.
  int PointCount() const;
  TFloatPoint& PointAt(int curve, int i) { return lines_.at(curve).Points.at(i); }
  TLine& Line(int curve) { return lines_.at(curve); }
  const TLine& Line(int curve) const { return lines_.at(curve); }
  // The display name: the curve's own name, else its default name, else the prefix followed by
  // its number.
  std::string CurveName(int curve) const;

 private:
  int units_ = 1;
  std::vector<TLine> lines_;
};

// Colour of the curve at position k among the listed curves (k modulo 17), as RGB.
struct TRgb {
  int r, g, b;
};
TRgb CurveColour(int k);

// The pixel size of a saved picture of `width` by `height` inches at `ppi` pixels per inch,
// each side rounded to the nearest pixel. The limits of the picture dialog: sides of at least
// 2 inches, at least 10 pixels per inch, and no side beyond kMaxPictureSide pixels, so that the
// image can be allocated.
inline constexpr long double kMinPictureInches = 2;
inline constexpr long double kMinPicturePpi = 10;
inline constexpr int kMaxPictureSide = 16384;
struct TPictureSize {
  int width = 0;
  int height = 0;
};
// Raises components::EAssignError naming the entry that breaks a limit.
TPictureSize PictureSize(long double width, long double height, long double ppi);

// A rectangle of device pixels; right and bottom are the last pixels inside.
struct TPixelRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool operator==(const TPixelRect&) const = default;
};

// The data rectangle inside `output` for a base text height of `F` pixels at `ppix` by `ppiy`
// pixels per inch: room for the axis titles, tick labels and the graph title. A printed page
// keeps less room: the plot area reaches the output's right edge, and its top edge when the x
// axis is at the bottom; a graph title takes a quarter inch at the top or half an inch at the
// bottom.
TPixelRect PlotArea(const TGraphPlot& plot, TPixelRect output, int ppix, int ppiy, int F, bool printed);

// Page margins in thousandths of an inch; a margin never falls below its minimum.
class TPageMargins {
 public:
  int Margin(int side) const { return margin_[side]; }
  int MinMargin(int side) const { return min_[side]; }
  void SetMargin(int side, int value);     // stores max(value, its minimum)
  void SetMinMargin(int side, int value);  // stores min(value, its margin)

 private:
  int margin_[4] = {1000, 1000, 1000, 1000};  // left, top, right, bottom
  int min_[4] = {0, 0, 0, 0};
};

// The printed output on a sheet of `paper` whose printable part is `printable` (both in device
// pixels of the sheet): the sheet less the page margins converted with the resolution, each
// margin at least the printer's unprintable border on its side.
TPixelRect PrintOutput(TPixelRect paper, TPixelRect printable, const TPageMargins& margins, int ppix, int ppiy);

// A range of one axis.
struct TAxisRange {
  long double min = 0;
  long double max = 0;
  long double Span() const { return max - min; }
};

struct TPlotRanges {
  TAxisRange x, y;
};

// Ranges of the curves of `plot`: every range contains 0, a range without span is widened by
// 0.01 either side, and both ends are rounded away from zero to the axis step (a tenth of the
// power of ten below the span when the span's leading digits are below 3). `valid` is false when
// the y step is 0 (no drawable range).
struct TDataRanges {
  TPlotRanges ranges;
  bool valid = true;
};
TDataRanges DataRanges(const TGraphPlot& plot);

// Tick marks of one axis over `range` with about `divisions` major intervals: major step 1, 2,
// 5 or 10 times a power of ten, minor step a fifth of it. Ticks are i * minor for i from `first`
// to `last`; i divisible by 5 is a major tick.
struct TTicks {
  long double major = 0;
  long double minor = 0;
  long long first = 0;
  long long last = -1;
  int Count() const { return static_cast<int>(last - first + 1); }
  bool IsMajor(long long i) const { return i % 5 == 0; }
};
// Ticks exist only for divisions > 0, a finite positive span and at least two ticks; the count is
// bounded so that a degenerate range never yields a huge number of ticks.
TTicks AxisTicks(TAxisRange range, int divisions);

// The view after a dragged box from (x1, y1) to (x2, y2) in data coordinates: the box, except
// that an axis magnified more than 20 times the full view is widened about the box centre to
// 1/20 of the full span and kept inside the full range.
TPlotRanges ZoomIn(const TPlotRanges& full, long double x1, long double y1, long double x2, long double y2);
// The view after a right click at (x, y): each axis doubles its span about the clicked value,
// up to the full range, and stays inside it.
TPlotRanges ZoomOut(const TPlotRanges& full, const TPlotRanges& current, long double x, long double y);

}  // namespace korval::graphics
