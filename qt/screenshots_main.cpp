// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the program's windows, as the program draws them, into
// the folder given as the one argument: main-window.png, credits-window.png,
// notice-window.png, history-window.png and one picture of each part of the
// lab: lab-composition.png, lab-solution.png, lab-dilution.png, lab-empirical.png. On a scaled
// screen (QT_SCALE_FACTOR=2) each name gets "-scale-2" before ".png".
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "frontend/result_history.h"
#include "frontend/typed_input.h"
#include "qt/application_setup.h"
#include "qt/program.h"

namespace {

// Closes every box at once and types the next amount into each input box.
class NotingPlatform final : public pesolab::Platform {
 public:
  explicit NotingPlatform(std::vector<std::string> amounts) : amounts_(std::move(amounts)) {}

  std::string_view DisplayText() const override { return display_; }
  void SetDisplayText(std::string_view text) override { display_ = text; }
  void ShowInfo(std::string_view) override {}
  void ShowError(std::string_view) override {}
  std::string AskText(std::string_view, std::string_view, std::string_view) override {
    return next_ < amounts_.size() ? amounts_[next_++] : std::string();
  }

 private:
  std::string display_;
  std::vector<std::string> amounts_;
  std::size_t next_ = 0;
};

// A few real results, computed by the calculator, into the history window.
void FillHistory(pesolab::HistoryWindow& history) {
  NotingPlatform platform({"1000", "250"});
  pesolab::ResultWatch watch(platform,
                             [&history](const pesolab::ResultRow& row) { history.Add(row); });
  pesolab::Calculator calculator(watch, '.');
  pesolab::TypedInput input(calculator, watch);
  const struct {
    const char32_t* formula;
    pesolab::KeyKind result;
  } kResults[] = {{U"H2O", pesolab::KeyKind::kMolarMass},
                  {U"NaCl", pesolab::KeyKind::kMgToMmol},
                  {U"C6H12O6", pesolab::KeyKind::kMmolToMg}};
  for (const auto& result : kResults) {
    for (const char32_t* c = result.formula; *c != U'\0'; ++c) {
      input.Type(*c);
    }
    watch.BeginKey();
    input.Press(pesolab::CommandKey(result.result));
  }
}

bool Save(QWidget& window, const QDir& folder, const QString& name);

// The lab with each part's example worked out, one picture a part.
bool SaveLab(pesolab::PesolabProgram& program, const QDir& folder,
             const std::function<QString(const char*)>& name) {
  pesolab::LabWindow& lab = program.lab();
  const auto set = [&lab](const char* field, const char* text) {
    lab.findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
  };
  const struct {
    const char* picture;
    std::vector<std::pair<const char*, const char*>> fields;
  } kParts[] = {
      {"lab-composition", {}},
      {"lab-solution", {{"LabConcentration", "0.1"}, {"LabVolume", "250"}}},
      {"lab-dilution", {{"LabC1", "1"}, {"LabC2", "0.1"}, {"LabV2", "100"}}},
      {"lab-empirical",
       {{"LabElement1", "C"},
        {"LabValue1", "40.0"},
        {"LabElement2", "H"},
        {"LabValue2", "6.7"},
        {"LabElement3", "O"},
        {"LabValue3", "53.3"},
        {"LabMolarMass", "180.16"}}},
  };
  lab.Open(QStringLiteral("NaCl"));
  for (int part = 0; part < lab.tabs().count(); ++part) {
    lab.tabs().setCurrentIndex(part);
    for (const auto& [field, text] : kParts[part].fields) {
      set(field, text);
    }
    lab.Calculate();
    if (!Save(lab, folder, name(kParts[part].picture))) {
      return false;
    }
  }
  return true;
}

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  pesolab::ShowWindow(window);
  QApplication::processEvents();
  const QString path = folder.filePath(name);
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
  const qreal scale = application.devicePixelRatio();
  const QString suffix =
      scale == 1.0 ? QString() : QStringLiteral("-scale-") + QString::number(scale);
  auto name = [&suffix](const char* base) {
    return QString::fromLatin1(base) + suffix + QStringLiteral(".png");
  };

  pesolab::PesolabProgram program('.');
  // A formula in the display shows the display's font.
  for (const char* control : {"Button2", "Button5", "Button3"}) {
    program.mainForm().findChild<QPushButton*>(QString::fromLatin1(control))->click();
  }
  FillHistory(program.history());
  const bool saved = Save(program.mainForm(), folder, name("main-window")) &&
                     Save(program.credito(), folder, name("credits-window")) &&
                     Save(program.atent(), folder, name("notice-window")) &&
                     Save(program.history(), folder, name("history-window")) &&
                     SaveLab(program, folder, name);
  return saved ? 0 : 1;
}
