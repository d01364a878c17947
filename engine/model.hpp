// The types of the foundation model shared by the input readers, the impedance functions and
// the rigid-body response: capacities, kinds, soil layers, pile sections and mass data.
#pragma once

#include "engine/numeric.hpp"
#include "engine/response/dft.hpp"

namespace korval::engine {

constexpr int kMaxPiles = 500;
constexpr int kMaxLayers = 30;
constexpr int kMaxFrequencies = 500;
constexpr int kMaxAmplitudes = 1024;
constexpr int kMaxSamples = kMaxTransformLength;
constexpr int kParabolicSublayers = 30;

enum class FoundationType { Unset = 0, Pile = 1, HalfSpace = 2, Stratum = 3, Multilayer = 4 };
enum class Geometry { Unset = 0, Circular = 1, Rectangular = 2 };
enum class LoadType { Unset = 0, Transient = 1, Random = 2, Harmonic = 3 };
enum class SoilMedia { Layered = 1, Parabolic = 2 };
enum class UnitSystem { English, SI };

// Weakened zone around a pile or beside a footing: shear modulus ratio, Poisson's ratio,
// material damping and thickness (the thickness ratio until the radius scaling is applied).
struct WeakZone {
  Real modulus_ratio = 1, poisson = 0, damping = 0, thickness = 0;
};

// One soil layer: shear wave velocity, unit weight, Poisson's ratio, material damping,
// its weakened zone, and for side layers the thickness. Lower layers of a multilayer system
// also carry the shear modulus and damping ratios (in/out).
struct SoilLayer {
  Real thickness = 0, vs = 0, unit_weight = 0, poisson = 0, damping = 0;
  WeakZone weak;
  Real modulus_ratio = 0, damping_ratio = 0;
};

// Section of the pile (or multilayer body) in one layer.
struct Element {
  Real thickness = 0, radius_x = 0, radius_y = 0, area = 0, ix = 0, iy = 0, torsion = 0;
};

// Properties of the pile or body: total length, unit weight, static load, Poisson's ratio,
// material damping, coefficient of rigidity, Young's modulus.
struct BodyConstants {
  Real length = 0, unit_weight = 0, static_load = 0, poisson = 0, damping = 0, rigidity = 0,
       young = 0;
};

struct Pile {
  Real x = 0, y = 0;
  // Angles in degrees between the pile's local axes (columns x, y, z = pile axis) and the
  // global axes (rows X, Y, Z); only meaningful for battered piles.
  Real angle[3][3] = {};
};

// Equivalent radii of a footing (length): r0 for horizontal and vertical translation, rx and
// ry for rocking about x and about y, rt for torsion. All four equal the radius of a circle.
struct EquivalentRadii {
  Real r0, rx, ry, rt;
};

// Mass data about axes through the centre of gravity: total mass M, mass moments of inertia
// IX, IY, IZ and products of inertia IXY, IXZ, IYZ (the integrals of x y, x z, y z dm).
struct MassProperties {
  Real M, IX, IY, IZ, IXY, IXZ, IYZ;
};

}  // namespace korval::engine
