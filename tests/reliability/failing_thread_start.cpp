// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into pesolab-cli with LD_PRELOAD: pthread_create succeeds as many
// times as PESOLAB_THREADS_ALLOWED says, then fails as under a process limit.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

// A stand-in for the system's limit, which is process-wide too.
std::atomic<long> started{0};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*body)(void*), void* argument) {
  const char* allowed = std::getenv("PESOLAB_THREADS_ALLOWED");
  if (allowed != nullptr && started.fetch_add(1) >= std::atol(allowed)) {
    return EAGAIN;
  }
  const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  return next(thread, attributes, body, argument);
}
