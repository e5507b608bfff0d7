// A record of the results shown: a row each time a box asking to note a
// result opens over it. Kept in memory only, newest last, at most 1000 rows.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "calc/platform.h"

namespace pesolab {

// Latin-1 texts, as the calculator holds them.
struct ResultRow {
  std::string time;     // as the front end writes it: "14:03:27"
  std::string formula;  // the display as keyed before the result key: "H2O"
  std::string amount;   // the amount typed for a conversion; empty for a molar mass
  std::string result;   // the display while the note is open: "18.0148000000 g/mol"

  friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

class ResultHistory {
 public:
  static constexpr std::size_t kMaxRows = 1000;

  // Drops the oldest row when full.
  void Add(ResultRow row);
  void Clear() { rows_.clear(); }

  const std::deque<ResultRow>& rows() const { return rows_; }

 private:
  std::deque<ResultRow> rows_;
};

// Rows as tab-separated lines (time, formula, amount, result), each ending
// in a line feed: what a copy of selected rows puts on the clipboard.
std::string TabSeparated(std::span<const ResultRow* const> rows);

// Stands between a calculator and its platform and reports each result as
// its note opens: the formula as keyed, the amount typed for a conversion
// and the display's text. Refusals and faults open no note and report
// nothing. The front end calls BeginKey before each key press.
class ResultWatch final : public Platform {
 public:
  // onResult gets a row without its time.
  ResultWatch(Platform& inner, std::function<void(const ResultRow&)> onResult);

  // The display now is the formula keyed; no amount has been typed yet.
  void BeginKey();

  std::string_view DisplayText() const override { return inner_.DisplayText(); }
  void SetDisplayText(std::string_view text) override { inner_.SetDisplayText(text); }
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override { inner_.ShowError(text); }
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override;

 private:
  Platform& inner_;
  std::function<void(const ResultRow&)> onResult_;
  std::string formula_;
  std::string amount_;
};

}  // namespace pesolab
