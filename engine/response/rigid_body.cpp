/*
 * Turns a base impedance into the rigid body's matrices at the centre of gravity: the transfer T^T
 * Kb T, the damping reduction, the reported constants and D = K - omega^2 M for the response
 * solvers.
 */
#include "engine/response/rigid_body.hpp"

#include <cmath>

#include "engine/impedance/transfer.hpp"

namespace korval::engine {

Matrix6 transfer_to_centre_of_gravity(const Matrix6& kb, Real x, Real y, Real h) {
  const TransferMatrix tm = transfer_matrix(x, y, h);
  const auto& t = tm.t;

  // Matrices are indexed from 1 through operator(), while the transfer rows t are 0-based, hence l
  // - 1 and j - 1.
  Matrix6 kt;  // Kb T
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) {
      Cplx s{};
      for (int l = 1; l <= 6; ++l) s += kb(i, l) * t[l - 1][j - 1];
      kt(i, j) = s;
    }
  Matrix6 k;  // T^T (Kb T)
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) {
      Cplx s{};
      for (int l = 1; l <= 6; ++l) s += t[l - 1][i - 1] * kt(l, j);
      k(i, j) = s;
    }
  return k;
}

void reduce_damping(Matrix6& k) {
  // Only the damping is scaled, each imaginary part by 0.7; the real stiffness stays as it is.
  for (Cplx& c : k.a) c.imag(c.imag() * kDampingReduction);
}

StiffnessConstants stiffness_constants(const Matrix6& k, Real omega) {
  StiffnessConstants c;
  c.KXX = k(1, 1).real();
  c.KYY = k(2, 2).real();
  c.KWW = k(3, 3).real();
  c.KPPX = k(4, 4).real();
  c.KPPY = k(5, 5).real();
  c.KZT = k(6, 6).real();
  c.KXP = k(2, 4).real();
  c.KYP = k(5, 1).real();
  c.CXX = k(1, 1).imag() / omega;
  c.CYY = k(2, 2).imag() / omega;
  c.CWW = k(3, 3).imag() / omega;
  c.CPPX = std::fabs(k(4, 4).imag() / omega);
  c.CPPY = std::fabs(k(5, 5).imag() / omega);
  c.CZT = k(6, 6).imag() / omega;
  c.CXP = k(2, 4).imag() / omega;
  c.CYP = k(5, 1).imag() / omega;
  return c;
}

Matrix6 dynamic_stiffness(const Matrix6& k, const MassProperties& mass, Real omega) {
  const Real w2 = omega * omega;
  Matrix6 d = k;
  // With omega = 10 rad/s and M = 100, each translation diagonal drops by 10000.
  d(1, 1) -= w2 * mass.M;
  d(2, 2) -= w2 * mass.M;
  d(3, 3) -= w2 * mass.M;
  d(4, 4) -= w2 * mass.IX;
  d(5, 5) -= w2 * mass.IY;
  d(6, 6) -= w2 * mass.IZ;
  // The products of inertia enter M with a minus sign, so D gains w2 times them.
  d(4, 5) += w2 * mass.IXY;
  d(5, 4) += w2 * mass.IXY;
  d(4, 6) += w2 * mass.IXZ;
  d(6, 4) += w2 * mass.IXZ;
  d(5, 6) += w2 * mass.IYZ;
  d(6, 5) += w2 * mass.IYZ;
  return d;
}

}  // namespace korval::engine
