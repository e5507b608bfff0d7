// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/lab_table.h"

namespace pesolab {
namespace {

void AppendCell(std::string& out, LabTableFormat format, std::string_view cell, bool first) {
  if (!first) {
    out += format == LabTableFormat::kTsv ? '\t' : ',';
  }
  if (format == LabTableFormat::kTsv) {
    out += cell;
    return;
  }
  out += '"';
  for (char c : cell) {
    out += c;
    if (c == '"') {
      out += '"';
    }
  }
  out += '"';
}

}  // namespace

void AppendLabTableRow(std::string& out, LabTableFormat format,
                       std::initializer_list<std::string_view> cells) {
  bool first = true;
  for (std::string_view cell : cells) {
    AppendCell(out, format, cell, first);
    first = false;
  }
  out += '\n';
}

void AppendLabTableRow(std::string& out, LabTableFormat format,
                       std::span<const std::string> cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    AppendCell(out, format, cells[i], i == 0);
  }
  out += '\n';
}

}  // namespace pesolab
