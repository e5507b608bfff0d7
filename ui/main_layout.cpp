/*
 * Keeps the main window's geometry, fonts, captions and tab order in tables fixed at compile time
 * and hands them out through small functions. Digit and function keys are written out one by one;
 * the small element keys get their places from a row and column grid and join the four large ones
 * in a single array. The tables are tied together by control name alone, so a renamed key must
 * change in the tab order too. The returned spans point into static arrays and stay valid for the
 * whole run.
 */
#include "ui/main_layout.h"

#include <array>

namespace pesolab {
namespace {

constexpr FontSpec kKeyFont{FontFace::kTimesNewRoman, 16, true};
constexpr FontSpec kMolarMassKeyFont{FontFace::kTimesNewRoman, 15, true};
constexpr FontSpec kInstitutionFont{FontFace::kTimesNewRoman, 21, true};

// The digit block ends at 520 + 41 = 561, and the function keys keep that right edge: 456 + 105,
// 392 + 169 and 480 + 81 all give 561. Moving one of them means working out its width again.
constexpr std::array<CommandKeyRow, 16> kCommandKeys{{
    {{"Button4", 392, 32, 41, 33, kKeyFont}, "1", nullptr},
    {{"Button5", 456, 32, 41, 33, kKeyFont}, "2", nullptr},
    {{"Button6", 520, 32, 41, 33, kKeyFont}, "3", nullptr},
    {{"Button7", 392, 72, 41, 33, kKeyFont}, "4", nullptr},
    {{"Button8", 456, 72, 41, 33, kKeyFont}, "5", nullptr},
    {{"Button9", 520, 72, 41, 33, kKeyFont}, "6", nullptr},
    {{"Button10", 392, 112, 41, 33, kKeyFont}, "7", nullptr},
    {{"Button11", 456, 112, 41, 33, kKeyFont}, "8", nullptr},
    {{"Button12", 520, 112, 41, 33, kKeyFont}, "9", nullptr},
    {{"Button13", 392, 152, 41, 33, kKeyFont}, "0", nullptr},
    {{"Button18", 456, 152, 105, 33, kKeyFont},
     "Limpar",
     "Use esta tecla para limpar as variáveis e o display"},
    {{"Button15", 392, 192, 169, 25, kMolarMassKeyFont},
     "Massa Molar",
     "Cálculo da massa molar (g/mol)"},
    {{"Button17", 392, 224, 169, 25, kKeyFont},
     "mg < >  mmol",
     "Conversão miligramas para milimols"},
    {{"Button46", 392, 256, 169, 25, kKeyFont},
     "mmol < > mg",
     "Conversão milimols para miligramas"},
    {{"Button19", 392, 288, 81, 25, kKeyFont}, "Créditos", "Autoria deste projeto"},
    {{"Button14", 480, 288, 81, 25, kKeyFont}, "Saída", "Clique sempre aqui para sair "},
}};

// The four large keys under the display.
constexpr std::array<ElementKeyPlace, 4> kLargeElementKeys{{
    {"Button1", 16, 72, 73, 33},
    {"Button2", 112, 72, 73, 33},
    {"Button3", 200, 72, 73, 33},
    {"Button20", 296, 72, 73, 33},
}};

// The small keys, by row and column of their grid.
constexpr int kGridLeft = 16;
// A step runs from one key's left edge to the next, gap included: 40 - 33 leaves 7 pixels between
// columns, as 32 - 25 does between rows.
constexpr int kGridColumnStep = 40;
constexpr int kGridTop = 112;
constexpr int kGridRowStep = 32;
constexpr int kSmallKeyWidth = 33;
constexpr int kSmallKeyHeight = 25;
constexpr std::array<std::array<const char*, 9>, 6> kElementGrid{{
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

// 58 is 4 large keys plus 6 rows of 9. A larger table would index past the array, which fails to
// compile here; a smaller one would leave null names at the end.
constexpr std::array<ElementKeyPlace, 58> BuildElementKeyPlaces() {
  std::array<ElementKeyPlace, 58> places{};
  std::size_t next = 0;
  for (const ElementKeyPlace& large : kLargeElementKeys) {
    places[next++] = large;
  }
  for (std::size_t row = 0; row < kElementGrid.size(); ++row) {
    for (std::size_t column = 0; column < kElementGrid[row].size(); ++column) {
      // Button45, in row 1 and column 6, gets left 16 + 40 * 6 = 256 and top 112 + 32 * 1 = 144.
      places[next++] = {
          kElementGrid[row][column], kGridLeft + kGridColumnStep * static_cast<int>(column),
          kGridTop + kGridRowStep * static_cast<int>(row), kSmallKeyWidth, kSmallKeyHeight};
    }
  }
  return places;
}

constexpr std::array<ElementKeyPlace, 58> kElementKeyPlaces = BuildElementKeyPlaces();

// Names the 16 command keys and the 58 element keys once each. The numbering has gaps (no
// Button50, 54, 58 or 62), and Button46 comes last although it stands between Button17 and
// Button19 on the screen.
constexpr std::array<std::string_view, 74> kTabOrder{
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

}  // namespace

WindowLayout MainWindowLayout() {
  return {"PesolabForm001", "Pesolab - 1.1",          {28, 34}, {578, 318}, true,
          kSilver,          ":/icons/main-window.xpm"};
}

LabelLayout DisplayLayout() {
  return {"Label1", 16, 16, {FontFace::kPerpetua, 35, false}, kBlack};
}

// The right edge, 16 + 353 = 369, is that of the last grid column. The bottom, 16 + 41 = 57,
// leaves 15 pixels above the large keys at 72, exactly the height of PendingLine, so a taller
// display would push that line onto the keys.
QSize DisplaySize() {
  return {353, 41};
}

LabelLayout FirstInstitutionLabelLayout() {
  return {"Label2", 424, 0, kInstitutionFont, kNavy};
}

LabelLayout SecondInstitutionLabelLayout() {
  return {"Label3", 480, 0, kInstitutionFont, kNavy};
}

std::span<const CommandKeyRow> CommandKeyRows() {
  return kCommandKeys;
}

std::span<const ElementKeyPlace> ElementKeyPlaces() {
  return kElementKeyPlaces;
}

std::span<const std::string_view> MainWindowTabOrder() {
  return kTabOrder;
}

}  // namespace pesolab
