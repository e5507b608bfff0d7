// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into pesolab-cli with LD_PRELOAD: reads of standard input give the
// bytes as they come until PESOLAB_READ_FAILS_AFTER bytes are out, then fail
// with EIO, as a disk or a terminal line gone bad does.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using Read = ssize_t (*)(int, void*, std::size_t);

// The bytes handed out so far; a stand-in for the device's state.
std::atomic<long> given{0};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

extern "C" ssize_t read(int fd, void* data, std::size_t size) {
  const auto next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  const char* limitText = std::getenv("PESOLAB_READ_FAILS_AFTER");
  if (fd != STDIN_FILENO || limitText == nullptr) {
    return next(fd, data, size);
  }
  const long limit = std::atol(limitText);
  const long before = given.load();
  if (before >= limit) {
    errno = EIO;
    return -1;
  }
  const ssize_t count =
      next(fd, data, std::min<std::size_t>(size, static_cast<std::size_t>(limit - before)));
  if (count > 0) {
    given += count;
  }
  return count;
}
