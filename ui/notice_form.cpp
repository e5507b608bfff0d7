#include "ui/notice_form.h"

#include <QCloseEvent>
#include <array>

#include "ui/main_form.h"

namespace pesolab {
namespace {

constexpr FontSpec kWindowFont{FontFace::kSystem, 13, false};

constexpr std::array<NoticeLabelRow, 5> kLabels{{
    {{"Label5", 48, 96, kWindowFont, std::nullopt},
     "Críticas e sugestões serão aceitas com muito prazer !"},
    {{"Label6", 32, 112, kWindowFont, std::nullopt},
     "Favor escrever para o endereço fornecido em \"CRÉDITOS\"."},
    {{"Label7", 80, 144, kWindowFont, std::nullopt}, nullptr},
    {{"Label8", 88, 160, kWindowFont, std::nullopt}, nullptr},
    {{"Label9", 168, 176, kWindowFont, std::nullopt}, nullptr},
}};

}  // namespace

WindowLayout NoticeWindowLayout() {
  return {"Atent", " Atenção !", {120, 88}, {427, 273}, false, std::nullopt, ":/icons/notice.xpm"};
}

std::span<const NoticeLabelRow> NoticeLabelRows() {
  return kLabels;
}

KeyLayout NoticeButtonLayout() {
  return {"Button1", 152, 208, 105, 49, kWindowFont};
}

TAtent::TAtent(TPesolabForm001& mainForm, const TextCatalog& texts) : mainForm_(mainForm) {
  ApplyWindowLayout(*this, NoticeWindowLayout());
  setFont(MakeFont(kWindowFont));
  for (const NoticeLabelRow& row : kLabels) {
    const QString text =
        row.text != nullptr
            ? QString::fromUtf8(row.text)
            : texts.Text(QStringLiteral("notice.") + QLatin1String(row.layout.control));
    AddLabel(*this, row.layout, text);
  }
  KeyButton* ciente = AddKey(*this, NoticeButtonLayout(), QStringLiteral("Ciente"), std::nullopt);
  connect(ciente, &QPushButton::clicked, this, &TAtent::Button1Click);
}

void TAtent::Button1Click() {
  // The main window's close ends the event loop once this handler has returned.
  mainForm_.close();
  hide();
}

void TAtent::closeEvent(QCloseEvent* event) {
  event->accept();
  mainForm_.close();
}

}  // namespace pesolab
