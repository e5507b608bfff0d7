// SPDX-License-Identifier: GPL-3.0-or-later
// The lab window through real key events: reached from the display's menu,
// Ctrl+L and a history row, each of its four parts typed into and worked out
// with Enter, the composition table copied.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "frontend/window_placement.h"
#include "modal_answerer.h"
#include "qt/application_setup.h"
#include "qt/program.h"

namespace pesolab {
namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Clicks into a field and types into it key by key.
void TypeInto(QWidget& window, const char* field, const char* text) {
  auto* edit = window.findChild<QLineEdit*>(QString::fromUtf8(field));
  QVERIFY2(edit != nullptr, field);
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->setFocus();
  QTest::keyClicks(edit, U(text));
}

void PressEnterIn(QWidget& window, const char* field) {
  QTest::keyClick(window.findChild<QLineEdit*>(QString::fromUtf8(field)), Qt::Key_Return);
}

QString ResultOf(QWidget& window, const char* name) {
  return window.findChild<QLabel*>(QString::fromUtf8(name))->text();
}

}  // namespace

class UiLabTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ConfigureApplication(*qApp);
    // The program's settings in a folder of the test's own, not the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
  }
  void init() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pesolab"),
              QStringLiteral("pesolab"))
        .clear();
    program_ = std::make_unique<PesolabProgram>('.');
    ShowWindow(program_->mainForm());
    QVERIFY(QTest::qWaitForWindowActive(&program_->mainForm()));
    QApplication::clipboard()->clear();
  }
  void cleanup() { program_.reset(); }

  void TheChoiceOfAtomicWeightsIsKeptFromRunToRun() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    LabWindow& lab = program_->lab();
    QVERIFY(QTest::qWaitForWindowExposed(&lab));
    auto* masses = lab.findChild<QComboBox*>(QStringLiteral("LabMasses"));
    QVERIFY(masses != nullptr);
    QCOMPARE(masses->accessibleName(), U("Massas atômicas"));
    QCOMPARE(masses->count(), 2);
    QCOMPARE(masses->currentText(), U("do programa (58 elementos)"));
    TypeInto(lab, "LabFormula", "XeF4");
    PressEnterIn(lab, "LabFormula");
    QCOMPARE(ResultOf(lab, "LabCompositionResult"),
             U("fórmula inválida na posição 1: Xe não está entre os 58 elementos das teclas; "
               "escolha Massas atômicas: atuais (IUPAC, 118 elementos)"));
    masses->setCurrentIndex(1);
    QCOMPARE(ResultOf(lab, "LabCompositionResult"), QString());  // no answer of the other table
    PressEnterIn(lab, "LabFormula");
    QCOMPARE(ResultOf(lab, "LabCompositionResult"),
             U("Calculado com: XeF4; Massas atômicas: atuais (IUPAC, 118 elementos)\n"
               "Massa molar: 207.286612648 g/mol\nFórmula de Hill: F4Xe"));
    // The next run starts with it.
    program_.reset();
    program_ = std::make_unique<PesolabProgram>('.');
    auto* kept = program_->lab().findChild<QComboBox*>(QStringLiteral("LabMasses"));
    QCOMPARE(kept->currentIndex(), 1);
  }

  void CtrlLOpensTheLabWithTheDisplaysFormula() {
    QTest::keyClicks(QApplication::focusWidget(), U("NaCl"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    LabWindow& lab = program_->lab();
    QVERIFY(QTest::qWaitForWindowExposed(&lab));
    QCOMPARE(lab.windowTitle(), U("Laboratório"));
    QCOMPARE(lab.formula().text(), U("NaCl"));
    QStringList tabs;
    for (int i = 0; i < lab.tabs().count(); ++i) {
      tabs << lab.tabs().tabText(i);
    }
    QCOMPARE(tabs, (QStringList{U("Composição"), U("Solução"), U("Diluição"), U("Fórmula empírica"),
                                U("Reação")}));
    auto* table = lab.findChild<QTableWidget*>(QStringLiteral("LabCompositionTable"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), U("Sódio"));
    QCOMPARE(table->item(1, 4)->text(), U("60.6625258799"));
    QCOMPARE(ResultOf(lab, "LabCompositionResult"),
             U("Calculado com: NaCl; Massas atômicas: do programa (58 elementos)\nMassa molar: "
               "58.4429999999 g/mol\nFórmula de Hill: ClNa"));
    // The main window's display is untouched.
    QCOMPARE(program_->mainForm().display().text(), U("NaCl"));
  }

  void TheDisplaysMenuShowsTheShortcut() {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            program_->mainForm().display().mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&program_->mainForm().display(), &event);
    auto* menu = program_->mainForm().findChild<QMenu*>(QStringLiteral("DisplayMenu"));
    QVERIFY(menu != nullptr);
    QAction* lab = menu->actions().last();
    QCOMPARE(lab->text(), U("Laboratório..."));
    QCOMPARE(lab->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_L));
    QVERIFY(lab->isShortcutVisibleInContextMenu());
    lab->trigger();
    QTRY_VERIFY(program_->lab().isVisible());
    menu->close();
  }

  void ComposicaoTypedAndCopied() {
    program_->ShowLab({});
    LabWindow& lab = program_->lab();
    TypeInto(lab, "LabFormula", "CuSO4·5H2O");
    PressEnterIn(lab, "LabFormula");
    QCOMPARE(ResultOf(lab, "LabCompositionResult"),
             U("Calculado com: CuSO4·5H2O; Massas atômicas: do programa (58 elementos)\nMassa "
               "molar: 249.682000000 g/mol\n"
               "Fórmula de Hill: CuH10O9S"));
    QTest::mouseClick(lab.findChild<QPushButton*>(QStringLiteral("LabCopyTable")), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.startsWith(
        U("Símbolo\tElemento\tÁtomos\tMassa (g/mol)\tMassa (%)\nCu\tCobre\t1\t")));
    // A bad formula gets the command line's text.
    lab.formula().clear();
    TypeInto(lab, "LabFormula", "H2O)");
    PressEnterIn(lab, "LabFormula");
    QCOMPARE(ResultOf(lab, "LabCompositionResult"),
             U("fórmula inválida na posição 4: fecha um grupo que não foi aberto"));
  }

  void SolucaoGivesTheMassToWeigh() {
    program_->ShowLab(U("NaCl"));
    LabWindow& lab = program_->lab();
    lab.tabs().setCurrentIndex(1);
    TypeInto(lab, "LabConcentration", "0,1");
    TypeInto(lab, "LabVolume", "250");
    PressEnterIn(lab, "LabVolume");
    QCOMPARE(ResultOf(lab, "LabSolutionResult"),
             U("Calculado com: NaCl; Concentração = 0,1 mol/L; Volume = 250 mL; Massas atômicas: "
               "do programa (58 elementos)\n"
               "Massa molar: 58.4429999999 g/mol\nQuantidade de matéria: 25 mmol\n"
               "Massa a pesar: 1.46107499999 g (1461.07499999 mg)"));
    // A unit of its own, and a refusal that names the field.
    lab.findChild<QComboBox*>(QStringLiteral("LabVolumeUnit"))->setCurrentText(U("L"));
    PressEnterIn(lab, "LabVolume");
    QCOMPARE(ResultOf(lab, "LabSolutionResult"),
             U("Calculado com: NaCl; Concentração = 0,1 mol/L; Volume = 250 L; Massas atômicas: do "
               "programa (58 elementos)\n"
               "Massa molar: 58.4429999999 g/mol\nQuantidade de matéria: 25000 mmol\n"
               "Massa a pesar: 1461.07499999 g (1461075 mg)"));
    TypeInto(lab, "LabVolume", "x");
    PressEnterIn(lab, "LabVolume");
    QCOMPARE(ResultOf(lab, "LabSolutionResult"), U("Volume: Entre com valores numéricos."));
  }

  void DiluicaoFindsTheBlankValue() {
    program_->ShowLab({});
    LabWindow& lab = program_->lab();
    lab.tabs().setCurrentIndex(2);
    TypeInto(lab, "LabC1", "1");
    TypeInto(lab, "LabC2", "0.1");
    TypeInto(lab, "LabV2", "100");
    PressEnterIn(lab, "LabV2");
    QCOMPARE(ResultOf(lab, "LabDilutionResult"),
             U("Calculado com: C1 = 1 mol/L; C2 = 0.1 mol/L; V2 = 100 mL; Massas atômicas: do "
               "programa (58 elementos)\nV1: 10 mL\n"
               "Solvente a acrescentar (V2 − V1): 90 mL"));
  }

  void FormulaEmpiricaAndMolecular() {
    program_->ShowLab({});
    LabWindow& lab = program_->lab();
    lab.tabs().setCurrentIndex(3);
    const char* rows[][2] = {{"C", "40.0"}, {"H", "6,7"}, {"O", "53.3"}};
    for (int i = 0; i < 3; ++i) {
      TypeInto(lab, QStringLiteral("LabElement%1").arg(i + 1).toUtf8().constData(), rows[i][0]);
      TypeInto(lab, QStringLiteral("LabValue%1").arg(i + 1).toUtf8().constData(), rows[i][1]);
    }
    TypeInto(lab, "LabMolarMass", "180.16");
    PressEnterIn(lab, "LabMolarMass");
    QCOMPARE(
        ResultOf(lab, "LabEmpiricalResult"),
        U("Calculado com: C = 40.0 %; H = 6,7 %; O = 53.3 %; Massa molar (g/mol) = 180.16; Massas "
          "atômicas: do programa (58 elementos)\n"
          "Razões (÷ a menor): C 1; H 1.99607351919; O 1.00035361585\nMultiplicador: 1\n"
          "Fórmula empírica: CH2O\nMassa molar da fórmula empírica: 30.0258000000 g/mol\n"
          "Fórmula molecular: C6H12O6\nMassa molar da fórmula molecular: 180.154799999 g/mol"));
  }

  void ReacaoBalancesGivesTheAmountsAndCopiesTheTable() {
    program_->ShowLab({});
    LabWindow& lab = program_->lab();
    lab.tabs().setCurrentIndex(4);
    TypeInto(lab, "LabEquation", "H2 + O2 -> H2O");
    TypeInto(lab, "LabAmount1", "H2 = 4 g");
    TypeInto(lab, "LabAmount2", "O2 = 40 g");
    PressEnterIn(lab, "LabAmount2");
    QCOMPARE(
        ResultOf(lab, "LabReactionResult"),
        U("Calculado com: H2 + O2 -> H2O; H2 = 4 g; O2 = 40 g; Massas atômicas: do programa (58 "
          "elementos)\n"
          "Equação equilibrada: 2 H2 + O2 -> 2 H2O\nReagente limitante: H2\n"
          "Sobra de O2: 257.916209058 mmol (8.25280285745 g)"));
    QTest::mouseClick(lab.findChild<QPushButton*>(QStringLiteral("LabCopyTable")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             U("Espécie\tCoeficiente\tMassa molar (g/mol)\tQuantidade (mmol)\tMassa\tPapel\n"
               "H2\t2\t2.01580000000\t1984.32384165\t4 g\tlimitante\n"
               "O2\t1\t31.9979999999\t992.161920825\t31.7471971425 g\tem excesso\n"
               "H2O\t2\t18.0148000000\t1984.32384165\t35.7471971425 g\tproduto\n"));
    // No single answer: said, with no table left behind.
    lab.findChild<QLineEdit*>(QStringLiteral("LabEquation"))->clear();
    TypeInto(lab, "LabEquation", "C + O2 -> CO + CO2");
    PressEnterIn(lab, "LabEquation");
    QCOMPARE(ResultOf(lab, "LabReactionResult"),
             U("Há 2 reações independentes entre estas espécies: dê os coeficientes de 2 espécies "
               "para decidir a reação."));
  }

  // A result on screen answers what is on screen: a unit changed with the
  // keyboard clears it, and Enter on the unit's list works the tab out.
  void DiluicaoAfterAUnitChangeAnswersTheNewUnit() {
    program_->ShowLab(U("NaCl"));
    LabWindow& lab = program_->lab();
    lab.tabs().setCurrentIndex(2);
    TypeInto(lab, "LabC1", "1");
    TypeInto(lab, "LabC2", "5");
    TypeInto(lab, "LabV2", "250");
    PressEnterIn(lab, "LabV2");
    QCOMPARE(ResultOf(lab, "LabDilutionResult"),
             U("C2 maior que C1: uma diluição não concentra a solução"));
    auto* unit = lab.findChild<QComboBox*>(QStringLiteral("LabC2Unit"));
    unit->setFocus();
    for (int press = 0; unit->currentText() != U("g/L"); ++press) {
      QVERIFY(press < unit->count());
      QTest::keyClick(unit, Qt::Key_Down);
      QCOMPARE(ResultOf(lab, "LabDilutionResult"), QString());
    }
    QTest::keyClick(unit, Qt::Key_Return);
    QCOMPARE(ResultOf(lab, "LabDilutionResult"),
             U("Calculado com: NaCl; C1 = 1 mol/L; C2 = 5 g/L; V2 = 250 mL; Massas atômicas: do "
               "programa (58 elementos)\n"
               "Massa molar: 58.4429999999 g/mol\nV1: 21.3883613093 mL\n"
               "Solvente a acrescentar (V2 − V1): 228.611638690 mL"));
  }

  // Enter reaches the tab from each kind of control it has.
  void EnterInAnyControlWorksTheTabOut() {
    program_->ShowLab(U("NaCl"));
    LabWindow& lab = program_->lab();
    lab.tabs().setCurrentIndex(1);
    TypeInto(lab, "LabConcentration", "0.1");
    TypeInto(lab, "LabVolume", "250");
    for (const char* control : {"LabSolutionMode", "LabVolumeUnit", "LabConcentrationUnit"}) {
      auto* widget = lab.findChild<QWidget*>(QString::fromUtf8(control));
      lab.findChild<QLineEdit*>(QStringLiteral("LabVolume"))->setText(U("250"));
      QCOMPARE(ResultOf(lab, "LabSolutionResult"), QString());
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_Return);
      QVERIFY2(ResultOf(lab, "LabSolutionResult").contains(U("Massa a pesar: 1.46107499999 g")),
               control);
      lab.findChild<QLineEdit*>(QStringLiteral("LabVolume"))->clear();
    }
  }

  // Another formula clears every tab's result, the composition's table too.
  void ChangingTheFormulaClearsEveryResult() {
    program_->ShowLab(U("NaCl"));
    LabWindow& lab = program_->lab();
    auto* table = lab.findChild<QTableWidget*>(QStringLiteral("LabCompositionTable"));
    QCOMPARE(table->rowCount(), 2);
    lab.tabs().setCurrentIndex(1);
    TypeInto(lab, "LabConcentration", "0.1");
    TypeInto(lab, "LabVolume", "250");
    PressEnterIn(lab, "LabVolume");
    QVERIFY(ResultOf(lab, "LabSolutionResult").contains(U("58.4429999999")));
    lab.formula().selectAll();
    QTest::keyClicks(&lab.formula(), U("KCl"));
    QCOMPARE(ResultOf(lab, "LabSolutionResult"), QString());
    QCOMPARE(ResultOf(lab, "LabCompositionResult"), QString());
    QCOMPARE(table->rowCount(), 0);
    QTest::keyClick(&lab.formula(), Qt::Key_Return);
    QVERIFY(ResultOf(lab, "LabSolutionResult").startsWith(U("Calculado com: KCl;")));
    QVERIFY(ResultOf(lab, "LabSolutionResult").contains(U("74.5509999999 g/mol")));
  }

  // A field the mode does not read cannot be typed into.
  void AFieldTheModeDoesNotUseIsDisabled() {
    program_->ShowLab({});
    LabWindow& lab = program_->lab();
    const auto enabled = [&lab](const char* name) {
      return lab.findChild<QWidget*>(QString::fromUtf8(name))->isEnabled();
    };
    auto* solutionMode = lab.findChild<QComboBox*>(QStringLiteral("LabSolutionMode"));
    QCOMPARE(solutionMode->currentText(), U("Massa a pesar"));
    QVERIFY(!enabled("LabMass"));
    QVERIFY(!enabled("LabMassUnit"));
    QVERIFY(enabled("LabConcentration"));
    solutionMode->setCurrentIndex(1);
    QVERIFY(enabled("LabMass"));
    QVERIFY(!enabled("LabConcentration"));
    QVERIFY2(enabled("LabConcentrationUnit"), "the concentration found is in this unit");
    auto* basis = lab.findChild<QComboBox*>(QStringLiteral("LabEmpiricalMode"));
    QVERIFY(enabled("LabRest"));
    basis->setCurrentIndex(1);
    QVERIFY(!enabled("LabRest"));
  }

  // Every control of the lab is named for a screen reader.
  void EveryControlHasAnAccessibleName() {
    program_->ShowLab(U("NaCl"));
    LabWindow& lab = program_->lab();
    int controls = 0;
    for (QWidget* widget : lab.findChildren<QWidget*>()) {
      const bool named = qobject_cast<QLineEdit*>(widget) != nullptr ||
                         qobject_cast<QComboBox*>(widget) != nullptr ||
                         qobject_cast<QCheckBox*>(widget) != nullptr ||
                         qobject_cast<QTableWidget*>(widget) != nullptr ||
                         widget->objectName().endsWith(QStringLiteral("Result"));
      if (named && widget->parent() != nullptr &&
          qobject_cast<QComboBox*>(widget->parentWidget()) == nullptr) {
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
      }
    }
    QVERIFY(controls > 20);
  }

  void HintsUseTheDecimalMarkInUse() {
    for (const char mark : {'.', ','}) {
      LabWindow lab(mark);
      const QString hint = lab.findChild<QLabel*>(QStringLiteral("LabEmpiricalHint"))->text();
      QVERIFY2(hint.contains(mark == '.' ? U("0.05") : U("0,05")), qPrintable(hint));
    }
  }

  // Beside the calculator, as the history is, and wholly on the screen.
  void TheLabStandsBesideTheCalculatorOnTheScreen() {
    program_->ShowLab(U("NaCl"));
    LabWindow& lab = program_->lab();
    QVERIFY(QTest::qWaitForWindowExposed(&lab));
    const QRect main = program_->mainForm().frameGeometry();
    const QRect frame = lab.frameGeometry();
    const QRect screen = program_->mainForm().screen()->availableGeometry();
    if (screen.right() - main.right() > frame.width() + kBesideGap) {
      QVERIFY2(frame.left() > main.right(), "the lab covers the calculator");
    }
    const ScreenRect placed = PlaceBeside(
        {main.x(), main.y(), main.width(), main.height()}, {0, 0, frame.width(), frame.height()},
        {screen.x(), screen.y(), screen.width(), screen.height()});
    QCOMPARE(frame.topLeft(), QPoint(placed.left, placed.top));
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));
    auto* calculate = lab.findChild<QPushButton*>(QStringLiteral("LabCalculate"));
    auto* scroll = lab.findChild<QScrollArea*>(QStringLiteral("LabScroll"));
    // Reachable: on the screen, or scrolled to.
    scroll->ensureWidgetVisible(calculate);
    const QRect button(calculate->mapToGlobal(QPoint(0, 0)), calculate->size());
    QVERIFY(screen.contains(button));
  }

  void AHistoryRowOpensTheLab() {
    QTest::keyClicks(QApplication::focusWidget(), U("H2O"));
    {
      testing::ModalAnswerer answerer(
          {{testing::Answer::Action::kOk, {}}, {testing::Answer::Action::kOk, {}}},
          &program_->mainForm().display());
      QTest::mouseClick(program_->mainForm().findChild<QPushButton*>(QStringLiteral("Button15")),
                        Qt::LeftButton);
    }
    program_->mainForm().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->mainForm()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    HistoryWindow& history = program_->history();
    QVERIFY(QTest::qWaitForWindowActive(&history));
    QCOMPARE(history.table().rowCount(), 1);
    history.table().setCurrentCell(0, 1);
    QTest::keyClick(&history.table(), Qt::Key_Return);
    QTRY_VERIFY(program_->lab().isVisible());
    QCOMPARE(program_->lab().formula().text(), U("H2O"));
  }

 private:
  std::unique_ptr<PesolabProgram> program_;
  QTemporaryDir settingsFolder_;
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiLabTest)
#include "ui_lab_test.moc"
