// The mass properties of a set of boxes, checked against hand calculations: the parallel-axis
// terms, the box terms, the sign of the products that involve the downward local z axis, and
// the base in global coordinates.
#include "app/MassProperties.hpp"

#include <gtest/gtest.h>

#include "app/DataUnit.hpp"
#include "components/Table.hpp"

namespace korval::app {
namespace {

TEST(MassProperties, BoxesAgainstHandCalculations) {
  struct Case {
    const char* name;
    std::vector<TMassComponent> components;
    long double cb[3];
    TMassProperties expected;
  };
  const Case cases[] = {
      // A lone box: only its own terms, m (w² + t²) / 12 and so on; C.B. 3 above the C.G.
      {"one box 2 x 4 x 6", {{10, 1, 2, 3, 2, 4, 6}}, {1, 2, 0},
       {10, 520.0L / 12, 400.0L / 12, 200.0L / 12, 0, 0, 0, 1, 2, 3, 0, 0, 3}},
      // Two point masses on the x axis: the parallel-axis terms alone.
      {"two points on x", {{1, -1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}}, {0, 0, 0},
       {2, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Points on the diagonal of the x-z plane: Σ m dx dz = 2, shown with the opposite sign
      // because global Z points up; the x-y product keeps its sign.
      {"products", {{1, 1, 1, 1, 0, 0, 0}, {1, -1, -1, -1, 0, 0, 0}}, {0, 0, 2},
       {2, 4, 4, 4, 2, -2, -2, 0, 0, 0, 0, 0, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = ComputeMassProperties(c.components, c.cb[0], c.cb[1], c.cb[2]);
    ASSERT_TRUE(r.has_value());
    const TMassProperties& e = c.expected;
    const long double got[] = {r->mass, r->ixx, r->iyy, r->izz, r->pxy, r->pxz, r->pyz,
                               r->cg_x, r->cg_y, r->cg_z, r->cb_x, r->cb_y, r->cb_z};
    const long double want[] = {e.mass, e.ixx, e.iyy, e.izz, e.pxy, e.pxz, e.pyz,
                                e.cg_x, e.cg_y, e.cg_z, e.cb_x, e.cb_y, e.cb_z};
    for (std::size_t i = 0; i < std::size(got); ++i)
      EXPECT_NEAR(static_cast<double>(got[i]), static_cast<double>(want[i]), 1e-12) << "value " << i;
  }
}

TEST(MassProperties, NoCentreOfGravityWithoutPositiveMass) {
  EXPECT_FALSE(ComputeMassProperties({}, 0, 0, 0).has_value());
  EXPECT_FALSE(ComputeMassProperties({{0, 1, 1, 1, 1, 1, 1}}, 0, 0, 0).has_value());
  EXPECT_FALSE(ComputeMassProperties({{2, 0, 0, 0, 0, 0, 0}, {-3, 1, 0, 0, 0, 0, 0}}, 0, 0, 0).has_value());
}

TEST(MassProperties, ComponentsAreTheRowsOfTheMassTable) {
  TProjectTables tables;
  TProgramData project(tables);
  tables.MassCal.SetRowCount(2);
  for (int column = 0; column < 7; ++column) tables.MassCal.Cell(column, 1).SetFloat(column + 1);
  const std::vector<TMassComponent> components = MassComponents(tables.MassCal);
  ASSERT_EQ(components.size(), 2u);
  EXPECT_EQ(components[0].m, 0);
  const TMassComponent& c = components[1];
  EXPECT_EQ((std::vector<long double>{c.m, c.x, c.y, c.z, c.l, c.w, c.t}),
            (std::vector<long double>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace korval::app
