// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows' layouts as plain data without any toolkit's types, so
// that every front end (the Qt windows, a web page) builds the same windows
// from one description.
//
// Units: pixels. A control's place is measured from the top-left corner of
// its window's client area; a window's own place is its frame's outer corner
// on the screen. Every text is Latin-1, as in the calculator core.
//
// To build a window from its WindowLayout:
//   1. the window: object name, caption, fixed client size, frame buttons,
//      background, window font and text colour, icon;
//   2. the display, when it has one (the main window);
//   3. the labels in the order listed; each sizes itself to its text;
//   4. the keys in the order listed, which is also the tab order.
// A label or key listed later lies above an earlier one where they overlap.
// A key press runs its calculator key (KeyLayout::key, through DispatchKey),
// or else moves between the windows as its FlowAction says. The distributor's
// texts live in data/pesolab-texts.txt, under DistributorTextKey.
//
//   for (const WindowLayout* window :
//        {&MainWindowLayout(), &CreditsWindowLayout(), &NoticeWindowLayout()}) {
//     for (const KeyLayout& key : window->keys) {
//       // a button key.control at key.box, captioned key.caption
//     }
//   }
//
// Everything returned lives for the whole run and never changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/key_table.h"

namespace pesolab {

// The faces the layouts name; FamiliesOf gives the families to ask for.
enum class FontFace { kTimesNewRoman, kPerpetua, kSystem, kZapfHumanist };

struct FontSpec {
  FontFace face;
  int pixels;  // character height, internal leading not counted
  bool bold;
};

// The family a face names, the family that stands in for it where it is not
// installed (the dependency script installs these), and the generic kind for
// any other fallback.
struct FontFamilies {
  std::string_view named;    // "Times New Roman"
  std::string_view standIn;  // "Liberation Serif"
  bool serif;
};

FontFamilies FamiliesOf(FontFace face);

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};

struct Point {
  int x;
  int y;
};

struct Size {
  int width;
  int height;
};

struct Box {
  int left;
  int top;
  int width;
  int height;
};

// The application's own picture, a file under data/.
inline constexpr std::string_view kApplicationIcon = "icons/application.svg";

// A hint shows after the pointer has rested this long, in a pale yellow box.
inline constexpr int kHintDelayMs = 800;
inline constexpr Rgb kHintBackground{255, 255, 128};
inline constexpr Rgb kHintText = kBlack;

// The input box's edit line holds as many characters as the amount field it fills.
inline constexpr std::size_t kInputBoxMaxLength = decltype(CalcState::AmountText)::capacity();

// What a key does to the windows; kNone for a calculator key.
enum class FlowAction {
  kNone,
  kShowCredits,   // "Créditos": hide the main window, show the credits window
  kShowNotice,    // "Saída": hide the main window, show the notice window
  kReturnToMain,  // "OK": hide the credits window, show the main window
  kEndProgram,    // "Ciente": close the main window, which ends the run
};

struct KeyLayout {
  std::string_view control;  // object name: "Button15"
  Box box;
  FontSpec font;
  std::optional<Rgb> colour = std::nullopt;  // the caption's; none: the window's text colour
  std::string_view caption;                  // a calculator key's is its key table caption
  std::string_view hint = {};                // tooltip; empty: none
  std::string_view spokenName = {};     // what a screen reader names the key; empty: the caption
  const CalculatorKey* key = nullptr;   // the calculator key pressed; nullptr: a flow key
  FlowAction flow = FlowAction::kNone;  // kNone exactly when key is set
};

// A label at a fixed place that sizes itself to its text, on the window's
// background. Texts not written here are the distributor's, read from the
// replaceable texts file under DistributorTextKey and DistributorHintKey.
struct LabelLayout {
  std::string_view control;  // object name: "Label2"
  Point place;
  FontSpec font;
  std::optional<Rgb> colour = std::nullopt;  // none: the window's text colour
  std::string_view text = {};                // empty: the distributor's text
  bool hinted = false;                       // shows the distributor's hint as a tooltip
  // The width of the box the layout was drawn for. When set, the label is
  // centred on that box (place.x + storedWidth / 2) whatever its text, so a
  // distributor's text of another width stays on the layout's axis; 0: the
  // label starts at place.x.
  int storedWidth = 0;
};

// The main window's display: a box of fixed size that never grows, its text
// top-left, broken at blanks, cut at the box's edges.
struct DisplayLayout {
  std::string_view control;  // "Label1"
  Box box;
  FontSpec font;
  Rgb colour;
  Rgb background;
};

struct WindowLayout {
  std::string_view control;  // object name: "PesolabForm001"
  std::string_view caption;  // the title
  Point outerPlace;
  Size clientSize;                               // fixed: no resizing, no maximize button
  bool minimizeButton;                           // every window has a system menu and a close box
  std::optional<Rgb> background = std::nullopt;  // none: the system's button face
  FontSpec font;                                 // the window font
  std::optional<Rgb> textColour = std::nullopt;  // none: the system's window text colour
  std::string_view icon;                         // file under data/: "icons/main-window.svg"
  std::string_view textSection;                  // the distributor's texts: "<section>.<control>"
  std::optional<DisplayLayout> display = std::nullopt;
  std::span<const LabelLayout> labels;
  std::span<const KeyLayout> keys;  // in tab order
};

// Two flow keys, "Créditos" and "Saída", beside the calculator keys.
inline constexpr std::size_t kMainWindowKeyCount = kCalculatorKeyCount + 2;

const WindowLayout& MainWindowLayout();     // PesolabForm001, class TPesolabForm001
const WindowLayout& CreditsWindowLayout();  // Credito, class TCredito
const WindowLayout& NoticeWindowLayout();   // Atent, class TAtent

// The line under the main window's display that shows what is typed but not
// keyed yet: the gap between the display and the keys below it, as wide as
// the display, so that it covers no key.
Box PendingLineBox();

// "credits.Label7"; "main.Label2.hint".
std::string DistributorTextKey(const WindowLayout& window, const LabelLayout& label);
std::string DistributorHintKey(const WindowLayout& window, const LabelLayout& label);

}  // namespace pesolab
