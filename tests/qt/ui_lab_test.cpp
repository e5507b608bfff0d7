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
#include <QTableWidget>
#include <QTest>
#include <memory>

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
  void initTestCase() { ConfigureApplication(*qApp); }
  void init() {
    program_ = std::make_unique<PesolabProgram>('.');
    ShowWindow(program_->mainForm());
    QVERIFY(QTest::qWaitForWindowActive(&program_->mainForm()));
    QApplication::clipboard()->clear();
  }
  void cleanup() { program_.reset(); }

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
    QCOMPARE(tabs,
             (QStringList{U("Composição"), U("Solução"), U("Diluição"), U("Fórmula empírica")}));
    auto* table = lab.findChild<QTableWidget*>(QStringLiteral("LabCompositionTable"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), U("Sódio"));
    QCOMPARE(table->item(1, 4)->text(), U("60.6625258799"));
    QCOMPARE(ResultOf(lab, "LabCompositionResult"),
             U("Massa molar: 58.4429999999 g/mol\nFórmula de Hill: ClNa"));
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
             U("Massa molar: 249.682000000 g/mol\nFórmula de Hill: CuH10O9S"));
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
             U("Massa molar: 58.4429999999 g/mol\nQuantidade de matéria: 25 mmol\n"
               "Massa a pesar: 1.46107499999 g (1461.07499999 mg)"));
    // A unit of its own, and a refusal that names the field.
    lab.findChild<QComboBox*>(QStringLiteral("LabVolumeUnit"))->setCurrentText(U("L"));
    PressEnterIn(lab, "LabVolume");
    QCOMPARE(ResultOf(lab, "LabSolutionResult"),
             U("Massa molar: 58.4429999999 g/mol\nQuantidade de matéria: 25000 mmol\n"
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
             U("V1: 10 mL\nSolvente a acrescentar (V2 − V1): 90 mL"));
  }

  void FormulaEmpiricaAndMolecular() {
    program_->ShowLab({});
    LabWindow& lab = program_->lab();
    lab.tabs().setCurrentIndex(3);
    const char* rows[][2] = {{"C", "40.0"}, {"H", "6,7"}, {"O", "53.3"}};
    for (int i = 0; i < 3; ++i) {
      TypeInto(lab, QStringLiteral("LabElement%1").arg(i + 1).toUtf8().constData(), rows[i][0]);
      TypeInto(lab, QStringLiteral("LabElementValue%1").arg(i + 1).toUtf8().constData(),
               rows[i][1]);
    }
    TypeInto(lab, "LabEmpiricalMolarMass", "180.16");
    PressEnterIn(lab, "LabEmpiricalMolarMass");
    QCOMPARE(
        ResultOf(lab, "LabEmpiricalResult"),
        U("Razões (÷ a menor): C 1; H 1.99607351919; O 1.00035361585\nMultiplicador: 1\n"
          "Fórmula empírica: CH2O\nMassa molar da fórmula empírica: 30.0258000000 g/mol\n"
          "Fórmula molecular: C6H12O6\nMassa molar da fórmula molecular: 180.154799999 g/mol"));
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
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiLabTest)
#include "ui_lab_test.moc"
