// What the single pile prepares once per run, and the tip springs: the cut-off frequencies of
// an end-bearing deposit, the element materials, the head-fixity rule, and the tip's rigid
// disc with its cut-off rules.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/impedance/pile_tip.hpp"
#include "engine/impedance/single_pile.hpp"
#include "pile_model.hpp"

namespace {

using namespace korval::engine;
using namespace korval::engine::testing;

// Two pile layers (4 m of Vs 100, nu 0.3; 6 m of Vs 200, nu 0.4) over stiff soil.
std::unique_ptr<InputModel> two_layer_pile() {
  auto in = pile_model(2);
  in->element[0].thickness = 4, in->layer[0].vs = 100, in->layer[0].poisson = 0.3f;
  in->element[1].thickness = 6, in->layer[1].vs = 200, in->layer[1].poisson = 0.4f;
  in->below.vs = 400;
  in->end_bearing = true;
  return in;
}

TEST(PilePreparation, CutOffFrequenciesOfAnEndBearingDeposit) {
  struct Case {
    const char* name;
    void (*change)(InputModel&);
    double shear, compression;  // rad/s
  };
  // Means over 10 m: Vs 160, nu 0.36; pi Vs / 2H = 8 pi, and sqrt(2 (1 - nu) / (1 - 2 nu)) = 2.
  // An embedded cap's side layer of 2 m (Vs 40, nu 0.12) joins them: over 12 m Vs 140, nu 0.32.
  const double eta036 = std::sqrt(2 * 0.64 / 0.28), eta032 = std::sqrt(2 * 0.68 / 0.36);
  const Case cases[] = {
      {"end-bearing", [](InputModel&) {}, 8 * kPi, 8 * kPi * eta036},
      {"floating", [](InputModel& in) { in.end_bearing = false; }, 0, 0},
      {"deposit as stiff as the soil below", [](InputModel& in) { in.below.vs = 160; }, 0, 0},
      {"embedded cap", [](InputModel& in) {
         in.embedded = true, in.side_layers = 1;
         in.side[0].thickness = 2, in.side[0].vs = 40, in.side[0].poisson = 0.12f;
       }, kPi * 140 / 24, kPi * 140 / 24 * eta032},
      {"side layers without embedment", [](InputModel& in) {
         in.side_layers = 1;
         in.side[0].thickness = 2, in.side[0].vs = 40;
       }, 8 * kPi, 8 * kPi * eta036},
      {"incompressible deposit", [](InputModel& in) { in.layer[0].poisson = in.layer[1].poisson = 0.5f; },
       8 * kPi, 8 * kPi * std::sqrt(2 * 0.501 / 0.002)},
      {"multilayer body", [](InputModel& in) { in.foundation = FoundationType::Multilayer; }, 8 * kPi,
       8 * kPi * eta036},
      {"footing", [](InputModel& in) { in.foundation = FoundationType::HalfSpace; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto in = two_layer_pile();
    c.change(*in);
    const CutOffFrequencies f = cut_off_frequencies(*in);
    EXPECT_NEAR(f.shear, c.shear, 2e-6 * c.shear);
    EXPECT_NEAR(f.compression, c.compression, 2e-5 * c.compression);
    PileRun run;
    prepare_pile_run(*in, run);
    EXPECT_EQ(run.cut.shear, f.shear);
    EXPECT_EQ(run.cut.compression, f.compression);
  }
}

// A multilayer body: its upper layer is the foundation's material, its lower layer the soil
// column with the modulus and damping ratios (in/out) of that layer.
TEST(PilePreparation, ElementMaterialsOfTheBodyAndTheSoilColumn) {
  auto in = two_layer_pile();
  in->foundation = FoundationType::Multilayer;
  in->adjacent_layers = 1;
  in->body = {10, 24, 0, 0.25f, 0.05f, 1.2f, 2.5e7f};
  in->layer[1].unit_weight = 18, in->layer[1].damping = 0.04f;
  in->layer[1].modulus_ratio = 2, in->layer[1].damping_ratio = 0.5f;
  for (Element& e : in->element) e = {0, 1, 1, 3.14f, 0.785f, 0.785f, 1.57f};
  PileRun run;
  prepare_pile_run(*in, run);

  const PileLayer& body = run.layer[0];
  const double gp = 2.5e7 / 2.5;
  EXPECT_NEAR(std::abs(body.axial_rigidity - 2.5e7 * 3.14 * Z(1, 0.05)), 0, 1e-6 * 2.5e7 * 3.14);
  EXPECT_NEAR(std::abs(body.torsional_rigidity - gp * 1.57 * Z(1, 0.05)), 0, 1e-6 * gp * 1.57);
  EXPECT_NEAR(body.shear_flexibility, 1.2 / (gp * 3.14), 1e-6 * body.shear_flexibility);
  EXPECT_NEAR(body.mass, 24 * 3.14 / 9.81, 1e-6);

  // The column: G_in = 2 G of the layer, D_in = 0.02, E_in = 2 G_in (1 + nu), the layer's weight.
  const PileLayer& column = run.layer[1];
  const double g = 18.0 * 200 * 200 / 9.81, gin = 2 * g, din = 0.02, ein = 2 * gin * 1.4;
  EXPECT_NEAR(column.soil_modulus, g, 1e-6 * g);
  EXPECT_NEAR(std::abs(column.bending_x - ein * 0.785 * Z(1, din)), 0, 1e-6 * ein);
  EXPECT_NEAR(std::abs(column.torsional_rigidity - gin * 1.57 * Z(1, din)), 0, 1e-6 * gin);
  EXPECT_NEAR(column.shear_flexibility, 1.2 / (gin * 3.14 * (1 + din * din)), 1e-6 * column.shear_flexibility);
  EXPECT_NEAR(column.rotary_y, 18 * 0.785 / 9.81, 1e-6);
  EXPECT_TRUE(run.circular);
  in->element[1].iy = 0.5f;
  prepare_pile_run(*in, run);
  EXPECT_FALSE(run.circular);
}

// Pinned heads take the fixed-head matrix only where the piles interact; a group whose soil has
// no velocity at the tips is summed, and its pinned heads stay pinned.
TEST(PilePreparation, PinnedHeadsUseTheFixedHeadMatrixOnlyWithInteractionInAGroup) {
  struct Case {
    FoundationType type;
    bool fixed, interaction;
    int piles;
    Real tip_velocity;
    bool expected;
  };
  const Case cases[] = {
      {FoundationType::Pile, true, false, 1, 200, true},   {FoundationType::Pile, false, false, 1, 200, false},
      {FoundationType::Pile, false, false, 4, 200, false}, {FoundationType::Pile, false, true, 1, 200, false},
      {FoundationType::Pile, false, true, 4, 200, true},   {FoundationType::Pile, false, true, 4, 0, false},
      {FoundationType::Multilayer, false, false, 1, 0, true},
  };
  for (const Case& c : cases) {
    auto in = std::make_unique<InputModel>();
    in->foundation = c.type, in->fixed_head = c.fixed, in->interaction = c.interaction, in->piles = c.piles;
    in->tip_velocity = c.tip_velocity;
    EXPECT_EQ(uses_fixed_head_matrix(*in), c.expected) << "fixed " << c.fixed << ", interaction " << c.interaction
                                                       << ", piles " << c.piles << ", tip velocity " << c.tip_velocity;
  }
}

// The tip is the rigid disc of its radius on the soil below: statically 4 G r / (1 - nu)
// vertically, 8 G r / (2 - nu) horizontally, 8 G r^3 / (3 (1 - nu)) in rocking and 16 G r^3 / 3
// in torsion. Below the cut-off frequencies the vertical (and with shear the horizontal)
// spring keeps only the material damping of its static value; rotation and torsion always
// radiate.
TEST(PileTip, RigidDiscWithItsCutOffRules) {
  SoilLayer below;
  below.vs = 300, below.unit_weight = 20, below.poisson = 0.3f, below.damping = 0.05f;
  const double g = 20.0 * 300 * 300 / 9.81, r = 0.4, nu = 0.3;
  const TipSprings s = tip_springs(below, g, 0.4f, 1e-3f, {});
  EXPECT_NEAR(s.vertical.real(), 4 * g * r / (1 - nu), 1e-5 * g);
  EXPECT_NEAR(s.horizontal.real(), 8 * g * r / (2 - nu), 1e-5 * g);
  EXPECT_NEAR(s.rocking.real(), 8 * g * r * r * r / (3 * (1 - nu)), 1e-5 * g * r * r * r);
  EXPECT_NEAR(s.torsion.real(), 16 * g * r * r * r / 3, 1e-5 * g * r * r * r);

  const Real omega = 200;  // a0 = 0.27: radiation well above the material damping
  const TipSprings free = tip_springs(below, g, 0.4f, omega, {});
  const TipSprings compression = tip_springs(below, g, 0.4f, omega, {false, true});
  const TipSprings both = tip_springs(below, g, 0.4f, omega, {true, true});
  EXPECT_EQ(compression.vertical.real(), free.vertical.real());
  EXPECT_NEAR(compression.vertical.imag(), 0.05 * 4 * g * r / (1 - nu), 1e-4 * g);
  EXPECT_GT(free.vertical.imag(), 2 * compression.vertical.imag());
  EXPECT_EQ(compression.horizontal, free.horizontal);
  EXPECT_EQ(both.horizontal.real(), free.horizontal.real());
  EXPECT_NEAR(both.horizontal.imag(), 0.05 * 8 * g * r / (2 - nu), 1e-4 * g);
  for (const TipSprings& t : {compression, both}) {
    EXPECT_EQ(t.rocking, free.rocking);
    EXPECT_EQ(t.torsion, free.torsion);
  }

  below.vs = 0;
  const TipSprings none = tip_springs(below, 0, 0.4f, omega, {});
  EXPECT_EQ(none.vertical, Z(0));
  EXPECT_EQ(none.rocking, Z(0));
}

}  // namespace
