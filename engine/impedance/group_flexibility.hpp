// The flexibility of a pile group in one direction with pile-soil-pile interaction, and the
// solver that turns it into the cap's stiffness. The interaction model fills a
// GroupFlexibility per frequency; GroupSolver returns B^T F^-1 B without forming F^-1.
#pragma once

#include <memory>
#include <vector>

#include "engine/numeric.hpp"

namespace korval::engine {

// One direction of the group: m unknowns per pile head (m = 1: vertical displacement, or the
// horizontal displacement of pinned heads; m = 2: the horizontal displacement and the rotation
// of fixed heads). The group flexibility F (order n m, complex symmetric) has the pile's own
// m x m block on its diagonal and, between piles i != j, the block whose entry (a, b) is
// reference(a, b) * factor_ij(a, b): the vertical pile's flexibility scaled entry by entry by the
// pair's interaction factors. Blocks are symmetric and packed as [f11] or [f11, f12, f22].
struct GroupFlexibility {
  int piles = 0;     // n
  int per_pile = 1;  // m, 1 or 2
  std::vector<Cplx> own;      // n packed blocks: pile i's own flexibility (a battered pile's rotated one)
  Cplx reference[3] = {};     // packed block of the vertical pile
  // The factors of every pair i < j, pair p(i, j) in row order (i = 0: j = 1 .. n-1; i = 1:
  // j = 2 .. n-1; ...), split by packed entry and part as the solver's sweeps read them: entry e
  // of pair p is split[2 e P + p] + i split[(2 e + 1) P + p] for the P pairs. Use factor() and
  // set_factor().
  std::vector<float> split;

  static int packed(int per_pile) { return per_pile == 1 ? 1 : 3; }
  static long pair_index(int n, int i, int j) {  // i < j, both from 0
    return static_cast<long>(i) * (2L * n - i - 1) / 2 + (j - i - 1);
  }
  long pairs() const { return static_cast<long>(piles) * (piles - 1) / 2; }
  Cplx factor(long p, int e) const { return {split[at(2 * e, p)], split[at(2 * e + 1, p)]}; }
  void set_factor(long p, int e, Cplx v) {
    split[at(2 * e, p)] = v.real();
    split[at(2 * e + 1, p)] = v.imag();
  }
  // Sizes the arrays for n piles; allocation happens here only, once per run.
  void resize(int n, int m) {
    piles = n;
    per_pile = m;
    own.assign(static_cast<std::size_t>(n) * packed(m), Cplx{});
    split.assign(static_cast<std::size_t>(2 * pairs() * packed(m)), 0.0f);
  }

 private:
  std::size_t at(int part, long p) const { return static_cast<std::size_t>(part * pairs() + p); }
};

// The outcome of one group solve; when ok is false, reason is a short static text for the report
// line that names the matrix and the cause.
struct GroupSolveResult {
  bool ok = true;
  const char* reason = nullptr;
};

// Solves the group flexibility for the cap's stiffness K = B^T F^-1 B, where B (real, n m rows,
// `columns` columns, column-major with leading dimension n m) maps the cap's motions to the pile
// heads' unknowns. Holds the workspace of one direction for a whole run, so the frequency loop
// allocates nothing, and may keep earlier solutions to start the next frequency from.
class GroupSolver {
 public:
  GroupSolver();
  ~GroupSolver();
  GroupSolver(const GroupSolver&) = delete;
  GroupSolver& operator=(const GroupSolver&) = delete;

  // Workspace for n piles with m unknowns each and up to 6 columns of B; once per run.
  void prepare(int piles, int per_pile);
  // Forgets earlier solutions: the factors jumped (the switch from static to dynamic factors).
  void restart();
  // k (columns x columns, column-major) = B^T F^-1 B.
  GroupSolveResult stiffness(const GroupFlexibility& f, const Real* b, int columns, Cplx* k);

  // For tests and the benchmark; the default serves the run. At most `iterations` iterations per
  // system before the pivoted factorisation takes over (0: factorise at once). A cold start needs
  // about 15 on a grid of 500 piles at 3 diameters, a warm one 2 to 8.
  static constexpr int kIterations = 80;
  void limit(int iterations);
  // What the solves since prepare did: systems solved, iterations, systems factorised.
  struct Counts {
    long solves = 0, iterations = 0, factorised = 0;
  };
  Counts counts() const;

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

// The literal method, the definition the solver is checked against: F formed in full, inverted
// in place by Gauss-Jordan elimination without pivoting, and B^T F^-1 B summed over all pairs of
// piles. Cost n^3 m^3 complex operations; for tests and the benchmark's comparison only.
GroupSolveResult literal_group_stiffness(const GroupFlexibility& f, const Real* b, int columns, Cplx* k);

}  // namespace korval::engine
