// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program settles at start: --version and --help answered
// without a window, the menu entry the application names, and the boxes'
// sans-serif family.
#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qt/application_setup.h"
#include "qt/fonts.h"
#include "qt/input_box.h"
#include "qt/start_checks.h"

namespace pesolab {

class UiStartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ConfigureApplication(*qApp); }

  void CommandLineAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");   // -1: not answered, the program starts
    QTest::addColumn<QString>("start");  // what the answer starts with
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "pesolab " PESOLAB_VERSION "\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: pesolab";
    QTest::newRow("after a Qt option")
        << QStringList{"-platform", "offscreen", "--version"} << 0 << "pesolab ";
    QTest::newRow("none") << QStringList{} << -1 << "";
    QTest::newRow("Qt's own options") << QStringList{"-platform", "offscreen"} << -1 << "";
    QTest::newRow("a look-alike") << QStringList{"--versions"} << -1 << "";
  }
  void CommandLineAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, start);
    std::vector<std::string> words{"pesolab"};
    for (const QString& argument : arguments) {
      words.push_back(argument.toStdString());
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    std::ostringstream out;
    const std::optional<int> answered = AnswerCommandLine(argv, out);
    QCOMPARE(answered.value_or(-1), exitCode);
    QVERIFY2(QString::fromStdString(out.str()).startsWith(start), out.str().c_str());
    if (!answered) {
      QVERIFY(out.str().empty());
    }
  }

  void HelpIsPortugueseAndNamesTheCommandLineProgram() {
    std::string help = "--help";
    std::vector<char*> argv{help.data(), help.data()};
    std::ostringstream out;
    AnswerCommandLine(argv, out);
    const QString text = QString::fromStdString(out.str());
    QVERIFY(text.contains(QStringLiteral("pesolab-cli")));
    QVERIFY(text.contains(QStringLiteral("opções")));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
  }

  void ApplicationNamesItsMenuEntry() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.pesolab.Pesolab"));
  }

  // A key's face drawn once for every key of its look gives the pixels the
  // style itself draws, in each state a key shows.
  void KeyFacesLookAsTheStyleDrawsThem_data() {
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("focused");
    QTest::newRow("up") << false << false;
    QTest::newRow("down") << true << false;
    QTest::newRow("focused") << false << true;
  }
  void KeyFacesLookAsTheStyleDrawsThem() {
    QFETCH(bool, down);
    QFETCH(bool, focused);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(palette);
    const auto* program = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(program != nullptr);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(program->baseStyle()->name()));
    QVERIFY(plain != nullptr);
    std::vector<QImage> faces;
    for (int i = 0; i < 3; ++i) {
      auto* key = new QPushButton(QStringLiteral("Na"), &window);
      key->setGeometry(10 + 50 * i, 10, 41, 33);
      key->setDown(down);
      if (i == 2) {
        key->setStyle(plain.get());  // the style's own drawing
      }
      if (focused) {
        key->setFocus();
      }
      faces.push_back(key->grab().toImage());
    }
    QCOMPARE(faces[0], faces[1]);  // the second from the kept face
    QCOMPARE(faces[0], faces[2]);
  }

  // Every text of a box is drawn in the named sans-serif family.
  void BoxesUseTheSansSerifFamily() {
    QMessageBox message(QMessageBox::Information, "Information", "Anote o resultado e clique OK.",
                        QMessageBox::Ok);
    InputBox input(nullptr, "Pesolab-1.1", "Entre com a massa, em miligramas. ", "");
    for (QWidget* box : {static_cast<QWidget*>(&message), static_cast<QWidget*>(&input)}) {
      box->ensurePolished();  // as when shown
      int texts = 0;
      for (const QWidget* part : box->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(part);
        const auto* button = qobject_cast<const QAbstractButton*>(part);
        if ((label == nullptr || label->text().isEmpty()) &&
            (button == nullptr || button->text().isEmpty())) {
          continue;
        }
        ++texts;
        QVERIFY2(QFontInfo(part->font()).family() == QString::fromLatin1(kBoxFamily),
                 qPrintable(part->objectName() + QStringLiteral(": ") +
                            QFontInfo(part->font()).family()));
      }
      QVERIFY(texts >= 2);  // the text and a button at least
    }
  }
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiStartTest)
#include "ui_start_test.moc"
