// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Windows program's windows, taken from the screen of the
// desktop they share with the driver, and the check that every key's face
// has its edges where the layout puts them.
#pragma once

#include <ostream>
#include <string>

namespace pesolab::windows_test {

// main.png, credits.png, notice.png, history.png, input-box.png and
// message-box.png into directory; one line a check on out ("ok ..." or
// "FAIL ..."). 0 when every check passed.
int TakePictures(const std::wstring& program, const std::wstring& directory, std::ostream& out);

}  // namespace pesolab::windows_test
