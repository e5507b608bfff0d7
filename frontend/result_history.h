// SPDX-License-Identifier: GPL-3.0-or-later
// A record of the results shown: a row each time a box asking to note a
// result opens over it. Kept in memory only, newest last, at most 1000 rows.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "calc/platform.h"

namespace pesolab {

// Latin-1 texts, as the calculator holds them; numbers and units apart, so
// that rows copied into a spreadsheet are numbers. A conversion is one row.
struct ResultRow {
  std::string time = {};        // as the front end writes it: "14:03:27"
  std::string formula = {};     // the display as keyed before the result key: "H2O"
  std::string molarMass = {};   // in g/mol: "18.0148000000"
  std::string amount = {};      // the amount typed for a conversion: "1000"; empty for a molar mass
  std::string amountUnit = {};  // "mg" or "mmol"
  std::string result = {};      // a conversion's result: "55.5099140706"
  std::string resultUnit = {};  // "mmol" or "mg"
  // Set on a conversion's result: it completes the row of the molar mass
  // the conversion noted first, which ResultHistory::Add then replaces.
  bool completesLast = false;

  friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

class ResultHistory {
 public:
  static constexpr std::size_t kMaxRows = 1000;

  // Drops the oldest row when full; a row that completes the last one
  // replaces it.
  void Add(ResultRow row);
  void Clear() { rows_.clear(); }

  const std::deque<ResultRow>& rows() const { return rows_; }

 private:
  std::deque<ResultRow> rows_;
};

// The columns of a row, in order, with their headings (Latin-1).
inline constexpr std::string_view kResultColumns[] = {
    "Hora", "F\xF3rmula", "Massa molar (g/mol)", "Quantidade", "Unidade", "Resultado", "Unidade"};
std::array<std::string_view, 7> Columns(const ResultRow& row);

// The typed amount with the decimal mark of the numbers beside it: the
// input box takes "0.5" whatever the mark, the results show "18,0148".
void WriteAmountWithMark(ResultRow& row, char decimalMark);

// Rows as tab-separated lines of those columns, each ending in a line
// feed: what a copy of selected rows puts on the clipboard.
std::string TabSeparated(std::span<const ResultRow* const> rows);

// Stands between a calculator and its platform and reports each result as
// its note opens: the formula as keyed, the molar mass, and for a
// conversion the amount typed and the result, each with its unit. A
// conversion notes its molar mass first (a row without a result), then its
// result (the same row, completed). Refusals and faults open no note and
// report nothing, and so does a molar mass of the empty formula (the key's
// "0 g/mol"). The formula is the display as a result replaced it, so a
// formula keyed and computed by one piece of work (typed, then Enter) is
// the row's. The front end calls BeginKey before each key press.
class ResultWatch final : public Platform {
 public:
  // onResult gets a row without its time.
  ResultWatch(Platform& inner, std::function<void(const ResultRow&)> onResult);

  // The display now is the formula keyed; no amount has been typed yet.
  void BeginKey();

  std::string_view DisplayText() const override { return inner_.DisplayText(); }
  void SetDisplayText(std::string_view text) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override { inner_.ShowError(text); }
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override;

 private:
  Platform& inner_;
  std::function<void(const ResultRow&)> onResult_;
  std::string formula_;
  std::string amount_;
  std::string amountUnit_;
  ResultRow conversion_;  // the row a conversion's result completes
};

}  // namespace pesolab
