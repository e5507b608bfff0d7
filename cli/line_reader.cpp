#include "cli/line_reader.h"

namespace pesolab {

LineStatus LineReader::Next(std::string& line) {
  using Traits = std::streambuf::traits_type;
  int c = in_.sbumpc();
  if (Traits::eq_int_type(c, Traits::eof())) {
    line.clear();
    return LineStatus::kEnd;
  }
  ++lineNumber_;
  // One byte over the limit is kept so that a "\r" before the "\n" can still go.
  std::size_t length = 0;
  bool tooLong = false;
  for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = in_.sbumpc()) {
    if (length < buffer_.size()) {
      buffer_[length++] = Traits::to_char_type(c);
    } else {
      tooLong = true;
    }
  }
  if (length > 0 && buffer_[length - 1] == '\r') {
    --length;
  }
  line.assign(buffer_.data(), length);
  return tooLong || length > maxBytes_ ? LineStatus::kTooLong : LineStatus::kLine;
}

}  // namespace pesolab
