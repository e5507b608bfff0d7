// Builds a window and its controls from layout rows: the same steps for the
// main, credits and notice windows.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/fonts.h"
#include "ui/key_button.h"

namespace pesolab {

inline const QColor kSilver{192, 192, 192};
inline const QColor kNavy{0, 0, 128};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kRed{255, 0, 0};

struct WindowLayout {
  const char* control;  // object name: "PesolabForm001"
  const char* caption;  // UTF-8
  QPoint outerPosition;
  QSize clientSize;
  bool minimizeButton;
  std::optional<QColor> background;  // none: the system's button face
  const char* icon;                  // resource path
};

// Fixed frame with system menu and close box, no maximize; hidden.
void ApplyWindowLayout(QWidget& window, const WindowLayout& layout);

struct LabelLayout {
  const char* control;
  int left;
  int top;
  FontSpec font;
  std::optional<QColor> colour;  // none: the window's text colour
};

// A label that sizes itself to its text at its fixed place, on the window's
// background; a hint, when given, is shown as a tooltip.
QLabel* AddLabel(QWidget& window, const LabelLayout& layout, const QString& text,
                 const QString& hint = {});

struct KeyLayout {
  const char* control;
  int left;
  int top;
  int width;
  int height;
  FontSpec font;
};

KeyButton* AddKey(QWidget& window, const KeyLayout& layout, const QString& caption,
                  std::optional<QColor> colour, const QString& hint = {});

}  // namespace pesolab
