// The main window's layout: the window, its labels, the 16 digit and function
// keys, the places of the 58 element keys and the keys' tab order.
#pragma once

#include <span>
#include <string_view>

#include "ui/form_builder.h"

namespace pesolab {

struct CommandKeyRow {
  KeyLayout layout;
  const char* caption;  // UTF-8
  const char* hint;     // UTF-8; nullptr: the key shows no hint
};

struct ElementKeyPlace {
  const char* control;
  int left;
  int top;
  int width;
  int height;
};

WindowLayout MainWindowLayout();
LabelLayout DisplayLayout();  // Label1; its box is fixed
QSize DisplaySize();
LabelLayout FirstInstitutionLabelLayout();   // Label2
LabelLayout SecondInstitutionLabelLayout();  // Label3

std::span<const CommandKeyRow> CommandKeyRows();
std::span<const ElementKeyPlace> ElementKeyPlaces();
inline constexpr FontSpec kElementKeyFont{FontFace::kTimesNewRoman, 16, true};

// Also the order in which the keys are created.
std::span<const std::string_view> MainWindowTabOrder();

}  // namespace pesolab
