/*
 * Four small dialogs for graph settings, each building its widgets in its constructor. Active
 * Curves keeps a yes/no state per curve name and flips it by double click, selection or all at
 * once. Legend edits the curve names one row at a time, with the edit's text in the row's curve
 * colour. Graph Caption takes a caption and whether it goes at the top. Save Attributes takes a
 * picture size in inches and pixels per inch, and stores the pixel size only when OK passes
 * validation and PictureSize.
 */
#include "graphics/widgets/PlotDialogs.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "components/Errors.hpp"
#include "components/widgets/DataEdit.hpp"
#include "components/widgets/Guard.hpp"
#include "components/widgets/UserDialogs.hpp"

namespace korval::graphics {
namespace {

// The two states of a curve in the Active Curves list, seven characters each.
const QString kListed = QStringLiteral(" yes : ");
// Both states are the same width, so the curve names line up in the list.
const QString kNotListed = QStringLiteral(" no  : ");

// With cancel false the box has only OK, as the caption dialog uses it. The buttons' roles connect
// to accept and reject.
QDialogButtonBox* OkCancel(QDialog* dialog, bool cancel = true) {
  auto* buttons = new QDialogButtonBox(dialog);
  buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  if (cancel) buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

// names_ and states_ pair by row, so `listed` needs an entry for every name. Rows are added empty
// and ShowItem writes each text. Extended selection lets ToggleSelected act on several rows at
// once.
TActiveCurvesDialog::TActiveCurvesDialog(const QStringList& names, const QList<bool>& listed, QWidget* parent)
    : QDialog(parent), names_(names), states_(listed) {
  setWindowTitle(QStringLiteral("Active Curves"));
  setMinimumSize(190, 234);
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (int row = 0; row < names_.size(); ++row) {
    list_->addItem(QString());
    ShowItem(row);
  }
  if (list_->count() > 0) list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Toggle(list_->row(item)); });
  layout->addWidget(list_);
  const auto button = [this, layout](const QString& caption, auto action) {
    // Auto-default is off, so Enter does not press these buttons.
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, action);
    layout->addWidget(b);
  };
  button(QStringLiteral("Activate/Desactivate Selected"), [this] { ToggleSelected(); });
  button(QStringLiteral("Activate All"), [this] { SetAll(true); });
  button(QStringLiteral("Desactivate All"), [this] { SetAll(false); });
  layout->addWidget(OkCancel(this));
}

void TActiveCurvesDialog::ShowItem(int row) {
  // Example: a listed curve "Kxx" shows as " yes :    Kxx".
  list_->item(row)->setText((states_[row] ? kListed : kNotListed) + QStringLiteral("   ") + names_[row]);
}

void TActiveCurvesDialog::Toggle(int row) {
  // QListWidget::row gives -1 for an item it does not hold, so such calls do nothing.
  if (row < 0 || row >= states_.size()) return;
  states_[row] = !states_[row];
  ShowItem(row);
}

void TActiveCurvesDialog::ToggleSelected() {
  // Each selected row flips separately, so a mixed selection swaps its states rather than setting
  // them all alike.
  for (QListWidgetItem* item : list_->selectedItems()) Toggle(list_->row(item));
}

void TActiveCurvesDialog::SetAll(bool listed) {
  for (int row = 0; row < states_.size(); ++row) {
    states_[row] = listed;
    ShowItem(row);
  }
}

// The signals are connected before the first row is selected, so ShowSelected fills the edit with
// the first name. editingFinished stores the typed name when Enter is pressed or focus leaves the
// edit.
TLegendDialog::TLegendDialog(const QStringList& names, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Legend"));
  setMinimumSize(195, 167);
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->addItems(names);
  layout->addWidget(list_);
  layout->addWidget(new QLabel(QStringLiteral("Type new legend below:"), this));
  edit_ = new QLineEdit(this);
  layout->addWidget(edit_);
  layout->addWidget(OkCancel(this));
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  connect(edit_, &QLineEdit::editingFinished, this, [this] { StoreName(); });
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void TLegendDialog::ShowSelected() {
  const int row = list_->currentRow();
  if (row < 0) return;
  edit_->setText(list_->item(row)->text());
  // The row index is passed to CurveColour, so row n's text colour is CurveColour(n).
  const TRgb c = CurveColour(row);
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, QColor(c.r, c.g, c.b));
  edit_->setPalette(palette);
}

// An empty name is refused. The row's old name goes back into the edit and false is returned. With
// no row selected there is nothing to store, which counts as success.
bool TLegendDialog::StoreName() {
  const int row = list_->currentRow();
  if (row < 0) return true;
  if (edit_->text().isEmpty()) {
    widgets::UserDialogs().Information(this, QStringLiteral("The line must have a name!"));
    edit_->setText(list_->item(row)->text());
    return false;
  }
  list_->item(row)->setText(edit_->text());
  return true;
}

// The list rows, renamed or not, in their original order.
QStringList TLegendDialog::Names() const {
  QStringList names;
  for (int row = 0; row < list_->count(); ++row) names << list_->item(row)->text();
  return names;
}

TCaptionDialog::TCaptionDialog(const QString& title, bool at_top, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Graph Caption"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter Graph Caption"), this));
  edit_ = new QLineEdit(title, this);
  layout->addWidget(edit_);
  auto* group = new QGroupBox(QStringLiteral("Caption Location"), this);
  auto* group_layout = new QHBoxLayout(group);
  top_ = new QRadioButton(QStringLiteral("Top"), group);
  // Only top_ is kept: AtTop reads it, and the bottom button is its exclusive partner in the group
  // box.
  auto* bottom = new QRadioButton(QStringLiteral("Bottom"), group);
  group_layout->addWidget(top_);
  group_layout->addWidget(bottom);
  (at_top ? top_ : bottom)->setChecked(true);
  layout->addWidget(group);
  layout->addWidget(OkCancel(this, false));
}

QString TCaptionDialog::Title() const { return edit_->text(); }
bool TCaptionDialog::AtTop() const { return top_->isChecked(); }

TSaveAttributesDialog::TSaveAttributesDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Save Attributes"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  const auto field = [this, form](const char* caption, const char* units, long double min, long double max,
                                  long double value) {
    auto* edit = new widgets::TDataEdit(this);
    auto* label = new QLabel(this);
    edit->SetEditLabel(label);
    edit->SetCaption(QString::fromLatin1(caption));
    edit->SetUnitsString(QString::fromLatin1(units));
    edit->SetMinVal(min);
    edit->SetMaxVal(max);
    edit->SetNumber(value);
    form->addRow(label, edit);
    return edit;
  };
  // Each side alone stays within the largest picture at the smallest resolution; OK checks the
  // product.
  height_ = field("&Height", "in", kMinPictureInches, kMaxPictureSide / kMinPicturePpi, 4);
  width_ = field("&Width", "in", kMinPictureInches, kMaxPictureSide / kMinPicturePpi, 6);
  ppi_ = field("&Pixels Per Inch", "", kMinPicturePpi, kMaxPictureSide / kMinPictureInches, 72);
  // Pixels per inch take whole numbers only; the defaults are 4 by 6 inches at 72.
  ppi_->SetIntegerOnly(true);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Validation stops at the first field that fails, and the dialog stays open. If PictureSize
// throws, Guarded catches the error, so neither size_ nor accept is reached and the dialog stays
// open.
void TSaveAttributesDialog::accept() {
  for (widgets::TDataEdit* edit : {height_, width_, ppi_})
    if (!edit->Validate()) return;
  widgets::Guarded(this, [&] {
    const TPictureSize size = graphics::PictureSize(width_->Number(), height_->Number(), ppi_->Number());
    size_ = QSize(size.width, size.height);
    QDialog::accept();
  });
}

}  // namespace korval::graphics
