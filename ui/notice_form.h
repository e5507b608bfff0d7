// The notice window shown on the way out; "Ciente" ends the program.
#pragma once

#include <QWidget>
#include <span>

#include "ui/form_builder.h"
#include "ui/text_catalog.h"

namespace pesolab {

class TPesolabForm001;

struct NoticeLabelRow {
  LabelLayout layout;
  const char* text;  // UTF-8; nullptr: from the catalog, "notice.<control>"
};

WindowLayout NoticeWindowLayout();
std::span<const NoticeLabelRow> NoticeLabelRows();
KeyLayout NoticeButtonLayout();

class TAtent : public QWidget {
  Q_OBJECT

 public:
  TAtent(TPesolabForm001& mainForm, const TextCatalog& texts);

  void Button1Click();  // "Ciente"

 protected:
  // A close through the frame ends the program, as "Ciente" does.
  void closeEvent(QCloseEvent* event) override;

 private:
  TPesolabForm001& mainForm_;
};

}  // namespace pesolab
