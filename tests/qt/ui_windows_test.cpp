// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of our own on a small screen (1024 x 768, the offscreen
// platform configured so): the history opens where it fits, wholly on the
// screen, also after the main window was moved to the right edge; Ctrl+H
// brings it back from minimized; Escape closes the credits window as "OK".
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

#include "qt/application_setup.h"
#include "qt/program.h"
#include "qt/show_window.h"

namespace pesolab {

class UiWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ConfigureApplication(*qApp);
    QCOMPARE(QApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
  }

  void init() {
    program_ = std::make_unique<PesolabProgram>('.');
    ShowWindow(main());
    QVERIFY(QTest::qWaitForWindowActive(&main()));
  }
  void cleanup() { program_.reset(); }

  void TheHistoryOpensWhollyOnTheScreen_data() {
    QTest::addColumn<int>("mainLeft");
    QTest::newRow("main at its place") << -1;
    QTest::newRow("main at the right edge") << 1024 - 590;
  }
  void TheHistoryOpensWhollyOnTheScreen() {
    QFETCH(int, mainLeft);
    if (mainLeft >= 0) {
      main().move(mainLeft, main().y());
      QTRY_COMPARE(main().frameGeometry().x(), mainLeft);
    }
    OpenHistory();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY2(screen.contains(program_->history().frameGeometry()),
                 qPrintable(QStringLiteral("history at %1,%2 %3x%4")
                                .arg(program_->history().frameGeometry().x())
                                .arg(program_->history().frameGeometry().y())
                                .arg(program_->history().frameGeometry().width())
                                .arg(program_->history().frameGeometry().height())));
  }

  void CtrlHBringsBackAMinimizedHistory() {
    OpenHistory();
    program_->history().showMinimized();
    QTRY_VERIFY(program_->history().isMinimized());
    ShowWindow(main());
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    OpenHistory();
    QTRY_VERIFY(!program_->history().isMinimized());
    QVERIFY(program_->history().isVisible());
  }

  void EscapeClosesTheCreditsWindowAsOkDoes() {
    QTest::mouseClick(main().findChild<QWidget*>(QStringLiteral("Button19")), Qt::LeftButton);
    QTRY_VERIFY(program_->credito().isVisible());
    ShowWindow(program_->credito());
    QVERIFY(QTest::qWaitForWindowActive(&program_->credito()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!program_->credito().isVisible());
    QTRY_VERIFY(main().isVisible());
  }

 private:
  void OpenHistory() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY(program_->history().isVisible());
  }

  TPesolabForm001& main() { return program_->mainForm(); }

  std::unique_ptr<PesolabProgram> program_;
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiWindowsTest)
#include "ui_windows_test.moc"
