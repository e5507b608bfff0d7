// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/lab_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "frontend/lab_texts.h"

namespace pesolab {
namespace {

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "concentration" -> "LabConcentration": the object names the tests and
// screen readers' scripts find the controls by.
QString ObjectName(std::string_view id, std::string_view suffix = {}) {
  QString name = Q(id);
  name[0] = name[0].toUpper();
  return QStringLiteral("Lab") + name + Q(suffix);
}

QFormLayout& Form(QWidget& tab) {
  return *static_cast<QFormLayout*>(tab.layout());
}

QString UnitName(std::string_view label) {
  return Q(label) + QStringLiteral(" (") + Q(lab_texts::kUnit) + QStringLiteral(")");
}

// The settings key of a form-wide choice: "lab/masses".
QString ChoiceKey(const LabChoiceForm& choice) {
  return QStringLiteral("lab/") +
         QString::fromUtf8(choice.id.data(), static_cast<qsizetype>(choice.id.size()));
}

}  // namespace

LabWindow::LabWindow(char decimalMark, QSettings* settings)
    : decimalMark_(decimalMark),
      settings_(settings),
      formula_(new QLineEdit),
      tabs_(new QTabWidget) {
  const LabForm& form = LabFormData();
  setObjectName(QStringLiteral("Laboratorio"));
  setWindowTitle(Q(form.title));
  setWindowFlags(Qt::Window);

  formula_->setObjectName(QStringLiteral("LabFormula"));
  formula_->setAccessibleName(Q(form.formulaLabel));
  connect(formula_, &QLineEdit::textChanged, this, &LabWindow::ClearResults);
  auto* formulaRow = new QFormLayout;
  formulaRow->addRow(Q(form.formulaLabel), formula_);
  // The form-wide choices, each read by every tab and kept from run to run.
  for (const LabChoiceForm& choice : form.choices) {
    auto* box = new QComboBox;
    box->setObjectName(ObjectName(choice.id));
    box->setAccessibleName(Q(choice.label));
    for (std::string_view option : choice.options) {
      box->addItem(Q(option));
    }
    const int kept = settings_ != nullptr ? settings_->value(ChoiceKey(choice), 0).toInt() : 0;
    box->setCurrentIndex(kept >= 0 && kept < box->count() ? kept : 0);
    connect(box, &QComboBox::currentIndexChanged, this, [this, &choice](int index) {
      if (settings_ != nullptr) {
        settings_->setValue(ChoiceKey(choice), index);
      }
      ClearResults();
    });
    formulaRow->addRow(Q(choice.label), box);
    choices_.push_back(box);
  }

  tabs_->setObjectName(QStringLiteral("LabTabs"));
  tabs_->setAccessibleName(Q(form.title));
  tabControls_.resize(form.tabs.size());
  for (std::size_t i = 0; i < form.tabs.size(); ++i) {
    tabs_->addTab(BuildTab(form.tabs[i], tabControls_[i]), Q(form.tabs[i].title));
  }

  auto* calculate = new QPushButton(Q(form.calculate));
  calculate->setObjectName(QStringLiteral("LabCalculate"));
  calculate->setAutoDefault(false);
  connect(calculate, &QPushButton::clicked, this, &LabWindow::Calculate);

  // The form scrolls inside a window the screen cannot hold whole.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addLayout(formulaRow);
  layout->addWidget(tabs_);
  layout->addWidget(calculate, 0, Qt::AlignRight);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("LabScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  resize(sizeHint());
}

QSize LabWindow::sizeHint() const {
  const auto* scroll = findChild<QScrollArea*>(QStringLiteral("LabScroll"));
  QSize wanted = scroll->widget()->sizeHint().expandedTo(QSize(560, 0));
  wanted += QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
  const QScreen* shown = screen() != nullptr ? screen() : QApplication::primaryScreen();
  if (shown == nullptr) {
    return wanted;
  }
  // Room for the frame: the usable part minus what a title bar takes.
  const QSize room = shown->availableGeometry().size() - QSize(16, 48);
  return wanted.boundedTo(room);
}

void LabWindow::Open(const QString& formula) {
  formula_->setText(formula);
  tabs_->setCurrentIndex(0);
  if (!formula.isEmpty()) {
    Calculate();
  }
  formula_->setFocus();
}

LabWindow::FieldControls LabWindow::AddField(QWidget& tab, const LabFieldForm& field,
                                             TabControls& controls) {
  FieldControls made;
  const auto cleared = [this, &controls] { ClearResult(controls); };
  if (field.kind == LabFieldKind::kCheck) {
    made.check = new QCheckBox(Q(field.label), &tab);
    made.check->setObjectName(ObjectName(field.id));
    made.check->setAccessibleName(Q(field.label));
    connect(made.check, &QCheckBox::toggled, this, cleared);
    Form(tab).addRow(made.check);
    return made;
  }
  made.edit = new QLineEdit(&tab);
  made.edit->setObjectName(ObjectName(field.id));
  made.edit->setAccessibleName(Q(field.label));
  connect(made.edit, &QLineEdit::textChanged, this, cleared);
  auto* row = new QHBoxLayout;
  row->addWidget(made.edit, field.kind == LabFieldKind::kSymbol ? 0 : 1);
  if (field.kind == LabFieldKind::kSymbol) {
    made.edit->setMaximumWidth(made.edit->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
  }
  if (!field.unitKinds.empty()) {
    made.unit = new QComboBox(&tab);
    made.unit->setObjectName(ObjectName(field.id, "Unit"));
    made.unit->setAccessibleName(UnitName(field.label));
    for (const LabUnitInfo& info : LabUnits()) {
      if (std::find(field.unitKinds.begin(), field.unitKinds.end(), info.kind) !=
          field.unitKinds.end()) {
        made.unit->addItem(Q(info.text), static_cast<int>(info.unit));
      }
    }
    made.unit->setCurrentIndex(made.unit->findData(static_cast<int>(field.defaultUnit)));
    connect(made.unit, &QComboBox::currentIndexChanged, this, cleared);
    row->addWidget(made.unit);
  }
  if (field.sameRow && Form(tab).rowCount() > 0) {
    // Beside the field before it: the row that field opened.
    auto* before = Form(tab).itemAt(Form(tab).rowCount() - 1, QFormLayout::FieldRole);
    static_cast<QHBoxLayout*>(before->layout())->addLayout(row, 1);
    return made;
  }
  Form(tab).addRow(Q(field.label), row);
  return made;
}

QWidget* LabWindow::BuildTab(const LabTabForm& form, TabControls& controls) {
  auto* tab = new QWidget;
  tab->setObjectName(ObjectName(form.id, "Tab"));
  new QFormLayout(tab);
  controls.form = &form;
  if (!form.hint.empty()) {
    auto* hint = new QLabel(Q(HintText(form, decimalMark_)), tab);
    hint->setObjectName(ObjectName(form.id, "Hint"));
    hint->setWordWrap(true);
    Form(*tab).addRow(hint);
  }
  if (!form.modes.empty()) {
    controls.mode = new QComboBox(tab);
    controls.mode->setObjectName(ObjectName(form.id, "Mode"));
    controls.mode->setAccessibleName(Q(form.modeLabel));
    for (const LabModeForm& mode : form.modes) {
      controls.mode->addItem(Q(mode.text));
    }
    connect(controls.mode, &QComboBox::currentIndexChanged, this, [this, &controls] {
      ApplyMode(controls);
      ClearResult(controls);
    });
    Form(*tab).addRow(controls.mode);
  }
  for (const LabFieldForm& field : form.fields) {
    controls.fields.push_back(AddField(*tab, field, controls));
  }
  if (!form.columns.empty()) {
    controls.table = new QTableWidget(0, static_cast<int>(form.columns.size()), tab);
    controls.table->setObjectName(ObjectName(form.id, "Table"));
    controls.table->setAccessibleName(Q(form.title));
    QStringList headings;
    for (std::string_view column : form.columns) {
      headings << Q(column);
    }
    controls.table->setHorizontalHeaderLabels(headings);
    controls.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    controls.table->verticalHeader()->hide();
    controls.table->horizontalHeader()->setStretchLastSection(true);
    Form(*tab).addRow(controls.table);
  }
  controls.result = new QLabel(tab);
  controls.result->setObjectName(ObjectName(form.id, "Result"));
  controls.result->setAccessibleName(Q(lab_texts::kResult));
  controls.result->setTextInteractionFlags(Qt::TextSelectableByMouse);
  controls.result->setWordWrap(true);
  Form(*tab).addRow(controls.result);
  if (!form.columns.empty()) {
    controls.copy = new QPushButton(Q(LabFormData().copyTable), tab);
    controls.copy->setObjectName(QStringLiteral("LabCopyTable"));
    controls.copy->setAutoDefault(false);
    connect(controls.copy, &QPushButton::clicked, this, &LabWindow::CopyTable);
    Form(*tab).addRow(controls.copy);
  }
  ApplyMode(controls);
  return tab;
}

LabValues LabWindow::ValuesOf(const TabControls& controls) const {
  LabValues values = DefaultValues(*controls.form);
  values.formula = formula_->text().toStdString();
  for (std::size_t i = 0; i < choices_.size() && i < values.choices.size(); ++i) {
    values.choices[i] = static_cast<std::size_t>(std::max(0, choices_[i]->currentIndex()));
  }
  values.mode =
      controls.mode != nullptr ? static_cast<std::size_t>(controls.mode->currentIndex()) : 0;
  for (std::size_t i = 0; i < controls.fields.size(); ++i) {
    const FieldControls& field = controls.fields[i];
    LabFieldValue& value = values.fields[i];
    if (field.edit != nullptr) {
      value.text = field.edit->text().toStdString();
    }
    if (field.unit != nullptr) {
      value.unit = static_cast<LabUnit>(field.unit->currentData().toInt());
    }
    value.checked = field.check != nullptr && field.check->isChecked();
  }
  return values;
}

void LabWindow::ApplyMode(TabControls& controls) {
  const std::size_t mode =
      controls.mode != nullptr ? static_cast<std::size_t>(controls.mode->currentIndex()) : 0;
  for (std::size_t i = 0; i < controls.fields.size(); ++i) {
    const LabFieldUse use = FieldUse(*controls.form, mode, i);
    FieldControls& field = controls.fields[i];
    for (QWidget* value : {static_cast<QWidget*>(field.edit), static_cast<QWidget*>(field.check)}) {
      if (value != nullptr) {
        value->setEnabled(use == LabFieldUse::kUsed);
      }
    }
    if (field.unit != nullptr) {
      field.unit->setEnabled(use != LabFieldUse::kUnused);
    }
  }
}

void LabWindow::ClearResult(TabControls& controls) {
  controls.result->clear();
  controls.tsv.clear();
  if (controls.table != nullptr) {
    controls.table->setRowCount(0);
  }
}

void LabWindow::ClearResults() {
  for (TabControls& controls : tabControls_) {
    ClearResult(controls);
  }
}

void LabWindow::Show(TabControls& controls, const LabAnswer& answer) {
  ClearResult(controls);
  controls.result->setText(Q(LabResultText(answer.result)));
  controls.tsv = answer.tsv;
  if (controls.table == nullptr) {
    return;
  }
  for (const std::vector<std::string>& cells : answer.table) {
    const int at = controls.table->rowCount();
    controls.table->insertRow(at);
    for (std::size_t column = 0; column < cells.size(); ++column) {
      controls.table->setItem(at, static_cast<int>(column), new QTableWidgetItem(Q(cells[column])));
    }
  }
  controls.table->resizeColumnsToContents();
}

void LabWindow::Calculate() {
  TabControls& controls = tabControls_.at(static_cast<std::size_t>(tabs_->currentIndex()));
  Show(controls, ComputeLabTab(*controls.form, ValuesOf(controls), decimalMark_));
}

void LabWindow::CopyTable() {
  TabControls& controls = tabControls_.at(static_cast<std::size_t>(tabs_->currentIndex()));
  if (controls.tsv.empty()) {
    Calculate();
  }
  QApplication::clipboard()->setText(Q(controls.tsv));
}

void LabWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    // What no control of the window takes reaches here: Enter on a field,
    // a unit's or a mode's list, a check box or the tabs works the tab out.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Calculate();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace pesolab
