/*
 * Gives values as they read back from the project file, formatted to kCellDigits and parsed again.
 */
#include "app/ProjectLayout.hpp"

#include <string>

#include "components/NumberFormat.hpp"

namespace korval::app::project_layout {

long double AsWritten(long double value) {
  long double written = 0;
  const std::string text = components::FormatGeneral(value, components::kCellDigits);
  // If the formatted text does not parse, the unrounded value is returned.
  return components::ParseNumber(text, written) == components::NumberParse::kOk ? written : value;
}

long double CellAsWritten(const components::TGridTable& table, int column, int row) {
  return AsWritten(table.Cell(column, row).GetFloat());
}

bool EmbeddingCapSoil(const components::TGridTable& cap_soil) {
  // False for an empty table; otherwise the last row's velocity, as written, must exceed 1e-5.
  return cap_soil.RowCount() > 0 && CellAsWritten(cap_soil, kCapSoilVelocity, cap_soil.RowCount() - 1) > 1e-5L;
}

}  // namespace korval::app::project_layout
