// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's display and modal boxes on Qt: the display is a label,
// the boxes are modal over the window that owns them.
#pragma once

#include <QLabel>
#include <QWidget>
#include <string>
#include <string_view>

#include "calc/platform.h"

namespace pesolab {

class QtPlatform final : public Platform {
 public:
  QtPlatform(QLabel& display, QWidget& boxOwner) : display_(display), boxOwner_(boxOwner) {}

  std::string_view DisplayText() const override;
  void SetDisplayText(std::string_view text) override;
  void ShowInfo(std::string_view text) override;
  void ShowError(std::string_view text) override;
  std::string AskText(std::string_view caption, std::string_view prompt,
                      std::string_view defaultText) override;

 private:
  QLabel& display_;
  mutable std::string displayLatin1_;  // the label's text as last read, for DisplayText's view
  QWidget& boxOwner_;
};

}  // namespace pesolab
