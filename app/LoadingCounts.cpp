/*
 * Compares LoadCount with the rows of TLoadtype or Trandom, and PointCount with the rows of each
 * row's sub-table, collecting one warning line per mismatch.
 */
#include "app/LoadingCounts.hpp"

#include "app/DataUnit.hpp"
#include "components/Table.hpp"

namespace korval::app {

std::string LoadingCountWarning(const TProgramData& project) {
  const bool transient = project.LoadType == kTransientLoad;
  if (!transient && project.LoadType != kRandomLoad) return {};
  const components::TGridTable& table = transient ? project.Tables().TLoadtype : project.Tables().Trandom;
  const std::string rows_name = transient ? "load types" : "spectra";
  const std::string entries_name = transient ? "load history" : "spectrum";
  std::string warning;
  if (project.LoadCount != table.RowCount())
    warning += "The number of " + rows_name + " entered is " + std::to_string(project.LoadCount) +
               ", but the loading table has " + std::to_string(table.RowCount()) + " rows.\n";
  for (int row = 0; row < table.RowCount(); ++row) {
    // Column 1 holds the row's history or spectrum table; a missing one counts as 0 entries, so
    // with PointCount 5 that row is reported with 0 entries.
    const components::TGridTable* values = table.Cell(1, row).GetTable();
    const int entries = values ? values->RowCount() : 0;
    if (entries != project.PointCount)
      warning += "The number of points entered is " + std::to_string(project.PointCount) + ", but the " +
                 entries_name + " of row " + std::to_string(row + 1) + " has " + std::to_string(entries) +
                 " entries.\n";
  }
  // The closing sentence is added only after at least one mismatch line, so agreement still yields
  // an empty string.
  if (!warning.empty())
    warning += "The project is saved with the tables as they stand and is read back with the numbers entered.";
  return warning;
}

}  // namespace korval::app
