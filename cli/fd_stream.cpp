// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fd_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#if !defined(_WIN32)
#include <poll.h>
#endif

#include "cli/stop_signals.h"

namespace pesolab {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

// A descriptor left non-blocking by the parent (event loops do so) says
// EAGAIN when it has nothing yet: that is a wait, not an end.
bool WaitUntilReady(int fd, bool forWriting) {
#if defined(_WIN32)
  static_cast<void>(fd);
  static_cast<void>(forWriting);
  return false;
#else
  pollfd ready{fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
  for (;;) {
    const int count = ::poll(&ready, 1, -1);
    if (count >= 0 || errno != EINTR) {
      return count > 0;
    }
    if (forWriting) {
      return true;  // the writer looks at the stop, between its lines
    }
    EndIfStopped();
  }
#endif
}

bool WouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

InputReadError::InputReadError(int error)
    : std::runtime_error(InputReadErrorMessage(error)), error_(error) {}

std::string InputReadErrorMessage(int error) {
  constexpr std::pair<int, const char*> kReasons[] = {
      {EISDIR, "é uma pasta"},
      {EBADF, "está fechada"},
      {EIO, "erro de entrada e saída"},
  };
  std::string message = "não foi possível ler a entrada padrão: ";
  for (const auto& [code, reason] : kReasons) {
    if (code == error) {
      return message + reason;
    }
  }
  return message + std::strerror(error);
}

namespace {

#if !defined(_WIN32)
// How long a stop waits for the rest of the line being written: a reader
// that has stopped reading must not hold the program.
constexpr auto kStopGrace = std::chrono::milliseconds(500);

// After a stop: the rest of the line that start..data began goes out if its
// reader takes it within the grace time; then the program ends. The lines
// written before stay whole.
[[noreturn]] void EndAfterTheLine(int fd, const char* start, const char* data, std::size_t size) {
  const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
  const bool cut = data != start && data[-1] != '\n';
  const void* lineEnd = cut ? std::memchr(data, '\n', size) : nullptr;
  std::size_t rest = lineEnd == nullptr
                         ? 0
                         : static_cast<std::size_t>(static_cast<const char*>(lineEnd) - data + 1);
  while (rest > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLOUT, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
      break;
    }
    // No more than a pipe takes at once, so that the write cannot block.
    const ssize_t written = ::write(fd, data, std::min<std::size_t>(rest, PIPE_BUF));
    if (written < 0 && (errno == EINTR || WouldBlock(errno))) {
      continue;
    }
    if (written <= 0) {
      break;
    }
    data += written;
    rest -= static_cast<std::size_t>(written);
  }
  EndIfStopped();
  std::abort();  // not reached: a stop was asked
}
#endif

}  // namespace

bool WriteAll(int fd, const char* data, std::size_t size) {
  // Interrupted or not, the text goes out whole: the callers hand over whole
  // lines. A stop ends the program between two lines, or after a short wait
  // for the line being written.
  const char* const start = data;
  while (size > 0) {
#if !defined(_WIN32)
    if (StopRequested()) {
      EndAfterTheLine(fd, start, data, size);
    }
#endif
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && (errno == EINTR || (WouldBlock(errno) && WaitUntilReady(fd, true)))) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  static_cast<void>(start);
  EndIfStopped();
  return true;
}

FdInputBuffer::FdInputBuffer(int fd, ReadFunction read)
    : fd_(fd), read_(std::move(read)), buffer_(kBufferBytes) {}

FdInputBuffer::int_type FdInputBuffer::underflow() {
  for (;;) {
    const ssize_t count = read_(fd_, buffer_.data(), buffer_.size());
    if (count == 0) {
      return traits_type::eof();
    }
    if (count > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
      return traits_type::to_int_type(buffer_.front());
    }
    const int error = errno;
    if (error == EINTR) {
      EndIfStopped();
      continue;
    }
    if (WouldBlock(error) && WaitUntilReady(fd_, false)) {
      continue;
    }
    throw InputReadError(error);
  }
}

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutputBuffer::~FdOutputBuffer() {
  Drain();
}

bool FdOutputBuffer::Drain(bool wholeLinesOnly) {
  const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // A full buffer goes out up to its last line end; the cut line waits for
  // the rest of it, so that whatever ends the program leaves no half line.
  const std::size_t lastEnd = wholeLinesOnly ? pending.rfind('\n') : std::string_view::npos;
  const std::size_t sent = lastEnd == std::string_view::npos ? pending.size() : lastEnd + 1;
  failed_ = failed_ || !WriteAll(fd_, pending.data(), sent);
  const std::size_t kept = pending.size() - sent;
  std::memmove(buffer_.data(), pending.data() + sent, kept);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  pbump(static_cast<int>(kept));
  return !failed_;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
  if (!Drain(true)) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    sputc(traits_type::to_char_type(c));
  }
  return traits_type::not_eof(c);
}

int FdOutputBuffer::sync() {
  return Drain() ? 0 : -1;
}

}  // namespace pesolab
