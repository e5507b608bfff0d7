// SPDX-License-Identifier: GPL-3.0-or-later
// The driver talks UTF-8; the calculator holds Latin-1. The decoder itself
// (DecodeUtf8Char, IsValidUtf8) is the numbers library's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace pesolab {

// Appends the UTF-8 form of a Latin-1 text.
void AppendLatin1AsUtf8(std::string& out, std::string_view latin1);
std::string Latin1ToUtf8(std::string_view latin1);

// The Latin-1 form of a UTF-8 text; nothing when the text is not valid UTF-8
// or holds a character beyond U+00FF.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

// The same, with every character that Latin-1 lacks, and every byte that
// starts no valid character, written as replacement.
std::string Utf8ToLatin1Replacing(std::string_view utf8, char replacement);

}  // namespace pesolab
