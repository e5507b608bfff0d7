// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/distributor_texts_resource.h"

#include <string_view>

#include "win32/resource_names.h"
#include "win32/windows_api.h"

namespace pesolab {

// Finds the texts' raw-data resource in the running program's own module and parses its bytes in
// place, giving empty texts when finding or loading fails.
DistributorTexts DistributorTextsFromResource() {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found =
      FindResourceW(module, ResourceNameOf(kDistributorTextsFile).c_str(), RT_RCDATA);
  const HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  if (loaded == nullptr) {
    return {};
  }
  // The length comes from SizeofResource, since a raw resource need not end in a zero.
  return DistributorTexts::Parse(std::string_view(static_cast<const char*>(LockResource(loaded)),
                                                  SizeofResource(module, found)));
}

}  // namespace pesolab
