// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/worker_thread.h"

#include <cstddef>
#include <utility>

#if defined(_WIN32)
#include <system_error>
#include <thread>
#else
#include <pthread.h>
#endif

namespace pesolab {
namespace {

// Far more than a worker's deepest call chain takes, sanitizers included.
constexpr std::size_t kStackBytes = std::size_t{512} << 10;

}  // namespace

#if defined(_WIN32)

struct WorkerThread::Handle {
  std::thread thread;
};

std::unique_ptr<WorkerThread> WorkerThread::Start(std::function<void()> body) {
  auto handle = std::make_unique<Handle>();
  try {
    handle->thread = std::thread(std::move(body));
  } catch (const std::system_error&) {
    return nullptr;
  }
  return std::make_unique<WorkerThread>(MadeByStart{}, std::move(handle));
}

WorkerThread::~WorkerThread() {
  handle_->thread.join();
}

#else

struct WorkerThread::Handle {
  pthread_t thread{};
  std::function<void()> body;
};

namespace {

void* RunBody(void* handle) {
  static_cast<WorkerThread::Handle*>(handle)->body();
  return nullptr;
}

}  // namespace

std::unique_ptr<WorkerThread> WorkerThread::Start(std::function<void()> body) {
  auto handle = std::make_unique<Handle>();
  handle->body = std::move(body);
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) {
    return nullptr;
  }
  pthread_attr_setstacksize(&attributes, kStackBytes);
  const int started = pthread_create(&handle->thread, &attributes, &RunBody, handle.get());
  pthread_attr_destroy(&attributes);
  if (started != 0) {
    return nullptr;
  }
  return std::make_unique<WorkerThread>(MadeByStart{}, std::move(handle));
}

WorkerThread::~WorkerThread() {
  pthread_join(handle_->thread, nullptr);
}

#endif

WorkerThread::WorkerThread(MadeByStart, std::unique_ptr<Handle> handle)
    : handle_(std::move(handle)) {}

}  // namespace pesolab
