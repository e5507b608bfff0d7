// The credits window: the makers' names and addresses, and "OK" back to the
// main window.
#pragma once

#include <QWidget>
#include <span>

#include "ui/form_builder.h"
#include "ui/text_catalog.h"

namespace pesolab {

class TPesolabForm001;

WindowLayout CreditsWindowLayout();
std::span<const LabelLayout> CreditsLabelLayouts();  // texts from the catalog, "credits.<control>"
KeyLayout CreditsButtonLayout();

class TCredito : public QWidget {
  Q_OBJECT

 public:
  TCredito(TPesolabForm001& mainForm, const TextCatalog& texts);

  void Button1Click();  // "OK"

 protected:
  // A close through the frame returns to the main window, as "OK" does.
  void closeEvent(QCloseEvent* event) override;

 private:
  TPesolabForm001& mainForm_;
};

}  // namespace pesolab
