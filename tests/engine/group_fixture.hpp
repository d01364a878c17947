// Pile groups with the structure of the interaction model for the group solver's tests: piles on
// a grid, each with the flexibility of a pile head, interaction factors that decay with the
// spacing ratio and turn in phase with the dimensionless frequency, and the transfer B of the
// cap's motions to the pile heads. Also the double-precision dense solve they are checked with.
#pragma once

#include <complex>
#include <vector>

#include "engine/impedance/group_flexibility.hpp"

namespace korval::test {

using engine::Cplx;
using engine::Real;

struct GroupCase {
  engine::GroupFlexibility f;
  std::vector<Real> b;  // n m x columns, column-major
  int columns = 3;
};

// nx x ny piles of diameter 0.6 m at `spacing` diameters; m = 1: the vertical direction
// (B columns: Z, rotations about X and Y), m = 2: the x direction of fixed heads (B columns: X,
// rotations about Y and Z); rotations scaled by the half-width of the group so that every
// entry of the cap stiffness has the unit of a force per length. a0 is the dimensionless
// frequency; every seventh pile is battered (its own block differs from the reference).
GroupCase grid_group(int nx, int ny, int m, double a0, double spacing = 3.0);

// B^T F^-1 B of the same model in double precision: F written out in double and solved by
// Gaussian elimination with partial pivoting.
std::vector<std::complex<double>> double_stiffness(const GroupCase& g);

// The largest difference between k (columns x columns) and the reference, over the largest
// modulus of the reference.
double relative_difference(const Cplx* k, const std::vector<std::complex<double>>& reference);

}  // namespace korval::test
