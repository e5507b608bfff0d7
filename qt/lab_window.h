// SPDX-License-Identifier: GPL-3.0-or-later
// "Laboratório": a window of our own with the lab's tabs over one formula
// field, built from the lab's form (frontend/lab_form.h). Every number comes
// from the shared model; the window only reads its fields into it and shows
// what it gives back. Enter in any control of a tab or its "Calcular" works
// the tab out; any change clears the tab's result, so a result on screen
// always answers what is on screen; Escape closes the window.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "frontend/lab_form.h"

namespace pesolab {

class LabWindow : public QWidget {
  Q_OBJECT

 public:
  // settings: where the form-wide choices are kept from run to run (the
  // program's settings); none: kept while the window lives.
  explicit LabWindow(char decimalMark, QSettings* settings = nullptr);

  // The formula field's text, and the first tab with its result when there is one.
  void Open(const QString& formula);

  QTabWidget& tabs() { return *tabs_; }
  QLineEdit& formula() { return *formula_; }
  // The form-wide choices, in the form's order ("Massas atômicas").
  QComboBox& choice(std::size_t index) { return *choices_.at(index); }

  // Works out the tab shown.
  void Calculate();
  // The shown tab's table, tab-separated, to the clipboard.
  void CopyTable();

  // At most the screen's usable size, scrolled inside when it is larger.
  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One field's controls; the ones its kind has, the others null.
  struct FieldControls {
    QLineEdit* edit = nullptr;
    QComboBox* unit = nullptr;
    QCheckBox* check = nullptr;
  };
  struct TabControls {
    const LabTabForm* form = nullptr;
    QComboBox* mode = nullptr;
    std::vector<FieldControls> fields;
    QTableWidget* table = nullptr;
    QPushButton* copy = nullptr;
    QLabel* result = nullptr;
    std::string tsv;
  };

  QWidget* BuildTab(const LabTabForm& form, TabControls& controls);
  FieldControls AddField(QWidget& tab, const LabFieldForm& field, TabControls& controls);
  LabValues ValuesOf(const TabControls& controls) const;
  // Enables the fields the mode reads, disables the others.
  void ApplyMode(TabControls& controls);
  void ClearResult(TabControls& controls);
  void ClearResults();
  void Show(TabControls& controls, const LabAnswer& answer);

  char decimalMark_;
  QSettings* settings_;
  QLineEdit* formula_;
  std::vector<QComboBox*> choices_;
  QTabWidget* tabs_;
  std::vector<TabControls> tabControls_;
};

}  // namespace pesolab
