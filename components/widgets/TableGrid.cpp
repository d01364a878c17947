/*
 * Gives the window (the TGridOwner) a say before the current cell moves or a cell is edited.
 * TCellSelection and the view's mouse handling ask LeaveCell first, and a refusal leaves the
 * selection where it is. The delegate remembers the one open editor and its cell, so that
 * FlushEditor can write the editor's text into the model. Enter, from the grid or from the editor,
 * goes to EnterPressed. The view opens an editor only on the current cell. TChoiceBox asks
 * BeforeUse before it opens its list.
 */
#include "components/widgets/TableGrid.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace korval::widgets {
namespace {

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// ---- TCellDelegate ----

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  // Each new editor replaces the remembered one; destroyEditor forgets it only when it destroys
  // that same editor, so an older editor closing late does not drop a newer one.
  editor_ = editor;
  editor_index_ = index;
  return editor;
}

void TCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == editor_) editor_.clear();
  QStyledItemDelegate::destroyEditor(editor, index);
}

void TCellDelegate::FlushEditor(QAbstractItemModel& model) const {
  // The index is persistent, so it becomes invalid after a model reset, and nothing is written
  // then.
  if (editor_ && editor_index_.isValid()) setModelData(editor_, &model, editor_index_);
}

bool TCellDelegate::eventFilter(QObject* object, QEvent* event) {
  if (IsEnter(event)) {
    owner_.EnterPressed();
    // Returning true consumes the key, so the editor never sees Enter and does not close itself;
    // the window decides what Enter does.
    return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

// ---- TCellSelection ----

void TCellSelection::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  // A request for the cell that is already current passes straight through. A refusal returns
  // before the base call, so currentChanged is not emitted and the view's selection stays.
  if (index != currentIndex() && !owner_.LeaveCell(index)) return;
  QItemSelectionModel::setCurrentIndex(index, command);
}

// ---- TGridView ----

TGridView::TGridView(TGridOwner& owner, QWidget* parent) : QTableView(parent), owner_(owner) {}

void TGridView::SetSizeHint(QSize hint) {
  hint_ = hint;
  updateGeometry();
}

void TGridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex target = indexAt(event->position().toPoint());
  // Clicks outside any cell, or on the current cell, are passed on without asking.
  if (target.isValid() && target != currentIndex() && !owner_.LeaveCell(target)) {
    event->accept();  // the refused cell keeps the selection
    return;
  }
  QTableView::mousePressEvent(event);
}

void TGridView::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    owner_.EnterPressed();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void TGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // This goes through the override below, which opens an editor only on the current cell.
  if (state() != EditingState && currentIndex().isValid()) edit(currentIndex());
}

bool TGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // Any other cell, for example a double-clicked neighbour before the selection has moved there,
  // gets no editor.
  if (index != currentIndex()) return false;
  return QTableView::edit(index, trigger, event);
}

// ---- TChoiceBox ----

TChoiceBox::TChoiceBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);  // not wheel focus: the wheel over an unfocused list scrolls the grid
  setMaxVisibleItems(11);
}

void TChoiceBox::showPopup() {
  // With no BeforeUse set, the list always opens; false keeps it closed.
  if (BeforeUse && !BeforeUse()) return;
  QComboBox::showPopup();
}

void TChoiceBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    // The ignored event goes on to the parent, so the grid scrolls.
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace korval::widgets
