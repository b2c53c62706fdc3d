// Shell-side pressure drops of the in-tube condenser ratings, and the two methods by name.
#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/lmtd_correction.h"
#include "calc/status.h"
#include "cond_rating.h"
#include "dp_shell.h"
#include "geometry_utils.h"
#include "meridel/hp_rating_slots.h"
#include "rating_geometry.h"
#include "result_checks.h"
#include "shell_geometry.h"
#include "st_evap_inside.h"

namespace meridel {

namespace {
namespace in = slots::hp_in;
namespace out = slots::hp_out;
}  // namespace

void CondRatingEngine::CheckTFactor(int16_t severity) {
    const double Tboundary = basic::At(zone_, hpzone::kBoundaryWaterT);
    calc::CheckTFactor(severity, arrangement_, cc_ ? Twi_ : Tboundary, cc_ ? Tboundary : Tbo_,
                       basic::At(zone_, hpzone::kTdewDry), basic::At(zone_, hpzone::kTbubOut), lngErr,
                       sErrMsg);
}

bool CondRatingEngine::PressureDrops() {
    // The pressure drop sees the whole pass lane, and the Bell-Delaware layouts only.
    if (!PrepareShellDpGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_, lngErr,
                                sErrMsg))
        return false;

    const bool second = find_ && !searchGivenUp_;
    const auto k = static_cast<int16_t>(k_);
    if (current_) {
        // The factor check and the first pressure drop report apart: kept in the fixed mode,
        // dropped in the find mode, where the check is repeated on the cycles' list.
        const std::string setAside = sErrMsg;
        sErrMsg.clear();
        CheckTFactor(k);
        if (!Ok()) return false;
        if (!ShellSideBlock(OutValue(out::kWaterMeanT), OutValue(out::kWallT), false)) return false;
        if (!second) {
            sErrMsg = setAside + sErrMsg;
            return true;
        }
        sErrMsg = setAside;
        CheckTFactor(k);
        if (!Ok()) return false;
    } else {
        CheckTFactor(k);
        if (!Ok()) return false;
        if (!ShellSideBlock(OutValue(out::kWaterMeanT), OutValue(out::kWallT), false)) return false;
        CheckTFactor(k);
        if (!Ok()) return false;
        if (!second) return true;
    }
    return ShellSideBlock(OutValue(out::Final(out::kWaterMeanT)), OutValue(out::Final(out::kWallT)), true);
}

bool CondRatingEngine::ShellSideBlock(double tBulk, double tWall, bool final) {
    const double method = In(in::kShellDpMethod);
    Get_DPSHELL(method, In(in::kWaterFlow), waterCode_, water_, tBulk, tWall, 1.0, In(in::kBrinePasses),
                options_.dblLayoutAngle, finned_, tube_, pitch_, shell_, baffle_, nozzles_, dp_, lngErr,
                sErrMsg);
    if (!Ok()) return false;
    if (final && current_) {
        CheckDpShell(dp_.dblDPTotal, OutValue(out::Final(out::kWallT)), In(in::kRefPasses), lngErr, sErrMsg);
        if (!Ok()) return false;
    }
    WriteShellDpBlock(out_, final ? out::kFinalShift : 0, method, dp_, nozzles_);
    if (current_) Out(final ? out::Final(out::kBDCrossVelocity) : out::kBDCrossVelocity, dp_.dblVelCross);
    return true;
}

}  // namespace meridel

using namespace meridel;

void cSTEvapInside::MakeCondRatingNEW(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                      std::string& sErrMsg) {
    CondRatingEngine(*this, Generation::Current, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}

void cSTEvapInside::MakeCondRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                   std::string& sErrMsg) {
    CondRatingEngine(*this, Generation::Earlier, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}
