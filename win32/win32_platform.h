// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's display and modal boxes on Windows: the display window,
// MessageBoxW boxes and the input box, modal over the main window.
#pragma once

#include <string>
#include <string_view>

#include "calc/platform.h"
#include "win32/display_window.h"

namespace pesolab {

class Win32Platform final : public Platform {
 public:
  Win32Platform(DisplayWindow& display, HWND boxOwner) : display_(display), boxOwner_(boxOwner) {}

  std::string_view DisplayText() const override;
  void SetDisplayText(std::string_view text) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override;

 private:
  DisplayWindow& display_;
  mutable std::string displayLatin1_;  // the display's text as last read, for DisplayText's view
  HWND boxOwner_;
};

// The box the event loop shows for a fault inside a key: the stop icon, the
// application's title (the program file's name, as the toolkit names it).
void ShowFaultBox(HWND owner, const std::wstring& text);

// A box of the additions, captioned with the program's name.
void ShowProgramNote(HWND owner, const std::wstring& text);

}  // namespace pesolab
