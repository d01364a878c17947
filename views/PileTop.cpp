/*
 * Builds the top view's plan data from the project: the pile circles from the rows of Pilecoord,
 * the outline size of the pile group or footing, whether that outline is round, the drawing extent
 * around both, and the caption of the mouse read-out. The top view's activation calls PileCircles,
 * then passes the circles and OutlineSize to PlanExtent.
 */
#include "views/PileTop.hpp"

#include <algorithm>

namespace korval::views {

namespace {
// Columns of the tables read by the plan.
constexpr int kCoordX = 0, kCoordY = 1;  // Pilecoord
constexpr int kRadiusX = 1;              // PileData
}  // namespace

TPlanPiles PileCircles(const app::TProgramData& project) {
  TPlanPiles piles;
  // Only PILE foundations have circles; any other kind returns an empty list with no error.
  if (project.FoundationKind != app::kPile) return piles;
  const auto& t = project.Tables();
  // Circles pushed before an unreadable cell stay in the list beside the message, and Y is negated
  // into the plan's upward v.
  piles.error = ReadCells([&] {
    for (int i = 0; i < t.Pilecoord.RowCount(); ++i)
      piles.circles.push_back({t.Pilecoord.Cell(kCoordX, i).GetFloat(), -t.Pilecoord.Cell(kCoordY, i).GetFloat(),
                               t.PileData.Cell(kRadiusX, 0).GetFloat()});
  });
  return piles;
}

TOutlineSize OutlineSize(const app::TProgramData& project) {
  if (project.FoundationKind == app::kPile) {
    const auto& coord = project.Tables().Pilecoord;
    long double min_x = 1e10L, min_y = 1e10L, max_x = 1e-9L, max_y = 1e-9L;
    for (int i = 0; i < coord.RowCount(); ++i) {
      // These reads are not wrapped in ReadCells, so a cell that cannot be read is not caught
      // here.
      const long double x = coord.Cell(kCoordX, i).GetFloat(), y = coord.Cell(kCoordY, i).GetFloat();
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
    }
    // Checked after the loop: with no rows the seeds would give a width of 1e-9 minus 1e10, so an
    // empty group measures 0 x 0.
    if (coord.RowCount() == 0) return {};
    return {max_x - min_x, max_y - min_y};
  }
  // Circular == 1 selects the round footing; any other value gives the rectangle.
  if (project.Circular == 1) return {2 * project.Radius, 2 * project.Radius};
  return {project.LengthX, project.WidthY};
}

bool RoundOutline(const app::TProgramData& project) {
  return project.FoundationKind != app::kPile && project.Circular == 1;
}

TExtent PlanExtent(const std::vector<TPileCircle>& circles, const TOutlineSize& outline, const TExtent& current) {
  if (circles.empty() && (outline.width <= 0 || outline.height <= 0)) return current;
  // Example: a 4 x 2 outline gives left -2.105, right 2.105, top 1.053 and bottom -1.053; top is
  // positive because v grows upward.
  TExtent e{-outline.width / 1.9L, outline.width / 1.9L, outline.height / 1.9L, -outline.height / 1.9L};
  // Each circle can only push an edge outward, never pull it in.
  for (const TPileCircle& c : circles) {
    e.left = std::min(e.left, c.x - c.r);
    e.bottom = std::min(e.bottom, c.v - c.r);
    e.right = std::max(e.right, c.x + c.r);
    e.top = std::max(e.top, c.v + c.r);
  }
  return e;
}

std::string TopViewReadout(long double x, long double v) {
  return "Top View X: " + FormatReadout(x) + " Y: " + FormatReadout(-v);
}

}  // namespace korval::views
