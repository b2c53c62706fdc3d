#include "tube_records.h"

#include <cmath>
#include <string>

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "declare.h"

namespace meridel {

bool IsSwitch(double s, double code) {
    return basic::Round(s, 3) == code;
}

double GetMeanValue(int16_t method, double s, double a, double b) {
    if (IsSwitch(s, 0)) return a;
    switch (method) {
        case 0:
            return a;
        case 1:
            return b;
        case 2:
            return a + (b - a) * 2.0 / 3.0;
        default:
            return 0.0;
    }
}

void RequireWholeStepCount(double n) {
    if (!(n >= 1 && n <= 32767 && n == std::floor(n))) basic::raise(basic::err::InvalidCall);
}

double QualityStep(double x1, double x2, double n, double w_oil) {
    if (x1 == x2) return 0.0;
    return (x2 - x1) / n / (1.0 + w_oil);
}

double ACos(double x) {
    thread_local automation::NamedMethod aCos("d_aCos");
    return aCos.call(gMath, x).toDouble();
}

double Log10(double x) {
    std::string message;
    thread_local automation::NamedMethod log10("d_Log10");
    const double result = log10.call(gMath, x, message).toDouble();
    // A library that answers with a text instead of raising has failed all the same.
    if (!message.empty()) basic::raise(basic::err::InvalidCall, message);
    return result;
}

}  // namespace meridel
