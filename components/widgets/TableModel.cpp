/*
 * Presents a grid table to Qt's views: cells come from the table through ColumnAt, and at most one
 * cell's typed text is held in pending_, shown in place of the stored value. rows_ and columns_
 * are the counts taken at construction and at Reload, so the views keep seeing the same shape
 * while the table changes. IsShownCell checks a cell against both these counts and the table's
 * current ones. CommitPending is the only place typed text reaches the table. Detach and Reload
 * both reset the model and drop any typed text.
 */
#include "components/widgets/TableModel.hpp"

#include <QStringList>
#include <algorithm>

#include "components/ColumnTypes.hpp"
#include "components/Table.hpp"

namespace korval::widgets {

using components::TColumn;

TTableModel::TTableModel(components::TGridTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(&table), rows_(table.RowCount()), columns_(table.VisibleColumnCount()) {}

void TTableModel::Detach() {
  beginResetModel();
  table_ = nullptr;
  rows_ = columns_ = 0;
  pending_.reset();
  endResetModel();
}

bool TTableModel::IsShownCell(int row, int column) const {
  // Both counts are checked: if rows_ is 12 but a row command has already cut the table to 10,
  // then row 11 is not a shown cell until the next Reload.
  return table_ && row >= 0 && row < rows_ && row < table_->RowCount() && column >= 0 && column < columns_ &&
         column < table_->VisibleColumnCount();
}

TColumn& TTableModel::ColumnAt(int column) const { return table_->VisibleColumn(column); }

bool TTableModel::UsesControls(int column) const {
  return table_ && column >= 0 && column < table_->VisibleColumnCount() && ColumnAt(column).UsesControls();
}

int TTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TTableModel::data(const QModelIndex& index, int role) const {
  if (!IsShownCell(index.row(), index.column()) || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  if (UsesControls(index.column())) return {};
  // Typed text shows in its own cell in place of the table's text, for display and for the editor
  // alike.
  if (pending_ && pending_->row == index.row() && pending_->column == index.column()) return pending_->text;
  return QString::fromStdString(ColumnAt(index.column()).GetText(index.row()));
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!table_ || role != Qt::DisplayRole) return {};
  // Integer division numbers groups from 1. With RowGroup 3, sections 0 to 2 show 1 and sections 3
  // to 5 show 2.
  if (orientation == Qt::Vertical) return section / table_->RowGroup() + 1;  // rows of a group share a number
  if (section < 0 || section >= std::min(columns_, table_->VisibleColumnCount())) return {};
  // One line per header row; a column with fewer lines leaves the lower ones empty.
  const TColumn& column = ColumnAt(section);
  QStringList lines;
  for (int k = 0; k < table_->HeaderRowCount(); ++k)
    lines << (k < column.HeaderLineCount() ? QString::fromStdString(column.GetHeaderLine(k)) : QString());
  return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags TTableModel::flags(const QModelIndex& index) const {
  if (!IsShownCell(index.row(), index.column()) || UsesControls(index.column())) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!IsShownCell(index.row(), index.column()) || role != Qt::EditRole || UsesControls(index.column())) return false;
  const QString text = value.toString();
  // Only one cell holds typed text at a time: new text in another cell replaces the earlier typed
  // text. Matching text clears the typed text only when it belongs to this same cell.
  if (text == QString::fromStdString(ColumnAt(index.column()).GetText(index.row()))) {
    // Nothing typed: the stored value stays as it is, with its full precision.
    if (PendingCell() == index) pending_.reset();
  } else {
    pending_ = TPending{index.row(), index.column(), text};
  }
  // Emitted in both branches, so the cell is repainted whether its typed text was kept or dropped.
  emit dataChanged(index, index);
  return true;
}

void TTableModel::revert() {
  const QModelIndex cell = PendingCell();
  pending_.reset();
  if (cell.isValid()) emit dataChanged(cell, cell);
}

QModelIndex TTableModel::PendingCell() const {
  return pending_ ? index(pending_->row, pending_->column) : QModelIndex();
}

void TTableModel::CommitPending() {
  if (!pending_ || !IsShownCell(pending_->row, pending_->column)) return;
  // When SetText throws, the reset and SetChanged below are skipped, so the typed text remains for
  // correcting.
  ColumnAt(pending_->column).SetText(pending_->row, pending_->text.toStdString());
  pending_.reset();
  table_->SetChanged(true);
  // The whole grid is repainted rather than only this cell, because one write can change other
  // cells.
  RewriteCells();
}

void TTableModel::Reload() {
  beginResetModel();
  rows_ = table_ ? table_->RowCount() : 0;
  columns_ = table_ ? table_->VisibleColumnCount() : 0;
  pending_.reset();
  endResetModel();
}

void TTableModel::CellChanged(int column, int row) {
  if (!table_ || column < 0 || column >= table_->ColumnCount()) return;
  // `column` counts all columns; VisibleIndexOf maps it to a model column, and IsShownCell rejects
  // any result that is not a shown column.
  const int shown = table_->VisibleIndexOf(table_->Column(column));
  if (!IsShownCell(row, shown)) return;
  const QModelIndex cell = index(row, shown);
  emit dataChanged(cell, cell);
}

void TTableModel::RewriteCells() {
  // An empty model has no valid index(0, 0), hence the guard.
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace korval::widgets
