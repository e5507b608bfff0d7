// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/main_form.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include "calc/messages.h"
#include "frontend/formula_paste.h"
#include "frontend/key_work.h"

#include "frontend/window_layouts.h"
#include "qt/application_title.h"
#include "qt/fonts.h"
#include "qt/form_builder.h"
#include "qt/latin1.h"

namespace pesolab {
namespace {

// The display's menu. An entry with a key is also Ctrl with that key, from
// anywhere in the window; the menu shows it.
struct MenuEntry {
  const char* text;  // UTF-8
  int ctrlKey;       // a Qt::Key, 0 for none
  void (TPesolabForm001::*act)();
};
constexpr MenuEntry kDisplayMenu[] = {
    {"Copiar", 0, &TPesolabForm001::CopyDisplay},
    {"mg < >  mmol", Qt::Key_M, &TPesolabForm001::Button17Click},
    {"mmol < > mg", Qt::Key_G, &TPesolabForm001::Button46Click},
    {"Histórico...", Qt::Key_H, &TPesolabForm001::historyRequested},
    {"Laboratório...", Qt::Key_L, &TPesolabForm001::labRequested},
};

const MenuEntry* EntryOfShortcut(const QKeyEvent& event) {
  if (event.modifiers() != Qt::ControlModifier) {
    return nullptr;
  }
  for (const MenuEntry& entry : kDisplayMenu) {
    if (entry.ctrlKey != 0 && event.key() == entry.ctrlKey) {
      return &entry;
    }
  }
  return nullptr;
}

using Handler = void (TPesolabForm001::*)();

// The keys with click handlers of their own; the element and digit keys
// press their key table row directly.
Handler OwnHandler(const KeyLayout& layout) {
  switch (layout.flow) {
    case FlowAction::kShowCredits:
      return &TPesolabForm001::Button19Click;
    case FlowAction::kShowNotice:
      return &TPesolabForm001::Button14Click;
    case FlowAction::kNone:
    case FlowAction::kReturnToMain:
    case FlowAction::kEndProgram:
      break;
  }
  if (layout.key == nullptr) {
    return nullptr;
  }
  switch (layout.key->kind) {
    case KeyKind::kMolarMass:
      return &TPesolabForm001::Button15Click;
    case KeyKind::kMgToMmol:
      return &TPesolabForm001::Button17Click;
    case KeyKind::kMmolToMg:
      return &TPesolabForm001::Button46Click;
    case KeyKind::kClear:
      return &TPesolabForm001::Button18Click;
    case KeyKind::kElement:
    case KeyKind::kDigit:
      break;
  }
  return nullptr;
}

// How long a key the keyboard reached shows as pressed.
constexpr int kPressedLookMs = 100;

// Keys that carry a character: none of Ctrl, Alt or Meta held.
bool IsTyping(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
         Qt::NoModifier;
}

}  // namespace

TPesolabForm001::TPesolabForm001(const TextCatalog& texts, char decimalMark)
    : display_(new DisplayLabel(this)),
      platform_(*display_, *this),
      watch_(platform_, [this](const ResultRow& row) { AnnounceResult(row); }),
      calculator_(watch_, decimalMark),
      input_(calculator_, watch_) {
  const WindowLayout& layout = MainWindowLayout();
  ApplyWindowLayout(*this, layout);
  CreateDisplay();
  AddLabels(*this, layout, texts);
  CreateKeys();
}

void TPesolabForm001::CreateDisplay() {
  const DisplayLayout& layout = *MainWindowLayout().display;
  display_->setObjectName(ToQString(layout.control));
  display_->setFont(MakeFont(layout.font));
  QPalette palette = display_->palette();
  palette.setColor(QPalette::Window, ToQColor(layout.background));
  palette.setColor(QPalette::WindowText, ToQColor(layout.colour));
  display_->setPalette(palette);
  display_->setAutoFillBackground(true);
  const QSize size(layout.box.width, layout.box.height);
  display_->setGeometry(QRect(QPoint(layout.box.left, layout.box.top), size));
  display_->setFixedSize(size);
  // The accessible name is the label's text, so a screen reader reads the
  // formula and each result (QtPlatform::SetDisplayText).
  display_->setAccessibleDescription(QStringLiteral("Visor"));
  display_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(display_, &QWidget::customContextMenuRequested, this, &TPesolabForm001::ShowDisplayMenu);
  pendingLine_ = new PendingLine(*this, display_->geometry());
}

void TPesolabForm001::CreateKeys() {
  // Created in tab order, which Qt's focus chain then follows.
  for (const KeyLayout& layout : MainWindowLayout().keys) {
    KeyButton& key = AddKey(*this, layout);
    key.installEventFilter(this);
    if (layout.key != nullptr) {
      buttons_.insert(layout.key, &key);
    }
    if (const Handler handler = OwnHandler(layout)) {
      connect(&key, &QPushButton::clicked, this, handler);
    } else if (layout.key != nullptr) {
      connect(&key, &QPushButton::clicked, this, [this, pressed = layout.key] { Press(*pressed); });
    }
  }
}

void TPesolabForm001::Button15Click() {
  Press(CommandKey(KeyKind::kMolarMass));
}

void TPesolabForm001::Button17Click() {
  Press(CommandKey(KeyKind::kMgToMmol));
}

void TPesolabForm001::Button46Click() {
  Press(CommandKey(KeyKind::kMmolToMg));
}

void TPesolabForm001::Button18Click() {
  Press(CommandKey(KeyKind::kClear));
}

void TPesolabForm001::Button19Click() {
  hide();
  emit creditsRequested();
}

void TPesolabForm001::Button14Click() {
  hide();
  emit exitRequested();
}

void TPesolabForm001::Press(const CalculatorKey& key) {
  // A click stays silent even where it changes nothing.
  Run([this, &key] { return input_.Press(key); });
  pendingLine_->Show(input_.PendingLine(), {});
  display_->ShowEnd(false);
}

TypedResult TPesolabForm001::Run(const std::function<TypedResult()>& work) {
  return RunKeyWork(watch_, work, [this](std::string_view fault) { ShowFault(ToQString(fault)); });
}

void TPesolabForm001::Answer(const TypedResult& result) {
  // A refused formula shows as a note: its start, where the mark is.
  if (input_.HasRefusal()) {
    pendingLine_->Show({}, input_.PendingLine());
  } else {
    pendingLine_->Show(input_.PendingLine(), result.note);
  }
  display_->ShowEnd(input_.Typing());
  if (!result.refusal.empty()) {
    QApplication::beep();
    emit beeped();
    QMessageBox box(QMessageBox::Information, ToQString(messages::kProgramCaption),
                    QString::fromStdString(result.refusal), QMessageBox::Ok, this);
    box.exec();
    return;
  }
  if (result.effect == TypedEffect::kBeep) {
    QApplication::beep();
    emit beeped();
    return;
  }
  ShowPressed(result.key);
}

void TPesolabForm001::ShowPressed(const CalculatorKey* key) {
  // Pressed without a click: the focus stays where it was.
  if (KeyButton* button = key != nullptr ? buttons_.value(key) : nullptr) {
    button->ShowPressedFor(kPressedLookMs);
  }
}

bool TPesolabForm001::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    return TypingKeyOnKey(static_cast<const QKeyEvent&>(*event));
  }
  if (event->type() == QEvent::KeyRelease && spaceTaken_ &&
      static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space) {
    spaceTaken_ = false;
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TPesolabForm001::TypingKeyOnKey(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
    // The focus moves: from now on Enter and Space press the key it reaches.
    input_.EndTyping();
    return false;
  }
  if (!input_.Typing() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    if (!event.isAutoRepeat()) {
      Answer(Run([this] { return input_.Enter(); }));
    }
    return true;
  }
  if (event.key() == Qt::Key_Space) {
    // A blank keys nothing: it must not press the focused key in the middle
    // of a formula.
    spaceTaken_ = true;
    Answer(Run([this] { return input_.Type(U' '); }));
    return true;
  }
  return false;
}

void TPesolabForm001::keyPressEvent(QKeyEvent* event) {
  // Space and Enter come here only after typing (eventFilter); otherwise the
  // focused key takes them.
  if (event->matches(QKeySequence::Copy)) {
    CopyDisplay();
  } else if (event->matches(QKeySequence::Paste)) {
    PasteFormula();
  } else if (const MenuEntry* entry = EntryOfShortcut(*event)) {
    (this->*entry->act)();
  } else if (event->key() == Qt::Key_Escape && IsTyping(*event)) {
    Answer(Run([this] { return input_.Escape(); }));
  } else if (event->key() == Qt::Key_Backspace && IsTyping(*event)) {
    Answer(Run([this] { return input_.Backspace(); }));
  } else if (!IsTyping(*event) || !TypeText(event->text())) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
}

bool TPesolabForm001::TypeText(const QString& text) {
  const QList<uint> characters = text.toUcs4();
  // Control characters (Tab, Return and the like) are not typing.
  if (characters.isEmpty() || std::any_of(characters.begin(), characters.end(),
                                          [](uint c) { return c < 0x20 || c == 0x7F; })) {
    return false;
  }
  for (const uint c : characters) {
    Answer(Run([this, c] { return input_.Type(static_cast<char32_t>(c)); }));
  }
  return true;
}

void TPesolabForm001::CopyDisplay() {
  if (display_->text().isEmpty()) {
    // Nothing to copy: what the clipboard holds stays.
    QApplication::beep();
    emit beeped();
    return;
  }
  QApplication::clipboard()->setText(display_->text());
}

void TPesolabForm001::PasteFormula() {
  // Qt reads the clipboard whole and offers no bounded wait; what it gives
  // is refused unconverted when it is too large to be a formula.
  const QString text = QApplication::clipboard()->text();
  if (static_cast<std::size_t>(text.size()) > kMaxPasteBytes) {
    TypedResult refused;
    refused.refusal = PasteTooLargeMessage();
    Answer(refused);
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  Answer(Run([this, &utf8] { return input_.Paste(std::string_view(utf8.data(), utf8.size())); }));
}

void TPesolabForm001::ShowDisplayMenu(const QPoint& place) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("DisplayMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const MenuEntry& entry : kDisplayMenu) {
    QAction* action = menu->addAction(QString::fromUtf8(entry.text), this, entry.act);
    if (entry.ctrlKey != 0) {
      action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key(entry.ctrlKey)));
      action->setShortcutVisibleInContextMenu(true);
    }
  }
  menu->popup(display_->mapToGlobal(place));
}

void TPesolabForm001::AnnounceResult(const ResultRow& row) {
  // The display's name is the result already (QtPlatform::SetDisplayText)
  // and was announced when it was written: once per result.
  emit resultShown(row);
}

void TPesolabForm001::ShowFault(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationFilePath()),
                  text, QMessageBox::Ok, this);
  box.exec();
}

void TPesolabForm001::closeEvent(QCloseEvent* event) {
  event->accept();
  // Takes effect when the running handler has returned to the event loop.
  QCoreApplication::exit(0);
}

}  // namespace pesolab
