// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/lab_runner.h"

#include <windows.h>
// windows.h first: the tab control's messages build on its types.
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "calc/key_table.h"
#include "frontend/lab_form.h"
#include "tests/windows/program_session.h"
#include "text/utf16.h"
#include "win32/control_ids.h"

namespace pesolab::windows_test {
namespace {

constexpr DWORD kWaitMs = 10000;

bool WaitFor(const std::function<bool()>& done) {
  for (DWORD waited = 0; waited < kWaitMs; waited += 20) {
    if (done()) {
      return true;
    }
    Sleep(20);
  }
  return done();
}

std::wstring Wide(std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  return {units.begin(), units.end()};
}

std::string Utf8(std::wstring_view wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

// Another process's control's text: through the messages, which the system
// carries across (GetWindowText and SetWindowText reach only its caption).
std::wstring TextOf(HWND control) {
  const auto length = static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void SetText(HWND control, const std::wstring& text) {
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Without the "\r" of the edit's line ends.
std::string LinesOf(std::wstring text) {
  std::erase(text, L'\r');
  return Utf8(text);
}

std::optional<std::string> Clipboard(HWND owner) {
  std::optional<std::string> text;
  if (OpenClipboard(owner) == FALSE) {
    return text;
  }
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = LinesOf(units);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

struct LabCase {
  std::string id;
  std::map<std::string, std::string> values;  // by "tab", "formula", "mode", a field's id
};

std::vector<LabCase> ParseCases(const std::string& all) {
  std::vector<LabCase> cases;
  std::istringstream in(all);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("%% lab ")) {
      cases.push_back({line.substr(7), {}});
    } else if (const std::size_t colon = line.find(": ");
               !cases.empty() && colon != std::string::npos) {
      cases.back().values[line.substr(0, colon)] = line.substr(colon + 2);
    }
  }
  return cases;
}

// Where the keyboard goes: for a failure's message.
std::string KeyboardState(HWND lab) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(lab, nullptr), &thread);
  std::string state = std::string(" (lab ") + (IsWindowVisible(lab) != FALSE ? "shown" : "hidden") +
                      (GetForegroundWindow() == lab ? ", in front" : ", not in front") +
                      ", focus on control " + std::to_string(GetDlgCtrlID(thread.hwndFocus)) + ")";
  return state;
}

class LabDriver {
 public:
  LabDriver(ProgramSession& session, HWND lab, std::ostream& out)
      : session_(session), lab_(lab), out_(out) {}

  HWND Control(int id) const { return GetDlgItem(lab_, id); }

  void Run(const LabCase& labCase) {
    out_ << "%% lab " << labCase.id << '\n';
    const auto value = [&](const std::string& key) {
      const auto found = labCase.values.find(key);
      return found == labCase.values.end() ? std::string() : found->second;
    };
    const LabTabForm* tab = FindLabTab(value("tab"));
    const auto& tabs = LabFormData().tabs;
    if (tab == nullptr) {
      out_ << "%% problem no tab " << value("tab") << '\n';
      return;
    }
    const auto index = static_cast<std::size_t>(tab - tabs.data());
    SetText(Control(kLabFormulaId), Wide(value("formula")));
    if (!tab->modes.empty()) {
      SendMessageW(Control(LabControlId(index, kLabModeOffset)), CB_SETCURSEL,
                   static_cast<WPARAM>(std::atoi(value("mode").c_str())), 0);
    }
    for (std::size_t field = 0; field < tab->fields.size(); ++field) {
      const LabFieldForm& look = tab->fields[field];
      const HWND control = Control(LabFieldId(index, field));
      if (look.kind == LabFieldKind::kCheck) {
        SendMessageW(control, BM_SETCHECK, value(std::string(look.id)) == "1" ? BST_CHECKED : 0, 0);
        continue;
      }
      SetText(control, Wide(value(std::string(look.id))));
      if (!look.unitKinds.empty()) {
        const std::string unit = value(std::string(look.id) + ".unit");
        const std::optional<LabUnit> chosen =
            unit.empty() ? std::optional<LabUnit>(look.defaultUnit) : LabUnitFromText(unit);
        int position = 0;
        for (const LabUnitInfo& info : LabUnits()) {
          if (std::find(look.unitKinds.begin(), look.unitKinds.end(), info.kind) ==
              look.unitKinds.end()) {
            continue;
          }
          if (chosen && info.unit == *chosen) {
            SendMessageW(Control(LabFieldId(index, field, true)), CB_SETCURSEL,
                         static_cast<WPARAM>(position), 0);
          }
          ++position;
        }
      }
    }
    // To the case's tab with Ctrl+Tab, as the keyboard goes.
    const HWND tabs32 = Control(kLabTabsId);
    const auto selected = [tabs32] { return SendMessageW(tabs32, TCM_GETCURSEL, 0, 0); };
    for (std::size_t turns = 0; selected() != static_cast<LRESULT>(index) && turns < tabs.size();
         ++turns) {
      const LRESULT before = selected();
      Front();
      PressKeyCombination(VK_CONTROL, VK_TAB);
      WaitFor([&] { return selected() != before; });
    }
    const HWND result = Control(LabControlId(index, kLabResultOffset));
    SetText(result, L"");
    Front();
    PressKeyCombination(0, VK_RETURN);
    if (!WaitFor([&] { return !TextOf(result).empty(); })) {
      out_ << "%% problem no result after Enter" << KeyboardState(lab_) << '\n';
      return;
    }
    out_ << LinesOf(TextOf(result)) << '\n';
    if (!tab->columns.empty()) {
      OpenClipboard(nullptr);
      EmptyClipboard();
      CloseClipboard();
      session_.PostClick(Control(LabControlId(index, kLabCopyOffset)));
      std::optional<std::string> copied;
      // Until the program has put the table there (the clipboard may be
      // busy, or still empty, a moment).
      WaitFor([&] {
        copied = Clipboard(nullptr);
        return copied.has_value() && !copied->empty();
      });
      out_ << "%% table\n" << copied.value_or("");
    }
    // Another formula: the result no longer answers what is on screen.
    SetText(Control(kLabFormulaId), (Wide(value("formula")) + L" "));
    out_ << "%% cleared " << (TextOf(result).empty() ? "yes" : "no") << '\n';
  }

  void Front() {
    SetForegroundWindow(lab_);
    for (int i = 0; i < 2; ++i) {
      DWORD_PTR ignored = 0;
      SendMessageTimeoutW(lab_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
    }
  }

 private:
  ProgramSession& session_;
  HWND lab_;
  std::ostream& out_;
};

void Check(std::ostream& out, bool ok, const std::string& what, int& failures) {
  out << (ok ? "ok " : "FAIL ") << what << '\n';
  failures += ok ? 0 : 1;
}

void Front(HWND window) {
  SetForegroundWindow(window);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

}  // namespace

int RunLabCases(const std::wstring& program, const std::string& cases, std::ostream& out) {
  ProgramSession session(program);
  if (!session.Start()) {
    out << "FAIL the program: " << session.problem() << '\n';
    return 1;
  }
  int failures = 0;
  const AnswerSource none = [] { return std::optional<BoxAnswer>(); };
  const std::string caption = "Laborat\xF3rio";
  // A result for the history, then a formula on the display.
  for (const char* name : {"H", "2", "O", "Massa Molar", "Na", "Cl"}) {
    session.Press(*FindKeyByName(name), ClickWay::kMessage, none);
  }
  HWND main = session.mainWindow();
  Front(main);
  PressKeyCombination(VK_CONTROL, 'L');
  HWND lab = session.WaitForWindow(caption);
  Check(out, lab != nullptr, "Ctrl+L opens the lab", failures);
  if (lab == nullptr) {
    session.Close();
    return 1;
  }
  LabDriver driver(session, lab, out);
  Check(out, TextOf(driver.Control(kLabFormulaId)) == L"NaCl",
        "the lab opens with the display's formula (\"" +
            Utf8(TextOf(driver.Control(kLabFormulaId))) + "\")",
        failures);
  Check(out, !TextOf(driver.Control(LabControlId(0, kLabResultOffset))).empty(),
        "the lab opens with the display's formula worked out", failures);
  // Closed with Escape, then from the display's menu: its last entry.
  Front(lab);
  PressKeyCombination(0, VK_ESCAPE);
  WaitFor([&] { return IsWindowVisible(lab) == FALSE; });
  Check(out, IsWindowVisible(lab) == FALSE, "Escape closes the lab", failures);
  Front(main);
  HWND display = GetDlgItem(main, kDisplayId);
  RECT box;
  GetWindowRect(display, &box);
  PostMessageW(display, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(display),
               MAKELPARAM(box.left + 5, box.top + 5));
  Sleep(300);
  PressKeyCombination(0, VK_UP);
  PressKeyCombination(0, VK_RETURN);
  WaitFor([&] { return IsWindowVisible(lab) != FALSE; });
  Check(out, IsWindowVisible(lab) != FALSE, "the display's menu opens the lab", failures);
  // From a history row, with Enter.
  Front(lab);
  PressKeyCombination(0, VK_ESCAPE);
  WaitFor([&] { return IsWindowVisible(lab) == FALSE; });
  Front(main);
  session.Press(*FindKeyByName("Limpar"), ClickWay::kMessage, none);
  Front(main);
  PressKeyCombination(VK_CONTROL, 'H');
  HWND history = session.WaitForWindow("Hist\xF3rico");
  std::string seen = history == nullptr ? " (no history window)" : "";
  if (history != nullptr) {
    const HWND list = GetDlgItem(history, kHistoryListId);
    const auto focusedRow = [list] {
      return SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED);
    };
    // Under load wine may give the keyboard to the history a moment late:
    // Down again until a row has the focus.
    for (int attempt = 0; attempt < 3 && focusedRow() < 0; ++attempt) {
      Front(history);
      WaitFor([&] { return GetForegroundWindow() == history; });
      PressKeyCombination(0, VK_DOWN);
      WaitFor([&] { return focusedRow() >= 0; });
    }
    seen = " (row " + std::to_string(focusedRow()) + " focused)";
    PressKeyCombination(0, VK_RETURN);
    WaitFor([&] { return IsWindowVisible(lab) != FALSE; });
  }
  Check(out, IsWindowVisible(lab) != FALSE && TextOf(driver.Control(kLabFormulaId)) == L"H2O",
        "Enter on a history row opens the lab with its formula (\"" +
            Utf8(TextOf(driver.Control(kLabFormulaId))) + "\")" + seen + KeyboardState(lab),
        failures);
  driver.Front();
  for (const LabCase& labCase : ParseCases(cases)) {
    driver.Run(labCase);
  }
  Front(lab);
  PressKeyCombination(0, VK_ESCAPE);
  const std::optional<DWORD> code = session.Close();
  Check(out, code && *code == 0, "the program ends with exit code 0", failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace pesolab::windows_test
