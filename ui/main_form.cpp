#include "ui/main_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

#include "calc/window_layouts.h"
#include "ui/application_title.h"
#include "ui/fonts.h"
#include "ui/form_builder.h"
#include "ui/latin1.h"

namespace pesolab {
namespace {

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

}  // namespace

TPesolabForm001::TPesolabForm001(const TextCatalog& texts, char decimalMark)
    : display_(new DisplayLabel(this)),
      platform_(*display_, *this),
      calculator_(platform_, decimalMark) {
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
  // The accessible name stays the label's text, so a screen reader reads the formula.
  display_->setAccessibleDescription(QStringLiteral("Visor"));
}

void TPesolabForm001::CreateKeys() {
  // Created in tab order, which Qt's focus chain then follows.
  for (const KeyLayout& layout : MainWindowLayout().keys) {
    KeyButton& key = AddKey(*this, layout);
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
  // Qt's event loop is not exception safe: nothing may leave a click.
  try {
    if (const auto fault = DispatchKey(calculator_, key)) {
      ShowFault(ToQString(*fault));
    }
  } catch (const std::exception& error) {
    ShowFault(QString::fromLatin1(error.what()) + QLatin1Char('.'));
  } catch (...) {
    ShowFault(QStringLiteral("Unknown error."));
  }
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
