/*
 * Fills the parts of the rating arrays that depend on the model record and the program's tables.
 * The geometry copy is driven by a slot and field table and reports failures through the status
 * pair, while the check-value functions let their exceptions reach the caller.
 * AssignMaxBrineFlow_E overwrites element 9 of the check values, so it has to run after
 * AssignCheckValues_E, whose table may cover that element.
 */
#include "evaporator/model_inputs_e.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/run_error.h"
#include "database/record_fields.h"
#include "frame/program_state.h"
#include "rating/call_status.h"

namespace evaporator {

namespace {

constexpr float kWaterCode = 1.0f;
constexpr double kWaterDensity = 999.7156;  // kg/m3, the reference of the model's WMAX

// The model record's fields in the order they are copied.
constexpr GeometrySlot kGeometry[] = {
    {37, "refin"},     {38, "refout"},
    {39, "BRINEIN"},   {40, "BRINEOUT"},
    {41, "sRatio"},    {43, "NPRef"},
    {44, "NPBRINE"},   {45, "DINT"},
    {46, "TubePitch"}, {48, "TubeDisposition"},
    {49, "UTUBE"},     {50, "CONDUCTIVITY"},
    {51, "LT"},        {52, "DL"},
    {53, "DEend"},     {54, "SextM"},
    {55, "DEbase"},    {56, "DEtip"},
    {57, "FinHE"},     {58, "FinThE"},
    {59, "ThetaE"},    {60, "NFinE"},
    {61, "FinPitchE"}, {62, "AlfaE"},
    {63, "NstartE"},   {64, "ExtSurfaceFlag"},
    {65, "DIend"},     {66, "SintM"},
    {67, "DIbase"},    {68, "DItip"},
    {69, "FinHI"},     {70, "FinThI"},
    {71, "ThetaI"},    {72, "NFinI"},
    {73, "FinPitchI"}, {74, "AlfaI"},
    {75, "NstartI"},   {76, "IntSurfaceFlag"},
    {78, "DBAFFLE"},   {79, "DHOLE"},
    {80, "HW"},        {81, "NBAFFLE"},
    {82, "L1"},        {83, "L2"},
    {84, "L3"},        {85, "L4"},
    {86, "L5"},        {87, "LPASSLANE"},
    {88, "THBAFFLE"},  {89, "DOTL"},
    {90, "NT"},        {91, "NTW"},
    {92, "NSS"},       {93, "NCREF"},
    {94, "NPASSLANE"}, {95, "FFenhI"},
    {96, "FFenhI"},
};

}  // namespace

// Slots 42, 47 and 77 have no entry, so the copy leaves them alone; FFenhI fills both 95 and 96.
std::span<const GeometrySlot> GeometrySlots() {
    return kGeometry;
}

void AssignGeometricInputData_E(const frame::RecordSet& rs, std::vector<float>& sngIN,
                                const std::array<float, 2>& calcParameters, int32_t& lngErr,
                                std::string& sErrMsg, const rating::NoticeSink& sink) {
    // Clears any earlier failure, so a caller must test the status of a previous step before this
    // call.
    lngErr = 0;
    try {
        basic::At(sngIN, 35) = 0;
        for (const GeometrySlot& g : GeometrySlots())
            basic::At(sngIN, g.slot) = static_cast<float>(frame::Field(rs, g.field));
        basic::At(sngIN, 97) = calcParameters[0];
        basic::At(sngIN, 98) = calcParameters[1];
        basic::At(sngIN, 99) = 1.0f;
        basic::At(sngIN, 100) = 1.0f;
    } catch (const std::exception& e) {
        // By now the array may mix this model's fields with older values, so it must not be rated.
        rating::KeepCaughtError(e, 1, "AssignGeometricInputData_E", lngErr, sErrMsg, sink);
    }
}

void AssignCheckValues_E(bool boEvaporator, std::vector<float>& sngCheckValue) {
    const std::vector<float>& table =
        boEvaporator ? frame::g.gsngEvapCheckValues : frame::g.gsngHPCheckValues;
    // std::copy does not check the destination's size, so a longer table has to be stopped here.
    if (table.size() > sngCheckValue.size()) basic::raise(basic::err::Subscript);
    std::copy(table.begin(), table.end(), sngCheckValue.begin());
}

void AssignMaxBrineFlow_E(bool /*boEvaporator*/, const frame::RecordSet& rs,
                          std::vector<float>& sngCheckValue, float sngBrineCode, float sngDensity) {
    float& maxFlow = basic::At(sngCheckValue, 9);
    // Per hour to per second: a WMAX of 36 gives 0.01. Water keeps this value.
    maxFlow = static_cast<float>(frame::Field(rs, "WMAX") / 3600.0);
    if (sngBrineCode == kWaterCode) return;
    if (sngDensity == 0) basic::raise(basic::err::DivisionByZero);
    // Keeps density times flow squared equal to that of water at WMAX, so a denser fluid gets a
    // lower limit: at 1234.217 kg/m3 the ratio is 0.81, its root 0.9, and 0.01 becomes 0.009.
    maxFlow = static_cast<float>(maxFlow * basic::Sqrt(kWaterDensity / sngDensity));
}

float GetBrineCode_E(int16_t iBrineIndex) {
    return basic::At(frame::g.gtEvapBrines, iBrineIndex).sngCode;
}

void AssignSeriesRefFactor_E(bool boEvaporator, const std::string& sSeries, int32_t lngRefCode,
                             float& sngIN77) {
    // No other value is ever written here, so a caller reusing the array for another model must
    // reset the slot itself.
    if (boEvaporator && lngRefCode == 81 && (sSeries == "SELBAR-E" || sSeries == "SELBAR3")) sngIN77 = 1.0f;
}

}  // namespace evaporator
