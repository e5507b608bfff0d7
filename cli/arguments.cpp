// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "cli/option_table.h"
#include "numbers/decimal_mark.h"
#include "text/latin1.h"
#include "text/visible_text.h"

namespace pesolab {
namespace {

constexpr const char* kJobsOnlyInBatch = "--jobs só vale para o lote (FÓRMULA -)";

// The value of an option given as "--name VALUE" or "--name=VALUE", taking
// the next argument in the first form; nothing when that is missing.
std::optional<std::string_view> ValueOf(std::span<const std::string_view> args, std::size_t& i,
                                        std::string_view option) {
  if (args[i] != option) {
    return args[i].substr(option.size() + 1);
  }
  if (i + 1 == args.size()) {
    return std::nullopt;
  }
  return args[++i];
}

// A whole number of workers from 1 to kMaxBatchWorkers, in decimal digits.
std::optional<unsigned> JobsFrom(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kMaxBatchWorkers) {
    return std::nullopt;
  }
  return value;
}

std::optional<OutputFormat> FormatFrom(std::string_view name) {
  constexpr std::pair<std::string_view, OutputFormat> kFormats[] = {
      {"text", OutputFormat::kText}, {"tsv", OutputFormat::kTsv}, {"json", OutputFormat::kJson}};
  for (const auto& [formatName, format] : kFormats) {
    if (name == formatName) {
      return format;
    }
  }
  return std::nullopt;
}

ParsedArguments Error(std::string text) {
  return {std::nullopt, std::move(text)};
}

// One Latin-1 character that IsUsableDecimalMark takes.
std::optional<char> DecimalMarkFrom(std::string_view utf8) {
  const std::optional<std::string> latin1 = Utf8ToLatin1(utf8);
  if (!latin1 || latin1->size() != 1 || !IsUsableDecimalMark(latin1->front())) {
    return std::nullopt;
  }
  return latin1->front();
}

// How --show-keys writes the amount into its script, for keys to read back.
constexpr std::string_view kAnswerPrefix = "answer: ";

bool FitsAnAnswerLine(std::string_view amount) {
  return IsValidUtf8(amount) && amount.find_first_of("\r\n") == std::string_view::npos &&
         kAnswerPrefix.size() + amount.size() <= kMaxLineBytes;
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
  CliArguments result;
  std::vector<std::string_view> positional;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (optionsEnded || !arg.starts_with("-") || arg == "-") {
      positional.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (const CliOptionRow* row = FindCliOption(arg)) {
      switch (row->option) {
        case CliOption::kHelp:
          help = true;
          break;
        case CliOption::kVersion:
          version = true;
          break;
        case CliOption::kState:
          result.showState = true;
          break;
        case CliOption::kShowKeys:
          result.showKeys = true;
          break;
        case CliOption::kLineBuffered:
          result.lineBuffered = true;
          break;
        case CliOption::kFormat: {
          const std::optional<std::string_view> value = ValueOf(args, i, row->name);
          if (!value) {
            return Error("falta o formato depois de --format (text, tsv ou json)");
          }
          const std::optional<OutputFormat> format = FormatFrom(*value);
          if (!format) {
            return Error("--format pede text, tsv ou json");
          }
          result.format = *format;
          break;
        }
        case CliOption::kDecimalMark: {
          const std::optional<std::string_view> value = ValueOf(args, i, row->name);
          if (!value) {
            return Error("falta o caractere depois de --decimal-mark");
          }
          result.decimalMark = DecimalMarkFrom(*value);
          if (!result.decimalMark) {
            return Error(
                "--decimal-mark pede um único caractere Latin-1 visível que não seja espaço, "
                "algarismo, sinal (\"+\" ou \"-\") nem \"E\"");
          }
          break;
        }
        case CliOption::kJobs: {
          const std::optional<std::string_view> value = ValueOf(args, i, row->name);
          if (!value) {
            return Error("falta o número depois de --jobs");
          }
          const std::optional<unsigned> jobs = JobsFrom(*value);
          if (!jobs) {
            return Error("--jobs pede um número inteiro de 1 a " +
                         std::to_string(kMaxBatchWorkers));
          }
          result.jobs = *jobs;
          break;
        }
        case CliOption::kTable: {
          const std::optional<std::string_view> value = ValueOf(args, i, row->name);
          if (!value) {
            return Error("falta a tabela depois de --table (programa ou atual)");
          }
          result.table = MassTableNamed(*value);
          if (!result.table) {
            return Error(
                "--table pede programa (a das teclas, 58 elementos) ou atual (IUPAC, 118 "
                "elementos)");
          }
          break;
        }
      }
    } else if (arg.starts_with("--")) {
      return Error("opção desconhecida: " + VisibleText(arg));
    } else {
      positional.push_back(arg);  // a negative amount, say
    }
  }
  if (help) {
    return {result, {}};
  }
  if (version) {
    result.command = CliCommand::kVersion;
    return {result, {}};
  }
  if (positional.empty()) {
    return Error("falta o comando");
  }

  const std::string_view name = positional.front();
  const std::span<const std::string_view> operands(positional.data() + 1, positional.size() - 1);
  if (name == kKeysCommandName) {
    if (!operands.empty()) {
      return Error("keys lê o roteiro da entrada padrão e não leva argumentos");
    }
    if (result.jobs != 0) {
      return Error(kJobsOnlyInBatch);
    }
    if (result.showKeys) {
      return Error("--show-keys não vale para keys, que já lê as teclas");
    }
    if (result.table) {
      return Error("--table não vale para keys: as teclas têm os 58 elementos do programa");
    }
    result.command = CliCommand::kKeys;
    return {result, {}};
  }
  if (result.showState) {
    return Error("--state só vale para o comando keys");
  }
  for (const FormulaCommandRow& command : kFormulaCommands) {
    if (name != command.name) {
      continue;
    }
    const bool batch = !operands.empty() && operands.front() == "-";
    if (result.jobs != 0 && !batch) {
      return Error(kJobsOnlyInBatch);
    }
    result.operands.assign(operands.begin(), operands.end());
    if (TakesLabOperands(command.command)) {
      if (operands.empty() || (batch && operands.size() > 1)) {
        return Error(std::string(name) + std::string(command.takes));
      }
      if (result.showKeys) {
        return Error("--show-keys não vale para " + std::string(name));
      }
      result.command = CliCommand::kFormula;
      result.formulaCommand = command.command;
      result.formula = batch ? "-" : "";
      return {result, {}};
    }
    const std::size_t wanted = batch ? 1 : 1 + command.amountCount;
    if (operands.size() != wanted) {
      return Error(std::string(name) + std::string(command.takes));
    }
    if (batch && result.showKeys) {
      return Error("--show-keys vale para uma fórmula só; em lote, --format json traz as teclas");
    }
    if (result.showKeys && result.format != OutputFormat::kText) {
      return Error("--show-keys escreve um roteiro para keys e não vale com --format");
    }
    if (result.showKeys && command.AnswersKeyBox() && !FitsAnAnswerLine(operands[1])) {
      return Error(
          "--show-keys: a quantidade não cabe numa linha do roteiro (UTF-8 válido, sem quebras de "
          "linha, até " +
          std::to_string(kMaxLineBytes - kAnswerPrefix.size()) + " bytes)");
    }
    result.command = CliCommand::kFormula;
    result.formulaCommand = command.command;
    result.formula = operands.front();
    if (wanted > 1) {
      result.amount = operands[1];
    }
    if (wanted > 2) {
      result.volume = operands[2];
    }
    return {result, {}};
  }
  return Error("comando desconhecido: " + VisibleText(name));
}

}  // namespace pesolab
