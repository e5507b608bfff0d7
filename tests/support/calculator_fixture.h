// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator on a recording platform, with keys pressed by caption.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/key_table.h"
#include "tests/support/recording_platform.h"

namespace pesolab {

inline const CalculatorKey& Key(std::string_view caption) {
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.caption == caption) {
      return key;
    }
  }
  ADD_FAILURE() << "no key " << caption;
  return CalculatorKeys().front();
}

class CalculatorTest : public ::testing::Test {
 protected:
  // Presses one key as the event loop does; the fault box's text, if any.
  std::optional<std::string> Press(std::string_view caption) {
    return DispatchKey(calculator_, Key(caption));
  }

  void PressAll(const std::vector<std::string_view>& captions) {
    for (std::string_view caption : captions) {
      EXPECT_EQ(Press(caption), std::nullopt) << caption;
    }
  }

  // Keys a formula, then starts from an empty record of events.
  void KeyFormula(const std::vector<std::string_view>& captions) {
    PressAll(captions);
    platform_.ForgetEvents();
  }

  const CalcState& state() const { return calculator_.state(); }

  RecordingPlatform platform_;
  Calculator calculator_{platform_, '.'};
};

}  // namespace pesolab
