#include "ui/credits_form.h"

#include <QCloseEvent>

#include "frontend/window_layouts.h"
#include "ui/form_builder.h"

namespace pesolab {

TCredito::TCredito(const TextCatalog& texts) {
  const WindowLayout& layout = CreditsWindowLayout();
  ApplyWindowLayout(*this, layout);
  AddLabels(*this, layout, texts);
  connect(&AddKey(*this, layout.keys.front()), &QPushButton::clicked, this,
          &TCredito::Button1Click);
}

void TCredito::Button1Click() {
  hide();
  emit backRequested();
}

void TCredito::closeEvent(QCloseEvent* event) {
  event->accept();
  emit backRequested();
}

}  // namespace pesolab
