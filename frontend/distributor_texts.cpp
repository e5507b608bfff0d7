// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/distributor_texts.h"

#include "text/utf8.h"

namespace pesolab {

DistributorTexts DistributorTexts::Parse(std::string_view utf8) {
  DistributorTexts texts;
  while (!utf8.empty()) {
    const std::size_t end = utf8.find('\n');
    const std::string_view line = TrimWhiteSpace(utf8.substr(0, end));
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    if (line.empty() || line.front() == '#') {
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      continue;
    }
    const std::string_view key = TrimWhiteSpace(line.substr(0, equals));
    if (!key.empty()) {
      texts.texts_.insert_or_assign(std::string(key),
                                    std::string(TrimWhiteSpace(line.substr(equals + 1))));
    }
  }
  return texts;
}

std::string_view DistributorTexts::Text(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace pesolab
