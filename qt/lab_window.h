// SPDX-License-Identifier: GPL-3.0-or-later
// "Laboratório": a window of our own with the lab's four parts as tabs
// (Composição, Solução, Diluição, Fórmula empírica) over one formula field.
// Every number comes from the shared model (frontend/lab_*.h); the window
// only reads its fields into it and shows what it gives back. Enter in a
// field or "Calcular" works the current tab out; Escape closes the window.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <span>
#include <vector>

#include "frontend/lab_dilution.h"
#include "frontend/lab_quantity.h"

namespace pesolab {

class LabWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LabWindow(char decimalMark);

  // The formula field's text, and the first tab with its result when there is one.
  void Open(const QString& formula);

  QTabWidget& tabs() { return *tabs_; }
  QLineEdit& formula() { return *formula_; }

  // Works out the tab shown.
  void Calculate();
  // The composition as a tab-separated table, to the clipboard.
  void CopyComposition();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // A number field and its unit's choice, among the units of some kinds.
  struct Quantity {
    QLineEdit* value;
    QComboBox* unit;
    LabUnit Unit() const;
  };

  QWidget* CompositionTab();
  QWidget* SolutionTab();
  QWidget* DilutionTab();
  QWidget* EmpiricalTab();
  // name: the object's, after "Lab"; label: what the form shows.
  Quantity AddQuantity(QWidget& tab, const QString& name, const QString& label,
                       std::span<const LabUnitKind> kinds);
  QLineEdit* AddField(QWidget& tab, const QString& name, const QString& label);
  // The result's place at the foot of a tab.
  QLabel* AddResult(QWidget& tab, const QString& name);

  void ShowComposition();
  void ShowSolution();
  void ShowDilution();
  void ShowEmpirical();

  char decimalMark_;
  QLineEdit* formula_;
  QTabWidget* tabs_;

  QTableWidget* compositionTable_ = nullptr;
  QLabel* compositionResult_ = nullptr;
  std::string compositionTsv_;

  QComboBox* solutionDirection_ = nullptr;
  Quantity concentration_{};
  Quantity volume_{};
  Quantity mass_{};
  QLabel* solutionResult_ = nullptr;

  std::array<Quantity, kDilutionValues> dilution_{};
  QLabel* dilutionResult_ = nullptr;

  QComboBox* empiricalBasis_ = nullptr;
  std::vector<std::pair<QLineEdit*, QLineEdit*>> empiricalRows_;
  QCheckBox* empiricalRest_ = nullptr;
  QLineEdit* empiricalMolarMass_ = nullptr;
  QLabel* empiricalResult_ = nullptr;
};

}  // namespace pesolab
