// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/key_work.h"

#include <exception>
#include <string>

namespace pesolab {

TypedResult RunKeyWork(ResultWatch& watch, const std::function<TypedResult()>& work,
                       const std::function<void(std::string_view fault)>& showFault) {
  watch.BeginKey();
  try {
    TypedResult result = work();
    if (result.fault) {
      showFault(*result.fault);
    }
    return result;
  } catch (const std::exception& error) {
    showFault(std::string(error.what()) + '.');
  } catch (...) {
    showFault("Unknown error.");
  }
  return {TypedEffect::kPressed};
}

}  // namespace pesolab
