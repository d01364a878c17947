// Exact frequency-dependent stiffness matrices of one uniform element of a pile (or of the body
// of a multilayer foundation) embedded in a soil layer: the axial or torsional bar and the
// lateral beam-column. The element's soil acts as springs per unit length.
//
// The elements are evaluated in double precision and in a scaled form: the trigonometric and
// hyperbolic functions of the wave numbers grow like e^|Im(lambda h)|, which overflows single
// precision for slender elements in stiff soil (|Im(lambda h)| > 88); only their ratios enter
// the stiffness, and these are formed from functions scaled by e^-|Im(lambda h)|. Nothing is
// allocated.
#pragma once

#include <complex>

namespace korval::engine {

using CplxD = std::complex<double>;

// Bar in extension or torsion: end forces (k11 w_top + k12 w_bottom, k12 w_top + k11 w_bottom)
// for end displacements (or twists) w_top, w_bottom.
struct BarElement {
  CplxD k11, k12;
};

// rigidity: EA* (force) or GJ* (force length^2), complex with the material damping;
// inertia: mass per length (or polar mass moment per length); spring: the soil's spring per
// length; omega in rad/s; length > 0. A bar without inertia and springs gives the static
// rigidity / length.
BarElement bar_element(CplxD rigidity, double inertia, CplxD spring, double omega, double length);

// Beam-column with bending, shear deformation, distributed mass, rotary inertia, soil springs
// against translation and rotation, and the static axial compression N.
struct BeamColumn {
  CplxD bending;             // EI*, force length^2, complex with the material damping
  double shear_flexibility;  // s = kappa / (G A), 1 / force; 0 neglects shear deformation
  double mass;               // per length
  double rotary_inertia;     // mass moment of the section per length
  CplxD lateral_spring;      // k_u, force / length^2
  CplxD rotational_spring;   // k_psi, force
  double axial_force;        // N, compression positive
  double length;
};

// Element matrix in the order top displacement, top rotation, bottom displacement, bottom
// rotation; the rotation is positive when the displacement decreases with depth. Symmetric.
// For N = 0 it is the exact dynamic stiffness of a Timoshenko beam on the springs; with N it
// carries no end forces under a rigid translation when there is no soil and no mass.
// Without soil, inertia and N it is the static Timoshenko beam.
struct LateralElement {
  CplxD k[4][4];
};

LateralElement lateral_element(const BeamColumn& b, double omega);

}  // namespace korval::engine
