// The table window: the editing window of one grid table. A grid with the header lines and
// row numbers, buttons to add, insert and delete row groups, the table's comment and help
// picture below, and drop-down lists or sub-table buttons over the cells of choice and
// sub-table columns.
//
// Typed text is written into the table when the current cell moves, when the user leaves the
// window for another one, and before the window closes; a refused text is explained in an
// information box, and the cell keeps the selection and the typed text.
//
// The tables open their windows through the factory below, installed with
// SetTableEditorFactory. A window goes where the table says: embedded in the table's
// FormParent (a TWidgetControl), modal as a window of its own (sub-tables of a modal window),
// or non-modal through the factory's PlaceWindow (the main window puts it in a QMdiSubWindow;
// without PlaceWindow it is a window of its own).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "components/TableEditor.hpp"
#include "components/widgets/TableGrid.hpp"

class QLabel;
class QPushButton;

namespace korval::components {
class TGridTable;
}

namespace korval::widgets {

class TTableModel;

// A widget that a table's editor can be embedded in (the table's FormParent).
class TWidgetControl : public components::TWindowControl {
 public:
  explicit TWidgetControl(QWidget* widget) : widget_(widget) {}
  QWidget* Widget() const { return widget_; }

 private:
  QPointer<QWidget> widget_;
};

class TTableForm : public QWidget, public components::TTableEditor, private TGridOwner {
  Q_OBJECT

 public:
  // Where a non-modal window without FormParent is placed and shown.
  using TPlacement = std::function<void(TTableForm& form)>;

  // The window of `table`, not yet shown. `embed_in` (may be null) is the FormParent's widget.
  TTableForm(components::TGridTable& table, QWidget* embed_in, bool modal, TPlacement placement);
  ~TTableForm() override;

  // TTableEditor.
  void Refresh() override;
  void CellChanged(int column, int row) override;
  void Retitle() override;
  void Show() override;
  void Close() override;
  bool IsModal() const override { return modal_; }

  // Writes the current cell's typed text into the table; false (after the message) when the
  // table refuses it. The main window calls this before it acts on the project.
  bool CommitCell();

  components::TGridTable* Table() const { return table_; }
  TGridView& Grid() const { return *grid_; }
  QPushButton& AddButton() const { return *add_; }
  QPushButton& InsertButton() const { return *insert_; }
  QPushButton& DeleteButton() const { return *delete_; }
  QLabel& CommentLabel() const { return *comment_; }
  // The table's HelpPicture, a file or Qt resource path; hidden when it names no picture.
  QLabel& HelpImage() const { return *image_; }
  // The data row that Insert and Delete act on: the current cell's, or the row of the cell
  // control used last.
  int CurrentRow() const { return current_row_; }
  // The control over a cell of a choice or sub-table column (model column), or null.
  QWidget* CellControl(int column, int row) const;

  // The add, insert and delete commands of the buttons.
  void BtnAddClick();
  void BtnInsertClick();
  void BtnDeleteClick();

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Draws the top-left cell; notes the row of a cell control that takes the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // TGridOwner.
  bool LeaveCell(const QModelIndex& target) override;
  void EnterPressed() override;

  // The rows shown at once when a window opens or grows.
  static constexpr int kMaxShownRows = 10;

  // Lets go of the table (it is closing the window or going away).
  void Detach();
  // The widget that holds the window: its QMdiSubWindow, or the window itself.
  QWidget* Container() const;
  void SetUpGrid();
  void CreateCellControls();
  void UpdateCellControl(int column, int row);
  void UpdateButtons();
  // Sizes the columns and the grid to show the chosen columns and rows, and the window to fit.
  void LayOut();
  void MoveTo(const QModelIndex& index);
  // The current cell always has its editor open, as in a spreadsheet.
  void OpenCellEditor();
  // After a refused commit: the cell editor opens again on the typed text.
  void ReopenCellEditor();
  // The focus moved; leaving the window for another one commits the current cell.
  void FocusChanged(QWidget* old, QWidget* now);
  // A choice was picked in the drop-down list of `row` (model column `column`).
  void ChoiceMade(int column, int row, int item);
  void SubTableClick(int column, int row);
  // Runs a row command on a committed cell, refreshing the window once afterwards.
  template <class Command>
  void RowCommand(Command&& command);

  components::TGridTable* table_;
  QWidget* embed_in_;
  bool modal_;
  TPlacement placement_;
  TTableModel* model_;
  TCellDelegate* delegate_;
  TGridView* grid_;
  QPushButton* add_;
  QPushButton* insert_;
  QPushButton* delete_;
  QLabel* comment_;
  QLabel* image_;
  int shown_rows_ = 0;
  int current_row_ = 0;
  int row_height_ = 0;
  bool placed_ = false;
  bool moving_itself_ = false;  // the window moves the current cell itself: nothing to commit
  bool suspended_ = false;
  bool committing_ = false;
  bool closing_ = false;
};

// Creates the table windows; install one with SetTableEditorFactory.
class TTableFormFactory : public components::TTableEditorFactory {
 public:
  // Places and shows non-modal windows without FormParent; without it they are windows of
  // their own.
  TTableForm::TPlacement PlaceWindow;

  components::TTableEditor* CreateEditor(components::TGridTable& table, components::TWindowControl* parent,
                                         bool modal) override;
};

}  // namespace korval::widgets
