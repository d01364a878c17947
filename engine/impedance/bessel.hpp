// Modified Bessel functions I and K of orders 0 and 1 for a complex argument in the closed right
// half-plane, as the plane-strain soil reactions need them: the wave numbers i a / sqrt(1 + iD)
// of a viscoelastic layer and their multiples lie between arg z = pi/4 and pi/2.
//
// Both routines work in double precision and return exponentially scaled values, so that the
// ratios and combinations the soil reactions form never overflow or underflow, however large the
// argument; the relative accuracy is about 1e-12 or better. They allocate nothing. Cost: at most
// about 80 complex steps for K; about |z| + 10 sqrt(|z|) + 20 steps for I beyond |z| = 8.
#pragma once

#include <complex>

namespace korval::engine {

using CplxD = std::complex<double>;

struct BesselPair {
  CplxD order0, order1;
};

// e^z K0(z) and e^z K1(z), for z != 0 with Re z >= 0.
BesselPair scaled_bessel_k(CplxD z);

// e^-Re(z) I0(z) and e^-Re(z) I1(z), for Re z >= 0.
BesselPair scaled_bessel_i(CplxD z);

// Both kinds at one argument z != 0 with Re z >= 0, the same values as the two calls above;
// at small |z| they share one ascending series, which halves the cost.
struct ScaledBessel {
  BesselPair i, k;
};
ScaledBessel scaled_bessel_ik(CplxD z);

}  // namespace korval::engine
