#include "frontend/result_history.h"

#include <utility>

#include "calc/messages.h"

namespace pesolab {

void ResultHistory::Add(ResultRow row) {
  if (rows_.size() == kMaxRows) {
    rows_.pop_front();
  }
  rows_.push_back(std::move(row));
}

std::string TabSeparated(std::span<const ResultRow* const> rows) {
  std::string text;
  for (const ResultRow* row : rows) {
    text += row->time + '\t' + row->formula + '\t' + row->amount + '\t' + row->result + '\n';
  }
  return text;
}

ResultWatch::ResultWatch(Platform& inner, std::function<void(const ResultRow&)> onResult)
    : inner_(inner), onResult_(std::move(onResult)) {}

void ResultWatch::BeginKey() {
  formula_ = inner_.DisplayText();
  amount_.clear();
}

void ResultWatch::ShowInfo(std::string_view text) {
  if (messages::IsResultNote(text) && onResult_) {
    onResult_(ResultRow{{}, formula_, amount_, std::string(inner_.DisplayText())});
  }
  inner_.ShowInfo(text);
}

std::string ResultWatch::AskText(std::string_view caption, std::string_view prompt,
                                 std::string_view defaultText) {
  amount_ = inner_.AskText(caption, prompt, defaultText);
  return amount_;
}

}  // namespace pesolab
