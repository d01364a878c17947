// The mass properties of a footing or pile cap from its mass components: total mass, centre of
// gravity, mass moments and products of inertia about the centre of gravity, and the centre of
// the base in global coordinates.
//
// A component is a box of mass m centred at (x, y, z) in the local coordinates of the
// foundation, with length l (x), width w (y) and thickness t (z). Local z points down, the
// global Z axis up: the products that involve z and the Z coordinate of the base change sign.
#pragma once

#include <optional>
#include <vector>

namespace korval::components {
class TGridTable;
}

namespace korval::app {

struct TMassComponent {
  long double m = 0, x = 0, y = 0, z = 0, l = 0, w = 0, t = 0;
};

struct TMassProperties {
  long double mass = 0;                       // total mass
  long double ixx = 0, iyy = 0, izz = 0;      // mass moments of inertia about the C.G.
  long double pxy = 0, pxz = 0, pyz = 0;      // products of inertia, in global axes
  long double cg_x = 0, cg_y = 0, cg_z = 0;   // centre of gravity, local coordinates
  long double cb_x = 0, cb_y = 0, cb_z = 0;   // centre of the base, global coordinates
};

// The properties of `components` with the centre of the base at (cb_x, cb_y, cb_z) in local
// coordinates. Empty when the total mass is zero or negative: there is no centre of gravity.
std::optional<TMassProperties> ComputeMassProperties(const std::vector<TMassComponent>& components,
                                                     long double cb_x, long double cb_y, long double cb_z);

// The rows of the mass-components table (mass, x, y, z, length, width, thickness).
std::vector<TMassComponent> MassComponents(const components::TGridTable& mass_cal);

}  // namespace korval::app
