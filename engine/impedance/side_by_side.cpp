/*
 * Shares one run's tasks between the caller and a helper thread started on first use: run
 * publishes the task and bumps step_ under the mutex, both threads draw indices from next_ via
 * take_tasks, and the helper sets finished_ to the step so run can return.
 */
#include "engine/impedance/side_by_side.hpp"

namespace korval::engine {

SideBySide::~SideBySide() {
  if (!helper_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  helper_.join();
}

void SideBySide::take_tasks() {
  for (;;) {
    int t = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= count_) return;
      t = next_++;
    }
    call_(task_, t);
  }
}

void SideBySide::run(int count, const void* task, Call call) {
  if (count < 2 || std::thread::hardware_concurrency() < 2) {
    for (int t = 0; t < count; ++t) call(task, t);
    return;
  }
  if (!helper_.joinable()) {
    helper_ = std::thread([this] {
      long seen = 0;
      for (;;) {
        {
          std::unique_lock<std::mutex> lock(mutex_);
          // Comparing with the last step seen means a step published before this wait is not
          // missed.
          wake_.wait(lock, [&] { return stop_ || step_ != seen; });
          if (stop_) return;
          seen = step_;
        }
        take_tasks();
        {
          std::lock_guard<std::mutex> lock(mutex_);
          finished_ = seen;
        }
        done_.notify_one();
      }
    });
  }
  long step = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = task;
    call_ = call;
    count_ = count;
    next_ = 1;  // task 0 is the caller's, task 1 the helper's first
    step = ++step_;
  }
  wake_.notify_one();
  call(task, 0);
  take_tasks();
  std::unique_lock<std::mutex> lock(mutex_);
  // The caller's queue is empty here; this waits until the helper has left this step's take_tasks.
  done_.wait(lock, [&] { return finished_ == step; });
}

}  // namespace korval::engine
