// The cap stiffness B^T F^-1 B of a pile group from its flexibility, solved for the few columns
// of B instead of inverting F.
#include "engine/impedance/group_solver.hpp"

#include <cassert>
#include <cmath>
#include <vector>

namespace korval::engine {
namespace {

constexpr int kMaxColumns = 6;

bool finite(Cplx z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// y = F x for `columns` vectors of order n m (leading dimension n m), from the packed blocks.
void apply(const GroupFlexibility& f, const Cplx* x, Cplx* y, int columns) {
  const int n = f.piles, m = f.per_pile, e = GroupFlexibility::packed(m), order = n * m;
  auto entry = [m](const Cplx* block, int r, int c) { return m == 1 ? block[0] : block[r + c]; };
  for (int col = 0; col < columns; ++col) {
    const Cplx* xc = x + static_cast<std::ptrdiff_t>(col) * order;
    Cplx* yc = y + static_cast<std::ptrdiff_t>(col) * order;
    for (int i = 0; i < order; ++i) yc[i] = 0;
    for (int i = 0; i < n; ++i) {
      for (int j = i; j < n; ++j) {
        const Cplx* block = i == j ? &f.own[static_cast<std::size_t>(i) * e]
                                   : &f.factors[GroupFlexibility::pair_index(n, i, j) * e];
        for (int r = 0; r < m; ++r) {
          for (int c = 0; c < m; ++c) {
            const Cplx v = i == j ? entry(block, r, c) : entry(f.reference, r, c) * entry(block, r, c);
            yc[i * m + r] += v * xc[j * m + c];
            if (i != j) yc[j * m + c] += v * xc[i * m + r];
          }
        }
      }
    }
  }
}

}  // namespace

struct GroupSolver::Work {
  int piles = 0, per_pile = 1, order = 0;
  std::vector<Cplx> dense;  // F written out, then its LU factors
  std::vector<int> rows;    // the factorisation's row interchanges
  std::vector<Cplx> x, r, t;  // solutions, residuals and a scratch block, order x 6 each
};

GroupSolver::GroupSolver() : work_(std::make_unique<Work>()) {}
GroupSolver::~GroupSolver() = default;

void GroupSolver::prepare(int piles, int per_pile) {
  assert(piles >= 1 && (per_pile == 1 || per_pile == 2));
  Work& w = *work_;
  w.piles = piles;
  w.per_pile = per_pile;
  w.order = piles * per_pile;
  const auto order = static_cast<std::size_t>(w.order);
  w.dense.assign(order * order, Cplx{});
  w.rows.assign(order, 0);
  w.x.assign(order * kMaxColumns, Cplx{});
  w.r.assign(order * kMaxColumns, Cplx{});
  w.t.assign(order * kMaxColumns, Cplx{});
}

void GroupSolver::restart() {}

GroupSolveResult GroupSolver::stiffness(const GroupFlexibility& f, const Real* b, int columns, Cplx* k) {
  Work& w = *work_;
  assert(f.piles == w.piles && f.per_pile == w.per_pile && columns >= 1 && columns <= kMaxColumns);
  const int order = w.order;
  const auto size = static_cast<std::size_t>(order) * columns;
  if (!form_group_flexibility(f, w.dense.data(), order)) return {false, kGroupNotFinite};
  if (!lu_factor(w.dense.data(), order, order, w.rows.data())) return {false, kGroupSingular};
  for (std::size_t i = 0; i < size; ++i) w.x[i] = b[i];
  lu_solve(w.dense.data(), order, order, w.rows.data(), w.x.data(), columns);
  // One step of refinement against the packed flexibility, then the residual of the refined
  // solution for the stiffness below.
  apply(f, w.x.data(), w.t.data(), columns);
  for (std::size_t i = 0; i < size; ++i) w.r[i] = b[i] - w.t[i];
  lu_solve(w.dense.data(), order, order, w.rows.data(), w.r.data(), columns);
  for (std::size_t i = 0; i < size; ++i) w.x[i] += w.r[i];
  apply(f, w.x.data(), w.t.data(), columns);
  for (std::size_t i = 0; i < size; ++i) w.r[i] = b[i] - w.t[i];
  // K = B^T X + X^T R with R = B - F X: for X = F^-1 B - E it is B^T F^-1 B - E^T F E, so its
  // error is quadratic in the error of X. Both halves are accumulated in double and the result
  // is made exactly symmetric, as B^T F^-1 B is.
  for (int q = 0; q < columns; ++q) {
    for (int p = 0; p <= q; ++p) {
      std::complex<double> sum{};
      for (int i = 0; i < order; ++i) {
        const std::size_t ip = i + static_cast<std::size_t>(p) * order, iq = i + static_cast<std::size_t>(q) * order;
        sum += double{b[ip]} * std::complex<double>(w.x[iq]) + double{b[iq]} * std::complex<double>(w.x[ip]);
        sum += std::complex<double>(w.x[ip]) * std::complex<double>(w.r[iq]) +
               std::complex<double>(w.x[iq]) * std::complex<double>(w.r[ip]);
      }
      k[p + q * columns] = k[q + p * columns] = Cplx(sum * 0.5);
    }
  }
  for (int i = 0; i < columns * columns; ++i)
    if (!finite(k[i])) return {false, kGroupStiffnessNotFinite};
  return {};
}

}  // namespace korval::engine
