// Fluid selection and the property methods of cSTEvapInside: single saturation values, the
// inlet quality and mean temperature of an evaporator, secondary-fluid properties and the full
// property tables of an evaporating or a condensing refrigerant.  Refrigerant properties are
// asked on side 2, secondary fluids on the side the caller names.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "basic/checked.h"
#include "calc/balance_domains.h"
#include "calc/brine_table_end.h"
#include "calc/condensing_table_ends.h"
#include "calc/fluid_selection.h"
#include "calc/refrigerant_signs.h"
#include "calc/saturation_state.h"
#include "calc/status.h"
#include "declare.h"
#include "input_domains.h"
#include "property_query.h"
#include "ref_phys_props.h"
#include "refrigerant_named.h"
#include "signed_slots.h"
#include "st_evap_inside.h"

using namespace meridel;

namespace {

// The positions of CalculateCondensingFluidProperties' subcooling, of CalculateBrineProperties'
// temperature and side and of Test_CAS's side among their arguments.
constexpr int16_t kCondensingSubcoolingArg = 1, kBrineTemperatureArg = 0, kBrineSideArg = 2, kTestSideArg = 3;
// The positions of Test_CAS's temperature and quality.
constexpr int16_t kTestTemperatureArg = 0, kTestQualityArg = 1;
// The position of the refrigerant's code among each property method's arguments.
constexpr int16_t kMeanRefTemperatureCodeArg = 5, kInletQualityCodeArg = 4, kTCbubCodeArg = 3,
                  kEvaporatingFluidPropertiesCodeArg = 8, kCondensingFluidPropertiesCodeArg = 7;
// The positions of CalculateTPref's temperature, pressure and quality.
constexpr int16_t kTPrefTemperatureArg = 0, kTPrefPressureArg = 1, kTPrefQualityArg = 2;
// The positions of the dew and the liquid temperatures among CalculateMeanRefTemperature's and
// CalculateInletQuality's arguments.
constexpr int16_t kMeanRefDewArg = 1, kMeanRefLiquidArg = 8, kMeanRefSubcoolingArg = 9,
                  kInletQualityDewArg = 0, kInletQualityLiquidArg = 1;
// The position of CalculateTCbub's condensing pressure.
constexpr int16_t kTCbubPressureArg = 0;
// The position of CalculateEvaporatingFluidProperties' liquid (bubble) temperature.
constexpr int16_t kEvaporatingLiquidArg = 2, kEvaporatingQualityArg = 4;
// The record's arguments among the parameters of CalculateEvaporatingFluidProperties(rTdew, rDTsuph,
// rTCbub, rDTsubc, rXi, rDPvap, rDPsuph, ...) and CalculateCondensingFluidProperties(rTdew, rDTsubc,
// rDTsuph, rPmax, rDPsuph, rDPcon, ...).
constexpr EvaporatingRecordSlots kEvaporatingPropertyRecordArgs{0, 1, 2, 5, 6};
constexpr CondensingRecordSlots kCondensingPropertyRecordArgs{0, 2, 4, 5};

constexpr float kUnset = calc::kUnset;

// Saturation pressure and temperature, critical pressure and temperature, enthalpies.
constexpr int32_t kSatPressure = 0, kSatTemperature = 1, kHLiq = 12, kHVap = 13;
constexpr int32_t kPcrit = 17, kTcrit = 18;
// What a saturation query asks at a temperature and under a pressure: the saturation value, then the
// critical point's, which bounds it; the bubble temperature under a pressure alone.
constexpr int32_t kTPrefAtT[] = {kSatPressure, kPcrit}, kTPrefAtP[] = {kSatTemperature, kTcrit},
                  kBubbleAtP[] = {kSatTemperature};

// The refrigerant's property at a state, nothing where the library refuses the state.
std::optional<double> AskRefrigerant(int32_t property, double T, double P, double X) {
    return GPIfGiven(property, T, P, X, kRefrigerantSide);
}

// A library value as the 32-bit float of a method's result; beyond the float range it is an
// overflow.
float Single(double x) {
    return basic::ToSingle(x);
}

// Vapour quality at the evaporator inlet after throttling liquid that leaves the condenser at
// sngTc - sngDTsubc, evaporating at the dew pressure sngPd.  Nothing when a built-in saturation
// routine failed: its status pair stands.
std::optional<float> InletQuality(float sngPd, float sngTc, float sngDTsubc, int32_t lngCode, int32_t& lngErr,
                                  std::string& sErrMsg) {
    const float Pc = Single(GP(kSatPressure, sngTc, kNotGiven, 0, kRefrigerantSide));
    const float hin = Single(GP(kHLiq, sngTc - sngDTsubc, Pc, 0, kRefrigerantSide));
    float hL, hV;
    if (gboUseFluidLib) {
        hL = Single(GP(kHLiq, kNotGiven, sngPd, 0, kRefrigerantSide));
        hV = Single(GP(kHVap, kNotGiven, sngPd, 1, kRefrigerantSide));
    } else {
        hL = Single(HLIQ_P(lngCode, sngPd, lngErr, sErrMsg));
        if (lngErr != 0) return std::nullopt;
        hV = Single(HVAP_P(lngCode, sngPd, lngErr, sErrMsg));
        if (lngErr != 0) return std::nullopt;
    }
    return basic::Div(hin - hL, hV - hL);
}

// The inlet quality of an evaporator at the dew temperature sngTdew (InletQuality at its dew
// pressure).
std::optional<float> InletQualityAtDew(float sngTdew, float sngTc, float sngDTsubc, int32_t lngCode,
                                       int32_t& lngErr, std::string& sErrMsg) {
    const float Pd = Single(GP(kSatPressure, sngTdew, kNotGiven, 1, kRefrigerantSide));
    return InletQuality(Pd, sngTc, sngDTsubc, lngCode, lngErr, sErrMsg);
}

// Whether the library holds the refrigerant's saturated liquid and vapour at T: a liquid at T
// evaporating at T has an inlet quality (as the evaporating-properties window asks the module).
bool SaturatedStatesHeld(float T, int32_t lngCode) {
    int32_t status = 0;
    std::string list;
    std::optional<float> x;
    calc::Guarded("CalculateInletQuality", status, list,
                  [&] { x = InletQualityAtDew(T, T, 0, lngCode, status, list); });
    return status == 0 && x.has_value();
}

// The first of `temperatures` (a dew or a liquid temperature and its argument's position) beyond
// the saturation states the library holds: the block naming it with the range at which the library
// holds the saturated liquid and vapour.  Nothing changes where all are held.
struct SaturatedArgument {
    float T;
    int16_t slot;
};
[[gnu::cold]] void BlockFirstBeyondSaturation(std::initializer_list<SaturatedArgument> temperatures,
                                              int32_t lngCode, int32_t& lngErr, std::string& sErrMsg) {
    const auto held = [lngCode](float T) { return SaturatedStatesHeld(T, lngCode); };
    for (const SaturatedArgument& t : temperatures) {
        if (held(t.T)) continue;
        int32_t status = 0;
        std::string list;
        if (BlockRefrigerantTemperatureNotHeld(t.T, t.slot, kRefrigerantSide, held, status, list) &&
            status == calc::kBlocking) {
            lngErr = status;
            sErrMsg = list;
        }
        return;
    }
}

// An evaporating record refused by the library, or blocked with the smallest subcooling a liquid
// close to the critical point leaves (W5009): a liquid temperature at which the library holds no
// saturated liquid and vapour blocks with the range at which it holds them instead.  Any other
// status, or a liquid held, stays as it is.
[[gnu::cold]] void BlockLiquidBeyondSaturation(float Tliquid, int32_t lngCode, int32_t& lngErr,
                                               std::string& sErrMsg) {
    if (calc::IsFluidLibraryFailure(lngErr) || (lngErr == calc::kBlocking && sErrMsg.rfind("W5009_", 0) == 0))
        BlockFirstBeyondSaturation({{Tliquid, kEvaporatingLiquidArg}}, lngCode, lngErr, sErrMsg);
}

// A failure of the library (or of its built-in saturation routines) where a dew or a liquid
// temperature lies beyond the saturation states it holds: the first such temperature named with the
// range held.  Any other status, or temperatures held, stays as it is.
[[gnu::cold]] void BlockSaturationNotHeld(std::initializer_list<SaturatedArgument> temperatures,
                                          int32_t lngCode, int32_t& lngErr, std::string& sErrMsg) {
    if (calc::IsFluidLibraryFailure(lngErr))
        BlockFirstBeyondSaturation(temperatures, lngCode, lngErr, sErrMsg);
}

}  // namespace

void cSTEvapInside::SetFluid_CAS(int32_t lngFluidCode, float sngConcentration, int16_t& iSide,
                                 int32_t& lngErr, std::string& sErrMsg) {
    calc::SetFluid_CAS(gSet.get(), lngFluidCode, sngConcentration, iSide, lngErr, sErrMsg);
}

void cSTEvapInside::SetWorkingFolder_CAS(std::string sPath, int32_t& lngErr, std::string& sErrMsg,
                                         std::string& sDrive) {
    calc::SetWorkingFolder_CAS(gSet.get(), sPath, lngErr, sErrMsg, sDrive);
}

void cSTEvapInside::Test_CAS(float& sngt, float& sngX, Floats& sngResult, int16_t& iSide, int32_t& lngErr,
                             std::string& sErrMsg) {
    sngResult.assign(3, 0.0f);
    calc::Guarded("Test_CAS", lngErr, sErrMsg, [&] {
        // The side first, then a fluid selected there, as every method that asks a side judges them.
        if (calc::BlockSideOutsideDomain(iSide, kTestSideArg, lngErr, sErrMsg) ||
            calc::BlockWithoutFluid(gSet.get(), iSide, lngErr, sErrMsg))
            return;
        // Then a refrigerant there (a secondary fluid has no molar mass nor saturated states: the side
        // is named with the refrigerant's), and its state.
        constexpr int32_t kMolWeight = calc::kTestStateProperties[0];
        const auto ask = [iSide](int32_t property, double T, double P, double X) {
            return GPIfGiven(property, T, P, X, iSide);
        };
        if (iSide != kRefrigerantSide && !ask(kMolWeight, kNotGiven, kNotGiven, kNotGiven) &&
            calc::BlockValueOutsideDomain({kTestSideArg, kRefrigerantSide, kRefrigerantSide}, iSide, lngErr,
                                          sErrMsg))
            return;
        if (calc::BlockTestStateNotHeld(
                sngt, sngX, {kTestTemperatureArg, kTestQualityArg}, ask,
                [iSide] { return HeldSaturationTemperature(iSide); }, lngErr, sErrMsg))
            return;
        for (size_t i = 0; i < calc::kTestStateProperties.size(); ++i)
            sngResult[i] = Single(GP(calc::kTestStateProperties[i], sngt, kNotGiven, sngX, iSide));
    });
}

void cSTEvapInside::CalculateTPref(float sngt, float sngP, float sngX, float& sngValue, int32_t& lngErr,
                                   std::string& sErrMsg) {
    calc::Guarded("CalculateTPref", lngErr, sErrMsg, [&] {
        if (RefrigerantNotSelected(lngErr, sErrMsg)) return;
        const auto answer = calc::AnswerSaturationState(
            {sngt, sngP, sngX}, {kTPrefTemperatureArg, kTPrefPressureArg, kTPrefQualityArg},
            {kTPrefAtT, kTPrefAtP}, AskRefrigerant,
            [] { return HeldSaturationTemperature(kRefrigerantSide); }, lngErr, sErrMsg);
        if (lngErr != 0) return;
        float limit = 0;
        if (answer) {
            sngValue = Single((*answer)[0]);
            limit = Single((*answer)[1]);
        }
        // No saturation at or beyond the critical point.
        if (sngValue - limit >= 0) sngValue = kUnset;
    });
}

void cSTEvapInside::CalculateMeanRefTemperature(bool& boEvap, float& sngTdew, float& sngTmean, float& sngTx,
                                                float& sngPoly, int32_t& lngCode, int32_t& lngErr,
                                                std::string& sErrMsg, float& sngTc, float& sngDTsubc) {
    calc::Guarded("CalculateMeanRefTemperature", lngErr, sErrMsg, [&] {
        // The liquid's subcooling sign first, as the evaporator rating judges it (an evaporator only).
        std::array<double, 10> byPosition{};
        byPosition[kMeanRefLiquidArg] = sngTc;
        byPosition[kMeanRefSubcoolingArg] = sngDTsubc;
        if ((boEvap &&
             calc::BlockNegativeSigns(kMeanRefTemperatureSignedSlots, byPosition, lngErr, sErrMsg)) ||
            RefrigerantNotAsNamed(lngCode, kMeanRefTemperatureCodeArg, lngErr, sErrMsg))
            return;
        gboUseFluidLib = IsFluidOutsideList(sngPoly, lngCode);
        const float Pd = Single(GP(kSatPressure, sngTdew, kNotGiven, 1, kRefrigerantSide));
        if (boEvap) {
            // The two-phase mixture entering the evaporator at the dew pressure.
            const std::optional<float> X = InletQuality(Pd, sngTc, sngDTsubc, lngCode, lngErr, sErrMsg);
            if (!X) return;
            sngTx = Single(GP(kSatTemperature, kNotGiven, Pd, *X, kRefrigerantSide));
        } else if (gboUseFluidLib) {
            sngTx = Single(GP(kSatTemperature, kNotGiven, Pd, 0, kRefrigerantSide));
        } else {
            sngTx = Single(TBUB_P(lngCode, Pd, lngErr, sErrMsg));
            if (lngErr != 0) return;
        }
        sngTmean = (sngTdew + sngTx) / 2;
    });
    if (lngErr != 0)
        BlockSaturationNotHeld(boEvap ? std::initializer_list<SaturatedArgument>{{sngTdew, kMeanRefDewArg},
                                                                                 {sngTc, kMeanRefLiquidArg}}
                                      : std::initializer_list<SaturatedArgument>{{sngTdew, kMeanRefDewArg}},
                               lngCode, lngErr, sErrMsg);
}

void cSTEvapInside::CalculateInletQuality(float& sngTdew, float& sngTc, float& sngDTsubc, float& sngPoly,
                                          int32_t& lngCode, float& sngXi, int32_t& lngErr,
                                          std::string& sErrMsg) {
    calc::Guarded("CalculateInletQuality", lngErr, sErrMsg, [&] {
        // The liquid's subcooling sign first, as the evaporator rating judges it.
        if (calc::BlockNegativeSigns(kInletQualitySignedSlots, std::array{sngTdew, sngTc, sngDTsubc}, lngErr,
                                     sErrMsg) ||
            RefrigerantNotAsNamed(lngCode, kInletQualityCodeArg, lngErr, sErrMsg))
            return;
        gboUseFluidLib = IsFluidOutsideList(sngPoly, lngCode);
        const std::optional<float> X = InletQualityAtDew(sngTdew, sngTc, sngDTsubc, lngCode, lngErr, sErrMsg);
        if (X) sngXi = *X;
    });
    if (lngErr != 0)
        BlockSaturationNotHeld({{sngTdew, kInletQualityDewArg}, {sngTc, kInletQualityLiquidArg}}, lngCode,
                               lngErr, sErrMsg);
}

void cSTEvapInside::CalculateTCbub(float sngPcond, float sngTliq, float& sngPoly, int32_t& lngCode,
                                   float& sngTCbub, float& sngDTsubc, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("CalculateTCbub", lngErr, sErrMsg, [&] {
        if (RefrigerantNotAsNamed(lngCode, kTCbubCodeArg, lngErr, sErrMsg)) return;
        gboUseFluidLib = IsFluidOutsideList(sngPoly, lngCode);
        // The bubble temperature is the saturation query under the pressure, of the liquid: a pressure
        // beyond the tables is named with the range held (the query's other slots are not asked).
        const auto answer = calc::AnswerSaturationState(
            {kUnset, sngPcond, 0}, {kTCbubPressureArg, kTCbubPressureArg, kTCbubPressureArg},
            {kTPrefAtT, kBubbleAtP}, AskRefrigerant,
            [] { return HeldSaturationTemperature(kRefrigerantSide); }, lngErr, sErrMsg);
        if (!answer) return;
        sngTCbub = Single((*answer)[0]);
        sngDTsubc = sngTCbub - sngTliq;
    });
}

void cSTEvapInside::CalculateBrineProperties(float sngt, Floats& sngRes, int16_t& iSide, int32_t& lngErr,
                                             std::string& sErrMsg) {
    sngRes.assign(5, 0.0f);
    calc::Guarded("CalculateBrineProperties", lngErr, sErrMsg, [&] {
        // The side first: a side the library does not have holds no fluid either.
        if (calc::BlockSideOutsideDomain(iSide, kBrineSideArg, lngErr, sErrMsg) ||
            calc::BlockWithoutFluid(gSet.get(), iSide, lngErr, sErrMsg))
            return;
        constexpr int32_t kRho = 2, kCp = 6, kLambda = 4, kMu = 8, kTFreeze = 20;
        try {
            sngRes[0] = Single(GP(kRho, sngt, kNotGiven, 0, iSide));
        } catch (const basic::RunError& e) {
            // A temperature beyond the fluid's table is named as the ratings name a secondary-fluid
            // temperature beyond it: at its freezing point, or with the range the table holds.
            if (!calc::IsFluidLibraryFailure(e) ||
                !calc::BlockBrineBeyondTable(sngt, kBrineTemperatureArg, SecondaryFluidOn(iSide), lngErr,
                                             sErrMsg))
                throw;
            return;
        }
        sngRes[1] = Single(GP(kCp, sngt, kNotGiven, 0, iSide));
        sngRes[2] = Single(GP(kLambda, sngt, kNotGiven, 0, iSide));
        sngRes[3] = Single(GP(kMu, sngt, kNotGiven, 0, iSide) / 1000);  // mPa s to Pa s
        sngRes[4] = Single(GP(kTFreeze, sngt, kNotGiven, 0, iSide));
    });
}

void cSTEvapInside::CalculateEvaporatingFluidProperties(float rTdew, float rDTsuph, float rTCbub,
                                                        float rDTsubc, float rXi, float rDPvap, float rDPsuph,
                                                        float& sngPoly, int32_t& lngCode, Floats& sngRes,
                                                        int32_t& lngErr, std::string& sErrMsg) {
    sngRes.assign(71, kUnset);
    calc::Guarded("CalculateEvaporatingFluidProperties", lngErr, sErrMsg, [&] {
        // The arguments of the record, by their positions, as its domains judge them.
        const std::vector<float> args{rTdew, rDTsuph, rTCbub, rDTsubc, rXi, rDPvap, rDPsuph};
        // The signs first, as the evaporator rating judges them, before any refrigerant state.
        if (calc::BlockNegativeSigns(kEvaporatingPropertySignedSlots,
                                     std::array{rTdew, rDTsuph, rTCbub, rDTsubc}, lngErr, sErrMsg) ||
            RefrigerantNotAsNamed(lngCode, kEvaporatingFluidPropertiesCodeArg, lngErr, sErrMsg) ||
            BlockGivenQuality(kEvaporatingQualityArg, args, lngErr, sErrMsg, calc::End::Closed))
            return;
        gboUseFluidLib = IsFluidOutsideList(sngPoly, lngCode);
        tRefPhysProps t{};
        t.lngCode = lngCode;
        CalculateRPP(rTdew, rDTsuph, rTCbub, rDTsubc, rXi, rDPvap, rDPsuph, t, lngErr, sErrMsg, 1);
        // A record that failed is not copied: the table stays unset.  A liquid the library holds no
        // saturation of is named first; else the dew, superheat or pressure drop beyond its tables.
        if (lngErr != 0) {
            BlockLiquidBeyondSaturation(rTCbub, lngCode, lngErr, sErrMsg);
            if (calc::IsFluidLibraryFailure(lngErr))
                BlockEvaporatingRecordBeyondTables(kEvaporatingPropertyRecordArgs, args, lngCode, lngErr,
                                                   sErrMsg);
            return;
        }

        const float table[] = {
            // the arguments as passed
            rDTsuph, rTCbub, rDTsubc, rXi, rDPvap, rDPsuph,
            // fluid constants
            Single(t.dblGlide), Single(t.dblTFreeze), Single(t.dblMolWeight), Single(t.dblPcrit),
            Single(t.dblTcrit),
            // inlet and outlet
            Single(t.dblXin), Single(t.dblTInlet), Single(t.dblHin), Single(t.dblPOutlet),
            Single(t.dblTOutlet), Single(t.dblDH), Single(t.dblPdew),
            // dew point
            Single(t.dblTdew), Single(t.dblRhoDew), Single(t.dblCpDew), Single(t.dblLambdaDew),
            Single(t.dblMuDew), Single(t.dblHDew),
            // bubble point
            Single(t.dblTBub), Single(t.dblRhoBub), Single(t.dblCpBub), Single(t.dblLambdaBub),
            Single(t.dblMuBub), Single(t.dblHBub), Single(t.dblSigmaBub),
            // the two-phase inlet at the inlet pressure
            Single(t.dblPin), Single(t.dblTin), Single(t.dblXinP), Single(t.dblRhoVapIn),
            Single(t.dblMuVapIn), Single(t.dblCpVapIn), Single(t.dblLambdaVapIn), Single(t.dblRhoLiqIn),
            Single(t.dblMuLiqIn), Single(t.dblCpLiqIn), Single(t.dblLambdaLiqIn), Single(t.dblSigmaLiqIn),
            // superheated vapour at the dew pressure and at the outlet pressure
            Single(t.dblRhoGas1), Single(t.dblMuGas1), Single(t.dblCpGas1), Single(t.dblLambdaGas1),
            Single(t.dblHGas1), Single(t.dblRhoGas2), Single(t.dblMuGas2), Single(t.dblCpGas2),
            Single(t.dblLambdaGas2), Single(t.dblHGas2),
            // the single-phase fields and a spare slot, which an evaporating record leaves at 0
            Single(t.dblRhoLiq), Single(t.dblMuLiq), Single(t.dblCpLiq), Single(t.dblLambdaLiq), 0.0f,
            Single(t.dblRhoVap), Single(t.dblMuVap), Single(t.dblCpVap), Single(t.dblLambdaVap)};
        static_assert(std::size(table) == 62);
        std::copy(std::begin(table), std::end(table), sngRes.begin());
    });
}

void cSTEvapInside::CalculateCondensingFluidProperties(float rTdew, float rDTsubc, float rDTsuph, float rPmax,
                                                       float rDPsuph, float rDPcon, float& sngPoly,
                                                       int32_t& lngCode, Floats& sngRes, int32_t& lngErr,
                                                       std::string& sErrMsg) {
    sngRes.assign(51, kUnset);
    calc::Guarded("CalculateCondensingFluidProperties", lngErr, sErrMsg, [&] {
        // The signs first, as the condenser ratings judge them, before any refrigerant state.
        if (calc::BlockNegativeSigns(kCondensingPropertySignedSlots, std::array{rTdew, rDTsubc, rDTsuph},
                                     lngErr, sErrMsg) ||
            RefrigerantNotAsNamed(lngCode, kCondensingFluidPropertiesCodeArg, lngErr, sErrMsg))
            return;
        gboUseFluidLib = IsFluidOutsideList(sngPoly, lngCode);
        tRefPhysProps t{};
        t.lngCode = lngCode;
        CalculateRPP_CO(rTdew, rDTsuph, rDTsubc, rPmax, rDPsuph, rDPcon, t, lngErr, sErrMsg, 1);
        // A dew temperature or a subcooling beyond the refrigerant's tables is named as the
        // condensers name it, once the library has refused the record; the search for the dew's limit starts
        // at half the critical temperature, a saturation state every table holds.
        // Else a pressure drop that takes the liquid's outlet or the vapour's inlet beyond them.
        if (calc::IsFluidLibraryFailure(lngErr) &&
            !BlockCondensingRecordBeyondTables(rTdew, rDTsubc, kCondensingSubcoolingArg, lngErr, sErrMsg))
            BlockCondensingDropsBeyondTables(kCondensingPropertyRecordArgs,
                                             {rTdew, rDTsubc, rDTsuph, rPmax, rDPsuph, rDPcon}, lngCode,
                                             lngErr, sErrMsg);
        if (lngErr != 0) return;

        const float table[] = {
            // fluid constants and the dew temperature at the maximum pressure
            Single(t.dblGlide), Single(t.dblTFreeze), Single(t.dblDH), Single(t.dblPcrit), Single(t.dblTcrit),
            Single(t.dblMolWeight), Single(t.dblTdewPmax),
            // the superheated vapour entering
            rDTsuph, rDPsuph, Single(t.dblTInlet), Single(t.dblPGasIn), Single(t.dblHGas1),
            Single(t.dblRhoGas1),
            // dew point
            rTdew, Single(t.dblHDew), Single(t.dblRhoDew), Single(t.dblCpDew), Single(t.dblLambdaDew),
            Single(t.dblMuDew),
            // bubble point at the dew pressure
            Single(t.dblTBub), Single(t.dblHBub), Single(t.dblRhoBub), Single(t.dblCpBub),
            Single(t.dblLambdaBub), Single(t.dblMuBub), Single(t.dblSigmaBub),
            // saturated liquid at the outlet pressure
            rDPcon, Single(t.dblPOutlet), Single(t.dblTBubOut), Single(t.dblHBubOut), Single(t.dblRhoBubOut),
            Single(t.dblCpBubOut), Single(t.dblLambdaBubOut), Single(t.dblMuBubOut), Single(t.dblSigmaBubOut),
            // subcooled liquid
            rDTsubc, Single(t.dblTSubc), Single(t.dblHSubc), Single(t.dblRhoSubc), Single(t.dblCpSubc),
            Single(t.dblLambdaSubc), Single(t.dblMuSubc)};
        static_assert(std::size(table) == 42);
        std::copy(std::begin(table), std::end(table), sngRes.begin());
    });
}
