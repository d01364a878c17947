/*
 * Builds a data window as a column of titled or plain grids of numeric fields, each bound to one
 * TProgramData member through a TField. AddField records every edit in fields_, in the order the
 * fields are added. LoadFields, StoreFields, StoreValues and the Field lookups all walk fields_ in
 * that order. Loading sets loading_ so that the text changes raised by filling the fields do not
 * reach the modified callback. Storing validates every entry before writing anything back.
 */
#include "app/forms/DataForm.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "components/widgets/DataEdit.hpp"

namespace korval::app {

using widgets::TDataEdit;

TDataForm::TDataForm(TDataContext context, const QString& caption, QWidget* parent)
    : TDataWindow(parent), context_(std::move(context)), column_(new QVBoxLayout(this)) {
  setWindowTitle(caption);
  column_->setSizeConstraint(QLayout::SetMinimumSize);
}

QGridLayout* TDataForm::AddGroup(const QString& title, QBoxLayout* into) {
  // Without a title the fields stand in a plain area, which takes no room when they are hidden.
  QWidget* box = title.isEmpty() ? new QWidget(this) : new QGroupBox(title, this);
  auto* grid = new QGridLayout(box);
  grid->setColumnStretch(0, 1);
  (into ? into : column_)->addWidget(box);
  return grid;
}

TDataEdit* TDataForm::AddField(QGridLayout* grid, const TField& field) {
  auto* edit = new TDataEdit(this);
  auto* label = new QLabel(this);
  edit->setObjectName(QStringLiteral("DataEdit%1").arg(field.number));
  edit->SetEditLabel(label);
  edit->SetCaption(QString::fromUtf8(field.caption));
  edit->SetUnitsString(QString::fromUtf8(field.units));
  edit->SetIntegerOnly(field.whole != nullptr);
  edit->SetMinVal(field.min);
  edit->SetMaxVal(field.max);
  // The minimum width is the advance of this sample text in the field's own font, so every field
  // gets the same width.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-2.14748364700000E+0009")));
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  grid->addWidget(edit, row, 1);
  // Every text change, typed or set in code, passes through Changed, which ignores it while
  // loading_ is set.
  connect(edit, &TDataEdit::textChanged, this, [this] { Changed(); });
  fields_.push_back({edit, field});
  return edit;
}

QLabel* TDataForm::LabelOf(TDataEdit* edit) { return edit->EditLabel(); }

void TDataForm::SetFieldVisible(TDataEdit* edit, bool visible) {
  edit->setVisible(visible);
  if (QLabel* label = edit->EditLabel()) label->setVisible(visible);
}

TDataEdit* TDataForm::Field(int number) const {
  // Returns the first match in order of addition, so a number used twice finds only the earlier
  // field.
  for (const TBinding& b : fields_)
    if (b.field.number == number) return b.edit;
  return nullptr;
}

TDataEdit* TDataForm::FieldOf(long double TProgramData::*field) const {
  for (const TBinding& b : fields_)
    if (b.field.real == field) return b.edit;
  return nullptr;
}

void TDataForm::Changed() {
  if (!loading_) context_.modified();
}

void TDataForm::LoadFields() {
  // Set before SetNumber, whose text changes would otherwise mark the project modified; a
  // subclass's Loaded runs inside the same guard.
  loading_ = true;
  TProgramData& p = Project();
  for (const TBinding& b : fields_) {
    b.edit->SetUnits(p.Units);
    // A whole-number member is widened to long double, so one SetNumber serves both kinds of
    // field.
    b.edit->SetNumber(b.field.real ? p.*b.field.real : static_cast<long double>(p.*b.field.whole));
  }
  Loaded();
  loading_ = false;
}

bool TDataForm::StoreFields() {
  // The entry being edited first, so that its message is the one the user sees; then any
  // other entry left unvalidated by a change of window.
  auto* focused = qobject_cast<TDataEdit*>(QApplication::focusWidget());
  // isAncestorOf limits this early check to an entry of this window, not a focused entry
  // elsewhere.
  if (focused && isAncestorOf(focused) && !focused->Validate()) return false;
  for (const TBinding& b : fields_)
    if (!b.edit->Validate()) return false;
  StoreValues();
  Stored();
  return true;
}

void TDataForm::StoreValues() {
  TProgramData& p = Project();
  for (const TBinding& b : fields_) {
    const long double value = b.edit->Number();
    if (b.field.real)
      p.*b.field.real = value;
    else
      p.*b.field.whole = static_cast<int>(std::llround(value));
  }
}

}  // namespace korval::app
