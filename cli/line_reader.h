// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an input one line at a time in bounded memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace pesolab {

enum class LineStatus { kLine, kTooLong, kEnd, kReadFailed };

class LineReader {
 public:
  LineReader(std::istream& in, std::size_t maxBytes)
      : in_(*in.rdbuf()), maxBytes_(maxBytes), buffer_(maxBytes + 1) {}

  // The next line without its end ("\n" or "\r\n"). A line of more than
  // maxBytes is skipped to its end and reported as kTooLong; kEnd once the
  // input is exhausted (a last line without a line end is still a line);
  // kReadFailed when the input could not be read (failure() says why), and
  // from then on. A byte-order mark before the first line is no part of it.
  LineStatus Next(std::string& line);

  // The read error's message (UTF-8, without the program's name); empty
  // while the input reads.
  const std::string& failure() const { return failure_; }

  // Lines read so far, the current one included.
  std::size_t lineNumber() const { return lineNumber_; }

 private:
  LineStatus ReadLine(std::string& line);

  std::streambuf& in_;
  std::size_t maxBytes_;
  std::vector<char> buffer_;  // one line, and one byte more
  std::size_t lineNumber_ = 0;
  std::string failure_;
};

}  // namespace pesolab
