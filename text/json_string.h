// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in the transcript, written as JSON string literals.
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

// Appends utf8 between double quotes, escaping only '"', '\' and the control
// characters (U+0000-U+001F, U+007F-U+009F).
void AppendJsonString(std::string& out, std::string_view utf8);

// The same for a Latin-1 text, written as UTF-8.
void AppendLatin1AsJsonString(std::string& out, std::string_view latin1);

}  // namespace pesolab
