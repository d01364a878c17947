// The start of the pile models of the single-pile tests: one pile in its layers, SI units
// (kN, m), every other value left at its default for the test to fill in.
#pragma once

#include <complex>
#include <memory>

#include "engine/model.hpp"

namespace korval::engine::testing {

using Z = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;

inline std::unique_ptr<InputModel> pile_model(int layers) {
  auto in = std::make_unique<InputModel>();
  in->foundation = FoundationType::Pile;
  in->g = 9.81f;
  in->piles = 1;
  in->layers = layers;
  return in;
}

}  // namespace korval::engine::testing
