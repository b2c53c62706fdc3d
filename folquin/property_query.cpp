#include "property_query.h"

#include <optional>
#include <string>

#include "basic/checked.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "declare.h"

namespace folquin {

double GP(int32_t code, double T, double P, double X, int16_t iSide) {
    if (!gCalc) basic::raise(basic::err::ObjectRequired);
    return basic::Checked(gCalc->GetPhysProp(code, basic::ToSingle(T), basic::ToSingle(P), basic::ToSingle(X),
                                             iSide, gsFluidLibMsg));
}

double Viscosity(int32_t code, double T, double P, double X, int16_t iSide) {
    return GP(code, T, P, X, iSide) / 1000.0;
}

namespace {

// Whether the library gives the tube-side fluid's density at T.
bool TubeSideAnswers(float T) {
    try {
        GP(prop::RhoLiq, T, kNotGiven, 0, kTubeSide);
        return true;
    } catch (const basic::RunError& e) {
        if (!calc::IsFluidLibraryFailure(e)) throw;
        return false;
    }
}

// The hot end of the selected tube-side fluid's table: searched once per data folder, fluid and
// concentration, since the search asks the library some thirty times, most of them refused.
struct TableEndOfSelection {
    std::string folder;
    int32_t fluidCode = 0;
    float concentration = 0;
    std::optional<double> end;
};
thread_local TableEndOfSelection gTubeSideTableEnd;

}  // namespace

double TubeSideTableEnd(double held) {
    const float from = basic::ToSingle(held);
    // From a temperature the table holds every search ends at the same last row.
    if (!TubeSideAnswers(from)) return calc::HotTableEnd(from, TubeSideAnswers);
    std::optional<double>& end = gTubeSideTableEnd.end;
    if (!end) end = calc::HotTableEnd(from, TubeSideAnswers);
    return *end;
}

void SelectTubeSideFluid(int32_t fluidCode, float concentration) {
    TableEndOfSelection& kept = gTubeSideTableEnd;
    if (kept.end && kept.fluidCode == fluidCode && kept.concentration == concentration) return;
    kept = {kept.folder, fluidCode, concentration, std::nullopt};
}

void SelectTubeSideData(const std::string& folder) {
    TableEndOfSelection& kept = gTubeSideTableEnd;
    if (kept.folder == folder) return;
    kept.folder = folder;
    kept.end.reset();
}

namespace {

double MathCall(const char* name, double x) {
    if (gMath.isNothing()) basic::raise(basic::err::ObjectRequired);
    return basic::Checked(gMath.call(name, x).toDouble());
}

}  // namespace

double Cosh(double x) {
    return MathCall("d_Cosh", x);
}

double Sinh(double x) {
    return MathCall("d_Sinh", x);
}

double ACos(double x) {
    return MathCall("d_aCos", x);
}

double Log10(double x) {
    if (gMath.isNothing()) basic::raise(basic::err::ObjectRequired);
    std::string message;
    const double result = gMath.call("d_Log10", x, message).toDouble();
    // A library that answers with a text instead of raising has failed all the same.
    if (!message.empty()) basic::raise(basic::err::InvalidCall, message);
    return basic::Checked(result);
}

double EvaluatePolynomium(double x, std::vector<double> coefficients) {
    if (gMath.isNothing()) basic::raise(basic::err::ObjectRequired);
    return basic::Checked(gMath.call("EvaluatePolynomium", x, coefficients).toDouble());
}

}  // namespace folquin
