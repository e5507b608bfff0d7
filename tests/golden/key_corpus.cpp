// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/golden/key_corpus.h"

#include <sstream>
#include <string_view>

#include "cli/key_script.h"

namespace pesolab::golden {
namespace {

constexpr std::string_view kMarker = "%% ";

// Empty text writes nothing, so the next marker follows at once and the section reads back empty.
// Text without a final newline gains one here and keeps it when read back.
void WriteSection(std::ostream& out, const std::string& text) {
  out << text;
  if (!text.empty() && text.back() != '\n') {
    out << '\n';  // a last line without its end: kept apart from the marker
  }
}

}  // namespace

CorpusEntry RunEntry(const std::string& script, char decimalMark) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  CorpusEntry entry;
  entry.decimalMark = decimalMark;
  entry.script = script;
  entry.exitCode = RunKeyScript(in, out, err, {decimalMark, true});
  entry.transcript = out.str();
  entry.err = err.str();
  return entry;
}

void WriteCorpus(std::ostream& out, const std::vector<CorpusEntry>& entries) {
  out << kMarker << "entries " << entries.size() << '\n';
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CorpusEntry& entry = entries[i];
    // The mark must stay the last character of this line, because ReadCorpus takes it with
    // line.back().
    out << kMarker << "script " << i << " mark " << entry.decimalMark << '\n';
    WriteSection(out, entry.script);
    out << kMarker << "transcript\n";
    WriteSection(out, entry.transcript);
    out << kMarker << "err\n";
    WriteSection(out, entry.err);
    out << kMarker << "exit " << entry.exitCode << '\n';
  }
}

std::optional<std::vector<CorpusEntry>> ReadCorpus(std::istream& in, std::string& problem) {
  std::string line;
  std::size_t expected = 0;
  if (!std::getline(in, line) || !line.starts_with("%% entries ")) {
    problem = "no \"%% entries\" line at the start";
    return std::nullopt;
  }
  // 11 is the length of the prefix matched above: three characters of marker and eight of "entries
  // ".
  expected = std::stoul(line.substr(11));
  std::vector<CorpusEntry> entries;
  // The string that receives text lines, inside the last entry. It is null before the first script
  // and after an exit line, where a text line is an error. Growing the vector may move the
  // entries, so the script branch sets it again right after emplace_back.
  std::string* section = nullptr;
  while (std::getline(in, line)) {
    if (!line.starts_with(kMarker)) {
      if (section == nullptr) {
        problem = "a line outside every entry: " + line;
        return std::nullopt;
      }
      *section += line + '\n';
      continue;
    }
    const std::string_view marker = std::string_view(line).substr(kMarker.size());
    if (marker.starts_with("script ")) {
      entries.emplace_back();
      entries.back().decimalMark = line.back();
      section = &entries.back().script;
    } else if (entries.empty()) {
      problem = "a section before the first script";
      return std::nullopt;
    } else if (marker == "transcript") {
      section = &entries.back().transcript;
    } else if (marker == "err") {
      section = &entries.back().err;
    } else if (marker.starts_with("exit ")) {
      entries.back().exitCode = std::stoi(std::string(marker.substr(5)));
      section = nullptr;
    } else {
      problem = "an unknown marker: " + line;
      return std::nullopt;
    }
  }
  // Catches a file cut off between two entries, which would otherwise parse without complaint.
  if (entries.size() != expected) {
    problem = "the corpus says " + std::to_string(expected) + " entries and holds " +
              std::to_string(entries.size());
    return std::nullopt;
  }
  return entries;
}

}  // namespace pesolab::golden
