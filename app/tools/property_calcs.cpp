#include "tools/property_calcs.h"

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "calc/balance_stop.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "condenser/model_inputs.h"
#include "evaporator/model_inputs_e.h"
#include "frame/entry_validation.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/fluid_limit_refusal.h"
#include "rating/fluid_probes.h"
#include "rating/value_boxes.h"

namespace tools {

namespace {

using frame::g;

constexpr float kSteam = 46.0f;
constexpr float kApproach = 5.0f;  // K between the liquid before the expansion and the dew point
constexpr const char* kMissing = "Some input data is missing!";

InputVerdict Refuse(const std::string& message, int box) {
    return {false, message, box};
}

template <size_t N>
InputVerdict FirstEmpty(const KeptInputs<N>& kept) {
    for (size_t i = 0; i < N; ++i)
        if (!kept[i]) return Refuse(kMissing, static_cast<int>(i));
    return {};
}

// A temperature in the unit system shown, taken to the digits of its display pattern.
float ShownRounded(float t, int16_t unitSystem) {
    const float shown = frame::UnitCoversion(t, -1, unitSystem, frame::kTemperature);
    double value = shown;
    basic::ParseDouble(basic::Format(shown, rating::DisplayPattern(frame::kTemperature, unitSystem)), value);
    return static_cast<float>(value);
}

// Whether the liquid lies more than the smallest approach above the dew temperature, judged as a
// box judges a strict lower bound (within half a thousandth of it counts as on it).
bool WarmEnough(float liquid, float tdew) {
    frame::EntryRules rules;
    rules.kind = "numeric";
    rules.type = "single";
    rules.minimum = double(tdew) + kApproach;
    rules.minimumMode = "S";
    return !frame::BoundFailure(liquid, rules);
}

// Whether the condensing property method blocked a dew temperature above the top of the vapour
// table (W5016, the one check of that code the method makes), which the window names in its own
// words as it names the library's refusal.
bool DewAboveVapourTable(const PropertyResult& r) {
    return r.lngErr == calc::kBlocking && r.sErrMsg.rfind("W5016_", 0) == 0;
}

// The refusal of a condensing pressure the module's bubble temperature failed on (its block naming the
// pressure beyond the tables): the pressure and the lowest or highest at which the library holds the
// refrigerant's saturated liquid, found from a bubble pressure the library holds; "" for another
// failure.
std::string CondensingPressureRefusal(const frame::MeridelClient& meridel, int32_t fluidCode, float p,
                                      const PropertyResult& failed, int16_t unitSystem) {
    constexpr int16_t kPressureArg = 0;
    if (rating::QueryFailure(failed.lngErr, failed.sErrMsg, {kPressureArg}) != calc::kPropertyNotHeld)
        return {};
    // The bubble pressure of a temperature, nothing where the module refuses it or has no saturation.
    const auto bubblePressure = [&meridel](float T) -> std::optional<float> {
        float pressure = 0;
        int32_t lngErr = 0;
        std::string sErrMsg;
        meridel.CalculateTPref(T, frame::kUnsetValue, 0, pressure, lngErr, sErrMsg);
        if (lngErr != 0 || !(pressure > 0)) return std::nullopt;
        return pressure;
    };
    const rating::HeldAt holds = [&meridel, fluidCode](float pressure) {
        float poly = 0, tcbub = 0, dtsubc = 0;
        int32_t code = fluidCode, status = 0;
        std::string list;
        meridel.CalculateTCbub(pressure, 0, poly, code, tcbub, dtsubc, status, list);
        return status == 0;
    };
    const std::optional<float> held = rating::FirstHeldPressure(bubblePressure, holds);
    if (!held) return {};
    return rating::BeyondHeldRefusal({"condensing pressure", "pressure", frame::kPressure}, p, *held, holds,
                                     "the refrigerant's saturated liquid", unitSystem);
}

bool Selectable(const frame::tFluidEntry& entry, int application) {
    if (entry.sngCode == calc::kUserFluid) return false;
    return application != 3 || entry.sngCode != kSteam;
}

}  // namespace

PropertyResult CondensingProperties(const CondensingInputs& in, const automation::Object& module) {
    PropertyResult r;
    int16_t side = 1;
    const frame::FolquinClient folquin(module);
    folquin.SetFluid_CAS(in.fluidCode, frame::kUnsetValue, side, r.lngErr, r.sErrMsg);
    if (r.lngErr != 0) return r;
    const float superheat = in.sngTvapIn - in.sngTdew;
    folquin.CalculateCondensingFluidProperties(in.sngTdew, in.sngDTsubc, superheat, in.sngPmax, r.sngRes,
                                               r.lngErr, r.sErrMsg);
    // A state the tables hold costs nothing more: the limits are asked only after the library failed
    // or the method blocked at the vapour table's top.
    // A subcooling that takes the liquid beyond the tables, which the method names (its argument 1, with
    // the range held): refused in the window's words, with the largest subcooling held.
    constexpr int16_t kSubcoolingArg = 1, kSubcoolingBox = 2;
    if (calc::NamesSlot(r.lngErr, r.sErrMsg, kSubcoolingArg)) {
        const rating::HeldAt holds = [&folquin, &in](float subcooling) {
            return rating::CondensingStatesOf(folquin, subcooling, in.sngPmax)(in.sngTdew, in.sngTvapIn);
        };
        r.refusal = rating::BeyondHeldRefusal(
            {"subcooling", "subcooling", frame::kTemperatureDifference}, in.sngDTsubc, 0, holds,
            "the refrigerant's liquid at the dew temperature entered", in.unitSystem);
        r.refusedBox = kSubcoolingBox;
        return r;
    }
    if (r.lngErr != calc::kPropertyNotHeld && !DewAboveVapourTable(r)) return r;
    const rating::CondensingRefusalText beyond = rating::CondensingRefusal(
        {in.sngTdew, in.sngTvapIn}, rating::CondensingStatesOf(folquin, in.sngDTsubc, in.sngPmax),
        in.unitSystem);
    r.refusal = beyond.text;
    r.refusedBox = beyond.dew ? 1 : 0;
    return r;
}

EvaporatingResult EvaporatingProperties(const EvaporatingInputs& in, const automation::Object& module) {
    EvaporatingResult r;
    r.sngTCbub = in.sngTCbub;
    r.sngDTsubc = in.sngDTsubc;
    int16_t side = 2;
    int32_t code = in.fluidCode;
    float poly = in.sngPoly;
    const frame::MeridelClient meridel(module);
    meridel.SetFluid_CAS(in.fluidCode, frame::kUnsetValue, side, r.lngErr, r.sErrMsg);
    if (r.lngErr != 0) return r;
    if (in.pressureMode) {
        meridel.CalculateTCbub(in.sngPcond, in.sngTliq, poly, code, r.sngTCbub, r.sngDTsubc, r.lngErr,
                               r.sErrMsg);
        if (r.lngErr != 0) {
            r.refusal = CondensingPressureRefusal(meridel, code, in.sngPcond, r, in.unitSystem);
            if (!r.refusal.empty()) r.refusedBox = 0;
            return r;
        }
        // A liquid above its bubble point at the condensing pressure is no subcooled liquid: refused
        // before the record is asked (which blocks a subcooling below 0).
        if (r.sngDTsubc < 0) {
            r.refusal = rating::ComparedRefusal(
                "temperature of subcooled liquid", in.sngTliq, "is above", r.sngTCbub,
                "its bubble temperature at the condensing pressure,", in.unitSystem, frame::kTemperature);
            r.refusedBox = 1;
            return r;
        }
    }
    meridel.CalculateEvaporatingFluidProperties(in.sngTdew, in.sngDTsuph, r.sngTCbub, r.sngDTsubc,
                                                frame::kUnsetValue, in.sngDPref, 0.0f, poly, code, r.sngRes,
                                                r.lngErr, r.sErrMsg);
    // A record the library answered costs nothing more; a failed one (its missing table state or a
    // block the state leads to) is explained by the saturation states it could not hold.
    if (r.lngErr == 0) return r;
    const rating::HeldAt saturated = rating::SaturatedStatesOf(meridel, code);
    r.refusal =
        rating::RefrigerantRefusal(calc::kPropertyNotHeld, {in.sngTdew, r.sngTCbub, r.sngDTsubc, true},
                                   saturated, rating::InletQualityIn(meridel, code), in.unitSystem);
    if (!r.refusal.empty()) r.refusedBox = saturated(in.sngTdew) ? 0 : 2;
    return r;
}

PropertyResult BrineProperties(const BrineInputs& in, const automation::Object& module) {
    PropertyResult r;
    int16_t side = 2;
    const frame::FolquinClient folquin(module);
    folquin.SetFluid_CAS(in.fluidCode, in.sngConcentration, side, r.lngErr, r.sErrMsg);
    if (r.lngErr != 0) return r;
    const float mean = in.meanGiven ? in.sngTmean : (in.sngTout + in.sngTin) / 2;
    folquin.CalculateBrineProperties(mean, r.sngRes, r.lngErr, r.sErrMsg);
    if (BrineTemperatureRefused(r.lngErr)) {
        r.refusal = SecondaryFluidTemperatureRefusal(folquin, "mean temperature", mean, in.unitSystem);
        r.refusedBox = in.meanGiven ? 2 : 0;
    }
    if (r.lngErr != 0) return r;
    r.sngRes.push_back(mean);
    return r;
}

bool BelowFreezingPoint(const std::vector<float>& sngRes) {
    return sngRes.size() > 5 && sngRes[4] > -900 && sngRes[5] < sngRes[4];
}

float KinematicViscosity(const std::vector<float>& sngRes) {
    return basic::ToSingle(basic::Div(basic::At(sngRes, 3), basic::At(sngRes, 0)) * 1000000.0);
}

bool BrineTemperatureRefused(int32_t lngErr) {
    return lngErr == calc::kPropertyNotHeld || lngErr == calc::kBlocking;
}

std::string SecondaryFluidTemperatureRefusal(const frame::FolquinClient& folquin, const std::string& name,
                                             float t, int16_t unitSystem) {
    // The one typed temperature; the status says the library failed on the fluid's properties.
    return rating::SecondaryFluidRefusal(calc::kPropertyNotHeld, {name, t, true}, {}, std::string(),
                                         rating::SecondaryFluidOf(folquin), unitSystem);
}

InputVerdict CheckCondensingInputs(const KeptInputs<4>& kept) {
    if (InputVerdict v = FirstEmpty(kept); !v.ok) return v;
    if (*kept[1] > *kept[0])
        return Refuse("The vapor inlet temperature must be higher than the condensing dew temperature!", 0);
    if (*kept[2] < 0) return Refuse("The subcooling level must be higher than 0!", 2);
    if (*kept[3] < 0) return Refuse("The max operational pressure must be higher than 0!", 3);
    return {};
}

InputVerdict CheckEvaporatingInputs(const KeptInputs<5>& kept, bool pressureMode, int16_t unitSystem) {
    if (InputVerdict v = FirstEmpty(kept); !v.ok) return v;
    const float tdew = *kept[2];
    const std::string lowLiquid = "The temperature of subcooled liquid must be higher than " +
                                  frame::LocalNumberText(ShownRounded(tdew + kApproach, unitSystem)) + " " +
                                  rating::UnitLabel(frame::kTemperature, unitSystem);
    if (!pressureMode) {
        if (*kept[1] < 0) return Refuse("The subcooling level must be higher than 0!", 1);
        if (!WarmEnough(*kept[0] - *kept[1], tdew))
            return Refuse(lowLiquid + "; increase the cond. temperature or decrease the subcooling level!",
                          0);
    } else {
        if (*kept[0] < 0) return Refuse("The condensing pressure must be higher than 0!", 0);
        if (!WarmEnough(*kept[1], tdew)) return Refuse(lowLiquid, 1);
    }
    if (*kept[3] < 0) return Refuse("The superheating level must be higher than 0!", 3);
    if (*kept[4] < 0) return Refuse("The refrigerant pressure drop must be higher than 0!", 4);
    return {};
}

BrineVerdict CheckBrineInputs(const BrineBoxes& b) {
    BrineVerdict v;
    if (b.concentrationEnabled && b.concentrationEmpty) {
        v.ok = false;
        v.message = "You must enter the brine concentration!";
        v.focusBox = 3;
    } else if (b.inletEmpty && b.outletEmpty && b.meanEmpty) {
        v.ok = false;
        v.message = "You must enter Tin and Tout, or Tmean!";
        v.focusBox = 2;
    } else if (!b.meanEmpty) {
        v.clearInletOutlet = true;
    } else if (b.inletEmpty || b.outletEmpty) {
        v.ok = false;
        v.message = "You must enter Tin and Tout!";
        v.focusBox = b.inletEmpty ? 0 : 1;
    }
    return v;
}

std::vector<BrineApplication> BrineApplications() {
    std::vector<BrineApplication> apps{{"Evaporator/HP", &g.gtEvapBrines, "Water", 0},
                                       {"Condenser", &g.gtCondBrines, "Water", 1}};
    if (g.gboOilHeaterEnabled) {
        // Nothing fills the oil lists yet: an empty list is not offered.
        if (!g.gtOilShellFluids.empty())
            apps.push_back({"Oil Heater - Shell side", &g.gtOilShellFluids, "HFO 700", 2});
        if (!g.gtOilTubeFluids.empty())
            apps.push_back({"Oil Heater - Tube side", &g.gtOilTubeFluids, "Thermal Oil Mobil", 3});
    }
    return apps;
}

int SelectableFluid(const std::vector<frame::tFluidEntry>& fluids, int application, int index) {
    const int count = static_cast<int>(fluids.size());
    auto acceptable = [&](int i) {
        return i >= 0 && i < count && Selectable(fluids[size_t(i)], application);
    };
    if (acceptable(index)) return index;
    if (index >= 0 && index < count) {
        const int target = application == 3 ? 3 : index + 1;
        if (acceptable(target)) return target;
    }
    for (int i = 0; i < count; ++i)
        if (acceptable(i)) return i;
    return -1;
}

float ApplicationFluidCode(int application, int16_t index) {
    switch (application) {
        case 0:
            return evaporator::GetBrineCode_E(index);
        case 1: {
            std::vector<float> codes;
            for (const frame::tFluidEntry& e : g.gtCondBrines) codes.push_back(e.sngCode);
            return condenser::GetBrineCode_C(codes, index);
        }
        case 2:
            return frame::GetOilCode_HFO(index);
        default:
            return frame::GetOilCode_ThermalOil(index);
    }
}

}  // namespace tools
