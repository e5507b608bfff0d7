// SPDX-License-Identifier: GPL-3.0-or-later
// Keying on the real main window: clicks on the real keys, the real modal
// boxes answered as a user would, the fault box, Enter and Space, the display,
// hints and the accessibility interface.
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <vector>

#include "modal_answerer.h"
#include "qt/application_setup.h"
#include "qt/application_title.h"
#include "qt/program.h"

namespace pesolab {
namespace {

using testing::Answer;
using testing::BoxKind;
using testing::ModalAnswerer;
using testing::SeenBox;

const char kMgPrompt[] = "Entre com a massa, em miligramas. ";
const char kMmolPrompt[] = "Entre com a quantidade de matéria, em mmols. ";
const char kBlankCount[] = "Valores em branco ou zero serão considerados como 1 !";
const char kNoteMolarMass[] = "Anote a massa molar e clique OK.";
const char kNotNumeric[] = "Entre com valores numéricos.";
const char kInvalid[] = "ERRO - Valores Inválidos !";
const char kOverflow[] = "Floating point overflow.";

struct ExpectedBox {
  BoxKind kind;         // kCritical with caption nullptr is the fault box
  const char* caption;  // nullptr: the application's title
  const char* text;
  const char* display;
  const char* submitted = "";  // input box only
};

ExpectedBox Info(const char* text, const char* display) {
  return {BoxKind::kInformation, "Information", text, display};
}
ExpectedBox Error(const char* text, const char* display) {
  return {BoxKind::kCritical, "Error", text, display};
}
ExpectedBox Fault(const char* display) {
  return {BoxKind::kCritical, nullptr, kOverflow, display};
}
ExpectedBox Input(const char* prompt, const char* display, const char* submitted) {
  return {BoxKind::kInput, "Pesolab-1.1", prompt, display, submitted};
}

struct KeyingCase {
  const char* name;
  std::vector<const char*> keys;
  std::vector<Answer> answers;
  std::vector<ExpectedBox> boxes;
  const char* displayAfter;
};

Answer Ok(const char* typed = "") {
  return {Answer::Action::kOk, QString::fromUtf8(typed)};
}
Answer Cancel(const char* typed = "") {
  return {Answer::Action::kCancel, QString::fromUtf8(typed)};
}

const std::vector<KeyingCase>& Cases() {
  static const std::vector<KeyingCase> cases = {
      {"digit with an empty display",
       {"Button4"},
       {Ok()},
       {Info("Clíque no símbolo do elemento.", "")},
       ""},
      {"clear, then a new element", {"Button1", "Button5", "Button18", "Button3"}, {}, {}, "O"},
      {"carbon's molar mass",
       {"Button1", "Button15"},
       {Ok(), Ok()},
       {Info(kBlankCount, "C"), Info("Anote o resultado e clique OK.", "12.0109999999 g/mol")},
       ""},
      {"water's molar mass",
       {"Button2", "Button5", "Button3", "Button15"},
       {Ok(), Ok()},
       {Info(kBlankCount, "H2O"), Info("Anote o resultado e clique OK.", "18.0148000000 g/mol")},
       ""},
      {"molar mass refused over the limit",
       {"Button1", "Button12", "Button12", "Button12", "Button12", "Button12", "Button12",
        "Button12", "Button12", "Button2", "Button15"},
       {Ok()},
       {Error(kInvalid, "C99999999H")},
       "C99999999H"},
      {"water, 1000 mg to mmol",
       {"Button2", "Button5", "Button3", "Button17"},
       {Ok("1000"), Ok(), Ok(), Ok()},
       {Input(kMgPrompt, "H2O", "1000"), Info(kBlankCount, "H2O"),
        Info(kNoteMolarMass, "18.0148000000 g/mol"),
        Info("Anote a quantidade de matéria e clique OK.", "55.5099140706 mmol")},
       ""},
      {"water, 2 mmol to mg",
       {"Button2", "Button5", "Button3", "Button46"},
       {Ok("2"), Ok(), Ok(), Ok()},
       {Input(kMmolPrompt, "H2O", "2"), Info(kBlankCount, "H2O"),
        Info(kNoteMolarMass, "18.0148000000 g/mol"),
        Info("Anote a massa em miligramas e clique OK.", "36.0296000000 mg")},
       ""},
      {"conversion with an empty display",
       {"Button46"},
       {Ok()},
       {Info("Introduza a fórmula primeiro!", "")},
       ""},
      {"cancel gives the default text",
       {"Button2", "Button46"},
       {Cancel("5"), Ok()},
       {Input(kMmolPrompt, "H", "5"), Error(kNotNumeric, "H")},
       "H"},
      {"the edit line holds 13 characters",
       {"Button2", "Button17"},
       {Ok("00000000000002"), Ok()},
       {Input(kMgPrompt, "H", "0000000000000"), Error(kInvalid, "H")},
       "H"},
      {"a character outside Latin-1 fails the parse",
       {"Button2", "Button46"},
       {Ok("5€"), Ok()},
       {Input(kMmolPrompt, "H", "5€"), Error(kNotNumeric, "H")},
       "H"},
      {"1E39 overflows the amount, then keying goes on",
       {"Button2", "Button17", "Button3"},
       {Ok("1E39"), Ok()},
       {Input(kMgPrompt, "H", "1E39"), Fault("H")},
       "HO"},
      {"1E37 mmol overflows the product after the molar mass, which is cleared first",
       {"Button2", "Button5", "Button3", "Button46"},
       {Ok("1E37"), Ok(), Ok(), Ok()},
       {Input(kMmolPrompt, "H2O", "1E37"), Info(kBlankCount, "H2O"),
        Info(kNoteMolarMass, "18.0148000000 g/mol"), Fault("")},
       ""},
  };
  return cases;
}

QString U(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

class UiKeyingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ConfigureApplication(*qApp); }

  void init() {
    program_ = std::make_unique<PesolabProgram>('.');
    ShowWindow(form());
    QVERIFY(QTest::qWaitForWindowActive(&form()));
  }
  void cleanup() { program_.reset(); }

  void KeysDriveTheCalculatorThroughTheRealBoxes_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Cases().size()); ++i) {
      QTest::newRow(Cases()[i].name) << i;
    }
  }
  void KeysDriveTheCalculatorThroughTheRealBoxes() {
    QFETCH(int, index);
    const KeyingCase& test = Cases()[index];
    ModalAnswerer answerer(test.answers, &form().display());
    for (const char* control : test.keys) {
      QTest::mouseClick(Key(control), Qt::LeftButton);
    }
    const std::vector<SeenBox>& seen = answerer.seen();
    QCOMPARE(int(seen.size()), int(test.boxes.size()));
    QCOMPARE(answerer.unexpected(), 0);
    const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const ExpectedBox& expected = test.boxes[i];
      QCOMPARE(seen[i].kind, expected.kind);
      QCOMPARE(seen[i].caption, expected.caption ? U(expected.caption) : title);
      QCOMPARE(seen[i].text, U(expected.text));
      QCOMPARE(seen[i].display, U(expected.display));
      if (expected.kind == BoxKind::kInput) {
        QCOMPARE(seen[i].maxLength, 13);
        QCOMPARE(seen[i].submitted, U(expected.submitted));
      } else {
        QCOMPARE(seen[i].buttons, 1);
      }
    }
    QCOMPARE(form().display().text(), U(test.displayAfter));
  }

  void ResultsUseTheDecimalMarkGivenAtStart() {
    PesolabProgram comma(',');
    ShowWindow(comma.mainForm());
    ModalAnswerer answerer({Ok(), Ok()}, &comma.mainForm().display());
    for (const char* control : {"Button1", "Button15"}) {
      QTest::mouseClick(comma.mainForm().findChild<QPushButton*>(control), Qt::LeftButton);
    }
    QCOMPARE(int(answerer.seen().size()), 2);
    QCOMPARE(answerer.seen()[1].display, QStringLiteral("12,0109999999 g/mol"));
  }

  void FaultBoxCarriesTheProgramFilesTitle() {
    // The test program's own file name stands where "pesolab" gives "Pesolab".
    QCOMPARE(ApplicationTitle(QCoreApplication::applicationFilePath()),
             QStringLiteral("Ui_keying_test"));
  }

  void EnterAndSpaceClickTheFocusedKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("display");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << "H";
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "H";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "H";
    QTest::newRow("Ctrl+Return is no click")
        << int(Qt::Key_Return) << int(Qt::ControlModifier) << "";
    QTest::newRow("Tab moves without clicking") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "";
  }
  void EnterAndSpaceClickTheFocusedKey() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, display);
    Key("Button2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form().display().text(), display);
  }

  void FirstKeyHoldsTheFocusAtStart() {
    QCOMPARE(QApplication::focusWidget(), Key("Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form().display().text(), QStringLiteral("C"));
  }

  void ScreenReaderReadsAndPressesKeys() {
    QAccessibleInterface* oxygen = QAccessible::queryAccessibleInterface(Key("Button3"));
    QCOMPARE(oxygen->text(QAccessible::Name), U("Oxigênio"));
    QVERIFY(oxygen->actionInterface() != nullptr);
    oxygen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A pressed button animates its click before it fires.
    QTRY_COMPARE(form().display().text(), QStringLiteral("O"));
    QAccessibleInterface* four = QAccessible::queryAccessibleInterface(Key("Button7"));
    QCOMPARE(four->text(QAccessible::Name), QStringLiteral("4"));
    four->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(form().display().text(), QStringLiteral("O4"));
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(&form().display());
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("O4"));
    QCOMPARE(display->text(QAccessible::Description), QStringLiteral("Visor"));
  }

  void DisplayNeverGrows() {
    QString expected;
    for (int i = 0; i < 40; ++i) {
      QTest::mouseClick(Key(i % 2 ? "Button2" : "Button40"), Qt::LeftButton);
      expected += i % 2 ? "H" : "Mo";
    }
    QCOMPARE(form().display().text(), expected);
    QCOMPARE(form().display().geometry(), QRect(16, 16, 353, 41));
    QCOMPARE(form().size(), QSize(578, 318));
  }

  void PressingTheDisplayShowsNoDropAndChangesNothing() {
    QTest::mouseClick(Key("Button2"), Qt::LeftButton);
    const CalcState before = form().calculator().state();
    QLabel& display = form().display();
    QTest::mousePress(&display, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(Key("Button3"));
    QTest::mouseRelease(&display, Qt::LeftButton, {}, QPoint(200, 60));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(display.text(), QStringLiteral("H"));
    QVERIFY(form().calculator().state() == before);
  }

  void HintsShowOnlyWhereGiven_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("exit key, with its trailing blank") << "Button14"
                                                       << "Clique sempre aqui para sair ";
    QTest::newRow("element key") << "Button42" << U("Índio");
    QTest::newRow("digit key") << "Button8"
                               << "";
    QTest::newRow("display") << "Label1"
                             << "";
  }
  void HintsShowOnlyWhereGiven() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto* widget = form().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QTest::mouseMove(widget, QPoint(5, 5));
    QTest::qWait(300);
    QVERIFY2(!QToolTip::isVisible(), "no hint before the wake-up delay");
    QTest::qWait(900);
    if (hint.isEmpty()) {
      QVERIFY(!QToolTip::isVisible());
    } else {
      QVERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(), hint);
    }
    QToolTip::hideText();
    QTest::mouseMove(&form(), QPoint(570, 5));
    // Right after a hint the next one comes at once; let that time pass.
    QTest::qWait(hint.isEmpty() ? 50 : 2100);
  }

 private:
  TPesolabForm001& form() { return program_->mainForm(); }
  QPushButton* Key(const char* control) {
    auto* key = form().findChild<QPushButton*>(QString::fromLatin1(control));
    Q_ASSERT(key != nullptr);
    return key;
  }

  std::unique_ptr<PesolabProgram> program_;
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiKeyingTest)
#include "ui_keying_test.moc"
