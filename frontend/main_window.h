// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour without a toolkit: the calculator, the result
// watch, typed input, the line under the display, the pressed look of a key
// the keyboard reached, the clipboard's copy and paste and the display's
// menu. Every face wraps one MainWindowController: it hands over clicks, key
// strokes, typed characters and chosen menu entries, and draws what the
// controller asks of it through its MainWindowHost.
//
//   QtMainHost host(...);                        // the face's side
//   MainWindowController main(platform, host, '.');
//   main.Click(layoutKey);                       // a key button clicked
//   if (!main.Key(stroke)) { /* the toolkit's */ }
//   main.Type(U'H');                             // a typed character
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calc/additions_entry.h"
#include "calc/calculator.h"
#include "calc/key_table.h"
#include "calc/platform.h"
#include "frontend/main_window_keys.h"
#include "frontend/result_history.h"
#include "frontend/typed_input.h"
#include "frontend/window_layouts.h"

namespace pesolab {

// What the controller asks of the toolkit.
class MainWindowHost {
 public:
  virtual void Beep() = 0;
  // A key the keyboard reached looks pressed for a while; the focus stays.
  virtual void ShowKeyPressed(const CalculatorKey& key, int milliseconds) = 0;
  // The line under the display (UTF-8): what is typed but not keyed, or why
  // the last key beeped; typing: the display shows the end of its text.
  virtual void ShowPendingLine(std::string_view pending, std::string_view note, bool typing) = 0;
  // A formula given whole and refused: an information box over the window
  // with the program's caption (UTF-8).
  virtual void ShowRefusal(std::string_view text) = 0;
  // The fault box of a key its handler left (Latin-1).
  virtual void ShowFault(std::string_view text) = 0;
  virtual void WriteClipboard(std::string_view utf8) = 0;
  // The clipboard's text, UTF-8; nothing when it is too large to be a
  // formula (more than kMaxPasteBytes units, left unconverted).
  virtual std::optional<std::string> ReadClipboard() = 0;
  // Whether this face has the window an optional menu entry opens.
  virtual bool Has(MainAction action) const = 0;
  // kHistory, kLab: shows that window (the lab with the display's formula).
  virtual void Open(MainAction action) = 0;
  // "Créditos" and "Saída": the window flow moves on.
  virtual void RunFlow(FlowAction action) = 0;
  // A note over a result has opened: the row for the history, without its time.
  virtual void ResultShown(const ResultRow& row) = 0;

 protected:
  ~MainWindowHost() = default;
};

class MainWindowController {
 public:
  // How long a key the keyboard reached shows as pressed.
  static constexpr int kPressedLookMs = 100;

  // platform: the display and the boxes; both must outlive the controller.
  MainWindowController(Platform& platform, MainWindowHost& host, char decimalMark);

  // A key of the main window's layout clicked: its calculator key pressed
  // (silent even where it changes nothing), or its move in the window flow.
  void Click(const KeyLayout& key);
  // True when the stroke was the main window's; false leaves it to the
  // toolkit (Tab still ends the typing).
  bool Key(const KeyStroke& stroke);
  // A Space released after a typed blank is the typing's too.
  bool KeyReleased(const KeyStroke& stroke);
  // One typed character; false when it is no typing (IsTypedCharacter).
  bool Type(char32_t character);
  // A menu entry chosen, or its shortcut.
  void Choose(MainAction action);
  // Whether this face offers a menu entry's action: an optional one only
  // where the host has its window.
  bool Offers(MainAction action) const;

  void CopyDisplay();
  void PasteFormula();

  const Calculator& calculator() const { return calculator_; }
  std::string_view DisplayText() const { return watch_.DisplayText(); }
  // UTF-8: typed but not keyed yet (TypedInput::PendingText).
  const std::string& PendingText() const { return input_.PendingText(); }
  // UTF-8: the line beside the display (TypedInput::PendingLine).
  std::string PendingLine() const { return input_.PendingLine(); }
  bool HasRefusal() const { return input_.HasRefusal(); }
  bool Typing() const { return input_.Typing(); }
  // The focus moved to another key: Enter and Space press it again.
  void EndTyping() { input_.EndTyping(); }

  // For a face that runs each piece of work itself (the page's session,
  // which runs a key again from where it started at each box answered): one
  // piece of work as a value, run without the fault box, and everything the
  // controller holds of the calculator and the typing, to come back to.
  struct KeyWork {
    enum class Kind { kPress, kType, kBackspace, kEnter, kEscape, kPaste } kind;
    const CalculatorKey* key = nullptr;
    char32_t character = 0;
    std::string text = {};  // UTF-8, pasted
  };
  TypedResult Perform(const KeyWork& work);
  struct Snapshot {
    AdditionsEntry::Snapshot calculator;
    TypedInput::Snapshot input;
  };
  Snapshot Save() const { return {AdditionsEntry::Save(calculator_), input_.Save()}; }
  void Restore(const Snapshot& snapshot);

 private:
  void Press(const CalculatorKey& key);
  // Runs one key's work as the event loop does a click's: a fault shows the
  // fault box, nothing escapes.
  TypedResult Run(const std::function<TypedResult()>& work);
  // Answers a key the keyboard reached: the pending line, then a refusal's
  // box, a beep, or its key shown pressed.
  void Answer(const TypedResult& result);

  MainWindowHost& host_;
  ResultWatch watch_;
  Calculator calculator_;
  TypedInput input_;
  bool spaceTaken_ = false;  // a Space typed: its release is no key's either
};

}  // namespace pesolab
