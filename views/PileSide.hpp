// The vertical sections shown by the side views: the footing, pile cap body, piles or
// multilayer foundation as quadrilaterals, and the soil layers beside and below them with
// their lines and labels. Depth z grows downward from 0, the top of the foundation body (the
// ground surface of pile and multilayer sections); the horizontal coordinate h is X in the XZ
// section and Y in the YZ section.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/DataUnit.hpp"
#include "views/ViewFrame.hpp"

namespace korval::views {

// The plane of a section, numbered as the batter planes of Pilecoord.
enum class TPlane { XZ = 1, YZ = 2 };

struct TSectionPoint {
  long double h = 0, z = 0;
};

// One pile, or the single footing or foundation body. Top and bottom edges are horizontal; a
// battered pile is a parallelogram whose axis leans from the vertical.
struct TBody {
  TSectionPoint top_left, top_right, bottom_left, bottom_right;
};

// The initial drawing extent of a section, and the one a view falls back to.
inline constexpr TExtent kInitialSectionExtent{-10, 10, 0, 10};

// The bodies of the section through `project` in `plane`. Sets FoundationKind from
// FoundationKeyword and ElementDepth to the summed layer depths of the pile sections (PILE) or
// of the foundation elements (MULTILAYER), 0 otherwise. Nothing is built and nothing set when
// D has no rows. A body whose cells cannot be read is left out and its message kept; the
// messages of all bodies and of the soil drawing are collected, each different one once, in
// `error` (one per line).
struct TSectionBodies {
  std::vector<TBody> bodies;
  std::string error;
};
TSectionBodies SectionBodies(app::TProgramData& project, TPlane plane);

// The drawing extent around the bodies and the origin, widened by 5 % about the origin; footing
// sections twice as wide and four times as deep (to show the soil), multilayer sections twice
// as wide and 5 % deeper than the foundation. Without bodies `current` unchanged.
TExtent SectionExtent(const app::TProgramData& project, const std::vector<TBody>& bodies, const TExtent& current);

// A text of the soil drawing, drawn from the left edge with its top at the pixel row of
// `depth`, moved by `pixels` and by `line` text heights.
struct TSoilText {
  long double depth = 0;
  int pixels = 0;
  int line = 0;
  std::string text;
};

// The soil of the section, read from the tables on every drawing: a horizontal line at the
// bottom of every layer, the ground line (with its ticks), the layer labels and soil values.
// A cell that cannot be read ends the drawing at that layer with its message in `error`.
struct TSoilDrawing {
  std::vector<long double> layer_lines;
  long double ground = 0;
  std::vector<TSoilText> texts;
  std::string error;
};
TSoilDrawing SoilDrawing(const app::TProgramData& project);

// The caption of the mouse read-out over section point (h, z).
std::string SideViewReadout(TPlane plane, long double h, long double z);

}  // namespace korval::views
