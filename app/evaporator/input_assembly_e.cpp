/*
 * Fills the rating's input array from the window's values in two stages. The thermal stage writes
 * what all models of a run share; the model stage adds flow arrangement, correlation choices and
 * geometry from the current record, partly through AssignGeometricInputData_E. Both write into the
 * caller's array and turn an exception into the lngErr and sErrMsg pair plus a notice, so callers
 * must test the status.
 */
#include "evaporator/input_assembly_e.h"

#include "basic/checked.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "database/record_fields.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/rating_slots.h"
#include "frame/number_format.h"
#include "rating/call_status.h"

namespace evaporator {

namespace {

namespace in = slot::in;

// An empty box gives the unset marker rather than 0, so the rating can tell a missing
// concentration from a real zero.
float Concentration(const std::string& text) {
    if (text.empty()) return calc::kUnset;
    return basic::ToSingle(frame::LocalNumber(text));
}

}  // namespace

void AssignThermalInputData(const EvaporatorInputs& e, std::vector<float>& sngIN, int32_t& lngErr,
                            std::string& sErrMsg, const rating::NoticeSink& sink) {
    // Success leaves lngErr as it came in, so a caller that tests it afterwards must clear it
    // first.
    try {
        // Checked access: an array that is too short raises into the catch below instead of being
        // written past its end.
        auto slot = [&](int i) -> float& { return basic::At(sngIN, i); };
        slot(in::kBrineCode) = e.brineCode;
        slot(in::kBrineConcentration) = Concentration(e.sConcentration);
        // Without an accepted user fluid, these five slots keep whatever the caller had put there.
        if (e.tOtherFluid.boOK) {
            slot(in::kUserCp) = e.tOtherFluid.sngSpHeat;
            slot(in::kUserLambda) = e.tOtherFluid.sngThCond;
            slot(in::kUserRho) = e.tOtherFluid.sngDensity;
            slot(in::kUserMu) = e.tOtherFluid.sngViscosity;
            slot(in::kUserTFreeze) = e.tOtherFluid.sngFPoint;
        }
        slot(in::kRefrigerantCode) = e.refrigerantCode;
        if (e.boEvaporator) {
            slot(in::kOilConcentration) = e.sngOilValue[0];
            slot(in::kOilViscosity) = e.sngOilValue[1];
        }
        slot(in::kCapacity) = e.sngCapacity;
        slot(in::kBrineInletT) = e.sngBrineTin;
        slot(in::kBrineOutletT) = e.sngBrineTout;
        slot(in::kBrineFlow) = e.sngBrineFlow;
        slot(in::kShellFouling) = e.sngBrineFouling;
        slot(in::kPolynomialSwitch) = e.chkPoly ? 1.0f : 0.0f;
        const auto& r = e.sngRefValue;
        slot(in::kTdew) = r[ref::kTdew];
        // A heat pump has no superheat box of its own: vapour entering at 80 with a dew point of
        // 45 gives 35 K. CheckInputData refuses vapour below its dew point, which would make this
        // negative.
        slot(in::kSuperheat) = e.boEvaporator ? r[ref::kSuperheat] : r[ref::kVapourInlet] - r[ref::kTdew];
        if (e.boEvaporator) slot(in::kLiquidTbub) = r[ref::kTbubbleLiquid];
        slot(in::kSubcooling) = e.boEvaporator ? r[ref::kSubcooling] : kHeatPumpSubcooling;
        slot(in::kTubeFouling) = r[ref::kFouling];
        slot(in::kSearchTdew) = e.chkResult ? 1.0f : 0.0f;
    } catch (const std::exception& ex) {
        rating::KeepCaughtError(ex, 0, "AssignThermalInputData", lngErr, sErrMsg, sink);
    }
}

void AssignInputData(const EvaporatorInputs& e, const frame::RecordSet& rs, std::vector<float>& sngIN,
                     int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& sink) {
    try {
        auto slot = [&](int i) -> float& { return basic::At(sngIN, i); };
        auto field = [&](const char* name) { return static_cast<float>(frame::Field(rs, name)); };
        slot(in::kFlowDirection) = e.flowIndex == 0 ? 1.0f : 0.0f;
        slot(in::kShellHtcMethod) = field("FlagALFAE");
        // Choice 0 follows the model record, 1 and 2 override it with a fixed method, and any
        // other index leaves the slot untouched.
        switch (e.dpModelIndex) {
            case 0:
                slot(in::kShellDpMethod) = field("FlagDPE");
                break;
            case 1:
                slot(in::kShellDpMethod) = 0;  // Bell-Delaware
                break;
            case 2:
                slot(in::kShellDpMethod) = 1;  // Wills-Johnston
                break;
            default:
                break;
        }
        slot(in::kTubeEvapHtcMethod) = field(e.boEvaporator ? "FlagALFAIvap" : "FlagALFAIcon");
        slot(in::kTubeTwoPhaseDpMethod) = field(e.boEvaporator ? "FlagDPIvap" : "FlagDPIcon");
        slot(in::kTubeVapourHtcMethod) = field("FlagALFAIgas");
        slot(in::kTubeVapourDpMethod) = field("FlagDPIgas");
        // This call catches its own exceptions, so a bad geometry field comes back only as lngErr
        // and the lines below still run.
        AssignGeometricInputData_E(rs, sngIN, e.calcParameters, lngErr, sErrMsg, sink);
        double passes = 0;
        // Comes after the geometry copy so that the typed passes and circuits win over the
        // record's. Passes that do not parse leave both slots alone, even if circuits were
        // entered.
        if (e.rndMode && basic::ParseDouble(e.sNPref, passes)) {
            slot(in::kRefPasses) = static_cast<float>(passes);
            slot(in::kRefCircuits) = static_cast<float>(basic::ToDouble(e.sNC));
        }
    } catch (const std::exception& ex) {
        rating::KeepCaughtError(ex, 0, "AssignInputData", lngErr, sErrMsg, sink);
    }
}

}  // namespace evaporator
