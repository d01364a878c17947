// The pile as a chain of elements condensed to its head: exact static limits (bars in series,
// the long beam on an elastic foundation), the exactness of the element stiffnesses (a layer
// cut in two condenses to the same head), and zero pivots reported instead of passed on.
#include "engine/impedance/pile_member.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace {

using namespace korval::engine;
using Z = std::complex<double>;

constexpr unsigned kAll = kAxialProblem | kTorsionProblem | kLateralProblem;

// A 0.5 m concrete pile element with its layer's springs.
MemberElement concrete(double length, Z ku, Z kw, Z kpsi, Z keta) {
  MemberElement e;
  e.length = length;
  e.axial_rigidity = Z(3.0e7 * 0.196, 3.0e7 * 0.196 * 0.02);
  e.torsional_rigidity = Z(1.25e7 * 6.1e-3, 1.25e7 * 6.1e-3 * 0.02);
  e.bending_rigidity = Z(3.0e7 * 3.07e-3, 3.0e7 * 3.07e-3 * 0.02);
  e.shear_flexibility = 1.2 / (1.25e7 * 0.196);
  e.mass = 0.48, e.rotary_inertia = 7.5e-3, e.polar_inertia = 1.5e-2;
  e.ku = ku, e.kw = kw, e.kpsi = kpsi, e.keta = keta;
  return e;
}

TEST(PileMember, PileWithoutSoilIsItsSectionsInSeriesWithTheTipSpring) {
  MemberElement e[3] = {concrete(2, 0, 0, 0, 0), concrete(5, 0, 0, 0, 0), concrete(3, 0, 0, 0, 0)};
  e[1].axial_rigidity *= 0.5;
  e[2].torsional_rigidity *= 2.0;
  for (MemberElement& m : e) m.mass = m.polar_inertia = 0;  // static
  const TipSprings tip{Z(8.0e5, 4.0e4), 0.0, 0.0, Z(3.0e4, 1.0e3)};
  HeadImpedances head;
  ASSERT_EQ(condense_member(e, 3, tip, 0, 20, kAxialProblem | kTorsionProblem, head), nullptr);
  Z axial = 1.0 / tip.vertical, torsion = 1.0 / tip.torsion;
  for (const MemberElement& m : e) axial += m.length / m.axial_rigidity, torsion += m.length / m.torsional_rigidity;
  EXPECT_LT(std::abs(head.vertical - 1.0 / axial), 1e-12 * std::abs(head.vertical));
  EXPECT_LT(std::abs(head.torsion - 1.0 / torsion), 1e-12 * std::abs(head.torsion));
}

// A long pile in uniform soil with a constant spring k: the semi-infinite beam on an elastic
// foundation, beta = (k / 4EI)^(1/4): fixed head 4 EI beta^3, head rotation 2 EI beta,
// coupling -2 EI beta^2. With a steel pipe in stiff soil the layers are many decay lengths
// long, beyond the range where the hyperbolic functions of single precision are finite.
TEST(PileMember, LongPileIsTheBeamOnAnElasticFoundation) {
  struct Case {
    const char* name;
    double ei, k, layer;
    int layers;
  };
  const Case cases[] = {
      {"concrete pile in clay, 20 layers of 1.5 m", 9.2e4, 2.0e4, 1.5, 20},
      {"steel pipe in dense sand, 5 layers of 6 m", 2.5e3, 3.0e6, 6, 5},
      {"steel pipe in dense sand, one layer of 800 m", 2.5e3, 3.0e6, 800, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemberElement e[20];
    for (int j = 0; j < c.layers; ++j) {
      e[j] = concrete(c.layer, c.k, 0, 0, 0);
      e[j].bending_rigidity = c.ei;
      e[j].shear_flexibility = e[j].mass = e[j].rotary_inertia = 0;
    }
    HeadImpedances head;
    ASSERT_EQ(condense_member(e, c.layers, TipSprings{}, 0, 1e-3, kLateralProblem, head), nullptr);
    const double beta = std::pow(c.k / (4 * c.ei), 0.25);
    EXPECT_NEAR(head.horizontal.real(), 4 * c.ei * beta * beta * beta, 1e-9 * 4 * c.ei * beta * beta * beta);
    EXPECT_NEAR(head.rocking.real(), 2 * c.ei * beta, 1e-9 * 2 * c.ei * beta);
    EXPECT_NEAR(head.coupling.real(), -2 * c.ei * beta * beta, 1e-9 * 2 * c.ei * beta * beta);
    EXPECT_LT(std::abs(head.horizontal.imag()) + std::abs(head.coupling.imag()), 1e-9 * head.horizontal.real());
  }
}

// The element stiffnesses are exact: a layer cut in two gives the same head, at any frequency,
// with damping, soil, axial force and tip springs.
TEST(PileMember, LayerCutInTwoCondensesToTheSameHead) {
  const TipSprings tip{Z(6.0e5, 9.0e4), Z(4.0e5, 7.0e4), Z(2.0e4, 1.0e3), Z(9.0e3, 5.0e2)};
  for (double omega : {0.5, 60.0, 900.0})
    for (double n : {0.0, 1.5e3}) {
      SCOPED_TRACE("omega " + std::to_string(omega) + ", N " + std::to_string(n));
      const MemberElement top = concrete(3, Z(3.0e4, 6.0e3), Z(5.0e4, 9.0e3), Z(1.0e3, 1.0e2), Z(2.0e3, 3.0e2));
      const MemberElement bottom = concrete(7, Z(8.0e4, 2.0e4), Z(9.0e4, 3.0e4), Z(2.0e3, 2.0e2), Z(4.0e3, 6.0e2));
      MemberElement whole[2] = {top, bottom}, cut[3] = {top, bottom, bottom};
      cut[1].length = 2.5, cut[2].length = 4.5;
      HeadImpedances a, b;
      ASSERT_EQ(condense_member(whole, 2, tip, n, omega, kAll, a), nullptr);
      ASSERT_EQ(condense_member(cut, 3, tip, n, omega, kAll, b), nullptr);
      const Z av[] = {a.vertical, a.torsion, a.horizontal, a.rocking, a.coupling};
      const Z bv[] = {b.vertical, b.torsion, b.horizontal, b.rocking, b.coupling};
      for (int i = 0; i < 5; ++i) EXPECT_LT(std::abs(av[i] - bv[i]), 1e-9 * std::abs(av[i])) << "value " << i;
    }
}

TEST(PileMember, SingularElementIsReportedNotPassedOn) {
  // An element without rigidity in the middle of the pile: no stiffness reaches the head.
  for (unsigned problem : {kAxialProblem, kTorsionProblem, kLateralProblem}) {
    SCOPED_TRACE("problem " + std::to_string(problem));
    MemberElement e[3] = {concrete(4, 0, 0, 0, 0), concrete(4, 0, 0, 0, 0), concrete(4, 0, 0, 0, 0)};
    e[1].axial_rigidity = e[1].torsional_rigidity = e[1].bending_rigidity = 0;
    HeadImpedances head;
    const Z untouched(7, 7);
    head.vertical = head.torsion = head.horizontal = untouched;
    EXPECT_NE(condense_member(e, 3, TipSprings{}, 0, 10, problem, head), nullptr);
    EXPECT_EQ(head.vertical, untouched);
    EXPECT_EQ(head.torsion, untouched);
    EXPECT_EQ(head.horizontal, untouched);
  }
}

}  // namespace
