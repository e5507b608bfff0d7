// Every window and control against the layout the program must reproduce:
// geometry, captions, hints, fonts, colours, frames, icons and tab order.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "ui/application_setup.h"
#include "ui/program.h"

namespace pesolab {
namespace {

const QColor kExpectSilver(192, 192, 192);
const QColor kExpectNavy(0, 0, 128);
const QColor kExpectRed(255, 0, 0);
const QColor kExpectBlack(0, 0, 0);

struct WindowRow {
  const char* control;
  const char* caption;
  QPoint outer;
  QSize client;
  bool minimize;
  bool silver;  // otherwise the button face
};

const WindowRow kWindows[] = {
    {"PesolabForm001", "Pesolab - 1.1", {28, 34}, {578, 318}, true, true},
    {"Credito", "Créditos", {23, 32}, {587, 327}, true, false},
    {"Atent", " Atenção !", {120, 88}, {427, 273}, false, false},
};

struct KeyRow {
  const char* control;
  int left, top, width, height;
  const char* caption;
  const char* hint;  // nullptr: none
  int fontPixels;
};

// The digit and function keys.
const KeyRow kCommandKeys[] = {
    {"Button4", 392, 32, 41, 33, "1", nullptr, 16},
    {"Button5", 456, 32, 41, 33, "2", nullptr, 16},
    {"Button6", 520, 32, 41, 33, "3", nullptr, 16},
    {"Button7", 392, 72, 41, 33, "4", nullptr, 16},
    {"Button8", 456, 72, 41, 33, "5", nullptr, 16},
    {"Button9", 520, 72, 41, 33, "6", nullptr, 16},
    {"Button10", 392, 112, 41, 33, "7", nullptr, 16},
    {"Button11", 456, 112, 41, 33, "8", nullptr, 16},
    {"Button12", 520, 112, 41, 33, "9", nullptr, 16},
    {"Button13", 392, 152, 41, 33, "0", nullptr, 16},
    {"Button18", 456, 152, 105, 33, "Limpar", "Use esta tecla para limpar as variáveis e o display",
     16},
    {"Button15", 392, 192, 169, 25, "Massa Molar", "Cálculo da massa molar (g/mol)", 15},
    {"Button17", 392, 224, 169, 25, "mg < >  mmol", "Conversão miligramas para milimols", 16},
    {"Button46", 392, 256, 169, 25, "mmol < > mg", "Conversão milimols para miligramas", 16},
    {"Button19", 392, 288, 81, 25, "Créditos", "Autoria deste projeto", 16},
    {"Button14", 480, 288, 81, 25, "Saída", "Clique sempre aqui para sair ", 16},
};

// The element keys: caption is the symbol, hint and accessible name the name.
const KeyRow kElementKeys[] = {
    {"Button1", 16, 72, 73, 33, "C", "Carbono", 16},
    {"Button2", 112, 72, 73, 33, "H", "Hidrogênio", 16},
    {"Button3", 200, 72, 73, 33, "O", "Oxigênio", 16},
    {"Button20", 296, 72, 73, 33, "N", "Nitrogênio", 16},
    {"Button27", 16, 112, 33, 25, "Li", "Lítio", 16},
    {"Button24", 56, 112, 33, 25, "Ca", "Cálcio", 16},
    {"Button42", 96, 112, 33, 25, "In", "Índio", 16},
    {"Button37", 136, 112, 33, 25, "As", "Arsênio", 16},
    {"Button30", 176, 112, 33, 25, "Cl", "Cloro", 16},
    {"Button59", 216, 112, 33, 25, "Cr", "Cromo", 16},
    {"Button60", 256, 112, 33, 25, "Zn", "Zinco", 16},
    {"Button48", 296, 112, 33, 25, "Pd", "Paládio", 16},
    {"Button44", 336, 112, 33, 25, "Pt", "Platina", 16},
    {"Button22", 16, 144, 33, 25, "Na", "Sódio", 16},
    {"Button41", 56, 144, 33, 25, "Sr", "Estrôncio", 16},
    {"Button33", 96, 144, 33, 25, "Si", "Silício", 16},
    {"Button38", 136, 144, 33, 25, "Sb", "Antimônio", 16},
    {"Button31", 176, 144, 33, 25, "Br", "Bromo", 16},
    {"Button55", 216, 144, 33, 25, "Mn", "Manganês", 16},
    {"Button45", 256, 144, 33, 25, "Zr", "Zircônio", 16},
    {"Button70", 296, 144, 33, 25, "Ag", "Prata", 16},
    {"Button71", 336, 144, 33, 25, "Au", "Ouro", 16},
    {"Button16", 16, 176, 33, 25, "K", "Potássio", 16},
    {"Button66", 56, 176, 33, 25, "Ba", "Bário", 16},
    {"Button34", 96, 176, 33, 25, "Ge", "Germânio", 16},
    {"Button39", 136, 176, 33, 25, "Bi", "Bismuto", 16},
    {"Button32", 176, 176, 33, 25, "I", "Iodo", 16},
    {"Button51", 216, 176, 33, 25, "Fe", "Ferro", 16},
    {"Button49", 256, 176, 33, 25, "Nb", "Nióbio", 16},
    {"Button56", 296, 176, 33, 25, "Cd", "Cádmio", 16},
    {"Button52", 336, 176, 33, 25, "Hg", "Mercúrio", 16},
    {"Button53", 16, 208, 33, 25, "Cs", "Césio", 16},
    {"Button63", 56, 208, 33, 25, "B", "Boro", 16},
    {"Button35", 96, 208, 33, 25, "Sn", "Estanho", 16},
    {"Button23", 136, 208, 33, 25, "S", "Enxofre", 16},
    {"Button77", 176, 208, 33, 25, "Sc", "Escândio", 16},
    {"Button47", 216, 208, 33, 25, "Co", "Cobalto", 16},
    {"Button40", 256, 208, 33, 25, "Mo", "Molibidênio", 16},
    {"Button65", 296, 208, 33, 25, "W", "Tungstênio", 16},
    {"Button75", 336, 208, 33, 25, "Eu", "Európio", 16},
    {"Button28", 16, 240, 33, 25, "Be", "Berílio", 16},
    {"Button64", 56, 240, 33, 25, "Al", "Alumínio", 16},
    {"Button36", 96, 240, 33, 25, "Pb", "Chumbo", 16},
    {"Button26", 136, 240, 33, 25, "Se", "Selênio", 16},
    {"Button67", 176, 240, 33, 25, "Ti", "Titânio", 16},
    {"Button43", 216, 240, 33, 25, "Ni", "Níquel", 16},
    {"Button72", 256, 240, 33, 25, "Ru", "Rutênio", 16},
    {"Button61", 296, 240, 33, 25, "Os", "Ósmio", 16},
    {"Button76", 336, 240, 33, 25, "Gd", "Gadolínio", 16},
    {"Button25", 16, 272, 33, 25, "Mg", "Magnésio", 16},
    {"Button78", 56, 272, 33, 25, "Ga", "Gálio", 16},
    {"Button21", 96, 272, 33, 25, "P", "Fósforo", 16},
    {"Button29", 136, 272, 33, 25, "F", "Flúor", 16},
    {"Button68", 176, 272, 33, 25, "V", "Vanádio", 16},
    {"Button69", 216, 272, 33, 25, "Cu", "Cobre", 16},
    {"Button73", 256, 272, 33, 25, "Rh", "Ródio", 16},
    {"Button74", 296, 272, 33, 25, "Ir", "Irídio", 16},
    {"Button57", 336, 272, 33, 25, "U", "Urânio", 16},
};

const char* const kTabOrder[] = {
    "Button1",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",  "Button7",  "Button8",
    "Button9",  "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button17",
    "Button18", "Button19", "Button20", "Button21", "Button22", "Button23", "Button16", "Button24",
    "Button25", "Button26", "Button27", "Button28", "Button29", "Button30", "Button31", "Button32",
    "Button33", "Button34", "Button35", "Button36", "Button37", "Button38", "Button39", "Button40",
    "Button41", "Button42", "Button43", "Button44", "Button45", "Button47", "Button48", "Button49",
    "Button51", "Button52", "Button53", "Button55", "Button56", "Button57", "Button59", "Button60",
    "Button61", "Button63", "Button64", "Button65", "Button66", "Button67", "Button68", "Button69",
    "Button70", "Button71", "Button72", "Button73", "Button74", "Button75", "Button76", "Button77",
    "Button78", "Button46",
};

struct LabelRow {
  const char* control;
  int left, top;
  bool heading;  // red bold serif 48 px; otherwise the window font
};

const LabelRow kCreditsLabels[] = {
    {"Label1", 368, 8, true},     {"Label2", 336, 64, false},   {"Label3", 352, 80, false},
    {"Label10", 328, 96, false},  {"Label5", 336, 112, false},  {"Label6", 384, 128, false},
    {"Label4", 416, 144, false},  {"Label11", 320, 160, false}, {"Label12", 368, 176, false},
    {"Label13", 88, 8, true},     {"Label14", 32, 64, false},   {"Label15", 32, 80, false},
    {"Label17", 24, 96, false},   {"Label18", 40, 112, false},  {"Label19", 96, 128, false},
    {"Label20", 112, 144, false}, {"Label21", 72, 160, false},  {"Label22", 80, 176, false},
    {"Label7", 208, 208, false},  {"Label8", 216, 224, false},  {"Label9", 224, 240, false},
};

struct NoticeRow {
  const char* control;
  int left, top;
  const char* text;  // nullptr: the distributor's text
};

const NoticeRow kNoticeLabels[] = {
    {"Label5", 48, 96, "Críticas e sugestões serão aceitas com muito prazer !"},
    {"Label6", 32, 112, "Favor escrever para o endereço fornecido em \"CRÉDITOS\"."},
    {"Label7", 80, 144, nullptr},
    {"Label8", 88, 160, nullptr},
    {"Label9", 168, 176, nullptr},
};

QString U(const char* text) {
  return QString::fromUtf8(text);
}

template <typename T>
T* Child(QWidget& window, const char* control) {
  return window.findChild<T*>(QString::fromLatin1(control), Qt::FindDirectChildrenOnly);
}

void CheckFont(const QFont& font, const char* family, int pixels, bool bold) {
  QCOMPARE(font.families().value(0), QString::fromLatin1(family));
  QCOMPARE(font.pixelSize(), pixels);
  QCOMPARE(font.bold(), bold);
  // A real installed font answers for the requested height.
  QCOMPARE(QFontInfo(font).pixelSize(), pixels);
}

}  // namespace

class UiLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ConfigureApplication(*qApp);
    program_ = std::make_unique<PesolabProgram>('.');
  }
  void cleanupTestCase() { program_.reset(); }

  void WindowsHaveTheirFramesPlacesAndColours() {
    QWidget* windows[] = {&program_->mainForm(), &program_->credito(), &program_->atent()};
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
      const WindowRow& row = kWindows[i];
      QWidget& window = *windows[i];
      QCOMPARE(window.objectName(), QString::fromLatin1(row.control));
      QCOMPARE(window.windowTitle(), U(row.caption));
      QVERIFY(window.isWindow());
      QVERIFY2(!window.isVisible(), "created hidden");
      QCOMPARE(window.pos(), row.outer);
      QCOMPARE(window.size(), row.client);
      QCOMPARE(window.minimumSize(), row.client);
      QCOMPARE(window.maximumSize(), row.client);
      const Qt::WindowFlags flags = window.windowFlags();
      QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
      QVERIFY(flags & Qt::WindowSystemMenuHint);
      QVERIFY(flags & Qt::WindowCloseButtonHint);
      QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), row.minimize);
      QCOMPARE(window.palette().color(QPalette::Window), row.silver ? kExpectSilver : buttonFace);
      QVERIFY(window.autoFillBackground());
      QVERIFY(!window.windowIcon().isNull());
      QCOMPARE(window.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }
    // Each window has a picture of its own, and so has the application.
    const QImage app = QApplication::windowIcon().pixmap(32, 32).toImage();
    QVERIFY(!app.isNull());
    QSet<QByteArray> pictures;
    for (QWidget* window : windows) {
      const QImage image = window->windowIcon().pixmap(32, 32).toImage();
      pictures.insert(
          QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    pictures.insert(QByteArray(reinterpret_cast<const char*>(app.constBits()), app.sizeInBytes()));
    QCOMPARE(pictures.size(), 4);
  }

  void MainWindowKeysMatchTheirRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("element");
    for (int i = 0; i < int(std::size(kCommandKeys)); ++i) {
      QTest::newRow(kCommandKeys[i].control) << i << false;
    }
    for (int i = 0; i < int(std::size(kElementKeys)); ++i) {
      QTest::newRow(kElementKeys[i].control) << i << true;
    }
  }
  void MainWindowKeysMatchTheirRows() {
    QFETCH(int, row);
    QFETCH(bool, element);
    const KeyRow& expected = element ? kElementKeys[row] : kCommandKeys[row];
    auto* key = Child<QPushButton>(program_->mainForm(), expected.control);
    QVERIFY(key != nullptr);
    QCOMPARE(key->geometry(), QRect(expected.left, expected.top, expected.width, expected.height));
    QCOMPARE(key->text(), U(expected.caption));
    QCOMPARE(key->toolTip(), expected.hint ? U(expected.hint) : QString());
    CheckFont(key->font(), "Times New Roman", expected.fontPixels, true);
    QCOMPARE(key->palette().color(QPalette::ButtonText), kExpectNavy);
    QCOMPARE(key->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!key->text().contains('&'));
    QVERIFY(key->isEnabled());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(key);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::PushButton);
    QCOMPARE(accessible->text(QAccessible::Name), U(element ? expected.hint : expected.caption));
  }

  void MainWindowHasNoOtherControls() {
    QStringList expected = {"Label1", "Label2", "Label3"};
    for (const char* control : kTabOrder) {
      expected << QString::fromLatin1(control);
    }
    QStringList found;
    for (QWidget* child :
         program_->mainForm().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      found << child->objectName();
    }
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
  }

  void DisplayIsAFixedWhiteBox() {
    auto* display = Child<QLabel>(program_->mainForm(), "Label1");
    QVERIFY(display != nullptr);
    QCOMPARE(display->geometry(), QRect(16, 16, 353, 41));
    CheckFont(display->font(), "Perpetua", 35, false);
    QCOMPARE(display->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(display->palette().color(QPalette::WindowText), kExpectBlack);
    QVERIFY(display->autoFillBackground());
    QCOMPARE(display->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(display->wordWrap());
    QCOMPARE(display->textFormat(), Qt::PlainText);
    QCOMPARE(display->text(), QString());
    QCOMPARE(display->toolTip(), QString());
    QCOMPARE(display->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Visor"));
  }

  void InstitutionLabelsSizeToTheirTextsWithHints_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("Label2") << "Label2" << QPoint(424, 0);
    QTest::newRow("Label3") << "Label3" << QPoint(480, 0);
  }
  void InstitutionLabelsSizeToTheirTextsWithHints() {
    QFETCH(QString, control);
    QFETCH(QPoint, place);
    auto* label = Child<QLabel>(program_->mainForm(), qPrintable(control));
    QVERIFY(label != nullptr);
    QCOMPARE(label->pos(), place);
    QVERIFY(!label->text().isEmpty());
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(!label->toolTip().isEmpty());
    CheckFont(label->font(), "Times New Roman", 21, true);
    QCOMPARE(label->palette().color(QPalette::WindowText), kExpectNavy);
    QVERIFY(!label->autoFillBackground());  // the window's silver shows through
  }

  void CreditsLabelsStandAtTheirPlaces_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kCreditsLabels)); ++i) {
      QTest::newRow(kCreditsLabels[i].control) << i;
    }
  }
  void CreditsLabelsStandAtTheirPlaces() {
    QFETCH(int, row);
    const LabelRow& expected = kCreditsLabels[row];
    auto* label = Child<QLabel>(program_->credito(), expected.control);
    QVERIFY(label != nullptr);
    QCOMPARE(label->pos(), QPoint(expected.left, expected.top));
    QVERIFY(!label->text().isEmpty());
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->toolTip(), QString());
    if (expected.heading) {
      CheckFont(label->font(), "Times New Roman", 48, true);
      QCOMPARE(label->palette().color(QPalette::WindowText), kExpectRed);
    } else {
      CheckFont(label->font(), "System", 13, true);
      QCOMPARE(label->palette().color(QPalette::WindowText), kExpectBlack);
    }
  }

  void NoticeLabelsStandAtTheirPlaces_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kNoticeLabels)); ++i) {
      QTest::newRow(kNoticeLabels[i].control) << i;
    }
  }
  void NoticeLabelsStandAtTheirPlaces() {
    QFETCH(int, row);
    const NoticeRow& expected = kNoticeLabels[row];
    auto* label = Child<QLabel>(program_->atent(), expected.control);
    QVERIFY(label != nullptr);
    QCOMPARE(label->pos(), QPoint(expected.left, expected.top));
    if (expected.text != nullptr) {
      QCOMPARE(label->text(), U(expected.text));
    } else {
      QVERIFY(!label->text().isEmpty());
    }
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->toolTip(), QString());
    CheckFont(label->font(), "System", 13, false);
    QCOMPARE(label->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
  }

  void NoticePointerTextHasFiftyFiveCharacters() {
    QCOMPARE(Child<QLabel>(program_->atent(), "Label6")->text().size(), 55);
  }

  void SecondaryWindowsHaveOneButtonEach_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("bold");
    QTest::newRow("credits OK") << 0 << "OK" << QRect(248, 272, 97, 33) << true;
    QTest::newRow("notice Ciente") << 1 << "Ciente" << QRect(152, 208, 105, 49) << false;
  }
  void SecondaryWindowsHaveOneButtonEach() {
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, bold);
    QWidget& form = window == 0 ? static_cast<QWidget&>(program_->credito())
                                : static_cast<QWidget&>(program_->atent());
    const auto buttons = form.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QPushButton* button = buttons.first();
    QCOMPARE(button->objectName(), QStringLiteral("Button1"));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->toolTip(), QString());
    CheckFont(button->font(), "System", 13, bold);
  }

  void TabWalksTheKeysInOrder() {
    // The Tab column of the function keys agrees with the order walked here.
    const QStringList order = [] {
      QStringList names;
      for (const char* control : kTabOrder) {
        names << QString::fromLatin1(control);
      }
      return names;
    }();
    const std::pair<const char*, int> tabColumn[] = {
        {"Button4", 3},   {"Button13", 12}, {"Button18", 16}, {"Button15", 14},
        {"Button17", 15}, {"Button46", 73}, {"Button19", 17}, {"Button14", 13}};
    for (const auto& [control, position] : tabColumn) {
      QCOMPARE(order.indexOf(QString::fromLatin1(control)), position);
    }

    TPesolabForm001& form = program_->mainForm();
    ShowWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    QStringList walked;
    for (int i = 0; i < order.size(); ++i) {
      walked << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, order);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button46"));
    form.hide();
  }

  void ApplicationLooksAsTheLayoutAsks() {
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 800);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 128));
  }

 private:
  std::unique_ptr<PesolabProgram> program_;
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiLayoutTest)
#include "ui_layout_test.moc"
