// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the real windows: typed formulas, Backspace, Escape, paste,
// copy, the display's menu, the history window and what a screen reader is
// told, all through real key events; and a property: typing a random
// formula gives the transcript (boxes, display, state) of clicking its keys.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "frontend/typed_input.h"
#include "modal_answerer.h"
#include "qt/application_setup.h"
#include "qt/program.h"
#include "qt/qt_text.h"

namespace pesolab {
namespace {

using testing::Answer;
using testing::ModalAnswerer;
using testing::SeenBox;

QString U(const char* text) {
  return QString::fromUtf8(text);
}

std::vector<Answer> Oks(int count, const char* typed = "") {
  return std::vector<Answer>(static_cast<std::size_t>(count),
                             Answer{Answer::Action::kOk, U(typed)});
}

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Types text as the keyboard does: every key event goes to the widget that
// holds the focus.
void TypeKeys(const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                        c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Runs action on every modal box while it is open (after answered boxes
// were closed by their answer); each box is then closed with OK.
class BoxWatcher : public QObject {
 public:
  explicit BoxWatcher(std::function<void(QMessageBox&)> action) : action_(std::move(action)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || box == last_) {
        return;
      }
      last_ = box;
      action_(*box);
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer_.start(5);
  }

 private:
  std::function<void(QMessageBox&)> action_;
  QPointer<QMessageBox> last_;
  QTimer timer_;
};

}  // namespace

class UiTypingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ConfigureApplication(*qApp); }

  void init() {
    program_ = std::make_unique<PesolabProgram>('.');
    ShowWindow(form());
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QApplication::clipboard()->clear();
  }

  // The offscreen platform gives no window the focus back after a modal box.
  void Reactivate() {
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
  }
  void cleanup() { program_.reset(); }

  void TypedKeysPressTheKeysAndLeaveTheFocus() {
    QPushButton* c = Key("Button1");
    QCOMPARE(QApplication::focusWidget(), c);
    TypeKeys(U("N"));
    // The key the keyboard reached shows as pressed for a moment.
    QVERIFY(Key("Button20")->isDown());
    TypeKeys(U("aCl"));
    QCOMPARE(display(), U("NaCl"));
    QCOMPARE(QApplication::focusWidget(), c);
    QTRY_VERIFY(!Key("Button20")->isDown() && !Key("Button30")->isDown());
    // A click right after the key was typed is not lost to the pressed look.
    TypeKeys(U("H"));
    QTest::mouseClick(Key("Button2"), Qt::LeftButton);
    QCOMPARE(display(), U("NaClHH"));
    QCOMPARE(QApplication::focusWidget(), Key("Button2"));
    // After a click, Enter and Space press the focused key as always.
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Space);
    QCOMPARE(display(), U("NaClHHHH"));
  }

  // After typing, Enter (and the keypad's) gives the molar mass, never the
  // focused key, and a typed blank presses nothing: it is collected, as a
  // blank around a hydrate dot is read.
  void EnterAfterTypingGivesTheMolarMass_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("enterModifiers");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    QTest::newRow("H2O") << U("H2O") << int(Qt::NoModifier) << U("18.0148000000 g/mol") << 0;
    QTest::newRow("CuSO4 · 5H2O") << U("CuSO4 · 5H2O") << int(Qt::NoModifier)
                                  << U("249.682000000 g/mol") << 0;
    QTest::newRow("Ca(OH)2, keypad")
        << U("Ca(OH)2") << int(Qt::KeypadModifier) << U("74.0918000000 g/mol") << 0;
  }
  void EnterAfterTypingGivesTheMolarMass() {
    QFETCH(QString, typed);
    QFETCH(int, enterModifiers);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    QSignalSpy beeped(&form(), &TPesolabForm001::beeped);
    for (const QChar c : typed) {
      if (c == QLatin1Char(' ')) {
        PressKey(Qt::Key_Space);
      } else {
        TypeKeys(QString(c));
      }
    }
    QCOMPARE(int(beeped.count()), beeps);
    ModalAnswerer answerer(Oks(2), &form().display());
    QTest::keyClick(QApplication::focusWidget(),
                    enterModifiers == int(Qt::KeypadModifier) ? Qt::Key_Enter : Qt::Key_Return,
                    Qt::KeyboardModifiers(enterModifiers));
    QVERIFY(!answerer.seen().empty());
    QCOMPARE(answerer.seen().back().text, U("Anote o resultado e clique OK."));
    QCOMPARE(answerer.seen().back().display, result);
    QCOMPARE(display(), U(""));
    QCOMPARE(form().focusWidget(), Key("Button1"));
  }

  // Brackets, dots and subscripts collect the formula in the line under the
  // display until Enter keys it whole; Escape drops it. A waiting capital
  // shows there too, and a refused element says why.
  void TheLineUnderTheDisplayShowsWhatIsTyped() {
    auto* line = form().findChild<QLabel*>(QStringLiteral("PendingLine"));
    QVERIFY(line->isHidden());
    TypeKeys(U("NaA"));
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), U("A"));
    PressKey(Qt::Key_Backspace);
    QVERIFY(line->isHidden());
    QCOMPARE(display(), U("Na"));
    PressKey(Qt::Key_Escape);
    TypeKeys(U("Ca(OH)2"));
    QCOMPARE(line->text(), U("Ca(OH)2"));
    QCOMPARE(display(), U("Ca"));
    {
      // One Enter keys the formula and gives its molar mass.
      ModalAnswerer answerer(Oks(2), &form().display());
      PressKey(Qt::Key_Return);
      QVERIFY(!answerer.seen().empty());
      QCOMPARE(answerer.seen().back().display, U("74.0918000000 g/mol"));
    }
    Reactivate();
    QVERIFY(line->isHidden());
    PressKey(Qt::Key_Escape);
    TypeKeys(U("CuSO4·5H2O"));
    PressKey(Qt::Key_Escape);
    QCOMPARE(display(), U("CuSO4"));
    QVERIFY(line->isHidden());
    QSignalSpy beeped(&form(), &TPesolabForm001::beeped);
    TypeKeys(U("He"));
    QCOMPARE(int(beeped.count()), 1);
    QVERIFY(line->isVisible());
    const QString notOnKeys = U("\"He\" não está entre os 58 elementos do programa");
    QCOMPARE(line->accessibleName(), U("CuSO4«He» — ") + notOnKeys);
    // What follows a refused character is kept, not keyed; the note stays.
    TypeKeys(U("2"));
    QCOMPARE(line->accessibleName(), U("CuSO4«He»2 — ") + notOnKeys);
    QCOMPARE(display(), U("CuSO4H"));
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Backspace);
    QVERIFY(line->isHidden());
    QCOMPARE(display(), U("CuSO4H"));
    // A paste joins the collected formula; a line end in it is named.
    PressKey(Qt::Key_Escape);
    TypeKeys(U("("));
    QApplication::clipboard()->setText(U("H\nO"));
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(line->text(), U("(H\\x0aO"));
  }

  // Typed, a formula wider than the display shows its end; the text is the
  // same. Clicked, it shows its start as always.
  // Typed as a new user types them, then Enter: a refused formula is never
  // computed, its box says why, the history gets no row; with nothing
  // keyed Enter says so.
  void ARefusedTypedFormulaComputesNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("box");
    const QString noSymbol =
        U(" não é símbolo de elemento, algarismo, parêntese, colchete nem separador (· . *).");
    const QString notOnKeys = U(" não está entre os 58 elementos do programa.");
    const QString refused = U("Fórmula recusada no caractere ");
    QTest::newRow("FE2O3") << U("FE2O3") << U("F") << refused + U("2: \"E\"") + noSymbol;
    QTest::newRow("ZNO") << U("ZNO") << U("") << refused + U("1: \"Z\"") + noSymbol;
    QTest::newRow("CACL2") << U("CACL2") << U("C") << refused + U("2: \"A\"") + noSymbol;
    QTest::newRow("He") << U("He") << U("H") << refused + U("1: \"He\"") + notOnKeys;
    QTest::newRow("Ar") << U("Ar") << U("") << refused + U("1: \"Ar\"") + notOnKeys;
    QTest::newRow("co") << U("co") << U("") << refused + U("1: \"c\"") + noSymbol;
    QTest::newRow("nothing") << U("") << U("") << U("Introduza a fórmula primeiro!");
  }
  void ARefusedTypedFormulaComputesNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, display);
    QFETCH(QString, box);
    TypeKeys(typed);
    if (typed.isEmpty()) {
      // Typing, with nothing left keyed.
      TypeKeys(U("H"));
      PressKey(Qt::Key_Backspace);
    }
    QSignalSpy beeped(&form(), &TPesolabForm001::beeped);
    ModalAnswerer answerer(Oks(1), &form().display());
    PressKey(Qt::Key_Return);
    QCOMPARE(int(answerer.seen().size()), 1);
    QCOMPARE(answerer.seen().front().text, box);
    QCOMPARE(int(beeped.count()), 1);
    QCOMPARE(this->display(), display);
    QCOMPARE(program_->results().rows().size(), std::size_t{0});
  }

  void ALongTypedFormulaShowsItsEnd() {
    const QString start(30, QLatin1Char('C'));
    TypeKeys(start + U("H"));
    const QImage endingH = form().display().grab().toImage();
    PressKey(Qt::Key_Backspace);
    TypeKeys(U("O"));
    QCOMPARE(display(), start + U("O"));
    const QImage endingO = form().display().grab().toImage();
    QVERIFY(endingH != endingO);
    QTest::mouseClick(Key("Button3"), Qt::LeftButton);  // O, clicked
    const QImage clicked = form().display().grab().toImage();
    QTest::mouseClick(Key("Button2"), Qt::LeftButton);  // H
    QVERIFY(form().display().grab().toImage() == clicked);
  }

  void EmptyClipboardAndEmptyDisplayBeep() {
    QSignalSpy beeped(&form(), &TPesolabForm001::beeped);
    ModalAnswerer answerer({}, &form().display());
    for (const QString& text : {U(""), U("  \n"), U("\u00A0")}) {
      QApplication::clipboard()->setText(text);
      PressKey(Qt::Key_V, Qt::ControlModifier);
    }
    auto* image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(image);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(int(beeped.count()), 4);
    QCOMPARE(int(answerer.seen().size()), 0);
    // Ctrl+C with nothing on the display keeps what the clipboard holds.
    QApplication::clipboard()->setText(U("keep"));
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(int(beeped.count()), 5);
    QCOMPARE(QApplication::clipboard()->text(), U("keep"));
  }

  void TheConversionsHaveShortcuts() {
    for (const Qt::Key key : {Qt::Key_M, Qt::Key_G}) {
      TypeKeys(U("H2O"));
      ModalAnswerer answerer(Oks(5, "1000"), &form().display());
      PressKey(key, Qt::ControlModifier);
      QVERIFY(std::any_of(answerer.seen().begin(), answerer.seen().end(),
                          [](const SeenBox& box) { return box.kind == testing::BoxKind::kInput; }));
      const QString unit = key == Qt::Key_M ? U(" mmol") : U(" mg");
      QVERIFY(std::any_of(answerer.seen().begin(), answerer.seen().end(),
                          [&](const SeenBox& box) { return box.display.endsWith(unit); }));
      Reactivate();
    }
  }

  void ClipboardPastTheSizeLimitIsRefusedAtOnce() {
    QApplication::clipboard()->setText(QString(64 * 1024 + 1, QLatin1Char('H')));
    ModalAnswerer answerer(Oks(1), &form().display());
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(int(answerer.seen().size()), 1);
    QCOMPARE(answerer.seen()[0].text,
             U("Colagem recusada: o texto passa de 64 KB e não cabe no visor."));
    QCOMPARE(display(), U(""));
  }

  void TypedKeysThatChangeNothingBeep_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("displayAfter");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a formula") << U("H2SO4") << U("H2SO4") << 0;
    QTest::newRow("no symbol") << U("Hx") << U("H") << 1;
    // A refused character: what follows it is kept, not keyed, not beeped.
    QTest::newRow("no meaning") << U("H+é") << U("H") << 1;
    QTest::newRow("capitals") << U("FE2O3") << U("F") << 1;
    QTest::newRow("waiting, then dropped") << U("Aq") << U("") << 1;
    QTest::newRow("fourteenth digit") << U("C12345678901234") << U("C1234567890123") << 1;
  }
  void TypedKeysThatChangeNothingBeep() {
    QFETCH(QString, typed);
    QFETCH(QString, displayAfter);
    QFETCH(int, beeps);
    QSignalSpy beeped(&form(), &TPesolabForm001::beeped);
    TypeKeys(typed);
    QCOMPARE(display(), displayAfter);
    QCOMPARE(int(beeped.count()), beeps);
  }

  void ClicksThatChangeNothingStaySilent() {
    QSignalSpy beeped(&form(), &TPesolabForm001::beeped);
    QTest::mouseClick(Key("Button18"), Qt::LeftButton);  // "Limpar" with nothing keyed
    QCOMPARE(int(beeped.count()), 0);
    PressKey(Qt::Key_Escape);  // the same key, typed
    QCOMPARE(int(beeped.count()), 1);
  }

  void BackspaceTakesBackWholeKeysAndEscapeClears() {
    QSignalSpy beeped(&form(), &TPesolabForm001::beeped);
    TypeKeys(U("NaCl2"));
    PressKey(Qt::Key_Backspace);
    QCOMPARE(display(), U("NaCl"));
    PressKey(Qt::Key_Backspace);
    QCOMPARE(display(), U("Na"));
    const CalcState takenBack = form().calculator().state();
    QCOMPARE(int(beeped.count()), 0);

    // Escape right after typing the focused key C (still looking pressed).
    TypeKeys(U("OC"));
    QVERIFY(Key("Button1")->isDown());
    PressKey(Qt::Key_Escape);
    QCOMPARE(display(), U(""));
    // The state had been that of clicking Na alone.
    QTest::mouseClick(Key("Button22"), Qt::LeftButton);
    QVERIFY(form().calculator().state() == takenBack);
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_Backspace);
    QCOMPARE(int(beeped.count()), 1);
    QVERIFY(form().calculator().state() == CalcState{});
  }

  void PasteTypesTheClipboardAndStopsAtAForeignCharacter_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("displayAfter");
    QTest::addColumn<QString>("box");
    QTest::newRow("a formula") << U("C6H12O6\n") << U("C6H12O6") << U("");
    QTest::newRow("subscripts") << U("H₂O") << U("H2O") << U("");
    QTest::newRow("a group formula") << U("CuSO4·5H2O") << U("CuSO4H10O5") << U("");
    QTest::newRow("a faulty group formula")
        << U("Ca(OH)0") << U("")
        << U("Colagem interrompida no caractere 7 (\"0\"): número zero (as teclas o contariam "
             "como 1).");
    QTest::newRow("a blank inside")
        << U("H2O e") << U("")
        << U("Colagem interrompida no caractere 4: \" \" não é símbolo de elemento, algarismo, "
             "parêntese, colchete nem separador (· . *).");
    QTest::newRow("capitals")
        << U("ZNO") << U("")
        << U("Colagem interrompida no caractere 1: \"Z\" não é símbolo de "
             "elemento, algarismo, parêntese, colchete nem separador (· . *).");
    QTest::newRow("an element no key has")
        << U("NaXe") << U("")
        << U("Colagem interrompida no caractere 3: \"Xe\" não está entre os 58 elementos do "
             "programa.");
    QTest::newRow("a line end inside")
        << U("H2\nO") << U("")
        << U("Colagem interrompida no caractere 3: o caractere de controle \\x0a não é símbolo de "
             "elemento, algarismo, parêntese, colchete nem separador (· . *).");
    // A character outside Latin-1 shows as itself, as on the web page.
    QTest::newRow("a character outside Latin-1")
        << U("H2O→") << U("")
        << U("Colagem interrompida no caractere 4: \"→\" não é símbolo de elemento, algarismo, "
             "parêntese, colchete nem separador (· . *).");
  }
  void PasteTypesTheClipboardAndStopsAtAForeignCharacter() {
    QFETCH(QString, clipboard);
    QFETCH(QString, displayAfter);
    QFETCH(QString, box);
    QApplication::clipboard()->setText(clipboard);
    ModalAnswerer answerer(Oks(3), &form().display());
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(display(), displayAfter);
    if (box.isEmpty()) {
      QCOMPARE(int(answerer.seen().size()), 0);
    } else {
      QCOMPARE(int(answerer.seen().size()), 1);
      QCOMPARE(answerer.seen()[0].caption, U("Pesolab"));
      QCOMPARE(answerer.seen()[0].text, box);
      QCOMPARE(answerer.seen()[0].display, displayAfter);
    }
    QCOMPARE(form().focusWidget(), Key("Button1"));
  }

  void CopyTakesTheDisplayAndANoteBoxCopiesItsResult() {
    TypeKeys(U("H2O"));
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), U("H2O"));

    QStringList copiedInBoxes;
    QStringList namesInBoxes;
    BoxWatcher watcher([&](QMessageBox& box) {
      QApplication::clipboard()->clear();
      QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, Qt::Key_C,
                      Qt::ControlModifier);
      copiedInBoxes << box.text() + U(" | ") + QApplication::clipboard()->text();
      namesInBoxes << form().display().accessibleName();
    });
    QTest::mouseClick(Key("Button15"), Qt::LeftButton);
    QCOMPARE(copiedInBoxes.size(), 2);
    // The blank-count notice is no result: Ctrl+C keeps the box's own copy.
    QVERIFY(!copiedInBoxes[0].endsWith(U("g/mol")));
    QCOMPARE(copiedInBoxes[1], U("Anote o resultado e clique OK. | 18.0148000000 g/mol"));
    QCOMPARE(namesInBoxes[1], U("18.0148000000 g/mol"));
    // After the note the display's name is its text again.
    QCOMPARE(form().display().accessibleName(), U(""));
  }

  void AResultIsAnnouncedToScreenReaders() {
    // What a screen reader reads as the display's name while each box is
    // open (the change also goes out as a NameChanged event, which the
    // offscreen platform, with no accessibility bridge, does not deliver).
    QStringList spoken;
    QStringList described;
    BoxWatcher watcher([&](QMessageBox& box) {
      spoken << QAccessible::queryAccessibleInterface(&form().display())->text(QAccessible::Name);
      described << box.accessibleDescription();
    });
    TypeKeys(U("C"));
    QTest::mouseClick(Key("Button15"), Qt::LeftButton);
    QCOMPARE(spoken, (QStringList{U("C"), U("12.0109999999 g/mol")}));
    // The box asking to note the result carries it, read with the box.
    QCOMPARE(described, (QStringList{U(""), U("12.0109999999 g/mol")}));
    // The history table is named for a screen reader and takes the focus.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&history().table());
    QCOMPARE(table->text(QAccessible::Name), U("Resultados"));
    QCOMPARE(history().table().focusPolicy(), Qt::StrongFocus);
  }

  void TheDisplaysMenuCopiesAndOpensTheHistory() {
    TypeKeys(U("CO2"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            form().display().mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&form().display(), &event);
    auto* menu = form().findChild<QMenu*>(QStringLiteral("DisplayMenu"));
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) {
      texts << action->text();
    }
    QCOMPARE(texts, (QStringList{U("Copiar"), U("mg < >  mmol"), U("mmol < > mg"),
                                 U("Histórico..."), U("Laboratório...")}));
    // The conversions are shortcuts too, shown in the menu.
    QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_M));
    QCOMPARE(menu->actions()[2]->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_G));
    QVERIFY(menu->actions()[1]->isShortcutVisibleInContextMenu());
    menu->actions()[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), U("CO2"));
    menu->actions()[3]->trigger();
    QTRY_VERIFY(history().isVisible());
    menu->close();
  }

  // Under "," a copied row writes every number with ",", the amount typed
  // with "." too, so that a spreadsheet reads each as a number.
  void ACopiedRowHasOneDecimalMark() {
    program_ = std::make_unique<PesolabProgram>(',');
    ShowWindow(form());
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    TypeKeys(U("H2O"));
    {
      ModalAnswerer answerer(Oks(4, "1.5"), &form().display());
      QTest::mouseClick(Key("Button17"), Qt::LeftButton);
    }
    Reactivate();
    PressKey(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(&history()));
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    const QString row = QApplication::clipboard()->text().section(U("\t"), 1);
    QVERIFY2(row.startsWith(U("H2O\t18,0148000000\t1,5\tmg\t0,")), qPrintable(row));
    QVERIFY2(!row.contains(U(".")), qPrintable(row));
  }

  void HistoryRecordsResultsCopiesRowsAndGivesTheFocusBack() {
    TypeKeys(U("NaCl"));
    {
      ModalAnswerer answerer(Oks(2), &form().display());
      QTest::mouseClick(Key("Button15"), Qt::LeftButton);
    }
    Reactivate();
    TypeKeys(U("H2O"));
    {
      ModalAnswerer answerer(Oks(4, "1000"), &form().display());
      QTest::mouseClick(Key("Button17"), Qt::LeftButton);
    }
    // Refusals add nothing.
    {
      ModalAnswerer answerer(Oks(1), &form().display());
      QTest::mouseClick(Key("Button46"), Qt::LeftButton);
    }
    Reactivate();
    QTest::mouseClick(Key("Button3"), Qt::LeftButton);  // the focus on O
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused, Key("Button3"));

    PressKey(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(&history()));
    QTableWidget& table = history().table();
    QCOMPARE(history().windowTitle(), U("Histórico"));
    // A conversion is one row, numbers and units in columns of their own.
    QCOMPARE(table.rowCount(), 2);
    QStringList headers;
    for (int column = 0; column < table.columnCount(); ++column) {
      headers << table.horizontalHeaderItem(column)->text();
    }
    QCOMPARE(headers, (QStringList{U("Hora"), U("Fórmula"), U("Massa molar (g/mol)"),
                                   U("Quantidade"), U("Unidade"), U("Resultado"), U("Unidade")}));
    const auto rowText = [&table](int row) {
      QStringList cells;
      for (int column = 1; column < table.columnCount(); ++column) {
        cells << table.item(row, column)->text();
      }
      return cells;
    };
    QCOMPARE(rowText(0), (QStringList{U("NaCl"), U("58.4429999999"), U(""), U(""), U(""), U("")}));
    QCOMPARE(rowText(1), (QStringList{U("H2O"), U("18.0148000000"), U("1000"), U("mg"),
                                      U("55.5099140706"), U("mmol")}));

    // Reached by keyboard: the table holds the focus; the first Down goes
    // to the newest row; Ctrl+A, Ctrl+C.
    QCOMPARE(QApplication::focusWidget(), &table);
    PressKey(Qt::Key_Down);
    QCOMPARE(table.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table.selectionModel()->selectedRows().front().row(), 1);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(U("\n"));
    QCOMPARE(lines.size(), 3);  // two rows, each ending in a line feed
    QCOMPARE(lines[0].section(U("\t"), 1), U("NaCl\t58.4429999999\t\t\t\t"));
    QVERIFY(
        lines[0].section(U("\t"), 0, 0).contains(QRegularExpression(U("^\\d\\d:\\d\\d:\\d\\d$"))));

    PressKey(Qt::Key_Escape);
    QTRY_VERIFY(!history().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QCOMPARE(QApplication::focusWidget(), focused);

    // "Limpar" of the history asks before it deletes more than one row, and
    // empties the history, not the calculator.
    auto* clear = history().findChild<QPushButton*>(QStringLiteral("HistoryClear"));
    {
      ModalAnswerer answerer({Answer{Answer::Action::kCancel, {}}}, nullptr);
      QTest::mouseClick(clear, Qt::LeftButton);
      QCOMPARE(int(answerer.seen().size()), 1);
      QCOMPARE(answerer.seen()[0].text, U("Apagar as 2 linhas do histórico?"));
      QCOMPARE(table.rowCount(), 2);
    }
    {
      ModalAnswerer answerer(Oks(1), nullptr);
      QTest::mouseClick(clear, Qt::LeftButton);
      QCOMPARE(int(answerer.seen().size()), 1);
    }
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(program_->results().rows().empty());
    QCOMPARE(display(), U("O"));
  }

  // The history window is made on first use; the results shown before it
  // existed are in it, time-stamped when shown, and it follows later ones.
  void TheHistoryWindowIsMadeOnFirstUseWithTheResultsSoFar() {
    auto historyWindows = [] {
      int found = 0;
      for (QWidget* window : QApplication::topLevelWidgets()) {
        found += qobject_cast<HistoryWindow*>(window) != nullptr ? 1 : 0;
      }
      return found;
    };
    QVERIFY(!program_->historyCreated());
    QCOMPARE(historyWindows(), 0);
    TypeKeys(U("NaCl"));
    {
      ModalAnswerer answerer(Oks(2), &form().display());
      QTest::mouseClick(Key("Button15"), Qt::LeftButton);
    }
    Reactivate();
    QVERIFY(!program_->historyCreated());
    QCOMPARE(program_->results().rows().size(), std::size_t{1});
    const std::string stamped = program_->results().rows()[0].time;
    QVERIFY(!stamped.empty());

    QCOMPARE(historyWindows(), 0);
    PressKey(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(program_->historyCreated());
    QCOMPARE(historyWindows(), 1);
    QVERIFY(QTest::qWaitForWindowActive(&history()));
    QTableWidget& table = history().table();
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.item(0, 0)->text(), ToQString(stamped));
    QCOMPARE(table.item(0, 1)->text(), U("NaCl"));
    QCOMPARE(table.item(0, 2)->text(), U("58.4429999999"));
    PressKey(Qt::Key_Escape);
    QTRY_VERIFY(!history().isVisible());

    // Shown while the window is hidden: it follows.
    Reactivate();
    TypeKeys(U("H2O"));
    {
      ModalAnswerer answerer(Oks(2), &form().display());
      QTest::mouseClick(Key("Button15"), Qt::LeftButton);
    }
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.item(1, 1)->text(), U("H2O"));
    QCOMPARE(program_->results().rows().size(), std::size_t{2});
  }

  void TheHistoryTableKeepsTheNewestThousandRows() {
    for (int i = 1; i <= 1001; ++i) {
      history().Add(ResultRow{.formula = std::to_string(i), .molarMass = std::string("1")});
    }
    QTableWidget& table = history().table();
    QCOMPARE(table.rowCount(), 1000);
    QCOMPARE(table.item(0, 1)->text(), U("2"));
    QCOMPARE(table.item(999, 1)->text(), U("1001"));
    // The copy follows the table, not the rows dropped.
    table.selectRow(0);
    history().CopySelection();
    QCOMPARE(QApplication::clipboard()->text().section(U("\t"), 1, 1), U("2"));
  }

  void TheHistoryLeavesWithTheMainWindow() {
    PressKey(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(&history()));
    QTest::mouseClick(form().findChild<QPushButton*>("Button19"), Qt::LeftButton);
    QVERIFY(!history().isVisible());
    QVERIFY(program_->credito().isVisible());
  }

  // The focused key of each window draws its focus frame before any Tab, and
  // after a click: its picture changes when the focus leaves it.
  void TheFocusIsVisibleFromTheStart() {
    struct Window {
      QWidget* window;
      const char* focused;
    };
    for (const Window& w : {Window{&form(), "Button1"}, Window{&program_->credito(), "Button1"},
                            Window{&program_->atent(), "Button1"}}) {
      ShowWindow(*w.window);
      QVERIFY(QTest::qWaitForWindowActive(w.window));
      auto* key = w.window->findChild<QPushButton*>(w.focused);
      QTRY_VERIFY(key->hasFocus());
      const QImage focused = key->grab().toImage();
      // A frame 2 pixels wide, 3 pixels inside the border, at least 3:1
      // against the key's face.
      const QColor face = key->palette().color(QPalette::Button);
      for (const QPoint at :
           {QPoint(3, key->height() / 2), QPoint(4, key->height() / 2), QPoint(key->width() / 2, 3),
            QPoint(key->width() - 5, key->height() / 2)}) {
        const QColor frame = focused.pixelColor(at);
        QVERIFY2(ContrastRatio(frame, face) >= 3.0,
                 qPrintable(QStringLiteral("%1 at %2,%3: %4 on %5")
                                .arg(w.window->objectName())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(frame.name(), face.name())));
      }
      key->clearFocus();
      const QImage unfocused = key->grab().toImage();
      QVERIFY2(focused != unfocused, qPrintable(w.window->objectName()));
      // A click gives the focus and its frame back (on the main window only:
      // the other two keys leave their window, "Ciente" ends the program).
      if (w.window == &form()) {
        QTest::mouseClick(key, Qt::LeftButton);
        QVERIFY(key->grab().toImage() == focused);
      }
      w.window->hide();
    }
  }

  // Random formulas, typed on one program and clicked on another, with a
  // result key (or "Limpar") at the end. The transcripts are compared: every
  // box (kind, caption, text, the display behind it, what was typed into it),
  // and the display and the CalcState bytes after every key.
  void TypingAnyFormulaGivesTheTranscriptOfClickingIt() {
    std::mt19937 random(1224);
    std::vector<const CalculatorKey*> formulaKeys;
    for (const CalculatorKey& key : CalculatorKeys()) {
      if (key.kind == KeyKind::kElement || key.kind == KeyKind::kDigit) {
        formulaKeys.push_back(&key);
      }
    }
    const char* lastKeys[] = {"Button15", "Button17", "Button46", "Button18"};
    for (int round = 0; round < 40; ++round) {
      // Formulas written as the keys take them: an element first, no count
      // starting with 0 (typed, those are read whole at Enter).
      std::vector<const CalculatorKey*> keys;
      const int length = std::uniform_int_distribution<int>(1, 12)(random);
      while (static_cast<int>(keys.size()) < length) {
        const CalculatorKey* key = formulaKeys[random() % formulaKeys.size()];
        const bool startsCount = keys.empty() || keys.back()->kind == KeyKind::kElement;
        if (key->kind == KeyKind::kDigit &&
            (keys.empty() || (startsCount && key->caption == "0"))) {
          continue;
        }
        keys.push_back(key);
      }
      const char* last = lastKeys[random() % 4];
      const Transcript typed = Run(keys, last, true);
      const Transcript clicked = Run(keys, last, false);
      QString formula;
      for (const CalculatorKey* key : keys) {
        formula += ToQString(key->caption);
      }
      const QByteArray trace = (formula + U(" then ") + QString::fromLatin1(last)).toUtf8();
      QVERIFY2(typed.displays == clicked.displays, trace.constData());
      QVERIFY2(typed.states == clicked.states, trace.constData());
      QVERIFY2(typed.boxes == clicked.boxes, trace.constData());
      QCOMPARE(typed.unexpectedBoxes, clicked.unexpectedBoxes);
      QCOMPARE(typed.historyRows, clicked.historyRows);
    }
  }

 private:
  struct Transcript {
    std::vector<QString> displays;
    std::vector<CalcState> states;
    std::vector<SeenBox> boxes;
    int unexpectedBoxes = 0;
    std::size_t historyRows = 0;
  };

  // Keys a formula on a fresh program, typed or clicked, then clicks last.
  static Transcript Run(const std::vector<const CalculatorKey*>& keys, const char* last,
                        bool typing) {
    PesolabProgram program('.');
    TPesolabForm001& main = program.mainForm();
    ShowWindow(main);
    if (!QTest::qWaitForWindowActive(&main)) {
      return {};
    }
    Transcript transcript;
    ModalAnswerer answerer(Oks(6, "250"), &main.display());
    auto note = [&] {
      transcript.displays.push_back(main.display().text());
      transcript.states.push_back(main.calculator().state());
    };
    for (const CalculatorKey* key : keys) {
      if (typing) {
        // A box of the key before leaves no window active here.
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main)) {
          return {};
        }
        TypeKeys(ToQString(key->caption));
      } else {
        QTest::mouseClick(main.findChild<QPushButton*>(ToQString(key->control)), Qt::LeftButton);
      }
      note();
    }
    QTest::mouseClick(main.findChild<QPushButton*>(last), Qt::LeftButton);
    note();
    transcript.boxes = answerer.seen();
    transcript.unexpectedBoxes = answerer.unexpected();
    transcript.historyRows = program.results().rows().size();
    return transcript;
  }

  TPesolabForm001& form() { return program_->mainForm(); }
  HistoryWindow& history() { return program_->history(); }
  QString display() { return form().display().text(); }
  QPushButton* Key(const char* control) { return form().findChild<QPushButton*>(control); }

  std::unique_ptr<PesolabProgram> program_;
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiTypingTest)
#include "ui_typing_test.moc"
