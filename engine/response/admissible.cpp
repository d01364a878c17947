#include "engine/response/admissible.hpp"

#include <cmath>
#include <string>

#include "engine/report/field.hpp"

namespace korval::engine {
namespace {

// Reports the first value that fails its rule; later rules are not evaluated.
class Checks {
 public:
  explicit Checks(Report& report) : report_(report) {}
  bool ok() const { return ok_; }

  void positive(Real v, std::string_view what) { require(std::isfinite(v) && v > 0, what, v); }
  void non_negative(Real v, std::string_view what) { require(std::isfinite(v) && v >= 0, what, v); }
  void finite(Real v, std::string_view what) { require(std::isfinite(v), what, v); }
  // A Poisson's ratio of a solid or a soil layer: 0 to 0.5, the incompressible limit included.
  void poisson(Real v, std::string_view what) { require(v >= 0 && v <= 0.5f, what, v); }
  // The soil below a footing or the pile tips: its half-space functions need 0 <= nu < 0.5.
  void poisson_below_half(Real v, std::string_view what) { require(v >= 0 && v < 0.5f, what, v); }

 private:
  void require(bool good, std::string_view what, Real v) {
    if (!ok_ || good) return;
    write_inadmissible(report_, what, v);
    ok_ = false;
  }
  Report& report_;
  bool ok_ = true;
};

// "<name> OF <whose>", with a layer number after it when there is one.
std::string of(std::string_view name, std::string_view whose, int number = 0) {
  Record r;
  r.a(name).a(" OF ").a(whose);
  if (number > 0) r.i(number, 3);
  return std::string(r.text());
}

void check_half_space_soil(Checks& c, const SoilLayer& s, std::string_view whose) {
  c.positive(s.vs, of("SHEAR WAVE VELOCITY", whose));
  c.positive(s.unit_weight, of("UNIT WEIGHT", whose));
  c.poisson_below_half(s.poisson, of("POISSONS RATIO", whose));
  c.non_negative(s.damping, of("MATERIAL DAMPING", whose));
}

// Poisson's ratio, damping and weakened zone of a soil layer beside a pile, a body or a cap.
void check_layer_soil(Checks& c, const SoilLayer& s, std::string_view whose, int k) {
  c.poisson(s.poisson, of("POISSONS RATIO", whose, k));
  c.non_negative(s.damping, of("MATERIAL DAMPING", whose, k));
  if (s.weak.thickness != 0) {
    c.non_negative(s.weak.thickness, of("WEAK ZONE THICKNESS", whose, k));
    c.positive(s.weak.modulus_ratio, of("WEAK SHEAR RATIO", whose, k));
    c.non_negative(s.weak.damping, of("WEAK MATERIAL DAMPING", whose, k));
  }
}

// Soil that reacts on the side of a cylinder: a layer without velocity adds no reaction.
void check_reacting_soil(Checks& c, const SoilLayer& s, std::string_view whose, int k) {
  c.non_negative(s.vs, of("SHEAR WAVE VELOCITY", whose, k));
  c.non_negative(s.unit_weight, of("UNIT WEIGHT", whose, k));
  check_layer_soil(c, s, whose, k);
}

// The side layers of an embedded footing or cap: each reacts on the sides like the soil along a
// pile, and its thickness sets the levels of the layers above it.
void check_side_layers(Checks& c, const InputModel& in) {
  for (int k = 1; k <= in.side_layers; ++k) {
    const SoilLayer& s = in.side[k - 1];
    c.non_negative(s.thickness, of("THICKNESS", "SIDE LAYER", k));
    check_reacting_soil(c, s, "SIDE LAYER", k);
  }
}

// The pile, or the body of a multilayer foundation: its material, every element's section, the
// soil alongside each element with its weakened zone, the body material of the lower layers of
// a multilayer body, and the soil below the tips.
void check_body(Checks& c, const InputModel& in) {
  const bool pile = in.foundation == FoundationType::Pile;
  const std::string_view whose = pile ? "PILE" : "FOUNDATION";
  const BodyConstants& b = in.body;
  if (in.media == SoilMedia::Parabolic) c.positive(b.length, of("TOTAL LENGTH", whose));
  c.positive(b.young, of("YOUNGS MODULUS", whose));
  c.poisson(b.poisson, of("POISSONS RATIO", whose));
  c.non_negative(b.damping, of("MATERIAL DAMPING", whose));
  c.non_negative(b.rigidity, of("COEFF. OF RIGIDITY", whose));
  c.non_negative(b.unit_weight, of("UNIT WEIGHT", whose));
  c.finite(b.static_load, of("STATIC LOAD ON BODY", whose));

  for (int k = 1; k <= in.layers; ++k) {
    const Element& e = in.element[k - 1];
    c.positive(e.thickness, of("THICKNESS", "ELEMENT", k));
    c.positive(e.radius_x, of("RADIUS (X)", "ELEMENT", k));
    c.positive(e.radius_y, of("RADIUS (Y)", "ELEMENT", k));
    c.positive(e.area, of("CROSS SECTIONAL AREA", "ELEMENT", k));
    c.positive(e.ix, of("MOMENT OF INERTIA (X)", "ELEMENT", k));
    c.positive(e.iy, of("MOMENT OF INERTIA (Y)", "ELEMENT", k));
    c.positive(e.torsion, of("TORSIONAL STIFFNESS", "ELEMENT", k));

    const SoilLayer& s = in.layer[k - 1];
    const bool lower = !pile && k > in.adjacent_layers;
    if (lower) {  // the element is soil itself: its modulus must be positive
      c.positive(s.vs, of("SHEAR WAVE VELOCITY", "LAYER", k));
      c.positive(s.unit_weight, of("UNIT WEIGHT", "LAYER", k));
      c.positive(s.modulus_ratio, of("SHEAR MODULUS RATIO", "LAYER", k));
      c.non_negative(s.damping_ratio, of("DAMPING RATIO", "LAYER", k));
      check_layer_soil(c, s, "LAYER", k);
    } else {
      check_reacting_soil(c, s, "LAYER", k);
    }
  }
  // The side layers of an embedded cap react on its sides and enter the cut-off frequencies of
  // the deposit.
  if (pile && in.embedded) check_side_layers(c, in);
  check_half_space_soil(c, in.below, "SOIL BELOW");
}

}  // namespace

void write_inadmissible(Report& report, std::string_view what, Real value) {
  Record r;
  r.x(1).a("***INADMISSABLE VALUE FOR ").a(what).a(" (").pe(value, 10, 3).a(") ***");
  report.message({r.text()});
  report.message({" ***PROGRAM WILL NOT EXECUTE***"});
}

bool foundation_admissible(const InputModel& in, Report& report) {
  Checks c(report);
  switch (in.foundation) {
    case FoundationType::HalfSpace:
      check_half_space_soil(c, in.below, "HALF-SPACE");
      check_side_layers(c, in);
      break;
    case FoundationType::Stratum: check_half_space_soil(c, in.stratum, "STRATUM"); break;
    case FoundationType::Pile:
    case FoundationType::Multilayer: check_body(c, in); break;
    case FoundationType::Unset: break;
  }
  return c.ok();
}

}  // namespace korval::engine
