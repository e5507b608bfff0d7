// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/result_history.h"

#include <algorithm>
#include <utility>

#include "calc/messages.h"

namespace pesolab {

void ResultHistory::Add(ResultRow row) {
  if (row.completesLast && !rows_.empty()) {
    row.time = rows_.back().time;
    rows_.back() = std::move(row);
    return;
  }
  if (rows_.size() == kMaxRows) {
    rows_.pop_front();
  }
  rows_.push_back(std::move(row));
}

std::array<std::string_view, 7> Columns(const ResultRow& row) {
  return {row.time,       row.formula, row.molarMass, row.amount,
          row.amountUnit, row.result,  row.resultUnit};
}

void WriteAmountWithMark(ResultRow& row, char decimalMark) {
  std::replace(row.amount.begin(), row.amount.end(), '.', decimalMark);
}

std::string TabSeparated(std::span<const ResultRow* const> rows) {
  std::string text;
  for (const ResultRow* row : rows) {
    const auto columns = Columns(*row);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      text += columns[i];
      text += i + 1 < columns.size() ? '\t' : '\n';
    }
  }
  return text;
}

namespace {

// The display's "55.5099140706 mmol": the number, then its unit.
std::pair<std::string, std::string> NumberAndUnit(std::string_view shown) {
  const std::size_t blank = shown.rfind(' ');
  if (blank == std::string_view::npos) {
    return {std::string(shown), {}};
  }
  return {std::string(shown.substr(0, blank)), std::string(shown.substr(blank + 1))};
}

}  // namespace

ResultWatch::ResultWatch(Platform& inner, std::function<void(const ResultRow&)> onResult)
    : inner_(inner), onResult_(std::move(onResult)) {}

void ResultWatch::BeginKey() {
  formula_ = inner_.DisplayText();
  amount_.clear();
  amountUnit_.clear();
}

void ResultWatch::SetDisplayText(std::string_view text) {
  // The result keys write their result over the formula.
  formula_ = inner_.DisplayText();
  inner_.SetDisplayText(text);
}

void ResultWatch::ShowInfo(std::string_view text) {
  const bool ofNoFormula = formula_.empty() && text == messages::kNoteMolarMassResult;
  if (messages::IsResultNote(text) && onResult_ && !ofNoFormula) {
    auto [number, unit] = NumberAndUnit(inner_.DisplayText());
    if (text == messages::kNoteMolarMassResult || text == messages::kNoteMolarMass) {
      ResultRow row;
      row.formula = formula_;
      row.molarMass = std::move(number);
      if (text == messages::kNoteMolarMass) {
        // A conversion: its amount was typed already; the result follows.
        row.amount = amount_;
        row.amountUnit = amountUnit_;
        conversion_ = row;
      }
      onResult_(row);
    } else {
      ResultRow row = conversion_;
      row.result = std::move(number);
      row.resultUnit = std::move(unit);
      row.completesLast = true;
      onResult_(row);
    }
  }
  inner_.ShowInfo(text);
}

std::string ResultWatch::AskText(std::string_view caption, std::string_view prompt,
                                 std::string_view defaultText) {
  amount_ = inner_.AskText(caption, prompt, defaultText);
  amountUnit_ = prompt == messages::kAskMilligrams ? "mg" : "mmol";
  return amount_;
}

}  // namespace pesolab
