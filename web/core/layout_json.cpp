// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/layout_json.h"

#include <array>
#include <cstdio>

#include "frontend/distributor_texts.h"
#include "frontend/main_window_keys.h"
#include "frontend/window_layouts.h"
#include "text/json_string.h"
#include "web/core/page_keys.h"

namespace pesolab {
namespace {

void Key(std::string& out, std::string_view name) {
  out += '"';
  out += name;
  out += "\":";
}

void Text(std::string& out, std::string_view name, std::string_view latin1) {
  Key(out, name);
  AppendLatin1AsJsonString(out, latin1);
  out += ',';
}

void Number(std::string& out, std::string_view name, int value) {
  Key(out, name);
  out += std::to_string(value);
  out += ',';
}

void Flag(std::string& out, std::string_view name, bool value) {
  Key(out, name);
  out += value ? "true," : "false,";
}

void Colour(std::string& out, std::string_view name, std::optional<Rgb> colour) {
  Key(out, name);
  if (!colour) {
    out += "null,";
    return;
  }
  std::array<char, 10> text{};
  std::snprintf(text.data(), text.size(), "\"#%02x%02x%02x\"", colour->red, colour->green,
                colour->blue);
  out += text.data();
  out += ',';
}

// The families to ask for, as CSS names them: the stand-in first, since the
// page carries it and so measures the same on every machine, then the
// generic kind for a character it lacks.
std::string CssFamilies(FontFace face) {
  const FontFamilies families = FamiliesOf(face);
  std::string css;
  css.append("\"").append(families.standIn).append("\", ");
  css += families.serif ? "serif" : "sans-serif";
  return css;
}

void Font(std::string& out, const FontSpec& font) {
  Key(out, "font");
  out += "{\"family\":";
  AppendJsonString(out, CssFamilies(font.face));
  out += ",\"pixels\":";
  out += std::to_string(font.pixels);
  out += ",\"bold\":";
  out += font.bold ? "true" : "false";
  out += "},";
}

void BoxField(std::string& out, const Box& box) {
  Key(out, "box");
  out += '[' + std::to_string(box.left) + ',' + std::to_string(box.top) + ',' +
         std::to_string(box.width) + ',' + std::to_string(box.height) + "],";
}

// Drops the comma after an object's last member and closes it.
void Close(std::string& out, char closing) {
  if (out.back() == ',') {
    out.back() = closing;
  } else {
    out += closing;
  }
}

std::string_view FlowName(FlowAction flow) {
  constexpr std::array<std::string_view, 5> kFlows{"", "credits", "notice", "main", "end"};
  return kFlows[static_cast<std::size_t>(flow)];
}

void Window(std::string& out, const WindowLayout& window) {
  out += '{';
  Text(out, "control", window.control);
  Text(out, "caption", window.caption);
  Number(out, "width", window.clientSize.width);
  Number(out, "height", window.clientSize.height);
  Colour(out, "background", window.background);
  Font(out, window.font);
  Colour(out, "textColour", window.textColour);
  Text(out, "textSection", window.textSection);
  if (window.display) {
    Key(out, "display");
    out += '{';
    Text(out, "control", window.display->control);
    BoxField(out, window.display->box);
    Font(out, window.display->font);
    Colour(out, "colour", window.display->colour);
    Colour(out, "background", window.display->background);
    Close(out, '}');
    out += ',';
  }
  Key(out, "labels");
  out += '[';
  for (const LabelLayout& label : window.labels) {
    out += '{';
    Text(out, "control", label.control);
    Number(out, "left", label.place.x);
    Number(out, "top", label.place.y);
    Font(out, label.font);
    Colour(out, "colour", label.colour);
    Text(out, "text", label.text);
    Flag(out, "hinted", label.hinted);
    Close(out, '}');
    out += ',';
  }
  Close(out, ']');
  out += ',';
  Key(out, "keys");
  out += '[';
  for (const KeyLayout& key : window.keys) {
    out += '{';
    Text(out, "control", key.control);
    BoxField(out, key.box);
    Font(out, key.font);
    Colour(out, "colour", key.colour);
    Text(out, "caption", key.caption);
    Text(out, "hint", key.hint);
    Text(out, "name", key.spokenName);
    Key(out, "key");
    if (key.key != nullptr) {
      AppendLatin1AsJsonString(out, key.key->control);
      out += ',';
    } else {
      out += "null,";
    }
    Key(out, "flow");
    if (key.flow == FlowAction::kNone) {
      out += "null";
    } else {
      AppendJsonString(out, FlowName(key.flow));
    }
    out += "},";
  }
  Close(out, ']');
  out += '}';
}

// The key a conversion's entry presses.
const CalculatorKey* KeyOf(MainAction action) {
  switch (action) {
    case MainAction::kMgToMmol:
      return &CommandKey(KeyKind::kMgToMmol);
    case MainAction::kMmolToMg:
      return &CommandKey(KeyKind::kMmolToMg);
    default:
      return nullptr;
  }
}

}  // namespace

std::string DisplayMenuJson() {
  std::string out = "[";
  for (const DisplayMenuEntry& entry : DisplayMenu()) {
    out += '{';
    Key(out, "action");
    AppendJsonString(out, PageActionName(entry.action));
    out += ',';
    Key(out, "text");
    AppendJsonString(out, entry.text);
    out += ',';
    Key(out, "shortcut");
    if (entry.shortcut != 0) {
      AppendJsonString(out, std::string_view(&entry.shortcut, 1));
      out += ',';
    } else {
      out += "null,";
    }
    Key(out, "key");
    if (const CalculatorKey* key = KeyOf(entry.action)) {
      AppendLatin1AsJsonString(out, key->control);
      out += ',';
    } else {
      out += "null,";
    }
    Flag(out, "optional", entry.optional);
    Close(out, '}');
    out += ',';
  }
  Close(out, ']');
  return out;
}

std::string WindowLayoutsJson() {
  std::string out = "{";
  Key(out, "hint");
  out += '{';
  Number(out, "delayMs", kHintDelayMs);
  Colour(out, "background", kHintBackground);
  Colour(out, "colour", kHintText);
  Close(out, '}');
  out += ",\"inputBox\":{";
  Number(out, "maxLength", static_cast<int>(kInputBoxMaxLength));
  Close(out, '}');
  out += ",\"windows\":{\"main\":";
  Window(out, MainWindowLayout());
  out += ",\"credits\":";
  Window(out, CreditsWindowLayout());
  out += ",\"notice\":";
  Window(out, NoticeWindowLayout());
  out += "}}";
  return out;
}

std::string DistributorTextsJson(std::string_view utf8) {
  std::string out = "{";
  const DistributorTexts texts = DistributorTexts::Parse(utf8);
  for (const auto& [key, text] : texts.all()) {
    if (out.size() > 1) {
      out += ',';
    }
    AppendJsonString(out, key);
    out += ':';
    AppendJsonString(out, text);
  }
  out += '}';
  return out;
}

}  // namespace pesolab
