// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the desktop program's start-up: one window with as many
// plain push buttons as the main window has keys (74) and as many labels (its
// two, the display, the line under it), in Qt's default font and style,
// nothing else of the program: what its number of controls alone costs.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int kButtons = 74;
constexpr int kLabels = 4;
constexpr int kButtonsARow = 10;

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Plain buttons"));
  window.resize(578, 318);
  for (int i = 0; i < kLabels; ++i) {
    auto* label = new QLabel(QStringLiteral("Pesolab"), &window);
    label->setGeometry(16 + (144 * i), 16, 353 / kLabels, 41);
  }
  for (int i = 0; i < kButtons; ++i) {
    auto* button = new QPushButton(QString(QChar(u'A' + (i % 26))), &window);
    button->setGeometry(8 + ((i % kButtonsARow) * 57), 64 + ((i / kButtonsARow) * 32), 53, 28);
  }
  window.show();
  return QApplication::exec();
}
