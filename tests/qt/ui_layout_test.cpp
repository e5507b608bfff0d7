// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and control against the layout the program must reproduce:
// one table per window (geometry, hints, fonts, colours, frames, icons, tab
// order), and the properties every layout keeps: keys apart, controls inside
// their window, every key in the tab order once, every calculator key on one
// widget with its caption, the element grid evenly spaced.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <cstdlib>

#include <algorithm>
#include <string>
#include <string_view>

#include "calc/key_table.h"
#include "qt/application_setup.h"
#include "qt/program.h"
#include "qt/qt_text.h"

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

// The main window's keys in tab order, which is also their creation order.
// A calculator key's caption is its key table caption, an element key's hint
// and spoken name its element's name; the property checks below see to those.
struct KeyRow {
  const char* control;
  QRect box;
  int fontPixels;
  const char* caption;  // the flow keys only
  const char* hint;     // nullptr: none, or the element's name
};

const KeyRow kMainWindowKeys[] = {
    {"Button1", {16, 72, 73, 33}, 16, nullptr, nullptr},   // C
    {"Button2", {112, 72, 73, 33}, 16, nullptr, nullptr},  // H
    {"Button3", {200, 72, 73, 33}, 16, nullptr, nullptr},  // O
    {"Button4", {392, 32, 41, 33}, 16, nullptr, nullptr},
    {"Button5", {456, 32, 41, 33}, 16, nullptr, nullptr},
    {"Button6", {520, 32, 41, 33}, 16, nullptr, nullptr},
    {"Button7", {392, 72, 41, 33}, 16, nullptr, nullptr},
    {"Button8", {456, 72, 41, 33}, 16, nullptr, nullptr},
    {"Button9", {520, 72, 41, 33}, 16, nullptr, nullptr},
    {"Button10", {392, 112, 41, 33}, 16, nullptr, nullptr},
    {"Button11", {456, 112, 41, 33}, 16, nullptr, nullptr},
    {"Button12", {520, 112, 41, 33}, 16, nullptr, nullptr},
    {"Button13", {392, 152, 41, 33}, 16, nullptr, nullptr},
    {"Button14", {480, 288, 81, 25}, 16, "Saída", "Clique sempre aqui para sair "},
    {"Button15", {392, 192, 169, 25}, 15, nullptr, "Cálculo da massa molar (g/mol)"},
    {"Button17", {392, 224, 169, 25}, 16, nullptr, "Conversão miligramas para milimols"},
    {"Button18",
     {456, 152, 105, 33},
     16,
     nullptr,
     "Use esta tecla para limpar as variáveis e o display"},
    {"Button19", {392, 288, 81, 25}, 16, "Créditos", "Autoria deste projeto"},
    {"Button20", {296, 72, 73, 33}, 16, nullptr, nullptr},   // N
    {"Button21", {96, 272, 33, 25}, 16, nullptr, nullptr},   // P
    {"Button22", {16, 144, 33, 25}, 16, nullptr, nullptr},   // Na
    {"Button23", {136, 208, 33, 25}, 16, nullptr, nullptr},  // S
    {"Button16", {16, 176, 33, 25}, 16, nullptr, nullptr},   // K
    {"Button24", {56, 112, 33, 25}, 16, nullptr, nullptr},   // Ca
    {"Button25", {16, 272, 33, 25}, 16, nullptr, nullptr},   // Mg
    {"Button26", {136, 240, 33, 25}, 16, nullptr, nullptr},  // Se
    {"Button27", {16, 112, 33, 25}, 16, nullptr, nullptr},   // Li
    {"Button28", {16, 240, 33, 25}, 16, nullptr, nullptr},   // Be
    {"Button29", {136, 272, 33, 25}, 16, nullptr, nullptr},  // F
    {"Button30", {176, 112, 33, 25}, 16, nullptr, nullptr},  // Cl
    {"Button31", {176, 144, 33, 25}, 16, nullptr, nullptr},  // Br
    {"Button32", {176, 176, 33, 25}, 16, nullptr, nullptr},  // I
    {"Button33", {96, 144, 33, 25}, 16, nullptr, nullptr},   // Si
    {"Button34", {96, 176, 33, 25}, 16, nullptr, nullptr},   // Ge
    {"Button35", {96, 208, 33, 25}, 16, nullptr, nullptr},   // Sn
    {"Button36", {96, 240, 33, 25}, 16, nullptr, nullptr},   // Pb
    {"Button37", {136, 112, 33, 25}, 16, nullptr, nullptr},  // As
    {"Button38", {136, 144, 33, 25}, 16, nullptr, nullptr},  // Sb
    {"Button39", {136, 176, 33, 25}, 16, nullptr, nullptr},  // Bi
    {"Button40", {256, 208, 33, 25}, 16, nullptr, nullptr},  // Mo
    {"Button41", {56, 144, 33, 25}, 16, nullptr, nullptr},   // Sr
    {"Button42", {96, 112, 33, 25}, 16, nullptr, nullptr},   // In
    {"Button43", {216, 240, 33, 25}, 16, nullptr, nullptr},  // Ni
    {"Button44", {336, 112, 33, 25}, 16, nullptr, nullptr},  // Pt
    {"Button45", {256, 144, 33, 25}, 16, nullptr, nullptr},  // Zr
    {"Button47", {216, 208, 33, 25}, 16, nullptr, nullptr},  // Co
    {"Button48", {296, 112, 33, 25}, 16, nullptr, nullptr},  // Pd
    {"Button49", {256, 176, 33, 25}, 16, nullptr, nullptr},  // Nb
    {"Button51", {216, 176, 33, 25}, 16, nullptr, nullptr},  // Fe
    {"Button52", {336, 176, 33, 25}, 16, nullptr, nullptr},  // Hg
    {"Button53", {16, 208, 33, 25}, 16, nullptr, nullptr},   // Cs
    {"Button55", {216, 144, 33, 25}, 16, nullptr, nullptr},  // Mn
    {"Button56", {296, 176, 33, 25}, 16, nullptr, nullptr},  // Cd
    {"Button57", {336, 272, 33, 25}, 16, nullptr, nullptr},  // U
    {"Button59", {216, 112, 33, 25}, 16, nullptr, nullptr},  // Cr
    {"Button60", {256, 112, 33, 25}, 16, nullptr, nullptr},  // Zn
    {"Button61", {296, 240, 33, 25}, 16, nullptr, nullptr},  // Os
    {"Button63", {56, 208, 33, 25}, 16, nullptr, nullptr},   // B
    {"Button64", {56, 240, 33, 25}, 16, nullptr, nullptr},   // Al
    {"Button65", {296, 208, 33, 25}, 16, nullptr, nullptr},  // W
    {"Button66", {56, 176, 33, 25}, 16, nullptr, nullptr},   // Ba
    {"Button67", {176, 240, 33, 25}, 16, nullptr, nullptr},  // Ti
    {"Button68", {176, 272, 33, 25}, 16, nullptr, nullptr},  // V
    {"Button69", {216, 272, 33, 25}, 16, nullptr, nullptr},  // Cu
    {"Button70", {296, 144, 33, 25}, 16, nullptr, nullptr},  // Ag
    {"Button71", {336, 144, 33, 25}, 16, nullptr, nullptr},  // Au
    {"Button72", {256, 240, 33, 25}, 16, nullptr, nullptr},  // Ru
    {"Button73", {256, 272, 33, 25}, 16, nullptr, nullptr},  // Rh
    {"Button74", {296, 272, 33, 25}, 16, nullptr, nullptr},  // Ir
    {"Button75", {336, 208, 33, 25}, 16, nullptr, nullptr},  // Eu
    {"Button76", {336, 240, 33, 25}, 16, nullptr, nullptr},  // Gd
    {"Button77", {176, 208, 33, 25}, 16, nullptr, nullptr},  // Sc
    {"Button78", {56, 272, 33, 25}, 16, nullptr, nullptr},   // Ga
    {"Button46", {392, 256, 169, 25}, 16, nullptr, "Conversão milimols para miligramas"},
};

// Each label of the credits and notice windows is centred on the box the
// layout gives for the stored text: left + width / 2, top unchanged.
struct LabelRow {
  const char* control;
  int left, top, width;
  bool heading;  // red bold serif 48 px; otherwise the window font
};

const LabelRow kCreditsLabels[] = {
    {"Label1", 368, 8, 128, true},     {"Label2", 336, 64, 217, false},
    {"Label3", 352, 80, 175, false},   {"Label10", 328, 96, 229, false},
    {"Label5", 336, 112, 201, false},  {"Label6", 384, 128, 101, false},
    {"Label4", 416, 144, 39, false},   {"Label11", 320, 160, 246, false},
    {"Label12", 368, 176, 143, false}, {"Label13", 88, 8, 103, true},
    {"Label14", 32, 64, 224, false},   {"Label15", 32, 80, 223, false},
    {"Label17", 24, 96, 237, false},   {"Label18", 40, 112, 212, false},
    {"Label19", 96, 128, 81, false},   {"Label20", 112, 144, 39, false},
    {"Label21", 72, 160, 136, false},  {"Label22", 80, 176, 110, false},
    {"Label7", 208, 208, 180, false},  {"Label8", 216, 224, 167, false},
    {"Label9", 224, 240, 153, false},
};

struct NoticeRow {
  const char* control;
  int left, top, width;
  const char* text;  // nullptr: the distributor's text
};

const NoticeRow kNoticeLabels[] = {
    {"Label5", 48, 96, 350, "Críticas e sugestões serão aceitas com muito prazer !"},
    {"Label6", 32, 112, 384, "Favor escrever para o endereço fornecido em \"CRÉDITOS\"."},
    {"Label7", 80, 144, 259, nullptr},
    {"Label8", 88, 160, 242, nullptr},
    {"Label9", 168, 176, 79, nullptr},
};

// Whether label's text is centred on the stored box, to the half pixel that
// an odd difference of widths leaves, at the stored top.
bool CentredOnStoredBox(const QLabel& label, int left, int top, int width) {
  const int twiceCentre = 2 * label.x() + label.width();
  return label.y() == top && std::abs(twiceCentre - (2 * left + width)) <= 1;
}

QString U(const char* text) {
  return QString::fromUtf8(text);
}

const CalculatorKey* CalculatorKeyNamed(std::string_view control) {
  for (const CalculatorKey& key : CalculatorKeys()) {
    if (key.control == control) {
      return &key;
    }
  }
  return nullptr;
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
      // Drawn from SVG at the sizes of a screen scaled by 2 and more, not
      // blown up from 32 pixels.
      for (const int size : {32, 64}) {
        QCOMPARE(window.windowIcon().pixmap(QSize(size, size), 2.0).size(),
                 QSize(2 * size, 2 * size));
        QCOMPARE(QApplication::windowIcon().pixmap(QSize(size, size), 2.0).size(),
                 QSize(2 * size, 2 * size));
      }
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
    for (int i = 0; i < int(std::size(kMainWindowKeys)); ++i) {
      QTest::newRow(kMainWindowKeys[i].control) << i;
    }
  }
  void MainWindowKeysMatchTheirRows() {
    QFETCH(int, row);
    const KeyRow& expected = kMainWindowKeys[row];
    auto* key = Child<QPushButton>(program_->mainForm(), expected.control);
    QVERIFY(key != nullptr);
    QCOMPARE(key->geometry(), expected.box);
    const CalculatorKey* calculatorKey = CalculatorKeyNamed(expected.control);
    QCOMPARE(calculatorKey == nullptr, expected.caption != nullptr);
    QCOMPARE(key->text(),
             calculatorKey ? QString::fromLatin1(calculatorKey->caption) : U(expected.caption));
    const bool element = calculatorKey != nullptr && calculatorKey->kind == KeyKind::kElement;
    const QString hint = element ? ToQString(calculatorKey->element->name) : U(expected.hint);
    QCOMPARE(key->toolTip(), hint);
    CheckFont(key->font(), "Times New Roman", expected.fontPixels, true);
    QCOMPARE(key->palette().color(QPalette::ButtonText), kExpectNavy);
    QCOMPARE(key->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!key->text().contains('&'));
    QVERIFY(key->isEnabled());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(key);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::PushButton);
    QCOMPARE(accessible->text(QAccessible::Name), element ? hint : key->text());
  }

  void MainWindowHasNoOtherControls() {
    // The line under the display shows only while something is typed.
    QVERIFY(Child<QLabel>(program_->mainForm(), "PendingLine")->isHidden());
    QStringList expected = {"Label1", "Label2", "Label3", "PendingLine"};
    for (const KeyRow& row : kMainWindowKeys) {
      expected << QString::fromLatin1(row.control);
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

  void CreditsLabelsStandCentredOnTheirPlaces_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kCreditsLabels)); ++i) {
      QTest::newRow(kCreditsLabels[i].control) << i;
    }
  }
  void CreditsLabelsStandCentredOnTheirPlaces() {
    QFETCH(int, row);
    const LabelRow& expected = kCreditsLabels[row];
    auto* label = Child<QLabel>(program_->credito(), expected.control);
    QVERIFY(label != nullptr);
    QVERIFY2(CentredOnStoredBox(*label, expected.left, expected.top, expected.width),
             qPrintable(QStringLiteral("at %1, %2 wide").arg(label->x()).arg(label->width())));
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

  void NoticeLabelsStandCentredOnTheirPlaces_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kNoticeLabels)); ++i) {
      QTest::newRow(kNoticeLabels[i].control) << i;
    }
  }
  void NoticeLabelsStandCentredOnTheirPlaces() {
    QFETCH(int, row);
    const NoticeRow& expected = kNoticeLabels[row];
    auto* label = Child<QLabel>(program_->atent(), expected.control);
    QVERIFY(label != nullptr);
    QVERIFY2(CentredOnStoredBox(*label, expected.left, expected.top, expected.width),
             qPrintable(QStringLiteral("at %1, %2 wide").arg(label->x()).arg(label->width())));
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
    QStringList order;
    for (const KeyRow& row : kMainWindowKeys) {
      order << QString::fromLatin1(row.control);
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

  // Properties every window keeps whatever its table says.

  void KeysDoNotOverlap_data() { WindowColumn(); }
  void KeysDoNotOverlap() {
    QFETCH(int, window);
    const QList<QPushButton*> keys = Keys(Window(window));
    for (qsizetype i = 0; i < keys.size(); ++i) {
      for (qsizetype j = i + 1; j < keys.size(); ++j) {
        QVERIFY2(!keys[i]->geometry().intersects(keys[j]->geometry()),
                 qPrintable(keys[i]->objectName() + QLatin1Char('/') + keys[j]->objectName()));
      }
    }
  }

  void ControlsLieInsideTheClientArea_data() { WindowColumn(); }
  void ControlsLieInsideTheClientArea() {
    QFETCH(int, window);
    QWidget& form = Window(window);
    const QRect client(QPoint(0, 0), form.size());
    const auto children = form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!children.isEmpty());
    for (QWidget* child : children) {
      QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
    }
  }

  void TabOrderIsAPermutationOfTheKeys_data() { WindowColumn(); }
  void TabOrderIsAPermutationOfTheKeys() {
    QFETCH(int, window);
    QWidget& form = Window(window);
    const QList<QPushButton*> keys = Keys(form);
    // Qt's focus chain, from the first key, back to where it started.
    QList<QWidget*> chain;
    QWidget* next = keys.first();
    do {
      if (next->focusPolicy() & Qt::TabFocus) {
        chain << next;
      }
      next = next->nextInFocusChain();
    } while (next != keys.first() && chain.size() <= keys.size());
    QCOMPARE(chain.size(), keys.size());
    QCOMPARE(QSet<QWidget*>(chain.begin(), chain.end()).size(), keys.size());
    for (QPushButton* key : keys) {
      QVERIFY2(chain.contains(key), qPrintable(key->objectName()));
    }
    // The labels take no focus.
    for (QLabel* label : form.findChildren<QLabel*>()) {
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
  }

  void EveryCalculatorKeyHasOneWidgetWithItsCaption() {
    const QList<QPushButton*> keys = Keys(program_->mainForm());
    for (const CalculatorKey& calculatorKey : CalculatorKeys()) {
      const QString caption = QString::fromLatin1(calculatorKey.caption);
      QList<QPushButton*> captioned;
      for (QPushButton* key : keys) {
        if (key->text() == caption) {
          captioned << key;
        }
      }
      QCOMPARE(captioned.size(), 1);
      QCOMPARE(captioned.first()->objectName(), QString::fromLatin1(calculatorKey.control));
    }
  }

  void ElementGridStepsAreUniform() {
    // The small element keys: one size, on a lattice filled in every cell.
    QList<QRect> small;
    for (const CalculatorKey& key : CalculatorKeys()) {
      if (key.kind != KeyKind::kElement) {
        continue;
      }
      auto* widget = Child<QPushButton>(program_->mainForm(), std::string(key.control).c_str());
      QVERIFY(widget != nullptr);
      if (widget->size() == QSize(33, 25)) {
        small << widget->geometry();
      }
    }
    QCOMPARE(small.size(), 54);
    QSet<int> lefts;
    QSet<int> tops;
    for (const QRect& box : small) {
      lefts.insert(box.left());
      tops.insert(box.top());
    }
    const auto steps = [](const QSet<int>& set) {
      QList<int> sorted(set.begin(), set.end());
      std::sort(sorted.begin(), sorted.end());
      QSet<int> found;
      for (qsizetype i = 1; i < sorted.size(); ++i) {
        found.insert(sorted[i] - sorted[i - 1]);
      }
      return std::make_pair(sorted, found);
    };
    const auto [columns, columnSteps] = steps(lefts);
    const auto [rows, rowSteps] = steps(tops);
    QCOMPARE(columns.size(), 9);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(columnSteps, QSet<int>{40});
    QCOMPARE(rowSteps, QSet<int>{32});
    QCOMPARE(QPoint(columns.first(), rows.first()), QPoint(16, 112));
    // Nine columns times six rows, each box on its own cell.
    QSet<QPair<int, int>> cells;
    for (const QRect& box : small) {
      cells.insert({box.left(), box.top()});
    }
    QCOMPARE(cells.size(), 54);
  }

  void ApplicationLooksAsTheLayoutAsks() {
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 800);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 128));
  }

 private:
  static void WindowColumn() {
    QTest::addColumn<int>("window");
    QTest::newRow("main") << 0;
    QTest::newRow("credits") << 1;
    QTest::newRow("notice") << 2;
  }
  QWidget& Window(int index) {
    QWidget* windows[] = {&program_->mainForm(), &program_->credito(), &program_->atent()};
    return *windows[index];
  }
  static QList<QPushButton*> Keys(QWidget& window) {
    return window.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
  }

  std::unique_ptr<PesolabProgram> program_;
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiLayoutTest)
#include "ui_layout_test.moc"
