// SPDX-License-Identifier: GPL-3.0-or-later
// Bad text pasted into the real input box of the desktop program: longer
// than the edit line holds, beyond Latin-1, with control characters. The
// calculator must parse exactly what the edit line showed, answer with the
// message that text deserves, and never crash.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "numbers/number_text.h"
#include "qt/application_setup.h"
#include "qt/input_box.h"
#include "qt/program.h"
#include "qt/qt_text.h"

namespace pesolab {
namespace {

const char kNotNumeric[] = "Entre com valores numéricos.";
const char kNoteResult[] = "Anote a quantidade de matéria e clique OK.";

// Answers the boxes a click opens: pastes into the input box and presses OK,
// and closes each message box, recording what each showed.
class PastingAnswerer : public QObject {
 public:
  explicit PastingAnswerer(QString paste) : paste_(std::move(paste)) {
    connect(&timer_, &QTimer::timeout, this, &PastingAnswerer::Poll);
    timer_.start(5);
  }

  QString edited() const { return edited_; }
  const QStringList& messages() const { return messages_; }
  bool sawInputBox() const { return sawInputBox_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_) {
      return;
    }
    last_ = modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages_ << box->text();
      box->accept();
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    auto* edit = modal->findChild<QLineEdit*>();
    if (dialog == nullptr || edit == nullptr) {
      return;
    }
    sawInputBox_ = true;
    QGuiApplication::clipboard()->setText(paste_);
    edit->selectAll();
    edit->paste();
    edited_ = edit->text();
    dialog->accept();
  }

  QString paste_;
  QString edited_;
  QStringList messages_;
  bool sawInputBox_ = false;
  // Guarded: the next box may be built where the last one was.
  QPointer<QWidget> last_;
  QTimer timer_;
};

class UiInputBoxPasteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ConfigureApplication(*qApp); }

  void init() {
    program_ = std::make_unique<PesolabProgram>('.');
    ShowWindow(program_->mainForm());
    QVERIFY(QTest::qWaitForWindowActive(&program_->mainForm()));
  }
  void cleanup() { program_.reset(); }

  void PastedTextIsParsedAsShown_data() {
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("shown");  // what the edit line holds after the paste
    const QChar nul(u'\0');
    QTest::newRow("longer than the edit line")
        << QStringLiteral("123456789012345678") << QStringLiteral("1234567890123");
    QTest::newRow("a whole screen of digits")
        << QString(300, u'7') << QStringLiteral("7777777777777");
    QTest::newRow("euro sign") << QStringLiteral("5€") << QStringLiteral("5€");
    QTest::newRow("letters of another script")
        << QStringLiteral("一二三") << QStringLiteral("一二三");
    QTest::newRow("a pair of surrogates cut by the limit")
        << QStringLiteral("123456789012😀") << QString();
    QTest::newRow("a NUL character")
        << (QStringLiteral("1") + nul + QStringLiteral("2")) << QString();
    QTest::newRow("a tab") << QStringLiteral("1\t2") << QString();
    QTest::newRow("a line break") << QStringLiteral("12\n34") << QString();
    QTest::newRow("a Latin-1 letter") << QStringLiteral("5é") << QStringLiteral("5é");
  }

  // The edit line never holds more than 13 characters; the calculator gets
  // its text, with '?' for what is not Latin-1; the outcome is the parse's.
  void PastedTextIsParsedAsShown() {
    QFETCH(QString, paste);
    QFETCH(QString, shown);
    Click("Button2");  // H
    PastingAnswerer answerer(paste);
    Click("Button17");  // mg < >  mmol
    QVERIFY(answerer.sawInputBox());
    const QString edited = answerer.edited();
    if (!shown.isNull()) {
      QCOMPARE(edited, shown);
    }
    QVERIFY(static_cast<std::size_t>(edited.size()) <= kInputBoxMaxLength);

    const CalcState& state = program_->mainForm().calculator().state();
    const std::string latin1 = ToLatin1(edited);
    QCOMPARE(QByteArray::fromStdString(state.AmountText.str()), QByteArray::fromStdString(latin1));
    const bool parses = ValReal(latin1).position == 0;
    QVERIFY(!answerer.messages().isEmpty());
    const QString last = answerer.messages().back();
    QCOMPARE(last, QString::fromUtf8(parses ? kNoteResult : kNotNumeric));
    if (!parses) {
      QCOMPARE(program_->mainForm().display().text(), QStringLiteral("H"));
    }
  }

 private:
  void Click(const char* control) {
    auto* key = program_->mainForm().findChild<QPushButton*>(QString::fromLatin1(control));
    QVERIFY(key != nullptr);
    QTest::mouseClick(key, Qt::LeftButton);
  }

  std::unique_ptr<PesolabProgram> program_;
};

}  // namespace
}  // namespace pesolab

QTEST_MAIN(pesolab::UiInputBoxPasteTest)
#include "ui_input_box_paste_test.moc"
