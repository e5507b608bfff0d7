// Writes pictures of the three windows, as the program draws them, into the
// folder given as the one argument: main-window.png, credits-window.png,
// notice-window.png.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>
#include <cstdio>

#include "ui/application_setup.h"
#include "ui/program.h"

namespace {

bool Save(QWidget& window, const QDir& folder, const char* name) {
  pesolab::ShowWindow(window);
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1(name));
  const bool saved = window.grab().save(path, "PNG");
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  window.hide();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  pesolab::ConfigureApplication(application);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  pesolab::PesolabProgram program('.');
  // A formula in the display shows the display's font.
  for (const char* control : {"Button2", "Button5", "Button3"}) {
    program.mainForm().findChild<QPushButton*>(QString::fromLatin1(control))->click();
  }
  const bool saved = Save(program.mainForm(), folder, "main-window.png") &&
                     Save(program.credito(), folder, "credits-window.png") &&
                     Save(program.atent(), folder, "notice-window.png");
  return saved ? 0 : 1;
}
