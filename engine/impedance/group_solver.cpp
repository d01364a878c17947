// The cap stiffness B^T F^-1 B of a pile group from its flexibility, solved for the few columns
// of B instead of inverting F.
//
// F is complex symmetric (not Hermitian), so the systems F X = B are solved by the conjugate-
// orthogonal conjugate-gradient method, preconditioned by each pile's own flexibility block.
// F is never written out: every product F P is one sweep over the pairs' factors as the
// interaction model wrote them, with the reference flexibility taken into the input vectors, for
// all columns together. Successive frequencies change F smoothly, so each solve starts
// from the solutions of the two frequencies before, extrapolated; restart() forgets them where
// the factors jump. The stiffness is taken from the variational form B^T X + X^T R, whose error
// is quadratic in the residual R = B - F X, so a residual of 1e-4 gives the stiffness to about
// single precision. Where the iteration breaks down or does not converge within its cap, a
// pivoted factorisation of F written out in full takes over.
#include "engine/impedance/group_solver.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/impedance/group_sweep.hpp"

namespace korval::engine {
namespace {

constexpr int kMaxColumns = 6;
// The iteration stops when the bound of the error of every diagonal entry of the cap stiffness,
// relative to the entry, is below kStiffnessTolerance and the relative residual below
// kResidualTolerance (see GroupSolver::Work::converged).
constexpr double kStiffnessTolerance = 1e-6;
constexpr double kResidualTolerance = 1e-3;

using Z = std::complex<double>;

bool finite(Z z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// |a + i b| of single-precision parts, which cannot overflow in double.
double modulus(double a, double b) { return std::sqrt(a * a + b * b); }

bool all_finite(const Cplx* v, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!finite(v[i])) return false;
  return true;
}

// True when two piles have identical rows in F, so that F is singular: the same own block, every
// factor between them exactly 1 (they stand in one place) and the same factors with every other
// pile.
bool coincident_piles(const GroupFlexibility& f) {
  // A pair's first factor is exactly 1 for two piles in one place; one pass over it.
  if (!some_exactly_one(f.split.data(), f.split.data() + f.pairs(), f.pairs())) return false;
  const int n = f.piles, e = GroupFlexibility::packed(f.per_pile);
  auto pair = [n](int i, int j) { return GroupFlexibility::pair_index(n, std::min(i, j), std::max(i, j)); };
  auto same_factors = [&](long p, long q) {
    for (int k = 0; k < e; ++k)
      if (f.factor(p, k) != f.factor(q, k)) return false;
    return true;
  };
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const long p = pair(i, j);
      bool candidate = true;
      for (int k = 0; candidate && k < e; ++k) candidate = f.factor(p, k) == Cplx(1);
      const Cplx* oi = &f.own[static_cast<std::size_t>(i) * e];
      candidate = candidate && std::equal(oi, oi + e, &f.own[static_cast<std::size_t>(j) * e]);
      for (int k = 0; candidate && k < n; ++k)
        if (k != i && k != j) candidate = same_factors(pair(i, k), pair(j, k));
      if (candidate) return true;
    }
  return false;
}

bool flexibility_finite(const GroupFlexibility& f) {
  for (const float v : f.split)
    if (!std::isfinite(v)) return false;
  return all_finite(f.reference, GroupFlexibility::packed(f.per_pile)) && all_finite(f.own.data(), f.own.size());
}

}  // namespace

struct GroupSolver::Work {
  int piles = 0, per_pile = 1, order = 0, packed = 1;
  int cap = GroupSolver::kIterations;
  Counts counts;

  // Vectors split by column, unknown and part (group_sweep.hpp), kMaxColumns columns each.
  std::vector<float> b, x, r, z, p, q, previous[2];
  std::vector<float> scaled;  // the input of a sweep, 2 m lanes per column (group_sweep.hpp)
  std::vector<Cplx> preconditioner;  // inverse of each pile's own block, packed
  int history = 0, history_columns = 0;
  // The factorisation: F written out, then its factors; its row interchanges; solutions.
  std::vector<Cplx> dense, dense_x;
  std::vector<int> rows;

  ~Work() = default;

  std::size_t lanes(int columns) const { return 2 * static_cast<std::size_t>(order) * columns; }
  float* re(std::vector<float>& v, int c, int a) { return v.data() + lane(piles, per_pile, c, a); }

  // The sweep's input: x of the active columns times the reference flexibility's entries.
  void scale_input(const GroupFlexibility& f, const std::vector<float>& xv, int columns, unsigned active) {
    const int n = piles, m = per_pile;
    auto scale = [n](float* to, const float* from, Cplx by) {
      const float br = by.real(), bi = by.imag();
      for (int j = 0; j < n; ++j) {
        to[j] = br * from[j] - bi * from[n + j];
        to[n + j] = br * from[n + j] + bi * from[j];
      }
    };
    const std::size_t part = 2 * static_cast<std::size_t>(n);
    for (int c = 0; c < columns; ++c) {
      if (!(active >> c & 1u)) continue;
      float* to = scaled.data() + part * (2 * m * c);
      const float* x0 = xv.data() + lane(n, m, c, 0);
      if (m == 1) {
        scale(to, x0, f.reference[0]);
      } else {
        const float* x1 = xv.data() + lane(n, m, c, 1);
        scale(to, x0, f.reference[0]);
        scale(to + part, x1, f.reference[1]);
        scale(to + 2 * part, x0, f.reference[1]);
        scale(to + 3 * part, x1, f.reference[2]);
      }
    }
  }

  // y = F x for the columns c < columns whose bit is set in `active`: the pairs' sweep, then
  // the piles' own blocks.
  void multiply(const GroupFlexibility& f, const std::vector<float>& xv, std::vector<float>& y, int columns,
                unsigned active = ~0u) {
    scale_input(f, xv, columns, active);
    std::fill_n(y.begin(), lanes(columns), 0.0f);
    sweep_pairs(piles, per_pile, f.split.data(), scaled.data(), y.data(), columns, active);
    const int n = piles, m = per_pile;
    for (int c = 0; c < columns; ++c) {
      for (int a = 0; a < m; ++a) {
        float* yr = y.data() + lane(n, m, c, a);
        for (int s = 0; s < m; ++s) {
          const float* xr = xv.data() + lane(n, m, c, s);
          const int e = m == 1 ? 0 : a + s;
          for (int j = 0; j < n; ++j) {
            const Cplx o = f.own[static_cast<std::size_t>(j) * packed + e];
            yr[j] += o.real() * xr[j] - o.imag() * xr[n + j];
            yr[n + j] += o.real() * xr[n + j] + o.imag() * xr[j];
          }
        }
      }
    }
  }

  // z = M^-1 r, pile by pile.
  void precondition(int columns) {
    const int n = piles, m = per_pile;
    for (int c = 0; c < columns; ++c) {
      for (int j = 0; j < n; ++j) {
        const Cplx* inv = &preconditioner[static_cast<std::size_t>(j) * packed];
        if (m == 1) {
          float* rr = re(r, c, 0);
          float* zr = re(z, c, 0);
          const Cplx v = inv[0] * Cplx(rr[j], rr[n + j]);
          zr[j] = v.real(), zr[n + j] = v.imag();
        } else {
          float *r0 = re(r, c, 0), *r1 = re(r, c, 1), *z0 = re(z, c, 0), *z1 = re(z, c, 1);
          const Cplx u(r0[j], r0[n + j]), w(r1[j], r1[n + j]);
          const Cplx v0 = inv[0] * u + inv[1] * w, v1 = inv[1] * u + inv[2] * w;
          z0[j] = v0.real(), z0[n + j] = v0.imag(), z1[j] = v1.real(), z1[n + j] = v1.imag();
        }
      }
    }
  }

  // Inverts every pile's own block; false when one is singular or not finite.
  bool prepare_preconditioner(const GroupFlexibility& f) {
    for (int j = 0; j < piles; ++j) {
      const Cplx* o = &f.own[static_cast<std::size_t>(j) * packed];
      Cplx* inv = &preconditioner[static_cast<std::size_t>(j) * packed];
      if (per_pile == 1) {
        inv[0] = Real{1} / o[0];
      } else {
        const Cplx det = o[0] * o[2] - o[1] * o[1];
        inv[0] = o[2] / det, inv[1] = -o[1] / det, inv[2] = o[0] / det;
      }
      if (!all_finite(inv, packed)) return false;
    }
    return true;
  }

  // Unconjugated product u_c^T v_c and squared norm of column c, in double.
  Z dot(const std::vector<float>& u, const std::vector<float>& v, int c) const {
    double sr = 0, si = 0;
    const std::size_t first = 2 * static_cast<std::size_t>(order) * c;
    for (int a = 0; a < per_pile; ++a) {
      const std::size_t l = first + 2 * static_cast<std::size_t>(piles) * a;
      for (int j = 0; j < piles; ++j) {
        const double ur = u[l + j], ui = u[l + piles + j], vr = v[l + j], vi = v[l + piles + j];
        sr += ur * vr - ui * vi;
        si += ur * vi + ui * vr;
      }
    }
    return {sr, si};
  }
  double norm2(const std::vector<float>& u, int c) const {
    double s = 0;
    const std::size_t first = 2 * static_cast<std::size_t>(order) * c;
    for (std::size_t i = first; i < first + 2 * static_cast<std::size_t>(order); ++i) s += double{u[i]} * u[i];
    return s;
  }
  // u_c = s u_c + t v_c.
  void combine(std::vector<float>& u, Z s, const std::vector<float>& v, Z t, int c) {
    const auto sr = static_cast<float>(s.real()), si = static_cast<float>(s.imag());
    const auto tr = static_cast<float>(t.real()), ti = static_cast<float>(t.imag());
    for (int a = 0; a < per_pile; ++a) {
      const std::size_t l = lane(piles, per_pile, c, a);
      for (int j = 0; j < piles; ++j) {
        const float ur = u[l + j], ui = u[l + piles + j], vr = v[l + j], vi = v[l + piles + j];
        u[l + j] = sr * ur - si * ui + tr * vr - ti * vi;
        u[l + piles + j] = sr * ui + si * ur + tr * vi + ti * vr;
      }
    }
  }

  // Whether column c is solved well enough for the cap stiffness. The variational form's error is
  // exactly r_c^T F^-1 r_c; bounded with each pile's own stiffness (the preconditioner) in place of
  // F^-1 and with moduli throughout, so that nothing cancels, it must lie below
  // kStiffnessTolerance of the stiffness b_c^T x_c. Interaction makes F^-1 differ from the piles'
  // own stiffness by a modest factor, which the tolerance leaves room for. The residual must be
  // small as well: where F is singular, x grows without bound and b_c^T x_c with it.
  bool converged(int c) const {
    double bound = 0;
    const std::size_t first = 2 * static_cast<std::size_t>(order) * c;
    const std::size_t second = first + 2 * static_cast<std::size_t>(piles);
    for (int j = 0; j < piles; ++j) {
      const Cplx* inv = &preconditioner[static_cast<std::size_t>(j) * packed];
      const double r0 = modulus(r[first + j], r[first + piles + j]);
      if (per_pile == 1) {
        bound += std::abs(inv[0]) * r0 * r0;
      } else {
        const double r1 = modulus(r[second + j], r[second + piles + j]);
        bound += std::abs(inv[0]) * r0 * r0 + 2 * std::abs(inv[1]) * r0 * r1 + std::abs(inv[2]) * r1 * r1;
      }
    }
    return bound <= kStiffnessTolerance * std::abs(dot(b, x, c)) &&
           norm2(r, c) <= kResidualTolerance * kResidualTolerance * norm2(b, c);
  }

  // The start: the two previous solutions extrapolated, the previous one, or zero.
  bool initial_guess(int columns) {
    const std::size_t size = lanes(columns);
    if (history_columns != columns) history = 0;
    for (std::size_t i = 0; i < size; ++i)
      x[i] = history >= 2 ? 2 * previous[0][i] - previous[1][i] : history == 1 ? previous[0][i] : 0.0f;
    return history > 0;
  }

  // Conjugate-orthogonal conjugate gradients for all columns; false on breakdown or when the
  // cap is reached first. On success x holds the solutions and r their residuals.
  bool iterate(const GroupFlexibility& f, int columns) {
    const std::size_t size = lanes(columns);
    if (initial_guess(columns)) {
      multiply(f, x, q, columns);
      for (std::size_t i = 0; i < size; ++i) r[i] = b[i] - q[i];
    } else {
      std::copy_n(b.begin(), size, r.begin());
    }
    precondition(columns);
    std::copy_n(z.begin(), size, p.begin());
    Z rho[kMaxColumns];
    bool active[kMaxColumns];
    int remaining = 0;
    for (int c = 0; c < columns; ++c) {
      rho[c] = dot(r, z, c);
      active[c] = !converged(c);
      if (norm2(b, c) == 0) {  // a zero column of B: its solution is zero
        active[c] = false;
        for (std::size_t i = 2 * static_cast<std::size_t>(order) * c; i < 2 * static_cast<std::size_t>(order) * (c + 1); ++i)
          x[i] = r[i] = 0;
      }
      remaining += active[c];
    }
    for (int it = 0; remaining > 0; ++it) {
      if (it == cap) return false;
      unsigned mask = 0;
      for (int c = 0; c < columns; ++c) mask |= active[c] ? 1u << c : 0u;
      multiply(f, p, q, columns, mask);
      ++counts.iterations;
      for (int c = 0; c < columns; ++c) {
        if (!active[c]) continue;
        const Z mu = dot(p, q, c);
        if (mu == Z{} || !finite(mu) || !finite(rho[c])) return false;
        const Z alpha = rho[c] / mu;
        combine(x, 1, p, alpha, c);
        combine(r, 1, q, -alpha, c);
      }
      precondition(columns);
      for (int c = 0; c < columns; ++c) {
        if (!active[c]) continue;
        if (converged(c)) {
          active[c] = false;
          --remaining;
          continue;
        }
        const Z next = dot(r, z, c);
        if (next == Z{} || !finite(next)) return false;
        combine(p, next / rho[c], z, 1, c);
        rho[c] = next;
      }
    }
    return true;
  }

  // Split form <-> the caller's column-major layout (row i m + a of column c).
  void to_columns(const std::vector<float>& v, Cplx* out, int columns) {
    for (int c = 0; c < columns; ++c)
      for (int a = 0; a < per_pile; ++a) {
        const float* s = v.data() + lane(piles, per_pile, c, a);
        for (int j = 0; j < piles; ++j)
          out[j * per_pile + a + static_cast<std::size_t>(c) * order] = Cplx(s[j], s[piles + j]);
      }
  }
  void from_columns(const Cplx* in, std::vector<float>& v, int columns) {
    for (int c = 0; c < columns; ++c)
      for (int a = 0; a < per_pile; ++a) {
        float* s = v.data() + lane(piles, per_pile, c, a);
        for (int j = 0; j < piles; ++j) {
          const Cplx t = in[j * per_pile + a + static_cast<std::size_t>(c) * order];
          s[j] = t.real(), s[piles + j] = t.imag();
        }
      }
  }

  // F written out and factorised with pivoting; x solved with one step of refinement, r its
  // residual.
  GroupSolveResult factorise(const GroupFlexibility& f, int columns) {
    ++counts.factorised;
    const std::size_t size = lanes(columns);
    if (!form_group_flexibility(f, dense.data(), order)) return {false, kGroupNotFinite};
    if (!lu_factor(dense.data(), order, order, rows.data())) return {false, kGroupSingular};
    to_columns(b, dense_x.data(), columns);
    lu_solve(dense.data(), order, order, rows.data(), dense_x.data(), columns);
    from_columns(dense_x.data(), x, columns);
    for (int step = 0; step < 2; ++step) {
      multiply(f, x, q, columns);
      for (std::size_t i = 0; i < size; ++i) r[i] = b[i] - q[i];
      if (step == 1) break;
      to_columns(r, dense_x.data(), columns);
      lu_solve(dense.data(), order, order, rows.data(), dense_x.data(), columns);
      from_columns(dense_x.data(), q, columns);
      for (std::size_t i = 0; i < size; ++i) x[i] += q[i];
    }
    return {};
  }

  // k = B^T X + X^T R, made exactly symmetric as B^T F^-1 B is.
  void variational_stiffness(int columns, Cplx* k) {
    for (int qc = 0; qc < columns; ++qc)
      for (int pc = 0; pc <= qc; ++pc) {
        k[pc + qc * columns] = k[qc + pc * columns] = Cplx(cross(pc, qc));
      }
  }
  // Half of b_p^T x_q + b_q^T x_p + x_p^T r_q + x_q^T r_p, in double.
  Z cross(int pc, int qc) const {
    double sr = 0, si = 0;
    const std::size_t lp = 2 * static_cast<std::size_t>(order) * pc, lq = 2 * static_cast<std::size_t>(order) * qc;
    for (int a = 0; a < per_pile; ++a) {
      const std::size_t o = 2 * static_cast<std::size_t>(piles) * a;
      for (int j = 0; j < piles; ++j) {
        const std::size_t ip = lp + o + j, iq = lq + o + j, n = piles;
        const double bp = b[ip], bq = b[iq];
        const double xpr = x[ip], xpi = x[ip + n], xqr = x[iq], xqi = x[iq + n];
        const double rpr = r[ip], rpi = r[ip + n], rqr = r[iq], rqi = r[iq + n];
        sr += bp * xqr + bq * xpr + xpr * rqr - xpi * rqi + xqr * rpr - xqi * rpi;
        si += bp * xqi + bq * xpi + xpr * rqi + xpi * rqr + xqr * rpi + xqi * rpr;
      }
    }
    return {0.5 * sr, 0.5 * si};
  }
};

GroupSolver::GroupSolver() : work_(std::make_unique<Work>()) {}
GroupSolver::~GroupSolver() = default;

void GroupSolver::limit(int iterations) {
  assert(iterations >= 0);
  work_->cap = iterations;
}

GroupSolver::Counts GroupSolver::counts() const { return work_->counts; }

void GroupSolver::prepare(int piles, int per_pile) {
  assert(piles >= 1 && (per_pile == 1 || per_pile == 2));
  Work& w = *work_;
  w.piles = piles;
  w.per_pile = per_pile;
  w.order = piles * per_pile;
  w.packed = GroupFlexibility::packed(per_pile);
  w.counts = {};
  w.history = 0;
  const auto order = static_cast<std::size_t>(w.order);
  for (auto* v : {&w.b, &w.x, &w.r, &w.z, &w.p, &w.q, &w.previous[0], &w.previous[1]})
    v->assign(w.lanes(kMaxColumns), 0.0f);
  w.scaled.assign(2 * w.lanes(kMaxColumns), 0.0f);
  w.preconditioner.assign(static_cast<std::size_t>(piles) * w.packed, Cplx{});
  w.dense.assign(order * order, Cplx{});
  w.dense_x.assign(order * kMaxColumns, Cplx{});
  w.rows.assign(order, 0);
}

void GroupSolver::restart() { work_->history = 0; }

GroupSolveResult GroupSolver::stiffness(const GroupFlexibility& f, const Real* b, int columns, Cplx* k) {
  Work& w = *work_;
  assert(f.piles == w.piles && f.per_pile == w.per_pile && columns >= 1 && columns <= kMaxColumns);
  assert(f.own.size() == static_cast<std::size_t>(w.piles) * w.packed &&
         f.split.size() == 2 * static_cast<std::size_t>(f.pairs()) * w.packed);
  ++w.counts.solves;
  // Identical rows make F singular even where the iteration would converge (B's rows for two
  // piles in one place are identical too).
  if (coincident_piles(f)) {
    w.history = 0;
    return {false, kGroupSingular};
  }
  for (int c = 0; c < columns; ++c)
    for (int a = 0; a < w.per_pile; ++a) {
      float* s = w.re(w.b, c, a);
      for (int j = 0; j < w.piles; ++j) {
        s[j] = b[j * w.per_pile + a + static_cast<std::size_t>(c) * w.order];
        s[w.piles + j] = 0;
      }
    }
  GroupSolveResult result;
  const bool solved = w.cap > 0 && w.prepare_preconditioner(f) && w.iterate(f, columns);
  if (!solved) result = flexibility_finite(f) ? w.factorise(f, columns) : GroupSolveResult{false, kGroupNotFinite};
  if (result.ok) {
    w.variational_stiffness(columns, k);
    if (!all_finite(k, static_cast<std::size_t>(columns) * columns))
      result = {false, flexibility_finite(f) ? kGroupStiffnessNotFinite : kGroupNotFinite};
  }
  if (!result.ok) {
    w.history = 0;
    return result;
  }
  std::swap(w.previous[1], w.previous[0]);
  std::copy_n(w.x.begin(), w.lanes(columns), w.previous[0].begin());
  w.history = std::min(w.history + 1, 2);
  w.history_columns = columns;
  return result;
}

}  // namespace korval::engine
