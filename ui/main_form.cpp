#include "ui/main_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <algorithm>
#include <array>
#include <exception>

#include "calc/element_table.h"
#include "ui/application_title.h"
#include "ui/credits_form.h"
#include "ui/latin1.h"
#include "ui/main_layout.h"
#include "ui/notice_form.h"

namespace pesolab {
namespace {

struct HandlerBinding {
  std::string_view control;
  void (TPesolabForm001::*handler)();
};

// The keys with handlers of their own; the element and digit keys are bound
// from the calculator's key table.
constexpr std::array<HandlerBinding, 6> kHandlerBindings{{
    {"Button15", &TPesolabForm001::Button15Click},
    {"Button17", &TPesolabForm001::Button17Click},
    {"Button46", &TPesolabForm001::Button46Click},
    {"Button18", &TPesolabForm001::Button18Click},
    {"Button19", &TPesolabForm001::Button19Click},
    {"Button14", &TPesolabForm001::Button14Click},
}};

const ElementKey* ElementNamed(std::string_view control) {
  const auto elements = ElementTable();
  const auto found = std::find_if(elements.begin(), elements.end(),
                                  [control](const ElementKey& e) { return e.control == control; });
  return found == elements.end() ? nullptr : &*found;
}

const ElementKeyPlace* ElementPlaceNamed(std::string_view control) {
  const auto places = ElementKeyPlaces();
  const auto found = std::find_if(places.begin(), places.end(), [control](const auto& p) {
    return std::string_view(p.control) == control;
  });
  return found == places.end() ? nullptr : &*found;
}

const CommandKeyRow* CommandKeyNamed(std::string_view control) {
  const auto rows = CommandKeyRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [control](const auto& r) {
    return std::string_view(r.layout.control) == control;
  });
  return found == rows.end() ? nullptr : &*found;
}

QString Utf8(const char* text) {
  return text == nullptr ? QString() : QString::fromUtf8(text);
}

}  // namespace

void ShowWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

TPesolabForm001::TPesolabForm001(const TextCatalog& texts, char decimalMark)
    : display_(new DisplayLabel(this)),
      platform_(*display_, *this),
      calculator_(platform_, decimalMark) {
  const WindowLayout layout = MainWindowLayout();
  ApplyWindowLayout(*this, layout);
  QFont windowFont = MakeFont({FontFace::kZapfHumanist, 16, true});
  setFont(windowFont);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, kNavy);
  setPalette(palette);
  CreateLabels(texts);
  CreateKeys();
  BindKeys();
}

void TPesolabForm001::CreateLabels(const TextCatalog& texts) {
  const LabelLayout displayLayout = DisplayLayout();
  display_->setObjectName(QString::fromLatin1(displayLayout.control));
  display_->setFont(MakeFont(displayLayout.font));
  QPalette palette = display_->palette();
  palette.setColor(QPalette::Window, kWhite);
  palette.setColor(QPalette::WindowText, kBlack);
  display_->setPalette(palette);
  display_->setAutoFillBackground(true);
  display_->setGeometry(QRect(QPoint(displayLayout.left, displayLayout.top), DisplaySize()));
  display_->setFixedSize(DisplaySize());
  // The accessible name stays the label's text, so a screen reader reads the formula.
  display_->setAccessibleDescription(QStringLiteral("Visor"));

  AddLabel(*this, FirstInstitutionLabelLayout(), texts.Text(QStringLiteral("main.Label2")),
           texts.Text(QStringLiteral("main.Label2.hint")));
  AddLabel(*this, SecondInstitutionLabelLayout(), texts.Text(QStringLiteral("main.Label3")),
           texts.Text(QStringLiteral("main.Label3.hint")));
}

void TPesolabForm001::CreateKeys() {
  // Created in tab order, which Qt's focus chain then follows.
  for (const std::string_view control : MainWindowTabOrder()) {
    if (const ElementKeyPlace* place = ElementPlaceNamed(control)) {
      const ElementKey* element = ElementNamed(control);
      const QString name = element ? ToQString(element->name) : QString();
      KeyButton* key = AddKey(
          *this,
          {place->control, place->left, place->top, place->width, place->height, kElementKeyFont},
          element ? ToQString(element->symbol) : QString(), kNavy, name);
      key->setAccessibleName(name);
    } else if (const CommandKeyRow* row = CommandKeyNamed(control)) {
      AddKey(*this, row->layout, Utf8(row->caption), kNavy, Utf8(row->hint));
    }
  }
}

void TPesolabForm001::BindKeys() {
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.kind == KeyKind::kElement || key.kind == KeyKind::kDigit) {
      connect(&Key(key.control), &QPushButton::clicked, this, [this, &key] { Press(key); });
    }
  }
  for (const HandlerBinding& binding : kHandlerBindings) {
    connect(&Key(binding.control), &QPushButton::clicked, this, binding.handler);
  }
}

KeyButton& TPesolabForm001::Key(std::string_view control) const {
  auto* key = findChild<KeyButton*>(ToQString(control), Qt::FindDirectChildrenOnly);
  Q_ASSERT(key != nullptr);
  return *key;
}

void TPesolabForm001::ConnectWindows(TCredito& credito, TAtent& atent) {
  credito_ = &credito;
  atent_ = &atent;
}

void TPesolabForm001::Button15Click() {
  PressKey("Button15");
}
void TPesolabForm001::Button17Click() {
  PressKey("Button17");
}
void TPesolabForm001::Button46Click() {
  PressKey("Button46");
}
void TPesolabForm001::Button18Click() {
  PressKey("Button18");
}

void TPesolabForm001::Button19Click() {
  hide();
  if (credito_ != nullptr) {
    ShowWindow(*credito_);
  }
}

void TPesolabForm001::Button14Click() {
  hide();
  if (atent_ != nullptr) {
    ShowWindow(*atent_);
  }
}

void TPesolabForm001::PressKey(std::string_view control) {
  const auto keys = CalculatorKeys();
  const auto found = std::find_if(
      keys.begin(), keys.end(), [control](const CalculatorKey& k) { return k.control == control; });
  if (found != keys.end()) {
    Press(*found);
  }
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
