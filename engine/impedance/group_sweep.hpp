// The two hot loops of the iterative group solve: the pair blocks of one frequency written out
// from the packed factors, and the product of the group flexibility's off-diagonal part with a
// few vectors in one sweep over the pairs.
//
// Vectors are kept split by column, unknown and real or imaginary part: value (c, a) of pile j
// (column c, unknown a of m) is re[lane(c, a) + j] and im[lane(c, a) + n + j] with
// lane(c, a) = 2 n (c m + a); see `lane`. Pair blocks are split alike: packed entry e of pair p
// is g[2 e P + p] + i g[(2 e + 1) P + p] for the P = n (n - 1) / 2 pairs in row order.
#pragma once

#include <cstddef>

#include "engine/impedance/group_flexibility.hpp"

namespace korval::engine {

inline std::size_t lane(int n, int m, int c, int a) { return 2 * static_cast<std::size_t>(n) * (c * m + a); }

// g for the pairs first .. last - 1: reference(e) * factor_p(e), entry by entry. Returns how
// many of those pairs have every factor exactly 1 (piles in one place).
long form_pair_blocks(const GroupFlexibility& f, long first, long last, float* g);

// y += (F - own blocks) x for rows i0 .. i1 - 1 of the pair triangle: every pair (i, j) with
// i in that range and j > i adds its block times x_j to y_i and times x_i to y_j. Splitting the
// rows between workers that each own a y and adding the ys afterwards gives F x. Only the
// columns c < columns whose bit (1 << c) is set in `active` are swept.
void sweep_pairs(int n, int m, const float* g, const float* x, float* y, int columns, unsigned active, int i0,
                 int i1);

}  // namespace korval::engine
