// Fluid selection, the property methods of cSTCondOutside and its tube-side pressure-drop method.
// The refrigerant is fluid slot 1, the water or brine in the tubes slot 2.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/condensing_limits.h"
#include "calc/condensing_table_ends.h"
#include "calc/csv_export.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/held_range.h"
#include "calc/refrigerant_signs.h"
#include "calc/saturation_state.h"
#include "calc/shown_limit.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "checks.h"
#include "declare.h"
#include "dp_tube.h"
#include "property_query.h"
#include "ref_props.h"
#include "signed_slots.h"
#include "st_cond_outside.h"
#include "tube_drop_domains.h"

using namespace folquin;

namespace {

constexpr int16_t kRef = kRefrigerantSide;
constexpr float kUnset = calc::kUnset;
// The positions of CalculateCondensingFluidProperties' subcooling and CalculateBrineProperties'
// temperature among their arguments.
constexpr int16_t kSubcoolingArg = 1, kBrineTemperatureArg = 0;
// Half the unset marker: a value below it is "not given".
constexpr float kNotGivenBelow = kUnset / 2;

float Single(double x) {
    return basic::ToSingle(x);
}

// The positions of Test_CAS's temperature and quality, and of CheckTdrop's inlet and outlet pressures,
// among their arguments.
constexpr int16_t kTestTemperatureArg = 0, kTestQualityArg = 1;
constexpr int16_t kTdropInletArg = 0, kTdropOutletArg = 1;
// The positions of CalculateMeanCondensingTemperature's dew temperature and pressure.
constexpr int16_t kMeanDewArg = 0, kMeanPressureArg = 1;
// The positions of CalculateTPref's temperature, pressure and quality.
constexpr int16_t kTPrefTemperatureArg = 0, kTPrefPressureArg = 1, kTPrefQualityArg = 2;

// Half the refrigerant's upper temperature limit: a saturation state every table holds.
float HalfTemperatureLimit() {
    return Single(GP(prop::Tlimit, kNotGiven, kNotGiven, kNotGiven, kRef) / 2);
}

// CheckTdrop's pressures: each above 0 as given, then one at which the library gives the refrigerant's
// dew point, else the block naming it with the range it holds, and below the fluid's pressure limit,
// beyond which the library answers no saturation of its own (W5831).  True when it blocked or failed.
bool BlockDewPressuresNotHeld(double Pin, double Pout, int32_t& lngErr, std::string& sErrMsg) {
    static constexpr calc::SlotDomain kAboveZero[] = {
        {kTdropInletArg, 0, calc::kNoUpperEnd, calc::End::Open, calc::End::Closed, calc::kind::kPressure},
        {kTdropOutletArg, 0, calc::kNoUpperEnd, calc::End::Open, calc::End::Closed, calc::kind::kPressure}};
    if (calc::BlockOutsideDomainsAsGiven(kAboveZero, std::array{Pin, Pout}, lngErr, sErrMsg)) return true;
    const auto dewHeld = [](float P) {
        return AskRefrigerant(prop::SatTemperature, kNotGiven, P, 1).has_value();
    };
    const auto heldDewPressure = [] {
        return Single(GP(prop::SatPressure, HalfTemperatureLimit(), kNotGiven, 1, kRef));
    };
    float Plim = 0;
    calc::Guarded("CheckInputDomains", lngErr, sErrMsg,
                  [&] { Plim = Single(GP(prop::Plimit, kNotGiven, kNotGiven, kNotGiven, kRef)); });
    if (lngErr != 0) return true;
    const auto blocks = [&](double P, int16_t arg) {
        return calc::BlockNotAnswered(Single(P), arg, calc::kind::kPressure, dewHeld, heldDewPressure, lngErr,
                                      sErrMsg) ||
               calc::BlockAtPressureLimit(Single(P), Plim, lngErr, sErrMsg);
    };
    return blocks(Pin, kTdropInletArg) || blocks(Pout, kTdropOutletArg);
}

// Blocks where no fluid is selected on the side, before any question about it.
bool NotSelected(int16_t side, int32_t& lngErr, std::string& sErrMsg) {
    return calc::BlockWithoutFluid(gSet.get(), side, lngErr, sErrMsg);
}

}  // namespace

void cSTCondOutside::SetFluid_CAS(int32_t lngFluidCode, float sngConcentration, int16_t& iSide,
                                  int32_t& lngErr, std::string& sErrMsg) {
    calc::SetFluid_CAS(gSet.get(), lngFluidCode, sngConcentration, iSide, lngErr, sErrMsg);
}

void cSTCondOutside::SetWorkingFolder_CAS(std::string sPath, int32_t& lngErr, std::string& sErrMsg,
                                          std::string& sDrive) {
    calc::SetWorkingFolder_CAS(gSet.get(), sPath, lngErr, sErrMsg, sDrive);
}

void cSTCondOutside::WriteArrayToCSV(Floats& sngOUT, std::string& sCSVfile, int32_t& lngErr,
                                     std::string& sErrMsg, std::string& sWhichData) {
    calc::WriteArrayToCSV(sngOUT, sCSVfile, lngErr, sErrMsg, sWhichData);
}

void cSTCondOutside::Test_CAS(float& sngT, float& sngX, Floats& sngResult, int32_t& lngErr,
                              std::string& sErrMsg) {
    sngResult.assign(3, 0.0f);
    calc::Guarded("Test_CAS", lngErr, sErrMsg, [&] {
        if (NotSelected(kRef, lngErr, sErrMsg) ||
            calc::BlockTestStateNotHeld(sngT, sngX, {kTestTemperatureArg, kTestQualityArg}, AskRefrigerant,
                                        HalfTemperatureLimit, lngErr, sErrMsg))
            return;
        for (size_t i = 0; i < calc::kTestStateProperties.size(); ++i)
            sngResult[i] = Single(GP(calc::kTestStateProperties[i], sngT, kNotGiven, sngX, kRef));
    });
}

void cSTCondOutside::CalculateMeanCondensingTemperature(float& sngTdewIN, float& sngPcondIN, float& sngTmean,
                                                        float& sngTbub, int32_t& lngErr,
                                                        std::string& sErrMsg) {
    calc::Guarded("CalculateMeanCondensingTemperature", lngErr, sErrMsg, [&] {
        if (NotSelected(kRef, lngErr, sErrMsg)) return;
        // The dew state of the vapour (quality 1), from the dew temperature, or from the pressure where
        // the temperature lies below -300 C and the pressure is given; neither given, or a state
        // beyond the tables, names the argument with the range the tables hold.
        static constexpr int32_t kAtT[] = {prop::SatPressure}, kAtP[] = {prop::SatTemperature};
        const auto dewState = [&](float T, float P) {
            return calc::AnswerSaturationState({T, P, 1}, {kMeanDewArg, kMeanPressureArg, kMeanDewArg},
                                               {kAtT, kAtP}, AskRefrigerant, HalfTemperatureLimit, lngErr,
                                               sErrMsg);
        };
        if (sngTdewIN >= -300 || sngPcondIN < kNotGivenBelow) {
            const float Tlim = Single(GP(prop::Tlimit, kNotGiven, kNotGiven, kNotGiven, kRef));
            // The library holds no saturation beyond its limits: beyond by any step blocks.
            if (calc::BlockAtCriticalTemperature(sngTdewIN, Tlim, lngErr, sErrMsg)) return;
            const auto answer = dewState(sngTdewIN, kUnset);
            if (!answer) return;
            sngPcondIN = Single((*answer)[0]);
        } else {
            const float Plim = Single(GP(prop::Plimit, kNotGiven, kNotGiven, kNotGiven, kRef));
            if (calc::BlockAtPressureLimit(sngPcondIN, Plim, lngErr, sErrMsg)) return;
            const auto answer = dewState(kUnset, sngPcondIN);
            if (!answer) return;
            sngTdewIN = Single((*answer)[0]);
        }
        sngTbub = Single(GP(prop::SatTemperature, kNotGiven, sngPcondIN, 0, kRef));
        sngTmean = (sngTdewIN + sngTbub) / 2;
    });
}

void cSTCondOutside::CheckTdropByName(double& dblPin, double& dblPout, std::string& sWar, int32_t& lngErr,
                                      std::string& sErrMsg) {
    lngErr = 0;
    if (NotSelected(kRef, lngErr, sErrMsg) || BlockDewPressuresNotHeld(dblPin, dblPout, lngErr, sErrMsg))
        return;
    CheckTdrop(dblPin, dblPout, sWar, lngErr, sErrMsg);
}

void cSTCondOutside::CheckTdrop(double& dblPin, double& dblPout, std::string& sWar, int32_t& lngErr,
                                std::string& sErrMsg) {
    calc::Guarded("CheckTdrop", lngErr, sErrMsg, [&] {
        const float Tin = Single(GP(prop::SatTemperature, kNotGiven, Single(dblPin), 1, kRef));
        const float Tout = Single(GP(prop::SatTemperature, kNotGiven, Single(dblPout), 1, kRef));
        const float drop = Tin - Tout;
        if (drop > 1) sErrMsg = calc::AddWarning(sErrMsg, sWar, calc::Fixed(drop, 2), kUnset, 0);
    });
}

void cSTCondOutside::CalculateBrineProperties(float sngT, Floats& sngRes, int32_t& lngErr,
                                              std::string& sErrMsg) {
    sngRes.assign(5, 0.0f);
    calc::Guarded("CalculateBrineProperties", lngErr, sErrMsg, [&] {
        if (NotSelected(kTubeSide, lngErr, sErrMsg)) return;
        try {
            sngRes[0] = Single(GP(prop::RhoLiq, sngT, kNotGiven, 0, kTubeSide));
        } catch (const basic::RunError& e) {
            // A temperature beyond the fluid's table is named as the ratings name it.
            if (!calc::IsFluidLibraryFailure(e) ||
                !BlockBrineBeyondTable(sngT, kBrineTemperatureArg, lngErr, sErrMsg))
                throw;
            return;
        }
        sngRes[1] = Single(GP(prop::CpLiq, sngT, kNotGiven, 0, kTubeSide));
        sngRes[2] = Single(GP(prop::KLiq, sngT, kNotGiven, 0, kTubeSide));
        sngRes[3] = Single(Viscosity(prop::MuLiq, sngT, kNotGiven, 0, kTubeSide));
        sngRes[4] = Single(GP(prop::FreezingPoint, sngT, kNotGiven, 0, kTubeSide));
    });
}

void cSTCondOutside::CalculateTPref(float sngT, float sngP, float sngX, float& sngValue, int32_t& lngErr,
                                    std::string& sErrMsg) {
    calc::Guarded("CalculateTPref", lngErr, sErrMsg, [&] {
        if (NotSelected(kRef, lngErr, sErrMsg)) return;
        static constexpr int32_t kAtT[] = {prop::SatPressure}, kAtP[] = {prop::SatTemperature};
        const auto answer = calc::AnswerSaturationState(
            {sngT, sngP, sngX}, {kTPrefTemperatureArg, kTPrefPressureArg, kTPrefQualityArg}, {kAtT, kAtP},
            AskRefrigerant, HalfTemperatureLimit, lngErr, sErrMsg);
        if (answer) sngValue = Single((*answer)[0]);
    });
}

void cSTCondOutside::CalculateCondensingFluidProperties(float rTdew, float rDTsubc, float rDTsuph,
                                                        float rPmax, Floats& sngRes, int32_t& lngErr,
                                                        std::string& sErrMsg) {
    sngRes.assign(35, kUnset);
    calc::Guarded("CalculateCondensingFluidProperties", lngErr, sErrMsg, [&] {
        // The signs first, as the condenser ratings judge them, before any refrigerant state.
        if (calc::BlockNegativeSigns(kCondensingPropertySignedSlots, std::array{rTdew, rDTsubc, rDTsuph},
                                     lngErr, sErrMsg) ||
            NotSelected(kRef, lngErr, sErrMsg))
            return;
        tPhysProps t{};
        try {
            CalculateCondRPP(rTdew, rDTsubc, rDTsuph, rPmax, t, lngErr, sErrMsg);
        } catch (const basic::RunError& e) {
            // A state beyond the refrigerant's tables names the entered value that reaches it, as the
            // condenser ratings name it; the search for the dew's limit starts at half the fluid's
            // upper temperature limit, a saturation state every table holds.
            if (!calc::IsFluidLibraryFailure(e) ||
                !calc::BlockCondensingBeyondTables(rTdew, rDTsubc, Single(t.Tlimit / 2), kSubcoolingArg,
                                                   AskRefrigerant, calc::kNoEnteredConditionChecks, lngErr,
                                                   sErrMsg))
                throw;
            return;
        }
        // A record that failed is not copied: the table stays unset.
        if (lngErr > 0) return;
        const float table[] = {rDTsubc,
                               rDTsuph,
                               Single(t.Pin),
                               Single(t.Prop19),
                               Single(t.Tfreeze),
                               Single(t.AuxValue),
                               Single(t.Prop11),
                               Single(t.Tdew + rDTsuph),
                               Single(t.hIn),
                               Single(t.RhoIn),
                               Single(t.CpIn),
                               Single(t.KIn),
                               Single(t.MuIn),
                               rTdew,
                               Single(t.hVapSat),
                               Single(t.RhoVapSat),
                               Single(t.CpVapSat),
                               Single(t.KVapSat),
                               Single(t.MuVapSat),
                               Single(t.Tbub),
                               Single(t.hLiqSat),
                               Single(t.RhoLiqSat),
                               Single(t.CpLiqSat),
                               Single(t.KLiqSat),
                               Single(t.MuLiqSat),
                               Single(t.Tbub - rDTsubc),
                               Single(t.hOut),
                               Single(t.RhoLiqOut),
                               Single(t.CpLiqOut),
                               Single(t.KLiqOut),
                               Single(t.MuLiqOut),
                               Single(t.TdewPmax),
                               Single(t.Prop16),
                               Single(t.Tlimit),
                               Single(t.Plimit)};
        static_assert(std::size(table) == 35);
        std::copy(std::begin(table), std::end(table), sngRes.begin());
    });
}

void cSTCondOutside::CalculateDPTUBE(
    double& wWV, double& Ntubes, double& wNPasses, double& Temp, double& FlagTubeDisposition, double& FlagwDP,
    double& DIbase, double& Nstart, double& IFinHeight, double& Elicity, double& TubeLength,
    double& DIoverPitch, double& NozzleDin, double& NozzleDout, double& FluidDensity, double& FluidViscosity,
    double& FFenh, double& SNoverS, double& FBEND, double& wDPCorrFactor, double& wVelTube, double& wREYtube,
    double& FFtube, double& wVelNozzleIn, double& wReyNozzleIn, double& wVelNozzleOut, double& wReyNozzleOut,
    double& wDPNozzleIn, double& wDPNozzleOut, double& wDPTubeDistributed, double& wDPTubeConcentrated,
    double& wDPBend, double& wDPTot, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("CalculateDPTUBE", lngErr, sErrMsg, [&] {
        calc::RequirePositiveGeometry({Ntubes, wNPasses, DIbase, TubeLength, NozzleDin, NozzleDout});
        const std::array inputs{wWV,
                                Ntubes,
                                wNPasses,
                                Temp,
                                FlagTubeDisposition,
                                FlagwDP,
                                DIbase,
                                Nstart,
                                IFinHeight,
                                Elicity,
                                TubeLength,
                                DIoverPitch,
                                NozzleDin,
                                NozzleDout,
                                FluidDensity,
                                FluidViscosity,
                                FFenh,
                                SNoverS,
                                FBEND,
                                wDPCorrFactor};
        if (!TubeDropWithinDomains(inputs) && BlockTubeDropOutsideDomains(inputs, lngErr, sErrMsg)) return;
        tOptions options;
        options.TubeLayout = FlagTubeDisposition;
        options.FlagDPI = FlagwDP;
        tFin finI;
        finI.Dbase = DIbase;
        finI.Nstart = Nstart;
        finI.FinH = IFinHeight;
        finI.Alfa = Elicity;
        tNozzles nozzles;
        nozzles.Din = NozzleDin;
        nozzles.Dout = NozzleDout;
        tTubeDP dp;
        dp.FFenh = FFenh;
        dp.SNoverS = SNoverS;
        dp.FBEND = FBEND;
        dp.wDPCorrFactor = wDPCorrFactor;
        // The fluid's density and viscosity are inputs: the library's values for an unset density
        // stay inside, so that the next point of a curve asks again at its own temperature.
        double rho = FluidDensity, mu = FluidViscosity;
        Get_DPTUBE(wWV, Ntubes, wNPasses, Temp, options, finI, TubeLength, DIoverPitch, nozzles, rho, mu,
                   wVelTube, wREYtube, dp, lngErr, sErrMsg);
        if (lngErr > 0) {
            BlockRefusedTemperature(inputs, lngErr, sErrMsg);
            return;
        }
        FFtube = dp.FF;
        wVelNozzleIn = nozzles.VelIn;
        wReyNozzleIn = nozzles.ReIn;
        wVelNozzleOut = nozzles.VelOut;
        wReyNozzleOut = nozzles.ReOut;
        wDPNozzleIn = dp.DPNozzleIn;
        wDPNozzleOut = dp.DPNozzleOut;
        wDPTubeDistributed = dp.DPDistributed;
        wDPTubeConcentrated = dp.DPConcentrated;
        wDPBend = dp.DPBend;
        wDPTot = dp.DPTotal;
    });
}
