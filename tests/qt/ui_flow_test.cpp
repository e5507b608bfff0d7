// SPDX-License-Identifier: GPL-3.0-or-later
// The moves between the three windows and the end of the run, through the
// real event loop: "Créditos"/"OK", "Saída"/"Ciente", frame closes, Enter.
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "modal_answerer.h"
#include "qt/application_setup.h"
#include "qt/program.h"

namespace pesolab {
namespace {

enum class Step {
  kCredits,       // "Créditos" on the main window
  kOk,            // "OK" on the credits window
  kCloseCredits,  // the credits window's frame
  kExit,          // "Saída" on the main window
  kCiente,        // "Ciente" on the notice window
  kCloseNotice,   // the notice window's frame
  kCloseMain,     // the main window's frame
  kEnter,         // Enter on whatever holds the focus
  kQuit,          // a close request to the application as a whole
};

struct FlowCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<const char*> visibleAfter;  // the one visible window after each step, "" for none
  bool ends;                              // the event loop returned
};

const std::vector<FlowCase>& Cases() {
  static const std::vector<FlowCase> cases = {
      {"Saída then Ciente ends", {Step::kExit, Step::kCiente}, {"Atent", ""}, true},
      {"Enter in a fresh notice window ends", {Step::kExit, Step::kEnter}, {"Atent", ""}, true},
      {"closing the notice window ends", {Step::kExit, Step::kCloseNotice}, {"Atent", ""}, true},
      {"closing the main window ends at once", {Step::kCloseMain}, {""}, true},
      {"credits and back, then out",
       {Step::kCredits, Step::kOk, Step::kExit, Step::kCiente},
       {"Credito", "PesolabForm001", "Atent", ""},
       true},
      {"Enter in a fresh credits window returns",
       {Step::kCredits, Step::kEnter, Step::kCloseMain},
       {"Credito", "PesolabForm001", ""},
       true},
      {"closing the credits window returns",
       {Step::kCredits, Step::kCloseCredits},
       {"Credito", "PesolabForm001"},
       false},
      {"closing the application from the credits window ends",
       {Step::kCredits, Step::kQuit},
       {"Credito", ""},
       true},
      {"closing the application from the notice window ends",
       {Step::kExit, Step::kQuit},
       {"Atent", ""},
       true},
      {"credits twice",
       {Step::kCredits, Step::kOk, Step::kCredits},
       {"Credito", "PesolabForm001", "Credito"},
       false},
  };
  return cases;
}

QPushButton* Button(QWidget& window, const char* control) {
  return window.findChild<QPushButton*>(QString::fromLatin1(control));
}

}  // namespace

class UiFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ConfigureApplication(*qApp); }

  void WindowsFollowTheFlow_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Cases().size()); ++i) {
      QTest::newRow(Cases()[i].name) << i;
    }
  }
  void WindowsFollowTheFlow() {
    QFETCH(int, index);
    const FlowCase& test = Cases()[index];
    PesolabProgram program('.');
    QStringList visible;
    bool stoppedFromOutside = false;

    QTimer script;
    script.setSingleShot(true);
    connect(&script, &QTimer::timeout, [&] {
      for (const Step step : test.steps) {
        Perform(program, step);
        visible << VisibleWindows(program).join(QLatin1Char(','));
      }
      // A run that must go on is stopped from outside once its end would have come.
      QTimer::singleShot(200, &script, [&] {
        stoppedFromOutside = true;
        QCoreApplication::exit(0);
      });
    });
    script.start(0);
    const int exitCode = program.Run();

    QStringList expected;
    for (const char* name : test.visibleAfter) {
      expected << QString::fromLatin1(name);
    }
    QCOMPARE(visible, expected);
    QCOMPARE(exitCode, 0);
    QCOMPARE(stoppedFromOutside, !test.ends);
  }

  void CreditsVisitKeepsTheFormulaAndFocus() {
    PesolabProgram program('.');
    TPesolabForm001& form = program.mainForm();
    ShowWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const char* key : {"Button2", "Button5"}) {
      QTest::mouseClick(Button(form, key), Qt::LeftButton);
    }
    const CalcState before = form.calculator().state();
    QTest::mouseClick(Button(form, "Button19"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&program.credito()));
    QCOMPARE(QApplication::focusWidget(), Button(program.credito(), "Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!program.credito().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.pos(), QPoint(28, 34));
    QCOMPARE(form.display().text(), QStringLiteral("H2"));
    QVERIFY(form.calculator().state() == before);
    QCOMPARE(QApplication::focusWidget(), Button(form, "Button19"));

    // The formula keyed before the visit is finished after it.
    testing::ModalAnswerer answerer({{}, {}}, &form.display());
    QTest::mouseClick(Button(form, "Button3"), Qt::LeftButton);
    QTest::mouseClick(Button(form, "Button15"), Qt::LeftButton);
    QCOMPARE(int(answerer.seen().size()), 2);
    QCOMPARE(answerer.seen()[1].display, QStringLiteral("18.0148000000 g/mol"));
  }

  // Each window hides itself and says where to go; none needs another window.
  void WindowsAskToMoveOnBySignal_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");  // empty: a close through the frame
    QTest::newRow("Créditos") << 0 << "Button19";
    QTest::newRow("Saída") << 1 << "Button14";
    QTest::newRow("OK") << 2 << "Button1";
    QTest::newRow("credits frame close") << 2 << "";
    QTest::newRow("Ciente") << 3 << "Button1";
    QTest::newRow("notice frame close") << 3 << "";
  }
  void WindowsAskToMoveOnBySignal() {
    QFETCH(int, window);
    QFETCH(QString, control);
    const TextCatalog texts = TextCatalog::FromResource();
    std::unique_ptr<QWidget> form;
    std::unique_ptr<QSignalSpy> spy;
    if (window < 2) {
      auto main = std::make_unique<TPesolabForm001>(texts, '.');
      spy = window == 0
                ? std::make_unique<QSignalSpy>(main.get(), &TPesolabForm001::creditsRequested)
                : std::make_unique<QSignalSpy>(main.get(), &TPesolabForm001::exitRequested);
      form = std::move(main);
    } else if (window == 2) {
      auto credits = std::make_unique<TCredito>(texts);
      spy = std::make_unique<QSignalSpy>(credits.get(), &TCredito::backRequested);
      form = std::move(credits);
    } else {
      auto notice = std::make_unique<TAtent>(texts);
      spy = std::make_unique<QSignalSpy>(notice.get(), &TAtent::exitRequested);
      form = std::move(notice);
    }
    ShowWindow(*form);
    if (control.isEmpty()) {
      QVERIFY(form->close());
    } else {
      QTest::mouseClick(Button(*form, qPrintable(control)), Qt::LeftButton);
    }
    QCOMPARE(spy->count(), 1);
    QVERIFY(!form->isVisible());
  }

  // Start-up builds the main window only; each of the other two is made when
  // first shown, once: a second visit shows the same window.
  void CreditsAndNoticeWindowsAreMadeOnFirstUse() {
    PesolabProgram program('.');
    const auto count = [](const char* className) {
      int found = 0;
      for (QWidget* window : QApplication::topLevelWidgets()) {
        found += window->inherits(className) ? 1 : 0;
      }
      return found;
    };
    QVERIFY(!program.creditsCreated());
    QVERIFY(!program.noticeCreated());
    QCOMPARE(count("pesolab::TCredito") + count("pesolab::TAtent"), 0);

    ShowWindow(program.mainForm());
    QTest::mouseClick(Button(program.mainForm(), "Button19"), Qt::LeftButton);
    QVERIFY(program.creditsCreated());
    QVERIFY(!program.noticeCreated());
    QWidget* const credits = &program.credito();
    QVERIFY(credits->isVisible());
    QTest::mouseClick(Button(program.credito(), "Button1"), Qt::LeftButton);
    QVERIFY(program.mainForm().isVisible());
    QTest::mouseClick(Button(program.mainForm(), "Button19"), Qt::LeftButton);
    QCOMPARE(&program.credito(), credits);
    QCOMPARE(count("pesolab::TCredito"), 1);
    QTest::mouseClick(Button(program.credito(), "Button1"), Qt::LeftButton);

    QTest::mouseClick(Button(program.mainForm(), "Button14"), Qt::LeftButton);
    QVERIFY(program.noticeCreated());
    QVERIFY(program.atent().isVisible());
    QVERIFY(!program.mainForm().isVisible());
    QCOMPARE(count("pesolab::TAtent"), 1);
  }

  void MovedWindowKeepsItsPlace() {
    PesolabProgram program('.');
    ShowWindow(program.mainForm());
    QTest::mouseClick(Button(program.mainForm(), "Button19"), Qt::LeftButton);
    program.credito().move(200, 150);
    QTest::mouseClick(Button(program.credito(), "Button1"), Qt::LeftButton);
    QTest::mouseClick(Button(program.mainForm(), "Button19"), Qt::LeftButton);
    QCOMPARE(program.credito().pos(), QPoint(200, 150));
  }

 private:
  static QStringList VisibleWindows(PesolabProgram& program) {
    QStringList names;
    for (QWidget* window :
         {static_cast<QWidget*>(&program.mainForm()), static_cast<QWidget*>(&program.credito()),
          static_cast<QWidget*>(&program.atent())}) {
      if (window->isVisible()) {
        names << window->objectName();
      }
    }
    return names;
  }

  static void Perform(PesolabProgram& program, Step step) {
    switch (step) {
      case Step::kCredits:
        QTest::mouseClick(Button(program.mainForm(), "Button19"), Qt::LeftButton);
        break;
      case Step::kOk:
        QTest::mouseClick(Button(program.credito(), "Button1"), Qt::LeftButton);
        break;
      case Step::kCloseCredits:
        program.credito().close();
        break;
      case Step::kExit:
        QTest::mouseClick(Button(program.mainForm(), "Button14"), Qt::LeftButton);
        break;
      case Step::kCiente:
        QTest::mouseClick(Button(program.atent(), "Button1"), Qt::LeftButton);
        break;
      case Step::kCloseNotice:
        program.atent().close();
        break;
      case Step::kCloseMain:
        program.mainForm().close();
        break;
      case Step::kQuit:
        QCoreApplication::quit();
        QCoreApplication::processEvents();
        break;
      case Step::kEnter: {
        const QStringList visible = VisibleWindows(program);
        QCOMPARE(visible.size(), 1);
        QWidget* window = nullptr;
        for (QWidget* candidate :
             {static_cast<QWidget*>(&program.mainForm()), static_cast<QWidget*>(&program.credito()),
              static_cast<QWidget*>(&program.atent())}) {
          if (candidate->objectName() == visible.first()) {
            window = candidate;
          }
        }
        QVERIFY(QTest::qWaitForWindowActive(window));
        // A freshly shown window gives the focus to its first button.
        QVERIFY(window->focusWidget() != nullptr);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        break;
      }
    }
  }
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiFlowTest)
#include "ui_flow_test.moc"
