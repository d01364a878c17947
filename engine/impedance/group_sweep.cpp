// Built with the optimiser free to reorder the sums of the sweep (see engine/CMakeLists.txt), so
// that its reductions over j vectorise, and in clones for the vector units of the processor it
// runs on. Reordering changes results by rounding only, and the same machine always takes the
// same clone, so a result does not depend on how the rows are shared between threads.
#include "engine/impedance/group_sweep.hpp"

namespace korval::engine {
namespace {

#if defined(__x86_64__)
#define KORVAL_VECTOR_CLONES __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#define KORVAL_VECTOR_CLONES
#endif

// One row i of the pair triangle for one column, one unknown per pile: y_j += g_ij x_i for
// j > i, and the sum of g_ij x_j returned for y_i. Every array runs over j = i + 1 .. n - 1.
[[gnu::always_inline]] inline void row_one(int count, const float* __restrict gr, const float* __restrict gi,
                                           float xr, float xi, const float* __restrict pr,
                                           const float* __restrict pi, float* __restrict yr,
                                           float* __restrict yi, float& sr, float& si) {
  float ar = 0, ai = 0;
  for (int q = 0; q < count; ++q) {
    yr[q] += gr[q] * xr - gi[q] * xi;
    yi[q] += gr[q] * xi + gi[q] * xr;
    ar += gr[q] * pr[q] - gi[q] * pi[q];
    ai += gr[q] * pi[q] + gi[q] * pr[q];
  }
  sr += ar, si += ai;
}

// The same for two unknowns per pile, with the packed 2 x 2 blocks (b0 b1; b1 b2).
struct Pair2 {
  const float *b0r, *b0i, *b1r, *b1i, *b2r, *b2i;
};
[[gnu::always_inline]] inline void row_two(int count, Pair2 g, const float x[4], const float* __restrict p0r,
                                           const float* __restrict p0i, const float* __restrict p1r,
                                           const float* __restrict p1i, float* __restrict y0r,
                                           float* __restrict y0i, float* __restrict y1r, float* __restrict y1i,
                                           float s[4]) {
  const float* __restrict b0r = g.b0r;
  const float* __restrict b0i = g.b0i;
  const float* __restrict b1r = g.b1r;
  const float* __restrict b1i = g.b1i;
  const float* __restrict b2r = g.b2r;
  const float* __restrict b2i = g.b2i;
  const float x0r = x[0], x0i = x[1], x1r = x[2], x1i = x[3];
  float a0r = 0, a0i = 0, a1r = 0, a1i = 0;
  for (int q = 0; q < count; ++q) {
    y0r[q] += b0r[q] * x0r - b0i[q] * x0i + b1r[q] * x1r - b1i[q] * x1i;
    y0i[q] += b0r[q] * x0i + b0i[q] * x0r + b1r[q] * x1i + b1i[q] * x1r;
    y1r[q] += b1r[q] * x0r - b1i[q] * x0i + b2r[q] * x1r - b2i[q] * x1i;
    y1i[q] += b1r[q] * x0i + b1i[q] * x0r + b2r[q] * x1i + b2i[q] * x1r;
    a0r += b0r[q] * p0r[q] - b0i[q] * p0i[q] + b1r[q] * p1r[q] - b1i[q] * p1i[q];
    a0i += b0r[q] * p0i[q] + b0i[q] * p0r[q] + b1r[q] * p1i[q] + b1i[q] * p1r[q];
    a1r += b1r[q] * p0r[q] - b1i[q] * p0i[q] + b2r[q] * p1r[q] - b2i[q] * p1i[q];
    a1i += b1r[q] * p0i[q] + b1i[q] * p0r[q] + b2r[q] * p1i[q] + b2i[q] * p1r[q];
  }
  s[0] += a0r, s[1] += a0i, s[2] += a1r, s[3] += a1i;
}

// Rows i0 .. i1 - 1 of the pair triangle, every column in turn: a row's blocks stay in the
// first-level cache while the columns pass over them.
template <int M>
[[gnu::always_inline]] inline void sweep_rows(int n, const float* g, const float* x, float* y, int columns,
                                              unsigned active, int i0, int i1) {
  const long pairs = static_cast<long>(n) * (n - 1) / 2;
  const std::size_t stride = 2 * static_cast<std::size_t>(n);
  for (int i = i0; i < i1 && i < n - 1; ++i) {
    const long base = GroupFlexibility::pair_index(n, i, i + 1);
    const int count = n - 1 - i, j = i + 1;
    for (int c = 0; c < columns; ++c) {
      if (!(active >> c & 1u)) continue;
      if constexpr (M == 1) {
        const float* xc = x + stride * c;
        float* yc = y + stride * c;
        row_one(count, g + base, g + pairs + base, xc[i], xc[n + i], xc + j, xc + n + j, yc + j, yc + n + j, yc[i],
                yc[n + i]);
      } else {
        const Pair2 blocks{g + base,         g + pairs + base,     g + 2 * pairs + base,
                           g + 3 * pairs + base, g + 4 * pairs + base, g + 5 * pairs + base};
        const float* x0 = x + stride * (2 * c);
        const float* x1 = x + stride * (2 * c + 1);
        float* y0 = y + stride * (2 * c);
        float* y1 = y + stride * (2 * c + 1);
        const float xi[4] = {x0[i], x0[n + i], x1[i], x1[n + i]};
        float s[4] = {y0[i], y0[n + i], y1[i], y1[n + i]};
        row_two(count, blocks, xi, x0 + j, x0 + n + j, x1 + j, x1 + n + j, y0 + j, y0 + n + j, y1 + j, y1 + n + j, s);
        y0[i] = s[0], y0[n + i] = s[1], y1[i] = s[2], y1[n + i] = s[3];
      }
    }
  }
}

KORVAL_VECTOR_CLONES void sweep_one(int n, const float* g, const float* x, float* y, int columns, unsigned active,
                                    int i0, int i1) {
  sweep_rows<1>(n, g, x, y, columns, active, i0, i1);
}

KORVAL_VECTOR_CLONES void sweep_two(int n, const float* g, const float* x, float* y, int columns, unsigned active,
                                    int i0, int i1) {
  sweep_rows<2>(n, g, x, y, columns, active, i0, i1);
}

template <int E>
[[gnu::always_inline]] inline long form_packed(const Cplx* reference, const float* __restrict f, long pairs,
                                               long first, long last, float* __restrict g) {
  float rr[E], ri[E];
  for (int e = 0; e < E; ++e) rr[e] = reference[e].real(), ri[e] = reference[e].imag();
  long ones = 0;
  for (long p = first; p < last; ++p) {
    int one = 1;
    for (int e = 0; e < E; ++e) {
      const float fr = f[2 * (p * E + e)], fi = f[2 * (p * E + e) + 1];
      g[2 * e * pairs + p] = rr[e] * fr - ri[e] * fi;
      g[(2 * e + 1) * pairs + p] = rr[e] * fi + ri[e] * fr;
      one &= (fr == 1.0f) & (fi == 0.0f);
    }
    ones += one;
  }
  return ones;
}

KORVAL_VECTOR_CLONES long form_blocks(const Cplx* reference, const Cplx* factors, int packed, long pairs,
                                      long first, long last, float* g) {
  const float* f = reinterpret_cast<const float*>(factors);
  return packed == 1 ? form_packed<1>(reference, f, pairs, first, last, g)
                     : form_packed<3>(reference, f, pairs, first, last, g);
}

}  // namespace

long form_pair_blocks(const GroupFlexibility& f, long first, long last, float* g) {
  const long pairs = static_cast<long>(f.piles) * (f.piles - 1) / 2;
  return form_blocks(f.reference, f.factors.data(), GroupFlexibility::packed(f.per_pile), pairs, first, last, g);
}

void sweep_pairs(int n, int m, const float* g, const float* x, float* y, int columns, unsigned active, int i0,
                 int i1) {
  if (m == 1)
    sweep_one(n, g, x, y, columns, active, i0, i1);
  else
    sweep_two(n, g, x, y, columns, active, i0, i1);
}

}  // namespace korval::engine
