// The hot loop of the iterative group solve: the product of the group flexibility's off-diagonal
// part with a few vectors in one sweep over the pairs' factors.
//
// Vectors are kept split by column, unknown and real or imaginary part: value (c, a) of pile j
// (column c, unknown a of m) is re[lane(c, a) + j] and im[lane(c, a) + n + j] with
// lane(c, a) = 2 n (c m + a); see `lane`. The factors are read in the split form of
// GroupFlexibility.
#pragma once

#include <cstddef>

namespace korval::engine {

inline std::size_t lane(int n, int m, int c, int a) { return 2 * static_cast<std::size_t>(n) * (c * m + a); }

// The pair block of piles i != j is reference(a, b) * factor_ij(a, b). The sweep takes the
// reference into its input, scaled per column, so that it can run on the factors as they stand:
//   m = 1: u = r11 x;                         y = A u
//   m = 2: u0 = r11 x0, u1 = r12 x1,          y0 = A11 u0 + A12 u1
//          v0 = r12 x0, v1 = r22 x1,          y1 = A12 v0 + A22 v1
// where A(a, b) is the matrix of the factors (a, b) of every pair, zero on the diagonal. The
// scaled input has 2 m lanes per column, in the order u0, u1, v0, v1 (u for m = 1), each of 2 n
// floats; y has the layout of x.
//
// y += the product: every pair (i, j), i < j, adds to y_i and to y_j. Only the columns
// c < columns whose bit (1 << c) is set in `active` are swept.
void sweep_pairs(int n, int m, const float* factors, const float* scaled, float* y, int columns, unsigned active);

// Whether some of the `count` complex numbers re[p] + i im[p] is exactly 1.
bool some_exactly_one(const float* re, const float* im, long count);

}  // namespace korval::engine
