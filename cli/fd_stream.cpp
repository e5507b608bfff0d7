#include "cli/fd_stream.h"

#include <unistd.h>

#include <cerrno>

namespace pesolab {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

FdInputBuffer::FdInputBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {}

FdInputBuffer::int_type FdInputBuffer::underflow() {
  for (;;) {
    const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return traits_type::eof();  // the end, or an input that cannot be read
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(buffer_.front());
  }
}

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutputBuffer::~FdOutputBuffer() {
  Drain();
}

bool FdOutputBuffer::Drain() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  failed_ = failed_ || !WriteAll(fd_, pbase(), pending);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return !failed_;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
  if (!Drain()) {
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
