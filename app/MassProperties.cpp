/*
 * Computes mass properties in two passes over the components: the first sums mass and first
 * moments to find the centre of gravity, the second accumulates moments and products about that
 * centre.
 */
#include "app/MassProperties.hpp"

#include "components/Table.hpp"

namespace korval::app {

std::optional<TMassProperties> ComputeMassProperties(const std::vector<TMassComponent>& components,
                                                     long double cb_x, long double cb_y, long double cb_z) {
  TMassProperties r;
  long double sx = 0, sy = 0, sz = 0;
  for (const TMassComponent& c : components) {
    r.mass += c.m;
    sx += c.m * c.x;
    sy += c.m * c.y;
    sz += c.m * c.z;
  }
  // Written as !(mass > 0) so a NaN total also gives no result instead of dividing by it.
  if (!(r.mass > 0)) return std::nullopt;
  r.cg_x = sx / r.mass;
  r.cg_y = sy / r.mass;
  r.cg_z = sz / r.mass;
  long double pxz = 0, pyz = 0;
  for (const TMassComponent& c : components) {
    const long double dx = c.x - r.cg_x, dy = c.y - r.cg_y, dz = c.z - r.cg_z;
    // Parallel-axis term of the component's centre plus the box about its own centre.
    r.ixx += c.m * (dy * dy + dz * dz) + c.m * (c.w * c.w + c.t * c.t) / 12;
    r.iyy += c.m * (dx * dx + dz * dz) + c.m * (c.l * c.l + c.t * c.t) / 12;
    r.izz += c.m * (dx * dx + dy * dy) + c.m * (c.l * c.l + c.w * c.w) / 12;
    // A box centred on its own axes adds nothing to the products.
    r.pxy += c.m * dx * dy;
    pxz += c.m * dx * dz;
    pyz += c.m * dy * dz;
  }
  // Only the products involving z flip sign, since z is the axis reversed between local and
  // global; pxy keeps its sign.
  r.pxz = -pxz;
  r.pyz = -pyz;
  r.cb_x = cb_x - r.cg_x;
  r.cb_y = cb_y - r.cg_y;
  // Example: cb_z = 2 and cg_z = 0.5 give cb_z = -1.5.
  r.cb_z = -(cb_z - r.cg_z);
  return r;
}

std::vector<TMassComponent> MassComponents(const components::TGridTable& mass_cal) {
  std::vector<TMassComponent> components;
  for (int row = 0; row < mass_cal.RowCount(); ++row) {
    auto at = [&](int column) { return mass_cal.Cell(column, row).GetFloat(); };
    // Columns 0 to 6 map in order to m, x, y, z, l, w, t; every row becomes a component, empty
    // ones included.
    components.push_back({at(0), at(1), at(2), at(3), at(4), at(5), at(6)});
  }
  return components;
}

}  // namespace korval::app
