// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/main_window.h"

#include "frontend/formula_paste.h"
#include "frontend/key_work.h"
#include "text/latin1.h"

namespace pesolab {

MainWindowController::MainWindowController(Platform& platform, MainWindowHost& host,
                                           char decimalMark)
    : host_(host),
      watch_(platform, [this](const ResultRow& row) { host_.ResultShown(row); }),
      calculator_(watch_, decimalMark),
      input_(calculator_, watch_) {}

void MainWindowController::Click(const KeyLayout& key) {
  if (key.flow != FlowAction::kNone) {
    host_.RunFlow(key.flow);
  } else if (key.key != nullptr) {
    Press(*key.key);
  }
}

void MainWindowController::Press(const CalculatorKey& key) {
  // A click stays silent even where it changes nothing.
  Run([this, &key] { return input_.Press(key); });
  host_.ShowPendingLine(input_.PendingLine(), {}, false);
}

TypedResult MainWindowController::Run(const std::function<TypedResult()>& work) {
  return RunKeyWork(watch_, work, [this](std::string_view fault) { host_.ShowFault(fault); });
}

void MainWindowController::Answer(const TypedResult& result) {
  // A refused formula shows as a note: its start, where the mark is.
  if (input_.HasRefusal()) {
    host_.ShowPendingLine({}, input_.PendingLine(), input_.Typing());
  } else {
    host_.ShowPendingLine(input_.PendingLine(), result.note, input_.Typing());
  }
  if (!result.refusal.empty()) {
    host_.Beep();
    host_.ShowRefusal(result.refusal);
    return;
  }
  if (result.effect == TypedEffect::kBeep) {
    host_.Beep();
    return;
  }
  if (result.key != nullptr) {
    host_.ShowKeyPressed(*result.key, kPressedLookMs);
  }
}

bool MainWindowController::Key(const KeyStroke& stroke) {
  const MainAction action = KeyboardAction(stroke, input_.Typing());
  switch (action) {
    case MainAction::kNone:
      return false;
    case MainAction::kEndTyping:
      input_.EndTyping();
      return false;
    case MainAction::kEnter:
      if (!stroke.repeat) {
        Answer(Run([this] { return input_.Enter(); }));
      }
      return true;
    case MainAction::kTypeSpace:
      // A blank keys nothing: it must not press the focused key in the
      // middle of a formula.
      spaceTaken_ = true;
      Answer(Run([this] { return input_.Type(U' '); }));
      return true;
    case MainAction::kBackspace:
      Answer(Run([this] { return input_.Backspace(); }));
      return true;
    case MainAction::kEscape:
      Answer(Run([this] { return input_.Escape(); }));
      return true;
    case MainAction::kCopy:
    case MainAction::kPaste:
    case MainAction::kMgToMmol:
    case MainAction::kMmolToMg:
    case MainAction::kHistory:
    case MainAction::kLab:
      if (!Offers(action)) {
        return false;
      }
      Choose(action);
      return true;
  }
  return false;
}

bool MainWindowController::KeyReleased(const KeyStroke& stroke) {
  if (stroke.name == KeyName::kSpace && spaceTaken_) {
    spaceTaken_ = false;
    return true;
  }
  return false;
}

bool MainWindowController::Type(char32_t character) {
  if (!IsTypedCharacter(character, input_.Typing())) {
    return false;
  }
  Answer(Run([this, character] { return input_.Type(character); }));
  return true;
}

void MainWindowController::Choose(MainAction action) {
  switch (action) {
    case MainAction::kCopy:
      CopyDisplay();
      break;
    case MainAction::kPaste:
      PasteFormula();
      break;
    case MainAction::kMgToMmol:
      Press(CommandKey(KeyKind::kMgToMmol));
      break;
    case MainAction::kMmolToMg:
      Press(CommandKey(KeyKind::kMmolToMg));
      break;
    case MainAction::kHistory:
    case MainAction::kLab:
      if (Offers(action)) {
        host_.Open(action);
      }
      break;
    case MainAction::kNone:
    case MainAction::kEndTyping:
    case MainAction::kEnter:
    case MainAction::kTypeSpace:
    case MainAction::kBackspace:
    case MainAction::kEscape:
      break;
  }
}

bool MainWindowController::Offers(MainAction action) const {
  for (const DisplayMenuEntry& entry : DisplayMenu()) {
    if (entry.action == action) {
      return !entry.optional || host_.Has(action);
    }
  }
  return true;
}

TypedResult MainWindowController::Perform(const KeyWork& work) {
  watch_.BeginKey();
  switch (work.kind) {
    case KeyWork::Kind::kPress:
      return input_.Press(*work.key);
    case KeyWork::Kind::kType:
      return input_.Type(work.character);
    case KeyWork::Kind::kBackspace:
      return input_.Backspace();
    case KeyWork::Kind::kEnter:
      return input_.Enter();
    case KeyWork::Kind::kEscape:
      return input_.Escape();
    case KeyWork::Kind::kPaste:
      return input_.Paste(work.text);
  }
  return {};
}

void MainWindowController::Restore(const Snapshot& snapshot) {
  AdditionsEntry::Restore(calculator_, snapshot.calculator);
  input_.Restore(snapshot.input);
}

void MainWindowController::CopyDisplay() {
  const std::string_view shown = watch_.DisplayText();
  if (shown.empty()) {
    // Nothing to copy: what the clipboard holds stays.
    host_.Beep();
    return;
  }
  host_.WriteClipboard(Latin1ToUtf8(shown));
}

void MainWindowController::PasteFormula() {
  const std::optional<std::string> text = host_.ReadClipboard();
  if (!text) {
    TypedResult refused;
    refused.refusal = PasteTooLargeMessage();
    Answer(refused);
    return;
  }
  Answer(Run([this, &text] { return input_.Paste(*text); }));
}

}  // namespace pesolab
