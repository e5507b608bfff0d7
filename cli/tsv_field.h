// Texts in the tsv outputs, one field each.
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

// Appends utf8 as one field: tabs and line ends, which would split the row,
// become blanks; a byte that starts no valid character becomes U+FFFD.
void AppendTsvField(std::string& out, std::string_view utf8);

}  // namespace pesolab
