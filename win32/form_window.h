// SPDX-License-Identifier: GPL-3.0-or-later
// A window built from its layout data: the frame, the labels and the keys,
// the hints, the tab order, and every pixel and font scaled by the screen's
// dots per inch (again when the window moves to a screen of another). The
// same steps for the main, credits and notice windows.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/distributor_texts.h"
#include "frontend/window_layouts.h"
#include "win32/accessible_names.h"
#include "win32/fonts.h"
#include "win32/gdi_handles.h"
#include "win32/key_button.h"
#include "win32/window.h"

namespace pesolab {

class FormWindow : public Window {
 public:
  // Where a window's flow keys, and a close through its frame, lead.
  using Flow = std::function<void(FlowAction)>;

  // Creates the window hidden, at its layout's place.
  FormWindow(const WindowLayout& layout, const DistributorTexts& texts, FlowAction closeAction,
             Flow flow);
  ~FormWindow() override;

  const WindowLayout& layout() const { return layout_; }
  UINT dpi() const { return dpi_; }

  // Shown in front and active: the key that held the focus holds it again,
  // the first key the first time.
  void Show();
  void Hide();
  bool IsShown() const { return IsWindowVisible(hwnd()) != FALSE; }

  // A message from the queue for this window or one of its controls, before
  // it is dispatched: the pointer over a key noted (the keys' look follows
  // it) and shown to the hints, then TranslateKey. True when taken.
  bool PreTranslate(const MSG& message);
  // A keyboard message: Tab and Shift+Tab move the focus in tab order,
  // Enter clicks the focused key. True when taken.
  virtual bool TranslateKey(const MSG& message);

  // The key at index of layout().keys.
  HWND key(std::size_t index) const { return keys_[index].hwnd; }
  // The index of the key hwnd is, or keyCount() when it is none.
  std::size_t KeyIndexOf(HWND hwnd) const;
  std::size_t keyCount() const { return keys_.size(); }

  // Gives the keys the layout's spoken names where they differ from the
  // captions (the element keys); names must outlive the window.
  virtual void UseAccessibleNames(const AccessibleNames& names);

  // The key looks pressed for ms milliseconds without being clicked; nothing
  // when it is down already.
  void ShowKeyPressed(std::size_t index, UINT ms);

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  // A click on a key: the mouse, Space, Enter, or BM_CLICK. A flow key goes
  // where the layout says.
  virtual void KeyClicked(std::size_t index);
  // Places what a window adds to its layout's labels and keys, at dpi().
  virtual void PlaceOwnControls() {}

  // The layout's font at the window's dots per inch, made once.
  HFONT Font(const FontSpec& look) { return fonts_.Font(look, dpi_); }
  HBRUSH background() const { return background_; }
  void RunFlow(FlowAction action) const { flow_(action); }

 private:
  struct Label {
    HWND hwnd;
    const LabelLayout* layout;
    std::wstring text;
    COLORREF colour;
  };
  struct Key {
    HWND hwnd;
    std::wstring caption;
    COLORREF colour;
  };

  void PointerOver(HWND key, bool over);
  void CreateLabels(const DistributorTexts& texts);
  void CreateKeys();
  // The hints show only once the pointer rests: they are made when the
  // pointer first comes over the window, not for its first paint.
  void CreateHints();
  // The frame's outer corner at corner, its client area the layout's, at dpi_.
  void PlaceFrame(POINT corner);
  // Fonts, icons, sizes and places for a new dpi.
  void ApplyDpi(UINT dpi, POINT corner);
  // A label's box at dpi_: sized to its text, as a label's auto-size does.
  RECT LabelBox(const Label& label);
  HTHEME KeyTheme();
  void LoadIcons();
  void MoveFocusInTabOrder(bool forward);
  // The key at index as it draws itself now.
  KeyLook LookOf(std::size_t index, HWND key);
  // In the window's first paint, every key's face drawn into the window's
  // own drawing surface, as the key draws itself, and the keys' own first
  // paints dropped: under wine each control's paint costs some twenty trips
  // to its server, which for 74 keys was most of the start-up.
  void DrawKeysInFirstPaint();

  const WindowLayout& layout_;
  const FlowAction closeAction_;
  const Flow flow_;
  UINT dpi_ = kDefaultDpi;
  OwnedBrush ownBackground_;
  HBRUSH background_ = nullptr;
  COLORREF backgroundColour_ = 0;
  FontShop fonts_;
  HWND hotKey_ = nullptr;      // the key under the pointer
  HTHEME keyTheme_ = nullptr;  // the system's look for push buttons, opened on first use
  bool keyThemeOpened_ = false;
  OwnedIcon bigIcon_;
  OwnedIcon smallIcon_;
  std::vector<Label> labels_;
  std::vector<Key> keys_;
  std::vector<std::pair<HWND, std::wstring>> pendingHints_;
  HWND hints_ = nullptr;  // the tooltip window, owned by this one
  HWND focus_ = nullptr;  // the control that held the focus when the window was left
  bool painted_ = false;  // the window's first paint is done

  static constexpr UINT kDefaultDpi = 96;
};

}  // namespace pesolab
