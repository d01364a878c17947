// Interaction factors of pile pairs against values worked from the fitted curves, by hand or in
// double precision, and the dynamic factors against the properties their construction promises:
// continuity where the fits join, the decay beyond the fitted range, and the spacing and angle
// rules of the pair data.
#include "engine/impedance/pile_interaction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <memory>

#include "engine/input/derived.hpp"
#include "engine/run_state.hpp"
#include "interaction_fixture.hpp"

namespace {

using namespace korval::engine;

using korval::engine::testing::two_layer_pile;

TEST(InteractionParameters, FromTheLayersAndTheSoilBelow) {
  auto in = two_layer_pile();
  const InteractionParameters p = interaction_parameters(*in);
  EXPECT_FLOAT_EQ(p.diameter, 0.5f);
  EXPECT_FLOAT_EQ(p.slenderness, 20);
  EXPECT_FLOAT_EQ(p.soil_modulus, 164000);
  EXPECT_FLOAT_EQ(p.soil_poisson, 0.4f);
  EXPECT_NEAR(p.stiffness_ratio, 182.92683f, 2e-3f);
  EXPECT_NEAR(p.base_ratio, 2.8536585f, 1e-6f);
  EXPECT_NEAR(p.flexibility, 125.0f, 1e-3f);
  EXPECT_EQ(p.free_length, 0);
  EXPECT_FLOAT_EQ(p.taper, 1);

  // A first layer without soil is a free length; a thinner last section tapers the pile; no
  // soil at all makes the ratios unbounded.
  in->layer[0].vs = 0;
  in->element[1].radius_x = in->element[1].radius_y = 0.125f;
  const InteractionParameters free = interaction_parameters(*in);
  EXPECT_FLOAT_EQ(free.free_length, 8);
  EXPECT_FLOAT_EQ(free.taper, 0.5f);
  in->layer[1].vs = 0;
  in->tip_velocity = 0;
  const InteractionParameters none = interaction_parameters(*in);
  EXPECT_EQ(none.stiffness_ratio, 1e8f);
  EXPECT_EQ(none.base_ratio, 1e8f);
  EXPECT_EQ(none.flexibility, 1e8f);
}

// Each case worked by hand from the curve table: the curve values B, Eb' and T, the base weight
// rho, the interpolation in L/d and the Poisson correction.
TEST(StaticFactors, VerticalAgainstTheCurvesByHand) {
  struct Case {
    const char* name;
    Real spacing, slenderness, stiffness, base, poisson, taper, expected;
  } cases[] = {
      // lambda = 3: u = 0, B = 0.72 - 0.244 ln 3; nu_s = 0.5 cancels the correction.
      {"L/d 10, S 3, floating", 3, 10, 1000, 1, 0.5f, 1, 0.451939f},
      // q = 0.05, u = 1: B far = (4.63 - 0.97) 0.05 (1 - (0.535 - 0.118)).
      {"L/d 100, S 20, far form", 20, 100, 100, 1, 0.5f, 1, 0.106689f},
      // Curve 10: e = 0.1, rho = 0.8 -> 0.117131; curve 25: e = 0.28, rho = 1 -> Eb' = 0.068251;
      // halfway, times 1 + (sqrt 2 - 1) 0.16 (0.5 - 0.3).
      {"L/d 17.5 between 10 and 25, end-bearing", 2, 17.5f, 1000, 100, 0.3f, 1, 0.093920f},
      // lambda = 4: u = -1, v clamped to 1, e = 0.41 (4 - 4) = 0; T = 1 + (0.37 - 0.201875) 0.5,
      // rho = 0.5: alpha = T B / 2 with B = (0.638 - 0.154 ln 4) 1.216.
      {"L/d 50, S 4, stiff pile, tapered", 4, 50, 1e4f, 10, 0.5f, 1.5f, 0.279800f},
      // The other forms of the table, each evaluated from it in double precision.
      {"L/d 25, S 15: far form, end-bearing", 15, 25, 300, 20, 0.35f, 1, 0.078102f},
      {"L/d 50, S 12: far form, stiff pile", 12, 50, 5000, 3, 0.4f, 1, 0.259974f},
      {"L/d 100, S 6: near form, stiff pile", 6, 100, 3000, 1, 0.3f, 1, 0.399511f},
      {"L/d 10, S 14: far form, taper beyond 2", 14, 10, 200, 1, 0.45f, 3.5f, 0.231748f},
      {"L/d 70, S 7: between 50 and 100, tapered, end-bearing", 7, 70, 50, 8, 0.25f, 1.6f, 0.252350f},
      {"L/d 30, S 2.5: between 25 and 50, soft pile", 2.5f, 30, 30, 0.5f, 0.4f, 1, 0.321410f},
  };
  for (const Case& c : cases) {
    InteractionParameters p;
    p.slenderness = c.slenderness;
    p.stiffness_ratio = c.stiffness;
    p.base_ratio = c.base;
    p.soil_poisson = c.poisson;
    p.taper = c.taper;
    EXPECT_NEAR(static_vertical_factor(c.spacing, p), c.expected, 2e-6f) << c.name;
  }
  InteractionParameters p;
  p.slenderness = 20, p.stiffness_ratio = 1000, p.base_ratio = 1, p.taper = 1;
  EXPECT_EQ(static_vertical_factor(0, p), 1);
}

TEST(StaticFactors, LateralAgainstTheFitsByHand) {
  const Real kr = 1000;
  const LateralFactors near = static_lateral_factors(3, kr, 0);
  const Real along[3] = {0.35634523f, 0.16110220f, 0.069253934f};
  const Real across[3] = {0.20401797f, 0.066306416f, 0.027322335f};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(near.along[k], along[k], 2e-7f) << "k " << k + 1;
    EXPECT_NEAR(near.across[k], across[k], 2e-7f) << "k " << k + 1;
  }
  // Beyond S = 5 the first factor decays as 1/S from its value at 5; the others keep their fit.
  const LateralFactors far = static_lateral_factors(10, kr, 0);
  EXPECT_NEAR(far.along[0], 0.12302705f, 2e-7f);
  EXPECT_NEAR(far.across[0], 0.066485843f, 2e-7f);
  EXPECT_NEAR(far.along[1], 0.043107144f, 2e-7f);
  // A free length of two diameters takes a quarter off every factor.
  EXPECT_NEAR(static_lateral_factors(3, kr, 2).along[0], 0.26725892f, 2e-7f);
  const LateralFactors same_place = static_lateral_factors(0, kr, 2);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(same_place.along[k] + same_place.across[k], 2);
}

LateralFactors unit_lateral() {
  LateralFactors f;
  for (int k = 0; k < 3; ++k) f.along[k] = f.across[k] = 1;
  return f;
}

// The seven dynamic curves with unit static factors: vertical, then k = 1, 2, 3 along the pair and
// across it.
std::array<Cplx, 7> all_dynamic_curves(Real a0, Real s) {
  const DynamicCurves c = dynamic_curves(a0);
  Cplx along[3], across[3];
  dynamic_lateral_factors(c, s, unit_lateral(), along, across);
  return {dynamic_vertical_factor(c, s, 1), along[0], along[1], along[2], across[0], across[1], across[2]};
}

// At the fitted spacings every curve is its own fit: the amplitude polynomial and the phase
// function of the table, minus the phase offset. Each value evaluated from the table in double
// precision; a0 = 0.2, 0.7 and 0.95 reach every piece of the phase functions.
TEST(DynamicFactors, AtTheFittedSpacingsAgainstTheTable) {
  struct Case {
    Real s, a0;
    Cplx expected[7];
  } cases[] = {
      {2, 0.2f, {{0.833611f, -0.408453f}, {1.059743f, -0.150098f}, {1.173965f, -0.025397f}, {1.124210f, -0.038598f},
                 {1.027850f, -0.340048f}, {1.233050f, -0.095418f}, {1.281513f, -0.103824f}}},
      {2, 0.7f, {{0.229969f, -0.806122f}, {0.869233f, -0.705362f}, {1.223083f, -0.782199f}, {1.157665f, -0.772726f},
                 {0.322426f, -1.196146f}, {0.753025f, -1.624255f}, {0.723718f, -1.714710f}}},
      {2, 0.95f, {{-0.122135f, -0.824268f}, {0.624019f, -0.876687f}, {0.824830f, -1.120683f}, {0.772328f, -1.068061f},
                 {-0.294961f, -1.255764f}, {-0.209396f, -1.760522f}, {-0.306941f, -1.755260f}}},
      {5, 0.2f, {{0.377261f, -0.789039f}, {0.910337f, -0.502414f}, {1.259819f, -0.274044f}, {1.275522f, -0.228934f},
                 {0.617953f, -0.781121f}, {1.396078f, -0.756944f}, {1.440054f, -0.547374f}}},
      {5, 0.7f, {{-0.668183f, 0.231528f}, {-0.387603f, -0.960648f}, {-0.317826f, -1.807652f}, {-0.168318f, -1.806394f},
                 {-1.621415f, 0.333588f}, {-3.928571f, 0.342007f}, {-4.021767f, -0.081161f}}},
      {5, 0.95f, {{-0.042233f, 0.677692f}, {-0.735907f, -0.366708f}, {-1.394043f, -0.778609f}, {-1.241319f, -0.950013f},
                 {-0.260666f, 1.767902f}, {-0.474993f, 4.342108f}, {-0.737170f, 4.334094f}}},
      {10, 0.2f, {{-0.555631f, -0.714146f}, {0.460002f, -0.770023f}, {1.295378f, -0.812740f}, {1.387778f, -0.519197f},
                 {-0.332438f, -0.938883f}, {0.506695f, -1.547814f}, {0.829277f, -1.183597f}}},
      {10, 0.7f, {{0.443627f, -0.547522f}, {-0.540869f, 0.518003f}, {-2.346875f, 1.032735f}, {-2.500778f, 0.021401f},
                 {1.485563f, -0.730321f}, {6.383442f, -0.314605f}, {5.871841f, 0.948470f}}},
      {10, 0.95f, {{-0.610309f, 0.119431f}, {0.185288f, 0.301832f}, {0.785276f, 1.178306f}, {0.301807f, 1.960127f},
                 {-1.663696f, -0.652336f}, {-5.428224f, -4.125258f}, {-5.022974f, -4.766813f}}},
  };
  for (const Case& c : cases) {
    const std::array<Cplx, 7> got = all_dynamic_curves(c.a0, c.s);
    for (int k = 0; k < 7; ++k)
      EXPECT_LE(std::abs(got[k] - c.expected[k]), 2e-6f * std::max(1.0f, std::abs(c.expected[k])))
          << "S " << c.s << " a0 " << c.a0 << " curve " << k << ": " << got[k];
  }
}

// The fits are pieced together at S = 5 (and 10 for the vertical amplitude and alpha_1), at the
// breaks of the phase functions and at a0 = 1; the factors may change slope there but must not
// jump: the step across a joint is no larger than the steps beside it.
TEST(DynamicFactors, ContinuousWhereTheFitsJoin) {
  auto all = all_dynamic_curves;
  struct Joint {
    Real a0, s;
    bool in_spacing;
  } joints[] = {{0.1f, 5, true},   {0.7f, 5, true},    {0.3f, 10, true},  {1.4f, 10, true},  {0.25f, 3, false},
                {0.25f, 7, false}, {0.5f, 8, false},   {0.6f, 10, false}, {0.9f, 10, false}, {1, 4, false},
                {1, 12, false},    {0.25f, 12, false}, {0.5f, 2, false}};
  const Real eps = 1e-4f;
  for (const Joint& j : joints) {
    std::array<Cplx, 7> at[4];
    for (int p = 0; p < 4; ++p) {
      const Real step = (2 * p - 3) * eps;  // -3, -1, +1, +3 eps
      at[p] = j.in_spacing ? all(j.a0, j.s + step) : all(j.a0 + step, j.s);
    }
    for (int k = 0; k < 7; ++k) {
      const Real beside = std::max(std::abs(at[1][k] - at[0][k]), std::abs(at[3][k] - at[2][k]));
      EXPECT_LE(std::abs(at[2][k] - at[1][k]), 1.5f * beside + 1e-6f)
          << "a0 " << j.a0 << " S " << j.s << " curve " << k;
    }
  }
}

TEST(DynamicFactors, BeyondTheFittedRange) {
  // Above S = 10 the vertical amplitude is exp(-0.05 S a) and the phase goes on along its line
  // through the values at 5 and 10.
  const DynamicCurves c = dynamic_curves(0.4f);
  const Cplx v20 = dynamic_vertical_factor(c, 20, 0.5f);
  EXPECT_NEAR(std::abs(v20), 0.5f * std::exp(-0.05f * 20 * 0.4f), 1e-6f);
  const Real phase5 = std::arg(dynamic_vertical_factor(c, 5, 1)), phase10 = std::arg(dynamic_vertical_factor(c, 10, 1));
  const Real phase20 = std::arg(v20);
  EXPECT_NEAR(std::remainder(phase20 - (phase10 + 2 * (phase10 - phase5)), 6.2831853f), 0, 1e-5f);

  // Beyond a0 = 1 the curves stay at a = 1; the amplitude decays and the phase grows with a0 - 1.
  const Real s = 3, past = 0.5f;
  const DynamicCurves at1 = dynamic_curves(1), at15 = dynamic_curves(1 + past);
  const Cplx vertical = dynamic_vertical_factor(at15, s, 1) / dynamic_vertical_factor(at1, s, 1);
  EXPECT_NEAR(std::abs(vertical - std::polar(std::exp(-0.05f * s * past), -s * past)), 0, 1e-5f);
  Cplx along1[3], across1[3], along15[3], across15[3];
  dynamic_lateral_factors(at1, s, unit_lateral(), along1, across1);
  dynamic_lateral_factors(at15, s, unit_lateral(), along15, across15);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(std::abs(along15[k] / along1[k] - std::polar(std::exp(-0.05f * 0.56f * s * past), -0.554f * s * past)),
                0, 1e-5f);
    EXPECT_NEAR(std::abs(across15[k] / across1[k] - std::polar(std::exp(-0.05f * s * past), -s * past)), 0, 1e-5f);
  }
  // Only alpha_1 decays with the spacing beyond 10, over and above its value at 10.
  Cplx along20[3], across20[3], along10[3], across10[3];
  dynamic_lateral_factors(c, 20, unit_lateral(), along20, across20);
  dynamic_lateral_factors(c, 10, unit_lateral(), along10, across10);
  EXPECT_NEAR(std::abs(along20[0]) / std::abs(along10[0]), std::exp(-0.05f * 0.56f * 10 * 0.4f), 1e-6f);
  EXPECT_NEAR(std::abs(across20[0]) / std::abs(across10[0]), std::exp(-0.05f * 10 * 0.4f), 1e-6f);
  EXPECT_NEAR(std::abs(along20[1]), std::abs(along10[1]), 1e-6f);
}

// At zero frequency the dynamic factors keep the static amplitude; only the fitted phase
// offsets remain, which is the jump at the switch.
TEST(DynamicFactors, AtZeroFrequencyOnlyThePhaseOffsetsRemain) {
  const DynamicCurves c = dynamic_curves(0);
  EXPECT_NEAR(std::abs(dynamic_vertical_factor(c, 4, 0.3f) - std::polar(0.3f, 0.0936f)), 0, 1e-7f);
  LateralFactors f = static_lateral_factors(4, 500, 0);
  Cplx along[3], across[3];
  dynamic_lateral_factors(c, 4, f, along, across);
  const Real offset[3] = {0.0757f, 0.05157f, 0.02596f};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(std::abs(along[k] - std::polar(f.along[k], offset[k])), 0, 1e-7f);
    EXPECT_NEAR(std::abs(across[k] - std::polar(f.across[k], offset[k])), 0, 1e-7f);
  }
}

// Spacing and angle of a pair, pairs of one spacing sharing its factors, and the batter shift of
// a pile's interaction position to a third of its length.
TEST(PairData, SpacingAngleAndBatter) {
  auto in = two_layer_pile();
  in->interaction = true;
  in->piles = 3;
  in->pile[0] = {-1, 0};
  in->pile[1] = {1, 0};
  in->pile[2] = {1, 1.5f};
  PairTable table;
  const InteractionParameters p = interaction_parameters(*in);
  prepare_pairs(*in, p, table);
  ASSERT_EQ(table.pairs.size(), 3u);
  auto spacing = [&](int pair) { return table.spacings[table.pairs[pair].spacing]; };
  // Along x: the x direction takes the factors along the pair, the y direction those across.
  EXPECT_FLOAT_EQ(spacing(0).spacing, 4);
  EXPECT_EQ(table.pairs[0].cos2, 1);
  EXPECT_EQ(table.pairs[0].sin2, 0);
  EXPECT_FLOAT_EQ(spacing(0).vertical, static_vertical_factor(4, p));
  // (0, 2): 3-4-5 triangle, spacing 2.5 m; (1, 2) along y.
  EXPECT_FLOAT_EQ(spacing(1).spacing, 5);
  EXPECT_NEAR(table.pairs[1].cos2, 0.64f, 1e-6f);
  EXPECT_NEAR(table.pairs[1].sin2, 0.36f, 1e-6f);
  EXPECT_FLOAT_EQ(spacing(2).spacing, 3);
  EXPECT_NEAR(table.pairs[2].cos2, 0, 1e-7f);
  EXPECT_NEAR(table.pairs[2].sin2, 1, 1e-7f);
  ASSERT_EQ(table.spacings.size(), 3u);
  in->pile[2] = {-1, 2};  // 2 m from pile 0 as pile 1 is: one spacing for both pairs
  prepare_pairs(*in, p, table);
  ASSERT_EQ(table.spacings.size(), 2u);
  EXPECT_EQ(table.pairs[0].spacing, table.pairs[1].spacing);
  EXPECT_NEAR(table.pairs[1].sin2, 1, 1e-7f);  // the pair (0, 2) along y
  in->pile[2] = {1, 1.5f};

  // Piles 0 and 1 battered apart by 10 degrees in the XZ plane: each moves L/3 tan 10 outwards.
  in->battered = true;
  set_batter_angles(in->pile[0], BatterPlane::XZ, -10);
  set_batter_angles(in->pile[1], BatterPlane::XZ, 10);
  set_batter_angles(in->pile[2], BatterPlane::XZ, 0);
  prepare_pairs(*in, p, table);
  const Real shift = 10.0f / 3 * std::tan(10 * 3.1415927f / 180);
  EXPECT_NEAR(spacing(0).spacing, (2 + 2 * shift) / 0.5f, 1e-5f);
  EXPECT_NEAR(spacing(2).spacing * 0.5f, std::hypot(shift, 1.5f), 1e-6f);
  // A pile battered in the YZ plane moves along y.
  set_batter_angles(in->pile[2], BatterPlane::YZ, 10);
  EXPECT_NEAR(interaction_position(*in, in->pile[2]).y, 1.5f + shift, 1e-6f);
  EXPECT_EQ(interaction_position(*in, in->pile[2]).x, 1);
}

}  // namespace
