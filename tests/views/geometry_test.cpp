// The geometry of the top view and the side views, without a display: the worked foundations
// (three piles, a battered pile, rectangular and circular footings, a multilayer foundation),
// the bundled examples, and the cell errors.
#include <gtest/gtest.h>

#include <cmath>

#include "app/DataUnit.hpp"
#include "tests/app/project_fixture.hpp"
#include "views/PileSide.hpp"
#include "views/PileTop.hpp"

namespace korval::views {
namespace {

using app::testing::Fill;

// Absolute tolerance for values that pass through long double division, such as the reaches over
// 1.9 below; results that are whole numbers are compared with EXPECT_EQ instead.
constexpr long double kTol = 1e-9L;

// Checks all four sides within kTol, taking them in the same order as the braces of the TExtent
// literals in the cases below, so {-20, 20, 10, -10} reads left, right, top, bottom.
void ExpectExtent(const TExtent& e, long double left, long double right, long double top, long double bottom) {
  EXPECT_NEAR(e.left, left, kTol);
  EXPECT_NEAR(e.right, right, kTol);
  EXPECT_NEAR(e.top, top, kTol);
  EXPECT_NEAR(e.bottom, bottom, kTol);
}

// Each test gets a fresh table set and a project built on it; plan and section functions are
// called on the project `p` and read the tables through it.
class ViewGeometry : public ::testing::Test {
 protected:
  // The kind is left at half-space on purpose of the check: a kPile seen after SectionBodies can
  // then only have come from the keyword.
  void Pile() {
    p.FoundationKeyword = "PILE";
    p.FoundationKind = app::kHalfSpace;  // the side views set the kind from the keyword
  }
  // Three vertical piles at X = -5, 0, 5 (Y = 0), radius 0.5, in two layers 10 and 20 deep.
  void ThreePiles() {
    // Both PileData sections and both D soil rows are 10 and 20 thick, so their boundaries fall at
    // 10 and 30, which gives the element depth of 30 checked in the XZ section test.
    Pile();
    Fill(t.Pilecoord, {{-5, 0, 0, 1}, {0, 0, 0, 1}, {5, 0, 0, 1}});
    Fill(t.PileData, {{10, 0.5L, 0.5L, 0, 0, 0, 0}, {20, 0.5L, 0.5L, 0, 0, 0, 0}});
    Fill(t.D, {{150, 17, 0.4L, 0.05L, 1}, {200, 18, 0.35L, 0.05L, 1}});
  }
  // The plan functions read FoundationKind but do not set it themselves, unlike the side views, so
  // it is derived from the keyword before the circles are built.
  TPlanPiles Circles() {
    p.FoundationKind = app::FoundationKindOf(p.FoundationKeyword);
    return PileCircles(p);
  }

  // Members are built in declaration order, so `tables` must stay above `p`, which takes a
  // reference to it in its constructor.
  app::TProjectTables tables;
  app::TProgramData p{tables};
  app::TProjectTables& t = tables;
};

// ---- plan ----

TEST_F(ViewGeometry, PlanOfTwoPilesHasYPointingDownAndTheOutlineOfTheirSpread) {
  Pile();
  Fill(t.Pilecoord, {{-3, 2, 0, 1}, {3, -2, 0, 1}});
  Fill(t.PileData, {{10, 0.5L, 0.7L, 0, 0, 0, 0}});
  const TPlanPiles piles = Circles();
  ASSERT_EQ(piles.error, "");
  ASSERT_EQ(piles.circles.size(), 2u);
  EXPECT_EQ(piles.circles[0].x, -3);
  // The plan's vertical coordinate v is the negated project Y: the pile at Y = 2 gets v = -2.
  EXPECT_EQ(piles.circles[0].v, -2);  // positive Y lies below the centre line
  EXPECT_EQ(piles.circles[1].v, 2);
  EXPECT_EQ(piles.circles[1].r, 0.5L);  // the x-direction radius
  // The outline spans the pile centres, not the circle edges: X from -3 to 3 gives 6, Y from -2 to
  // 2 gives 4.
  const TOutlineSize outline = OutlineSize(p);
  EXPECT_EQ(outline.width, 6);
  EXPECT_EQ(outline.height, 4);
  // The first activation knows no outline yet; after the first drawing the outline's reach
  // (6/1.9 = 3.16) lies inside the circles'.
  ExpectExtent(PlanExtent(piles.circles, {}, kInitialPlanExtent), -3.5L, 3.5L, 2.5L, -2.5L);
  // The outline reaches 6/1.9 = 3.16 in x and 4/1.9 = 2.11 in y, both inside the circles' 3.5 and
  // 2.5, so the extent is the same as without it.
  ExpectExtent(PlanExtent(piles.circles, outline, kInitialPlanExtent), -3.5L, 3.5L, 2.5L, -2.5L);
}

TEST_F(ViewGeometry, PileOutlineIsMeasuredUpToTheOriginAndCentredOnIt) {
  struct Case {
    const char* name;
    std::initializer_list<std::initializer_list<long double>> coords;
    long double width, height;
  };
  // Piles on one row have no height; the expected 1e-9 is checked within 1e-8, so a height of zero
  // also passes.
  const Case cases[] = {
      {"piles at X 2, 4, 6", {{2, 0, 0, 1}, {4, 0, 0, 1}, {6, 0, 0, 1}}, 4, 1e-9L},
      {"group at negative X and Y", {{-6, -1, 0, 1}, {-2, -3, 0, 1}}, 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pile();
    Fill(t.Pilecoord, c.coords);
    Fill(t.PileData, {{10, 0.5L, 0.5L, 0, 0, 0, 0}});
    // Set directly here because OutlineSize is called without Circles(), which is what sets the
    // kind elsewhere.
    p.FoundationKind = app::kPile;
    const TOutlineSize outline = OutlineSize(p);
    EXPECT_NEAR(outline.width, c.width, 1e-8L);
    EXPECT_NEAR(outline.height, c.height, 1e-8L);
  }
  // Piles at X 2 .. 6: the outline runs from -2 to 2, the extent reaches the outer circle.
  Fill(t.Pilecoord, {{2, 0, 0, 1}, {4, 0, 0, 1}, {6, 0, 0, 1}});
  const TExtent e = PlanExtent(Circles().circles, OutlineSize(p), kInitialPlanExtent);
  // The outline of width 4 reaches 4/1.9 = 2.105 on each side of the origin; on the left that goes
  // further than the nearest circle edge at 1.5, on the right the outer circle's 6 + 0.5 = 6.5
  // goes further.
  EXPECT_NEAR(e.left, -4 / 1.9L, kTol);
  EXPECT_NEAR(e.right, 6.5L, kTol);
}

TEST_F(ViewGeometry, FootingPlansAreFittedToTheirOutlineUnlessTheyHaveNoSize) {
  p.LengthX = 8;
  p.WidthY = 4;
  EXPECT_TRUE(Circles().circles.empty());
  // With no circles the outline alone sets the extent, each side reaching the size over 1.9: 8/1.9
  // = 4.21 in x and 4/1.9 = 2.11 in y.
  ExpectExtent(PlanExtent({}, OutlineSize(p), kInitialPlanExtent), -8 / 1.9L, 8 / 1.9L, 4 / 1.9L, -4 / 1.9L);
  EXPECT_FALSE(RoundOutline(p));
  p.Circular = 1;
  p.Radius = 3;
  // A circular footing is outlined by its diameter in both directions, 2 × 3 = 6.
  EXPECT_EQ(OutlineSize(p).width, 6);
  EXPECT_EQ(OutlineSize(p).height, 6);
  EXPECT_TRUE(RoundOutline(p));
  p.FoundationKind = app::kPile;  // a circular cap is outlined by its piles' spread
  EXPECT_FALSE(RoundOutline(p));
  // A new project has no dimensions: the initial extent stays, the view is not disabled.
  app::TProgramData fresh(tables);
  const TExtent e = PlanExtent({}, OutlineSize(fresh), kInitialPlanExtent);
  ExpectExtent(e, -10, 10, 10, -10);
  EXPECT_FALSE(e.Disabled());
}

TEST_F(ViewGeometry, ThePlanOfTheStratumExampleKeepsClearOfTheBorder) {
  const auto read = app::TProgramData::CreateFromFile(tables, KORVAL_SOURCE_DIR "/examples/rectangular-stratum.kvd");
  ASSERT_EQ(read.message, "");
  const TOutlineSize outline = OutlineSize(*read.project);
  ASSERT_EQ(outline.width, 20);
  // In a wide, a tall and a very flat window, the fitted view must keep the outline's edges at ±10
  // across and ±6 up and down more than 2 pixels inside the border.
  for (auto [w, h] : {std::pair{400, 300}, std::pair{200, 400}, std::pair{800, 100}}) {
    const TExtent shown = Fitted(PlanExtent({}, outline, kInitialPlanExtent), w, h, kPlanMargin);
    const TMapping m{shown, static_cast<long double>(w), static_cast<long double>(h)};
    EXPECT_GT(m.ToX(-10), 2) << w << "x" << h;
    EXPECT_LT(m.ToX(10), w - 2);
    EXPECT_GT(m.ToY(6), 2);
    EXPECT_LT(m.ToY(-6), h - 2);
  }
}

TEST_F(ViewGeometry, MissingPileSectionsGiveOneMessageAndNoCircles) {
  Pile();
  Fill(t.Pilecoord, {{-3, 2, 0, 1}, {3, -2, 0, 1}});
  t.PileData.SetRowCount(0);
  const TPlanPiles piles = Circles();
  // The piles need at least one section row each; with none, the error is set and no circle is
  // drawn.
  EXPECT_EQ(piles.error, "One or more Pile Types does not have any sections");
  EXPECT_TRUE(piles.circles.empty());
}

// ---- fit, mapping and texts ----

TEST(ViewFrame, FitWidensAboutTheOriginToTheWindowsAspect) {
  struct Case {
    const char* name;
    TExtent drawing;
    int w, h;
    TExtent shown;
  };
  // Fitting scales about the origin, not about the extent's centre. Off the origin: a window of
  // aspect 4 needs width 8 for height 2, so the factor 2 turns 2 and 6 into 4 and 12. Depth
  // downward: aspect 1/4 turns height 10 into 40 while top 0 stays. A zero-sized window and an
  // extent with left equal to right come back unchanged.
  const Case cases[] = {
      {"wide window", {-10, 10, 10, -10}, 400, 200, {-20, 20, 10, -10}},
      {"tall window", {-10, 10, 10, -10}, 200, 400, {-10, 10, 20, -20}},
      {"extent off the origin", {2, 6, 1, -1}, 400, 100, {4, 12, 1, -1}},
      {"depth downward", {-5, 5, 0, 10}, 100, 400, {-5, 5, 0, 40}},
      {"empty client area", {-10, 10, 10, -10}, 0, 300, {-10, 10, 10, -10}},
      {"disabled", {3, 3, 10, -10}, 400, 300, {3, 3, 10, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TExtent s = Fitted(c.drawing, c.w, c.h);
    ExpectExtent(s, c.shown.left, c.shown.right, c.shown.top, c.shown.bottom);
  }
  // The optional third argument adds a margin by scaling all four sides: 10 × 1.05 = 10.5.
  ExpectExtent(Fitted({-10, 10, 10, -10}, 100, 100, 1.05L), -10.5L, 10.5L, 10.5L, -10.5L);
}

TEST(ViewFrame, MappingRoundTripsAndPlacesThePrintedBand) {
  // The window has 10 pixels per unit on both axes: ToX(0) = (0 + 20) × 10 = 200 and ToY(-5) = (10
  // + 5) × 10 = 150, since y grows downward in pixels.
  const TMapping window{{-20, 20, 10, -10}, 400, 200};
  EXPECT_EQ(window.ToX(-20), 0);
  EXPECT_EQ(window.ToX(0), 200);
  EXPECT_EQ(window.ToY(10), 0);
  EXPECT_EQ(window.ToY(-5), 150);
  EXPECT_NEAR(window.FromX(300), 10, kTol);
  EXPECT_NEAR(window.FromY(150), -5, kTol);
  // A section printed in the middle 80 % of a 1000-pixel page below a margin of 100 pixels.
  const TMapping page{{-5, 5, 0, 10}, 2000, 0.8L * 1000, 100};
  EXPECT_EQ(page.ToY(0), 100);
  EXPECT_EQ(page.ToY(10), 900);
  EXPECT_NEAR(page.FromY(500), 5, kTol);
}

TEST(ViewFrame, ReadoutsShowTheProjectsCoordinates) {
  EXPECT_EQ(TopViewReadout(3, -2), "Top View X: 3.0 Y: 2.0");  // plan v = -2 is the project's Y = 2
  // One decimal place, with -0.04 shown as 0.0 and not as -0.0.
  EXPECT_EQ(TopViewReadout(-0.04L, 12.345L), "Top View X: 0.0 Y: -12.3");
  EXPECT_EQ(SideViewReadout(TPlane::XZ, 1.25L, 29.96L), "Side View X: 1.3 Depth: 30.0");
  EXPECT_EQ(SideViewReadout(TPlane::YZ, -2, 0), "Side View Y: -2.0 Depth: 0.0");
  EXPECT_EQ(FormatReadout(123456.7L), "123456.7");
  // Large values switch to exponent form with six significant digits.
  EXPECT_EQ(FormatReadout(12345678), "1.23457E7");
}

TEST(ViewFrame, PrinterResolutionsSnapToTheStandardOnes) {
  // The second argument is the page size in inches: 3300 / 10 = 330 and 2550 / 8 = 318.75 both
  // snap to 300.
  EXPECT_EQ(EstimatedResolution(3300, 10), 300);  // letter landscape at 300 dpi
  EXPECT_EQ(EstimatedResolution(2550, 8), 300);
  // The pairs test each boundary from both sides at 10 inches: 75 dpi stays 75 while 76 becomes
  // 100, 125 gives 100 and 126 gives 150, 225 gives 150 and 226 gives 300, 449 gives 300 and 450
  // gives 600, 899 gives 600 and 900 gives 1200.
  const std::pair<int, int> cases[] = {{750, 75},   {760, 100},  {1250, 100}, {1260, 150}, {2250, 150},
                                       {2260, 300}, {4490, 300}, {4500, 600}, {8990, 600}, {9000, 1200}};
  for (auto [pixels, dpi] : cases) EXPECT_EQ(EstimatedResolution(pixels, 10), dpi) << pixels;
}

// ---- sections ----

TEST_F(ViewGeometry, ThreeVerticalPilesInTheXZSection) {
  ThreePiles();
  const TSectionBodies s = SectionBodies(p, TPlane::XZ);
  EXPECT_EQ(p.FoundationKind, app::kPile);
  EXPECT_EQ(p.ElementDepth, 30);
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.bodies.size(), 3u);
  // The outer piles at X = ∓5 with radius 0.5 span -5.5 and 5.5; the extent adds 5 %: 5.5 × 1.05 =
  // 5.775 and 30 × 1.05 = 31.5.
  EXPECT_EQ(s.bodies[0].top_left.h, -5.5L);
  EXPECT_EQ(s.bodies[2].bottom_right.h, 5.5L);
  EXPECT_EQ(s.bodies[1].bottom_left.z, 30);
  ExpectExtent(SectionExtent(p, s.bodies, kInitialSectionExtent), -5.775L, 5.775L, 0, 31.5L);

  const TSoilDrawing soil = SoilDrawing(p);
  EXPECT_EQ(soil.error, "");
  EXPECT_EQ(soil.ground, 0);
  EXPECT_EQ(soil.layer_lines, (std::vector<long double>{10, 30}));
  ASSERT_EQ(soil.texts.size(), 4u);
  EXPECT_EQ(soil.texts[0].text, "depth= 0 - 10; Layer 1");
  EXPECT_NEAR(soil.texts[0].depth, 0.5L, kTol);  // just below the layer's top
  EXPECT_EQ(soil.texts[1].text, "Shear Wave Velocity= 150; Poissons Ratio= 0.4");
  EXPECT_EQ(soil.texts[1].line, 1);
  EXPECT_EQ(soil.texts[2].text, "depth= 10 - 30; Layer 2");
  // Every layer name sits 5 % of its layer's thickness below the layer's top: 0.05 × 10 = 0.5
  // below 0, and 0.05 × 20 = 1 below 10.
  EXPECT_NEAR(soil.texts[2].depth, 11, kTol);
  EXPECT_EQ(soil.texts[3].text, "Shear Wave Velocity= 200; Poissons Ratio= 0.35");
}

TEST_F(ViewGeometry, TheYZSectionStacksPilesOfEqualYAndUsesTheYRadius) {
  ThreePiles();
  // Cell(2, 0) is the third value of the first section row, its y radius; the width of every body
  // in the YZ plane follows it.
  t.PileData.Cell(2, 0).SetFloat(0.25L);
  const TSectionBodies s = SectionBodies(p, TPlane::YZ);
  ASSERT_EQ(s.bodies.size(), 3u);
  for (const TBody& b : s.bodies) {
    EXPECT_EQ(b.top_left.h, -0.25L);
    EXPECT_EQ(b.bottom_right.h, 0.25L);
  }
}

TEST_F(ViewGeometry, ABatteredPileLeansOnlyInItsPlane) {
  ThreePiles();
  t.Pilecoord.Cell(2, 1).SetFloat(10);  // the middle pile, XZ plane
  const TBody xz = SectionBodies(p, TPlane::XZ).bodies[1];
  // The pile keeps its length of 30 along the lean: 30 · sin 10° = 5.209 sideways and 30 · cos 10°
  // = 29.544 deep.
  EXPECT_NEAR(xz.bottom_left.h - xz.top_left.h, 5.20929L, 1e-5L);
  EXPECT_NEAR(xz.bottom_left.z, 29.5443L, 1e-4L);
  EXPECT_EQ(xz.top_left.z, 0);
  // The body keeps its horizontal width of 2 × 0.5 = 1 at the tip.
  EXPECT_NEAR(xz.bottom_right.h - xz.bottom_left.h, 1, kTol);  // horizontal top and bottom edges
  const TBody yz = SectionBodies(p, TPlane::YZ).bodies[1];
  EXPECT_EQ(yz.bottom_left.h, yz.top_left.h);
  EXPECT_EQ(yz.bottom_left.z, 30);
}

TEST_F(ViewGeometry, FootingSectionsPerPlaneAndShape) {
  struct Case {
    const char* name;
    int circular;
    TPlane plane;
    long double half_width, depth;
    TExtent extent;
  };
  // For these footings the extent reaches 2.1 times the half width on each side and 4.2 times the
  // depth: 3 → 6.3, 2 → 4.2, depth 2 → 8.4, depth 4 → 16.8.
  const Case cases[] = {
      {"rectangular XZ", 0, TPlane::XZ, 3, 2, {-6.3L, 6.3L, 0, 8.4L}},
      {"rectangular YZ", 0, TPlane::YZ, 2, 2, {-4.2L, 4.2L, 0, 8.4L}},
      {"circular XZ", 1, TPlane::XZ, 3, 4, {-6.3L, 6.3L, 0, 16.8L}},
  };
  for (const char* keyword : {"HALF-SPACE", "STRATUM"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(keyword) + " " + c.name);
      p.FoundationKeyword = keyword;
      p.LengthX = 6;
      p.WidthY = 4;
      p.Radius = 3;
      p.BaseZ = 2;
      p.Circular = c.circular;
      // A stale batter row of the pile table does not tilt a footing.
      Fill(t.Pilecoord, {{0, 0, 10, static_cast<long double>(c.plane)}});
      const TSectionBodies s = SectionBodies(p, c.plane);
      ASSERT_EQ(s.bodies.size(), 1u);
      const TBody& b = s.bodies[0];
      EXPECT_EQ(b.top_left.h, -c.half_width);
      EXPECT_EQ(b.bottom_left.h, -c.half_width);
      EXPECT_EQ(b.top_right.h, c.half_width);
      EXPECT_EQ(b.bottom_right.z, c.depth);
      // Footings leave the element depth at 0; only pile and multilayer foundations set it.
      EXPECT_EQ(p.ElementDepth, 0);
      const TExtent e = SectionExtent(p, s.bodies, kInitialSectionExtent);
      ExpectExtent(e, c.extent.left, c.extent.right, c.extent.top, c.extent.bottom);
    }
  }
}

TEST_F(ViewGeometry, AMultilayerFoundationStandsAtFourRadiiWithItsSoilBesideAndBelow) {
  p.FoundationKeyword = "MULTILAYER";
  Fill(t.MultiElement, {{4, 2, 1.5L, 0, 0, 0, 0}, {6, 2, 1.5L, 0, 0, 0, 0}});
  Fill(t.D, {{500, 115, 0.35L, 0.05L, 1}});
  Fill(t.Multisoil, {{700, 120, 0.33L, 0.04L, 1, 1}});
  const TSectionBodies s = SectionBodies(p, TPlane::XZ);
  EXPECT_EQ(p.FoundationKind, app::kMultilayer);
  // The element rows are 4 and 6 thick, so the element reaches 4 + 6 = 10, which is also where the
  // second layer line falls.
  EXPECT_EQ(p.ElementDepth, 10);
  ASSERT_EQ(s.bodies.size(), 1u);
  EXPECT_EQ(s.bodies[0].top_left.h, 6);
  EXPECT_EQ(s.bodies[0].top_right.h, 10);
  EXPECT_EQ(s.bodies[0].bottom_left.z, 4);  // the layers beside which D holds soil
  ExpectExtent(SectionExtent(p, s.bodies, kInitialSectionExtent), 0, 21, 0, 10.5L);
  EXPECT_EQ(SectionBodies(p, TPlane::YZ).bodies[0].top_left.h, 4.5L);

  const TSoilDrawing soil = SoilDrawing(p);
  EXPECT_EQ(soil.error, "");
  EXPECT_EQ(soil.layer_lines, (std::vector<long double>{4, 10}));
  ASSERT_EQ(soil.texts.size(), 4u);
  EXPECT_EQ(soil.texts[1].text, "Shear Wave Velocity= 500; Poissons Ratio= 0.35");
  EXPECT_EQ(soil.texts[2].text, "depth= 4 - 10; Layer 2");
  EXPECT_EQ(soil.texts[3].text, "Shear Wave Velocity= 700; Poissons Ratio= 0.33");
}

TEST_F(ViewGeometry, HalfSpaceSoilStacksItsSideLayersAboveTheBase) {
  p.BaseZ = 2;
  p.BelowVs = 300;
  p.BelowPoisson = 0.3L;
  Fill(t.D1, {{1, 100, 17, 0.4L, 0.05L, 1}, {2, 120, 18, 0.45L, 0.05L, 1}});
  SectionBodies(p, TPlane::XZ);
  const TSoilDrawing soil = SoilDrawing(p);
  EXPECT_EQ(soil.ground, -1);  // 2 - (1 + 2)
  // The side layers are stacked upward from the base: the ground at -1 plus 1 puts the first
  // boundary at 0, and 2 more put the second at 2.
  EXPECT_EQ(soil.layer_lines, (std::vector<long double>{0, 2}));
  ASSERT_EQ(soil.texts.size(), 6u);
  EXPECT_EQ(soil.texts[0].text, "depth= 0 - 1; Layer 1");
  // As in the pile test, the name sits 5 % of the layer's thickness below its top: -1 + 0.05 × 1 =
  // -0.95.
  EXPECT_NEAR(soil.texts[0].depth, -0.95L, kTol);
  EXPECT_EQ(soil.texts[2].text, "depth= 1 - 3; Layer 2");
  EXPECT_EQ(soil.texts[3].text, "Shear Wave Velocity= 120; Poissons Ratio= 0.45");
  EXPECT_EQ(soil.texts[4].text, "Soil below the tip ");
  EXPECT_EQ(soil.texts[4].depth, 4);
  EXPECT_EQ(soil.texts[4].pixels, -20);
  EXPECT_EQ(soil.texts[5].text, "Shear Wave Velocity= 300; Poissons Ratio= 0.3");
  EXPECT_EQ(soil.texts[5].line, 1);
}

TEST_F(ViewGeometry, StratumSoilIsOneLayerDownToTheRock) {
  p.FoundationKeyword = "STRATUM";
  p.BaseZ = 3;
  p.EmbedmentDepth = 3;
  p.BedrockDepth = 30;
  p.BelowVs = 400;
  p.BelowPoisson = 0.33L;
  SectionBodies(p, TPlane::XZ);
  const TSoilDrawing soil = SoilDrawing(p);
  EXPECT_EQ(soil.ground, 3);
  // One layer from the ground at 3 down through the bedrock depth of 30 ends at 33, where the rock
  // text is placed.
  EXPECT_EQ(soil.layer_lines, (std::vector<long double>{33}));
  ASSERT_EQ(soil.texts.size(), 3u);
  EXPECT_EQ(soil.texts[0].text, "Layer thickness= 30; Layer 1");
  EXPECT_EQ(soil.texts[0].pixels, 20);
  EXPECT_EQ(soil.texts[1].text, "Shear Wave Velocity= 400; Poissons Ratio= 0.33");
  EXPECT_EQ(soil.texts[2].text, "Rock Layer ");
  EXPECT_EQ(soil.texts[2].depth, 33);
}

TEST_F(ViewGeometry, CellErrorsAreCollectedIntoOneMessage) {
  ThreePiles();
  t.PileData.SetRowCount(0);
  const TSectionBodies s = SectionBodies(p, TPlane::XZ);
  // The same missing-section error is reported once, not once for each of the three piles.
  EXPECT_EQ(s.error, "One or more Pile Types does not have any sections");  // once for three piles
  EXPECT_TRUE(s.bodies.empty());

  // Fewer pile sections than soil layers: the soil drawing stops at the missing section, and
  // the section names it with the bodies built.
  Fill(t.PileData, {{10, 0.5L, 0.5L, 0, 0, 0, 0}});
  const TSoilDrawing soil = SoilDrawing(p);
  EXPECT_EQ(soil.error, "One or more Pile Types does not have any sections");
  EXPECT_EQ(soil.layer_lines, (std::vector<long double>{10}));
  const TSectionBodies short_piles = SectionBodies(p, TPlane::XZ);
  EXPECT_EQ(short_piles.bodies.size(), 3u);
  EXPECT_EQ(short_piles.error, "One or more Pile Types does not have any sections");
}

TEST_F(ViewGeometry, NoSoilTableNoSection) {
  ThreePiles();
  t.D.SetRowCount(0);
  p.ElementDepth = 7;
  const TSectionBodies s = SectionBodies(p, TPlane::XZ);
  EXPECT_TRUE(s.bodies.empty());
  // Without soil rows no bodies are built and the element depth keeps its earlier value, so the
  // extent stays at the initial one.
  EXPECT_EQ(p.ElementDepth, 7);
  ExpectExtent(SectionExtent(p, s.bodies, kInitialSectionExtent), -10, 10, 0, 10);
}

TEST_F(ViewGeometry, TheBatteredExampleLeansItsCornerPile) {
  const auto read = app::TProgramData::CreateFromFile(tables, KORVAL_SOURCE_DIR "/examples/pile-group-battered.kvd");
  ASSERT_EQ(read.message, "");
  app::TProgramData& project = *read.project;
  const TSectionBodies xz = SectionBodies(project, TPlane::XZ);
  ASSERT_EQ(xz.error, "");
  ASSERT_EQ(xz.bodies.size(), 6u);
  EXPECT_EQ(project.ElementDepth, 15);
  // The expected lean uses 3.1415 for π; with the exact π it would differ by about 8e-6, far
  // beyond the 1e-9 tolerance.
  EXPECT_NEAR(xz.bodies[0].bottom_left.h - xz.bodies[0].top_left.h, 15 * std::sin(10 * 3.1415L / 180), 1e-9L);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(xz.bodies[k].bottom_left.h, xz.bodies[k].top_left.h) << k;
  EXPECT_EQ(SectionBodies(project, TPlane::YZ).bodies[0].bottom_left.h, -1.5L);
  EXPECT_EQ(PileCircles(project).circles.size(), 6u);
  EXPECT_EQ(SoilDrawing(project).layer_lines, (std::vector<long double>{3, 8, 15}));
}

}  // namespace
}  // namespace korval::views
