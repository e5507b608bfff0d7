#include "ui/credits_form.h"

#include <QCloseEvent>
#include <array>

#include "ui/main_form.h"

namespace pesolab {
namespace {

constexpr FontSpec kWindowFont{FontFace::kSystem, 13, true};
constexpr FontSpec kHeadingFont{FontFace::kTimesNewRoman, 48, true};

// Right block (first institution), left block (second institution), authors.
const std::array<LabelLayout, 21> kLabels{{
    {"Label1", 368, 8, kHeadingFont, kRed},     {"Label2", 336, 64, kWindowFont, kBlack},
    {"Label3", 352, 80, kWindowFont, kBlack},   {"Label10", 328, 96, kWindowFont, kBlack},
    {"Label5", 336, 112, kWindowFont, kBlack},  {"Label6", 384, 128, kWindowFont, kBlack},
    {"Label4", 416, 144, kWindowFont, kBlack},  {"Label11", 320, 160, kWindowFont, kBlack},
    {"Label12", 368, 176, kWindowFont, kBlack}, {"Label13", 88, 8, kHeadingFont, kRed},
    {"Label14", 32, 64, kWindowFont, kBlack},   {"Label15", 32, 80, kWindowFont, kBlack},
    {"Label17", 24, 96, kWindowFont, kBlack},   {"Label18", 40, 112, kWindowFont, kBlack},
    {"Label19", 96, 128, kWindowFont, kBlack},  {"Label20", 112, 144, kWindowFont, kBlack},
    {"Label21", 72, 160, kWindowFont, kBlack},  {"Label22", 80, 176, kWindowFont, kBlack},
    {"Label7", 208, 208, kWindowFont, kBlack},  {"Label8", 216, 224, kWindowFont, kBlack},
    {"Label9", 224, 240, kWindowFont, kBlack},
}};

}  // namespace

WindowLayout CreditsWindowLayout() {
  return {"Credito", "Créditos", {23, 32}, {587, 327}, true, std::nullopt, ":/icons/credits.xpm"};
}

std::span<const LabelLayout> CreditsLabelLayouts() {
  return kLabels;
}

KeyLayout CreditsButtonLayout() {
  return {"Button1", 248, 272, 97, 33, kWindowFont};
}

TCredito::TCredito(TPesolabForm001& mainForm, const TextCatalog& texts) : mainForm_(mainForm) {
  ApplyWindowLayout(*this, CreditsWindowLayout());
  setFont(MakeFont(kWindowFont));
  for (const LabelLayout& label : kLabels) {
    AddLabel(*this, label, texts.Text(QStringLiteral("credits.") + QLatin1String(label.control)));
  }
  KeyButton* ok = AddKey(*this, CreditsButtonLayout(), QStringLiteral("OK"), kBlack);
  connect(ok, &QPushButton::clicked, this, &TCredito::Button1Click);
}

void TCredito::Button1Click() {
  hide();
  ShowWindow(mainForm_);
}

void TCredito::closeEvent(QCloseEvent* event) {
  event->accept();
  ShowWindow(mainForm_);
}

}  // namespace pesolab
