// The grid table as Qt's item views see it: one model column per visible table column, one
// model row per table row, the header lines and the row numbers in the headers.
//
// What the user types into a cell stays in the model as the cell's typed text until the table
// window commits it (when the current cell moves, the grid is left or the window closes); a
// refused text stays typed, so the user can correct it. Cells of columns with controls
// (drop-down lists, sub-table buttons) show no text and cannot be selected.
#pragma once

#include <QAbstractTableModel>
#include <optional>

namespace korval::components {
class TColumn;
class TGridTable;
}  // namespace korval::components

namespace korval::widgets {

class TTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TTableModel(components::TGridTable& table, QObject* parent);

  // The table is going away: from now on the model is empty.
  void Detach();
  components::TGridTable* Table() const { return table_; }
  // The table column shown in model column `column`.
  components::TColumn& ColumnAt(int column) const;
  bool UsesControls(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Keeps `value` as the cell's typed text; the table is not written.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // Escape in the cell editor: the typed text is dropped and the stored value shows again.
  void revert() override;

  // The cell holding typed text not yet written to the table, or an invalid index.
  QModelIndex PendingCell() const;
  // Writes the typed text into the table and marks the table changed. Raises the table's
  // EAssignError (leaving the typed text in place) when the text is refused.
  void CommitPending();

  // Everything anew from the table: counts, headers, cells; typed text is dropped.
  void Reload();
  // One cell of the table (column among all columns) was written.
  void CellChanged(int column, int row);
  // Every cell shows the table's value again (linked and row-grouped values).
  void RewriteCells();

 private:
  struct TPending {
    int row;
    int column;
    QString text;
  };

  // The cell exists in the table as the views know it (between two reloads the table's row
  // count may change under a row command that ends with a reload).
  bool IsShownCell(int row, int column) const;

  components::TGridTable* table_;
  // The counts the views know, taken at the last reload.
  int rows_ = 0;
  int columns_ = 0;
  std::optional<TPending> pending_;
};

}  // namespace korval::widgets
