// Runs the independent tasks of one step on the calling thread and one helper thread, so that a
// frequency's group solves use both cores of the machine.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace korval::engine {

class SideBySide {
 public:
  SideBySide() = default;
  ~SideBySide();
  SideBySide(const SideBySide&) = delete;
  SideBySide& operator=(const SideBySide&) = delete;

  // Runs task(0) .. task(count - 1), each once, and returns when all are done. The calling
  // thread takes task 0 and the helper task 1; each then takes the next one not yet taken, so
  // list the longest first. On a machine with one core the calling thread runs them all in
  // order. The tasks must not throw. Nothing is allocated but the helper thread, started by the
  // first step that has two tasks or more.
  template <class Task>
  void run(int count, const Task& task) {
    run(count, &task, [](const void* t, int i) { (*static_cast<const Task*>(t))(i); });
  }

 private:
  using Call = void (*)(const void* task, int index);
  void run(int count, const void* task, Call call);
  // Takes and runs tasks until none is left.
  void take_tasks();

  std::thread helper_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const void* task_ = nullptr;
  Call call_ = nullptr;
  int count_ = 0, next_ = 0;
  long step_ = 0, finished_ = 0;
  bool stop_ = false;
};

}  // namespace korval::engine
