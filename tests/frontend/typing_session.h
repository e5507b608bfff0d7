// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator driven through the typed-input layer, on a recording platform.
#pragma once

#include "frontend/typed_input.h"
#include "tests/support/calculator_fixture.h"

namespace pesolab {

struct TypingSession {
  RecordingPlatform platform;
  Calculator calculator{platform, '.'};
  TypedInput input{calculator, platform};
};

}  // namespace pesolab
