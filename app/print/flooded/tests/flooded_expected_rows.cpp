/*
 * Works out, apart from the sheet code, the rows that the two data sheets should show for a given
 * record. Slot numbers, factors and fixed texts are written out here, so a wrong slot constant or
 * factor on the sheet side shows up as a difference. The flooded rows go through Shown and UnitOf,
 * which convert by quantity and unit system and take pattern and unit label from the global units
 * table; that table must be loaded first. The oil-heater rows use fixed patterns and units
 * instead. Headings and spacers are not part of either list.
 */
#include "flooded_expected_rows.h"

#include <cmath>
#include <map>

#include "frame/number_format.h"
#include "frame/program_state.h"
#include "print/print_dictionary.h"

namespace sheettest {

namespace {

// Module unit per displayed unit, SI and US columns of the shipped table.
struct Factors {
    // Both are divisors: a module value divided by the factor gives the displayed one, so 250000 W
    // / 1000 is 250 kW.
    double si, us;
};
// Keyed by quantity code. Code 1, the temperature, is missing because it needs an offset as well
// as a factor; Shown handles it before it looks here. Any other code that is not listed makes the
// lookup throw, so a new quantity in the expected rows needs an entry first.
const std::map<int16_t, Factors> kFactors = {
    {0, {1, 0.5555556}},                  // K, °F difference
    {2, {1, 16.01846}},                   // kg/m³, lb/ft³
    {3, {1000, 4186.8}},                  // kJ/(kg·K), Btu/(lb·°F)
    {4, {1, 1.730735}},                   // W/(m·K), Btu/(h·ft·°F)
    {5, {0.001, 0.0004133789}},           // mPa·s, lb/(ft·h)
    {6, {1, 0.0001259979}},               // kg/s, lb/h
    {9, {1, 0.09290304}},                 // m², ft²
    {11, {0.001, 0.0254}},                // mm, in
    {16, {1, 0.3048}},                    // m/s, ft/s
    {17, {100000, 6894.757}},             // bar, psi
    {22, {1, 0.1761102}},                 // m²·K/W, h·ft²·°F/Btu
    {30, {1000, 6894.757}},               // kPa, psi
    {34, {0.001, 0.003785412}},           // dm³, gal
    {40, {0.0002777778, 0.00006309020}},  // m³/h, gpm
    {41, {1000, 0.2930711}},              // kW, Btu/h
    {42, {0.001, 0.003785412}},           // dm³, gal
    {44, {1, 1}},                         // vapour quality
};

std::string D(const frame::TranslationDictionary& dict, const std::string& key) {
    return print::DictText(dict, key);
}

// Takes the value after the caller has scaled it, so the threshold is compared with the scaled
// number.
std::string Fixed(float value, const char* pattern) {
    return value <= -5E34f ? std::string("-") : frame::FormatNumber(value, pattern);
}

}  // namespace

std::string Shown(float value, int16_t quantity, int16_t system) {
    // Unset values are caught before the conversion, which would otherwise change the number that
    // marks them.
    if (value <= -5E34f) return "-";
    double v = value;
    // A temperature is held in °C: 10 stays 10 in SI and becomes 10 x 1.8 + 32 = 50 in US units.
    // Every other quantity is only divided; a difference of 5 K gives 5 / 0.5555556 = 9 °F.
    if (quantity == 1)
        v = system == kUS ? v * 1.8 + 32 : v;
    else {
        const Factors f = kFactors.at(quantity);
        v /= system == kUS ? f.us : f.si;
    }
    // The arithmetic runs in double and is narrowed to float just before formatting. The pattern
    // belongs to the pair of system and quantity, so the number of decimals can differ between SI
    // and US.
    return frame::FormatNumber(static_cast<float>(v), frame::g.gtUnitStrings.at(system, quantity).sFormat);
}

std::string UnitOf(int16_t quantity, int16_t system) {
    return frame::g.gtUnitStrings.at(system, quantity).sLabel;
}

// The list ends with the brine connection; the refrigerant diameters and the connection count are
// not in it. The designation is passed in because the sheet shows the resolved one, not a plain
// field of the record.
std::vector<ExpectedRow> FloodedRows(const frame::tResultRecord& rec,
                                     const frame::TranslationDictionary& dict, const std::string& designation,
                                     int16_t sys) {
    const auto& s = rec.sngResults;
    // Leaves the label empty, to be filled in by the row helper below. Keeping the two apart lets
    // one slot cell be built without knowing its dictionary key.
    auto slot = [&](int k, int16_t q) { return ExpectedRow{"", Shown(s[k], q, sys), UnitOf(q, sys)}; };
    auto row = [&](const std::string& key, ExpectedRow r) {
        r.label = D(dict, key);
        return r;
    };
    // Used twice, for the requested temperatures and for the tube-side fluid, since the sheet
    // prints the same pair in both places.
    const std::string temperatures = Shown(s[6], 1, sys) + " / " + Shown(s[7], 1, sys);
    // The order is that of the sheet. Volumes are held in dm3 and the length in mm, while the
    // factors expect m3 and m, hence the divisions by 1000: a length of 3000 becomes 3 and, over
    // 0.001, prints as 3000 mm. The diameter is already in metres and goes in unscaled.
    std::vector<ExpectedRow> rows = {
        {D(dict, "Series"), rec.sSeries, ""},
        {D(dict, "Model") + " / " + D(dict, "Configuration"), designation + " / " + rec.sConfiguration, ""},
        {D(dict, "TubeMaterial"), rec.sTubeMaterial, ""},
        {D(dict, "NPtube"), frame::FormatNumber(s[82], "0"), ""},
        {D(dict, "NCircuit"), rec.sNC, ""},
        row("Capacity_Req", slot(4, 41)),
        {D(dict, "Temperature_Req"), temperatures, UnitOf(1, sys)},
        row("DewEvapT_Req", slot(11, 1)),
        row("DewEvapT_Calc", slot(42, 1)),
        row("Surface", slot(8, 9)),
        {D(dict, "Fluid"), D(dict, "1"), ""},
        {D(dict, "FluidTemperature"), temperatures, UnitOf(1, sys)},
        row("FluidFlow", slot(5, 40)),
        row("VelocityTube", slot(17, 16)),
        row("FluidDP", slot(29, 30)),
        row("Fouling", slot(14, 22)),
        row("MeanDensity", slot(64, 2)),
        row("MeanSpecificHeat", slot(62, 3)),
        row("MeanConductivity", slot(63, 4)),
        row("MeanViscosity", slot(65, 5)),
        row("FreezingPoint", slot(66, 1)),
        {D(dict, "Fluid"), rec.sRefrigerant, ""},
        row("BubCondT", slot(9, 1)),
        row("DTsubc", slot(10, 0)),
        row("DewEvapP", slot(144, 17)),
        row("InVapX", slot(43, 44)),
        row("FluidFlow", slot(47, 6)),
        {D(dict, "RefVolume"), Shown(rec.sngVolumeR / 1000, 34, sys), UnitOf(34, sys)},
        {D(dict, "BrineVolume"), Shown(rec.sngVolumeB / 1000, 42, sys), UnitOf(42, sys)},
        {D(dict, "Dimensions"), Shown(rec.sngDEXT, 11, sys) + " x " + Shown(rec.sngLength / 1000, 11, sys),
         UnitOf(11, sys)},
        {D(dict, "BrineConn"), rec.tConn.sBrineInText + " / " + rec.tConn.sBrineOutText, ""},
    };
    return rows;
}

// The two tube surfaces per metre come from the caller as doubles instead of from the record's
// slots, which gives the surface row a source of its own. With an inner surface of 20, 0.06 and
// 0.05 the row shows 24.00.
std::vector<ExpectedRow> OilHeaterRows(const frame::tResultRecord& rec,
                                       const frame::TranslationDictionary& dict, double sextM, double sintM) {
    const auto& s = rec.sngResults;
    // The same exact comparison as on the sheet; it selects the flow unit, the second temperature
    // and the rows left out below.
    const bool steam = s[3] == 46;
    auto p2 = [](float v) { return Fixed(v, "0.00"); };
    // Has no "-" case, so the record must have its pressure slots 10 and 16 set. The division runs
    // in double, as in the sheet's own gauge pressure.
    auto gauge = [](float pa) { return frame::FormatNumber(pa / 100000.0 - 1, "0.00"); };
    std::vector<ExpectedRow> rows = {
        {D(dict, "Series"), rec.sSeries, ""},
        {D(dict, "Model"), rec.sModel, ""},
        {D(dict, "Capacity_Req"), p2(s[4] / 1000), "kW"},
        {D(dict, "Margin"), rec.sMargin, "%"},
        {D(dict, "Surface"), p2(static_cast<float>(s[7] * sextM / sintM)), "m2"},
        {D(dict, "Fluid"), rec.sBrine, ""},
        {D(dict, "FluidFlow"), p2(s[5] * 3600), "m3/h"},
        {D(dict, "FluidTemperature"), p2(s[6]) + " / " + p2(s[8]), "°C"},
        {"Working Pressure", gauge(s[16]), "barg"},
        {D(dict, "FluidDP"), p2(s[38] / 1000), "kPa"},
        {"Connection", rec.tConn.sBrineInText, ""},
        {"Contents", Fixed(rec.sngVolumeB, "0.0"), "dm3"},
        {D(dict, "MeanDensity") + " / " + D(dict, "MeanViscosity"),
         Fixed(s[68], "0.0") + " / " + p2(s[69] * 1000), "kg/m3  / cP"},
        {D(dict, "MeanSpecificHeat"), Fixed(s[66], "0.0"), "J/kgK"},
        {D(dict, "MeanConductivity"), Fixed(s[67], "0.0000"), "W/mK"},
        {D(dict, "Fluid"), rec.sRefrigerant, ""},
        {D(dict, "FluidFlow"), p2(s[9] * 3600), steam ? "kg/h" : "m3/h"},
        {D(dict, "FluidTemperature"), p2(s[11]) + " / " + p2(steam ? s[11] : s[15]), "°C"},
        {"Working Pressure", gauge(s[10]), "barg"},
    };
    // The rows are pushed in sheet order, so this block has to stay between the working pressure
    // and the connection.
    if (!steam) {
        rows.push_back({D(dict, "FluidDP"), p2(s[52] / 1000), "kPa"});
        rows.push_back({"Velocity", p2(s[208]), "m/s"});
    }
    rows.push_back({"Connection", rec.tConn.sRefInText, ""});
    rows.push_back({"Contents", Fixed(rec.sngVolumeR, "0.0"), "dm3"});
    // Expected only for a single-phase fluid, after the design conditions. The design row itself
    // is not in this list for either side.
    if (!steam) {
        rows.push_back({D(dict, "MeanDensity") + " / " + D(dict, "MeanViscosity"),
                        Fixed(s[77], "0.0") + " / " + p2(s[78] * 1000), "kg/m3  / cP"});
        rows.push_back({D(dict, "MeanSpecificHeat"), Fixed(s[75], "0.0"), "J/kgK"});
        rows.push_back({D(dict, "MeanConductivity"), Fixed(s[76], "0.0000"), "W/mK"});
    }
    // These rows do not depend on the tube-side fluid. The inspection row is not among them, so a
    // caller that compares whole sheets has to treat it separately.
    const std::vector<ExpectedRow> general = {
        {"Fouling (on surface)", p2(s[12]), "%"},
        {D(dict, "Dimensions"), Fixed(rec.sngDEXT * 1000, "0.0") + " x " + Fixed(rec.sngLength, "0"), "mm"},
        {"Tube OD", p2(s[161] * 1000), "mm"},
        {"Tubes", rec.sTubeMaterial, ""},
        {"Tubeplate, Baffles, Shell", "Carbon Steel", ""},
        {"Channel and cover", "Carbon Steel", ""},
        {"Design", "HALVORN VESTRANDER GMBH", ""},
        {"Construction", "U-tubes (BEU)", ""},
    };
    rows.insert(rows.end(), general.begin(), general.end());
    return rows;
}

}  // namespace sheettest
