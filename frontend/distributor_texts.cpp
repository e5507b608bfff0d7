#include "frontend/distributor_texts.h"

#include "text/utf8.h"

namespace pesolab {

std::map<std::string, std::string, std::less<>> ParseDistributorTexts(std::string_view utf8) {
  std::map<std::string, std::string, std::less<>> texts;
  for (std::size_t at = 0; at <= utf8.size();) {
    const std::size_t end = std::min(utf8.find('\n', at), utf8.size());
    const std::string_view line = TrimWhiteSpace(utf8.substr(at, end - at));
    at = end + 1;
    const std::size_t equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
      continue;
    }
    const std::string_view key = TrimWhiteSpace(line.substr(0, equals));
    if (!key.empty()) {
      texts.insert_or_assign(std::string(key),
                             std::string(TrimWhiteSpace(line.substr(equals + 1))));
    }
  }
  return texts;
}

}  // namespace pesolab
