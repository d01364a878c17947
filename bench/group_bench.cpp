// Times the group solver on a realistic group of 500 piles (25 x 20 at 3 diameters, fixed heads:
// one vertical system of order 500 and two lateral ones of order 1000 per frequency) over 200
// frequencies from 0.5 to 100 rad/s, with static factors up to 10 rad/s and dynamic ones above,
// and the literal inversion on a few of the same frequencies, with the ratio per frequency and
// the cap stiffness's distance from a double-precision solve of the same model.
// The solves run one after the other on one thread; the engine's run solves the three systems of
// a frequency side by side.
// Usage: korv3-group-bench [literal frequencies]
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/impedance/group_flexibility.hpp"
#include "group_fixture.hpp"

namespace {

using namespace korval::engine;
using korval::test::GroupCase;

constexpr int kFrequencies = 200;
constexpr double kStep = 0.5;            // rad/s
constexpr double kSwitch = 10.0;         // rad/s: static factors up to here
constexpr double kA0PerOmega = 0.6 / 150;  // d / Vs of the tip soil

struct Direction {
  const char* name;
  int nx, ny, m;
};
constexpr Direction kDirections[] = {{"vertical", 25, 20, 1}, {"x", 25, 20, 2}, {"y", 20, 25, 2}};

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int literal_count = argc > 1 ? std::max(0, std::atoi(argv[1])) : 3;
  GroupSolver solvers[3];
  for (int d = 0; d < 3; ++d) solvers[d].prepare(kDirections[d].nx * kDirections[d].ny, kDirections[d].m);
  // A few frequencies from 5 rad/s, below the switch, to 95 rad/s for the literal method.
  std::vector<int> literal_at;
  for (int i = 0; i < literal_count; ++i)
    literal_at.push_back(10 + (literal_count > 1 ? (kFrequencies - 20) * i / (literal_count - 1) : 0));
  // Wall-clock and processor time of the fast solves per frequency.
  std::vector<double> fast(kFrequencies, 0.0), fast_cpu(kFrequencies, 0.0);
  std::printf("group solver, 500 piles (25 x 20 at 3 diameters), fixed heads, %d frequencies\n", kFrequencies);
  for (int k = 1; k <= kFrequencies; ++k) {
    const double omega = kStep * k;
    const bool dynamic = omega > kSwitch;
    const bool literal = std::find(literal_at.begin(), literal_at.end(), k) != literal_at.end();
    double literal_seconds = 0, literal_cpu = 0, worst_double = 0, worst_literal = 0;
    for (int d = 0; d < 3; ++d) {
      const Direction& dir = kDirections[d];
      const GroupCase g = korval::test::grid_group(dir.nx, dir.ny, dir.m, kA0PerOmega * omega, 3.0, dynamic);
      if (dynamic && omega - kStep <= kSwitch) solvers[d].restart();
      Cplx kf[9], kl[9];
      const std::clock_t c0 = std::clock();
      const auto t0 = std::chrono::steady_clock::now();
      const GroupSolveResult r = solvers[d].stiffness(g.f, g.b.data(), g.columns, kf);
      fast[k - 1] += seconds_since(t0);
      fast_cpu[k - 1] += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
      if (!r.ok) std::printf("  %.1f rad/s, %s: %s\n", omega, dir.name, r.reason);
      if (!literal) continue;
      const std::clock_t c1 = std::clock();
      const auto t1 = std::chrono::steady_clock::now();
      const GroupSolveResult rl = literal_group_stiffness(g.f, g.b.data(), g.columns, kl);
      literal_seconds += seconds_since(t1);
      literal_cpu += static_cast<double>(std::clock() - c1) / CLOCKS_PER_SEC;
      const auto reference = korval::test::double_stiffness(g);
      worst_double = std::max(worst_double, korval::test::relative_difference(kf, reference));
      if (rl.ok) worst_literal = std::max(worst_literal, korval::test::relative_difference(kl, reference));
    }
    if (literal)
      std::printf("  %5.1f rad/s: fast %7.2f ms, literal %8.1f ms, ratio %5.0f (processor time %.2f and %.1f ms, "
                  "ratio %5.0f); from double precision: fast %.1e, literal %.1e\n",
                  omega, 1e3 * fast[k - 1], 1e3 * literal_seconds, literal_seconds / fast[k - 1], 1e3 * fast_cpu[k - 1],
                  1e3 * literal_cpu, literal_cpu / fast_cpu[k - 1], worst_double, worst_literal);
  }
  std::vector<double> sorted = fast;
  std::sort(sorted.begin(), sorted.end());
  double total = 0, cpu = 0;
  for (int k = 0; k < kFrequencies; ++k) total += fast[k], cpu += fast_cpu[k];
  long solves = 0, iterations = 0, factorised = 0;
  for (const GroupSolver& s : solvers) {
    solves += s.counts().solves, iterations += s.counts().iterations, factorised += s.counts().factorised;
  }
  std::printf("  fast solver: median %.2f ms per frequency (min %.2f, max %.2f), %.3f s for all %d "
              "(processor time %.3f s); %.1f iterations per system, %ld of %ld systems factorised\n",
              1e3 * sorted[kFrequencies / 2], 1e3 * sorted.front(), 1e3 * sorted.back(), total, kFrequencies, cpu,
              static_cast<double>(iterations) / solves, factorised, solves);
  return 0;
}
