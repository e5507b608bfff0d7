// Stream buffers straight over file descriptors, in large blocks: the
// program's standard input and output without the standard streams, whose
// set-up at start costs more than a whole formula.
#pragma once

#include <streambuf>
#include <vector>

namespace pesolab {

class FdInputBuffer : public std::streambuf {
 public:
  explicit FdInputBuffer(int fd);

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::vector<char> buffer_;
};

// A failed write makes the stream fail; nothing after it is written.
class FdOutputBuffer : public std::streambuf {
 public:
  explicit FdOutputBuffer(int fd);
  ~FdOutputBuffer() override;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  bool failed_ = false;
  std::vector<char> buffer_;
};

// Writes all of [data, data + size) to fd, as far as it can; false on failure.
bool WriteAll(int fd, const char* data, std::size_t size);

}  // namespace pesolab
