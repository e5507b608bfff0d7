// SPDX-License-Identifier: GPL-3.0-or-later
// What a lab part shows: a message, or lines of a label and a value (UTF-8).
#pragma once

#include <string>
#include <vector>

namespace pesolab {

struct LabLine {
  std::string label;
  std::string value;
};

struct LabResult {
  std::string message;  // the refusal; empty when the lines are there
  std::vector<LabLine> lines;
  // A line each under the result: the formula's elements without a standard
  // atomic weight (NoStandardWeightNote).
  std::vector<std::string> notes;

  bool ok() const { return message.empty(); }
  void Add(std::string label, std::string value) {
    lines.push_back({std::move(label), std::move(value)});
  }
};

}  // namespace pesolab
