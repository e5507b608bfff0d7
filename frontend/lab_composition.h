// SPDX-License-Identifier: GPL-3.0-or-later
// Composição: each element's symbol, name, atom count, mass and mass
// percentage, the molar mass and the Hill formula of a formula; the same
// numbers as the command line's composition command.
//
// Arithmetic: the formula's keys are pressed and committed as
// "mg < >  mmol" commits them (each term Store(mass x count), each sum
// Store(term + formula mass), in keyed order); then, per element,
// mass = Store(element mass x total count) and
// percent = Store(element mass x 100 / molar mass), the product kept in
// extended precision for the quotient.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/lab_keys.h"
#include "numbers/real48.h"

namespace pesolab {

struct LabCompositionRow {
  std::string symbol;  // UTF-8
  std::string name;    // UTF-8: "Carbono"
  std::uint64_t count = 0;
  Real48 mass;     // g/mol
  Real48 percent;  // of the molar mass
  std::string massText;
  std::string percentText;  // each as a result shows it, without the unit
};

struct LabComposition {
  std::string message;  // UTF-8, the refusal; empty when the rows are there
  Real48 molarMass;
  std::string molarMassText;  // with " g/mol"
  std::vector<LabCompositionRow> rows;
  std::string hill;
  std::vector<std::string> notes;  // UTF-8: the elements without a standard atomic weight
};

LabComposition ComputeComposition(std::string_view formula, char decimalMark,
                                  const LabMasses& masses = {});

enum class LabTableFormat { kTsv, kCsv };

// A header line and one line per element; after a blank line, the Hill
// formula and the molar mass under their own header line. Each line ends
// with "\n"; the CSV quotes every field, so a "," mark stays in its cell.
std::string CompositionTable(const LabComposition& composition, LabTableFormat format);

}  // namespace pesolab
