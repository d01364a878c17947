// The grid of the table window and the controls placed over its cells. The grid asks its
// window before the current cell moves or a cell is edited, so that a cell whose typed text is
// refused keeps the selection and its editor.
#pragma once

#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace korval::widgets {

// The questions the grid puts to its window.
class TGridOwner {
 public:
  // The current cell is about to move to `target` (an invalid index: anywhere else). Commits
  // the current cell; false keeps the selection where it is.
  virtual bool LeaveCell(const QModelIndex& target) = 0;
  // Enter was pressed in the grid or its cell editor.
  virtual void EnterPressed() = 0;

 protected:
  ~TGridOwner() = default;
};

// The cell editor's delegate: remembers the open editor, so that the window can take its text
// before the selection moves, and hands Enter to the window.
class TCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TCellDelegate(TGridOwner& owner, QObject* parent) : QStyledItemDelegate(parent), owner_(owner) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  // Writes the open editor's text into the model as the cell's typed text.
  void FlushEditor(QAbstractItemModel& model) const;
  bool HasOpenEditor() const { return !editor_.isNull(); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TGridOwner& owner_;
  mutable QPointer<QWidget> editor_;
  mutable QPersistentModelIndex editor_index_;
};

// The selection of the grid: the current cell moves only when the window lets it.
class TCellSelection : public QItemSelectionModel {
  Q_OBJECT

 public:
  TCellSelection(TGridOwner& owner, QAbstractItemModel* model, QObject* parent)
      : QItemSelectionModel(model, parent), owner_(owner) {}
  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

 private:
  TGridOwner& owner_;
};

class TGridView : public QTableView {
  Q_OBJECT

 public:
  TGridView(TGridOwner& owner, QWidget* parent);
  using QTableView::edit;

  // The size that shows the window's chosen columns and rows.
  QSize sizeHint() const override { return hint_; }
  // Small enough for a window of one row; the scroll area's own minimum is taller.
  QSize minimumSizeHint() const override { return hint_.boundedTo(QSize(100, 60)); }
  void SetSizeHint(QSize hint);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The current cell has its editor open whenever the grid has the focus.
  void focusInEvent(QFocusEvent* event) override;
  // Only the current cell is edited.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  TGridOwner& owner_;
  QSize hint_;
};

// The drop-down list over a choice cell. The mouse wheel turns it only while it has the focus
// (otherwise the wheel scrolls the grid), and it opens only when the window lets it.
class TChoiceBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TChoiceBox(QWidget* parent);
  std::function<bool()> BeforeUse;
  void showPopup() override;

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace korval::widgets
