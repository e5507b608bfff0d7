// The texts a distributor replaces without touching code (the makers' names,
// addresses, date): one "key = value" file, UTF-8, compiled into the program.
// No toolkit here: a front end hands over the file's bytes.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pesolab {

class DistributorTexts {
 public:
  // Lines "key = value"; blank lines and lines starting with '#' are
  // skipped; blanks around key and value are dropped. A later key wins.
  static DistributorTexts Parse(std::string_view utf8);

  // The empty text for a key the file does not hold.
  std::string_view Text(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace pesolab
