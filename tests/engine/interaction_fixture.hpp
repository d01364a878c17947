// A pile in two soil layers for the interaction tests, with round numbers that make the
// pile-soil parameters easy to work by hand.
#pragma once

#include <memory>

#include "engine/run_state.hpp"

namespace korval::engine::testing {

// A pile of radius 0.25 in two layers (4 m of soft soil over 6 m of stiffer soil) on a stiffer
// soil below, g = 10: Es = 164000, nu_s = 0.4, Eb = 468000, Etip = 240000. One pile at the
// origin, no interaction yet.
inline std::unique_ptr<InputModel> two_layer_pile() {
  auto in = std::make_unique<InputModel>();
  in->foundation = FoundationType::Pile;
  in->g = 10;
  in->layers = 2;
  in->piles = 1;
  in->body.length = 10;
  in->body.young = 3e7f;
  const Real area = 0.19634954f, inertia = 0.0030679616f;
  for (int j = 0; j < 2; ++j) in->element[j] = {j == 0 ? 4.0f : 6.0f, 0.25f, 0.25f, area, inertia, inertia, 2 * inertia};
  in->layer[0].vs = 100, in->layer[0].unit_weight = 20, in->layer[0].poisson = 0.25f;
  in->layer[1].vs = 200, in->layer[1].unit_weight = 20, in->layer[1].poisson = 0.5f;
  in->below.vs = 300, in->below.unit_weight = 20, in->below.poisson = 0.3f;
  in->tip_velocity = 200;
  return in;
}

}  // namespace korval::engine::testing
