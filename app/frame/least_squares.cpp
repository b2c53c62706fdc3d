/*
 * Fits a polynomial by least squares: power sums of the points form a linear system, which is
 * LU-decomposed and solved by substitution. MakeInterpolation copies the 0-based Single input into
 * 1-based doubles, has BuildNormalEquations set up and solve the system, and narrows the result
 * back. The decomposition overwrites its matrix, and the substitution needs that matrix together
 * with the pivot list. SingularMatrix thrown in the decomposition travels up to MakeInterpolation,
 * which turns it into the error pair.
 */
#include "frame/least_squares.h"

#include <cmath>

#include "basic/checked.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"

namespace frame {

namespace {

constexpr int32_t kTooFewPoints = 401;
constexpr const char* kSingular = "Singular Matrix.";

std::string ProgramTitle() {
    return g.gtPgmInfo.sPgmName.empty() ? std::string("Arvento") : g.gtPgmInfo.sPgmName;
}

}  // namespace

// Leaves both factors in A: U on and above the diagonal, L below it with an implied diagonal of 1.
// pivots[j] is the row exchanged with row j at step j, and parity changes sign with each real
// exchange.
void LUDecomposition(Matrix& A, int n, std::vector<int16_t>& pivots, double& parity) {
    std::vector<double> scale(n + 1, 0.0);
    pivots.assign(n + 1, 0);
    parity = 1;
    for (int i = 1; i <= n; ++i) {
        double big = 0;
        for (int j = 1; j <= n; ++j)
            if (std::fabs(A[i][j]) > big) big = std::fabs(A[i][j]);
        if (big == 0) {
            // The decomposition cannot go on: the fit stops here, nothing is solved.
            MessageBox(BoxIcon::None, BoxButtons::Ok, kSingular, QString::fromStdString(ProgramTitle()));
            throw SingularMatrix{};
        }
        // Weighs pivot candidates relative to their own row: for the rows (10, 1000) and (1, 1)
        // the weights in column 1 are 0.01 and 1, so the second row is chosen although 10 is
        // larger.
        scale[i] = 1 / big;
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i < j; ++i) {
            double sum = A[i][j];
            for (int k = 1; k < i; ++k) sum -= A[i][k] * A[k][j];
            A[i][j] = sum;
        }
        double big = 0;
        int pivot = j;
        for (int i = j; i <= n; ++i) {
            double sum = A[i][j];
            for (int k = 1; k < j; ++k) sum -= A[i][k] * A[k][j];
            A[i][j] = sum;
            const double weighted = scale[i] * std::fabs(sum);
            // Of equal weights the last row wins.
            if (weighted >= big) {
                big = weighted;
                pivot = i;
            }
        }
        if (pivot != j) {
            std::swap(A[pivot], A[j]);
            parity = -parity;
            // Row j is finished after this step, so only the factor of the row moved down to
            // position pivot has to be kept.
            scale[pivot] = scale[j];
        }
        pivots[j] = static_cast<int16_t>(pivot);
        if (j != n) {
            // Keeps the reciprocal below finite when the pivot is exactly zero.
            if (A[j][j] == 0) A[j][j] = 1E-20;
            const double inverse = 1 / A[j][j];
            for (int i = j + 1; i <= n; ++i) A[i][j] *= inverse;
        }
    }
    // The last column skips the branch above, yet its pivot is a divisor in LUBackSubstitution.
    if (A[n][n] == 0) A[n][n] = 1E-20;
}

void LUBackSubstitution(const Matrix& A, int n, const std::vector<int16_t>& pivots, std::vector<double>& B) {
    // Row of the first nonzero right-hand value, 0 until one is found; the products for the
    // leading zeros are skipped.
    int first = 0;
    for (int i = 1; i <= n; ++i) {
        const int p = pivots[i];
        // Replays the row exchanges on B in the order the decomposition made them, merged with the
        // forward substitution.
        double sum = B[p];
        B[p] = B[i];
        if (first != 0) {
            for (int j = first; j < i; ++j) sum -= A[i][j] * B[j];
        } else if (sum != 0) {
            first = i;
        }
        B[i] = sum;
    }
    // Runs upwards because each unknown needs those with higher indices solved already.
    for (int i = n; i >= 1; --i) {
        double sum = B[i];
        for (int j = i + 1; j <= n; ++j) sum -= A[i][j] * B[j];
        B[i] = basic::Div(sum, A[i][i]);
    }
}

// A ends up holding its factors and B the solution, so a caller that needs the originals must copy
// them first.
void SolveLinearSystem(Matrix& A, std::vector<double>& B, int n) {
    std::vector<int16_t> pivots;
    double parity = 1;
    LUDecomposition(A, n, pivots, parity);
    LUBackSubstitution(A, n, pivots, B);
}

void BuildNormalEquations(const std::vector<double>& x, const std::vector<double>& y, int n,
                          std::vector<double>& c, int16_t m, double& R2, int16_t& error) {
    if (n < m + 1) {
        error = kTooFewPoints;
        return;
    }
    // S[k] sums x^k up to 2m, since the matrix holds products of two powers of up to m each; T[k]
    // sums y times x^k.
    std::vector<double> S(2 * m + 1, 0.0);
    std::vector<double> T(m + 1, 0.0);
    double sumY2 = 0;
    for (int i = 1; i <= n; ++i) {
        S[0] += 1;
        double p = 1;
        for (int k = 1; k <= 2 * m; ++k) {
            p *= x[i];
            S[k] += p;
        }
        T[0] += y[i];
        double q = y[i];
        for (int k = 1; k <= m; ++k) {
            q *= x[i];
            T[k] += q;
        }
        sumY2 += y[i] * y[i];
    }
    const int size = m + 1;
    Matrix A(size + 1, std::vector<double>(size + 1, 0.0));
    std::vector<double> B(size + 1, 0.0);
    for (int i = 1; i <= size; ++i) {
        // Powers fall along rows and columns: for m = 2 the first row is S[4], S[3], S[2] with
        // T[2] on the right, and the last diagonal element is S[0], the point count.
        for (int j = 1; j <= size; ++j) A[i][j] = S[2 * m + 2 - i - j];
        B[i] = T[m + 1 - i];
    }
    SolveLinearSystem(A, B, size);
    c.assign(size + 1, 0.0);
    // The unknowns come out highest power first; reversing them puts the constant term in c[1].
    for (int k = 1; k <= size; ++k) c[k] = B[m + 2 - k];
    // Variance of y from the sums: for y = 1, 2, 3 it is (14 - 36 / 3) / 2 = 1.
    const double sst = basic::Div(sumY2 - basic::Div(T[0] * T[0], n), n - 1);
    double sse = 0;
    for (int i = 1; i <= n; ++i) {
        // Horner's scheme: for m = 2 it evaluates (c[3] x + c[2]) x + c[1].
        double fitted = c[size];
        for (int j = m; j >= 1; --j) fitted = fitted * x[i] + c[j];
        sse += (fitted - y[i]) * (fitted - y[i]);
    }
    R2 = 1 - basic::Div(basic::Div(sse, n - 1), sst);
}

void MakeInterpolation(const std::vector<float>& X, const std::vector<float>& Y, int16_t m,
                       std::vector<float>& coefficients, float& R2, int32_t& lngErr, std::string& sErrMsg) {
    try {
        const int n = static_cast<int>(X.size());
        std::vector<double> x(n + 1, 0.0);
        std::vector<double> y(n + 1, 0.0);
        for (int i = 0; i < n; ++i) {
            x[i + 1] = X[i];
            y[i + 1] = basic::At(Y, i);
        }
        std::vector<double> c;
        double r2 = 0;
        int16_t error = 0;
        BuildNormalEquations(x, y, n, c, m, r2, error);
        if (error != 0) {
            lngErr = error;
            sErrMsg = "Too few points for the required degree polynomium order!";
            return;
        }
        // All conversions and the size check come before the first write to the caller's
        // variables, so a failure leaves them untouched.
        const float r2Single = basic::ToSingle(r2);
        std::vector<float> fitted(m + 1);
        for (int k = 1; k <= m + 1; ++k) fitted[k - 1] = basic::ToSingle(c[k]);
        if (coefficients.size() < fitted.size()) basic::raise(basic::err::Subscript);
        for (int k = 0; k <= m; ++k) coefficients[k] = fitted[k];
        R2 = r2Single;
    } catch (const SingularMatrix&) {
        lngErr = basic::err::InvalidCall;
        sErrMsg = kSingular;
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        ReportError(error, "MakeInterpolation");
        lngErr = error.number;
        sErrMsg = error.description;
    }
}

}  // namespace frame
