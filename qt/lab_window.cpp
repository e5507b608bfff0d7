// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/lab_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <string>

#include "frontend/lab_composition.h"
#include "frontend/lab_empirical.h"
#include "frontend/lab_solution.h"
#include "frontend/lab_texts.h"

namespace pesolab {
namespace {

constexpr int kEmpiricalRows = 6;

constexpr LabUnitKind kConcentrationKinds[] = {LabUnitKind::kMolarConcentration,
                                               LabUnitKind::kMassConcentration};
constexpr LabUnitKind kVolumeKinds[] = {LabUnitKind::kVolume};
constexpr LabUnitKind kMassKinds[] = {LabUnitKind::kMass};

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Utf8(const QLineEdit* field) {
  return field->text().toStdString();
}

// The lines of a result, "label: value" one a line, under its message.
QString ResultText(const LabResult& result) {
  QString text;
  if (!result.ok()) {
    text = Q(result.message);
  }
  for (const LabLine& line : result.lines) {
    text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + Q(line.label) +
            QStringLiteral(": ") + Q(line.value);
  }
  return text;
}

QFormLayout& Form(QWidget& tab) {
  return *static_cast<QFormLayout*>(tab.layout());
}

}  // namespace

LabUnit LabWindow::Quantity::Unit() const {
  return static_cast<LabUnit>(unit->currentData().toInt());
}

LabWindow::LabWindow(char decimalMark)
    : decimalMark_(decimalMark), formula_(new QLineEdit(this)), tabs_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("Laboratorio"));
  setWindowTitle(Q(lab_texts::kTitle));
  setWindowFlags(Qt::Window);

  formula_->setObjectName(QStringLiteral("LabFormula"));
  formula_->setAccessibleName(Q(lab_texts::kFormula));
  connect(formula_, &QLineEdit::returnPressed, this, &LabWindow::Calculate);
  auto* formulaRow = new QFormLayout;
  formulaRow->addRow(Q(lab_texts::kFormula), formula_);

  tabs_->setObjectName(QStringLiteral("LabTabs"));
  tabs_->addTab(CompositionTab(), Q(lab_texts::kComposition));
  tabs_->addTab(SolutionTab(), Q(lab_texts::kSolution));
  tabs_->addTab(DilutionTab(), Q(lab_texts::kDilution));
  tabs_->addTab(EmpiricalTab(), Q(lab_texts::kEmpirical));

  auto* calculate = new QPushButton(Q(lab_texts::kCalculate), this);
  calculate->setObjectName(QStringLiteral("LabCalculate"));
  calculate->setAutoDefault(false);
  connect(calculate, &QPushButton::clicked, this, &LabWindow::Calculate);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(formulaRow);
  layout->addWidget(tabs_);
  layout->addWidget(calculate, 0, Qt::AlignRight);
  resize(560, 560);
}

void LabWindow::Open(const QString& formula) {
  formula_->setText(formula);
  tabs_->setCurrentIndex(0);
  if (!formula.isEmpty()) {
    Calculate();
  }
  formula_->setFocus();
}

LabWindow::Quantity LabWindow::AddQuantity(QWidget& tab, const QString& name, const QString& label,
                                           std::span<const LabUnitKind> kinds) {
  Quantity quantity{new QLineEdit(&tab), new QComboBox(&tab)};
  quantity.value->setObjectName(QStringLiteral("Lab") + name);
  quantity.unit->setObjectName(QStringLiteral("Lab") + name + QStringLiteral("Unit"));
  quantity.value->setAccessibleName(label);
  quantity.unit->setAccessibleName(label);
  for (const LabUnitInfo& info : LabUnits()) {
    if (std::find(kinds.begin(), kinds.end(), info.kind) != kinds.end()) {
      quantity.unit->addItem(Q(info.text), static_cast<int>(info.unit));
    }
  }
  connect(quantity.value, &QLineEdit::returnPressed, this, &LabWindow::Calculate);
  auto* row = new QHBoxLayout;
  row->addWidget(quantity.value, 1);
  row->addWidget(quantity.unit);
  Form(tab).addRow(label, row);
  return quantity;
}

QLineEdit* LabWindow::AddField(QWidget& tab, const QString& name, const QString& label) {
  auto* field = new QLineEdit(&tab);
  field->setObjectName(QStringLiteral("Lab") + name);
  field->setAccessibleName(label);
  connect(field, &QLineEdit::returnPressed, this, &LabWindow::Calculate);
  Form(tab).addRow(label, field);
  return field;
}

QLabel* LabWindow::AddResult(QWidget& tab, const QString& name) {
  auto* result = new QLabel(&tab);
  result->setObjectName(name);
  result->setTextInteractionFlags(Qt::TextSelectableByMouse);
  result->setWordWrap(true);
  Form(tab).addRow(result);
  return result;
}

QWidget* LabWindow::CompositionTab() {
  auto* tab = new QWidget(this);
  new QFormLayout(tab);
  compositionTable_ = new QTableWidget(0, 5, tab);
  compositionTable_->setObjectName(QStringLiteral("LabCompositionTable"));
  compositionTable_->setHorizontalHeaderLabels(
      {Q(lab_texts::kSymbolColumn), Q(lab_texts::kNameColumn), Q(lab_texts::kCountColumn),
       Q(lab_texts::kMassColumn), Q(lab_texts::kPercentColumn)});
  compositionTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  compositionTable_->verticalHeader()->hide();
  compositionTable_->horizontalHeader()->setStretchLastSection(true);
  Form(*tab).addRow(compositionTable_);
  compositionResult_ = AddResult(*tab, QStringLiteral("LabCompositionResult"));
  auto* copy = new QPushButton(Q(lab_texts::kCopyTable), tab);
  copy->setObjectName(QStringLiteral("LabCopyTable"));
  copy->setAutoDefault(false);
  connect(copy, &QPushButton::clicked, this, &LabWindow::CopyComposition);
  Form(*tab).addRow(copy);
  return tab;
}

QWidget* LabWindow::SolutionTab() {
  auto* tab = new QWidget(this);
  new QFormLayout(tab);
  solutionDirection_ = new QComboBox(tab);
  solutionDirection_->setObjectName(QStringLiteral("LabSolutionDirection"));
  solutionDirection_->addItem(Q(lab_texts::kMassFromConcentration));
  solutionDirection_->addItem(Q(lab_texts::kConcentrationFromMass));
  Form(*tab).addRow(solutionDirection_);
  concentration_ = AddQuantity(*tab, QStringLiteral("Concentration"), Q(lab_texts::kConcentration),
                               kConcentrationKinds);
  volume_ = AddQuantity(*tab, QStringLiteral("Volume"), Q(lab_texts::kVolume), kVolumeKinds);
  mass_ = AddQuantity(*tab, QStringLiteral("Mass"), Q(lab_texts::kMass), kMassKinds);
  solutionResult_ = AddResult(*tab, QStringLiteral("LabSolutionResult"));
  return tab;
}

QWidget* LabWindow::DilutionTab() {
  auto* tab = new QWidget(this);
  new QFormLayout(tab);
  auto* hint = new QLabel(Q(lab_texts::kDilutionHint), tab);
  hint->setWordWrap(true);
  Form(*tab).addRow(hint);
  const std::string_view names[kDilutionValues] = {lab_texts::kC1, lab_texts::kV1, lab_texts::kC2,
                                                   lab_texts::kV2};
  for (std::size_t i = 0; i < kDilutionValues; ++i) {
    const std::span<const LabUnitKind> kinds =
        i % 2 == 0 ? std::span<const LabUnitKind>(kConcentrationKinds) : kVolumeKinds;
    dilution_[i] = AddQuantity(*tab, Q(names[i]), Q(names[i]), kinds);
  }
  dilutionResult_ = AddResult(*tab, QStringLiteral("LabDilutionResult"));
  return tab;
}

QWidget* LabWindow::EmpiricalTab() {
  auto* tab = new QWidget(this);
  new QFormLayout(tab);
  auto* hint = new QLabel(Q(lab_texts::kEmpiricalHint), tab);
  hint->setWordWrap(true);
  Form(*tab).addRow(hint);
  empiricalBasis_ = new QComboBox(tab);
  empiricalBasis_->setObjectName(QStringLiteral("LabEmpiricalBasis"));
  for (std::string_view basis :
       {lab_texts::kByPercent, lab_texts::kByGrams, lab_texts::kByMilligrams}) {
    empiricalBasis_->addItem(Q(basis));
  }
  Form(*tab).addRow(empiricalBasis_);
  for (int i = 0; i < kEmpiricalRows; ++i) {
    auto* symbol = new QLineEdit(tab);
    auto* value = new QLineEdit(tab);
    symbol->setObjectName(QStringLiteral("LabElement%1").arg(i + 1));
    value->setObjectName(QStringLiteral("LabElementValue%1").arg(i + 1));
    symbol->setAccessibleName(Q(lab_texts::kElement));
    symbol->setMaximumWidth(60);
    connect(value, &QLineEdit::returnPressed, this, &LabWindow::Calculate);
    auto* row = new QHBoxLayout;
    row->addWidget(symbol);
    row->addWidget(value, 1);
    Form(*tab).addRow(Q(lab_texts::kElement), row);
    empiricalRows_.emplace_back(symbol, value);
  }
  empiricalRest_ = new QCheckBox(Q(lab_texts::kCompleteWithRest), tab);
  empiricalRest_->setObjectName(QStringLiteral("LabEmpiricalRest"));
  Form(*tab).addRow(empiricalRest_);
  empiricalMolarMass_ = AddField(*tab, QStringLiteral("EmpiricalMolarMass"),
                                 Q(lab_texts::kMolarMass) + QStringLiteral(" (g/mol)"));
  empiricalResult_ = AddResult(*tab, QStringLiteral("LabEmpiricalResult"));
  return tab;
}

void LabWindow::Calculate() {
  switch (tabs_->currentIndex()) {
    case 0:
      ShowComposition();
      return;
    case 1:
      ShowSolution();
      return;
    case 2:
      ShowDilution();
      return;
    default:
      ShowEmpirical();
      return;
  }
}

void LabWindow::ShowComposition() {
  const LabComposition composition = ComputeComposition(Utf8(formula_), decimalMark_);
  compositionTable_->setRowCount(0);
  compositionTsv_.clear();
  if (!composition.message.empty()) {
    compositionResult_->setText(Q(composition.message));
    return;
  }
  for (const LabCompositionRow& row : composition.rows) {
    const int at = compositionTable_->rowCount();
    compositionTable_->insertRow(at);
    const std::string count = std::to_string(row.count);
    const std::string_view cells[] = {row.symbol, row.name, count, row.massText, row.percentText};
    for (int column = 0; column < 5; ++column) {
      compositionTable_->setItem(at, column, new QTableWidgetItem(Q(cells[column])));
    }
  }
  compositionTable_->resizeColumnsToContents();
  compositionResult_->setText(Q(lab_texts::kMolarMass) + QStringLiteral(": ") +
                              Q(composition.molarMassText) + QStringLiteral("\n") +
                              Q(lab_texts::kHillFormula) + QStringLiteral(": ") +
                              Q(composition.hill));
  compositionTsv_ = CompositionTable(composition, LabTableFormat::kTsv);
}

void LabWindow::CopyComposition() {
  if (compositionTsv_.empty()) {
    ShowComposition();
  }
  QApplication::clipboard()->setText(Q(compositionTsv_));
}

void LabWindow::ShowSolution() {
  const std::string formula = Utf8(formula_);
  const std::string concentration = Utf8(concentration_.value);
  const std::string volume = Utf8(volume_.value);
  const std::string mass = Utf8(mass_.value);
  LabSolutionInput input;
  input.formula = formula;
  input.direction = solutionDirection_->currentIndex() == 0
                        ? SolutionDirection::kMassFromConcentration
                        : SolutionDirection::kConcentrationFromMass;
  input.concentration = concentration;
  input.concentrationUnit = concentration_.Unit();
  input.volume = volume;
  input.volumeUnit = volume_.Unit();
  input.mass = mass;
  input.massUnit = mass_.Unit();
  solutionResult_->setText(ResultText(ComputeSolution(input, decimalMark_)));
}

void LabWindow::ShowDilution() {
  const std::string formula = Utf8(formula_);
  std::array<std::string, kDilutionValues> values;
  LabDilutionInput input;
  input.formula = formula;
  for (std::size_t i = 0; i < kDilutionValues; ++i) {
    values[i] = Utf8(dilution_[i].value);
    input.values[i] = values[i];
    input.units[i] = dilution_[i].Unit();
  }
  dilutionResult_->setText(ResultText(ComputeDilution(input, decimalMark_)));
}

void LabWindow::ShowEmpirical() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [symbol, value] : empiricalRows_) {
    texts.emplace_back(Utf8(symbol), Utf8(value));
  }
  const std::string molarMass = Utf8(empiricalMolarMass_);
  LabEmpiricalInput input;
  for (const auto& [symbol, value] : texts) {
    input.rows.push_back({symbol, value});
  }
  constexpr EmpiricalBasis kBases[] = {EmpiricalBasis::kPercent, EmpiricalBasis::kGrams,
                                       EmpiricalBasis::kMilligrams};
  input.basis = kBases[empiricalBasis_->currentIndex()];
  input.completeWithRest = empiricalRest_->isChecked();
  input.molarMass = molarMass;
  empiricalResult_->setText(ResultText(ComputeEmpirical(input, decimalMark_)));
}

void LabWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pesolab
