// What the group solvers share: the group flexibility written out in full, the reasons they
// report, and the pivoted factorisation that takes over when the iterative solve cannot.
#pragma once

#include "engine/impedance/group_flexibility.hpp"
#include "engine/numeric.hpp"

namespace korval::engine {

// Reasons of a failed group solve: short static texts that name the matrix and the cause.
inline constexpr const char* kGroupNotFinite = "group flexibility matrix not finite";
inline constexpr const char* kGroupSingular = "group flexibility matrix singular";
inline constexpr const char* kGroupZeroPivot = "zero pivot in the group flexibility matrix";
inline constexpr const char* kGroupStiffnessNotFinite = "group stiffness not finite";

// Writes F (order n m) into a, column-major with leading dimension lda: the piles' own blocks
// on the diagonal, reference(a, b) * factor_ij(a, b) between piles i and j. Returns false when
// an entry is not finite.
bool form_group_flexibility(const GroupFlexibility& f, Cplx* a, int lda);

// LU factorisation of the order-n matrix a (leading dimension lda) in place, with partial
// pivoting by modulus; rows[k] is the row swapped into position k. Returns false when a pivot
// is negligible, at most n * machine epsilon times the largest modulus of the matrix (the
// matrix is singular in single precision), or not finite. Cost n^3 / 3 complex multiply-adds.
bool lu_factor(Cplx* a, int n, int lda, int* rows);

// Solves the factored system for `columns` right-hand sides in x (leading dimension n).
void lu_solve(const Cplx* a, int n, int lda, const int* rows, Cplx* x, int columns);

}  // namespace korval::engine
