// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_answerer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace pesolab::testing {

ModalAnswerer::ModalAnswerer(std::vector<Answer> answers, const QLabel* display)
    : answers_(std::move(answers)), display_(display) {
  connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
  timer_.start(5);
}

SeenBox ModalAnswerer::Record(BoxKind kind, const QWidget& box) const {
  SeenBox seen;
  seen.kind = kind;
  seen.caption = box.windowTitle();
  seen.display = display_ != nullptr ? display_->text() : QString();
  return seen;
}

void ModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || modal == lastAnswered_) {
    return;
  }
  lastAnswered_ = modal;
  if (next_ >= answers_.size()) {
    ++unexpected_;
    modal->close();
    return;
  }
  const Answer answer = answers_[next_++];
  if (modal->objectName() == QLatin1String("InputBox")) {
    AnswerInputBox(*modal, answer);
  } else {
    AnswerMessageBox(*modal, answer);
  }
}

void ModalAnswerer::AnswerMessageBox(QWidget& widget, const Answer& answer) {
  SeenBox seen = Record(BoxKind::kOther, widget);
  auto* box = qobject_cast<QMessageBox*>(&widget);
  if (box == nullptr) {
    seen_.push_back(seen);
    widget.close();
    return;
  }
  seen.kind = box->icon() == QMessageBox::Information ? BoxKind::kInformation
              : box->icon() == QMessageBox::Critical  ? BoxKind::kCritical
                                                      : BoxKind::kOther;
  seen.text = box->text();
  seen.buttons = static_cast<int>(box->buttons().size());
  seen_.push_back(seen);
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (answer.action == Answer::Action::kOk && ok != nullptr) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->close();
  }
}

void ModalAnswerer::AnswerInputBox(QWidget& box, const Answer& answer) {
  SeenBox seen = Record(BoxKind::kInput, box);
  if (const auto* prompt = box.findChild<QLabel*>(QStringLiteral("Prompt"))) {
    seen.text = prompt->text();
  }
  auto* edit = box.findChild<QLineEdit*>(QStringLiteral("Edit"));
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (edit == nullptr || buttons == nullptr) {
    seen_.push_back(seen);
    box.close();
    return;
  }
  seen.maxLength = edit->maxLength();
  for (const QChar c : answer.typed) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(edit, c.toLatin1());
    } else {
      // Beyond ASCII there is no key code: send the text as a keyboard would.
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  seen.submitted = edit->text();
  seen_.push_back(seen);
  QPushButton* button = buttons->button(
      answer.action == Answer::Action::kOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace pesolab::testing
