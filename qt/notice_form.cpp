// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/notice_form.h"

#include <QCloseEvent>

#include "frontend/window_layouts.h"
#include "qt/form_builder.h"

namespace pesolab {

TAtent::TAtent(const TextCatalog& texts) {
  const WindowLayout& layout = NoticeWindowLayout();
  ApplyWindowLayout(*this, layout);
  AddLabels(*this, layout, texts);
  connect(&AddKey(*this, layout.keys.front()), &QPushButton::clicked, this, &TAtent::Button1Click);
}

void TAtent::Button1Click() {
  // The end takes effect once this handler has returned to the event loop.
  emit exitRequested();
  hide();
}

void TAtent::closeEvent(QCloseEvent* event) {
  event->accept();
  emit exitRequested();
}

}  // namespace pesolab
