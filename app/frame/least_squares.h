// Least-squares polynomial fit: normal equations in 64-bit floats, solved by Crout's LU
// decomposition with implicit partial pivoting and back substitution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

// Fits y = c0 + c1 x + ... + cm x^m through the points (X(i), Y(i)), i = 0 to X.size() - 1.
// coefficients (sized by the caller, at least m + 1 elements; further elements are left alone)
// receives c0..cm and R2 the coefficient of determination.
// Fewer points than m + 1: lngErr 401 and "Too few points for the required degree polynomium
// order!".  A singular normal matrix: the box "Singular Matrix.", lngErr 5 and sErrMsg
// "Singular Matrix.".  Any other run-time failure (all y equal, a single point): its box
// (routine "MakeInterpolation") and lngErr, sErrMsg its number and description.  On a failure
// the coefficients and R2 stay as they were; on success lngErr and sErrMsg are not touched.
void MakeInterpolation(const std::vector<float>& X, const std::vector<float>& Y, int16_t m,
                       std::vector<float>& coefficients, float& R2, int32_t& lngErr, std::string& sErrMsg);

// The steps of the fit, on 1-based arrays (element 0 unused).  A singular matrix raises
// SingularMatrix after its box.
struct SingularMatrix {};

using Matrix = std::vector<std::vector<double>>;

void BuildNormalEquations(const std::vector<double>& x, const std::vector<double>& y, int n,
                          std::vector<double>& c, int16_t m, double& R2, int16_t& error);
void SolveLinearSystem(Matrix& A, std::vector<double>& B, int n);
void LUDecomposition(Matrix& A, int n, std::vector<int16_t>& pivots, double& parity);
void LUBackSubstitution(const Matrix& A, int n, const std::vector<int16_t>& pivots, std::vector<double>& B);

}  // namespace frame
