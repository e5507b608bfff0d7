#include "ui/fonts.h"

#include <QStringList>

namespace pesolab {
namespace {

struct FaceChoice {
  const char* named;       // the family the layout names
  const char* standIn;     // installed by the dependency script
  QFont::StyleHint style;  // lets the font matcher pick something close otherwise
};

FaceChoice ChoiceFor(FontFace face) {
  switch (face) {
    case FontFace::kTimesNewRoman:
      return {"Times New Roman", "Liberation Serif", QFont::Serif};
    case FontFace::kPerpetua:
      return {"Perpetua", "Liberation Serif", QFont::Serif};
    case FontFace::kSystem:
      return {"System", "Liberation Sans", QFont::SansSerif};
    case FontFace::kZapfHumanist:
      return {"ZapfHumnst BT", "Liberation Sans", QFont::SansSerif};
  }
  return {"", "Liberation Sans", QFont::SansSerif};
}

}  // namespace

QFont MakeFont(const FontSpec& wanted) {
  const FaceChoice choice = ChoiceFor(wanted.face);
  QFont font;
  font.setFamilies({QString::fromLatin1(choice.named), QString::fromLatin1(choice.standIn)});
  font.setStyleHint(choice.style);
  font.setPixelSize(wanted.pixels);
  font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
  return font;
}

}  // namespace pesolab
