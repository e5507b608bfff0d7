// The texts a distributor replaces without touching code (the makers' names,
// addresses, date): one "key = value" file, read the same way by every front
// end (ui/text_catalog.h, and the page through web/core).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pesolab {

// Lines "key = value", UTF-8; blank lines and lines starting with '#' are
// skipped, and so is a line with no key before its first '='; white space
// around key and value is dropped. A later key wins.
std::map<std::string, std::string, std::less<>> ParseDistributorTexts(std::string_view utf8);

}  // namespace pesolab
