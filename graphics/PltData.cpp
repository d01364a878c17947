/*
 * Holds the curve storage of TGraphPlot and the plot window's arithmetic: picture-size checks,
 * plot and printed-page rectangles, data ranges, tick marks and zooming. Apart from TGraphPlot and
 * TPageMargins, the functions keep no state and work only on their arguments. DataRanges yields
 * the full view, which ZoomIn and ZoomOut never leave.
 */
#include "graphics/PltData.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "components/Errors.hpp"
#include "components/NumberFormat.hpp"

namespace korval::graphics {

void TGraphPlot::SetUnits(int units) { units_ = std::clamp(units, 1, 3); }

void TGraphPlot::SetLineCount(int n) {
  n = std::max(0, n);
  if (n < LineCount()) lines_.resize(static_cast<std::size_t>(n));
  while (LineCount() < n) {
    TLine line;
    line.Value = LineCount() + 1;
    lines_.push_back(std::move(line));
  }
}

void TGraphPlot::SetPointCount(int n) {
  for (TLine& line : lines_) line.Points.resize(static_cast<std::size_t>(std::max(0, n)));
}

int TGraphPlot::PointCount() const { return lines_.empty() ? 0 : static_cast<int>(lines_.front().Points.size()); }

std::string TGraphPlot::CurveName(int curve) const {
  const TLine& line = Line(curve);
  if (!line.Name.empty()) return line.Name;
  // A negative curve never gets here, because Line() throws on it through at().
  if (curve >= 0 && curve < static_cast<int>(DefaultNames.size())) return DefaultNames[static_cast<std::size_t>(curve)];
  return CurveNamePrefix + components::FormatGeneral(line.Value, 18);
}

TRgb CurveColour(int k) {
  // The system's own palette; grey and silver appear twice.
  static constexpr TRgb kColours[17] = {
      {0, 0, 0},     {0, 0, 255},     {255, 0, 0},     {0, 128, 0},     {128, 0, 128},   {128, 0, 0},
      {0, 0, 128},   {255, 0, 255},   {128, 128, 0},   {0, 128, 128},   {128, 128, 128}, {0, 255, 0},
      {128, 128, 128}, {192, 192, 192}, {192, 192, 192}, {255, 255, 0}, {0, 255, 255},
  };
  // The double modulo also maps negative k into range: k = −1 gives 16, and k = 18 gives 1.
  return kColours[((k % 17) + 17) % 17];
}

TPictureSize PictureSize(long double width, long double height, long double ppi) {
  using components::EAssignError;
  if (!(ppi >= kMinPicturePpi) || ppi != std::trunc(ppi))
    throw EAssignError("Pixels Per Inch must be a whole number of at least 10.");
  // Height is checked first, so when both sides break a limit the message names Height.
  for (auto [value, name] : {std::pair{height, "Height"}, {width, "Width"}}) {
    if (!(value >= kMinPictureInches)) throw EAssignError(std::string(name) + " must be at least 2 in.");
    if (!(value * ppi <= kMaxPictureSide))
      throw EAssignError(std::string(name) + " times Pixels Per Inch must not exceed " + std::to_string(kMaxPictureSide) +
                         " pixels.");
  }
  // After the checks each product lies between 20 and 16384, so the rounded sides always fit an
  // int.
  return {static_cast<int>(std::lround(width * ppi)), static_cast<int>(std::lround(height * ppi))};
}

TPixelRect PlotArea(const TGraphPlot& plot, TPixelRect out, int ppix, int ppiy, int F, bool printed) {
  TPixelRect area;
  area.left = out.left + 2 * F + ppix / 8 + F / 8;
  area.right = printed ? out.right : out.right - ppix / 4 - F / 2;
  if (plot.XOnTop) {
    area.top = out.top + 2 * F + ppiy / 8 + F / 8;
    area.bottom = out.bottom - ppiy / 4 - F / 2;
  } else {
    area.top = printed ? out.top : out.top + F / 2 + ppiy / 4;
    area.bottom = out.bottom - 2 * F - ppiy / 8 - F / 8;
  }
  if (!plot.GraphTitle.empty()) {
    if (plot.TitleAtTop)
      area.top += printed ? ppiy / 4 : F / 8 + F;
    else
      area.bottom -= printed ? ppiy / 2 : F;
  }
  return area;
}

// side indexes 0 to 3 without a check. Each setter clamps against the other array, so margin ≥
// minimum holds after any order of calls.
void TPageMargins::SetMargin(int side, int value) { margin_[side] = std::max(value, min_[side]); }
void TPageMargins::SetMinMargin(int side, int value) { min_[side] = std::min(value, margin_[side]); }

TPixelRect PrintOutput(TPixelRect paper, TPixelRect printable, const TPageMargins& margins, int ppix, int ppiy) {
  const auto pixels = [&margins](int side, int ppi) {
    return static_cast<int>(static_cast<long long>(margins.Margin(side)) * ppi / 1000);
  };
  // Each edge moves in by the larger of its margin and the unprintable border. For example, 150
  // pixels of margin against a 200-pixel border on that side gives 200.
  return {paper.left + std::max(pixels(0, ppix), printable.left - paper.left),
          paper.top + std::max(pixels(1, ppiy), printable.top - paper.top),
          paper.right - std::max(pixels(2, ppix), paper.right - printable.right),
          paper.bottom - std::max(pixels(3, ppiy), paper.bottom - printable.bottom)};
}

namespace {

// Rounds away from zero to a whole number of steps.
long double RoundOut(long double value, long double step) {
  const long double q = value / step;
  // Example: 37 with step 10 gives 40, and −12 gives −20; an exact multiple stays where it is.
  return step * (q > 0 ? std::ceil(q) : std::floor(q));
}

// The rounding step of an axis: the power of ten below the span, a tenth of it when the span's
// leading digits are below 3 (so that 0..25 keeps its end and 0..35 goes to 0..40).
long double AxisStep(const TAxisRange& r) {
  // For span 35, a = 1.544 and the fraction 0.544 is at least log10 3 = 0.477, so the step is 10.
  // For span 25 the fraction is 0.398, so the step is 1.
  const long double a = std::log10(r.Span());
  const long double whole = std::floor(a);
  long double step = std::pow(10.0L, whole);
  if (std::log10(3.0L) > a - whole) step /= 10;
  return step;
}

}  // namespace

TDataRanges DataRanges(const TGraphPlot& plot) {
  TDataRanges out;
  TPlotRanges& r = out.ranges;
  // r starts at 0..0 from TAxisRange's defaults, so each range includes 0 even when all points are
  // positive.
  for (int c = 0; c < plot.LineCount(); ++c)
    for (const TFloatPoint& p : plot.Line(c).Points) {
      r.x.min = std::min(r.x.min, p.x);
      r.x.max = std::max(r.x.max, p.x);
      r.y.min = std::min(r.y.min, p.y);
      r.y.max = std::max(r.y.max, p.y);
    }
  for (TAxisRange* axis : {&r.x, &r.y}) {
    // A zero span would make log10 give −infinity. For example, all points at 0 become −0.01..0.01
    // before rounding.
    if (axis->max == axis->min) {
      axis->max += 0.01L;
      axis->min -= 0.01L;
    }
    const long double step = AxisStep(*axis);
    // An infinite y value makes the step infinite, and the ranges are then marked invalid.
    if (axis == &r.y && !(step > 0 && std::isfinite(step))) {
      out.valid = false;
      return out;
    }
    axis->min = RoundOut(axis->min, step);
    axis->max = RoundOut(axis->max, step);
  }
  return out;
}

TTicks AxisTicks(TAxisRange range, int divisions) {
  TTicks t;
  const long double span = range.Span();
  if (divisions <= 0 || !(span > 0) || !std::isfinite(span)) return t;
  const long double raw = span / divisions;
  const long double g = std::pow(10.0L, std::floor(std::log10(raw)));
  const int k = static_cast<int>(raw / g);
  // Example: span 7 over 5 divisions gives raw 1.4, g 1, k 1, major 1 and minor 0.2. A raw of 3.7
  // gives k 3 and major 2.
  t.major = k < 2 ? g : k <= 4 ? 2 * g : k <= 8 ? 5 * g : 10 * g;
  t.minor = t.major / 5;
  const long double first = std::ceil(range.min / t.minor);
  const long double last = std::floor(range.max / t.minor);
  // A span far below the resolution of its ends gives no ticks rather than endless ones.
  if (!(last - first < 1000)) return TTicks{};
  t.first = static_cast<long long>(first);
  t.last = static_cast<long long>(last);
  if (t.Count() < 2) t.last = t.first - 1;
  return t;
}

namespace {

// One axis of a zoom box: the box, widened to 1/20 of the full span about its centre when it is
// smaller, and shifted back inside the full range.
TAxisRange ZoomAxis(const TAxisRange& full, long double a, long double b) {
  TAxisRange r{std::min(a, b), std::max(a, b)};
  // Example: full 0..100 and box 40..42 give 38.5..43.5 about centre 41. A box at 1..2 would reach
  // −1, so it is shifted to 0..5.
  if (full.Span() > 20 * r.Span()) {
    const long double centre = (r.min + r.max) / 2;
    const long double half = full.Span() / 40;
    r = {centre - half, centre + half};
    if (r.min < full.min) r = {full.min, full.min + 2 * half};
    else if (r.max > full.max) r = {full.max - 2 * half, full.max};
  }
  return r;
}

TAxisRange UnzoomAxis(const TAxisRange& full, const TAxisRange& current, long double at) {
  // half never exceeds half the full span, so clamp's lower bound cannot pass its upper one and
  // the view never outgrows the full range.
  const long double half = std::min(current.Span(), full.Span() / 2);
  const long double centre = std::clamp(at, full.min + half, full.max - half);
  return {centre - half, centre + half};
}

}  // namespace

TPlotRanges ZoomIn(const TPlotRanges& full, long double x1, long double y1, long double x2, long double y2) {
  return {ZoomAxis(full.x, x1, x2), ZoomAxis(full.y, y1, y2)};
}

TPlotRanges ZoomOut(const TPlotRanges& full, const TPlotRanges& current, long double x, long double y) {
  // Example: full 0..100, current 40..50 and a click at 95 give half 10, a centre clamped to 90,
  // and the view 80..100.
  return {UnzoomAxis(full.x, current.x, x), UnzoomAxis(full.y, current.y, y)};
}

}  // namespace korval::graphics
