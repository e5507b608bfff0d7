#include "cli/tsv_field.h"

#include "text/utf8.h"

namespace pesolab {

void AppendTsvField(std::string& out, std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = DecodeUtf8Char(utf8, at).length;
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++at;
      continue;
    }
    for (const char c : utf8.substr(at, length)) {
      out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    at += length;
  }
}

}  // namespace pesolab
