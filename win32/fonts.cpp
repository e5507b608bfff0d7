// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/fonts.h"

#include "win32/wide_text.h"

namespace pesolab {
namespace {

int CALLBACK NoteScalable(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD type,
                          LPARAM found) {
  // A bitmap font (the system's own "System") would be stretched on a larger screen.
  if ((type & RASTER_FONTTYPE) == 0) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
  }
  return 1;
}

bool IsInstalledScalable(const std::wstring& family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, &NoteScalable, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

bool SameFont(const FontSpec& a, const FontSpec& b) {
  return a.face == b.face && a.pixels == b.pixels && a.bold == b.bold;
}

}  // namespace

OwnedFont MessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
  return OwnedFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

RECT ScaledBox(const Box& box, UINT dpi) {
  return {Scaled(box.left, dpi), Scaled(box.top, dpi), Scaled(box.left + box.width, dpi),
          Scaled(box.top + box.height, dpi)};
}

const std::wstring& FontShop::FamilyOf(FontFace face) {
  for (const auto& [known, family] : families_) {
    if (known == face) {
      return family;
    }
  }
  const FontFamilies families = FamiliesOf(face);
  std::wstring chosen;  // none: the font mapper's choice
  for (const std::string_view family : {families.named, families.standIn}) {
    std::wstring name = WideFromLatin1(family);
    if (IsInstalledScalable(name)) {
      chosen = std::move(name);
      break;
    }
  }
  families_.emplace_back(face, std::move(chosen));
  return families_.back().second;
}

HFONT FontShop::Font(const FontSpec& look, UINT dpi) {
  for (const Made& made : fonts_) {
    if (made.dpi == dpi && SameFont(made.look, look)) {
      return made.font.get();
    }
  }
  LOGFONTW wanted{};
  // Negative: the character height, internal leading not counted.
  wanted.lfHeight = -Scaled(look.pixels, dpi);
  wanted.lfWeight = look.bold ? FW_BOLD : FW_NORMAL;
  wanted.lfCharSet = DEFAULT_CHARSET;
  wanted.lfOutPrecision = OUT_TT_PRECIS;
  wanted.lfPitchAndFamily =
      static_cast<BYTE>(VARIABLE_PITCH | (FamiliesOf(look.face).serif ? FF_ROMAN : FF_SWISS));
  FamilyOf(look.face).copy(wanted.lfFaceName, LF_FACESIZE - 1);
  fonts_.push_back({look, dpi, OwnedFont(CreateFontIndirectW(&wanted))});
  return fonts_.back().font.get();
}

std::vector<OwnedFont> FontShop::TakeFonts() {
  std::vector<OwnedFont> fonts;
  for (Made& made : fonts_) {
    fonts.push_back(std::move(made.font));
  }
  fonts_.clear();
  return fonts;
}

}  // namespace pesolab
