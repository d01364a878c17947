// The rigid-body transfer from the motion of the centre of gravity to the motion of a point
// below it (a footing's base centre or a pile head), shared by footings and pile groups.
#pragma once

#include "engine/numeric.hpp"

namespace korval::engine {

// T, t[row - 1][column - 1]: the identity with T(1,5) = -h, T(1,6) = y, T(2,4) = h,
// T(2,6) = -x, T(3,4) = -y, T(3,5) = x, so that the point moves by u + theta x (-x, -y, -h);
// h is the height of the centre of gravity above the point.
struct TransferMatrix {
  Real t[6][6] = {};
};

inline TransferMatrix transfer_matrix(Real x, Real y, Real h) {
  TransferMatrix m;
  for (int i = 0; i < 6; ++i) m.t[i][i] = 1;
  m.t[0][4] = -h;
  m.t[0][5] = y;
  m.t[1][3] = h;
  m.t[1][5] = -x;
  m.t[2][3] = -y;
  m.t[2][4] = x;
  return m;
}

}  // namespace korval::engine
