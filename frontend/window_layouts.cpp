// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_layouts.h"

#include <algorithm>
#include <array>

#include "calc/element_table.h"
#include "text/latin1_literal.h"

namespace pesolab {
namespace {

// The main window.

constexpr FontSpec kMainWindowFont{FontFace::kZapfHumanist, 16, true};
constexpr FontSpec kKeyFont{FontFace::kTimesNewRoman, 16, true};
constexpr FontSpec kMolarMassKeyFont{FontFace::kTimesNewRoman, 15, true};
constexpr FontSpec kInstitutionFont{FontFace::kTimesNewRoman, 21, true};

constexpr DisplayLayout kDisplay{
    "Label1", {16, 16, 353, 41}, {FontFace::kPerpetua, 35, false}, kBlack, kWhite};

// The two short names, whose hyphens overlap.
constexpr std::array<LabelLayout, 2> kMainLabels{{
    {.control = "Label2",
     .place = {424, 0},
     .font = kInstitutionFont,
     .colour = kNavy,
     .hinted = true},
    {.control = "Label3",
     .place = {480, 0},
     .font = kInstitutionFont,
     .colour = kNavy,
     .hinted = true},
}};

struct CommandKeyRow {
  std::string_view control;
  Box box;
  FontSpec font;
  std::string_view hint;
  FlowAction flow;           // kNone: a calculator key, captioned by the key table
  std::string_view caption;  // flow keys only
};

// The digit, clear, result and flow keys.
constexpr std::array<CommandKeyRow, kNonElementKeyCount + 2> kCommandKeys{{
    {"Button4", {392, 32, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button5", {456, 32, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button6", {520, 32, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button7", {392, 72, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button8", {456, 72, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button9", {520, 72, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button10", {392, 112, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button11", {456, 112, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button12", {520, 112, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button13", {392, 152, 41, 33}, kKeyFont, {}, FlowAction::kNone, {}},
    {"Button18",
     {456, 152, 105, 33},
     kKeyFont,
     "Use esta tecla para limpar as variáveis e o display"_latin1,
     FlowAction::kNone,
     {}},
    {"Button15",
     {392, 192, 169, 25},
     kMolarMassKeyFont,
     "Cálculo da massa molar (g/mol)"_latin1,
     FlowAction::kNone,
     {}},
    {"Button17",
     {392, 224, 169, 25},
     kKeyFont,
     "Conversão miligramas para milimols"_latin1,
     FlowAction::kNone,
     {}},
    {"Button46",
     {392, 256, 169, 25},
     kKeyFont,
     "Conversão milimols para miligramas"_latin1,
     FlowAction::kNone,
     {}},
    {"Button19",
     {392, 288, 81, 25},
     kKeyFont,
     "Autoria deste projeto",
     FlowAction::kShowCredits,
     "Créditos"_latin1},
    {"Button14",
     {480, 288, 81, 25},
     kKeyFont,
     "Clique sempre aqui para sair ",
     FlowAction::kShowNotice,
     "Saída"_latin1},
}};

struct ElementPlace {
  std::string_view control;
  Box box;
};

// The four large keys under the display.
constexpr std::array<ElementPlace, 4> kLargeElementKeys{{
    {"Button1", {16, 72, 73, 33}},
    {"Button2", {112, 72, 73, 33}},
    {"Button3", {200, 72, 73, 33}},
    {"Button20", {296, 72, 73, 33}},
}};

// The small keys, by row and column of their grid; every cell is filled.
constexpr int kGridLeft = 16;
constexpr int kGridColumnStep = 40;
constexpr int kGridTop = 112;
constexpr int kGridRowStep = 32;
constexpr int kSmallKeyWidth = 33;
constexpr int kSmallKeyHeight = 25;
constexpr std::array<std::array<std::string_view, 9>, 6> kElementGrid{{
    {"Button27", "Button24", "Button42", "Button37", "Button30", "Button59", "Button60", "Button48",
     "Button44"},
    {"Button22", "Button41", "Button33", "Button38", "Button31", "Button55", "Button45", "Button70",
     "Button71"},
    {"Button16", "Button66", "Button34", "Button39", "Button32", "Button51", "Button49", "Button56",
     "Button52"},
    {"Button53", "Button63", "Button35", "Button23", "Button77", "Button47", "Button40", "Button65",
     "Button75"},
    {"Button28", "Button64", "Button36", "Button26", "Button67", "Button43", "Button72", "Button61",
     "Button76"},
    {"Button25", "Button78", "Button21", "Button29", "Button68", "Button69", "Button73", "Button74",
     "Button57"},
}};
static_assert(kLargeElementKeys.size() + kElementGrid.size() * kElementGrid[0].size() ==
                  kElementCount,
              "every element key has exactly one place");

using ElementPlaces = std::array<ElementPlace, kElementCount>;

constexpr ElementPlaces BuildElementPlaces() {
  ElementPlaces places{};
  std::size_t next = 0;
  for (const ElementPlace& large : kLargeElementKeys) {
    places[next++] = large;
  }
  for (std::size_t row = 0; row < kElementGrid.size(); ++row) {
    for (std::size_t column = 0; column < kElementGrid[row].size(); ++column) {
      places[next++] = {
          kElementGrid[row][column],
          {kGridLeft + kGridColumnStep * static_cast<int>(column),
           kGridTop + kGridRowStep * static_cast<int>(row), kSmallKeyWidth, kSmallKeyHeight}};
    }
  }
  return places;
}

constexpr ElementPlaces kElementPlaces = BuildElementPlaces();

// Also the order in which the keys are created.
constexpr std::array<std::string_view, kMainWindowKeyCount> kTabOrder{
    "Button1",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",  "Button7",  "Button8",
    "Button9",  "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button17",
    "Button18", "Button19", "Button20", "Button21", "Button22", "Button23", "Button16", "Button24",
    "Button25", "Button26", "Button27", "Button28", "Button29", "Button30", "Button31", "Button32",
    "Button33", "Button34", "Button35", "Button36", "Button37", "Button38", "Button39", "Button40",
    "Button41", "Button42", "Button43", "Button44", "Button45", "Button47", "Button48", "Button49",
    "Button51", "Button52", "Button53", "Button55", "Button56", "Button57", "Button59", "Button60",
    "Button61", "Button63", "Button64", "Button65", "Button66", "Button67", "Button68", "Button69",
    "Button70", "Button71", "Button72", "Button73", "Button74", "Button75", "Button76", "Button77",
    "Button78", "Button46",
};

template <typename Row>
const Row* RowNamed(std::span<const Row> rows, std::string_view control) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [control](const Row& row) { return row.control == control; });
  return found == rows.end() ? nullptr : &*found;
}

KeyLayout MainWindowKey(std::string_view control) {
  const CalculatorKey* key = KeyWithControl(control);
  if (const ElementPlace* place =
          RowNamed(std::span<const ElementPlace>(kElementPlaces), control)) {
    const std::string_view name = key->element->name;
    return {control, place->box, kKeyFont, kNavy, key->caption, name, name, key, FlowAction::kNone};
  }
  const CommandKeyRow& row = *RowNamed(std::span<const CommandKeyRow>(kCommandKeys), control);
  const std::string_view caption = key != nullptr ? key->caption : row.caption;
  return {control, row.box, row.font, kNavy, caption, row.hint, {}, key, row.flow};
}

using MainWindowKeys = std::array<KeyLayout, kMainWindowKeyCount>;

MainWindowKeys BuildMainWindowKeys() {
  MainWindowKeys keys{};
  std::transform(kTabOrder.begin(), kTabOrder.end(), keys.begin(), MainWindowKey);
  return keys;
}

// The credits window.

constexpr FontSpec kCreditsFont{FontFace::kSystem, 13, true};
constexpr FontSpec kHeadingFont{FontFace::kTimesNewRoman, 48, true};

// Right block (first institution), left block (second institution), authors.
constexpr std::array<LabelLayout, 21> kCreditsLabels{{
    {.control = "Label1",
     .place = {368, 8},
     .font = kHeadingFont,
     .colour = kRed,
     .storedWidth = 128},
    {.control = "Label2",
     .place = {336, 64},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 217},
    {.control = "Label3",
     .place = {352, 80},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 175},
    {.control = "Label10",
     .place = {328, 96},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 229},
    {.control = "Label5",
     .place = {336, 112},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 201},
    {.control = "Label6",
     .place = {384, 128},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 101},
    {.control = "Label4",
     .place = {416, 144},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 39},
    {.control = "Label11",
     .place = {320, 160},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 246},
    {.control = "Label12",
     .place = {368, 176},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 143},
    {.control = "Label13",
     .place = {88, 8},
     .font = kHeadingFont,
     .colour = kRed,
     .storedWidth = 103},
    {.control = "Label14",
     .place = {32, 64},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 224},
    {.control = "Label15",
     .place = {32, 80},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 223},
    {.control = "Label17",
     .place = {24, 96},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 237},
    {.control = "Label18",
     .place = {40, 112},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 212},
    {.control = "Label19",
     .place = {96, 128},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 81},
    {.control = "Label20",
     .place = {112, 144},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 39},
    {.control = "Label21",
     .place = {72, 160},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 136},
    {.control = "Label22",
     .place = {80, 176},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 110},
    {.control = "Label7",
     .place = {208, 208},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 180},
    {.control = "Label8",
     .place = {216, 224},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 167},
    {.control = "Label9",
     .place = {224, 240},
     .font = kCreditsFont,
     .colour = kBlack,
     .storedWidth = 153},
}};

constexpr std::array<KeyLayout, 1> kCreditsKeys{{
    {.control = "Button1",
     .box = {248, 272, 97, 33},
     .font = kCreditsFont,
     .colour = kBlack,
     .caption = "OK",
     .flow = FlowAction::kReturnToMain},
}};

// The notice window.

constexpr FontSpec kNoticeFont{FontFace::kSystem, 13, false};

constexpr std::array<LabelLayout, 5> kNoticeLabels{{
    {.control = "Label5",
     .place = {48, 96},
     .font = kNoticeFont,
     .text = "Críticas e sugestões serão aceitas com muito prazer !"_latin1,
     .storedWidth = 350},
    {.control = "Label6",
     .place = {32, 112},
     .font = kNoticeFont,
     .text = "Favor escrever para o endereço fornecido em \"CRÉDITOS\"."_latin1,
     .storedWidth = 384},
    {.control = "Label7", .place = {80, 144}, .font = kNoticeFont, .storedWidth = 259},
    {.control = "Label8", .place = {88, 160}, .font = kNoticeFont, .storedWidth = 242},
    {.control = "Label9", .place = {168, 176}, .font = kNoticeFont, .storedWidth = 79},
}};

constexpr std::array<KeyLayout, 1> kNoticeKeys{{
    {.control = "Button1",
     .box = {152, 208, 105, 49},
     .font = kNoticeFont,
     .caption = "Ciente",
     .flow = FlowAction::kEndProgram},
}};

}  // namespace

const WindowLayout& MainWindowLayout() {
  static const MainWindowKeys kKeys = BuildMainWindowKeys();
  static const WindowLayout kWindow{.control = "PesolabForm001",
                                    // The program's own title, not the package version.
                                    .caption = "Pesolab - 1.1",
                                    .outerPlace = {28, 34},
                                    .clientSize = {578, 318},
                                    .minimizeButton = true,
                                    .background = kSilver,
                                    .font = kMainWindowFont,
                                    .textColour = kNavy,
                                    .icon = "icons/main-window.svg",
                                    .textSection = "main",
                                    .display = kDisplay,
                                    .labels = kMainLabels,
                                    .keys = kKeys};
  return kWindow;
}

const WindowLayout& CreditsWindowLayout() {
  static constexpr WindowLayout kWindow{.control = "Credito",
                                        .caption = "Créditos"_latin1,
                                        .outerPlace = {23, 32},
                                        .clientSize = {587, 327},
                                        .minimizeButton = true,
                                        .font = kCreditsFont,
                                        .icon = "icons/credits.svg",
                                        .textSection = "credits",
                                        .labels = kCreditsLabels,
                                        .keys = kCreditsKeys};
  return kWindow;
}

const WindowLayout& NoticeWindowLayout() {
  static constexpr WindowLayout kWindow{.control = "Atent",
                                        .caption = " Atenção !"_latin1,
                                        .outerPlace = {120, 88},
                                        .clientSize = {427, 273},
                                        .minimizeButton = false,
                                        .font = kNoticeFont,
                                        .icon = "icons/notice.svg",
                                        .textSection = "notice",
                                        .labels = kNoticeLabels,
                                        .keys = kNoticeKeys};
  return kWindow;
}

FontFamilies FamiliesOf(FontFace face) {
  switch (face) {
    case FontFace::kTimesNewRoman:
      return {"Times New Roman", "Liberation Serif", true};
    case FontFace::kPerpetua:
      return {"Perpetua", "Liberation Serif", true};
    case FontFace::kSystem:
      return {"System", "Liberation Sans", false};
    case FontFace::kZapfHumanist:
      return {"ZapfHumnst BT", "Liberation Sans", false};
  }
  return {"", "Liberation Sans", false};
}

Box PendingLineBox() {
  const WindowLayout& main = MainWindowLayout();
  const Box display = main.display->box;
  const int top = display.top + display.height;
  int bottom = main.clientSize.height;
  for (const KeyLayout& key : main.keys) {
    const bool below = key.box.top >= top;
    const bool across =
        key.box.left < display.left + display.width && key.box.left + key.box.width > display.left;
    if (below && across) {
      bottom = std::min(bottom, key.box.top);
    }
  }
  return {display.left, top, display.width, bottom - top};
}

std::string DistributorTextKey(const WindowLayout& window, const LabelLayout& label) {
  std::string key(window.textSection);
  key += '.';
  key += label.control;
  return key;
}

std::string DistributorHintKey(const WindowLayout& window, const LabelLayout& label) {
  return DistributorTextKey(window, label) + ".hint";
}

}  // namespace pesolab
