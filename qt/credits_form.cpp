// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/credits_form.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "frontend/window_flow.h"
#include "frontend/window_layouts.h"
#include "qt/form_builder.h"

namespace pesolab {

TCredito::TCredito(const TextCatalog& texts) {
  const WindowLayout& layout = CreditsWindowLayout();
  ApplyWindowLayout(*this, layout);
  AddLabels(*this, layout, texts);
  for (const KeyLayout& key : layout.keys) {
    connect(&AddKey(*this, key), &QPushButton::clicked, this, [this, &key] { Move(key.flow); });
  }
}

void TCredito::Button1Click() {
  Move(CreditsWindowLayout().keys.front().flow);
}

void TCredito::Move(FlowAction action) {
  hide();
  if (action == FlowAction::kReturnToMain) {
    emit backRequested();
  }
  emit flowRequested(action);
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
  const FlowAction action = WindowFlow::CloseAction(ProgramWindow::kCredits);
  if (action == FlowAction::kReturnToMain) {
    emit backRequested();
  }
  emit flowRequested(action);
}

}  // namespace pesolab
