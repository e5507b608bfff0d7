// SPDX-License-Identifier: GPL-3.0-or-later
// Names a screen reader reads for controls whose window text says less: an
// element key is read as its element's name ("Sódio", not "Na"), and the
// display as the result while its note is open. Through the system's
// accessibility property service; where it is missing the controls keep
// their window texts as names.
#pragma once

#include <memory>
#include <string>

#include "win32/windows_api.h"

struct IAccPropServices;

namespace pesolab {

class AccessibleNames {
 public:
  // Loads COM for this thread.
  AccessibleNames();
  ~AccessibleNames();
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  void SetName(HWND control, const std::wstring& name) const;
  void SetDescription(HWND control, const std::wstring& description) const;

 private:
  struct Com;
  struct Release {
    void operator()(IAccPropServices* services) const;
  };
  std::unique_ptr<Com> com_;
  std::unique_ptr<IAccPropServices, Release> services_;
};

}  // namespace pesolab
