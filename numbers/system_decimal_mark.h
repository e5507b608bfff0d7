// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's regional settings.
#pragma once

#include <string_view>

namespace pesolab {

// Read from the system once per call (callers read it once at start-up).
// "." when there is no setting, when it is not a single Latin-1 character or
// when it is no usable mark (IsUsableDecimalMark).
char SystemDecimalMark();

// The separator as one Latin-1 character, given the separator's text as the
// locale encodes it and the name of that encoding; "." for an empty text,
// more than one character, a character outside Latin-1, malformed text
// (overlong forms included), an encoding not understood (only ASCII bytes
// are read from those) or a character that is no usable mark.
char DecimalMarkFromLocaleText(std::string_view separator, std::string_view codeset);

}  // namespace pesolab
