/*
 * Turns the window's inputs and one database record into the numbered slots of sngIN. The thermal
 * values and options go in first, then AssignGeometricInputData_C adds the geometry, and typed
 * nozzles come last because they replace two slots the geometry has filled. An exception on the
 * way ends in lngErr and sErrMsg instead of leaving the function.
 */
#include "condenser/input_assembly.h"

#include <cmath>

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/model_inputs.h"
#include "database/record_fields.h"
#include "frame/number_format.h"
#include "rating/call_status.h"

namespace condenser {

namespace {

using frame::LocalNumber;

// One nozzle whose flow area equals that of n connections of diameter d (mm): in m.
float EquivalentDiameter(const std::string& diameter, const std::string& count) {
    // Area grows with the square of the diameter, so n equal connections match one of d times the
    // root of n: 4 connections of 50 mm give 50 * 2 / 1000 = 0.1 m.
    const double n = basic::CInt(LocalNumber(count));
    return static_cast<float>(LocalNumber(diameter) * std::sqrt(n) / 1000.0);
}

}  // namespace

void AssignInputData(const CondenserInputs& in, const frame::RecordSet& rs, std::vector<float>& sngIN,
                     int32_t& lngErr, std::string& sErrMsg, std::string& stdMarker, bool& customNozzles,
                     const rating::NoticeSink& notify) {
    try {
        auto put = [&](size_t slot, double value) { sngIN.at(slot) = static_cast<float>(value); };
        // GetBrineCode_C replaces the sea water code by 1; other codes pass unchanged.
        sngIN.at(1) = GetBrineCode_C({in.brineCode}, 0);
        sngIN.at(2) =
            in.sConcentration.empty() ? calc::kUnset : static_cast<float>(LocalNumber(in.sConcentration));
        // The fluid slots are reset first, so values from an earlier use of the vector cannot
        // remain when no user-defined fluid is given.
        for (size_t slot = 3; slot <= 7; ++slot) sngIN.at(slot) = calc::kUnset;
        if (in.tOtherFluid.boOK) {
            // The slot order differs from the record's (density first).
            sngIN.at(3) = in.tOtherFluid.sngSpHeat;
            sngIN.at(4) = in.tOtherFluid.sngThCond;
            sngIN.at(5) = in.tOtherFluid.sngDensity;
            sngIN.at(6) = in.tOtherFluid.sngViscosity;
            sngIN.at(7) = in.tOtherFluid.sngFPoint;
        }
        sngIN.at(8) = in.refrigerantCode;
        sngIN.at(11) = in.sngCapacity;
        sngIN.at(12) = in.sngBrineTin;
        sngIN.at(13) = in.sngBrineTout;
        sngIN.at(14) = in.sngBrineFlow;
        sngIN.at(15) = in.sngBrineFouling;
        sngIN.at(20) = in.sngTdew;
        // The slot takes the superheat, not the inlet temperature: 80 degrees at the inlet and a
        // dew temperature of 45 give 35 K.
        sngIN.at(21) = in.sngRefTin - in.sngTdew;
        sngIN.at(22) = in.sngSubcooling;
        sngIN.at(23) = in.sngRefFouling;
        put(25, in.chkResult ? 1 : 0);
        put(26, in.flowIndex == 0 ? 1 : 0);
        const char* const flags[] = {"FlagDPI", "FlagDPE", "FlagALFAI", "FlagALFAE", "FlagBell"};
        for (size_t i = 0; i < 5; ++i) put(28 + i, frame::Field(rs, flags[i]));
        put(33, in.chkSuph ? 1 : 0);
        put(34, in.chkSubc ? 1 : 0);

        stdMarker = frame::Field(rs, "ID_STD") < 0 ? "S" : "";
        AssignGeometricInputData_C(rs, sngIN, lngErr, sErrMsg, in.calcParameters, notify);
        // The geometry step catches its own exceptions and reports through lngErr, so this test is
        // what stops a failed model here.
        if (lngErr != 0) return;

        if (in.modelIndex > 0 && in.rndMode) {
            if (in.chkRefNoz) {
                // An empty diameter leaves the record's nozzle in its slot, yet the model still
                // counts as customised.
                if (!in.sDin.empty()) sngIN.at(47) = EquivalentDiameter(in.sDin, in.sNConnIn);
                if (!in.sDout.empty()) sngIN.at(48) = EquivalentDiameter(in.sDout, in.sNConnOut);
                customNozzles = true;
                stdMarker = "S";
            } else {
                // The catalogue nozzles: the model's own marker stays.
                customNozzles = false;
            }
        }
    } catch (const std::exception& e) {
        rating::KeepCaughtError(e, 0, "AssignInputData", lngErr, sErrMsg, notify);
    }
}

}  // namespace condenser
