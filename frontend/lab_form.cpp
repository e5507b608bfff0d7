// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_form.h"

#include <algorithm>
#include <array>

#include "frontend/lab_composition.h"
#include "frontend/lab_dilution.h"
#include "frontend/lab_empirical.h"
#include "frontend/lab_reaction.h"
#include "frontend/lab_solution.h"
#include "frontend/lab_texts.h"
#include "frontend/reaction_texts.h"
#include "text/ascii.h"

namespace pesolab {
namespace {

namespace t = lab_texts;
using enum LabUnit;
using enum LabUnitKind;
using enum LabFieldKind;

constexpr LabUnitKind kConcentrationKinds[] = {kMolarConcentration, kMassConcentration};
constexpr LabUnitKind kVolumeKinds[] = {kVolume};
constexpr LabUnitKind kMassKinds[] = {kMass};

// Composição: the formula alone, and its table.

constexpr std::string_view kCompositionColumns[] = {
    t::kSymbolColumn, t::kNameColumn, t::kCountColumn, t::kMassColumn, t::kPercentColumn};

// Solução.

constexpr std::string_view kMassId = "mass";
constexpr std::string_view kConcentrationId = "concentration";
constexpr std::string_view kJustMass[] = {kMassId};
constexpr std::string_view kJustConcentration[] = {kConcentrationId};
constexpr LabModeForm kSolutionModes[] = {
    {.text = t::kMassFromConcentration, .unused = kJustMass},
    // The concentration's unit is the unit of the concentration found.
    {.text = t::kConcentrationFromMass, .unitOnly = kJustConcentration},
};
constexpr LabFieldForm kSolutionFields[] = {
    {.id = kConcentrationId,
     .label = t::kConcentration,
     .unitKinds = kConcentrationKinds,
     .defaultUnit = kMolPerLiter},
    {.id = "volume", .label = t::kVolume, .unitKinds = kVolumeKinds, .defaultUnit = kMilliliter},
    {.id = kMassId, .label = t::kMass, .unitKinds = kMassKinds, .defaultUnit = kMilligram},
};

// Diluição: C1, V1, C2, V2 in LabDilutionInput's order.

constexpr LabFieldForm kDilutionFields[kDilutionValues] = {
    {.id = "c1", .label = t::kC1, .unitKinds = kConcentrationKinds, .defaultUnit = kMolPerLiter},
    {.id = "v1", .label = t::kV1, .unitKinds = kVolumeKinds, .defaultUnit = kMilliliter},
    {.id = "c2", .label = t::kC2, .unitKinds = kConcentrationKinds, .defaultUnit = kMolPerLiter},
    {.id = "v2", .label = t::kV2, .unitKinds = kVolumeKinds, .defaultUnit = kMilliliter},
};

// Fórmula empírica: six rows of a symbol and its value, in the mode's unit.

constexpr std::size_t kEmpiricalRows = 6;
constexpr std::string_view kRestId = "rest";
constexpr std::string_view kJustRest[] = {kRestId};
constexpr LabModeForm kEmpiricalModes[] = {
    {.text = t::kByPercent, .unit = "%"},
    // The rest completes 100 %: it has no meaning for masses.
    {.text = t::kByGrams, .unused = kJustRest, .unit = "g"},
    {.text = t::kByMilligrams, .unused = kJustRest, .unit = "mg"},
};
constexpr EmpiricalBasis kEmpiricalBases[] = {EmpiricalBasis::kPercent, EmpiricalBasis::kGrams,
                                              EmpiricalBasis::kMilligrams};

constexpr LabFieldForm Symbol(std::string_view id, std::string_view label) {
  return {.id = id, .label = label, .kind = kSymbol};
}
constexpr LabFieldForm ElementValue(std::string_view id, std::string_view label) {
  return {.id = id, .label = label, .sameRow = true, .unitFromMode = true};
}

constexpr LabFieldForm kEmpiricalFields[] = {
    Symbol("element1", "Elemento 1"),
    ElementValue("value1", "Valor do elemento 1"),
    Symbol("element2", "Elemento 2"),
    ElementValue("value2", "Valor do elemento 2"),
    Symbol("element3", "Elemento 3"),
    ElementValue("value3", "Valor do elemento 3"),
    Symbol("element4", "Elemento 4"),
    ElementValue("value4", "Valor do elemento 4"),
    Symbol("element5", "Elemento 5"),
    ElementValue("value5", "Valor do elemento 5"),
    Symbol("element6", "Elemento 6"),
    ElementValue("value6", "Valor do elemento 6"),
    {.id = kRestId, .label = t::kCompleteWithRest, .kind = kCheck},
    {.id = "molarMass", .label = t::kMolarMassGivenField},
};
static_assert(std::size(kEmpiricalFields) == 2 * kEmpiricalRows + 2);

const LabFieldValue& Value(const LabTabForm& tab, const LabValues& values, std::string_view id) {
  return values.fields[FieldIndex(tab, id)];
}

LabAnswer Answer(LabResult result) {
  LabAnswer answer;
  answer.result = std::move(result);
  return answer;
}

LabAnswer ComputeCompositionTab(const LabTabForm&, const LabValues& values, char mark) {
  LabAnswer answer;
  const LabComposition composition =
      ComputeComposition(values.formula, mark, {ChosenMasses(values)});
  answer.result.message = composition.message;
  answer.result.notes = composition.notes;
  if (!composition.message.empty()) {
    return answer;
  }
  answer.result.Add(std::string(t::kMolarMass), composition.molarMassText);
  answer.result.Add(std::string(t::kHillFormula), composition.hill);
  for (const LabCompositionRow& row : composition.rows) {
    answer.table.push_back(
        {row.symbol, row.name, std::to_string(row.count), row.massText, row.percentText});
  }
  answer.tsv = CompositionTable(composition, LabTableFormat::kTsv);
  answer.csv = CompositionTable(composition, LabTableFormat::kCsv);
  return answer;
}

LabAnswer ComputeSolutionTab(const LabTabForm& tab, const LabValues& values, char mark) {
  const LabFieldValue& concentration = Value(tab, values, kConcentrationId);
  const LabFieldValue& volume = Value(tab, values, "volume");
  const LabFieldValue& mass = Value(tab, values, kMassId);
  LabSolutionInput input;
  input.masses.table = ChosenMasses(values);
  input.formula = values.formula;
  input.direction = values.mode == 0 ? SolutionDirection::kMassFromConcentration
                                     : SolutionDirection::kConcentrationFromMass;
  input.concentration = concentration.text;
  input.concentrationUnit = concentration.unit;
  input.volume = volume.text;
  input.volumeUnit = volume.unit;
  input.mass = mass.text;
  input.massUnit = mass.unit;
  return Answer(ComputeSolution(input, mark));
}

LabAnswer ComputeDilutionTab(const LabTabForm&, const LabValues& values, char mark) {
  LabDilutionInput input;
  input.masses.table = ChosenMasses(values);
  input.formula = values.formula;
  for (std::size_t i = 0; i < kDilutionValues; ++i) {
    input.values[i] = values.fields[i].text;
    input.units[i] = values.fields[i].unit;
  }
  return Answer(ComputeDilution(input, mark));
}

LabAnswer ComputeEmpiricalTab(const LabTabForm& tab, const LabValues& values, char mark) {
  LabEmpiricalInput input;
  input.masses.table = ChosenMasses(values);
  for (std::size_t row = 0; row < kEmpiricalRows; ++row) {
    input.rows.push_back({values.fields[2 * row].text, values.fields[2 * row + 1].text});
  }
  input.basis = kEmpiricalBases[values.mode];
  input.completeWithRest =
      FieldUse(tab, values.mode, FieldIndex(tab, kRestId)) == LabFieldUse::kUsed &&
      Value(tab, values, kRestId).checked;
  input.molarMass = Value(tab, values, "molarMass").text;
  return Answer(ComputeEmpirical(input, mark));
}

// Reação: the equation, and up to four species' amounts as "H2 = 4 g".

constexpr std::string_view kEquationId = "equation";
constexpr LabFieldForm kReactionFields[] = {
    {.id = kEquationId, .label = reaction_texts::kEquation, .kind = kText},
    {.id = "amount1", .label = reaction_texts::kAmount1, .kind = kText},
    {.id = "amount2", .label = reaction_texts::kAmount2, .kind = kText},
    {.id = "amount3", .label = reaction_texts::kAmount3, .kind = kText},
    {.id = "amount4", .label = reaction_texts::kAmount4, .kind = kText},
};
constexpr std::string_view kReactionColumns[] = {
    reaction_texts::kSpeciesColumn,   reaction_texts::kCoefficientColumn,
    reaction_texts::kMolarMassColumn, reaction_texts::kAmountColumn,
    reaction_texts::kMassColumn,      reaction_texts::kRoleColumn};

LabAnswer ComputeReactionTab(const LabTabForm& tab, const LabValues& values, char mark) {
  std::vector<LabReactionAmount> amounts;
  for (std::size_t i = 0; i < tab.fields.size(); ++i) {
    const std::string_view text = values.fields[i].text;
    if (tab.fields[i].id == kEquationId || IsBlankField(text)) {
      continue;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
      LabResult refused;
      refused.message = t::FieldMessage(tab.fields[i].label, reaction_texts::kWriteSpeciesAmount);
      return Answer(std::move(refused));
    }
    amounts.push_back({TrimBlanks(text.substr(0, equals)), text.substr(equals + 1)});
  }
  const LabReaction reaction = ComputeReaction(
      {Value(tab, values, kEquationId).text, amounts, {ChosenMasses(values)}}, mark);
  LabAnswer answer = Answer(reaction);
  for (const ReactionRow& row : reaction.rows) {
    answer.table.push_back(ReactionTableCells(row, mark));
  }
  if (reaction.ok()) {
    answer.tsv = ReactionTableText(reaction, mark, LabTableFormat::kTsv);
    answer.csv = ReactionTableText(reaction, mark, LabTableFormat::kCsv);
  }
  return answer;
}

constexpr LabTabForm kTabs[] = {
    {.id = "composition",
     .title = t::kComposition,
     .columns = kCompositionColumns,
     .tableFile = "composicao.csv",
     .compute = ComputeCompositionTab},
    {.id = "solution",
     .title = t::kSolution,
     .modeLabel = t::kSolutionModeLabel,
     .modes = kSolutionModes,
     .fields = kSolutionFields,
     .compute = ComputeSolutionTab},
    {.id = "dilution",
     .title = t::kDilution,
     .hint = t::kDilutionHint,
     .fields = kDilutionFields,
     .compute = ComputeDilutionTab},
    {.id = "empirical",
     .title = t::kEmpirical,
     .hint = t::kEmpiricalHint,
     .modeLabel = t::kEmpiricalModeLabel,
     .modes = kEmpiricalModes,
     .fields = kEmpiricalFields,
     .usesFormula = false,
     .compute = ComputeEmpiricalTab},
    {.id = "reaction",
     .title = reaction_texts::kReaction,
     .hint = reaction_texts::kAmountsHint,
     .fields = kReactionFields,
     .columns = kReactionColumns,
     .tableFile = "reacao.csv",
     .usesFormula = false,
     .compute = ComputeReactionTab},
};

// The atomic weights every tab works with, in MassTable's order.
constexpr std::string_view kMassesOptions[] = {t::kProgramMasses, t::kCurrentMasses};
constexpr LabChoiceForm kChoices[] = {
    {.id = kMassesChoiceId, .label = t::kMassesChoice, .options = kMassesOptions},
};

constexpr LabForm kForm{
    .title = t::kTitle,
    .formulaLabel = t::kFormula,
    .calculate = t::kCalculate,
    .copyTable = t::kCopyTable,
    .download = t::kDownloadCsv,
    .choices = kChoices,
    .tabs = kTabs,
};

bool Contains(std::span<const std::string_view> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsUnknownValue(std::string_view text) {
  return IsBlankField(text) || TrimBlanks(text) == "?";
}

// "NaCl; Concentração = 0,1 mol/L; Volume = 250 mL": what the answer was
// worked out from, as typed, each number with its unit.
std::string Source(const LabTabForm& tab, const LabValues& values) {
  std::string source;
  const auto add = [&](std::string_view part) {
    source += source.empty() ? "" : "; ";
    source += part;
  };
  if (tab.usesFormula && !IsBlankField(values.formula)) {
    add(TrimBlanks(values.formula));
  }
  std::string_view symbol;
  for (std::size_t i = 0; i < tab.fields.size(); ++i) {
    const LabFieldForm& field = tab.fields[i];
    const LabFieldValue& value = values.fields[i];
    if (FieldUse(tab, values.mode, i) != LabFieldUse::kUsed || field.kind == kCheck) {
      continue;
    }
    if (field.kind == kSymbol) {
      symbol = TrimBlanks(value.text);
      continue;
    }
    // An equation, "H2 = 4 g": whole as typed, which names what it is.
    if (field.kind == kText) {
      if (!IsBlankField(value.text)) {
        add(TrimBlanks(value.text));
      }
      continue;
    }
    if (IsUnknownValue(value.text)) {
      continue;
    }
    std::string part(field.sameRow && !symbol.empty() ? symbol : field.label);
    part += " = ";
    part += TrimBlanks(value.text);
    const std::string_view unit = !field.unitKinds.empty() ? InfoOf(value.unit).text
                                  : field.unitFromMode     ? tab.modes[values.mode].unit
                                                           : std::string_view();
    if (!unit.empty()) {
      part += ' ';
      part += unit;
    }
    add(part);
  }
  return source;
}

}  // namespace

const LabForm& LabFormData() {
  return kForm;
}

const LabTabForm* FindLabTab(std::string_view id) {
  const auto found = std::find_if(std::begin(kTabs), std::end(kTabs),
                                  [&](const LabTabForm& tab) { return tab.id == id; });
  return found == std::end(kTabs) ? nullptr : &*found;
}

std::size_t FieldIndex(const LabTabForm& tab, std::string_view id) {
  return static_cast<std::size_t>(
      std::find_if(tab.fields.begin(), tab.fields.end(),
                   [&](const LabFieldForm& field) { return field.id == id; }) -
      tab.fields.begin());
}

LabFieldUse FieldUse(const LabTabForm& tab, std::size_t mode, std::size_t field) {
  if (mode >= tab.modes.size() || field >= tab.fields.size()) {
    return LabFieldUse::kUsed;
  }
  const std::string_view id = tab.fields[field].id;
  if (Contains(tab.modes[mode].unused, id)) {
    return LabFieldUse::kUnused;
  }
  return Contains(tab.modes[mode].unitOnly, id) ? LabFieldUse::kUnitOnly : LabFieldUse::kUsed;
}

LabValues DefaultValues(const LabTabForm& tab) {
  LabValues values;
  for (const LabFieldForm& field : tab.fields) {
    values.fields.push_back({{}, field.defaultUnit, false});
  }
  values.choices.assign(LabFormData().choices.size(), 0);
  return values;
}

std::string HintText(const LabTabForm& tab, char decimalMark) {
  std::string hint(tab.hint);
  for (std::size_t i = 1; i + 1 < hint.size(); ++i) {
    if (hint[i] == ',' && IsAsciiDigit(hint[i - 1]) && IsAsciiDigit(hint[i + 1])) {
      hint[i] = decimalMark;
    }
  }
  return hint;
}

LabAnswer ComputeLabTab(const LabTabForm& tab, const LabValues& given, char decimalMark) {
  // Values from a face that hold fewer fields or an unknown mode are read
  // as the defaults would be, never past the form.
  LabValues values = given;
  const LabValues defaults = DefaultValues(tab);
  values.fields.resize(tab.fields.size(), LabFieldValue{});
  for (std::size_t i = given.fields.size(); i < tab.fields.size(); ++i) {
    values.fields[i] = defaults.fields[i];
  }
  if (values.mode >= std::max<std::size_t>(tab.modes.size(), 1)) {
    values.mode = 0;
  }
  values.choices.resize(defaults.choices.size(), 0);
  // A field the mode does not read is not read at all, whatever it holds.
  for (std::size_t i = 0; i < tab.fields.size(); ++i) {
    if (FieldUse(tab, values.mode, i) != LabFieldUse::kUsed) {
      values.fields[i].text.clear();
      values.fields[i].checked = false;
    }
    if (FieldUse(tab, values.mode, i) == LabFieldUse::kUnused) {
      values.fields[i].unit = defaults.fields[i].unit;
    }
  }
  LabAnswer answer = tab.compute(tab, values, decimalMark);
  if (answer.result.ok()) {
    // What the answer was worked out from ends with the atomic weights:
    // every answer names its table.
    std::string source = Source(tab, values);
    source += source.empty() ? "" : "; ";
    source += t::kMassesChoice;
    source += ": ";
    source += MassesChoiceText(ChosenMasses(values));
    answer.result.lines.insert(answer.result.lines.begin(),
                               LabLine{std::string(t::kComputedFrom), std::move(source)});
  } else {
    answer.result.notes.clear();
  }
  return answer;
}

MassTable ChosenMasses(const LabValues& values) {
  const std::span<const LabChoiceForm> choices = LabFormData().choices;
  for (std::size_t i = 0; i < choices.size() && i < values.choices.size(); ++i) {
    if (choices[i].id == kMassesChoiceId) {
      return values.choices[i] == 1 ? MassTable::kCurrent : MassTable::kProgram;
    }
  }
  return MassTable::kProgram;
}

std::string LabResultText(const LabResult& result) {
  std::string text = result.message;
  for (const LabLine& line : result.lines) {
    text += text.empty() ? "" : "\n";
    text += line.label + ": " + line.value;
  }
  for (const std::string& note : result.notes) {
    text += text.empty() ? "" : "\n";
    text += note;
  }
  return text;
}

}  // namespace pesolab
