// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <string_view>

#include "cli/fd_stream.h"

namespace pesolab {
namespace {

// What editors that save "UTF-8 with BOM" (Windows Notepad) put first.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineStatus LineReader::Next(std::string& line) {
  line.clear();
  if (!failure_.empty()) {
    return LineStatus::kReadFailed;
  }
  try {
    return ReadLine(line);
  } catch (const InputReadError& error) {
    failure_ = error.what();
    line.clear();
    return LineStatus::kReadFailed;
  }
}

LineStatus LineReader::ReadLine(std::string& line) {
  using Traits = std::streambuf::traits_type;
  int c = in_.sbumpc();
  if (Traits::eq_int_type(c, Traits::eof())) {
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
  std::string_view text(buffer_.data(), length);
  if (lineNumber_ == 1 && text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  line.assign(text);
  return tooLong || text.size() > maxBytes_ ? LineStatus::kTooLong : LineStatus::kLine;
}

}  // namespace pesolab
