// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/window_pictures.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/window_layouts.h"
#include "tests/windows/png_file.h"
#include "tests/windows/program_session.h"
#include "text/latin1.h"
#include "text/latin1_literal.h"

namespace pesolab::windows_test {
namespace {

std::uint32_t Packed(const Rgb& colour) {
  return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

std::uint32_t SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) |
         GetBValue(colour);
}

// What the screen shows of a rectangle (screen coordinates).
Picture Grab(const RECT& area) {
  Picture picture;
  picture.width = area.right - area.left;
  picture.height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, picture.width, picture.height, screen, area.left, area.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(picture.width) * picture.height * 4);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.height), bgra.data(), &info,
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  picture.rgb.reserve(bgra.size() / 4 * 3);
  for (std::size_t i = 0; i < bgra.size(); i += 4) {
    picture.rgb.insert(picture.rgb.end(), {bgra[i + 2], bgra[i + 1], bgra[i]});
  }
  return picture;
}

// Brings a window to the front and lets it paint.
void Raise(ProgramSession& session, HWND window) {
  SetForegroundWindow(window);
  BringWindowToTop(window);
  for (int i = 0; i < 3; ++i) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
    Sleep(100);
  }
  (void)session;
}

RECT ClientOnScreen(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

class PictureTaker {
 public:
  PictureTaker(ProgramSession& session, std::wstring directory, std::ostream& out)
      : session_(session), directory_(std::move(directory)), out_(out) {}

  // Saves the window, frame and all, and checks the keys of its layout.
  void Window(HWND window, const std::wstring& name, const WindowLayout* layout) {
    if (window == nullptr) {
      Check(false, Narrow(name) + ": the window did not show");
      return;
    }
    Raise(session_, window);
    RECT outer;
    GetWindowRect(window, &outer);
    Save(Grab(outer), name);
    if (layout == nullptr) {
      return;
    }
    const Picture client = Grab(ClientOnScreen(window));
    const std::uint32_t background =
        layout->background ? Packed(*layout->background) : SystemColour(COLOR_BTNFACE);
    int placed = 0;
    for (const KeyLayout& key : layout->keys) {
      std::string why;
      if (session_.FindKey(window, *layout, key) == nullptr) {
        why = "no button with the layout's rectangle";
      } else {
        why = EdgesFault(client, key.box, background);
      }
      Check(why.empty(), Narrow(name) + " " + std::string(key.control) + ": " + why);
      placed += why.empty() ? 1 : 0;
    }
    Check(placed == static_cast<int>(layout->keys.size()),
          Narrow(name) + ": " + std::to_string(placed) + " of " +
              std::to_string(layout->keys.size()) +
              " keys with their faces' edges where the layout puts them at scale " +
              std::to_string(session_.scale()));
  }

  int failures() const { return failures_; }

  void Check(bool ok, const std::string& what) {
    if (!ok) {
      ++failures_;
      out_ << "FAIL " << what << '\n';
    } else if (what.find(": ") == std::string::npos || what.find(" keys ") != std::string::npos) {
      out_ << "ok " << what << '\n';
    }
  }

 private:
  // Empty when each edge of the key's face is the outermost pixel that is
  // not the window's background, along the middle half of that edge.
  std::string EdgesFault(const Picture& client, const Box& layoutBox, std::uint32_t background) {
    const int s = session_.scale();
    const int left = layoutBox.left * s;
    const int top = layoutBox.top * s;
    const int right = (layoutBox.left + layoutBox.width) * s - 1;
    const int bottom = (layoutBox.top + layoutBox.height) * s - 1;
    struct Edge {
      const char* name;
      bool vertical;
      int at;
      int outside;
    };
    const Edge edges[] = {{"left", true, left, left - 1},
                          {"right", true, right, right + 1},
                          {"top", false, top, top - 1},
                          {"bottom", false, bottom, bottom + 1}};
    for (const Edge& edge : edges) {
      const int from = edge.vertical ? top + (bottom - top) / 4 : left + (right - left) / 4;
      const int to = edge.vertical ? bottom - (bottom - top) / 4 : right - (right - left) / 4;
      for (int along = from; along <= to; ++along) {
        const int x = edge.vertical ? edge.at : along;
        const int y = edge.vertical ? along : edge.at;
        const int ox = edge.vertical ? edge.outside : along;
        const int oy = edge.vertical ? along : edge.outside;
        if (ox < 0 || oy < 0 || ox >= client.width || oy >= client.height) {
          return std::string(edge.name) + " edge outside the window";
        }
        if (client.At(x, y) == background || client.At(ox, oy) != background) {
          return std::string(edge.name) + " edge of the face not at " + std::to_string(edge.at) +
                 " (pixel " + std::to_string(x) + "," + std::to_string(y) + ")";
        }
      }
    }
    return {};
  }

  void Save(const Picture& picture, const std::wstring& name) {
    Check(WritePng(picture, directory_ + L"\\" + name + L".png"), Narrow(name) + ".png written");
  }

  static std::string Narrow(const std::wstring& ascii) { return {ascii.begin(), ascii.end()}; }

  ProgramSession& session_;
  std::wstring directory_;
  std::ostream& out_;
  int failures_ = 0;
};

}  // namespace

int TakePictures(const std::wstring& program, const std::wstring& directory, std::ostream& out) {
  ProgramSession session(program);
  if (!session.Start()) {
    out << "FAIL the program: " << session.problem() << '\n';
    return 1;
  }
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  PictureTaker taker(session, directory, out);
  const AnswerSource none = [] { return std::optional<BoxAnswer>(); };
  // A result for the history, then a formula on the display.
  for (const char* name : {"H", "2", "O", "Massa Molar", "Cu", "S", "O", "4"}) {
    if (const CalculatorKey* key = FindKeyByName(name)) {
      session.Press(*key, ClickWay::kMessage, none);
    }
  }
  HWND main = session.mainWindow();
  taker.Window(main, L"main", &MainWindowLayout());

  auto keyOf = [&](const WindowLayout& layout, HWND window, std::string_view control) {
    for (const KeyLayout& key : layout.keys) {
      if (key.control == control) {
        return session.FindKey(window, layout, key);
      }
    }
    return HWND{};
  };
  session.PostClick(keyOf(MainWindowLayout(), main, "Button46"));  // mmol < > mg
  HWND box = session.WaitForBox();
  taker.Window(box, L"input-box", nullptr);
  if (box != nullptr) {
    session.DismissBox(box);
    HWND message = session.WaitForBox();
    taker.Window(message, L"message-box", nullptr);
    if (message != nullptr) {
      session.DismissBox(message);
    }
  }

  Raise(session, main);
  PressKeyCombination(VK_CONTROL, 'H');
  HWND history = session.WaitForWindow("Histórico"_latin1);
  if (history != nullptr) {
    // It opens beside the main window, past the screen's edge here.
    RECT outer;
    GetWindowRect(main, &outer);
    SetWindowPos(history, HWND_TOP, outer.left, outer.top, 0, 0, SWP_NOSIZE);
  }
  taker.Window(history, L"history", nullptr);
  if (history != nullptr) {
    PostMessageW(history, WM_SYSCOMMAND, SC_CLOSE, 0);
  }

  // The lab, with the display's formula worked out in its first tab.
  Raise(session, main);
  PressKeyCombination(VK_CONTROL, 'L');
  HWND lab = session.WaitForWindow("Laboratório"_latin1);
  taker.Window(lab, L"lab", nullptr);
  if (lab != nullptr) {
    PostMessageW(lab, WM_SYSCOMMAND, SC_CLOSE, 0);
  }

  session.PostClick(keyOf(MainWindowLayout(), main, "Button19"));  // Créditos
  HWND credits = session.WaitForWindow(CreditsWindowLayout().caption);
  taker.Window(credits, L"credits", &CreditsWindowLayout());
  if (credits != nullptr) {
    session.PostClick(keyOf(CreditsWindowLayout(), credits, "Button1"));
    taker.Check(session.WaitForWindow(MainWindowLayout().caption) != nullptr,
                "\"OK\" brings the main window back");
  }
  session.PostClick(keyOf(MainWindowLayout(), main, "Button14"));  // Saída
  HWND notice = session.WaitForWindow(NoticeWindowLayout().caption);
  taker.Window(notice, L"notice", &NoticeWindowLayout());
  if (notice != nullptr) {
    session.PostClick(keyOf(NoticeWindowLayout(), notice, "Button1"));  // Ciente
  }
  const std::optional<DWORD> code = session.Close();
  taker.Check(code && *code == 0, "the program ends with exit code 0 after \"Ciente\"");
  return taker.failures() == 0 ? 0 : 1;
}

}  // namespace pesolab::windows_test
