/*
 * Sums one pile's head matrix over a group of piles that do not interact. prepare_group_sum runs
 * once and folds every pile's map S, from cap motion at the centre of gravity to head motion, into
 * a 36 x 36 weight table; for a battered pile S is also rotated into the pile's axes. cap_matrix
 * then applies that table to the single head matrix kp at each frequency, giving the sum over
 * piles of S^T kp S.
 */
#include "engine/impedance/pile_group.hpp"

#include <cmath>

#include "engine/impedance/transfer.hpp"

namespace korval::engine {
namespace {

// The value of pi with which batter angles in degrees become direction cosines; the system's own.
constexpr Real kPi = 3.1415927f;

}  // namespace

bool group_interaction(const InputModel& in) { return in.interaction && in.piles > 1 && in.tip_velocity != 0; }

DirectionCosines direction_cosines(const Pile& pile) {
  DirectionCosines c;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c.r[i][j] = std::cos(kPi * pile.angle[i][j] / 180.0f);
  return c;
}

// A pile whose angle[2][2] is zero counts as vertical even when the model's battered flag is set.
bool is_battered(const InputModel& in, const Pile& pile) { return in.battered && pile.angle[2][2] != 0; }

Matrix6 pile_in_cap_axes(const Matrix6& kp, const DirectionCosines& cosines) {
  const auto& r = cosines.r;
  Matrix6 k;
  for (int bi = 0; bi < 6; bi += 3)
    for (int bj = 0; bj < 6; bj += 3)
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
          Cplx s{};
          for (int l = 0; l < 3; ++l)
            for (int m = 0; m < 3; ++m) s += r[a][l] * kp(bi + l + 1, bj + m + 1) * r[b][m];
          k(bi + a + 1, bj + b + 1) = s;
        }
  return k;
}

void prepare_group_sum(const InputModel& in, PileGroupSum& group) {
  // Summed in double over the piles and rounded to Real once at the end.
  double w[36][36] = {};
  for (int p = 0; p < in.piles; ++p) {
    const Pile& pile = in.pile[p];
    const TransferMatrix tm = transfer_matrix(pile.x, pile.y, in.cg_h);
    // S = Tb T: the pile head motion in the pile's own axes, Tb holding R^T in both
    // diagonal blocks (the identity for a vertical pile).
    double s[6][6];
    if (is_battered(in, pile)) {
      const DirectionCosines c = direction_cosines(pile);
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
          const int block = i / 3 * 3;
          double v = 0;
          for (int l = 0; l < 3; ++l) v += double{c.r[l][i - block]} * tm.t[block + l][j];
          s[i][j] = v;
        }
    } else {
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) s[i][j] = tm.t[i][j];
    }
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int l = 0; l < 6; ++l)
          for (int m = 0; m < 6; ++m) w[i + 6 * j][l + 6 * m] += s[l][i] * s[m][j];
  }
  for (int e = 0; e < 36; ++e)
    for (int f = 0; f < 36; ++f) group.w[e][f] = static_cast<Real>(w[e][f]);
}

Matrix6 cap_matrix(const PileGroupSum& group, const Matrix6& kp) {
  Matrix6 k;
  for (int e = 0; e < 36; ++e) {
    Cplx s{};
    // One 36 x 36 complex product per frequency, whatever the number of piles.
    for (int f = 0; f < 36; ++f) s += group.w[e][f] * kp.a[f];
    k.a[e] = s;
  }
  return k;
}

}  // namespace korval::engine
