// SPDX-License-Identifier: GPL-3.0-or-later
// Stream buffers straight over file descriptors, in large blocks: the
// program's standard input and output without the standard streams, whose
// set-up at start costs more than a whole formula.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace pesolab {

// An input that could not be read (not its end): thrown out of the buffer's
// reads, so that no caller takes it for the end of the input.
class InputReadError : public std::runtime_error {
 public:
  explicit InputReadError(int error);
  int error() const { return error_; }

 private:
  int error_;
};

// The message for a read error, in words, without the program's name.
std::string InputReadErrorMessage(int error);

class FdInputBuffer : public std::streambuf {
 public:
  // How a block is read: as ::read does (a stand-in injects faults).
  using ReadFunction = std::function<ssize_t(int fd, void* data, std::size_t size)>;

  explicit FdInputBuffer(int fd, ReadFunction read = &::read);

 protected:
  // An interrupted read is tried again and an input with nothing yet is
  // waited for (a non-blocking descriptor); any other failure throws
  // InputReadError.
  int_type underflow() override;

 private:
  int fd_;
  ReadFunction read_;
  std::vector<char> buffer_;
};

// Writes whole lines while it can: a full buffer goes out up to its last
// line end. A failed write makes the stream fail; nothing after it is written.
class FdOutputBuffer : public std::streambuf {
 public:
  explicit FdOutputBuffer(int fd);
  ~FdOutputBuffer() override;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain(bool wholeLinesOnly = false);

  int fd_;
  bool failed_ = false;
  std::vector<char> buffer_;
};

// Writes all of [data, data + size) to fd, as far as it can; false on failure.
bool WriteAll(int fd, const char* data, std::size_t size);

}  // namespace pesolab
