// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the desktop program's start-up time and memory: the
// smallest Qt 6 Widgets program, one label in one window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Pesolab"));
  label.setWindowTitle(QStringLiteral("Bare label"));
  label.show();
  return QApplication::exec();
}
