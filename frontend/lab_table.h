// SPDX-License-Identifier: GPL-3.0-or-later
// A lab table's line as it is copied (tab-separated) or saved (CSV, every
// field quoted, so that a "," mark stays in its cell).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace pesolab {

enum class LabTableFormat { kTsv, kCsv };

// The cells, then "\n".
void AppendLabTableRow(std::string& out, LabTableFormat format,
                       std::initializer_list<std::string_view> cells);
void AppendLabTableRow(std::string& out, LabTableFormat format, std::span<const std::string> cells);

}  // namespace pesolab
