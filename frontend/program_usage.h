// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program answers to --version and --help, on every system,
// without opening a window (UTF-8). A face adds what is its own (the Qt
// program's toolkit options) after the help.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pesolab {

inline constexpr std::string_view kProgramHelp =
    "Uso: pesolab [--help | --version]\n"
    "Abre a calculadora de massa molar: teclas de elemento dispostas como uma\n"
    "pequena tabela periódica, teclas de algarismo e um visor.\n"
    "As mesmas contas sem janela, na linha de comando: pesolab-cli --help.\n";

// The answer when --version or --help is among args (without the program's
// name): "pesolab VERSION\n", or the help followed by extraHelp.
std::optional<std::string> ProgramUsageAnswer(std::span<const std::string_view> args,
                                              std::string_view version,
                                              std::string_view extraHelp = {});

}  // namespace pesolab
