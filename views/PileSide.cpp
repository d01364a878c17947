/*
 * Builds the side-view geometry of a project in the XZ or YZ plane from its tables: the
 * quadrilateral bodies of the piles or foundation, an extent around them, the soil layer lines
 * with their labels, and the mouse caption. SectionBodies sets p.FoundationKind and
 * p.ElementDepth, which PileBody, SectionExtent's multilayer case and SoilDrawing then read, so it
 * must run before them. Failures while reading cells come back from ReadCells as message strings,
 * which AddError gathers into one newline-separated error with each distinct message kept once.
 */
#include "views/PileSide.hpp"

#include <algorithm>
#include <cmath>

namespace korval::views {

namespace {

using components::TGridTable;

// Columns of the tables read by the sections.
constexpr int kLayerDepth = 0;                         // PileData, MultiElement
constexpr int kAngle = 2, kBatterPlane = 3;            // Pilecoord
constexpr int kVelocity = 0, kPoisson = 2;             // D, Multisoil
constexpr int kThickness = 0, kSideVelocity = 1, kSidePoisson = 3;  // D1

// The program's own degree-to-radian factor for batter angles: 3.1415 / 180, not pi / 180.
constexpr long double kBatterRadians = 3.1415L / 180;

// The per-plane column of Pilecoord (position), PileData (pile radius) and MultiElement
// (foundation radius): the X column in the XZ section, the Y column in the YZ section.
int PositionColumn(TPlane plane) { return plane == TPlane::XZ ? 0 : 1; }
// XZ uses column 1 and YZ uses column 2, one past the position column.
int RadiusColumn(TPlane plane) { return plane == TPlane::XZ ? 1 : 2; }

// Appends a message on its own line unless it is empty or some whole line already equals it; for
// example, with all = "A\nB" and message "B", nothing is added.
void AddError(std::string& all, const std::string& message) {
  if (message.empty()) return;
  for (std::size_t start = 0; start < all.size();) {
    // find returns npos after the last newline, and min clamps that to size so the last line is
    // compared too.
    const std::size_t end = std::min(all.find('\n', start), all.size());
    if (all.compare(start, end - start, message) == 0) return;
    start = end + 1;
  }
  if (!all.empty()) all += '\n';
  all += message;
}

// Sums column 0 over the first `rows` rows; the count may come from another table, as in
// FoundationBody, which passes D's row count for MultiElement.
long double SumOfDepths(const TGridTable& table, int rows) {
  long double sum = 0;
  for (int i = 0; i < rows; ++i) sum += table.Cell(kLayerDepth, i).GetFloat();
  return sum;
}

// The quadrilateral of a body centred at h0, w wide, from depth 0 to depth b, its axis leaning
// by `angle` radians in the section's plane.
TBody Quadrilateral(long double h0, long double w, long double b, long double angle) {
  // The top corners lie at depth 0, and the bottom corners move b·sin sideways and b·cos down; h0
  // 2, w 0.5, b 10, angle 0 gives (1.75,0), (2.25,0), (1.75,10), (2.25,10).
  const long double s = std::sin(angle), c = std::cos(angle);
  return {{h0 - w / 2, 0}, {h0 + w / 2, 0}, {h0 - w / 2 + b * s, b * c}, {h0 + w / 2 + b * s, b * c}};
}

TBody PileBody(const app::TProgramData& p, TPlane plane, int k) {
  const TGridTable& coord = p.Tables().Pilecoord;
  // The batter applies only when the pile's plane cell equals this plane's enum value; otherwise
  // the pile stands upright.
  const long double angle = coord.Cell(kBatterPlane, k).GetInt() == static_cast<int>(plane)
                                ? coord.Cell(kAngle, k).GetFloat() * kBatterRadians
                                : 0;
  // Every pile takes its width, twice the radius, from the first PileData row, and its length from
  // ElementDepth as SectionBodies left it.
  return Quadrilateral(coord.Cell(PositionColumn(plane), k).GetFloat(),
                       2 * p.Tables().PileData.Cell(RadiusColumn(plane), 0).GetFloat(), p.ElementDepth, angle);
}

// A footing or multilayer foundation stands upright whatever the pile table holds.
TBody FoundationBody(const app::TProgramData& p, TPlane plane) {
  const auto& t = p.Tables();
  // A multilayer body is centred at 4r, is 2r wide and reaches down by the MultiElement depths of
  // as many rows as D has.
  if (p.FoundationKind == app::kMultilayer) {
    const long double r = t.MultiElement.Cell(RadiusColumn(plane), 0).GetFloat();
    return Quadrilateral(4 * r, 2 * r, SumOfDepths(t.MultiElement, t.D.RowCount()), 0);
  }
  // A circular footing is 2·Radius wide and 2·BaseZ deep; otherwise the width is LengthX or WidthY
  // by plane, and the depth is BaseZ.
  if (p.Circular == 1) return Quadrilateral(0, 2 * p.Radius, 2 * p.BaseZ, 0);
  return Quadrilateral(0, plane == TPlane::XZ ? p.LengthX : p.WidthY, p.BaseZ, 0);
}

std::string LayerLabel(long double top, long double bottom, int number) {
  return "depth= " + FormatLabel(top) + " - " + FormatLabel(bottom) + "; Layer " + std::to_string(number);
}

std::string SoilValues(long double velocity, long double poisson) {
  return "Shear Wave Velocity= " + FormatLabel(velocity) + "; Poissons Ratio= " + FormatLabel(poisson);
}

// One layer of thickness `thickness` whose label depths start at `label_top` and whose top
// lies at depth `top`: its line, its label and its soil values.
void AddLayer(TSoilDrawing& soil, long double top, long double label_top, long double thickness, int number,
              long double velocity, long double poisson) {
  const long double bottom = top + thickness;
  soil.layer_lines.push_back(bottom);
  // The label sits 5% of the thickness below the layer's top; top 0 and thickness 4 put the line
  // at 4 and the label at 0.2.
  const long double label_depth = bottom - 0.95L * thickness;
  soil.texts.push_back({label_depth, 0, 0, LayerLabel(label_top, label_top + thickness, number)});
  soil.texts.push_back({label_depth, 0, 1, SoilValues(velocity, poisson)});
}

}  // namespace

TSectionBodies SectionBodies(app::TProgramData& p, TPlane plane) {
  TSectionBodies section;
  const auto& t = p.Tables();
  // Without soil rows in D, the section has no bodies and no error, and SectionExtent then keeps
  // the current extent.
  if (t.D.RowCount() == 0) return section;
  // A keyword that maps to kind 0 leaves the previous kind in place.
  if (const int kind = app::FoundationKindOf(p.FoundationKeyword)) p.FoundationKind = kind;
  // Reset first so that a failed read leaves a depth of 0 rather than the last section's value.
  p.ElementDepth = 0;
  AddError(section.error, ReadCells([&] {
             if (p.FoundationKind == app::kPile) p.ElementDepth = SumOfDepths(t.PileData, t.PileData.RowCount());
             if (p.FoundationKind == app::kMultilayer)
               p.ElementDepth = SumOfDepths(t.MultiElement, t.MultiElement.RowCount());
           }));
  // Piles give one body per Pilecoord row; any other kind gives one foundation body.
  const int count = p.FoundationKind == app::kPile ? t.Pilecoord.RowCount() : 1;
  for (int k = 0; k < count; ++k)
    AddError(section.error, ReadCells([&] {
               section.bodies.push_back(p.FoundationKind == app::kPile ? PileBody(p, plane, k) : FoundationBody(p, plane));
             }));
  // The soil drawing is built here only for its error, so that the section reports every reading
  // fault.
  AddError(section.error, SoilDrawing(p).error);
  return section;
}

TExtent SectionExtent(const app::TProgramData& p, const std::vector<TBody>& bodies, const TExtent& current) {
  if (bodies.empty()) return current;
  TExtent e;
  for (const TBody& b : bodies) {
    e.left = std::min({e.left, b.top_left.h, b.bottom_left.h});
    e.right = std::max({e.right, b.top_right.h, b.bottom_right.h});
    e.top = std::min(e.top, b.top_left.z);
    e.bottom = std::max(e.bottom, b.bottom_left.z);
  }
  // Scaling each edge by 1.05 widens the box around the origin; a left of -2 becomes -2.1, and a
  // right of 3 becomes 3.15.
  e.left *= 1.05L;
  e.right *= 1.05L;
  e.top *= 1.05L;
  e.bottom *= 1.05L;
  // Half-space and stratum views double the width and take four times the depth. A multilayer view
  // doubles the width, and its bottom follows ElementDepth, so a depth of 20 gives 21.
  switch (p.FoundationKind) {
    case app::kHalfSpace:
    case app::kStratum:
      e.left *= 2;
      e.right *= 2;
      e.bottom *= 4;
      break;
    case app::kMultilayer:
      e.left *= 2;
      e.right *= 2;
      e.bottom = 1.05L * p.ElementDepth;
      break;
    default: break;
  }
  return e;
}

TSoilDrawing SoilDrawing(const app::TProgramData& p) {
  TSoilDrawing soil;
  const auto& t = p.Tables();
  soil.error = ReadCells([&] {
    switch (p.FoundationKind) {
      case app::kPile: {
        long double top = 0;
        for (int i = 0; i < t.D.RowCount(); ++i) {
          // Layer count comes from D, and thickness comes from the same row of PileData, so
          // PileData needs at least as many rows as D.
          const long double thickness = t.PileData.Cell(kLayerDepth, i).GetFloat();
          AddLayer(soil, top, top, thickness, i + 1, t.D.Cell(kVelocity, i).GetFloat(), t.D.Cell(kPoisson, i).GetFloat());
          top += thickness;
        }
        break;
      }
      case app::kHalfSpace: {
        long double side = 0;
        for (int i = 0; i < t.D1.RowCount(); ++i) side += t.D1.Cell(kThickness, i).GetFloat();
        // Layers hang from a ground set the total side thickness above BaseZ, while labels count
        // from 0; BaseZ 3 and thicknesses 1 and 2 give ground 0, lines at 1 and 3, and labels 0 -
        // 1 and 1 - 3.
        soil.ground = p.BaseZ - side;
        long double depth = 0;
        for (int i = 0; i < t.D1.RowCount(); ++i) {
          const long double thickness = t.D1.Cell(kThickness, i).GetFloat();
          AddLayer(soil, soil.ground + depth, depth, thickness, i + 1, t.D1.Cell(kSideVelocity, i).GetFloat(),
                   t.D1.Cell(kSidePoisson, i).GetFloat());
          depth += thickness;
        }
        // The text for soil below the tip is placed at depth 2·BaseZ.
        soil.texts.push_back({2 * p.BaseZ, -20, 0, "Soil below the tip "});
        soil.texts.push_back({2 * p.BaseZ, -20, 1, SoilValues(p.BelowVs, p.BelowPoisson)});
        break;
      }
      case app::kStratum: {
        // BaseZ 2, EmbedmentDepth 1 and BedrockDepth 5 put the ground at 3 and the rock line at 8.
        soil.ground = 2 * p.BaseZ - p.EmbedmentDepth;
        const long double rock = soil.ground + p.BedrockDepth;
        soil.layer_lines.push_back(rock);
        soil.texts.push_back({soil.ground, 20, 0, "Layer thickness= " + FormatLabel(p.BedrockDepth) + "; Layer 1"});
        soil.texts.push_back({soil.ground, 20, 1, SoilValues(p.BelowVs, p.BelowPoisson)});
        soil.texts.push_back({rock, 20, 0, "Rock Layer "});
        break;
      }
      case app::kMultilayer: {
        const int beside = t.D.RowCount();
        long double top = 0;
        for (int i = 0; i < t.MultiElement.RowCount(); ++i) {
          // The first D.RowCount layers take their soil values from D, and the rest take them from
          // Multisoil from row 0; with 2 D rows, layer 3 reads Multisoil row 0.
          const TGridTable& values = i < beside ? t.D : t.Multisoil;
          const int row = i < beside ? i : i - beside;
          const long double thickness = t.MultiElement.Cell(kLayerDepth, i).GetFloat();
          AddLayer(soil, top, top, thickness, i + 1, values.Cell(kVelocity, row).GetFloat(),
                   values.Cell(kPoisson, row).GetFloat());
          top += thickness;
        }
        break;
      }
      default: break;
    }
  });
  return soil;
}

std::string SideViewReadout(TPlane plane, long double h, long double z) {
  return std::string("Side View ") + (plane == TPlane::XZ ? "X: " : "Y: ") + FormatReadout(h) +
         " Depth: " + FormatReadout(z);
}

}  // namespace korval::views
