// The rigid footing or pile cap with six degrees of freedom at its centre of gravity:
// transfer of the base impedances, damping reduction, the stiffness and damping constants,
// and the dynamic stiffness. Fixed 6 x 6 matrices; nothing is allocated.
#pragma once

#include "engine/model.hpp"
#include "engine/numeric.hpp"

namespace korval::engine {

// Stiffness constants (real parts) and damping constants (imaginary parts / omega) of the
// impedance matrix at the centre of gravity, named as in the report.
struct StiffnessConstants {
  Real KXX, KYY, KWW, KPPX, KPPY, KZT, KXP, KYP;
  Real CXX, CYY, CWW, CPPX, CPPY, CZT, CXP, CYP;
};

// K = T^T Kb T: the impedance matrix at the centre of gravity, which lies at plan position
// x, y and height h above the base centre. T maps the centre-of-gravity motion to the base
// motion, u_base = u + theta x (-x, -y, -h).
Matrix6 transfer_to_centre_of_gravity(const Matrix6& kb, Real x, Real y, Real h);

// The system's own reduction of the radiation and material damping of the foundation.
inline constexpr Real kDampingReduction = 0.7f;

// Multiplies the imaginary part of every entry of K by kDampingReduction, as if the damping of
// the soil had been reduced before the transfer: a symmetric K stays symmetric and its damping
// part stays positive definite, so the response agrees with the printed constants.
void reduce_damping(Matrix6& k);

// The constants at circular frequency omega > 0 (rad/s): KXX = Re K(1,1), KYY = Re K(2,2),
// KWW = Re K(3,3), KPPX = Re K(4,4), KPPY = Re K(5,5), KZT = Re K(6,6), KXP = Re K(2,4),
// KYP = Re K(5,1); the C constants are Im / omega of the same entries, CPPX and CPPY taken
// as absolute values.
StiffnessConstants stiffness_constants(const Matrix6& k, Real omega);

// Dynamic stiffness D = K - omega^2 M, with the mass matrix at the centre of gravity:
// M on the translations, IX, IY, IZ on the rotations, -IXY, -IXZ, -IYZ off the diagonal.
Matrix6 dynamic_stiffness(const Matrix6& k, const MassProperties& mass, Real omega);

}  // namespace korval::engine
