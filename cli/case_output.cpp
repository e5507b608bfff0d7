// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/case_output.h"

#include <span>

#include "calc/messages.h"
#include "text/json_string.h"
#include "text/latin1.h"
#include "text/utf8.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

std::string_view WithoutUnit(std::string_view shown, std::string_view unit) {
  return shown.ends_with(unit) ? shown.substr(0, shown.size() - unit.size()) : shown;
}

// The shown number (UTF-8) as a JSON number: the same digits, sign and
// exponent, with "." for the mark, which is never one of those.
void AppendJsonNumber(std::string& out, std::string_view shown) {
  for (char c : shown) {
    const bool partOfNumber = (c >= '0' && c <= '9') || c == '-' || c == 'E';
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (partOfNumber) {
      out += c;
    } else if (!continuation) {
      out += '.';
    }
  }
}

// A tsv field: tabs and line ends would split the row, and other controls
// would act on the terminal that shows it.
void AppendTsvField(std::string& out, std::string_view text) {
  AppendVisibleText(out, text);
}

void AppendKeyCaptions(std::string& out, const FormulaOutcome& outcome, std::string_view between) {
  for (std::size_t i = 0; i < outcome.keys.size(); ++i) {
    if (i > 0) {
      out += between;
    }
    out += outcome.keys[i]->caption;
  }
}

void AppendShareText(std::string& out, const ShareText& share) {
  out += share.symbol;
  out += ' ';
  out += std::to_string(share.count);
  out += ' ';
  out += share.mass;
  out += messages::kGramsPerMole;
  out += ' ';
  out += share.percent;
  out += " %";
}

// "text", "number" and "unit" of a shown value.
void AppendJsonValueFields(std::string& out, std::string_view text, std::string_view unit) {
  out += "\"text\":";
  AppendJsonString(out, text);
  out += ",\"number\":";
  AppendJsonNumber(out, text);
  out += ",\"unit\":";
  AppendJsonString(out, unit);
}

void AppendJson(const FormulaCase& formulaCase, const FormulaOutcome& outcome, std::string& out) {
  out += "{\"formula\":";
  AppendJsonString(out, WithReplacementCharacters(formulaCase.formula));
  out += ",\"keys\":[";
  for (std::size_t i = 0; i < outcome.keys.size(); ++i) {
    out += i > 0 ? "," : "";
    AppendJsonString(out, outcome.keys[i]->caption);
  }
  out += ']';
  const FormulaCommandRow& row = RowOf(formulaCase.command);
  const std::span<const AmountFacts> amounts = row.amounts();
  for (std::size_t i = 0; i < amounts.size() && i < formulaCase.amountCount; ++i) {
    out += ",\"";
    out += amounts[i].name;
    out += "\":";
    AppendJsonString(out, WithReplacementCharacters(formulaCase.amounts[i]));
  }
  out += ",\"results\":[";
  const std::span<const ResultFacts> kinds = row.results();
  const std::span<const std::string> results = outcome.results();
  for (std::size_t i = 0; i < results.size() && i < kinds.size(); ++i) {
    out += i > 0 ? ",{\"quantity\":" : "{\"quantity\":";
    AppendJsonString(out, kinds[i].quantity);
    out += ',';
    AppendJsonValueFields(out, WithoutUnit(results[i], kinds[i].unit), kinds[i].unit.substr(1));
    out += '}';
  }
  out += ']';
  if (formulaCase.command == FormulaCommand::kComposition && outcome.exitCode == kExitOk) {
    out += ",\"elements\":[";
    for (std::size_t i = 0; i < outcome.shares.size(); ++i) {
      const ShareText& share = outcome.shares[i];
      out += i > 0 ? ",{\"symbol\":" : "{\"symbol\":";
      AppendJsonString(out, share.symbol);
      out += ",\"count\":";
      out += std::to_string(share.count);
      out += ",\"mass\":{";
      AppendJsonValueFields(out, share.mass, messages::kGramsPerMole.substr(1));
      out += "},\"percent\":{";
      AppendJsonValueFields(out, share.percent, "%");
      out += "}}";
    }
    out += "],\"hill\":";
    AppendJsonString(out, outcome.hill);
  }
  if (!outcome.message.empty()) {
    out += ",\"message\":";
    AppendJsonString(out, outcome.message);
  }
  if (outcome.badPosition != 0) {
    out += ",\"position\":";
    out += std::to_string(outcome.badPosition);
  }
  out += ",\"exit_code\":";
  out += std::to_string(outcome.exitCode);
  if (outcome.table) {
    out += ",\"table\":";
    AppendJsonString(out, MassTableName(*outcome.table));
  }
  if (!outcome.notes.empty()) {
    out += ",\"notes\":[";
    for (std::size_t i = 0; i < outcome.notes.size(); ++i) {
      out += i > 0 ? "," : "";
      AppendJsonString(out, outcome.notes[i]);
    }
    out += ']';
  }
  out += "}\n";
}

void AppendTsv(const FormulaCase& formulaCase, const FormulaOutcome& outcome, std::string& out) {
  AppendTsvField(out, formulaCase.formula);
  out += '\t';
  AppendKeyCaptions(out, outcome, " ");
  const FormulaCommandRow& row = RowOf(formulaCase.command);
  const std::size_t amountColumns = row.amountCount;
  for (std::size_t i = 0; i < amountColumns; ++i) {
    out += '\t';
    if (i < formulaCase.amountCount) {
      AppendTsvField(out, formulaCase.amounts[i]);
    }
  }
  const std::span<const ResultFacts> kinds = row.results();
  const std::span<const std::string> results = outcome.results();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    out += '\t';
    if (i < results.size()) {
      out += WithoutUnit(results[i], kinds[i].unit);
    }
  }
  if (formulaCase.command == FormulaCommand::kComposition) {
    out += '\t';
    out += outcome.hill;
    out += '\t';
    for (std::size_t i = 0; i < outcome.shares.size(); ++i) {
      const ShareText& share = outcome.shares[i];
      out += i > 0 ? ";" : "";
      out += share.symbol;
      out += ' ';
      out += std::to_string(share.count);
      out += ' ';
      out += share.mass;
      out += ' ';
      out += share.percent;
    }
  }
  out += '\t';
  out += std::to_string(outcome.exitCode);
  out += '\t';
  AppendTsvField(out, outcome.message);
  if (outcome.table) {
    out += '\t';
    out += MassTableName(*outcome.table);
    out += '\t';
    for (std::size_t i = 0; i < outcome.notes.size(); ++i) {
      out += i > 0 ? " | " : "";
      AppendTsvField(out, outcome.notes[i]);
    }
  }
  out += '\n';
}

}  // namespace

void AppendHeader(OutputFormat format, FormulaCommand command, std::string& out, bool namesTable) {
  if (format != OutputFormat::kTsv) {
    return;
  }
  out += "formula\tkeys";
  const FormulaCommandRow& row = RowOf(command);
  for (const AmountFacts& amount : row.amounts()) {
    out += '\t';
    out += amount.name;
  }
  for (const ResultFacts& kind : row.results()) {
    out += '\t';
    out += kind.quantity;
    out += '_';
    out += kind.unit.substr(1) == "g/mol" ? "g_mol" : kind.unit.substr(1);
  }
  if (command == FormulaCommand::kComposition) {
    out += "\thill\telements (symbol count g_mol percent; ...)";
  }
  out += namesTable ? "\texit_code\tmessage\ttable\tnotes\n" : "\texit_code\tmessage\n";
}

void AppendResultsText(FormulaCommand command, const FormulaOutcome& outcome, char separator,
                       std::string& out) {
  for (const std::string& result : outcome.results()) {
    out += result;
    out += separator;
  }
  if (command != FormulaCommand::kComposition || outcome.exitCode != kExitOk) {
    return;
  }
  for (const ShareText& share : outcome.shares) {
    AppendShareText(out, share);
    out += separator;
  }
  out += "fórmula de Hill: ";
  out += outcome.hill;
  out += separator;
}

void AppendCaseLine(OutputFormat format, const FormulaCase& formulaCase,
                    const FormulaOutcome& outcome, std::string& out) {
  switch (format) {
    case OutputFormat::kText:
      if (outcome.message.empty()) {
        const std::size_t start = out.size();
        AppendResultsText(formulaCase.command, outcome, '\t', out);
        for (const std::string& note : outcome.notes) {
          out += cli_messages::kNotePrefix;
          out += note;
          out += '\t';
        }
        if (out.size() > start) {
          out.pop_back();  // the last tab
        }
      } else {
        out += outcome.message;
      }
      out += '\n';
      return;
    case OutputFormat::kTsv:
      AppendTsv(formulaCase, outcome, out);
      return;
    case OutputFormat::kJson:
      AppendJson(formulaCase, outcome, out);
      return;
  }
}

}  // namespace pesolab
