// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>

#include "calc/messages.h"
#include "frontend/formula_paste.h"
#include "frontend/window_layouts.h"
#include "qt/application_title.h"
#include "qt/fonts.h"
#include "qt/form_builder.h"
#include "qt/qt_text.h"

namespace pesolab {
namespace {

KeyName NameOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return KeyName::kLetter;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyName::kEnter;
    case Qt::Key_Space:
      return KeyName::kSpace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return KeyName::kTab;
    case Qt::Key_Backspace:
      return KeyName::kBackspace;
    case Qt::Key_Escape:
      return KeyName::kEscape;
    case Qt::Key_Insert:
      return KeyName::kInsert;
    default:
      return KeyName::kOther;
  }
}

// The keypad's keys are the same keys.
KeyStroke StrokeOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  KeyStroke stroke;
  stroke.name = NameOf(event.key());
  if (stroke.name == KeyName::kLetter) {
    stroke.letter = static_cast<char>('A' + (event.key() - Qt::Key_A));
  }
  stroke.control = held.testFlag(Qt::ControlModifier);
  stroke.alt = held.testFlag(Qt::AltModifier) || held.testFlag(Qt::MetaModifier);
  // Backtab is Tab with Shift, whether Qt reports the Shift or not.
  stroke.shift = held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
  stroke.repeat = event.isAutoRepeat();
  return stroke;
}

}  // namespace

TPesolabForm001::TPesolabForm001(const TextCatalog& texts, char decimalMark)
    : display_(new DisplayLabel(this)),
      platform_(*display_, *this),
      controller_(platform_, *this, decimalMark) {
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
  pendingLine_ = new PendingLine(*this);
}

void TPesolabForm001::CreateKeys() {
  // Created in tab order, which Qt's focus chain then follows.
  for (const KeyLayout& layout : MainWindowLayout().keys) {
    KeyButton& key = AddKey(*this, layout);
    key.installEventFilter(this);
    if (layout.key != nullptr) {
      buttons_.insert(layout.key, &key);
    }
    connect(&key, &QPushButton::clicked, this, [this, &layout] { controller_.Click(layout); });
  }
}

bool TPesolabForm001::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // The keys take only what the main window leaves (Enter and Space
    // after a click); the rest goes on to keyPressEvent.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const KeyStroke stroke = StrokeOf(key);
    if (stroke.name == KeyName::kTab || stroke.name == KeyName::kEnter ||
        stroke.name == KeyName::kSpace) {
      return controller_.Key(stroke);
    }
    return false;
  }
  if (event->type() == QEvent::KeyRelease &&
      controller_.KeyReleased(StrokeOf(static_cast<const QKeyEvent&>(*event)))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TPesolabForm001::keyPressEvent(QKeyEvent* event) {
  if (controller_.Key(StrokeOf(*event))) {
    event->accept();
    return;
  }
  // Characters, as the keyboard's layout gives them; none with Ctrl or Alt.
  const KeyStroke stroke = StrokeOf(*event);
  const QList<uint> characters = event->text().toUcs4();
  bool typed = !stroke.control && !stroke.alt && !characters.isEmpty();
  for (const uint c : characters) {
    typed = typed && controller_.Type(static_cast<char32_t>(c));
  }
  if (typed) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TPesolabForm001::ShowDisplayMenu(const QPoint& place) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("DisplayMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const DisplayMenuEntry& entry : DisplayMenu()) {
    if (!controller_.Offers(entry.action)) {
      continue;
    }
    QAction* action = menu->addAction(
        QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())), this,
        [this, chosen = entry.action] { controller_.Choose(chosen); });
    if (entry.shortcut != 0) {
      action->setShortcut(
          QKeySequence(Qt::ControlModifier | Qt::Key(Qt::Key_A + (entry.shortcut - 'A'))));
      action->setShortcutVisibleInContextMenu(true);
    }
  }
  menu->popup(display_->mapToGlobal(place));
}

void TPesolabForm001::Beep() {
  QApplication::beep();
  emit beeped();
}

void TPesolabForm001::ShowKeyPressed(const CalculatorKey& key, int milliseconds) {
  // Pressed without a click: the focus stays where it was.
  if (KeyButton* button = buttons_.value(&key)) {
    button->ShowPressedFor(milliseconds);
  }
}

void TPesolabForm001::ShowPendingLine(std::string_view pending, std::string_view note,
                                      bool typing) {
  pendingLine_->Show(pending, note);
  display_->ShowEnd(typing);
}

void TPesolabForm001::ShowRefusal(std::string_view text) {
  QMessageBox box(QMessageBox::Information, ToQString(messages::kProgramCaption),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, this);
  box.exec();
}

void TPesolabForm001::ShowFault(std::string_view text) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationFilePath()),
                  ToQString(text), QMessageBox::Ok, this);
  box.exec();
}

void TPesolabForm001::WriteClipboard(std::string_view utf8) {
  QApplication::clipboard()->setText(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::optional<std::string> TPesolabForm001::ReadClipboard() {
  // Qt reads the clipboard whole and offers no bounded wait; what it gives
  // is refused unconverted when it is too large to be a formula.
  const QString text = QApplication::clipboard()->text();
  if (static_cast<std::size_t>(text.size()) > kMaxPasteBytes) {
    return std::nullopt;
  }
  return text.toStdString();
}

bool TPesolabForm001::Has(MainAction action) const {
  return action == MainAction::kHistory || action == MainAction::kLab;
}

void TPesolabForm001::Open(MainAction action) {
  if (action == MainAction::kHistory) {
    emit historyRequested();
  } else if (action == MainAction::kLab) {
    emit labRequested();
  }
}

void TPesolabForm001::RunFlow(FlowAction action) {
  // Each window hides itself before it asks to move on.
  if (action == FlowAction::kShowCredits) {
    hide();
    emit creditsRequested();
  } else if (action == FlowAction::kShowNotice) {
    hide();
    emit exitRequested();
  }
}

void TPesolabForm001::ResultShown(const ResultRow& row) {
  // The display's name is the result already (QtPlatform::SetDisplayText)
  // and was announced when it was written: once per result.
  emit resultShown(row);
}

void TPesolabForm001::closeEvent(QCloseEvent* event) {
  event->accept();
  // Takes effect when the running handler has returned to the event loop.
  QCoreApplication::exit(0);
}

}  // namespace pesolab
