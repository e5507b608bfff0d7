#include "win32/fonts.h"

#include <string>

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

}  // namespace

RECT ScaledBox(const Box& box, UINT dpi) {
  return {Scaled(box.left, dpi), Scaled(box.top, dpi), Scaled(box.left + box.width, dpi),
          Scaled(box.top + box.height, dpi)};
}

OwnedFont MakeFont(const FontSpec& font, UINT dpi) {
  const FontFamilies families = FamiliesOf(font.face);
  LOGFONTW wanted{};
  // Negative: the character height, internal leading not counted.
  wanted.lfHeight = -Scaled(font.pixels, dpi);
  wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  wanted.lfCharSet = DEFAULT_CHARSET;
  wanted.lfOutPrecision = OUT_TT_PRECIS;
  wanted.lfPitchAndFamily =
      static_cast<BYTE>(VARIABLE_PITCH | (families.serif ? FF_ROMAN : FF_SWISS));
  for (const std::string_view family : {families.named, families.standIn}) {
    const std::wstring name = WideFromLatin1(family);
    if (IsInstalledScalable(name)) {
      name.copy(wanted.lfFaceName, LF_FACESIZE - 1);
      break;
    }
  }
  return OwnedFont(CreateFontIndirectW(&wanted));
}

}  // namespace pesolab
