// SPDX-License-Identifier: GPL-3.0-or-later
// The golden key-script corpus: scripts with the transcripts, messages and
// exit codes the reference build gave them. One text file of entries:
//   %% entries N               first line
//   %% script I mark C         the script's decimal mark C
//   ...script lines...
//   %% transcript
//   ...standard output...
//   %% err
//   ...standard error...
//   %% exit CODE
// No script or transcript line starts with "%%".
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pesolab::golden {

struct CorpusEntry {
  char decimalMark = '.';
  std::string script;
  std::string transcript;
  std::string err;
  int exitCode = 0;
};

// Runs the script through the key-script runner, with the state after each key.
CorpusEntry RunEntry(const std::string& script, char decimalMark);

void WriteCorpus(std::ostream& out, const std::vector<CorpusEntry>& entries);

// Nothing when the text is not a whole corpus (its count of entries included);
// `problem` then says why.
std::optional<std::vector<CorpusEntry>> ReadCorpus(std::istream& in, std::string& problem);

}  // namespace pesolab::golden
