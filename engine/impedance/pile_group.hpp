// The cap impedance of a pile group whose piles act independently: each pile head matrix
// rotated into cap axes when the pile is battered, moved to the centre of gravity and summed.
#pragma once

#include "engine/model.hpp"
#include "engine/numeric.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

// True when the piles of the group interact: INTERACTION in a group of more than one pile on
// soil with a tip velocity. Otherwise their head matrices are summed.
bool group_interaction(const InputModel& in);

// Direction cosines of a pile's axes, r[row][column] = cos(angle between global axis `row`
// (X, Y, Z) and the pile's local axis `column` (x, y, z = pile axis)).
struct DirectionCosines {
  Real r[3][3];
};

DirectionCosines direction_cosines(const Pile& pile);

// True when the pile's axis leaves the vertical: BATTERED is on and the angle between the
// global Z axis and the pile axis is not 0.
bool is_battered(const InputModel& in, const Pile& pile);

// The head matrix of a pile in cap axes: every 3 x 3 block B of the vertical pile's matrix
// kp becomes R B R^T.
Matrix6 pile_in_cap_axes(const Matrix6& kp, const DirectionCosines& cosines);

// The geometry of a group without interaction, prepared once per run. The cap matrix is
// sum_i S_i^T Kp S_i, with S_i the batter rotation followed by the transfer of pile i to the
// centre of gravity; it is linear in Kp, so the run keeps the weights
// w(ij, lm) = sum_i S_i(l, i) S_i(m, j), and each frequency costs 36 x 36 products whatever
// the number of piles.
struct PileGroupSum {
  Real w[36][36];  // [entry (i, j) of the cap matrix][entry (l, m) of Kp], column-major pairs
};

// Pile i takes the place of the base centre of a footing, with the same signs (x_i, y_i as
// read), and H is the height of the centre of gravity above the pile heads.
void prepare_group_sum(const InputModel& in, PileGroupSum& group);

// The cap impedance matrix at the centre of gravity from the pile head matrix kp of one
// vertical pile (all piles share it). Nothing is allocated.
Matrix6 cap_matrix(const PileGroupSum& group, const Matrix6& kp);

}  // namespace korval::engine
