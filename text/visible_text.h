// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside shown back to a person (in a message, a box or a tsv
// field) with every character that would act instead of showing written as
// an escape: controls could move the cursor, retitle a terminal or end a
// field, format characters could reorder the text around them, and blanks
// other than the space and invisible characters would look like the space or
// like nothing.
#pragma once

#include <string>
#include <string_view>

namespace pesolab {

// Controls, format characters (bidirectional marks and overrides,
// zero-width characters, the byte-order mark, the soft hyphen), blanks other
// than U+0020, line and paragraph separators, and the other characters that
// show as nothing (fillers, variation selectors, tags).
bool IsHiddenCharacter(char32_t code);

// Appends utf8 as it is, except: a control below U+0080 and every byte that
// starts no valid UTF-8 character as "\x" and two hex digits ("\x1b"); any
// other hidden character as "<U+" and its code ("<U+202E>").
void AppendVisibleText(std::string& out, std::string_view utf8);
std::string VisibleText(std::string_view utf8);

// How many characters the visible form of utf8 shows: where a mark under
// one of its characters goes.
std::size_t VisibleWidth(std::string_view utf8);

}  // namespace pesolab
