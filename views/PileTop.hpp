// The plan of the foundation shown by the top view: the outline of the footing or pile cap
// centred on the plan origin and one circle per pile, in plan coordinates x = X and v = -Y of
// the project (so that on screen X points right and Y points down).
#pragma once

#include <string>
#include <vector>

#include "app/DataUnit.hpp"
#include "views/ViewFrame.hpp"

namespace korval::views {

struct TPileCircle {
  long double x = 0, v = 0, r = 0;  // centre and radius in plan coordinates
};

// The initial drawing extent of the plan, and the one a view falls back to.
inline constexpr TExtent kInitialPlanExtent{-10, 10, 10, -10};

// The pile circles of a PILE foundation: one per row of Pilecoord, each with the x-direction
// radius of the first pile section (every pile the same). Other foundations have none. A cell
// that cannot be read ends the list; `error` then holds its message.
struct TPlanPiles {
  std::vector<TPileCircle> circles;
  std::string error;
};
TPlanPiles PileCircles(const app::TProgramData& project);

// Width and height of the outline: for piles the spread of the pile coordinates (the smallest
// values start from 1e10, the largest from 1e-9, so a group entirely at negative X or Y is
// measured up to 0); a circular footing the square of its diameter; a rectangular one LengthX
// by WidthY.
struct TOutlineSize {
  long double width = 0, height = 0;
};
TOutlineSize OutlineSize(const app::TProgramData& project);

// Whether the outline is drawn as the circle inscribed in its size (a circular footing) rather
// than as a rectangle. The outline of a pile group is the rectangle of its spread.
bool RoundOutline(const app::TProgramData& project);

// The drawing extent of the plan. With pile circles: the outline (of the most recent drawing)
// widened by 1/1.9 of its size about the origin, grown to reach every circle. Without circles,
// an outline of positive size widened the same way; otherwise `current` unchanged.
TExtent PlanExtent(const std::vector<TPileCircle>& circles, const TOutlineSize& outline, const TExtent& current);

// The shown extent leaves this much room around the drawing extent, so that the outermost pile
// or the edge of a footing does not touch the border of the view.
inline constexpr long double kPlanMargin = 1.15L;

// The caption of the mouse read-out over plan point (x, v): the project's X and Y.
std::string TopViewReadout(long double x, long double v);

}  // namespace korval::views
