// Rules of the project file that its writer and its reader share, so that whatever the reader
// accepts is written back alike.
#pragma once

#include "components/Table.hpp"

namespace korval::app::project_layout {

// `value` as the file carries it: rounded to the 8 significant digits of its text. The writer
// takes every decision and derived number (limits, doubled damping, depths) from these values,
// so that a project read back from the file decides alike and writes the same bytes again.
long double AsWritten(long double value);
// The number of a table cell as the file carries it.
long double CellAsWritten(const components::TGridTable& table, int column, int row);

// Column of the shear wave velocity in the side soil of a pile cap.
inline constexpr int kCapSoilVelocity = 1;
// Whether side soil without a weakened zone makes the pile cap embedded: its last layer has a
// shear wave velocity above 1e-5. Otherwise the writer leaves the side soil out.
bool EmbeddingCapSoil(const components::TGridTable& cap_soil);

}  // namespace korval::app::project_layout
