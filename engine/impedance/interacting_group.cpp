#include "engine/impedance/interacting_group.hpp"

#include <cmath>

#include "engine/impedance/complex_solvers.hpp"
#include "engine/impedance/transfer.hpp"

namespace korval::engine {
namespace {

enum { kVertical = 0, kLateralX = 1, kLateralY = 2 };

// The head motions each direction solves for, per pile, as degrees of freedom of the head
// matrix (1-based): settlement; displacement x and rotation about y; displacement y and rotation
// about x. Pinned heads keep only the displacements.
constexpr int kHeadMotions[3][2] = {{3, 0}, {1, 5}, {2, 4}};
// The cap motions that reach those head motions through T_i.
constexpr int kCapMotions[3][3] = {{3, 4, 5}, {1, 5, 6}, {2, 4, 6}};

bool finite(Cplx c) { return std::isfinite(c.real()) && std::isfinite(c.imag()); }

// The flexibility of a pile head, the inverse of its head matrix, by the pivoted 6 x 6 solver.
bool invert(const Matrix6& k, Matrix6& f) {
  Matrix6 a = k;
  f.clear();
  for (int i = 1; i <= 6; ++i) f(i, i) = 1;
  Real pivots[6];
  int ier = 0;
  LEQT1C(a.a, 6, 6, f.a, 6, 6, 0, pivots, ier);
  if (ier != 0) return false;
  for (const Cplx& c : f.a)
    if (!finite(c)) return false;
  return true;
}

// A pile's own packed block in one direction from its flexibility.
void own_block(const Matrix6& f, int direction, bool fixed, Cplx* block) {
  const int u = kHeadMotions[direction][0], r = kHeadMotions[direction][1];
  block[0] = f(u, u);
  if (direction != kVertical && fixed) {
    block[1] = f(u, r);
    block[2] = f(r, r);
  }
}

// Directional factors at the angle theta of the pair: along cos^2 theta + across sin^2 theta.
template <class T>
T at_angle(T along, T across, Real cos2, Real sin2) {
  return cos2 * along + sin2 * across;
}

}  // namespace

void InteractingGroup::prepare(const InputModel& in) {
  const int n = in.piles;
  params_ = interaction_parameters(in);
  prepare_pairs(in, params_, table_);
  dynamic_.assign(table_.spacings.size(), DynamicFactors{});
  batter_.assign(static_cast<std::size_t>(n), DirectionCosines{});
  battered_.assign(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i)
    if (is_battered(in, in.pile[i])) {
      battered_[i] = 1;
      batter_[i] = direction_cosines(in.pile[i]);
    }
  fixed_heads_ = in.fixed_head;
  static const char* const failures[3] = {
      "THE VERTICAL GROUP FLEXIBILITY MATRIX IS SINGULAR OR NOT FINITE",
      "THE LATERAL X GROUP FLEXIBILITY MATRIX IS SINGULAR OR NOT FINITE",
      "THE LATERAL Y GROUP FLEXIBILITY MATRIX IS SINGULAR OR NOT FINITE",
  };
  for (int d = 0; d < 3; ++d) {
    Direction& dir = direction_[d];
    const int m = d != kVertical && fixed_heads_ ? 2 : 1;
    dir.flexibility.resize(n, m);
    dir.solver.prepare(n, m);
    dir.failure = failures[d];
    for (int c = 0; c < 3; ++c) dir.cap_motion[c] = kCapMotions[d][c];
    // B: row (i, a) holds the entries of T_i's row for head motion a in the direction's columns.
    const int rows = n * m;
    dir.b.assign(static_cast<std::size_t>(rows) * 3, 0);
    for (int i = 0; i < n; ++i) {
      const TransferMatrix t = transfer_matrix(in.pile[i].x, in.pile[i].y, in.cg_h);
      for (int a = 0; a < m; ++a)
        for (int c = 0; c < 3; ++c)
          dir.b[static_cast<std::size_t>(i * m + a) + static_cast<std::size_t>(c) * rows] =
              t.t[kHeadMotions[d][a] - 1][kCapMotions[d][c] - 1];
    }
  }
  factors_ = Factors::None;
}

namespace {
// The factors of one spacing, static or dynamic.
Real vertical(const SpacingData& s) { return s.vertical; }
const Real* along(const SpacingData& s) { return s.lateral.along; }
const Real* across(const SpacingData& s) { return s.lateral.across; }
Cplx vertical(const InteractingGroup::DynamicFactors& f) { return f.vertical; }
const Cplx* along(const InteractingGroup::DynamicFactors& f) { return f.along; }
const Cplx* across(const InteractingGroup::DynamicFactors& f) { return f.across; }
}  // namespace

template <class Values>
void InteractingGroup::fill_direction(int d, const Values* values) {
  GroupFlexibility& g = direction_[d].flexibility;
  const long pairs = g.pairs();
  const int entries = d == kVertical ? 1 : GroupFlexibility::packed(g.per_pile);
  for (long p = 0; p < pairs; ++p) {
    const PairData& pair = table_.pairs[static_cast<std::size_t>(p)];
    const Values& v = values[pair.spacing];
    if (d == kVertical) {
      g.set_factor(p, 0, Cplx(vertical(v)));
      continue;
    }
    const Real c2 = d == kLateralX ? pair.cos2 : pair.sin2, s2 = d == kLateralX ? pair.sin2 : pair.cos2;
    const auto* a = along(v);
    const auto* b = across(v);
    for (int k = 0; k < entries; ++k) g.set_factor(p, k, Cplx(at_angle(a[k], b[k], c2, s2)));
  }
}

void InteractingGroup::fill_factors(int d, bool dynamic) {
  if (dynamic)
    fill_direction(d, dynamic_.data());
  else
    fill_direction(d, table_.spacings.data());
}

void InteractingGroup::dynamic_spacing_factors(Real omega) {
  const DynamicCurves curves = dynamic_curves(omega * params_.diameter / params_.tip_velocity);
  for (std::size_t c = 0; c < dynamic_.size(); ++c) {
    const SpacingData& d = table_.spacings[c];
    dynamic_[c].vertical = dynamic_vertical_factor(curves, d.spacing, d.vertical);
    dynamic_lateral_factors(curves, d.spacing, d.lateral, dynamic_[c].along, dynamic_[c].across);
  }
}

const char* InteractingGroup::cap_matrix(const Matrix6& kp, Real omega, Matrix6& k) {
  Matrix6 f;
  if (!invert(kp, f)) return "THE PILE HEAD MATRIX IS SINGULAR: NO PILE FLEXIBILITY";
  const int n = static_cast<int>(battered_.size());
  Cplx torsion{};
  for (int d = 0; d < 3; ++d) own_block(f, d, fixed_heads_, direction_[d].flexibility.reference);
  for (int i = 0; i < n; ++i) {
    const Matrix6* own = &f;
    Matrix6 rotated, fi;
    if (battered_[i]) {
      rotated = pile_in_cap_axes(kp, batter_[i]);
      if (!invert(rotated, fi)) return "THE HEAD MATRIX OF A BATTERED PILE IS SINGULAR: NO PILE FLEXIBILITY";
      own = &fi;
      torsion += rotated(6, 6);
    } else {
      torsion += kp(6, 6);
    }
    for (int d = 0; d < 3; ++d) {
      GroupFlexibility& g = direction_[d].flexibility;
      own_block(*own, d, fixed_heads_, &g.own[static_cast<std::size_t>(i) * GroupFlexibility::packed(g.per_pile)]);
    }
  }

  // The static factors stay in place for every frequency at or below the limit; the dynamic ones
  // change with each frequency. Solutions of earlier frequencies do not carry over the jump.
  const Factors wanted = static_factors_hold(omega) ? Factors::Static : Factors::Dynamic;
  if (wanted != factors_)
    for (Direction& dir : direction_) dir.solver.restart();
  const bool dynamic = wanted == Factors::Dynamic, fill = dynamic || factors_ != Factors::Static;
  if (dynamic) dynamic_spacing_factors(omega);
  factors_ = wanted;

  // The lateral directions first: they take about four times as long as the vertical one.
  static constexpr int kOrder[3] = {kLateralX, kLateralY, kVertical};
  threads_.run(3, [&](int t) {
    const int d = kOrder[t];
    Direction& dir = direction_[d];
    if (fill) fill_factors(d, dynamic);
    dir.solved = dir.solver.stiffness(dir.flexibility, dir.b.data(), 3, dir.part).ok;
  });

  k.clear();
  for (const Direction& dir : direction_) {
    if (!dir.solved) return dir.failure;
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) k(dir.cap_motion[a], dir.cap_motion[c]) += dir.part[a + 3 * c];
  }
  k(6, 6) += torsion;
  return nullptr;
}

}  // namespace korval::engine
