/*
 * Puts property questions to gCalc and mathematical ones to gMath, raising ObjectRequired when the
 * object is missing. The other property functions go through GP, so they share its narrowing to
 * single precision and its message text gsFluidLibMsg.
 */
#include "property_query.h"

#include <string>

#include "basic/checked.h"
#include "calc/table_end.h"
#include "declare.h"

namespace folquin {

// Pressures of 1000000 and 1000000.01 ask for the same state, since both narrow to the same float.
double GP(int32_t code, double T, double P, double X, int16_t iSide) {
    if (!gCalc) basic::raise(basic::err::ObjectRequired);
    return basic::Checked(gCalc->GetPhysProp(code, basic::ToSingle(T), basic::ToSingle(P), basic::ToSingle(X),
                                             iSide, gsFluidLibMsg));
}

std::optional<double> GPIfGiven(int32_t code, double T, double P, double X, int16_t iSide) {
    return calc::IfAnswered([&] { return GP(code, T, P, X, iSide); });
}

// The division brings the library's figure to the Pa s of the property record: 1.2 becomes 0.0012.
// A viscosity asked through GP directly would be a thousand times larger.
double Viscosity(int32_t code, double T, double P, double X, int16_t iSide) {
    return GP(code, T, P, X, iSide) / 1000.0;
}

double TubeSideTableEnd() {
    return GP(prop::Tlimit, kNotGiven, kNotGiven, kNotGiven, kTubeSide);
}

// Hands back questions, not answers: nothing is asked until a lambda runs, and iSide is captured
// by value so they can outlive this call. The first turns an unanswered density into false; the
// other two let GP's errors through.
calc::SecondaryFluidTable SecondaryFluidOn(int16_t iSide) {
    return {[iSide](float T) { return GPIfGiven(prop::RhoLiq, T, kNotGiven, 0, iSide).has_value(); },
            [iSide] { return basic::ToSingle(GP(prop::FreezingPoint, 0.0, kNotGiven, kNotGiven, iSide)); },
            [iSide] { return basic::ToSingle(GP(prop::Tlimit, kNotGiven, kNotGiven, kNotGiven, iSide)); }};
}

namespace {

double MathCall(automation::NamedMethod& method, double x) {
    if (gMath.isNothing()) basic::raise(basic::err::ObjectRequired);
    return basic::Checked(method.call(gMath, x).toDouble());
}

}  // namespace

double Cosh(double x) {
    // One method object per thread, built on the first call and reused afterwards.
    thread_local automation::NamedMethod method("d_Cosh");
    return MathCall(method, x);
}

double Sinh(double x) {
    thread_local automation::NamedMethod method("d_Sinh");
    return MathCall(method, x);
}

double ACos(double x) {
    thread_local automation::NamedMethod method("d_aCos");
    return MathCall(method, x);
}

// Does not use MathCall, because this method takes a second argument for its message.
double Log10(double x) {
    if (gMath.isNothing()) basic::raise(basic::err::ObjectRequired);
    std::string message;
    thread_local automation::NamedMethod log10("d_Log10");
    const double result = log10.call(gMath, x, message).toDouble();
    // A library that answers with a text instead of raising has failed all the same.
    if (!message.empty()) basic::raise(basic::err::InvalidCall, message);
    return basic::Checked(result);
}

// The coefficients are taken by value, so the call works on a copy and the caller's vector stays
// as it was.
double EvaluatePolynomium(double x, std::vector<double> coefficients) {
    if (gMath.isNothing()) basic::raise(basic::err::ObjectRequired);
    thread_local automation::NamedMethod evaluate("EvaluatePolynomium");
    return basic::Checked(evaluate.call(gMath, x, coefficients).toDouble());
}

}  // namespace folquin
