// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/input_box.h"

#include <string_view>
#include <vector>

#include "frontend/window_layouts.h"
#include "win32/control_ids.h"

namespace pesolab {
namespace {

// The predefined classes a template names by number.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// One control of the dialog. text is only a view, so the string behind it must live until Add has
// copied it.
struct Item {
  WORD windowClass;
  int id;
  DWORD style;
  short left, top, width, height;  // dialog units
  std::wstring_view text;
};

// A DLGTEMPLATE and its items, laid out as the system reads them: words,
// each item starting on a double word.
class DialogTemplate {
 public:
  // Writes the header in the order the system reads it: style, extended style, item count,
  // rectangle, menu, class, title, font. items must equal the number of Add calls that follow, as
  // the system reads that many. DS_SHELLFONT includes DS_SETFONT, which is why a point size and a
  // face name must end the header.
  DialogTemplate(const std::wstring& caption, short width, short height, WORD items) {
    Double(DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Double(0);
    words_.push_back(items);
    Shorts(0, 0, width, height);
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    String(caption);
    words_.push_back(8);  // points
    String(L"MS Shell Dlg");
  }

  // An odd count of words means the end is off a double word, so one zero word pads it. With the
  // caption "AB" the header takes 28 words and needs none; with "ABC" it takes 29 and the first
  // item starts at word 30.
  void Add(const Item& item) {
    if (words_.size() % 2 != 0) {
      words_.push_back(0);
    }
    Double(WS_CHILD | WS_VISIBLE | item.style);
    Double(0);
    Shorts(item.left, item.top, item.width, item.height);
    words_.push_back(static_cast<WORD>(item.id));
    // Says that the class follows as a number, not as a string.
    words_.push_back(0xFFFF);
    words_.push_back(item.windowClass);
    String(item.text);
    words_.push_back(0);  // no creation data
  }

  // Points into words_, so take it after the last Add: growth may move the words.
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  // Low word first, as a DWORD lies in memory.
  void Double(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void Shorts(short a, short b, short c, short d) {
    for (const short value : {a, b, c, d}) {
      words_.push_back(static_cast<WORD>(value));
    }
  }
  // The closing zero is needed even for an empty text, which becomes that zero alone.
  void String(std::wstring_view text) {
    words_.insert(words_.end(), text.begin(), text.end());
    words_.push_back(0);
  }

  std::vector<WORD> words_;
};

// Shared by AskInBox and the dialog procedure while the box is open; answer is filled on OK alone.
struct Asked {
  const std::wstring& defaultText;
  std::wstring answer;
};

// Centres by the sum of the owner's edges: an owner from 100 to 500 and a dialog 200 wide give
// (600 - 200) / 2 = 200. Without an owner the dialog stays where the system put it.
void CentreOver(HWND dialog, HWND owner) {
  RECT ownerRect{};
  RECT dialogRect{};
  if (owner == nullptr || GetWindowRect(owner, &ownerRect) == FALSE ||
      GetWindowRect(dialog, &dialogRect) == FALSE) {
    return;
  }
  const int width = dialogRect.right - dialogRect.left;
  const int height = dialogRect.bottom - dialogRect.top;
  SetWindowPos(dialog, nullptr, (ownerRect.left + ownerRect.right - width) / 2,
               (ownerRect.top + ownerRect.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The Asked pointer comes with WM_INITDIALOG only, so it is kept in DWLP_USER for the commands
// that come later.
INT_PTR CALLBACK InputBoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      const auto& asked = *reinterpret_cast<const Asked*>(lParam);
      const HWND edit = GetDlgItem(dialog, kInputEditId);
      // This limits what the user enters, not text set by the program, so the default is cut
      // separately.
      SendMessageW(edit, EM_SETLIMITTEXT, kInputBoxMaxLength, 0);
      // The line shows what it can keep of the default as well.
      SetWindowTextW(edit, asked.defaultText.substr(0, kInputBoxMaxLength).c_str());
      // Selects everything, so that typing replaces the default.
      SendMessageW(edit, EM_SETSEL, 0, -1);
      CentreOver(dialog, GetWindow(dialog, GW_OWNER));
      SetFocus(edit);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND: {
      auto* asked = reinterpret_cast<Asked*>(GetWindowLongPtrW(dialog, DWLP_USER));
      if (LOWORD(wParam) == IDOK) {
        const HWND edit = GetDlgItem(dialog, kInputEditId);
        // One more for the closing zero, which GetWindowTextW counts in the buffer's size but not
        // in its result: "70.5" needs 5, and the resize leaves 4.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        asked->answer = std::move(text);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  return FALSE;
}

}  // namespace

// Blocks until the box closes. A box that could not be created also gives defaultText, while an
// emptied line confirmed with OK gives an empty string.
std::wstring AskInBox(HWND owner, const std::wstring& caption, const std::wstring& prompt,
                      const std::wstring& defaultText) {
  constexpr short kWidth = 200;
  constexpr short kMargin = 7;
  constexpr short kButtonWidth = 50;
  constexpr short kButtonHeight = 14;
  // The order here is the Tab order. Cancel starts at 200 - 7 - 50 = 143 and OK at 89, ending at
  // 139, which leaves a gap of 4.
  const Item items[] = {
      {kStaticClass, kInputPromptId, SS_LEFT | SS_NOPREFIX, kMargin, kMargin, kWidth - 2 * kMargin,
       8, prompt},
      {kEditClass, kInputEditId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kMargin, 19,
       kWidth - 2 * kMargin, 12, L""},
      {kButtonClass, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, kWidth - kMargin - 2 * kButtonWidth - 4,
       38, kButtonWidth, kButtonHeight, L"OK"},
      {kButtonClass, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, kWidth - kMargin - kButtonWidth, 38,
       kButtonWidth, kButtonHeight, L"Cancel"},
  };
  // The height is the buttons' top, their height and a margin: 38 + 14 + 7 = 59.
  DialogTemplate dialog(caption, kWidth, 59, static_cast<WORD>(std::size(items)));
  for (const Item& item : items) {
    dialog.Add(item);
  }
  Asked asked{defaultText, {}};
  const INT_PTR result =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner, &InputBoxProcedure,
                              reinterpret_cast<LPARAM>(&asked));
  return result == IDOK ? asked.answer : defaultText;
}

}  // namespace pesolab
