// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's commands on the command line: dilution, empirical, and solution
// with units. Each operand is a number followed by its unit ("0.1mol/L",
// "250 mL"), which the lab's fields take with "." or "," as the mark.
//   solution FORMULA CONCENTRATION VOLUME   with a unit on either number; a
//       mass (g, mg) in place of the concentration asks for the concentration
//   dilution C1 V1 C2 V2 [FORMULA]          "?" (with a unit or not) is the
//       value to find
//   empirical SYMBOL=VALUE... [M=MOLAR_MASS] VALUE in %, g or mg (one unit
//       for all, % when none), "resto" for the element that completes 100 %
// Written one result a line ("label: value") in text (in a batch one line a
// case, the results separated by tabs), one row a case in tsv (the results
// separated by " | "), one object a case in json.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/cli_contract.h"
#include "cli/one_formula.h"
#include "formula/mass_tables.h"

namespace pesolab {

// Whether the case goes to the lab rather than to the keys' own steps: the
// dilution and empirical commands, and solution with a unit on a number.
bool IsLabCase(FormulaCommand command, std::span<const std::string_view> operands);

// One case; operands after the command's name.
// table: the one chosen with --table (the tsv and json outputs name it);
// none for the default, the program's.
FormulaCommandOutput RunLabCase(FormulaCommand command, std::span<const std::string_view> operands,
                                char decimalMark, OutputFormat format,
                                std::optional<MassTable> table = std::nullopt);

// The tsv header row of the lab commands' cases.
// namesTable: a table was chosen with --table (its columns follow).
std::string_view LabTsvHeader(bool namesTable = false);

// One case of a batch: line's operands separated by blanks (any Unicode
// space); its output line appended to out in the format (text: the results
// separated by tabs, or the message; tsv: the lab's row, or for solution the
// formula commands' row; json: the object). tooLong: the line was over the
// limit. Returns the exit code.
int RunLabLine(FormulaCommand command, std::string_view line, bool tooLong, char decimalMark,
               OutputFormat format, std::string& out,
               std::optional<MassTable> table = std::nullopt);

// Whether the batch line of command is a lab case (IsLabCase of its words).
bool LineIsLabCase(FormulaCommand command, std::string_view line);

}  // namespace pesolab
