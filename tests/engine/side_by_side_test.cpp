// The two-thread task runner of the group solves: every task of a step runs exactly once and the
// step ends only when all have run, step after step.
#include "engine/impedance/side_by_side.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace korval::engine {
namespace {

TEST(SideBySide, EveryTaskRunsOnceInEveryStep) {
  SideBySide threads;
  for (const int count : {0, 1, 2, 3, 7}) {
    for (int step = 0; step < 50; ++step) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      threads.run(count, [&](int t) { ++runs[static_cast<std::size_t>(t)]; });
      for (int t = 0; t < count; ++t) ASSERT_EQ(runs[static_cast<std::size_t>(t)], 1) << count << " tasks, task " << t;
    }
  }
}

}  // namespace
}  // namespace korval::engine
