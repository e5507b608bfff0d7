// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/lab_command.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "formula/formula_expansion.h"
#include "frontend/lab_dilution.h"
#include "frontend/lab_empirical.h"
#include "frontend/lab_form.h"
#include "frontend/lab_keys.h"
#include "frontend/lab_reaction.h"
#include "frontend/lab_solution.h"
#include "frontend/lab_texts.h"
#include "text/json_string.h"
#include "text/utf8.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

// A number and the unit written after it; no unit: nothing.
struct WithUnit {
  std::string_view number;
  std::optional<LabUnit> unit;
};

WithUnit SplitUnit(std::string_view operand) {
  WithUnit split{TrimBlanks(operand), std::nullopt};
  std::size_t longest = 0;
  for (const LabUnitInfo& info : LabUnits()) {
    for (std::string_view spelling : {info.text, info.ascii}) {
      if (spelling.size() > longest && split.number.ends_with(spelling)) {
        longest = spelling.size();
        split.unit = info.unit;
      }
    }
  }
  split.number = TrimBlanks(split.number.substr(0, split.number.size() - longest));
  return split;
}

bool HasUnit(std::string_view operand) {
  return SplitUnit(operand).unit.has_value();
}

struct LabCase {
  LabResult result;
  int exitCode = kExitOk;
  // The solution's keys and shown numbers (molar mass, mmol, mg), for the
  // columns of the formula commands' tsv rows; empty otherwise.
  std::string keys;
  std::vector<std::string> numbers;
};

LabCase BadInput(std::string message) {
  LabCase labCase;
  labCase.result.message = std::move(message);
  labCase.exitCode = kExitBadInput;
  return labCase;
}

LabResult Refusal(std::string message) {
  LabResult result;
  result.message = std::move(message);
  return result;
}

LabCase Done(LabResult result) {
  LabCase labCase;
  // Asking a dilution to concentrate is a question that has no answer, as
  // bad input is; the other refusals are the calculator's.
  labCase.exitCode = result.ok()                                          ? kExitOk
                     : result.message == lab_texts::kDilutionConcentrates ? kExitBadInput
                                                                          : kExitRefused;
  labCase.result = std::move(result);
  return labCase;
}

// A formula the lab cannot take, told as the formula commands tell it; a
// blank one is the empty formula.
std::optional<LabCase> FormulaTrouble(std::string_view formula, const LabMasses& masses) {
  if (IsBlankField(formula)) {
    return BadInput(std::string(cli_messages::kEmptyFormula));
  }
  LabFormula expanded = ExpandLabFormula(formula, masses);
  if (expanded.message.empty()) {
    return std::nullopt;
  }
  return BadInput(std::move(expanded.message));
}

std::string UnitMessage(std::string_view operand, std::string_view kinds) {
  return "\"" + VisibleText(operand) + "\": falta a unidade ou ela não serve aqui (" +
         std::string(kinds) + ")";
}

constexpr std::string_view kConcentrationUnits = "mol/L, mmol/L, umol/L, g/L, mg/mL, %, ou g, mg";
constexpr std::string_view kVolumeUnits = "L, mL, uL";

LabCase Solution(std::span<const std::string_view> operands, char mark, const LabMasses& masses) {
  if (operands.size() != 3) {
    return BadInput("solution" + std::string(RowOf(FormulaCommand::kSolution).takes));
  }
  if (std::optional<LabCase> trouble = FormulaTrouble(operands[0], masses)) {
    return *trouble;
  }
  LabSolutionInput input;
  input.masses = masses;
  input.formula = operands[0];
  const WithUnit first = SplitUnit(operands[1]);
  const WithUnit volume = SplitUnit(operands[2]);
  // Without a unit, a number is in the unit the lab's form starts with.
  const LabTabForm& form = *FindLabTab("solution");
  const LabUnit firstUnit =
      first.unit.value_or(form.fields[FieldIndex(form, "concentration")].defaultUnit);
  input.volumeUnit = volume.unit.value_or(form.fields[FieldIndex(form, "volume")].defaultUnit);
  input.volume = volume.number;
  if (InfoOf(input.volumeUnit).kind != LabUnitKind::kVolume) {
    return BadInput(UnitMessage(operands[2], kVolumeUnits));
  }
  if (InfoOf(firstUnit).kind == LabUnitKind::kMass) {
    input.direction = SolutionDirection::kConcentrationFromMass;
    input.mass = first.number;
    input.massUnit = firstUnit;
  } else if (IsConcentration(InfoOf(firstUnit).kind)) {
    input.concentration = first.number;
    input.concentrationUnit = firstUnit;
  } else {
    return BadInput(UnitMessage(operands[1], kConcentrationUnits));
  }
  const LabSolution solution = ComputeSolution(input, mark);
  LabCase labCase = Done(solution);
  for (const CalculatorKey* key : ExpandLabFormula(input.formula).keys) {
    labCase.keys += labCase.keys.empty() ? "" : " ";
    labCase.keys += key->caption;
  }
  if (solution.ok()) {
    for (const Real48* value : {&solution.molarMass, &solution.millimoles, &solution.milligrams}) {
      labCase.numbers.push_back(LabShown(*value, mark));
    }
  }
  return labCase;
}

LabCase Dilution(std::span<const std::string_view> operands, char mark, const LabMasses& masses) {
  if (operands.size() != 4 && operands.size() != 5) {
    return BadInput("dilution" + std::string(RowOf(FormulaCommand::kDilution).takes));
  }
  LabDilutionInput input;
  input.masses = masses;
  if (operands.size() == 5) {
    if (std::optional<LabCase> trouble = FormulaTrouble(operands[4], masses)) {
      return *trouble;
    }
    input.formula = operands[4];
  }
  const LabTabForm& form = *FindLabTab("dilution");
  for (std::size_t i = 0; i < kDilutionValues; ++i) {
    input.units[i] = form.fields[i].defaultUnit;
    const WithUnit value = SplitUnit(operands[i]);
    if (value.unit) {
      const LabUnitKind kind = InfoOf(*value.unit).kind;
      if (i % 2 == 0 ? !IsConcentration(kind) : kind != LabUnitKind::kVolume) {
        return BadInput(UnitMessage(operands[i], i % 2 == 0 ? kConcentrationUnits : kVolumeUnits));
      }
      input.units[i] = *value.unit;
    }
    input.values[i] = value.number;
  }
  return Done(ComputeDilution(input, mark));
}

LabCase Empirical(std::span<const std::string_view> operands, char mark, const LabMasses& masses) {
  if (operands.empty()) {
    return BadInput("empirical" + std::string(RowOf(FormulaCommand::kEmpirical).takes));
  }
  LabEmpiricalInput input;
  input.masses = masses;
  std::optional<EmpiricalBasis> basis;
  bool molarMassGiven = false;
  for (std::string_view operand : operands) {
    const std::size_t equals = operand.find('=');
    if (equals == std::string_view::npos) {
      return BadInput("\"" + VisibleText(operand) + "\": escreva ELEMENTO=VALOR, ou M=MASSA_MOLAR");
    }
    const std::string_view symbol = operand.substr(0, equals);
    const WithUnit value = SplitUnit(operand.substr(equals + 1));
    if (symbol == "M") {
      if (molarMassGiven) {
        return Done(Refusal(lab_texts::ElementTwice(symbol)));
      }
      molarMassGiven = true;
      input.molarMass = value.number;
      continue;
    }
    if (value.number == "resto") {
      input.completeWithRest = true;
      input.rows.push_back({symbol, {}});
      continue;
    }
    EmpiricalBasis rowBasis = EmpiricalBasis::kPercent;
    if (value.unit == LabUnit::kGram) {
      rowBasis = EmpiricalBasis::kGrams;
    } else if (value.unit == LabUnit::kMilligram) {
      rowBasis = EmpiricalBasis::kMilligrams;
    } else if (value.unit && value.unit != LabUnit::kPercentMassPerVolume) {
      return BadInput(UnitMessage(operand, "%, g, mg"));
    }
    if (basis && *basis != rowBasis) {
      return BadInput("todos os valores na mesma unidade: %, g ou mg");
    }
    basis = rowBasis;
    input.rows.push_back({symbol, value.number});
  }
  input.basis = basis.value_or(EmpiricalBasis::kPercent);
  return Done(ComputeEmpirical(input, mark));
}

// The table's row of a species as one result: "coeficiente 2; 2.0158 g/mol;
// 1984.32 mmol; 4 g; limitante".
std::string SpeciesText(const ReactionRow& row, char mark) {
  const std::vector<std::string> cells = ReactionTableCells(row, mark);
  std::string text = "coeficiente " + cells[1] + "; " + cells[2] + " g/mol; ";
  if (row.hasAmount) {
    text += cells[3] + " mmol; " + cells[4] + "; ";
  }
  return text + cells[5];
}

LabCase Reaction(std::span<const std::string_view> operands, char mark, const LabMasses& masses) {
  if (operands.empty()) {
    return BadInput("reaction" + std::string(RowOf(FormulaCommand::kReaction).takes));
  }
  std::vector<LabReactionAmount> amounts;
  for (std::string_view operand : operands.subspan(1)) {
    const std::size_t equals = operand.find('=');
    if (equals == std::string_view::npos) {
      return BadInput("\"" + VisibleText(operand) + "\": escreva ESPÉCIE=QUANTIDADE");
    }
    amounts.push_back({TrimBlanks(operand.substr(0, equals)), operand.substr(equals + 1)});
  }
  const LabReaction reaction = ComputeReaction({operands[0], amounts, masses}, mark);
  if (!reaction.ok()) {
    return reaction.unreadable ? BadInput(reaction.message) : Done(reaction);
  }
  LabResult result;
  result.notes = reaction.notes;
  result.Add(reaction.lines[0].label, reaction.lines[0].value);
  for (const ReactionRow& row : reaction.rows) {
    result.Add(row.formula, SpeciesText(row, mark));
  }
  for (std::size_t i = 1; i < reaction.lines.size(); ++i) {
    result.Add(reaction.lines[i].label, reaction.lines[i].value);
  }
  return Done(std::move(result));
}

std::vector<std::string_view> Words(std::string_view line);
std::vector<std::string_view> Fields(std::string_view line);

// The lab's commands, one row each: the command, how a batch line splits
// into its operands, and its work on one case's operands.
struct LabCommand {
  FormulaCommand command;
  std::vector<std::string_view> (*operands)(std::string_view line);
  LabCase (*run)(std::span<const std::string_view> operands, char mark, const LabMasses& masses);
};
constexpr LabCommand kLabCommands[] = {
    {FormulaCommand::kSolution, &Words, &Solution},
    {FormulaCommand::kDilution, &Words, &Dilution},
    {FormulaCommand::kEmpirical, &Words, &Empirical},
    {FormulaCommand::kReaction, &Fields, &Reaction},
};

const LabCommand* LabRowOf(FormulaCommand command) {
  for (const LabCommand& row : kLabCommands) {
    if (row.command == command) {
      return &row;
    }
  }
  return nullptr;
}

// table: the one chosen with --table, none for the default (the program's).
LabCase RunCase(FormulaCommand command, std::span<const std::string_view> operands, char mark,
                std::optional<MassTable> table) {
  const LabMasses masses{table.value_or(MassTable::kProgram), cli_messages::kChooseCurrentTable};
  if (const LabCommand* row = LabRowOf(command)) {
    return row->run(operands, mark, masses);
  }
  return BadInput(std::string(RowOf(command).name) + std::string(RowOf(command).takes));
}

std::string Joined(std::span<const std::string_view> operands) {
  std::string joined;
  for (std::string_view operand : operands) {
    joined += joined.empty() ? "" : " ";
    joined += operand;
  }
  return joined;
}

constexpr std::string_view kTsvHeader = "input\tresults\texit_code\tmessage\n";
// With --table: the table and the notes too.
constexpr std::string_view kTsvHeaderWithTable =
    "input\tresults\texit_code\tmessage\ttable\tnotes\n";

// The table and the notes of a case, for a table chosen with --table:
// "\ttable\tnote | note" in tsv, ",\"table\":...,\"notes\":[...]" in json.
void AppendTableTsv(std::string& out, const LabResult& result, std::optional<MassTable> table);
void AppendTableJson(std::string& out, const LabResult& result, std::optional<MassTable> table);

// A tsv field: as every tsv field from the input, with no control or
// invisible character raw.
void AppendTsvField(std::string& out, std::string_view text) {
  AppendVisibleText(out, text);
}

void AppendTableTsv(std::string& out, const LabResult& result, std::optional<MassTable> table) {
  if (!table) {
    return;
  }
  out += '\t';
  out += MassTableName(*table);
  out += '\t';
  for (std::size_t i = 0; i < result.notes.size(); ++i) {
    AppendTsvField(out, (i > 0 ? " | " : "") + result.notes[i]);
  }
}

void AppendTableJson(std::string& out, const LabResult& result, std::optional<MassTable> table) {
  if (table) {
    out += ",\"table\":";
    AppendJsonString(out, MassTableName(*table));
  }
  if (!result.notes.empty()) {
    out += ",\"notes\":[";
    for (std::size_t i = 0; i < result.notes.size(); ++i) {
      out += i > 0 ? "," : "";
      AppendJsonString(out, result.notes[i]);
    }
    out += ']';
  }
}

// table: the one chosen with --table, which tsv and json name.
void AppendCase(std::string& out, OutputFormat format, std::span<const std::string_view> operands,
                const LabCase& labCase, std::optional<MassTable> table) {
  const LabResult& result = labCase.result;
  const std::string input = Joined(operands);
  const std::string code = std::to_string(labCase.exitCode);
  if (format == OutputFormat::kJson) {
    out += "{\"input\":";
    AppendJsonString(out, WithReplacementCharacters(input));
    out += ",\"results\":[";
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
      out += i > 0 ? ",{\"quantity\":" : "{\"quantity\":";
      AppendJsonString(out, result.lines[i].label);
      out += ",\"text\":";
      AppendJsonString(out, result.lines[i].value);
      out += '}';
    }
    out += ']';
    if (!result.ok()) {
      out += ",\"message\":";
      AppendJsonString(out, result.message);
    }
    out += ",\"exit_code\":" + code;
    AppendTableJson(out, result, table);
    out += "}\n";
    return;
  }
  if (format == OutputFormat::kTsv) {
    // One row a case, as in every batch: the results as "label: value",
    // separated by " | ".
    AppendTsvField(out, input);
    out += '\t';
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
      AppendTsvField(out,
                     (i > 0 ? " | " : "") + result.lines[i].label + ": " + result.lines[i].value);
    }
    out += '\t' + code + '\t';
    AppendTsvField(out, result.message);
    AppendTableTsv(out, result, table);
    out += '\n';
    return;
  }
  for (const LabLine& line : result.lines) {
    out += line.label + ": " + line.value + "\n";
  }
}

// A solution case with units in a batch of the solution command, whose tsv
// rows are the formula commands': the formula, its keys, the concentration
// and volume as typed, the molar mass, the amount in mmol and the mass in mg
// as shown (a concentration worked out from a mass has no column there).
void AppendFormulaLayoutTsv(std::string& out, std::span<const std::string_view> operands,
                            const LabCase& labCase, std::optional<MassTable> table) {
  for (std::size_t i = 0; i < 3; ++i) {
    out += i > 0 ? "\t" : "";
    if (i < operands.size()) {
      AppendTsvField(out, operands[i]);
    }
    if (i == 0) {
      out += '\t';
      out += labCase.keys;
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    out += '\t';
    out += i < labCase.numbers.size() ? labCase.numbers[i] : "";
  }
  out += '\t' + std::to_string(labCase.exitCode) + '\t';
  AppendTsvField(out, labCase.result.message);
  AppendTableTsv(out, labCase.result, table);
  out += '\n';
}

// The operands of a batch line: what lies between blanks (every Unicode
// space, as around a formula).
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (const std::size_t blank = BlankLength(line, at)) {
      at += blank;
      continue;
    }
    const std::size_t start = at;
    while (at < line.size() && BlankLength(line, at) == 0) {
      ++at;
    }
    words.push_back(line.substr(start, at - start));
  }
  return words;
}

// A reaction's line: the equation, then each SPECIES=AMOUNT, separated by
// tabs (the equation has blanks of its own, and "=" may be its arrow).
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at <= line.size()) {
    const std::size_t end = std::min(line.find('\t', at), line.size());
    // A field of blanks alone (any Unicode blank) is no field.
    if (const std::string_view field = line.substr(at, end - at); !Words(field).empty()) {
      fields.push_back(TrimBlanks(field));
    }
    at = end + 1;
  }
  return fields;
}

}  // namespace

bool IsLabCase(FormulaCommand command, std::span<const std::string_view> operands) {
  switch (RowOf(command).operands) {
    case CaseOperands::kLab:
      return true;
    case CaseOperands::kFormulaAndAmountsOrLab:
      return std::any_of(operands.begin() + std::min<std::size_t>(1, operands.size()),
                         operands.end(), HasUnit);
    case CaseOperands::kFormulaAndAmounts:
      break;
  }
  return false;
}

FormulaCommandOutput RunLabCase(FormulaCommand command, std::span<const std::string_view> operands,
                                char decimalMark, OutputFormat format,
                                std::optional<MassTable> table) {
  const LabCase labCase = RunCase(command, operands, decimalMark, table);
  FormulaCommandOutput output;
  output.exitCode = labCase.exitCode;
  if (format == OutputFormat::kTsv) {
    output.out = LabTsvHeader(table.has_value());
  }
  AppendCase(output.out, format, operands, labCase, table);
  if (format != OutputFormat::kText) {
    return output;
  }
  for (const std::string& note : labCase.result.notes) {
    output.err +=
        std::string(cli_messages::kPrefix) + std::string(cli_messages::kNotePrefix) + note + "\n";
  }
  if (!labCase.result.ok()) {
    output.err += std::string(cli_messages::kPrefix) + labCase.result.message + "\n";
  }
  return output;
}

std::string_view LabTsvHeader(bool namesTable) {
  return namesTable ? kTsvHeaderWithTable : kTsvHeader;
}

int RunLabLine(FormulaCommand command, std::string_view line, bool tooLong, char decimalMark,
               OutputFormat format, std::string& out, std::optional<MassTable> table) {
  const LabCommand* row = LabRowOf(command);
  const std::vector<std::string_view> operands =
      tooLong || row == nullptr ? std::vector<std::string_view>() : row->operands(line);
  const LabCase labCase = tooLong ? BadInput(cli_messages::LineTooLong())
                                  : RunCase(command, operands, decimalMark, table);
  if (format == OutputFormat::kText) {
    // One line a case: the results separated by tabs, or the message.
    if (labCase.result.ok()) {
      for (std::size_t i = 0; i < labCase.result.lines.size(); ++i) {
        const LabLine& result = labCase.result.lines[i];
        out += i > 0 ? "\t" : "";
        out += result.label + ": " + result.value;
      }
      for (const std::string& note : labCase.result.notes) {
        out += "\t" + std::string(cli_messages::kNotePrefix) + note;
      }
    } else {
      out += labCase.result.message;
    }
    out += '\n';
  } else if (format == OutputFormat::kTsv && RowOf(command).operands != CaseOperands::kLab) {
    AppendFormulaLayoutTsv(out, operands, labCase, table);
  } else {
    AppendCase(out, format, operands, labCase, table);
  }
  return labCase.exitCode;
}

bool LineIsLabCase(FormulaCommand command, std::string_view line) {
  const std::vector<std::string_view> operands = Words(line);
  return IsLabCase(command, operands);
}

}  // namespace pesolab
