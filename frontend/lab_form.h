// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's form as plain data, as window_layouts is for the windows: its
// tabs, each tab's fields with their units and defaults, its modes and which
// fields each mode reads, its table's columns and its texts; and each tab
// worked out from the values its fields hold. The Qt window, the Windows
// window and the page build the lab from it; the command line takes its
// units and defaults from it.
//
// To build the lab from LabFormData():
//   1. the formula field (labelled formulaLabel), then one choice per entry
//      of choices (form-wide, read by every tab);
//   2. one tab per entry of tabs, titled title, in order: its hint, its mode
//      choice when it has modes, its fields in order (a field with sameRow
//      beside the one before it), its table when it has columns, its
//      "Calcular" button and its result;
//   3. a field FieldUse gives kUnused for the mode shown is disabled (value
//      and unit), kUnitOnly only its value.
// Any change of the formula, a choice, a mode, a field or a unit clears the
// tab's result (and table): a result on screen always answers what is on
// screen. Enter in any control of a tab, or its button, works it out with
// ComputeLabTab.
//
// Adding a tab is adding a row to the tabs (its fields, modes and compute
// function); adding a form-wide choice is adding a row to the choices.
// Everything returned lives for the whole run and never changes.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formula/mass_tables.h"
#include "frontend/lab_quantity.h"
#include "frontend/lab_result.h"

namespace pesolab {

enum class LabFieldKind {
  kNumber,  // a number, with its unit's choice when unitKinds is not empty
  kSymbol,  // an element's symbol
  kText,    // free text across the row: an equation, "H2 = 4 g"
  kCheck,   // a check box
};

struct LabFieldForm {
  std::string_view id;     // "concentration": the controls' names are made from it
  std::string_view label;  // shown before it, its accessible name, and in messages
  LabFieldKind kind = LabFieldKind::kNumber;
  std::span<const LabUnitKind> unitKinds = {};  // the units offered, LabUnits' order
  LabUnit defaultUnit = LabUnit::kMilliliter;   // only with unitKinds
  bool sameRow = false;  // beside the field before it (an element's value beside its symbol)
  // A number whose unit is the mode's (the empirical values: %, g or mg).
  bool unitFromMode = false;
};

enum class LabFieldUse { kUsed, kUnitOnly, kUnused };

struct LabModeForm {
  std::string_view text;
  std::span<const std::string_view> unitOnly = {};  // ids read for their unit only
  std::span<const std::string_view> unused = {};    // ids not read at all
  std::string_view unit = {};                       // the unit of unitFromMode fields
};

struct LabChoiceForm {
  std::string_view id;
  std::string_view label;
  std::span<const std::string_view> options;  // the first is the default
};

// What a tab's fields hold: a field's text, unit and check in the tab's
// fields' order, the mode and the form-wide choices' options by index.
struct LabFieldValue {
  std::string text;  // UTF-8, as typed
  LabUnit unit = LabUnit::kMilliliter;
  bool checked = false;
};

struct LabValues {
  std::string formula;  // UTF-8, as typed
  std::size_t mode = 0;
  std::vector<LabFieldValue> fields;
  std::vector<std::size_t> choices;
};

// A tab's answer: the result's lines (the first names what it was worked
// out from) or its refusal, and the tab's table when it has one.
struct LabAnswer {
  LabResult result;
  std::vector<std::vector<std::string>> table;  // rows under the tab's columns
  std::string tsv;                              // the whole table, to copy
  std::string csv;                              // the same, to save
};

struct LabTabForm;
using LabCompute = LabAnswer (*)(const LabTabForm& tab, const LabValues& values, char decimalMark);

struct LabTabForm {
  std::string_view id;  // "composition"
  std::string_view title;
  std::string_view hint = {};  // written with ","; HintText gives it with the mark in use
  std::string_view modeLabel = {};
  std::span<const LabModeForm> modes = {};  // empty: one way of working
  std::span<const LabFieldForm> fields = {};
  std::span<const std::string_view> columns = {};  // the table's; empty: no table
  std::string_view tableFile = {};                 // the name a saved table is offered under
  bool usesFormula = true;
  LabCompute compute = nullptr;
};

struct LabForm {
  std::string_view title;
  std::string_view formulaLabel;
  std::string_view calculate;
  std::string_view copyTable;
  std::string_view download;
  std::span<const LabChoiceForm> choices;
  std::span<const LabTabForm> tabs;
};

const LabForm& LabFormData();

// The form-wide choice of atomic weights: its options are the program's
// table (the default) and the current one, in MassTable's order. Every tab
// works with the table chosen, and every answer's first line (what it was
// worked out from) ends with it: "...; Massas atômicas: do programa (58
// elementos)".
inline constexpr std::string_view kMassesChoiceId = "masses";
MassTable ChosenMasses(const LabValues& values);

// The tab with that id; nullptr when none.
const LabTabForm* FindLabTab(std::string_view id);
// The index of the field with that id in tab.fields; tab.fields.size() when none.
std::size_t FieldIndex(const LabTabForm& tab, std::string_view id);

LabFieldUse FieldUse(const LabTabForm& tab, std::size_t mode, std::size_t field);

// Every field blank, each unit its default, the first mode and options.
LabValues DefaultValues(const LabTabForm& tab);

// The hint with the decimal mark in use between digits.
std::string HintText(const LabTabForm& tab, char decimalMark);

// The tab worked out from its values; fields the mode does not use are not read.
LabAnswer ComputeLabTab(const LabTabForm& tab, const LabValues& values, char decimalMark);

// "label: value" a line, under the refusal when there is one; then each
// note (an element without a standard atomic weight) on a line of its own.
std::string LabResultText(const LabResult& result);

}  // namespace pesolab
