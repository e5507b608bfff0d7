#include "cli/transcript_format.h"

#include <cstdint>

#include "text/visible_text.h"

namespace pesolab {
namespace {

// Where the JSON string starting at text[at] (its opening quote) ends, past
// its closing quote.
std::size_t JsonStringEnd(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  while (i < text.size() && text[i] != '"') {
    i += text[i] == '\\' ? 2 : 1;
  }
  return i < text.size() ? i + 1 : text.size();
}

unsigned HexValue(char c) {
  return c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// The text of a JSON string as the transcript writes them, for a tsv field
// (AppendVisibleText: no control or invisible character goes out raw).
void AppendUnquoted(std::string& out, std::string_view json) {
  std::string text;
  for (std::size_t i = 1; i + 1 < json.size(); ++i) {
    char c = json[i];
    if (c == '\\' && i + 2 < json.size()) {
      const char escaped = json[++i];
      constexpr std::string_view kEscapes = "n\nr\rt\tb\bf\f";
      const std::size_t named = kEscapes.find(escaped);
      if (escaped == 'u' && i + 4 < json.size()) {
        const unsigned code = (HexValue(json[i + 3]) << 4) | HexValue(json[i + 4]);
        i += 4;
        if (code >= 0x80) {  // U+0080-U+009F, as UTF-8
          text += static_cast<char>(0xC2);
          text += static_cast<char>(code);
          continue;
        }
        c = static_cast<char>(code);
      } else {
        c = named != std::string_view::npos && named % 2 == 0 ? kEscapes[named + 1] : escaped;
      }
    }
    text += c;
  }
  AppendVisibleText(out, text);
}

struct Line {
  std::string_view kind;
  std::string_view rest;
};

Line Split(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) {
    return {line, {}};
  }
  return {line.substr(0, blank), line.substr(blank + 1)};
}

void AppendEvent(std::string& out, std::string_view kind) {
  out += "{\"event\":\"";
  out += kind;
  out += '"';
}

// "state" fields: NAME=VALUE, VALUE a number, hex bytes or a JSON string.
void AppendStateJson(std::string& out, std::string_view fields) {
  for (std::size_t at = 0; at < fields.size();) {
    const std::size_t equals = fields.find('=', at);
    if (equals == std::string_view::npos) {
      break;
    }
    const std::string_view name = fields.substr(at, equals - at);
    const std::size_t valueAt = equals + 1;
    const bool quoted = valueAt < fields.size() && fields[valueAt] == '"';
    const std::size_t end = quoted ? JsonStringEnd(fields, valueAt)
                                   : std::min(fields.find(' ', valueAt), fields.size());
    const std::string_view value = fields.substr(valueAt, end - valueAt);
    out += ",\"";
    out += name;
    out += "\":";
    const bool number = name == "ParseCode";
    out += quoted || number ? "" : "\"";
    out += value;
    out += quoted || number ? "" : "\"";
    at = end + 1;
  }
}

void AppendJsonLine(std::string& out, const Line& line) {
  AppendEvent(out, line.kind);
  if (line.kind == "state") {
    AppendStateJson(out, line.rest);
  } else if (line.kind == "ask") {
    constexpr std::string_view kNames[] = {"caption", "prompt", "default"};
    std::size_t at = 0;
    for (std::string_view name : kNames) {
      const std::size_t end = JsonStringEnd(line.rest, at);
      out += ",\"";
      out += name;
      out += "\":";
      out += line.rest.substr(at, end - at);
      at = end + 1;
    }
  } else if (!line.rest.empty()) {
    out += ",\"text\":";
    out += line.rest;
  }
  out += "}\n";
}

void AppendTsvLine(std::string& out, const Line& line) {
  out += line.kind;
  out += '\t';
  if (line.kind == "state") {
    out += line.rest;
    out += "\t\t\t\n";
    return;
  }
  if (line.kind == "ask") {
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
      const std::size_t end = JsonStringEnd(line.rest, at);
      out += '\t';
      AppendUnquoted(out, line.rest.substr(at, end - at));
      at = end + 1;
    }
    out += '\n';
    return;
  }
  AppendUnquoted(out, line.rest);
  out += "\t\t\t\n";
}

}  // namespace

std::string TranscriptHeader(OutputFormat format) {
  return format == OutputFormat::kTsv ? "event\ttext\tcaption\tprompt\tdefault\n" : "";
}

void AppendTranscript(OutputFormat format, std::string_view lines, std::string& out) {
  if (format == OutputFormat::kText) {
    out += lines;
    return;
  }
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    const Line line = Split(lines.substr(at, end - at));
    if (format == OutputFormat::kJson) {
      AppendJsonLine(out, line);
    } else {
      AppendTsvLine(out, line);
    }
    at = end + 1;
  }
}

}  // namespace pesolab
