/*
 * Packs one model's rating inputs into the flat float array sngIN, where each value has its own
 * named slot. AssignInputData_D writes the fluid, thermal and method values first, then has
 * AssignGeometricInputData_D add the catalogue geometry to the same array, and last lets typed
 * nozzle sizes replace the catalogue ones. The caller sizes the array beforehand; slots are
 * written through at(), so an array that is too short raises an exception, which the routines turn
 * into lngErr and sErrMsg. The pass-count list and its codes stand apart from this path and share
 * only the list index.
 */
#include "desuperheater/model_inputs_d.h"

#include <cmath>

#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/model_inputs.h"
#include "database/record_fields.h"
#include "frame/number_format.h"
#include "rating/call_status.h"

namespace desuperheater {

namespace {

namespace I = desup_slots::in;
using frame::Field;
using frame::FieldIsNull;
using frame::FieldText;

constexpr size_t kLastListSlot = desup_slots::bounds::kIn;  // a tubes-per-pass list may run to slot 110

using frame::LocalNumber;

}  // namespace

// The limits are float literals, so a catalogue length of 0.85 narrowed to float equals its limit
// exactly and gets 4 baffles, while 2.4 gets 6.
float BaffleCount(float tubeLength) {
    if (tubeLength >= 2.4f) return 6;
    if (tubeLength < 0.85f) return 3;
    return 4;
}

void AssignGeometricInputData_D(const frame::RecordSet& rs, std::vector<float>& sngIN, int32_t& lngErr,
                                std::string& sErrMsg, float calcParameter, const rating::NoticeSink& sink) {
    // Cleared before the first read, so the caller's test of lngErr afterwards sees only a failure
    // of this call.
    lngErr = 0;
    try {
        auto put = [&](size_t slot, double value) { sngIN.at(slot) = static_cast<float>(value); };
        put(I::kRefPasses, Field(rs, "NPRef"));
        put(I::kTubePasses, Field(rs, "NPASSES"));
        put(I::kTubeCount, Field(rs, "NTUBES"));
        put(I::kTubesAligned, Field(rs, "NTALIGNED"));
        put(I::kTubeLength, Field(rs, "LTUBE"));
        put(I::kTubeDeadLength, Field(rs, "DLTUBE"));
        // The inner diameter: the wall counts on both sides, so DEXT 0.2 with Thickness 0.005
        // gives 0.19.
        put(I::kShellDiameter, Field(rs, "DEXT") - 2 * Field(rs, "Thickness"));
        put(I::kRefNozzleCfg, Field(rs, "RefNozzleCfg"));
        put(I::kFAreaBaffle, Field(rs, "FAreaBaffle"));
        put(I::kBaffleCount, 0);
        put(I::kWallConductivity, Field(rs, "CONDUCTIVITY"));
        // Reads the tube length back from its slot, so this must stay below the line that stores
        // LTUBE; a length of 1.2 replaces the 0 with 4.
        sngIN.at(I::kBaffleCount) = BaffleCount(sngIN.at(I::kTubeLength));
        // The order of the names is the order of the slots: index 0 goes to kRefInletNozzle, index
        // 4 (sRatio) four slots further. Inserting or moving a name shifts the values after it
        // into wrong slots; the same holds for the two lists below.
        const char* const fields47[] = {"refin",  "refout",    "BRINEIN",        "BRINEOUT",
                                        "sRatio", "TubePitch", "TubeDisposition"};
        for (size_t i = 0; i < 7; ++i) put(I::kRefInletNozzle + i, Field(rs, fields47[i]));
        const char* const fields55[] = {"SextM", "DEbase", "DEtip", "FinHE", "FinThE", "Theta", "FinPitch"};
        for (size_t i = 0; i < 7; ++i) put(I::kSextM + i, Field(rs, fields55[i]));
        put(I::kExtSurfaceFlag, Field(rs, "ExtSurfaceFlag"));
        const char* const fields70[] = {"SintM", "DIbase", "DItip",         "NSTART",
                                        "FinHI", "Alfa",   "IntSurfaceFlag"};
        for (size_t i = 0; i < 7; ++i) put(I::kSintM + i, Field(rs, fields70[i]));
        put(I::kFrictionFactor, Field(rs, "FFenh"));
        put(I::kBendLoss, calcParameter);
        put(I::kKFactor, 1);
        put(I::kTubeDpFactor, 1);
        put(I::kSpareFactor, 1);
        // Done before the Null test, so an array reused for the next model does not keep the
        // counts of the previous one when that record has no list.
        for (size_t i = 0; i < I::kTubesPerPassCount; ++i) sngIN.at(I::kTubesPerPass + i) = calc::kUnset;
        if (FieldIsNull(rs, "NTTxP")) return;
        const std::string list = FieldText(rs, "NTTxP");
        size_t start = 0;
        // For "12/14" the first pass stores 12 in slot 105 and moves start to 3; the second finds
        // no slash, stores 14 in slot 106 and stops. A trailing slash yields one more, empty item,
        // which is converted like the others.
        for (size_t slot = I::kTubesPerPass;; ++slot) {
            const size_t slash = list.find('/', start);
            const std::string part =
                list.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            // A seventh count would fall outside the array.
            if (slot > kLastListSlot)
                basic::raise(basic::err::Subscript, "The field NTTxP holds more than 6 items");
            put(slot, basic::ToDouble(part));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    } catch (const std::exception& e) {
        rating::KeepCaughtError(e, 1, "AssignGeometricInputData_D", lngErr, sErrMsg, sink);
    }
}

// lngErr is not cleared here but at the start of the geometry call; a failure before that call
// goes straight to the catch block and skips the geometry.
void AssignInputData_D(const DesupInputs& in, const frame::RecordSet& rs, std::vector<float>& sngIN,
                       int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& sink) {
    try {
        sngIN.at(I::kBrineCode) = condenser::GetBrineCode_C({in.brineCode}, 0);
        sngIN.at(I::kBrineConcentration) =
            in.sConcentration.empty() ? calc::kUnset : static_cast<float>(LocalNumber(in.sConcentration));
        // A model without a user fluid must not inherit properties left in the array. The loop
        // relies on the slots from kUserCp to kUserTFreeze being consecutive.
        for (size_t slot = I::kUserCp; slot <= I::kUserTFreeze; ++slot) sngIN.at(slot) = calc::kUnset;
        if (in.tUserFluid.boOK) {
            sngIN.at(I::kUserCp) = in.tUserFluid.sngSpHeat;
            sngIN.at(I::kUserLambda) = in.tUserFluid.sngThCond;
            sngIN.at(I::kUserRho) = in.tUserFluid.sngDensity;
            sngIN.at(I::kUserMu) = in.tUserFluid.sngViscosity;
            sngIN.at(I::kUserTFreeze) = in.tUserFluid.sngFPoint;
        }
        sngIN.at(I::kRefrigerantCode) = in.refrigerantCode;
        sngIN.at(I::kCapacity) = in.sngCapacity;
        sngIN.at(I::kBrineInletT) = in.sngBrineTin;
        sngIN.at(I::kBrineOutletT) = in.sngBrineTout;
        sngIN.at(I::kBrineFlow) = in.sngBrineFlow;
        sngIN.at(I::kBrineFouling) = in.sngBrineFouling;
        sngIN.at(I::kRefMassFlow) = in.sngRefMassFlow;
        sngIN.at(I::kRefInletT) = in.sngVaporTin;
        sngIN.at(I::kRefOutletT) = in.sngVaporTout;
        sngIN.at(I::kRefInletP) = in.sngInletPressure;
        sngIN.at(I::kRefFouling) = in.sngRefFouling;
        sngIN.at(I::kFlowDirection) = in.flowIndex == 0 ? 1.0f : 0.0f;
        sngIN.at(I::kTubeDpMethod) = static_cast<float>(Field(rs, "FlagDPI"));
        // The two shell-side flags are read although fixed values replace them below, so a record
        // lacking either field still fails here.
        sngIN.at(I::kShellDpMethod) = static_cast<float>(Field(rs, "FlagDPE"));
        sngIN.at(I::kTubeHtcMethod) = static_cast<float>(Field(rs, "FlagALFAI"));
        sngIN.at(I::kShellHtcMethod) = static_cast<float>(Field(rs, "FlagALFAE"));
        // The rating knows one shell-side method for each: the record's flags are not used.
        sngIN.at(I::kShellDpMethod) = 1;
        sngIN.at(I::kShellHtcMethod) = 1;

        AssignGeometricInputData_D(rs, sngIN, lngErr, sErrMsg, in.calcParameter, sink);
        // The geometry routine catches its own exceptions, so its failure arrives only through
        // lngErr and has to be tested.
        if (lngErr != 0) {
            if (sink) sink({1, rating::ErrorText(lngErr, sErrMsg), "Warning!", {}});
            return;
        }
        // Must follow the geometry call, which would otherwise overwrite the typed sizes with
        // refin and refout. An empty box keeps the catalogue value. An outlet of 20 with 4
        // connections becomes 20 * 2 / 1000 = 0.04.
        if (in.modelIndex > 0 && in.rndMode) {
            if (!in.sDin.empty())
                sngIN.at(I::kRefInletNozzle) = static_cast<float>(LocalNumber(in.sDin) / 1000.0);
            // The box shows one of the outlet connections: one opening with the area of all of them.
            if (!in.sDout.empty())
                sngIN.at(I::kRefOutletNozzle) = static_cast<float>(
                    LocalNumber(in.sDout) * std::sqrt(basic::CInt(LocalNumber(in.sNConn))) / 1000.0);
        }
        sngIN.at(I::kRefOutletTTolerance) = 0.01f;
        sngIN.at(I::kBrineOutletTTolerance) = 0.01f;
    } catch (const std::exception& e) {
        rating::KeepCaughtError(e, 0, "AssignInputData", lngErr, sErrMsg, sink);
    }
}

// The position of an item is the index GetPassesCode_D expects, so both must change together: "2"
// at index 0 belongs to "2P".
const std::vector<std::string>& PassesItems_D() {
    static const std::vector<std::string> items = {"2", "4"};
    return items;
}

void GetPassesCode_D(int index, std::string& configuration) {
    if (index == 0) configuration = "2P";
    if (index == 1) configuration = "4P";
}

}  // namespace desuperheater
