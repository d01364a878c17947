// The cap impedance of a pile group whose piles interact through the soil: the flexibilities of
// the piles superposed with the pair interaction factors in three group flexibilities (vertical,
// lateral x, lateral y), each solved for the cap's stiffness, plus the piles' own torsion.
#pragma once

#include <vector>

#include "engine/impedance/group_flexibility.hpp"
#include "engine/impedance/pile_group.hpp"
#include "engine/impedance/pile_interaction.hpp"
#include "engine/impedance/side_by_side.hpp"
#include "engine/numeric.hpp"
#include "engine/run_state.hpp"

namespace korval::engine {

class InteractingGroup {
 public:
  // Everything that does not change with frequency: the pile-soil parameters, the pair data, the
  // maps B from the cap's motions to the pile heads, and the solvers' workspace. Allocates once
  // per run; needs INTERACTION, more than one pile and a tip velocity (group_interaction).
  void prepare(const InputModel& in);

  // The cap impedance matrix at the centre of gravity at circular frequency omega (rad/s) from the
  // head matrix kp of one vertical pile in its fixed-head form. Static interaction factors at
  // omega <= 10 rad/s, dynamic ones above. Returns nullptr, or a short text for the report saying
  // which matrix could not be inverted; k must not be used then. The three directions are filled
  // and solved side by side on two threads; nothing is allocated but the second thread, at the
  // first call.
  const char* cap_matrix(const Matrix6& kp, Real omega, Matrix6& k);

  const InteractionParameters& parameters() const { return params_; }

  // The dynamic factors at one spacing, at the current frequency.
  struct DynamicFactors {
    Cplx vertical, along[3], across[3];
  };

 private:
  enum class Factors { None, Static, Dynamic };
  // One direction of the group: its flexibility, solver, the three cap motions it carries and B
  // (n m rows, three columns: those motions' entries of T_i for the pile's unknowns), and the
  // outcome of its solve at the current frequency.
  struct Direction {
    GroupFlexibility flexibility;
    GroupSolver solver;
    int cap_motion[3];
    std::vector<Real> b;
    const char* failure;
    bool solved;
    Cplx part[9];
  };

  // The dynamic factors of every distinct spacing at omega.
  void dynamic_spacing_factors(Real omega);
  // Writes the factors of every pair in direction d (0 vertical, 1 lateral x, 2 lateral y), the
  // static or the dynamic ones: the vertical factor, or the lateral ones at the pair's angle, beta
  // to the x axis in the x direction and pi/2 - beta in the y direction.
  void fill_factors(int d, bool dynamic);
  template <class Values>
  void fill_direction(int d, const Values* values);


  InteractionParameters params_;
  PairTable table_;
  std::vector<DynamicFactors> dynamic_;  // per distinct spacing
  std::vector<DirectionCosines> batter_;  // per pile; only read where battered_ is set
  std::vector<char> battered_;
  bool fixed_heads_ = true;
  Direction direction_[3];  // vertical, lateral x, lateral y
  Factors factors_ = Factors::None;
  SideBySide threads_;
};

}  // namespace korval::engine
