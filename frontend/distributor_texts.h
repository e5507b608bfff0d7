// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a distributor replaces without touching code (the makers' names,
// addresses, date): one "key = value" file, UTF-8, compiled into the program.
// No toolkit here: a front end hands over the file's bytes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pesolab {

class DistributorTexts {
 public:
  // Lines "key = value"; blank lines and lines starting with '#' are
  // skipped; white space (TrimWhiteSpace) around key and value is dropped. A
  // later key wins. Every front end reads the file through this: the desktop
  // programs, and the page through the core.
  static DistributorTexts Parse(std::string_view utf8);

  // The empty text for a key the file does not hold.
  std::string_view Text(std::string_view key) const;
  bool Has(std::string_view key) const { return texts_.contains(key); }
  // Every key and its text, in key order.
  const std::map<std::string, std::string, std::less<>>& all() const { return texts_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace pesolab
