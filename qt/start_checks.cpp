// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/start_checks.h"

#include <QFont>
#include <QFontInfo>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "frontend/program_usage.h"
#include "frontend/window_layouts.h"
#include "qt/fonts.h"

namespace pesolab {
namespace {

constexpr std::string_view kToolkitHelp =
    "As opções do Qt (por exemplo -platform) também são aceitas.\n";

constexpr std::string_view kNoDisplay =
    "pesolab: não há tela onde mostrar a janela (nenhum display utilizável foi encontrado).\n"
    "pesolab: o pesolab-cli faz as mesmas contas sem tela; veja pesolab-cli --help.\n";

constexpr std::string_view kNoFont =
    "pesolab: nenhuma fonte instalada; as legendas ficam em branco. "
    "Instale o pacote fonts-liberation2.\n";

// While the application is made, the only fatal message is the toolkit's
// "no platform could be initialised", and its warnings on the way there are
// about finding a display (naming packages and plugins that are not the
// problem): they are left out unless QT_DEBUG_PLUGINS asks for them.
void StartMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
  }
  if (type == QtFatalMsg) {
    std::fwrite(kNoDisplay.data(), 1, kNoDisplay.size(), stderr);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitCode);
  }
}

}  // namespace

std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::ostream& out) {
  const std::span<char* const> words = arguments.subspan(arguments.empty() ? 0 : 1);
  const std::vector<std::string_view> args(words.begin(), words.end());
  const std::optional<std::string> answer = ProgramUsageAnswer(args, PESOLAB_VERSION, kToolkitHelp);
  if (!answer) {
    return std::nullopt;
  }
  out << *answer;
  return 0;
}

NoDisplayGuard::NoDisplayGuard() {
  qInstallMessageHandler(StartMessageHandler);
}

NoDisplayGuard::~NoDisplayGuard() {
  Release();
}

void NoDisplayGuard::Release() {
  if (held_) {
    qInstallMessageHandler(nullptr);
    held_ = false;
  }
}

void WarnWhenNoFont(std::ostream& out) {
  // The font database still lists fontconfig's generic names when there is
  // no font behind them; a font then matches nothing. Asked of the keys'
  // font, which the first paint loads anyway: the toolkit's default font,
  // which the main window never draws, stays unloaded (a face less to open
  // and keep before the window shows).
  if (QFontInfo(MakeFont(MainWindowLayout().keys.front().font)).family().isEmpty()) {
    out << kNoFont;
  }
}

}  // namespace pesolab
