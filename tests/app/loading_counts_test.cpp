// The warning about loading counts that differ from the loading tables.
#include "app/LoadingCounts.hpp"

#include <gtest/gtest.h>

#include "app/DataUnit.hpp"
#include "components/Table.hpp"

namespace korval::app {
namespace {

TEST(LoadingCounts, WarnsWhereCountsDifferFromTheTables) {
  TProjectTables tables;
  TProgramData p(tables);
  // Two load histories of three points each.
  tables.TLoadtype.SetRowCount(2);
  for (int row = 0; row < 2; ++row) tables.TLoadtype.Cell(1, row).GetTable()->SetRowCount(3);
  p.LoadType = kTransientLoad;
  p.LoadCount = 2;
  p.PointCount = 3;
  EXPECT_EQ(LoadingCountWarning(p), "");

  p.LoadCount = 1;
  std::string warning = LoadingCountWarning(p);
  EXPECT_NE(warning.find("The number of load types entered is 1, but the loading table has 2 rows."), std::string::npos)
      << warning;

  p.LoadCount = 2;
  tables.TLoadtype.Cell(1, 1).GetTable()->SetRowCount(4);
  warning = LoadingCountWarning(p);
  EXPECT_NE(warning.find("the load history of row 2 has 4 entries"), std::string::npos) << warning;
  EXPECT_EQ(warning.find("row 1"), std::string::npos) << warning;

  // Harmonic loading has no counts to check.
  p.LoadType = kHarmonicLoad;
  EXPECT_EQ(LoadingCountWarning(p), "");

  // Random loading checks the spectra: one spectrum of MinRows entries.
  p.LoadType = kRandomLoad;
  p.LoadCount = 1;
  p.PointCount = tables.Trandom.Cell(1, 0).GetTable()->RowCount();
  EXPECT_EQ(tables.Trandom.RowCount(), 1);
  EXPECT_EQ(LoadingCountWarning(p), "");
  p.PointCount += 5;
  EXPECT_NE(LoadingCountWarning(p).find("the spectrum of row 1"), std::string::npos);
}

}  // namespace
}  // namespace korval::app
