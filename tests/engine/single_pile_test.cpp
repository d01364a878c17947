// The single pile in layered soil and its head matrix: exact static limits of a pile without
// soil, the semi-infinite bar in stiff soil, symmetry of circular sections, the effect of the
// axial force, the cut-off of radiation, pinned heads, and failures reported with a reason.
#include "engine/impedance/single_pile.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>

#include "engine/impedance/side_reaction.hpp"
#include "pile_model.hpp"

namespace {

using namespace korval::engine;
using namespace korval::engine::testing;

// A 0.6 m concrete pile, 12 m long in three layers of 4 m (Vs 120, 180, 250 m/s), over stiffer
// soil, SI units (kN, m).
std::unique_ptr<InputModel> concrete_pile() {
  auto in = pile_model(3);
  in->body = {12, 24, 0, 0.25f, 0.02f, 1.2f, 3.0e7f};
  const Real r = 0.3f, area = static_cast<Real>(kPi) * r * r, inertia = area * r * r / 4;
  const Real vs[3] = {120, 180, 250}, weight[3] = {18, 19, 20}, nu[3] = {0.4f, 0.35f, 0.3f};
  for (int j = 0; j < 3; ++j) {
    in->element[j] = {4, r, r, area, inertia, inertia, 2 * inertia};
    SoilLayer& l = in->layer[j];
    l.vs = vs[j], l.unit_weight = weight[j], l.poisson = nu[j], l.damping = 0.05f;
    l.weak = {1, nu[j], 0.05f, 0};
  }
  in->below.vs = 400, in->below.unit_weight = 21, in->below.poisson = 0.3f, in->below.damping = 0.03f;
  return in;
}

Matrix6 head_matrix(const InputModel& in, Real omega) {
  PileRun run;
  prepare_pile_run(in, run);
  Matrix6 k;
  const PileHeadResult r = pile_head_matrix(in, run, omega, k);
  EXPECT_TRUE(r.ok) << (r.reason ? r.reason : "");
  for (const Cplx& v : k.a) EXPECT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag()));
  return k;
}

// Without soil a pile stands on its tip springs alone; statically its vertical and torsional
// head stiffnesses are the pile's L/EA (L/GJ) in series with the rigid disc of the tip,
// 4 G r / (1 - nu) and 16 G r^3 / 3.
TEST(SinglePile, PileWithoutSoilIsThePileInSeriesWithItsTipSprings) {
  auto in = concrete_pile();
  for (int j = 0; j < 3; ++j) in->layer[j].vs = 0;
  in->body.damping = 0, in->below.damping = 0;
  in->element[1].area *= 0.5f;  // a weaker middle length
  in->element[2].torsion *= 2;
  const Matrix6 k = head_matrix(*in, 0.01f);
  const double e = 3.0e7, gp = e / 2.5, r = 0.3, gb = 21.0 * 400 * 400 / 9.81;
  double axial = (1 - 0.3) / (4 * gb * r), torsion = 3 / (16 * gb * r * r * r);
  for (int j = 0; j < 3; ++j) {
    axial += 4 / (e * in->element[j].area);
    torsion += 4 / (gp * in->element[j].torsion);
  }
  EXPECT_NEAR(k(3, 3).real(), 1 / axial, 1e-5 / axial);
  EXPECT_NEAR(k(6, 6).real(), 1 / torsion, 1e-5 / torsion);
  EXPECT_NEAR(k(3, 3).imag(), 0, 1e-5 / axial);
}

// The torsion of a slender steel H-pile in stiff soil: the torsional wave number times the
// 6 m layer is about 250, far beyond the range of single-precision hyperbolic functions. The
// head is then the semi-infinite bar sqrt(GJ* k_eta) of the top layer.
TEST(SinglePile, SlenderPileInStiffSoilHasTheImpedanceOfTheSemiInfiniteBar) {
  auto in = concrete_pile();
  in->layers = 2;
  in->body = {12, 77, 0, 0.3f, 0.01f, 2.0f, 2.1e8f};
  for (int j = 0; j < 2; ++j) {
    in->element[j] = {6, 0.155f, 0.155f, 0.01f, 1.77e-4f, 5.9e-5f, 4.6e-7f};
    in->layer[j].vs = 350, in->layer[j].unit_weight = 20, in->layer[j].poisson = 0.3f;
  }
  const Real omega = 30;
  const Matrix6 k = head_matrix(*in, omega);

  const SoilLayer& l = in->layer[0];
  const Real r = 0.155f;
  const SideReactions s =
      side_reactions(omega * r / l.vs, l.poisson, l.damping, l.weak, EquivalentRadii{r, r, r, r}, {});
  const double gs = 20.0 * 350 * 350 / 9.81;
  const Z spring = gs * r * r * Z(s.eta) - 77 * 4.6e-7 / 9.81 * omega * omega;
  const Z gj = 2.1e8 / 2.6 * 4.6e-7 * Z(1, 0.01);
  const Z expected = std::sqrt(gj * spring);
  EXPECT_LT(std::abs(Z(k(6, 6)) - expected), 1e-5 * std::abs(expected)) << Z(k(6, 6)) << " against " << expected;
}

// Circular sections give equal x and y entries and (2,4) = -(1,5); swapping the sections of
// x and y swaps the entries of the two directions.
TEST(SinglePile, DirectionsFollowTheirSections) {
  auto in = concrete_pile();
  in->weak = true;
  in->layer[0].weak = {0.5f, 0.4f, 0.08f, 0.3f};  // a weakened zone round the top layer
  const Matrix6 c = head_matrix(*in, 25);
  EXPECT_EQ(c(1, 1), c(2, 2));
  EXPECT_EQ(c(4, 4), c(5, 5));
  EXPECT_EQ(c(2, 4), -c(1, 5));
  EXPECT_EQ(c(1, 5), c(5, 1));
  EXPECT_EQ(c(2, 4), c(4, 2));
  EXPECT_LT(c(1, 5).real(), 0);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      if (i != j && i + j != 6) {
        EXPECT_EQ(c(i, j), Cplx(0)) << i << "," << j;
      }

  auto wide = concrete_pile();
  for (int j = 0; j < 3; ++j) wide->element[j].radius_x = 0.45f, wide->element[j].ix *= 3;
  auto turned = concrete_pile();
  for (int j = 0; j < 3; ++j) turned->element[j].radius_y = 0.45f, turned->element[j].iy *= 3;
  const Matrix6 a = head_matrix(*wide, 25), b = head_matrix(*turned, 25);
  EXPECT_NE(a(1, 1), a(2, 2));
  EXPECT_EQ(a(1, 1), b(2, 2));
  EXPECT_EQ(a(5, 5), b(4, 4));
  EXPECT_EQ(a(1, 5), -b(2, 4));
  EXPECT_EQ(a(3, 3), b(3, 3));  // the mean radii and I_X of call 1 are not turned
}

TEST(SinglePile, AxialCompressionLowersTheRockingAndHorizontalImpedances) {
  auto in = concrete_pile();
  const Matrix6 free = head_matrix(*in, 20);
  in->body.static_load = 3000;
  const Matrix6 loaded = head_matrix(*in, 20);
  EXPECT_LT(loaded(5, 5).real(), 0.999f * free(5, 5).real());
  EXPECT_LT(loaded(1, 1).real(), free(1, 1).real());
  EXPECT_EQ(loaded(3, 3), free(3, 3));
}

// End-bearing piles in a deposit softer than the soil below lose their radiation damping
// below the deposit's cut-off frequencies; floating piles, and deposits as stiff as the soil
// below, never do.
TEST(SinglePile, OnlyEndBearingPilesInASofterDepositLoseRadiation) {
  auto floating = concrete_pile();
  auto bearing = concrete_pile();
  bearing->end_bearing = true;  // omega_s = pi 183 / 24 = 24 rad/s, omega_p about twice that
  const Matrix6 f = head_matrix(*floating, 15), b = head_matrix(*bearing, 15);
  EXPECT_LT(b(3, 3).imag(), 0.8f * f(3, 3).imag());
  EXPECT_LT(b(1, 1).imag(), 0.8f * f(1, 1).imag());
  EXPECT_EQ(head_matrix(*bearing, 60)(3, 3), head_matrix(*floating, 60)(3, 3));

  bearing->below.vs = 150;  // below the deposit's mean velocity
  const Matrix6 stiff = head_matrix(*bearing, 15);
  floating->below.vs = 150;
  EXPECT_EQ(stiff(3, 3), head_matrix(*floating, 15)(3, 3));
  EXPECT_EQ(stiff(1, 1), head_matrix(*floating, 15)(1, 1));
}

// A pinned single pile contributes only its pinned horizontal impedance Kuu - Kupsi^2/Kpsipsi
// besides the vertical and torsional ones; in an interacting group the fixed-head matrix is used.
TEST(SinglePile, PinnedHeads) {
  auto in = concrete_pile();
  const Matrix6 fixed = head_matrix(*in, 25);
  in->fixed_head = false;
  const Matrix6 pinned = head_matrix(*in, 25);
  const Z kuu = fixed(1, 1), kup = fixed(1, 5), kpp = fixed(5, 5);
  const Z expected = kuu - kup * kup / kpp;
  EXPECT_LT(std::abs(Z(pinned(1, 1)) - expected), 1e-5 * std::abs(expected));
  EXPECT_EQ(pinned(2, 2), pinned(1, 1));
  EXPECT_EQ(pinned(3, 3), fixed(3, 3));
  EXPECT_EQ(pinned(6, 6), fixed(6, 6));
  for (auto [i, j] : {std::pair{4, 4}, {5, 5}, {1, 5}, {5, 1}, {2, 4}, {4, 2}}) EXPECT_EQ(pinned(i, j), Cplx(0));

  PileRun run;
  prepare_pile_run(*in, run);
  SinglePileRecord rec{};
  ASSERT_TRUE(single_pile(*in, run, 25, PileSection::X, rec).ok);
  EXPECT_NEAR(rec.kpin, pinned(1, 1).real(), 1e-6f * pinned(1, 1).real());
  EXPECT_NEAR(rec.cpin * 25, pinned(1, 1).imag(), 1e-5f * pinned(1, 1).imag());
  EXPECT_EQ(rec.kuu, fixed(1, 1).real());
  EXPECT_EQ(rec.kup, fixed(1, 5).real());
  EXPECT_EQ(rec.kv, fixed(3, 3).real());
  EXPECT_NEAR(rec.cv * 25, fixed(3, 3).imag(), 1e-6f * fixed(3, 3).imag());

  in->interaction = true, in->piles = 2, in->tip_velocity = in->layer[in->layers - 1].vs;
  const Matrix6 group = head_matrix(*in, 25);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(group.a[i], fixed.a[i]);
}

// A layer of no thickness joins its nodes rigidly: the pile is the same without it.
TEST(SinglePile, LayerWithoutThicknessChangesNothing) {
  auto in = concrete_pile();
  const Matrix6 three = head_matrix(*in, 25);
  in->layers = 4;
  in->element[3] = in->element[2], in->layer[3] = in->layer[2];
  in->element[2] = in->element[1], in->layer[2] = in->layer[1];
  in->element[1].thickness = 0;
  in->layer[1].vs = 900;
  const Matrix6 four = head_matrix(*in, 25);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(four.a[i], three.a[i]) << i;
}

// Whatever the data, the head matrix is finite or refused with a reason, never non-finite
// numbers passed on as a result.
TEST(SinglePile, EveryInputGivesFiniteValuesOrAReason) {
  struct Case {
    const char* name;
    void (*change)(InputModel&);
  };
  const Case cases[] = {
      {"as given", [](InputModel&) {}},
      {"weightless pile", [](InputModel& in) { in.body.unit_weight = 0; }},
      {"weightless pile without soil", [](InputModel& in) {
         in.body.unit_weight = 0;
         for (int j = 0; j < 3; ++j) in.layer[j].vs = 0;
       }},
      {"no Young's modulus", [](InputModel& in) { in.body.young = 0; }},
      {"no moment of inertia", [](InputModel& in) { in.element[0].ix = in.element[0].iy = 0; }},
      {"no torsion constant", [](InputModel& in) { in.element[2].torsion = 0; }},
      {"no shear deformation", [](InputModel& in) { in.body.rigidity = 0; }},
      {"Poisson's ratio -1 of the pile", [](InputModel& in) { in.body.poisson = -1; }},
      {"axial force beyond buckling", [](InputModel& in) { in.body.static_load = 1e9f; }},
      {"axial tension", [](InputModel& in) { in.body.static_load = -5e4f; }},
      {"no damping anywhere", [](InputModel& in) {
         in.body.damping = in.below.damping = 0;
         for (int j = 0; j < 3; ++j) in.layer[j].damping = in.layer[j].weak.damping = 0;
       }},
      {"incompressible soil", [](InputModel& in) {
         for (int j = 0; j < 3; ++j) in.layer[j].poisson = 0.5f;
         in.below.poisson = 0.5f;
       }},
      {"nothing below the tip", [](InputModel& in) { in.below.vs = 0; }},
      {"free pile", [](InputModel& in) {
         in.below.vs = 0;
         for (int j = 0; j < 3; ++j) in.layer[j].vs = 0;
       }},
      {"pile without radius", [](InputModel& in) {
         for (int j = 0; j < 3; ++j) in.element[j].radius_x = in.element[j].radius_y = 0;
       }},
      {"kilometre layers", [](InputModel& in) { in.element[1].thickness = 1000; }},
      {"weak zones, end-bearing", [](InputModel& in) {
         in.end_bearing = true;
         for (int j = 0; j < 3; ++j) in.layer[j].weak = {0.2f, 0.45f, 0.1f, 0.5f};
       }},
  };
  for (const Case& c : cases)
    for (Real omega : {0.01f, 3.0f, 120.0f, 1e4f, 1e6f}) {
      SCOPED_TRACE(std::string(c.name) + ", omega " + std::to_string(omega));
      auto in = concrete_pile();
      c.change(*in);
      for (bool fixed : {true, false}) {
        in->fixed_head = fixed;
        PileRun run;
        prepare_pile_run(*in, run);
        Matrix6 k;
        const PileHeadResult r = pile_head_matrix(*in, run, omega, k);
        if (r.ok) {
          for (const Cplx& v : k.a) EXPECT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag()));
        } else {
          EXPECT_NE(r.reason, nullptr);
          for (const Cplx& v : k.a) EXPECT_EQ(v, Cplx(0));
        }
      }
    }
}

TEST(SinglePile, SingularPileIsReportedWithAReason) {
  auto in = concrete_pile();
  in->element[1].area = 0;  // no axial rigidity in the middle layer
  PileRun run;
  prepare_pile_run(*in, run);
  Matrix6 k;
  k(1, 1) = Cplx(5, 5);
  const PileHeadResult r = pile_head_matrix(*in, run, 20, k);
  EXPECT_FALSE(r.ok);
  ASSERT_NE(r.reason, nullptr);
  EXPECT_GT(std::string(r.reason).size(), 0u);
  for (const Cplx& v : k.a) EXPECT_EQ(v, Cplx(0));
}

}  // namespace
