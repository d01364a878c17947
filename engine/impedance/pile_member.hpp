// A pile (or the body of a multilayer foundation with the soil column below it) as a chain of
// elements, one per soil layer, with springs at its tip, condensed to impedances of its head.
#pragma once

#include "engine/impedance/pile_elements.hpp"

namespace korval::engine {

// One element of the member with its layer's soil springs per unit length.
struct MemberElement {
  double length = 0;
  CplxD axial_rigidity, torsional_rigidity, bending_rigidity;  // EA*, GJ*, EI*
  double shear_flexibility = 0;                                // kappa / (G A)
  double mass = 0, rotary_inertia = 0, polar_inertia = 0;      // per length
  CplxD ku, kw, kpsi, keta;  // soil: horizontal, vertical, rotational, torsional springs
};

// Springs of the soil below the tip: vertical, horizontal, rotational and torsional.
struct TipSprings {
  CplxD vertical, horizontal, rocking, torsion;
};

// Head impedances: vertical, torsional; horizontal with the head rotation held, rocking with
// the head displacement held, and their coupling (the head moment of a unit displacement, in
// the element's sign convention: negative for an ordinary pile).
struct HeadImpedances {
  CplxD vertical, torsion, horizontal, rocking, coupling;
};

// Which of the three uncoupled problems to condense; the others are left untouched.
enum MemberProblem : unsigned { kAxialProblem = 1, kTorsionProblem = 2, kLateralProblem = 4 };

// Condenses the n elements (top first, 1 <= n) on their tip springs to the head at circular
// frequency omega, with the static axial compression N in every element. The elimination runs
// from the tip to the head; a zero or non-finite pivot, or a non-finite head value, ends it.
// Returns nullptr on success, otherwise a short text for the report saying why the head
// impedances could not be computed. Nothing is allocated.
const char* condense_member(const MemberElement* elements, int n, const TipSprings& tip,
                            double axial_force, double omega, unsigned problems, HeadImpedances& head);

}  // namespace korval::engine
