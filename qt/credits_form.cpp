// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/credits_form.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "frontend/window_layouts.h"
#include "qt/form_builder.h"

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

void TCredito::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Button1Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TCredito::closeEvent(QCloseEvent* event) {
  event->accept();
  emit backRequested();
}

}  // namespace pesolab
