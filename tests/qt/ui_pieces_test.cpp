// SPDX-License-Identifier: GPL-3.0-or-later
// The small rules at the Qt boundary: the application title, the Latin-1
// crossing, the replaceable texts file and the icons drawn from SVG.
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "qt/application_title.h"
#include "qt/qt_text.h"
#include "qt/svg_icon.h"
#include "qt/text_catalog.h"

namespace pesolab {

class UiPiecesTest : public QObject {
  Q_OBJECT

 private slots:
  void ApplicationTitleFollowsTheFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("build output") << "/work/build/qt/pesolab"
                                  << "Pesolab";
    QTest::newRow("upper case with extension") << "C:/APPS/PESOLAB.EXE"
                                               << "Pesolab";
    QTest::newRow("mixed case") << "pEsOlAb"
                                << "Pesolab";
    QTest::newRow("only the last extension goes") << "/opt/pesolab.v1.bin"
                                                  << "Pesolab.v1";
    QTest::newRow("one letter") << "/x/p"
                                << "P";
    QTest::newRow("nothing") << ""
                             << "";
  }
  void ApplicationTitleFollowsTheFileName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  void TypedTextCrossesToLatin1_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("latin1");
    QTest::newRow("ascii") << "1.5E3" << QByteArray("1.5E3");
    QTest::newRow("accented letters keep their byte")
        << QString::fromUtf8("Índio é") << QByteArray("\xCDndio \xE9");
    QTest::newRow("euro sign is not Latin-1") << QString::fromUtf8("2€") << QByteArray("2?");
    QTest::newRow("CJK") << QString::fromUtf8("中5") << QByteArray("?5");
    QTest::newRow("a surrogate pair is one character")
        << QString::fromUtf8("1😀2") << QByteArray("1?2");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::newRow("empty") << QString() << QByteArray();
  }
  void TypedTextCrossesToLatin1() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, latin1);
    QCOMPARE(QByteArray::fromStdString(ToLatin1(typed)), latin1);
  }

  void CoreTextShowsItsAccents() {
    QCOMPARE(ToQString("Cl\xEDque no s\xEDmbolo do elemento."),
             QString::fromUtf8("Clíque no símbolo do elemento."));
    const std::string all = [] {
      std::string s;
      for (int c = 1; c < 256; ++c) {
        s.push_back(static_cast<char>(c));
      }
      return s;
    }();
    QCOMPARE(ToLatin1(ToQString(all)), all);
  }

  void CatalogParsesKeyValueLines_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "a = b"
                           << "a"
                           << "b";
    QTest::newRow("blanks around dropped") << "  a   =   b c  "
                                           << "a"
                                           << "b c";
    QTest::newRow("value keeps further equals") << "url = x=1&y=2"
                                                << "url"
                                                << "x=1&y=2";
    QTest::newRow("comment skipped") << "# a = b\na = c"
                                     << "a"
                                     << "c";
    QTest::newRow("later line wins") << "a = 1\na = 2"
                                     << "a"
                                     << "2";
    QTest::newRow("windows line ends") << "a = 1\r\nb = 2\r\n"
                                       << "a"
                                       << "1";
    QTest::newRow("accents") << QString::fromUtf8("k = País") << "k" << QString::fromUtf8("País");
    QTest::newRow("no equals sign is no entry") << "a b"
                                                << "a b"
                                                << "";
    QTest::newRow("empty key is no entry") << "= x"
                                           << ""
                                           << "";
    QTest::newRow("missing key") << "a = b"
                                 << "z"
                                 << "";
  }
  void CatalogParsesKeyValueLines() {
    QFETCH(QString, content);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(TextCatalog::Parse(content).Text(key), text);
  }

  void ShippedCatalogHoldsEveryTextTheWindowsAskFor() {
    const TextCatalog catalog = TextCatalog::FromResource();
    QStringList keys = {"main.Label2",   "main.Label2.hint", "main.Label3",  "main.Label3.hint",
                        "notice.Label7", "notice.Label8",    "notice.Label9"};
    for (const char* label :
         {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",
          "Label8",  "Label9",  "Label10", "Label11", "Label12", "Label13", "Label14",
          "Label15", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22"}) {
      keys << QStringLiteral("credits.") + QLatin1String(label);
    }
    for (const QString& key : keys) {
      QVERIFY2(!catalog.Text(key).isEmpty(), qPrintable(key));
      // The program shows Latin-1 only.
      QCOMPARE(ToQString(ToLatin1(catalog.Text(key))), catalog.Text(key));
    }
    QVERIFY(catalog.Text("credits.Label12").contains("example.org"));
    QVERIFY(catalog.Text("credits.Label22").contains("example.org"));
  }

  void MissingResourceGivesAnEmptyCatalog() {
    QVERIFY(!TextCatalog::FromResource(":/no-such-file.txt").Has("main.Label2"));
  }

  // Each size is drawn only when first asked for, and gives what the icon
  // with every size drawn at once gives, for any size and mode.
  void SvgIconsGiveThePicturesOfEverySizeDrawnAtOnce() {
    const QString path = QStringLiteral(":/icons/main-window.svg");
    const QIcon icon = SvgIcon(path);
    QVERIFY(!icon.isNull());
    QSvgRenderer renderer(path);
    QIcon everySize;
    for (const int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
      QPixmap pixmap(size, size);
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      renderer.render(&painter);
      painter.end();
      everySize.addPixmap(pixmap);
    }
    // The window system is sent every offered size when a window is mapped.
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(24, 24), QSize(32, 32),
                                                  QSize(48, 48), QSize(64, 64)}));
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256, 300}) {
      QCOMPARE(icon.pixmap(size, size).toImage(), everySize.pixmap(size, size).toImage());
      QCOMPARE(icon.actualSize(QSize(size, size)), everySize.actualSize(QSize(size, size)));
    }
    // A screen scaled by 2 gets the SVG drawn at twice the size, any size.
    for (const int size : {16, 20, 32, 64, 128}) {
      QPixmap direct(2 * size, 2 * size);
      direct.fill(Qt::transparent);
      QPainter painter(&direct);
      renderer.render(&painter);
      painter.end();
      direct.setDevicePixelRatio(2.0);
      const QPixmap scaled = icon.pixmap(QSize(size, size), 2.0);
      QCOMPARE(scaled.size(), direct.size());
      QCOMPARE(scaled.toImage(), direct.toImage());
    }
    QCOMPARE(icon.pixmap(32, 32, QIcon::Disabled).toImage(),
             everySize.pixmap(32, 32, QIcon::Disabled).toImage());
    QVERIFY(SvgIcon(QStringLiteral(":/no-such-icon.svg")).isNull());
  }
};

}  // namespace pesolab

QTEST_MAIN(pesolab::UiPiecesTest)
#include "ui_pieces_test.moc"
