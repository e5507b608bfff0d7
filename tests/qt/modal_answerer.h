// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the program's real modal boxes while a click runs: polls for the
// active modal widget, records what it shows and answers it from a script.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

namespace pesolab::testing {

enum class BoxKind { kInformation, kCritical, kInput, kOther };

struct SeenBox {
  BoxKind kind = BoxKind::kOther;
  QString caption;
  QString text;       // the message, or the input box's prompt
  QString display;    // the main window's display while the box was open
  int buttons = 0;    // push buttons of a message box
  int maxLength = 0;  // input box: its edit line's limit
  QString submitted;  // input box: the edit line's text when answered

  friend bool operator==(const SeenBox&, const SeenBox&) = default;
};

struct Answer {
  enum class Action { kOk, kCancel };
  Action action = Action::kOk;
  QString typed;  // keys typed into an input box before the answer
};

class ModalAnswerer : public QObject {
  Q_OBJECT

 public:
  // display: the label whose text is recorded with each box (may be null).
  ModalAnswerer(std::vector<Answer> answers, const QLabel* display);

  const std::vector<SeenBox>& seen() const { return seen_; }
  // Boxes that came when the script had no answer left (each was closed).
  int unexpected() const { return unexpected_; }

 private:
  void Poll();
  SeenBox Record(BoxKind kind, const QWidget& box) const;
  void AnswerMessageBox(QWidget& box, const Answer& answer);
  void AnswerInputBox(QWidget& box, const Answer& answer);

  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  const QLabel* display_;
  QPointer<QWidget> lastAnswered_;
  std::vector<SeenBox> seen_;
  int unexpected_ = 0;
  QTimer timer_;
};

}  // namespace pesolab::testing
