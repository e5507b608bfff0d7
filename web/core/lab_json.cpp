// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/lab_json.h"

#include <algorithm>
#include <span>
#include <vector>

#include "frontend/lab_form.h"
#include "frontend/lab_texts.h"
#include "text/json_string.h"

namespace pesolab {
namespace {

void Name(std::string& out, std::string_view name) {
  if (out.back() != '{') {
    out += ',';
  }
  AppendJsonString(out, name);
  out += ':';
}

void Member(std::string& out, std::string_view name, std::string_view text) {
  Name(out, name);
  AppendJsonString(out, text);
}

void StringArray(std::string& out, std::span<const std::string_view> texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += i > 0 ? "," : "";
    AppendJsonString(out, texts[i]);
  }
  out += ']';
}

std::string_view KindName(LabFieldKind kind) {
  switch (kind) {
    case LabFieldKind::kSymbol:
      return "symbol";
    case LabFieldKind::kCheck:
      return "check";
    case LabFieldKind::kText:
      return "text";
    default:
      return "number";
  }
}

void Field(std::string& out, const LabFieldForm& field) {
  out += '{';
  Member(out, "id", field.id);
  Member(out, "label", field.label);
  Member(out, "kind", KindName(field.kind));
  Name(out, "units");
  out += '[';
  bool first = true;
  for (const LabUnitInfo& info : LabUnits()) {
    if (std::find(field.unitKinds.begin(), field.unitKinds.end(), info.kind) !=
        field.unitKinds.end()) {
      out += first ? "{" : ",{";
      first = false;
      Member(out, "value", info.ascii);
      Member(out, "text", info.text);
      out += '}';
    }
  }
  out += ']';
  Member(out, "default", field.unitKinds.empty() ? "" : InfoOf(field.defaultUnit).ascii);
  Name(out, "sameRow");
  out += field.sameRow ? "true" : "false";
  out += '}';
}

void Tab(std::string& out, const LabTabForm& tab) {
  out += '{';
  Member(out, "id", tab.id);
  Member(out, "title", tab.title);
  Name(out, "hint");
  out += '{';
  Member(out, ".", HintText(tab, '.'));
  Member(out, ",", HintText(tab, ','));
  out += '}';
  Member(out, "modeLabel", tab.modeLabel);
  Name(out, "modes");
  out += '[';
  for (std::size_t i = 0; i < tab.modes.size(); ++i) {
    out += i > 0 ? ",{" : "{";
    Member(out, "text", tab.modes[i].text);
    Name(out, "unitOnly");
    StringArray(out, tab.modes[i].unitOnly);
    Name(out, "unused");
    StringArray(out, tab.modes[i].unused);
    out += '}';
  }
  out += ']';
  Name(out, "fields");
  out += '[';
  for (std::size_t i = 0; i < tab.fields.size(); ++i) {
    out += i > 0 ? "," : "";
    Field(out, tab.fields[i]);
  }
  out += ']';
  Name(out, "columns");
  StringArray(out, tab.columns);
  Member(out, "file", tab.tableFile);
  Name(out, "usesFormula");
  out += tab.usesFormula ? "true" : "false";
  out += '}';
}

// The lines of text, as many as count; missing ones empty.
std::vector<std::string_view> Lines(std::string_view text, std::size_t count) {
  std::vector<std::string_view> lines(count);
  for (std::string_view& line : lines) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

std::string LabFormJson() {
  const LabForm& form = LabFormData();
  std::string out = "{";
  Member(out, "title", form.title);
  Member(out, "open", lab_texts::kOpenLab);
  Member(out, "close", lab_texts::kCloseLab);
  Member(out, "formula", form.formulaLabel);
  Member(out, "calculate", form.calculate);
  Member(out, "copy", form.copyTable);
  Member(out, "download", form.download);
  Member(out, "unit", lab_texts::kUnit);
  Member(out, "result", lab_texts::kResult);
  Name(out, "choices");
  out += '[';
  for (std::size_t i = 0; i < form.choices.size(); ++i) {
    out += i > 0 ? ",{" : "{";
    Member(out, "id", form.choices[i].id);
    Member(out, "label", form.choices[i].label);
    Name(out, "options");
    StringArray(out, form.choices[i].options);
    out += '}';
  }
  out += ']';
  Name(out, "tabs");
  out += '[';
  for (std::size_t i = 0; i < form.tabs.size(); ++i) {
    out += i > 0 ? "," : "";
    Tab(out, form.tabs[i]);
  }
  out += "]}";
  return out;
}

std::string LabTabJson(std::string_view tabId, std::string_view formula, int mode,
                       std::string_view texts, std::string_view units, std::string_view checks,
                       char decimalMark, std::string_view choices) {
  const LabTabForm* tab = FindLabTab(tabId);
  std::string out = "{";
  if (tab == nullptr) {
    Member(out, "message", lab_texts::kUnknownTab);
    out += ",\"lines\":[]}";
    return out;
  }
  LabValues values = DefaultValues(*tab);
  values.formula = formula;
  values.mode = static_cast<std::size_t>(std::max(0, mode));
  const std::size_t count = tab->fields.size();
  const std::vector<std::string_view> textLines = Lines(texts, count);
  const std::vector<std::string_view> unitLines = Lines(units, count);
  const std::vector<std::string_view> checkLines = Lines(checks, count);
  const std::vector<std::string_view> choiceLines = Lines(choices, values.choices.size());
  for (std::size_t i = 0; i < values.choices.size(); ++i) {
    const std::size_t options = LabFormData().choices[i].options.size();
    values.choices[i] = choiceLines[i] == "1" && options > 1 ? 1 : 0;
  }
  for (std::size_t i = 0; i < count; ++i) {
    values.fields[i].text = textLines[i];
    values.fields[i].unit = LabUnitFromText(unitLines[i]).value_or(values.fields[i].unit);
    values.fields[i].checked = checkLines[i] == "1";
  }
  const LabAnswer answer = ComputeLabTab(*tab, values, decimalMark);
  Member(out, "message", answer.result.message);
  out += ",\"lines\":[";
  for (std::size_t i = 0; i < answer.result.lines.size(); ++i) {
    out += i > 0 ? ",[" : "[";
    AppendJsonString(out, answer.result.lines[i].label);
    out += ',';
    AppendJsonString(out, answer.result.lines[i].value);
    out += ']';
  }
  out += "],\"notes\":";
  StringArray(
      out, std::vector<std::string_view>(answer.result.notes.begin(), answer.result.notes.end()));
  if (!tab->columns.empty() && answer.result.ok()) {
    out += ",\"rows\":[";
    for (std::size_t row = 0; row < answer.table.size(); ++row) {
      out += row > 0 ? "," : "";
      std::vector<std::string_view> cells(answer.table[row].begin(), answer.table[row].end());
      StringArray(out, cells);
    }
    out += ']';
    Member(out, "tsv", answer.tsv);
    Member(out, "csv", answer.csv);
  }
  out += '}';
  return out;
}

}  // namespace pesolab
