// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator needs of the program around it: the display and the
// modal boxes. The desktop program, the command-line driver and the tests
// each provide one. Every text is Latin-1.
//
// The text rule of the whole program: the calculator's own texts are Latin-1,
// as the old program's; every text from or to the outside (command line,
// files, the page, Qt, the clipboard) is UTF-8; the conversions between the
// two live in text/ and nowhere else.
#pragma once

#include <string>
#include <string_view>

#include "numbers/short_string.h"

namespace pesolab {

class Platform {
 public:
  virtual ~Platform() = default;

  // The display's text, read in place: valid until the display next changes
  // or is read again, so the keys need no copy of it.
  virtual std::string_view DisplayText() const = 0;
  virtual void SetDisplayText(std::string_view text) = 0;
  // The display's text with tail after it: what the element and digit keys
  // write. The same as SetDisplayText of the whole text, which is what a
  // platform does that has nothing cheaper.
  virtual void AppendDisplayText(std::string_view tail) {
    SetDisplayText(Concat(DisplayText(), tail).view());
  }

  // Modal boxes with one OK button; each returns when the user closes it.
  virtual void ShowInfo(std::string_view text) = 0;
  virtual void ShowError(std::string_view text) = 0;

  // A modal one-line input box: the edited text on OK, defaultText on Cancel.
  virtual std::string AskText(std::string_view caption, std::string_view prompt,
                              std::string_view defaultText) = 0;
};

}  // namespace pesolab
