/*
 * Edits a TGridTable in a window: a TTableModel feeds a TGridView, text cells are edited through
 * TCellDelegate, and columns that use controls get a drop-down list or a button placed over each
 * row. An edited cell is held pending in the model until CommitCell writes it; a refused commit
 * shows the message and reopens the editor, and focus moves, Enter, row buttons, controls and
 * closing all commit first. The table's notifications (Refresh, CellChanged, Retitle) rebuild or
 * update the view, and LayOut sizes the grid to the table. Detach clears table_, after which most
 * methods do nothing; the flags moving_itself_, committing_, suspended_ and closing_ keep these
 * paths from re-entering each other.
 */
#include "components/widgets/TableForm.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "components/ColumnTypes.hpp"
#include "components/Errors.hpp"
#include "components/Table.hpp"
#include "components/TableColumn.hpp"
#include "components/widgets/Guard.hpp"
#include "components/widgets/TableModel.hpp"

namespace korval::widgets {
namespace {

using components::TColumn;
using components::TEnumColumn;
using components::TTableColumn;

// Text widths on the grid's header font, for the column widths of the table model.
class TQtFontMetric final : public components::TFontMetric {
 public:
  // Keeps the metrics of the header font and the screen resolution for the table model's width
  // calculations.
  TQtFontMetric(const QFont& font, int pixels_per_inch) : metrics_(font), pixels_per_inch_(pixels_per_inch) {}
  int TextWidth(std::string_view text) const override {
    // Converts the UTF-8 view to a QString and measures it in pixels of the header font.
    return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  int PixelsPerInch() const override { return pixels_per_inch_; }

 private:
  QFontMetrics metrics_;
  int pixels_per_inch_;
};

// Dynamic property of a cell control: the data row it stands over.
constexpr const char* kRowProperty = "tableRow";

}  // namespace

TTableForm::TTableForm(components::TGridTable& table, QWidget* embed_in, bool modal, TPlacement placement)
    : table_(&table), embed_in_(embed_in), modal_(modal), placement_(std::move(placement)) {
  // Closing the window deletes the form.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  model_ = new TTableModel(table, this);
  grid_ = new TGridView(*this, this);
  grid_->setModel(model_);
  // setSelectionModel does not delete the view's previous selection model, so the default one is
  // deleted here by hand.
  QItemSelectionModel* plain = grid_->selectionModel();
  grid_->setSelectionModel(new TCellSelection(*this, model_, grid_));
  delete plain;
  delegate_ = new TCellDelegate(*this, grid_);
  grid_->setItemDelegate(delegate_);
  SetUpGrid();

  add_ = new QPushButton(QStringLiteral("&Add Row"), this);
  insert_ = new QPushButton(QStringLiteral("&Insert Row"), this);
  delete_ = new QPushButton(QStringLiteral("&Delete Row"), this);
  comment_ = new QLabel(this);
  image_ = new QLabel(this);
  comment_->setTextFormat(Qt::PlainText);

  // One twentieth of an inch at the logical resolution, at least 1 pixel; e.g. 96 dpi gives 4
  // pixels.
  const int u = std::max(1, logicalDpiX() / 20);  // the spacing unit
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(u);
  buttons->addWidget(add_);
  buttons->addWidget(insert_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(u, u, u, u);
  layout->setSpacing(u);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  layout->addWidget(comment_);
  layout->addWidget(image_);
  layout->addStretch();  // room beyond the whole table stays below it

  // Each click runs inside Guarded, so an exception from a row command ends in an information box.
  connect(add_, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BtnAddClick(); }); });
  connect(insert_, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BtnInsertClick(); }); });
  connect(delete_, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BtnDeleteClick(); }); });
  // An invalid index leaves current_row_ unchanged, so Insert and Delete still act on the last row
  // visited.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid()) current_row_ = current.row();
  });
  // Watches focus across the whole application to notice when it leaves the form for another
  // window (see FocusChanged).
  connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);
}

TTableForm::~TTableForm() {
  // The children go after this destructor, and their focus changes must not reach it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // Unlinks the table so it no longer refers to this form.
  Detach();
}

void TTableForm::SetUpGrid() {
  // CurrentChanged among the triggers makes moving to a cell open its editor at once.
  grid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                         QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  grid_->setWordWrap(false);
  QHeaderView* columns = grid_->horizontalHeader();
  // Fixed sections, because LayOut sets every column width itself.
  columns->setSectionResizeMode(QHeaderView::Fixed);
  columns->setStretchLastSection(false);
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setSectionsClickable(false);
  QHeaderView* rows = grid_->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultAlignment(Qt::AlignCenter);
  // Rows tall enough for the drop-down lists and buttons placed over cells.
  QComboBox probe_box;
  QPushButton probe_button;
  // The probe widgets are only measured and go when the method returns; the row height is the
  // largest of the three heights.
  row_height_ = std::max({rows->defaultSectionSize(), probe_box.sizeHint().height(), probe_button.sizeHint().height()});
  rows->setDefaultSectionSize(row_height_);
  // The top-left cell shows the table's TopLeft text.
  if (auto* corner = grid_->findChild<QAbstractButton*>()) corner->installEventFilter(this);
}

// ---- the table's notifications ----

void TTableForm::Refresh() {
  // While a row command runs, suspended_ defers everything to the one refresh at its end.
  if (!table_ || suspended_) return;
  const QModelIndex previous = grid_->currentIndex();
  // Read before the reload changes the row count; e.g. 3 of 3 rows shown and one row added gives
  // min(4, kMaxShownRows) shown rows.
  const bool all_rows_shown = shown_rows_ >= model_->rowCount();
  // Current-index changes made by the reload pass LeaveCell without a commit.
  moving_itself_ = true;
  model_->Reload();
  CreateCellControls();
  const int rows = table_->RowCount();
  // A window that showed all its rows grows with new ones, up to the most it shows at once.
  shown_rows_ = all_rows_shown ? std::min(rows, kMaxShownRows) : std::min(shown_rows_, rows);
  // With no rows the range collapses to 0.
  current_row_ = std::clamp(current_row_, 0, std::max(0, rows - 1));
  // The current cell stays where it was, or goes to the first cell that can be edited.
  int column = previous.isValid() ? previous.column() : 0;
  while (column < model_->columnCount() && model_->UsesControls(column)) ++column;
  if (column >= model_->columnCount()) column = 0;
  while (column < model_->columnCount() && model_->UsesControls(column)) ++column;
  // When every column uses controls, or there are no rows, no current cell is set.
  if (rows > 0 && column < model_->columnCount())
    grid_->selectionModel()->setCurrentIndex(model_->index(current_row_, column), QItemSelectionModel::ClearAndSelect);
  moving_itself_ = false;
  OpenCellEditor();

  const QString comments = QString::fromStdString(table_->Comments());
  comment_->setText(comments);
  comment_->setVisible(!comments.isEmpty());
  // A picture that cannot be loaded is simply not shown.
  const QPixmap picture = table_->HelpPicture().empty() ? QPixmap() : QPixmap(QString::fromStdString(table_->HelpPicture()));
  image_->setPixmap(picture);
  image_->setVisible(!picture.isNull());
  UpdateButtons();
  LayOut();
}

void TTableForm::CellChanged(int column, int row) {
  // column is the table's own column index, not the grid's.
  if (!table_ || suspended_ || column < 0 || column >= table_->ColumnCount()) return;
  // A column that is not shown (index below 0) has nothing to update.
  const int shown = table_->VisibleIndexOf(table_->Column(column));
  if (shown < 0) return;
  if (model_->UsesControls(shown)) {
    UpdateCellControl(shown, row);
  } else {
    // The model takes the table's column index, while UpdateCellControl takes the shown one.
    model_->CellChanged(column, row);
  }
}

void TTableForm::Retitle() {
  if (table_) setWindowTitle(QString::fromStdString(table_->EditorTitle()));
}

void TTableForm::Show() {
  if (!table_) return;
  // A form shown before is only brought to the front and activated, inside its MDI area when it
  // has one.
  if (placed_) {
    QWidget* container = Container();
    container->show();
    container->raise();
    container->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(container); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    return;
  }
  placed_ = true;
  // A table below its least row count is padded up to it before the first display.
  if (table_->RowCount() < table_->MinRows()) table_->SetRowCount(table_->MinRows());
  // Set to the most rows shown so that Refresh treats the window as showing all rows and sizes it
  // for up to kMaxShownRows.
  shown_rows_ = kMaxShownRows;
  Retitle();
  Refresh();
  if (embed_in_) {
    // Embedded, the form becomes a plain child widget at the top-left of its host.
    setParent(embed_in_, Qt::Widget);
    move(0, 0);
    QWidget::show();
  } else if (modal_) {
    setWindowModality(Qt::ApplicationModal);
    QWidget::show();
  } else if (placement_) {
    // The placement callback decides how a free window is placed and shown.
    placement_(*this);
  } else {
    QWidget::show();
  }
  LayOut();
  grid_->setFocus();
  // A modal free window runs a nested event loop until closed is emitted, so Show returns only
  // after the window has closed; an embedded modal form does not block.
  if (modal_ && !embed_in_) {
    // A modal window returns to its caller when it has closed.
    QEventLoop loop;
    connect(this, &TTableForm::closed, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

void TTableForm::Close() {
  // Detaching first makes the closeEvent that follows skip the commit of a pending cell.
  Detach();
  closing_ = true;
  emit closed();
  Container()->close();
}

// ---- committing cells ----

bool TTableForm::CommitCell() {
  // Returns true when there is no table, nothing is pending, or the pending value was stored;
  // false when it was refused or a refusal is still being handled.
  if (!table_) return true;
  if (committing_) return false;  // a refusal is being explained: nothing moves meanwhile
  // Moves the text of an open editor into the model so that PendingCell sees the latest edit.
  delegate_->FlushEditor(*model_);
  const QModelIndex cell = model_->PendingCell();
  if (!cell.isValid()) return true;
  committing_ = true;
  const bool committed = Guarded(this, [this] { model_->CommitPending(); });
  committing_ = false;
  // Guarded has already shown the message; the editor opens again on the refused cell.
  if (!committed) ReopenCellEditor();
  return committed;
}

bool TTableForm::LeaveCell(const QModelIndex& target) {
  // Moves made by the form itself, and any move after detaching, are always allowed.
  if (moving_itself_ || !table_) return true;
  // Columns with controls never become the current cell; their controls are used directly.
  if (target.isValid() && model_->UsesControls(target.column())) return false;
  return CommitCell();
}

void TTableForm::EnterPressed() {
  if (!table_ || !CommitCell()) return;
  const QModelIndex current = grid_->currentIndex();
  if (!current.isValid()) return;
  // Down the column; from its last row to the first row of the next column that can be
  // edited; from the last such column back to the first.
  if (current.row() + 1 < model_->rowCount()) {
    MoveTo(current.sibling(current.row() + 1, current.column()));
    return;
  }
  const int columns = model_->columnCount();
  for (int step = 1; step <= columns; ++step) {
    const int column = (current.column() + step) % columns;
    if (!model_->UsesControls(column)) {
      MoveTo(model_->index(0, column));
      return;
    }
  }
}

void TTableForm::OpenCellEditor() {
  const QModelIndex current = grid_->currentIndex();
  // A second editor is not opened over one already open.
  if (current.isValid() && !delegate_->HasOpenEditor()) grid_->edit(current);
}

void TTableForm::MoveTo(const QModelIndex& index) {
  grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void TTableForm::ReopenCellEditor() {
  // Queued: the refusal may come from inside the grid's own handling of a key or a click.
  QMetaObject::invokeMethod(
      this,
      [this] {
        const QModelIndex cell = model_->PendingCell();
        if (!table_ || !cell.isValid()) return;
        // moving_itself_ lets the move back to the refused cell pass LeaveCell without committing
        // the same pending value again.
        if (grid_->currentIndex() != cell) {
          moving_itself_ = true;
          MoveTo(cell);
          moving_itself_ = false;
        }
        OpenCellEditor();
        // The sub-window is activated and the grid focused so typing goes to the reopened editor.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Container()); sub && sub->mdiArea())
          sub->mdiArea()->setActiveSubWindow(sub);
        grid_->setFocus();
      },
      Qt::QueuedConnection);
}

void TTableForm::FocusChanged(QWidget* old, QWidget* now) {
  // Acts only when the focus leaves a widget inside the form for one outside it, and not during a
  // commit.
  if (!table_ || committing_ || !old || !now || !isAncestorOf(old) || now == this || isAncestorOf(now)) return;
  // Message boxes, dialogs and popups take the focus for a moment; another window of the
  // program takes it for good, and then the current cell is committed.
  const Qt::WindowType type = now->window()->windowType();
  if (type == Qt::Dialog || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Sheet) return;
  CommitCell();
}

// ---- cell controls ----

void TTableForm::CreateCellControls() {
  // Makes a fresh control for every row of every column that uses controls; setIndexWidget deletes
  // any widget it replaces, so each Refresh swaps in a new set.
  for (int column = 0; column < model_->columnCount(); ++column) {
    if (!model_->UsesControls(column)) continue;
    TColumn& source = model_->ColumnAt(column);
    for (int row = 0; row < model_->rowCount(); ++row) {
      QWidget* control;
      if (const auto* choice = dynamic_cast<const TEnumColumn*>(&source)) {
        auto* box = new TChoiceBox(nullptr);
        for (const std::string& item : choice->Items()) box->addItem(QString::fromStdString(item));
        box->BeforeUse = [this] { return CommitCell(); };
        // column and row are captured by value, so each control reports the cell it was made for.
        connect(box, &QComboBox::activated, this, [this, column, row](int item) { ChoiceMade(column, row, item); });
        control = box;
      } else {
        auto* button = new QPushButton;
        connect(button, &QPushButton::clicked, this, [this, column, row] { SubTableClick(column, row); });
        control = button;
      }
      // The row property lets eventFilter set current_row_ when the control gets the focus.
      control->setProperty(kRowProperty, row);
      control->installEventFilter(this);
      grid_->setIndexWidget(model_->index(row, column), control);
      UpdateCellControl(column, row);
    }
  }
}

QWidget* TTableForm::CellControl(int column, int row) const {
  return grid_->indexWidget(model_->index(row, column));
}

void TTableForm::UpdateCellControl(int column, int row) {
  // A row beyond the table's count has no value to show.
  if (!table_ || row >= table_->RowCount()) return;  // the row went; the next refresh drops its control
  QWidget* control = CellControl(column, row);
  if (auto* box = qobject_cast<QComboBox*>(control)) {
    // Signals of the box are blocked while its index is set from the table.
    const QSignalBlocker quiet(box);
    // Stored values count from 1 and box items from 0: value 1 selects item 0.
    box->setCurrentIndex(model_->ColumnAt(column).GetInt(row) - 1);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    // Control columns other than enumerations are treated as TTableColumn, the same split as in
    // CreateCellControls.
    const auto& source = static_cast<const TTableColumn&>(model_->ColumnAt(column));
    button->setText(QString::fromStdString(source.ButtonCaption(row)));
  }
}

void TTableForm::ChoiceMade(int column, int row, int item) {
  if (!table_) return;
  current_row_ = row;
  // A refused commit puts the box back to the stored value.
  if (!CommitCell()) {
    UpdateCellControl(column, row);
    return;
  }
  // Choosing another kind of row rebuilds the row's sub-table empty.
  Guarded(this, [&] {
    TColumn& source = model_->ColumnAt(column);
    // Choosing the item already stored changes nothing and leaves the table's changed flag alone.
    if (source.GetInt(row) == item + 1) return;
    source.SetInt(row, item + 1);
    table_->SetChanged(true);
  });
}

void TTableForm::SubTableClick(int column, int row) {
  if (!table_) return;
  current_row_ = row;
  // The sub-table opens only after the pending cell has been stored.
  if (!CommitCell()) return;
  Guarded(this, [&] { static_cast<TTableColumn&>(model_->ColumnAt(column)).ButtonClick(row); });
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
  // A control taking the focus makes its row the one Insert and Delete act on.
  if (event->type() == QEvent::FocusIn && watched->property(kRowProperty).isValid()) {
    current_row_ = watched->property(kRowProperty).toInt();
  } else if (event->type() == QEvent::Paint && qobject_cast<QAbstractButton*>(watched) &&
             watched->parent() == grid_) {
    auto* corner = static_cast<QWidget*>(watched);
    QStylePainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.textAlignment = Qt::AlignCenter;
    if (table_) option.text = QString::fromStdString(table_->TopLeft());
    painter.drawControl(QStyle::CE_Header, option);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// ---- rows ----

void TTableForm::UpdateButtons() {
  // Equal least and most row counts mean a fixed number of rows, and the row buttons are hidden.
  const bool variable = table_->MinRows() != table_->MaxRows();
  for (QPushButton* button : {add_, insert_, delete_}) button->setVisible(variable);
  // A most row count of 0 means no upper limit.
  const bool room = table_->MaxRows() == 0 || table_->RowCount() < table_->MaxRows();
  add_->setEnabled(room);
  insert_->setEnabled(room);
  // Delete is enabled only above the least row count.
  delete_->setEnabled(table_->MinRows() < table_->RowCount());
}

template <class Command>
void TTableForm::RowCommand(Command&& command) {
  // A pending cell is committed first; a refusal cancels the command.
  if (!table_ || !CommitCell()) return;
  suspended_ = true;  // one refresh after the whole command
  try {
    command();
  } catch (...) {
    suspended_ = false;
    Refresh();
    throw;
  }
  suspended_ = false;
  table_->SetChanged(true);
  Refresh();
}

void TTableForm::BtnAddClick() {
  RowCommand([this] { table_->AddRows(); });
  // table_ is checked again since RowCommand can end with the form detached; scrolling shows the
  // new last row.
  if (table_) grid_->scrollToBottom();
}

void TTableForm::BtnInsertClick() {
  RowCommand([this] {
    // current_row_ outside the rows, as with an empty table, is reported instead of passed to the
    // table.
    if (current_row_ < 0 || current_row_ >= table_->RowCount()) throw components::Exception("Grid.Row not in valid range");
    table_->InsertRowsAt(current_row_);
  });
}

void TTableForm::BtnDeleteClick() {
  RowCommand([this] {
    if (current_row_ < 0 || current_row_ >= table_->RowCount()) throw components::Exception("Grid.Row not in valid range");
    table_->DeleteRowsAt(current_row_);
  });
}

// ---- layout ----

void TTableForm::LayOut() {
  if (!table_) return;
  const int pixels_per_inch = logicalDpiX();
  QHeaderView* columns = grid_->horizontalHeader();
  QHeaderView* rows = grid_->verticalHeader();
  const TQtFontMetric metric(columns->font(), pixels_per_inch);

  // Column widths: the table's own, widened where the header's or a control's text needs it.
  std::vector<int> widths;
  for (int column = 0; column < model_->columnCount(); ++column) {
    // The column's own width, widened to the header's size hint and to the preferred width of the
    // control in row 0.
    int width = std::max(model_->ColumnAt(column).ColumnWidth(metric), columns->sectionSizeHint(column));
    if (QWidget* control = CellControl(column, 0)) width = std::max(width, control->sizeHint().width());
    columns->resizeSection(column, width);
    widths.push_back(width);
  }
  const QFontMetrics row_font(rows->font());
  // The row header is as wide as TopLeft plus two blanks, and at least a third of an inch: 32
  // pixels at 96 dpi.
  rows->setMinimumWidth(std::max(row_font.horizontalAdvance(QString::fromStdString(table_->TopLeft() + "  ")),
                                 pixels_per_inch / 3));

  // Whole columns from the left-most one shown, as many as the screen has room for.
  const int frame = 2 * grid_->frameWidth() + 2;
  const int row_header = std::max(rows->minimumWidth(), rows->sizeHint().width());
  // With every row shown no vertical scroll bar is allowed for.
  const bool all_rows = shown_rows_ >= table_->RowCount();
  const int v_bar = all_rows ? 0 : grid_->verticalScrollBar()->sizeHint().width();
  // Nine tenths of the available screen width, e.g. 1728 of 1920 pixels; 1000 without a screen.
  const int room = screen() ? screen()->availableGeometry().width() * 9 / 10 : 1000;
  // The column at the left edge of the viewport; -1 when there is none becomes 0.
  const int first = std::max(0, columns->logicalIndexAt(0));
  int width = frame + row_header + v_bar;
  int shown_columns = 0;
  for (int column = first; column < static_cast<int>(widths.size()); ++column) {
    // The first column always counts, even when it is wider than the room by itself.
    if (shown_columns > 0 && width + widths[column] > room) break;
    width += widths[column];
    ++shown_columns;
  }
  const bool all_columns = first == 0 && shown_columns == static_cast<int>(widths.size());
  const int h_bar = all_columns ? 0 : grid_->horizontalScrollBar()->sizeHint().height();
  const int header = std::max(columns->minimumHeight(), columns->sizeHint().height());
  // The preferred height covers shown_rows_ rows, not the whole table.
  grid_->SetSizeHint(QSize(width, frame + header + shown_rows_ * row_height_ + h_bar));
  // A window made larger by the user shows more of the table, but no empty grid beyond it.
  int full_width = frame + row_header + v_bar;
  for (const int column_width : widths) full_width += column_width;
  // The maximum size is the whole table with its headers and bars.
  grid_->setMaximumSize(full_width, frame + header + table_->RowCount() * row_height_ + h_bar);

  layout()->activate();
  // An embedded form sizes itself; otherwise the sub-window or free window adjusts to the new size
  // hint.
  if (embed_in_) {
    resize(sizeHint());
  } else {
    Container()->adjustSize();
  }
  // The table is told of the new size through its OnResize callback, when it has one.
  if (table_->OnResize) table_->OnResize(*table_);
}

// ---- closing ----

QWidget* TTableForm::Container() const {
  // In an MDI area the sub-window is what is shown, raised and closed; otherwise the form itself.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
  return const_cast<TTableForm*>(this);
}

void TTableForm::Detach() {
  // std::exchange clears table_ first, so a second call returns at once.
  components::TGridTable* table = std::exchange(table_, nullptr);
  if (!table) return;
  // The table is detached only while this form is still its editor.
  if (table->Editor() == this) table->DetachEditor();
  model_->Detach();
}

void TTableForm::closeEvent(QCloseEvent* event) {
  // Closing from the window frame commits the pending cell first; a refusal keeps the window open.
  if (!closing_ && table_ && !CommitCell()) {
    event->ignore();  // the invalid cell is corrected first
    return;
  }
  closing_ = true;
  Detach();
  event->accept();
  // Emitted on every accepted close, which also ends the nested loop of a modal Show.
  emit closed();
}

// ---- factory ----

components::TTableEditor* TTableFormFactory::CreateEditor(components::TGridTable& table,
                                                          components::TWindowControl* parent, bool modal) {
  // A parent that is a TWidgetControl provides the widget to embed in; any other parent, or none,
  // gives a free window placed by PlaceWindow.
  const auto* control = dynamic_cast<const TWidgetControl*>(parent);
  return new TTableForm(table, control ? control->Widget() : nullptr, modal, PlaceWindow);
}

}  // namespace korval::widgets
