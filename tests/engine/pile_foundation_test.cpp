// A pile foundation from the head matrix of its single pile to the cap: a lone pile below the
// centre of gravity is the pile itself, and identical vertical piles add up as a rigid cap's
// statics say: n times the vertical stiffness, rocking gaining the vertical stiffness times
// the squared distances, torsion the horizontal stiffness times the polar sum. An embedded cap
// gains the matrix of its side layers with the cut-off flags of the deposit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/impedance/side_layers.hpp"
#include "engine/input/derived.hpp"
#include "engine/response/foundation_impedance.hpp"
#include "engine/response/rigid_body.hpp"
#include "input_harness.hpp"
#include "run_harness.hpp"

namespace korval::engine {
namespace {

double relative_error(Cplx actual, Cplx expected) {
  return std::abs(std::complex<double>(actual) - std::complex<double>(expected)) / std::abs(std::complex<double>(expected));
}

TEST(PileFoundation, IdenticalVerticalPilesAddUpAtTheCap) {
  testing::ReadResult read = testing::read_project(testing::example("single-pile.kvd"));
  InputModel& in = read.state->in;
  ASSERT_EQ(in.foundation, FoundationType::Pile);
  ASSERT_EQ(in.piles, 1);
  scale_weak_zones(in);
  auto run = std::make_unique<ImpedanceRun>();
  prepare_impedance(in, *run);

  for (const Real omega : {0.5f, 30.0f, 150.0f}) {
    SCOPED_TRACE("omega " + std::to_string(omega));
    Matrix6 head;
    ASSERT_TRUE(pile_head_matrix(in, run->pile, omega, head).ok);
    const Real H = in.cg_h;
    ASSERT_GT(H, 0);

    in.cg_h = 0;
    prepare_impedance(in, *run);
    Matrix6 lone;
    ASSERT_EQ(foundation_impedance(in, *run, omega, lone), nullptr);
    for (int e = 0; e < 36; ++e) EXPECT_EQ(lone.a[e], head.a[e]) << "entry " << e;

    // Four piles at (+-a, +-b), the centre of gravity H above their heads.
    in.cg_h = H;
    const Real a = 1.8f, b = 1.1f;
    const Real xs[4] = {-a, a, -a, a}, ys[4] = {-b, -b, b, b};
    in.piles = 4;
    for (int p = 0; p < 4; ++p) {
      in.pile[p].x = xs[p];
      in.pile[p].y = ys[p];
    }
    prepare_impedance(in, *run);
    Matrix6 cap;
    ASSERT_EQ(foundation_impedance(in, *run, omega, cap), nullptr);
    const Matrix6 one = transfer_to_centre_of_gravity(head, 0, 0, H);  // one pile below the centre
    const Cplx kv = head(3, 3), kh = head(1, 1);
    EXPECT_LT(relative_error(cap(3, 3), 4.0f * kv), 1e-6);
    EXPECT_LT(relative_error(cap(1, 1), 4.0f * kh), 1e-6);
    EXPECT_LT(relative_error(cap(4, 4), 4.0f * one(4, 4) + 4.0f * b * b * kv), 1e-5);
    EXPECT_LT(relative_error(cap(5, 5), 4.0f * one(5, 5) + 4.0f * a * a * kv), 1e-5);
    EXPECT_LT(relative_error(cap(6, 6), 4.0f * one(6, 6) + 4.0f * (a * a + b * b) * kh), 1e-5);
    EXPECT_LT(relative_error(cap(1, 5), 4.0f * one(1, 5)), 1e-5);
    EXPECT_LT(std::abs(cap(3, 4)) + std::abs(cap(3, 5)) + std::abs(cap(1, 6)), 1e-6 * std::abs(kv))
        << "a symmetric layout couples neither the vertical nor the torsion with the rest";

    in.piles = 1;
    in.pile[0] = Pile{};
    prepare_impedance(in, *run);
  }
}

// Interaction needs a group and a tip velocity: one pile, or soil without a velocity at the
// tips, gives the sum of independent piles, the head matrix being the same.
TEST(PileFoundation, InteractionNeedsAGroupAndATipVelocity) {
  testing::ReadResult read = testing::read_project(testing::example("pile-group.kvd"));
  InputModel& in = read.state->in;
  ASSERT_TRUE(in.interaction);
  ASSERT_GT(in.piles, 1);
  scale_weak_zones(in);
  const Real omega = 40;
  auto cap = [&](bool interaction, Real tip_velocity, int piles) {
    in.interaction = interaction, in.tip_velocity = tip_velocity, in.piles = piles;
    auto run = std::make_unique<ImpedanceRun>();
    prepare_impedance(in, *run);
    Matrix6 k;
    EXPECT_EQ(foundation_impedance(in, *run, omega, k), nullptr);
    return k;
  };
  const Real vs = in.tip_velocity;
  const int n = in.piles;
  const Matrix6 independent = cap(false, vs, n), without_tip_velocity = cap(true, 0, n);
  const Matrix6 interacting = cap(true, vs, n);
  const Matrix6 lone = cap(false, vs, 1), lone_with_interaction = cap(true, vs, 1);
  for (int e = 0; e < 36; ++e) {
    EXPECT_EQ(without_tip_velocity.a[e], independent.a[e]) << "entry " << e;
    EXPECT_EQ(lone_with_interaction.a[e], lone.a[e]) << "entry " << e;
  }
  EXPECT_GT(std::abs(interacting(3, 3) - independent(3, 3)), 0.05f * std::abs(independent(3, 3)));
}

// The embedded cap of the interacting example on end-bearing piles, and the same cap on the
// same piles without its side layers (their cut-off frequencies kept: the side layers belong to
// the deposit whether or not they touch the cap), at circular frequency omega.
struct CapPair {
  Matrix6 embedded, bare;
};

CapPair embedded_and_bare(InputModel& in, Real omega) {
  CapPair pair;
  auto run = std::make_unique<ImpedanceRun>();
  prepare_impedance(in, *run);
  EXPECT_EQ(foundation_impedance(in, *run, omega, pair.embedded), nullptr);
  const CutOffFrequencies cut = run->pile.cut;
  in.embedded = false;
  prepare_impedance(in, *run);
  run->pile.cut = cut;
  EXPECT_EQ(foundation_impedance(in, *run, omega, pair.bare), nullptr);
  in.embedded = true;
  return pair;
}

Matrix6 difference(const Matrix6& a, const Matrix6& b) {
  Matrix6 d;
  for (int e = 0; e < 36; ++e) d.a[e] = a.a[e] - b.a[e];
  return d;
}

double largest(const Matrix6& k) {
  double m = 0;
  for (const Cplx& c : k.a) m = std::max(m, double(std::abs(c)));
  return m;
}

std::string end_bearing_example(const std::string& side_layers) {
  std::string text = testing::example("pile-group.kvd");
  text.replace(text.find("FLOATING"), 8, "END-BEARING");
  const std::size_t from = text.find("EMBEDDED"), to = text.find("LOAD", from);
  return text.replace(from, to - from, side_layers);
}

// The side layer of the example, 1.2 m of soil with Vs = 120 m/s, unit weight 17, nu = 0.4 and
// D = 0.05 under a 6 m square cap with the centre of gravity 1.2 m above the heads, in three
// layers of 4, 5 and 6 m (Vs 150, 200, 250; nu 0.4, 0.4, 0.35) on soil with Vs = 300. The
// deposit's means, H = 16.2 m, Vs = 3244 / 16.2 = 200.25 m/s, nu = 6.18 / 16.2, give the cut-off
// frequencies omega_s = pi Vs / (2 H) = 19.42 rad/s and omega_p = omega_s sqrt(2 (1 - nu) /
// (1 - 2 nu)) = 44.36 rad/s. Below, between and above them the cap gains exactly the side-layer
// matrix of those flags. At 8 and 60 rad/s its entries are checked against the closed-form
// plane-strain reactions evaluated in 30 digits with the Bessel functions of a multiprecision
// library (a0 = omega r0 / Vs with r0 = 6 / sqrt(pi); below the cut-offs the horizontal damping
// is D Re Su(0.3) and the vertical D Re Sw(0.05)); the rocking entry is G h (rx^2 Spsi + Su
// (h^2/3 + e^2 - e h)) with e = H = h.
TEST(PileFoundation, EmbeddedCapGainsItsSideLayers) {
  testing::ReadResult read =
      testing::read_project(end_bearing_example("EMBEDDED\r\n1\r\n1 1.2 120 17 0.4 0.05\r\n"));
  InputModel& in = read.state->in;
  ASSERT_TRUE(in.embedded && in.end_bearing && in.interaction);
  scale_weak_zones(in);

  const double depth = 16.2, vs = 3244 / depth, nu = 6.18 / depth;
  const double shear = std::acos(-1.0) * vs / (2 * depth), compression = shear * std::sqrt(2 * (1 - nu) / (1 - 2 * nu));
  const CutOffFrequencies cut = cut_off_frequencies(in);
  EXPECT_NEAR(cut.shear, shear, 1e-5 * shear);
  EXPECT_NEAR(cut.compression, compression, 1e-5 * compression);

  using Z = std::complex<double>;
  struct Entry {
    int i, j;
    Z value;
  };
  struct Case {
    Real omega;
    CutOffFlags flags;
    std::vector<Entry> closed_form;
  } cases[] = {
      {8, {true, true},
       {{1, 1, {111409.648, 5570.48242}}, {3, 3, {64366.3064, 2381.87433}}, {1, 5, {-66845.789, -3342.28945}},
        {5, 5, {1069128.65, 137684.124}}, {6, 6, {4239886.25, 380449.697}}}},
      {30, {false, true}, {}},
      {60, {false, false},
       {{1, 1, {96689.3553, 544886.036}}, {3, 3, {80692.2825, 333590.429}}, {1, 5, {-58013.6132, -326931.621}},
        {5, 5, {656024.763, 2006521.0}}, {6, 6, {3427809.97, 3600380.52}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("omega " + std::to_string(c.omega));
    const CapPair cap = embedded_and_bare(in, c.omega);
    const Matrix6 added = difference(cap.embedded, cap.bare);
    const Matrix6 side = side_layer_matrix({in.side, 1}, in.radii, in.g, c.omega, 0, 0, 1.2f, c.flags);
    const double scale = largest(cap.embedded);
    for (int e = 0; e < 36; ++e) EXPECT_LE(std::abs(added.a[e] - side.a[e]), 1e-6 * scale) << "entry " << e;
    // The flags matter here: the other choice would change the horizontal and vertical damping.
    const Matrix6 other = side_layer_matrix({in.side, 1}, in.radii, in.g, c.omega, 0, 0, 1.2f,
                                            {!c.flags.shear, !c.flags.compression});
    EXPECT_GT(std::abs(other(1, 1).imag() - side(1, 1).imag()) + std::abs(other(3, 3).imag() - side(3, 3).imag()),
              0.1 * (std::abs(side(1, 1).imag()) + std::abs(side(3, 3).imag())));
    for (const Entry& x : c.closed_form)
      EXPECT_LT(std::abs(Z(added(x.i, x.j)) - x.value), 1e-4 * std::abs(x.value)) << x.i << "," << x.j;
    EXPECT_EQ(added(2, 4), -added(1, 5));
  }
}

// With SIDE-CAP the side layers carry weakened zones, whose thickness ratios are taken of the
// cap's translation radius; a side layer without thickness or without velocity adds nothing
// (the one without velocity still counts in the deposit's means, which both caps share here).
TEST(PileFoundation, SideCapWeakZonesEnterAndEmptyLayersAddNothing) {
  testing::ReadResult read = testing::read_project(end_bearing_example(
      "SIDE-CAP\r\nEMBEDDED=3\r\n1 1.2 120 17 0.4 0.05 0.5 0.4 0.1 0.2\r\n2 0 150 17 0.4 0.05 0.5 0.4 0.1 0.2\r\n"
      "3 0.5 0 17 0.4 0.05 0.5 0.4 0.1 0.2\r\n"));
  InputModel& in = read.state->in;
  ASSERT_TRUE(in.embedded && in.side_cap);
  ASSERT_EQ(in.side_layers, 3);
  scale_weak_zones(in);
  const CutOffFrequencies cut = cut_off_frequencies(in);

  SoilLayer weak;
  weak.thickness = 1.2f, weak.vs = 120, weak.unit_weight = 17, weak.poisson = 0.4f, weak.damping = 0.05f;
  weak.weak = {0.5f, 0.4f, 0.1f, 0.2f * std::sqrt(36 / 3.14159f)};
  SoilLayer plain = weak;
  plain.weak = {1, 0.4f, 0.05f, 0};
  for (const Real omega : {8.0f, 30.0f, 60.0f}) {
    SCOPED_TRACE("omega " + std::to_string(omega));
    const CapPair cap = embedded_and_bare(in, omega);
    const Matrix6 added = difference(cap.embedded, cap.bare);
    const CutOffFlags flags{omega <= cut.shear, omega <= cut.compression};
    const Matrix6 side = side_layer_matrix({&weak, 1}, in.radii, in.g, omega, 0, 0, 1.2f, flags);
    const double scale = largest(cap.embedded);
    for (int e = 0; e < 36; ++e) EXPECT_LE(std::abs(added.a[e] - side.a[e]), 1e-6 * scale) << "entry " << e;
    // The weakened zone changes the reactions markedly.
    const Matrix6 unweakened = side_layer_matrix({&plain, 1}, in.radii, in.g, omega, 0, 0, 1.2f, flags);
    EXPECT_GT(largest(difference(side, unweakened)), 0.05 * largest(unweakened));
  }
}

}  // namespace
}  // namespace korval::engine
