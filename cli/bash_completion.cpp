// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bash_completion.h"

#include <string_view>

#include "cli/cli_contract.h"
#include "cli/option_table.h"
#include "frontend/lab_quantity.h"

namespace pesolab {
namespace {

// The options taken at place, blank-separated, in the table's order.
std::string OptionsAt(OptionPlace place) {
  std::string names;
  for (const CliOptionRow& row : kCliOptions) {
    if ((row.places & place) != 0) {
      names += names.empty() ? "" : " ";
      names += row.name;
    }
  }
  return names;
}

std::string ValueWords(const CliOptionRow& row) {
  if (row.value != OptionValue::kWorkerCount) {
    return std::string(row.values);
  }
  std::string counts;
  for (unsigned count = 1; count <= kMaxBatchWorkers; ++count) {
    counts += (count == 1 ? "" : " ") + std::to_string(count);
  }
  return counts;
}

// The commands of a kind, as a case pattern: "mass|mg-to-mmol".
std::string CommandPattern(OptionPlace place) {
  std::string pattern;
  for (const FormulaCommandRow& command : kFormulaCommands) {
    if (PlaceAfter(command.command) == place) {
      pattern += pattern.empty() ? "" : "|";
      pattern += command.name;
    }
  }
  return pattern;
}

// The commands whose amounts carry a unit: a concentration or a volume.
std::string UnitCommandPattern() {
  return std::string(RowOf(FormulaCommand::kSolution).name) + "|" +
         std::string(RowOf(FormulaCommand::kDilution).name);
}

std::string UnitWords() {
  std::string units;
  for (const LabUnitInfo& unit : LabUnits()) {
    units += units.empty() ? "" : " ";
    units += unit.ascii;
  }
  return units;
}

}  // namespace

std::string BashCompletionScript() {
  std::string commands;
  for (const FormulaCommandRow& command : kFormulaCommands) {
    commands += std::string(command.name) + " ";
  }
  commands += kKeysCommandName;

  std::string script =
      "# SPDX-License-Identifier: GPL-3.0-or-later\n"
      "# bash completion for pesolab-cli: its commands and options. Written by the\n"
      "# build from the program's own table of options (cli/option_table.h).\n"
      "_pesolab_cli() {\n"
      "  local current=${COMP_WORDS[COMP_CWORD]}\n"
      "  local previous=${COMP_WORDS[COMP_CWORD - 1]}\n"
      "  local commands=\"" +
      commands +
      "\"\n"
      "  case $previous in\n";
  for (const CliOptionRow& row : kCliOptions) {
    if (row.value != OptionValue::kNone) {
      script += "    " + std::string(row.name) + ")\n      COMPREPLY=($(compgen -W \"" +
                ValueWords(row) + "\" -- \"$current\"))\n      return\n      ;;\n";
    }
  }
  script +=
      "  esac\n"
      "  local word command=\"\"\n"
      "  for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n"
      "    if [[ \" $commands \" == *\" $word \"* ]]; then\n"
      "      command=$word\n"
      "    fi\n"
      "  done\n"
      "  local options\n"
      "  case $command in\n"
      "    \"\") options=\"" +
      OptionsAt(kBeforeCommand) + "\" ;;\n    " + std::string(kKeysCommandName) + ") options=\"" +
      OptionsAt(kAfterKeys) + "\" ;;\n    " + CommandPattern(kAfterFormulaCommand) +
      ") options=\"" + OptionsAt(kAfterFormulaCommand) + "\" ;;\n    " +
      CommandPattern(kAfterLabCommand) + ") options=\"" + OptionsAt(kAfterLabCommand) +
      "\" ;;\n"
      "  esac\n"
      "  if [[ $current != -* ]]; then\n"
      "    case $command in\n"
      "      " +
      UnitCommandPattern() +
      ")\n"
      "        # A number followed by its unit: the units after what is typed so far.\n"
      "        local unit\n"
      "        COMPREPLY=()\n"
      "        if [[ $current =~ ^[0-9.,?]+$ ]]; then\n"
      "          for unit in " +
      UnitWords() +
      "; do\n"
      "            COMPREPLY+=(\"$current$unit\")\n"
      "          done\n"
      "        fi\n"
      "        return\n"
      "        ;;\n"
      "    esac\n"
      "  fi\n"
      "  if [[ $current == -* || -n $command ]]; then\n"
      "    COMPREPLY=($(compgen -W \"$options\" -- \"$current\"))\n"
      "  else\n"
      "    COMPREPLY=($(compgen -W \"$commands $options\" -- \"$current\"))\n"
      "  fi\n"
      "}\n"
      "complete -F _pesolab_cli pesolab-cli\n";
  return script;
}

}  // namespace pesolab
