// Built with the optimiser free to reorder the sums of the sweep (see engine/CMakeLists.txt), so
// that its reductions over j vectorise, and in clones for the vector units of the processor it
// runs on. Reordering changes results by rounding only, and the same machine always takes the
// same clone.
#include "engine/impedance/group_sweep.hpp"

#include "engine/impedance/group_flexibility.hpp"

namespace korval::engine {
namespace {

#if defined(__x86_64__)
#define KORVAL_VECTOR_CLONES __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#define KORVAL_VECTOR_CLONES
#endif

// A complex array split in parts, from element j on.
struct Split {
  const float* __restrict re;
  const float* __restrict im;
};
struct SplitOut {
  float* __restrict re;
  float* __restrict im;
};

// One row i of the pair triangle for one column, one unknown per pile: y_j += a_ij u_i for
// j > i, and the sum of a_ij u_j returned for y_i. Every array runs over j = i + 1 .. n - 1.
[[gnu::always_inline]] inline void row_one(int count, Split a, float ur, float ui, Split u, SplitOut y, float& sr,
                                           float& si) {
  float accr = 0, acci = 0;
  for (int q = 0; q < count; ++q) {
    y.re[q] += a.re[q] * ur - a.im[q] * ui;
    y.im[q] += a.re[q] * ui + a.im[q] * ur;
    accr += a.re[q] * u.re[q] - a.im[q] * u.im[q];
    acci += a.re[q] * u.im[q] + a.im[q] * u.re[q];
  }
  sr += accr, si += acci;
}

// The same for two unknowns per pile: factors a11, a12, a22 of the pairs, the scaled inputs
// u0, u1, v0, v1 at j with their values at i in s[0 .. 7] (real, imaginary), outputs y0, y1.
[[gnu::always_inline]] inline void row_two(int count, const Split a[3], const float s[8], const Split in[4],
                                           SplitOut y0, SplitOut y1, float sum[4]) {
  const Split a11 = a[0], a12 = a[1], a22 = a[2];
  const Split u0 = in[0], u1 = in[1], v0 = in[2], v1 = in[3];
  float c0r = 0, c0i = 0, c1r = 0, c1i = 0;
  for (int q = 0; q < count; ++q) {
    const float br = a11.re[q], bi = a11.im[q], cr = a12.re[q], ci = a12.im[q], dr = a22.re[q], di = a22.im[q];
    y0.re[q] += br * s[0] - bi * s[1] + cr * s[2] - ci * s[3];
    y0.im[q] += br * s[1] + bi * s[0] + cr * s[3] + ci * s[2];
    y1.re[q] += cr * s[4] - ci * s[5] + dr * s[6] - di * s[7];
    y1.im[q] += cr * s[5] + ci * s[4] + dr * s[7] + di * s[6];
    c0r += br * u0.re[q] - bi * u0.im[q] + cr * u1.re[q] - ci * u1.im[q];
    c0i += br * u0.im[q] + bi * u0.re[q] + cr * u1.im[q] + ci * u1.re[q];
    c1r += cr * v0.re[q] - ci * v0.im[q] + dr * v1.re[q] - di * v1.im[q];
    c1i += cr * v0.im[q] + ci * v0.re[q] + dr * v1.im[q] + di * v1.re[q];
  }
  sum[0] += c0r, sum[1] += c0i, sum[2] += c1r, sum[3] += c1i;
}

// Every row of the pair triangle, every column in turn: a row's factors stay in the
// first-level cache while the columns pass over them.
template <int M>
[[gnu::always_inline]] inline void sweep_rows(int n, const float* factors, const float* scaled, float* y,
                                              int columns, unsigned active) {
  const long pairs = static_cast<long>(n) * (n - 1) / 2;
  const std::size_t part = 2 * static_cast<std::size_t>(n);  // one lane
  for (int i = 0; i < n - 1; ++i) {
    const long base = GroupFlexibility::pair_index(n, i, i + 1);
    const int count = n - 1 - i, j = i + 1;
    Split a[3];
    for (int e = 0; e < (M == 1 ? 1 : 3); ++e) a[e] = {factors + 2 * e * pairs + base, factors + (2 * e + 1) * pairs + base};
    for (int c = 0; c < columns; ++c) {
      if (!(active >> c & 1u)) continue;
      const float* in = scaled + part * (2 * M * c);
      float* out = y + part * (M * c);
      if constexpr (M == 1) {
        row_one(count, a[0], in[i], in[n + i], {in + j, in + n + j}, {out + j, out + n + j}, out[i], out[n + i]);
      } else {
        Split lanes[4];
        float s[8];
        for (int l = 0; l < 4; ++l) {
          const float* v = in + part * l;
          lanes[l] = {v + j, v + n + j};
          s[2 * l] = v[i], s[2 * l + 1] = v[n + i];
        }
        float* y0 = out;
        float* y1 = out + part;
        float sum[4] = {y0[i], y0[n + i], y1[i], y1[n + i]};
        row_two(count, a, s, lanes, {y0 + j, y0 + n + j}, {y1 + j, y1 + n + j}, sum);
        y0[i] = sum[0], y0[n + i] = sum[1], y1[i] = sum[2], y1[n + i] = sum[3];
      }
    }
  }
}

KORVAL_VECTOR_CLONES void sweep_one(int n, const float* factors, const float* scaled, float* y, int columns,
                                    unsigned active) {
  sweep_rows<1>(n, factors, scaled, y, columns, active);
}

KORVAL_VECTOR_CLONES void sweep_two(int n, const float* factors, const float* scaled, float* y, int columns,
                                    unsigned active) {
  sweep_rows<2>(n, factors, scaled, y, columns, active);
}

KORVAL_VECTOR_CLONES bool some_one(const float* __restrict re, const float* __restrict im, long count) {
  int ones = 0;
  for (long p = 0; p < count; ++p) ones |= (re[p] == 1.0f) & (im[p] == 0.0f);
  return ones != 0;
}

}  // namespace

bool some_exactly_one(const float* re, const float* im, long count) { return some_one(re, im, count); }

void sweep_pairs(int n, int m, const float* factors, const float* scaled, float* y, int columns, unsigned active) {
  if (m == 1)
    sweep_one(n, factors, scaled, y, columns, active);
  else
    sweep_two(n, factors, scaled, y, columns, active);
}

}  // namespace korval::engine
