// SPDX-License-Identifier: GPL-3.0-or-later
// A thread with a small stack, for the batch's workers: they need little of
// it, and eight default stacks (8 MB each on Linux) are more address space
// than a limited process may have.
#pragma once

#include <functional>
#include <memory>

namespace pesolab {

class WorkerThread {
  struct MadeByStart {
    explicit MadeByStart() = default;
  };

 public:
  struct Handle;
  // Runs body on a new thread; nothing when the system cannot make one more
  // (no threads in this build, a process or memory limit).
  static std::unique_ptr<WorkerThread> Start(std::function<void()> body);

  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  ~WorkerThread();  // waits for body to return

  WorkerThread(MadeByStart, std::unique_ptr<Handle> handle);

 private:
  std::unique_ptr<Handle> handle_;
};

}  // namespace pesolab
