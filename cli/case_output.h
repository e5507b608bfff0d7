// SPDX-License-Identifier: GPL-3.0-or-later
// How one case of a formula command is written in each output format.
//   text: the results as the display shows them (one a line for one case,
//         separated by tabs in a batch), or the message;
//   tsv:  a header row, then one line a case: the formula, its keys, the
//         amounts as typed, each result's shown number, then the exit code
//         and the message, and with --table the table and the notes
//         (separated by " | ");
//   json: one object a case (JSON Lines in a batch) with the formula, the key
//         captions, the amounts, each result as its shown text, a number
//         (that text read with "." as the mark) and its unit, and for a
//         refusal, fault or bad input the message and the exit code; with
//         --table the table ("table") and any notes ("notes").
// A batch's text line has each note after the results, a tab before it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/cli_contract.h"
#include "cli/formula_runner.h"

namespace pesolab {

// The tsv header row, with its line end; nothing for the other formats.
// namesTable: a table was chosen with --table.
void AppendHeader(OutputFormat format, FormulaCommand command, std::string& out,
                  bool namesTable = false);

// The case on one line, with its line end.
void AppendCaseLine(OutputFormat format, const FormulaCase& formulaCase,
                    const FormulaOutcome& outcome, std::string& out);

// The results in the text format, each followed by separator.
void AppendResultsText(FormulaCommand command, const FormulaOutcome& outcome, char separator,
                       std::string& out);

}  // namespace pesolab
