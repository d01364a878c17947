// Times the pile head matrix of a single pile in 30 layers with weak zones over 500
// frequencies (three calls of the single-pile routine each) and prints the median of the runs.
// Usage: korv3-pile-bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/impedance/single_pile.hpp"

namespace {

using namespace korval::engine;

// A 30 m pile in 30 layers of 1 m, Vs rising from 100 to 390 m/s, a weakened zone round every
// third layer; radius_y differs from radius_x when `oval`, so that the y direction needs its
// own call.
std::unique_ptr<InputModel> pile(bool oval) {
  auto in = std::make_unique<InputModel>();
  in->foundation = FoundationType::Pile;
  in->g = 9.81f;
  in->piles = 1;
  in->layers = kMaxLayers;
  in->weak = true;
  in->body = {30, 24, 500, 0.25f, 0.02f, 1.2f, 3.0e7f};
  for (int j = 0; j < kMaxLayers; ++j) {
    const Real r = 0.3f, ry = oval ? 0.4f : r;
    in->element[j] = {1, r, ry, 3.1416f * r * ry, 0.785f * r * ry * ry * ry, 0.785f * ry * r * r * r,
                      1.57f * r * r * r * r};
    SoilLayer& l = in->layer[j];
    l.vs = 100 + 10.0f * j, l.unit_weight = 19, l.poisson = 0.35f, l.damping = 0.05f;
    l.weak = j % 3 == 0 ? WeakZone{0.5f, 0.35f, 0.08f, 0.1f} : WeakZone{1, 0.35f, 0.05f, 0};
  }
  in->below.vs = 500, in->below.unit_weight = 21, in->below.poisson = 0.3f, in->below.damping = 0.03f;
  in->end_bearing = true;
  return in;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  for (bool oval : {false, true}) {
    const auto in = pile(oval);
    PileRun run;
    std::vector<double> ms;
    int failures = 0;
    for (int k = 0; k < runs; ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      prepare_pile_run(*in, run);
      for (int f = 1; f <= kMaxFrequencies; ++f) {
        Matrix6 head;
        if (!pile_head_matrix(*in, run, 1.256f * f, head).ok) ++failures;
      }
      const auto t1 = std::chrono::steady_clock::now();
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s median %8.3f ms  (min %.3f, max %.3f, %d runs, %d failures)\n",
                oval ? "pile head matrix, 30 layers, oval sections" : "pile head matrix, 30 layers, circular sections",
                ms[ms.size() / 2], ms.front(), ms.back(), runs, failures);
  }
  return 0;
}
