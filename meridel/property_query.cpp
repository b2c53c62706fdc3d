/*
 * Puts fluid-property questions to the library through GP, which needs the module's calculation
 * object gCalc to be set. The other queries differ in the property code, the state and the side
 * they pass. Table questions use GPIfGiven, where a refused state is an answer and not a failure.
 * The saturation routines go through SaturationQuery, which turns a raise into the status pair;
 * callers of the direct queries must handle the raise themselves.
 */
#include "property_query.h"

#include <string_view>

#include "basic/checked.h"
#include "calc/table_end.h"
#include "declare.h"

namespace meridel {

double GP(int32_t lngProperty, double T, double P, double X, int16_t iSide) {
    if (!gCalc) basic::raise(basic::err::ObjectRequired);
    return basic::Checked(gCalc->GetPhysProp(lngProperty, basic::ToSingle(T), basic::ToSingle(P),
                                             basic::ToSingle(X), iSide, gsFluidLibMsg));
}

namespace {
constexpr int16_t kShell = 1;
// Property codes of the library: liquid density, upper temperature limit, freezing point.
constexpr int32_t kDensity = 2, kUpperTemperatureLimit = 18, kFreezingPoint = 20;
}  // namespace

bool ShellFluidAnswers(double T) {
    // Quality 0 asks for the liquid, and the pressure stays not given, so T alone decides whether
    // the library answers.
    return GPIfGiven(kDensity, T, kNotGiven, 0, kShell).has_value();
}

double ShellFluidTableEnd() {
    return GP(kUpperTemperatureLimit, kNotGiven, kNotGiven, kNotGiven, kShell);
}

calc::SecondaryFluidTable SecondaryFluidOn(int16_t iSide) {
    // The side is captured by value, so the callables stay valid after this function returns; each
    // asks the library anew when called.
    return {[iSide](float T) { return GPIfGiven(kDensity, T, kNotGiven, 0, iSide).has_value(); },
            [iSide] { return basic::ToSingle(GP(kFreezingPoint, 0.0, kNotGiven, 0.0, iSide)); },
            [iSide] {
                return basic::ToSingle(GP(kUpperTemperatureLimit, kNotGiven, kNotGiven, kNotGiven, iSide));
            }};
}

bool IsFluidOutsideList(float sngPoly, int32_t lngCode) {
    if (sngPoly <= 0) return true;
    // Fluid codes of the built-in routines, separated by "/".
    constexpr std::string_view kList = "48/79/81/1001/1004/1007/80/1005/5118/5130";
    const std::string code = std::to_string(lngCode);
    std::size_t start = 0;
    while (start <= kList.size()) {
        std::size_t end = kList.find('/', start);
        // The last entry has no slash after it and runs to the end of the list; start then passes
        // the size and the loop ends.
        if (end == std::string_view::npos) end = kList.size();
        // Whole entries are compared, so 100 does not match 1001, while 80 matches the seventh
        // entry and gives false.
        if (kList.substr(start, end - start) == code) return false;
        start = end + 1;
    }
    return true;
}

namespace {

// One saturation property of the refrigerant under the routine's own error label.
double SaturationQuery(const char* label, int32_t lngProperty, double T, double P, double X, int16_t iSide,
                       int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    // The result is assigned only when GP returns, so a failure leaves the 0.
    calc::Guarded(label, lngErr, sErrMsg, [&] { result = GP(lngProperty, T, P, X, iSide); });
    return result;
}

}  // namespace

double HLIQ_P(int32_t, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide) {
    return SaturationQuery("HLIQ_P", 12, kNotGiven, dblP, 0, iSide, lngErr, sErrMsg);
}

double HLIQ_T(int32_t, double dblT, int32_t& lngErr, std::string& sErrMsg, int16_t iSide) {
    return SaturationQuery("HLIQ_T", 12, dblT, kNotGiven, 0, iSide, lngErr, sErrMsg);
}

double HVAP_P(int32_t, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide) {
    return SaturationQuery("HVAP_P", 13, kNotGiven, dblP, 1, iSide, lngErr, sErrMsg);
}

// Code 1 is the saturation temperature: quality 1 makes it the dew point, and quality 0 in TBUB_P
// the bubble point.
double TDEW_P(int32_t, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide) {
    return SaturationQuery("TDEW_P", 1, kNotGiven, dblP, 1, iSide, lngErr, sErrMsg);
}

double TBUB_P(int32_t, double dblP, int32_t& lngErr, std::string& sErrMsg, int16_t iSide) {
    return SaturationQuery("TBUB_P", 1, kNotGiven, dblP, 0, iSide, lngErr, sErrMsg);
}

double TubeDewTemperature(int32_t code, double P, int32_t& lngErr, std::string& sErrMsg) {
    // On this branch a failure raises out of the function and leaves lngErr as it was.
    if (gboUseFluidLib) return GP(1, kNotGiven, P, 1.0, 2);
    return TDEW_P(code, P, lngErr, sErrMsg);
}

}  // namespace meridel
