// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/input_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pesolab {

InputBox::InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                   const QString& defaultText)
    : QDialog(parent), edit_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("InputBox"));
  setWindowTitle(caption);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(prompt, this);
  label->setObjectName(QStringLiteral("Prompt"));
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(edit_);
  edit_->setObjectName(QStringLiteral("Edit"));
  edit_->setMaxLength(static_cast<int>(kInputBoxMaxLength));
  edit_->setText(defaultText);
  edit_->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(label);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  edit_->setFocus();
}

QString InputBox::Ask(QWidget* parent, const QString& caption, const QString& prompt,
                      const QString& defaultText) {
  InputBox box(parent, caption, prompt, defaultText);
  if (box.exec() == QDialog::Accepted) {
    return box.edit_->text();
  }
  return defaultText;
}

}  // namespace pesolab
