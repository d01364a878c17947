// Interaction factors of pile pairs against values worked by hand from the fitted curves, and the
// dynamic factors against the properties their construction promises: continuity where the fits
// join, the decay beyond the fitted range, and the spacing and angle rules of the pair data.
#include "engine/impedance/pile_interaction.hpp"

#include <gtest/gtest.h>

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

// The fits are pieced together at S = 5 (and 10 for the vertical amplitude and alpha_1), at the
// breaks of the phase functions and at a0 = 1; the factors may change slope there but must not
// jump: the step across a joint is no larger than the steps beside it.
TEST(DynamicFactors, ContinuousWhereTheFitsJoin) {
  auto all = [](Real a0, Real s) {
    const DynamicCurves c = dynamic_curves(a0);
    Cplx along[3], across[3];
    dynamic_lateral_factors(c, s, unit_lateral(), along, across);
    std::array<Cplx, 7> v = {dynamic_vertical_factor(c, s, 1), along[0], along[1], along[2], across[0], across[1],
                             across[2]};
    return v;
  };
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
