// SPDX-License-Identifier: GPL-3.0-or-later
// Runs lab cases on the Windows program as a user would: the lab opened
// with Ctrl+L, each case's tab reached with Ctrl+Tab, its fields filled in,
// Enter pressed in the tab, the result read (and for a tab with a table,
// "Copiar a tabela" pressed and the clipboard read); then one change of the
// formula must clear the result. The lab is also opened from the display's
// menu and from a history row.
//
// Cases, one a block:
//   %% lab ID
//   tab: dilution          the tab's id in the lab's form
//   formula: NaCl
//   mode: 1                the mode's index, when the tab has modes
//   c1: 1                  a field by its id: its text
//   c2.unit: g/L           its unit, as the command line writes it
//   rest: 1                a check box: 1 checked
// Written for each: "%% lab ID", the result's lines, then for a table
// "%% table" and the copied text's lines, then "%% cleared yes|no".
#pragma once

#include <ostream>
#include <string>

namespace pesolab::windows_test {

// Prints the cases' results to out and "ok"/"FAIL" lines for the ways in; 0 when all ran.
int RunLabCases(const std::wstring& program, const std::string& cases, std::ostream& out);

}  // namespace pesolab::windows_test
