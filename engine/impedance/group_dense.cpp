// The group flexibility written out in full: its literal inversion (the definition of the cap
// stiffness) and its pivoted factorisation.
#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/impedance/group_solver.hpp"

namespace korval::engine {

bool form_group_flexibility(const GroupFlexibility& f, Cplx* a, int lda) {
  const int n = f.piles, m = f.per_pile, e = GroupFlexibility::packed(m);
  const MatrixRef<Cplx> F{a, lda};
  // Packed entry (a, b) of a symmetric m x m block, a and b from 0.
  auto index = [m](int r, int c) { return m == 1 ? 0 : r + c; };
  bool ok = true;
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) {
      for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c) {
          const Cplx v = i == j ? f.own[static_cast<std::size_t>(i) * e + index(r, c)]
                                : f.reference[index(r, c)] * f.factor(GroupFlexibility::pair_index(n, i, j), index(r, c));
          ok = ok && finite(v);
          F(i * m + r + 1, j * m + c + 1) = v;
          F(j * m + c + 1, i * m + r + 1) = v;
        }
      }
    }
  }
  return ok;
}

bool lu_factor(Cplx* a, int n, int lda, int* rows) {
  const MatrixRef<Cplx> A{a, lda};
  Real largest = 0;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::abs(A(i, j)));
  const Real negligible = static_cast<Real>(n) * std::numeric_limits<Real>::epsilon() * largest;
  for (int k = 1; k <= n; ++k) {
    int r = k;
    Real best = std::norm(A(k, k));
    for (int i = k + 1; i <= n; ++i) {
      const Real size = std::norm(A(i, k));
      if (size > best) best = size, r = i;
    }
    const Cplx pivot = A(r, k);
    if (!finite(pivot) || !(std::abs(pivot) > negligible)) return false;
    rows[k - 1] = r;
    if (r != k)
      for (int j = 1; j <= n; ++j) std::swap(A(k, j), A(r, j));
    const Cplx inverse = Real{1} / pivot;
    Cplx* lower = A.column(k);
    for (int i = k; i < n; ++i) lower[i] *= inverse;
    for (int j = k + 1; j <= n; ++j) {
      const Cplx akj = A(k, j);
      if (akj == Cplx{}) continue;
      Cplx* col = A.column(j);
      for (int i = k; i < n; ++i) col[i] -= lower[i] * akj;
    }
  }
  return true;
}

void lu_solve(const Cplx* a, int n, int lda, const int* rows, Cplx* x, int columns) {
  const MatrixRef<const Cplx> A{a, lda};
  for (int c = 0; c < columns; ++c) {
    Cplx* v = x + static_cast<std::ptrdiff_t>(c) * n;
    for (int k = 1; k <= n; ++k) std::swap(v[k - 1], v[rows[k - 1] - 1]);
    for (int k = 1; k <= n; ++k) {  // unit lower factor, by columns
      const Cplx vk = v[k - 1];
      const Cplx* col = A.column(k);
      for (int i = k; i < n; ++i) v[i] -= col[i] * vk;
    }
    for (int k = n; k >= 1; --k) {  // upper factor, by columns
      v[k - 1] /= A(k, k);
      const Cplx vk = v[k - 1];
      const Cplx* col = A.column(k);
      for (int i = 0; i < k - 1; ++i) v[i] -= col[i] * vk;
    }
  }
}

GroupSolveResult literal_group_stiffness(const GroupFlexibility& f, const Real* b, int columns, Cplx* k) {
  assert(f.piles >= 1 && (f.per_pile == 1 || f.per_pile == 2) && columns >= 1 && columns <= 6);
  const int n = f.piles * f.per_pile;
  std::vector<Cplx> storage(static_cast<std::size_t>(n) * n), pivot_column(n);
  const MatrixRef<Cplx> A{storage.data(), n};
  if (!form_group_flexibility(f, storage.data(), n)) return {false, kGroupNotFinite};
  // Gauss-Jordan elimination in place without pivoting. A zero or non-finite pivot would spread
  // non-finite values through the whole inverse, so it ends the solve with its reason.
  for (int p = 1; p <= n; ++p) {
    const Cplx pivot = A(p, p);
    if (pivot == Cplx{} || !finite(pivot)) return {false, kGroupZeroPivot};
    A(p, p) = 1;
    for (int j = 1; j <= n; ++j) A(p, j) /= pivot;
    for (int i = 1; i <= n; ++i) {
      pivot_column[i - 1] = i == p ? Cplx{} : A(i, p);
      if (i != p) A(i, p) = 0;
    }
    for (int j = 1; j <= n; ++j) {
      const Cplx apj = A(p, j);
      Cplx* col = A.column(j);
      for (int i = 0; i < n; ++i) col[i] -= pivot_column[i] * apj;
    }
  }
  // K = B^T F^-1 B, summed over all pairs of unknowns.
  const MatrixRef<const Real> B{b, n};
  for (int q = 1; q <= columns; ++q) {
    for (int p = 1; p <= columns; ++p) {
      Cplx sum{};
      for (int s = 1; s <= n; ++s)
        for (int r = 1; r <= n; ++r) sum += B(r, p) * A(r, s) * B(s, q);
      k[(p - 1) + (q - 1) * columns] = sum;
    }
  }
  for (int i = 0; i < columns * columns; ++i)
    if (!finite(k[i])) return {false, kGroupStiffnessNotFinite};
  return {};
}

}  // namespace korval::engine
