/*
 * Turns one data line into rating inputs and runs the ratings of one model on them. The rating
 * array sngIN is the shared state: AssignThermalInputData writes the brine code, concentration and
 * inlet temperature, CalculateNominalData reads these back and adds capacity, outlet temperature
 * and flow, and MakeCalculation then changes capacity, flow or correction factors in place between
 * ratings. So the steps must run in that order. GetTdew works beside them and returns its
 * temperature instead of storing it. Failures come back through lngErr and sErrMsg, and the two
 * Scale functions raise an error that MakeCalculation catches.
 */
#include "catalogue/evap_catalogue_steps.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/correction_polynomials.h"
#include "evaporator/rating_call.h"
#include "evaporator/rating_slots.h"
#include "evaporator/series_rules.h"
#include "frame/module_clients.h"
#include "frame/unit_conversion.h"
#include "rating/fluid_limit_refusal.h"
#include "rating/fluid_probes.h"

namespace catalogue {

namespace {

namespace in = evaporator::slot::in;
namespace out = evaporator::slot::out;
namespace cv = evaporator::slot::cv;

constexpr float kMatchTolerance = 0.05f;  // %, "Match input temp."
// Puts a capped flow just under the limit: with a maximum of 0.02 m3/s the rating gets 0.019998.
constexpr float kFlowMargin = 0.9999f;

// Data fields of a line.
enum Field {
    kRefCode = 1,
    kCapacityKW = 2,
    kBrineTin = 3,
    kBrineTout = 4,
    kFlowM3h = 6,
    kCatalogueDpBar = 7,
    kLiquidT = 8,  // evaporator: liquid fed; heat pump: refrigerant inlet temperature
    kSubcooling = 9,
    kTdewField = 10,
    kTmean = 11,
    kSuperheat = 12,
    kTubeFouling = 13,
    kBrineCode = 14,
    kConcentration = 15,
    kShellFouling = 16,
};

// Output slots the fit reads.
constexpr int kSuperheatDuty = out::kSuphQ;
constexpr int kBrineOutletT = out::kBrineOutletT;
constexpr int kBrineDp = out::kShellDpTotal;
constexpr int kRefDp = out::kRefDpTotal;
constexpr int kSecondTdew = 120;
constexpr int kSecondDeviation = 122;
constexpr int kFactorUsed = out::kEchoCapacityFactor;
constexpr int kDpFactorUsed = out::kEchoBrineDpFactor;
constexpr int kEchoLT = 156;
constexpr int kEchoDL = 157;
constexpr int kEchoNT = 194;
constexpr int kVapourVelocity = out::kRefVapourVelocity;

// Compares with -999 to two decimals rather than exactly: -998.996 still counts as not given,
// -998.99 is a value.
bool NotGiven(float value) {
    return basic::Round(static_cast<double>(value) + 999.0, 2) == 0;
}

float At(const std::vector<float>& v, int slot) {
    return basic::At(v, slot);
}

// The fitted pressure drop deviation, %.
float DpDeviation(const std::vector<float>& sngOUT, float DPcat) {
    // Divides by DPcat, so callers ask for it only when DPcat is positive. 55000 Pa against 50000
    // Pa gives 10.
    return (At(sngOUT, kBrineDp) - DPcat) * 100.0f / DPcat;
}

// Writes by plain index, so v must already hold ten elements; MakeCalculation assigns them first.
// The positions are a contract with the result file, which prints the catalogue values by number.
void TakeCatalogueValues(const std::vector<float>& sngOUT, float DPcat, bool dpFitted,
                         std::vector<float>& v) {
    v[0] = At(sngOUT, out::kCalculatedQ);
    v[1] = At(sngOUT, out::kDeviation);
    v[2] = At(sngOUT, kBrineDp);
    v[3] = dpFitted ? DpDeviation(sngOUT, DPcat) : kNotGiven;
    v[4] = At(sngOUT, kBrineOutletT);
    v[5] = At(sngOUT, kRefDp);
    v[6] = At(sngOUT, kVapourVelocity);
    const float length = At(sngOUT, kEchoLT) - At(sngOUT, kEchoDL);
    // The product is zero when either the length difference or slot 194 is zero; the K value is
    // then left at -999 instead of being calculated.
    v[7] = length * At(sngOUT, kEchoNT) == 0
               ? kNotGiven
               : condenser::CalculateKValue(At(sngOUT, out::kCalculatedQ), At(sngOUT, kEchoNT),
                                            At(sngOUT, kEchoLT), At(sngOUT, kEchoDL));
    v[8] = At(sngOUT, kSecondTdew);
    v[9] = At(sngOUT, kSecondDeviation);
}

}  // namespace

float IsInputFlagSet(const CatalogueInput& input) {
    return input.headerNumber(3) == 1 ? -1.0f : 0.0f;
}

// Fixed-point search: the wanted mean temperature is the first guess for the dew temperature, and
// each pass shifts the guess by the amount the resulting mean missed. An empty result has two
// meanings, so the caller must look at lngErr: nonzero is a module status, zero a search that did
// not settle.
std::optional<float> GetTdew(const automation::Object& module, bool boEvap, float sngPoly,
                             const DataFields& f, int32_t& lngErr, std::string& sErrMsg) {
    const frame::MeridelClient meridel(module);
    int32_t code = basic::CLng(At(f, kRefCode));
    int16_t side = kEvapRefSide;
    meridel.SetFluid_CAS(code, calc::kUnset, side, lngErr, sErrMsg);
    if (lngErr != 0) return std::nullopt;
    const float tm = At(f, kTmean);
    if (NotGiven(tm)) return At(f, kTdewField);
    float guess = tm;
    float tc = calc::kUnset;
    float dtsubc = calc::kUnset;
    // Field 8 is the liquid temperature for the evaporator only; for the heat pump it means
    // something else, so both values stay unset there.
    if (boEvap) {
        tc = At(f, kLiquidT);
        dtsubc = At(f, kSubcooling);
    }
    bool evaporating = boEvap;
    float poly = sngPoly;
    for (int pass = 0; pass < kMaxDewPasses; ++pass) {
        // The call works on copies made anew in each pass, so nothing it may write to them reaches
        // the next pass, and guess is still the temperature that was tried.
        float tdew = guess;
        float tmean = 0;
        float tx = 0;
        float c = tc;
        float d = dtsubc;
        meridel.CalculateMeanRefTemperature(evaporating, tdew, tmean, tx, poly, code, lngErr, sErrMsg, c, d);
        if (lngErr != 0) return std::nullopt;
        if (basic::Round(static_cast<double>(tmean) - tm, 2) == 0) return guess;
        // With a wanted mean of 5.0 and a guess of 5.0 that yields 4.2, the next guess is 5.0 +
        // 5.0 - 4.2 = 5.8.
        guess = tm + guess - tmean;
    }
    return std::nullopt;
}

void AssignThermalInputData(bool boEvap, float sngPoly, const DataFields& f, std::vector<float>& sngIN) {
    auto slot = [&](int i) -> float& { return basic::At(sngIN, i); };
    slot(in::kBrineCode) = At(f, kBrineCode);
    const float concentration = At(f, kConcentration);
    // The catalogue's -999 must not reach the rating as a number, so it is replaced by the unset
    // mark of the rating arrays.
    slot(in::kBrineConcentration) = NotGiven(concentration) ? calc::kUnset : concentration;
    for (int i = in::kUserCp; i <= in::kUserTFreeze; ++i) slot(i) = calc::kUnset;
    slot(in::kRefrigerantCode) = At(f, kRefCode);
    // For the heat pump the oil slots are not touched and keep what the caller's array holds.
    if (boEvap) {
        slot(in::kOilConcentration) = 0;
        slot(in::kOilViscosity) = 0.001f;
    }
    slot(in::kBrineInletT) = At(f, kBrineTin);
    slot(in::kShellFouling) = At(f, kShellFouling);
    slot(in::kPolynomialSwitch) = sngPoly;
    slot(in::kFlowDirection) = 1;
}

// iCase names the unknown of the balance: 2 the outlet temperature, 3 the flow, 4 the capacity.
// The unknown is passed as unset and comes back as x. When capacity and outlet temperature are
// both given, a flow in the line is ignored and computed anew. sngIN is written only at the very
// end, so any outcome other than Done leaves it as it was.
Balance CalculateNominalData(const automation::Object& module, bool boEvap, const DataFields& f,
                             std::vector<float>& sngIN, float& sngDensity, int32_t& lngErr,
                             std::string& sErrMsg) {
    lngErr = 0;
    float q = At(f, kCapacityKW);
    float tu = At(f, kBrineTout);
    const float rawFlow = At(f, kFlowM3h);
    // From m3/h to m3/s: 36 becomes 0.01. A missing flow gives a meaningless negative number here,
    // which is either rejected below or replaced by the balance.
    float v = static_cast<float>(basic::Round(rawFlow, 3) / 3600.0);
    int16_t iCase = 0;
    if (!NotGiven(q)) {
        q = q * 1000.0f;
        iCase = NotGiven(tu) ? 2 : 3;
    } else {
        iCase = 4;
    }
    // A balance never runs on a missing value: capacity and outlet temperature both missing, or
    // no flow where the flow is an input.
    if ((iCase == 4 && NotGiven(tu)) || (iCase != 3 && !(rawFlow > 0))) return Balance::Missing;
    int16_t side = kEvapBrineSide;
    const frame::MeridelClient meridel(module);
    const float code = At(sngIN, in::kBrineCode);
    meridel.SetFluid_CAS(code, At(sngIN, in::kBrineConcentration), side, lngErr, sErrMsg);
    if (lngErr != 0) return Balance::Failed;
    float cp = calc::kUnset;
    bool evaporating = boEvap;
    const float ti = At(sngIN, in::kBrineInletT);
    const float argTu = iCase == 2 ? calc::kUnset : tu;
    const float argV = iCase == 3 ? calc::kUnset : v;
    const float argQ = iCase == 4 ? calc::kUnset : q;
    const float x = static_cast<float>(meridel.BalanceBrineSide(iCase, sngDensity, cp, code, ti, argTu, argV,
                                                                argQ, side, evaporating, lngErr, sErrMsg));
    // The secondary fluid judged as the windows judge it: a typed end beyond its table that failed
    // the balance, else either end the rating is handed, typed or computed.
    if (lngErr == 0) {
        if (iCase == 3) v = x;
        // The computed outlet temperature is rounded before it is judged and stored, so 6.6667 is
        // rated as 6.67.
        if (iCase == 2) tu = static_cast<float>(basic::Round(x, 2));
        if (iCase == 4) q = x;
    }
    const std::string refusal =
        rating::BalanceRefusal({lngErr, sErrMsg}, iCase, ti, argTu, tu,
                               rating::SecondaryFluidOf(meridel, kEvapBrineSide), frame::kSIUnits);
    // Tested before lngErr, so a balance that failed on a fluid limit is reported as Refused with
    // a cleared status and not as Failed.
    if (!refusal.empty()) {
        lngErr = 0;
        sErrMsg = refusal;
        return Balance::Refused;
    }
    if (lngErr != 0) return Balance::Failed;
    basic::At(sngIN, in::kCapacity) = q;
    basic::At(sngIN, in::kBrineOutletT) = tu;
    basic::At(sngIN, in::kBrineFlow) = v;
    return Balance::Done;
}

// Example: Q 105000, calculated 85000, duty 5000 and factor 1 leave 100000 wanted against 80000
// reached, so the new factor is 1.25. Had the 80000 been reached with factor 0.8, the result would
// be 1.0.
float ScaleByCapacityRatio(bool /*boEvap*/, float Q, const std::vector<float>& sngOUT) {
    const float o14 = At(sngOUT, kSuperheatDuty);
    const float duty = o14 <= calc::kUnset / 2 ? 0.0f : o14;
    const float above = At(sngOUT, out::kCalculatedQ) - duty;
    const float factor = At(sngOUT, kFactorUsed);
    if (above == 0 || factor == 0) basic::raise(basic::err::DivisionByZero);
    return basic::Div(Q - duty, basic::Div(above, factor));
}

// 50000 wanted against 40000 calculated with factor 1 gives 1.25.
float ScaleByOutputRatio(float X, const std::vector<float>& sngOUT) {
    const float dp = At(sngOUT, kBrineDp);
    const float factor = At(sngOUT, kDpFactorUsed);
    if (dp == 0 || factor == 0) basic::raise(basic::err::DivisionByZero);
    return basic::Div(X, basic::Div(dp, factor));
}

// The first rating is common to all modes, and findFactors takes precedence over matchInputTemp.
// The references taken below point into sngIN, so the array must not be resized while they are in
// use.
void MakeCalculation(const automation::Object& module, const EvapCatalogueInputs& opt, float DPcat,
                     std::vector<float>& sngIN, std::vector<float>& sngCheckValue, std::vector<float>& sngOUT,
                     std::vector<float>& values, int32_t& lngErr, std::string& sErrMsg,
                     const RatingProbe& probe) {
    values.assign(kCatalogueValueCount, kNotGiven);
    auto rate = [&] {
        // Every rating starts with an empty status: the module adds its warnings to the list it
        // is given, so a list carried from pass to pass would grow with every pass of the fit and
        // the record would show warnings of ratings other than its last.
        lngErr = 0;
        sErrMsg.clear();
        if (probe) probe(sngIN, sngCheckValue);
        evaporator::CallRating(module, opt.boEvap, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
        // Only a positive status stops the ratings; zero or a negative one lets them go on.
        return lngErr <= 0;
    };
    try {
        float& search = basic::At(sngIN, in::kSearchTdew);
        search = 1;
        if (!rate()) return;
        float& reuse = basic::At(sngIN, in::kReuseProperties);
        // From the second rating on a zero becomes 1; a nonzero value set by the caller, such as
        // -1, stays.
        if (reuse == 0) reuse = 1;
        float& q = basic::At(sngIN, in::kCapacity);
        float& flow = basic::At(sngIN, in::kBrineFlow);
        if (!opt.findFactors) {
            if (!opt.matchInputTemp) return;
            const float maxFlow = basic::At(sngCheckValue, cv::kBrineFlowMax);
            for (int pass = 0; pass < kMaxMatchPasses; ++pass) {
                const float q0 = q;
                const float m = std::fabs(At(sngOUT, out::kDeviation));
                if (m <= kMatchTolerance) return;
                // From a deviation of 1 % the step is doubled: 100000 rated and 110000 calculated
                // gives 120000 next. Below 1 % the calculated capacity itself is taken.
                const float step = m < 1 ? 1.0f : 2.0f;
                q = q0 + step * (At(sngOUT, out::kCalculatedQ) - q0);
                // Flow follows capacity in proportion, which keeps q / flow constant.
                flow = basic::Div(q, q0) * flow;
                if (flow > maxFlow) {
                    // Capacity is cut by the same ratio and must come first, while flow still
                    // holds the uncapped value: 120000 W at 0.025 with a maximum of 0.02 becomes
                    // 95990.4 W.
                    q = q * kFlowMargin * maxFlow / flow;
                    flow = maxFlow * kFlowMargin;
                }
                if (!rate()) return;
            }
            // Running out of passes is not an error; the last rating stands.
            return;
        }
        // The fit.  A catalogue pressure drop not given (or not positive) is not fitted: its
        // factor stays and the capacity alone decides.
        const float q0 = q;
        const bool dpFitted = DPcat > 0;
        auto met = [&] {
            const bool qMet = std::fabs(At(sngOUT, out::kDeviation)) <= opt.sngTolQ;
            return qMet && (!dpFitted || std::fabs(DpDeviation(sngOUT, DPcat)) <= opt.sngTolDP);
        };
        float& factor = basic::At(sngIN, in::kCapacityFactor);
        float& dpFactor = basic::At(sngIN, in::kBrineDpFactor);
        auto rescale = [&] {
            factor = ScaleByCapacityRatio(opt.boEvap, q0, sngOUT);
            if (dpFitted) dpFactor = ScaleByOutputRatio(DPcat, sngOUT);
        };
        // Taken before the first rescale, so these values belong to the factors the model started
        // with.
        TakeCatalogueValues(sngOUT, DPcat, dpFitted, values);
        // No closing rating is needed here, because this one already ran with the search slot at
        // 1.
        if (met()) return;
        rescale();
        for (int pass = 0; pass < kMaxFitPasses; ++pass) {
            search = 0;
            if (!rate()) return;
            if (met()) break;
            rescale();
        }
        // The closing rating uses the factors that met the tolerances or, after the last pass,
        // those just rescaled and not yet rated.
        search = 1;
        rate();
    } catch (const std::exception& e) {
        // A rescaling that cannot be formed ends the model with the error; its record keeps the
        // outputs of the last rating.
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        lngErr = info.number;
        sErrMsg = info.description;
    }
}

// Other series leave sngVSTMin untouched, so the caller must set it beforehand.
bool CheckSeriesVSTMin(const std::string& series, float& sngVSTMin) {
    if (evaporator::UpperSeries(series) == "YR") sngVSTMin = 6.0f;
    return true;
}

}  // namespace catalogue
