/*
 * Builds a synthetic pile group and a double-precision reference for its cap stiffness. grid_group
 * lays nx by ny piles on an evenly spaced grid and fills the GroupFlexibility with three parts:
 * each head's packed flexibility, a reference block, and spacing-dependent interaction factors for
 * every pile pair. It also writes a real matrix b that ties cap motions to pile-head motions.
 * double_stiffness assembles the full complex flexibility F from those parts, solves it against b
 * by pivoted Gaussian elimination and returns b^T F^-1 b. relative_difference then measures an
 * engine result against that reference.
 */
#include "group_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korval::test {
namespace {

using Z = std::complex<double>;

// Factor of the decay with spacing of the interaction factors at the dimensionless frequency a0:
// amplitude ~ c / S^p, damped and lagging more with the spacing as the frequency rises.
Cplx factor(double c, double p, double s, double a0) {
  // Amplitude c / s^p times e^(-0.05 s a0), phase -s a0. For c = 0.5, p = 0.7, s = 5 and a0 = 0,
  // the factor is 0.5 / 3.085 ≈ 0.162, and it is real.
  return Cplx(std::polar(c / std::pow(s, p) * std::exp(-0.05 * s * a0), -s * a0));
}

// The packed flexibility block of a pile head whose stiffness grows stiffer in damping with a0.
void head_flexibility(int m, double a0, double softer, Cplx* block) {
  // The vertical stiffness; softer scales only its real part, and the single entry used when m ==
  // 1 is its inverse.
  const Z kv(9.0e5 * softer * (1 - 0.1 * a0 * a0), 9.0e5 * (0.05 + 0.5 * a0));
  if (m == 1) {
    block[0] = Cplx(1.0 / kv);
    return;
  }
  const Z kh(2.4e5 * softer, 2.4e5 * (0.05 + 0.6 * a0)), kr(3.1e5 * softer, 3.1e5 * (0.03 + 0.1 * a0)),
      kc(-1.6e5, -1.6e5 * 0.2 * a0);
  // For m == 2 the head stiffness is [kh kc; kc kr]. Its inverse is stored in the order (0,0),
  // (0,1), (1,1), which is the order that the index lambda in double_stiffness reads back.
  const Z det = kh * kr - kc * kc;
  block[0] = Cplx(kr / det);
  block[1] = Cplx(-kc / det);
  block[2] = Cplx(kh / det);
}

}  // namespace

GroupCase grid_group(int nx, int ny, int m, double a0, double spacing, bool dynamic) {
  const int n = nx * ny, e = engine::GroupFlexibility::packed(m);
  // half scales the rotation columns of b: a 3 by 3 grid at spacing 3 gives s = 1.8 and half = 0.5
  // × 1.8 × 2 + 0.6 = 2.4. height is the lever arm of the cap rotation on horizontal head motion.
  const double d = 0.6, s = spacing * d, half = 0.5 * s * std::max(nx - 1, ny - 1) + d, height = 1.5;
  GroupCase g;
  g.f.resize(n, m);
  head_flexibility(m, a0, 1.0, g.f.reference);
  // With dynamic false, the interaction factors get a0 = 0 and so are real and undamped, while the
  // head flexibilities still use a0.
  const double fa0 = dynamic ? a0 : 0.0;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    // Pile i sits in column i % nx and row i / nx, centred on the origin: nx = 3 and s = 1.8 give
    // x = -1.8, 0, 1.8.
    x[i] = s * (i % nx) - 0.5 * s * (nx - 1);
    y[i] = s * (i / nx) - 0.5 * s * (ny - 1);
    // Piles 3, 10, 17 and so on have the real parts of their stiffnesses multiplied by 1.3, so
    // their own blocks differ from the reference block.
    head_flexibility(m, a0, i % 7 == 3 ? 1.3 : 1.0, &g.f.own[static_cast<std::size_t>(i) * e]);
  }
  for (int i = 0; i < n; ++i) {
    // Only pairs with j > i are set, each once; double_stiffness looks them up with the min and
    // max of the two indices.
    for (int j = i + 1; j < n; ++j) {
      const double dx = x[j] - x[i], dy = y[j] - y[i], ratio = std::hypot(dx, dy) / d;
      // c2 and s2 are the squared cosine and sine of the pair's direction against x, and they
      // blend the along-x and across values of each factor.
      const double c2 = dx * dx / (dx * dx + dy * dy), s2 = 1 - c2;
      const long p = engine::GroupFlexibility::pair_index(n, i, j);
      if (m == 1) {
        g.f.set_factor(p, 0, factor(0.5, 0.7, ratio, fa0));
      } else {
        g.f.set_factor(p, 0, factor(0.41 * c2 + 0.2 * s2, 0.73 * c2 + 0.84 * s2, ratio, fa0));
        g.f.set_factor(p, 1, factor(0.17 * c2 + 0.05 * s2, 1.1 * c2 + 1.3 * s2, ratio, fa0));
        g.f.set_factor(p, 2, factor(0.07 * c2 + 0.02 * s2, 1.24 * c2 + 1.42 * s2, ratio, fa0));
      }
    }
  }
  const int order = n * m;
  // b has order rows and g.columns columns, is column-major and starts at zero. Columns 0 to 2 are
  // written, so g.columns must be at least 3.
  g.b.assign(static_cast<std::size_t>(order) * g.columns, 0.0f);
  auto B = [&](int row, int col) -> Real& { return g.b[row + static_cast<std::size_t>(col) * order]; };
  for (int i = 0; i < n; ++i) {
    if (m == 1) {  // w_i = Z - y_i theta_X + x_i theta_Y
      B(i, 0) = 1;
      B(i, 1) = static_cast<Real>(-y[i] / half);
      B(i, 2) = static_cast<Real>(x[i] / half);
    } else {  // u_i = X - H theta_Y + y_i theta_Z, psi_i = theta_Y
      B(2 * i, 0) = 1;
      B(2 * i, 1) = static_cast<Real>(-height / half);
      B(2 * i, 2) = static_cast<Real>(y[i] / half);
      B(2 * i + 1, 1) = static_cast<Real>(1 / half);
    }
  }
  return g;
}

std::vector<std::complex<double>> double_stiffness(const GroupCase& g) {
  const int n = g.f.piles, m = g.f.per_pile, e = engine::GroupFlexibility::packed(m), order = n * m;
  const int c = g.columns;
  std::vector<Z> a(static_cast<std::size_t>(order) * order), x(static_cast<std::size_t>(order) * c);
  // Maps entry (r, s) of a pile's block to its packed slot: 0 when m == 1; when m == 2, 0 for
  // (0,0), 1 for either off-diagonal entry and 2 for (1,1).
  auto index = [m](int r, int s) { return m == 1 ? 0 : r + s; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int r = 0; r < m; ++r)
        for (int s = 0; s < m; ++s) {
          const Z v = i == j ? Z(g.f.own[static_cast<std::size_t>(i) * e + index(r, s)])
                             : Z(g.f.reference[index(r, s)]) *
                                   Z(g.f.factor(engine::GroupFlexibility::pair_index(n, std::min(i, j), std::max(i, j)),
                                                index(r, s)));
          // The full matrix is column-major, order by order, with pile i owning rows i*m to
          // i*m+m-1.
          a[(i * m + r) + static_cast<std::size_t>(j * m + s) * order] = v;
        }
  // x starts as b converted to complex and is solved in place into F^-1 b.
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = g.b[i];
  // Gaussian elimination with partial pivoting, by columns; the inner loops on plain doubles
  // (real and imaginary parts side by side), which keeps the sanitizer build quick.
  auto sub_scaled = [](Z* to, const Z* from, Z scale, int first, int last) {
    // std::complex<double> is laid out as two doubles, real then imaginary, so these casts read
    // the same storage. The loop computes to[i] -= from[i] * scale over [first, last).
    double* t = reinterpret_cast<double*>(to);
    const double* f = reinterpret_cast<const double*>(from);
    const double sr = scale.real(), si = scale.imag();
    for (int i = first; i < last; ++i) {
      const double fr = f[2 * i], fi = f[2 * i + 1];
      t[2 * i] -= fr * sr - fi * si;
      t[2 * i + 1] -= fr * si + fi * sr;
    }
  };
  // After elimination, column k keeps the multipliers below its diagonal. The row swap runs over
  // all columns, earlier ones included, so the stored multipliers stay with their rows.
  for (int k = 0; k < order; ++k) {
    Z* ck = &a[static_cast<std::size_t>(k) * order];
    int p = k;
    for (int i = k + 1; i < order; ++i)
      if (std::norm(ck[i]) > std::norm(ck[p])) p = i;
    if (p != k) {
      for (int j = 0; j < order; ++j) std::swap(a[k + static_cast<std::size_t>(j) * order], a[p + static_cast<std::size_t>(j) * order]);
      for (int j = 0; j < c; ++j) std::swap(x[k + static_cast<std::size_t>(j) * order], x[p + static_cast<std::size_t>(j) * order]);
    }
    const Z inverse = 1.0 / ck[k];
    for (int i = k + 1; i < order; ++i) ck[i] *= inverse;
    // Each later column, and each right-hand side below, subtracts the multiplier column times its
    // own entry in row k.
    for (int j = k + 1; j < order; ++j) {
      Z* cj = &a[static_cast<std::size_t>(j) * order];
      sub_scaled(cj, ck, cj[k], k + 1, order);
    }
    for (int j = 0; j < c; ++j) {
      Z* xj = &x[static_cast<std::size_t>(j) * order];
      sub_scaled(xj, ck, xj[k], k + 1, order);
    }
  }
  for (int j = 0; j < c; ++j) {
    Z* xj = &x[static_cast<std::size_t>(j) * order];
    // Back substitution from the last row up: divide by the diagonal, then remove that unknown
    // from the rows above.
    for (int k = order - 1; k >= 0; --k) {
      const Z* ck = &a[static_cast<std::size_t>(k) * order];
      xj[k] /= ck[k];
      sub_scaled(xj, ck, xj[k], 0, k);
    }
  }
  std::vector<Z> k(static_cast<std::size_t>(c) * c);
  // K = b^T x, c by c and column-major; each single-precision entry of b is widened to double
  // first.
  for (int q = 0; q < c; ++q)
    for (int p = 0; p < c; ++p)
      for (int i = 0; i < order; ++i)
        k[p + q * c] += double{g.b[i + static_cast<std::size_t>(p) * order]} * x[i + static_cast<std::size_t>(q) * order];
  return k;
}

double relative_difference(const Cplx* k, const std::vector<std::complex<double>>& reference) {
  // The worst entrywise difference is divided by the largest reference modulus. k must hold as
  // many entries as reference, in the same order.
  double largest = 0, worst = 0;
  for (const auto& v : reference) largest = std::max(largest, std::abs(v));
  for (std::size_t i = 0; i < reference.size(); ++i) worst = std::max(worst, std::abs(Z(k[i]) - reference[i]));
  return worst / largest;
}

}  // namespace korval::test
