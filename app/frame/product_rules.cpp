/*
 * Answers yes/no and lookup questions about the product range for the rating windows, drawing on
 * the shared state `g` for the products database and the oil lists. The pressure category runs
 * through PEDCategories::of, which scales the volume, reads the fluid group from the database if
 * it has to and compares PS * V with that group's limits. The two fouling checks share one
 * contract: sngFoulingOut is written just when the answer is true, so a caller must leave its own
 * factor alone on false. The remaining functions depend neither on these nor on one another.
 */
#include "frame/product_rules.h"

#include <QString>
#include <algorithm>
#include <cctype>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "database/product_database.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"

namespace frame {

namespace {

// Upper limits of PS * V for "PedExempt", "I", "II" and "III"; above the last one "IV".
constexpr float kGroup1Limits[] = {25, 50, 200, 1000};
// Group 2 fluids have the wider limits: a product of 100 passes 25 and 50 in group 1 and gives
// "II", but passes just 50 here and gives "I".
constexpr float kGroup2Limits[] = {50, 200, 1000, 3000};
// The index is the number of limits exceeded, so this table needs exactly one entry more than the
// limit tables.
constexpr const char* kCategories[] = {"PedExempt", "I", "II", "III", "IV"};

// The query's rows are not read: finding one at all means group 1. A closed database or a failed
// query raises, and PEDCategories::of turns that into its message box.
bool IsFluidGroup1(float fluidCode) {
    if (!g.gdbProducts) basic::raise(3704, "Operation is not allowed when the object is closed.");
    DbError err;
    const RecordSet records = g.gdbProducts->runSavedQuery(
        QStringLiteral("GetPEDFluid1"), {{QStringLiteral("[Code?]"), QVariant(basic::CLng(fluidCode))}}, err);
    if (err.failed()) basic::raise(err.number, err.description.toStdString());
    return records.recordCount() > 0;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A value to d decimals as the prompts show it: rounded half to even, in fixed notation
// without trailing zeros (a fouling factor reads 0.000086, never 8.6E-05).
std::string Decimals(float value, int d) {
    // Rounding comes first, so the pattern has no more than d decimals left to write.
    const float rounded = static_cast<float>(basic::Round(value, d));
    std::string text = basic::Format(rounded, "0." + std::string(static_cast<size_t>(d), '#'));
    // A whole number can leave a bare point behind: 45 under "0.##" may read "45." and becomes
    // "45". This must precede the change of separator, because it looks for ".".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return WithDecimalSeparator(text);
}

}  // namespace

// A fresh PEDCategories starts without a group, so a loop over many models should hold one object
// itself instead of calling this.
std::string GetPEDcategory(double volume, float fluidCode, double designPressure, float sngVolumeDivisor) {
    return PEDCategories(fluidCode).of(volume, designPressure, sngVolumeDivisor);
}

std::string PEDCategories::of(double volume, double designPressure, float sngVolumeDivisor) {
    try {
        const double q = basic::Div(volume, static_cast<double>(sngVolumeDivisor));
        // Up to one litre the pressure does not matter, and the database is not needed either.
        if (q <= 1) return kCategories[0];
        // The group is stored after a successful query; if the query raises, group_ stays 0 and
        // the next model tries again.
        if (group_ == 0) group_ = IsFluidGroup1(fluidCode_) ? 1 : 2;
        const float* limits = group_ == 1 ? kGroup1Limits : kGroup2Limits;
        const float x = basic::ToSingle(designPressure * q);
        // The test for 4 stands first so that limits[4] is not read. Volume 10 with divisor 2 at
        // 30 bar gives 150: in group 1 this passes 25 and 50 but not 200, so category 2, "II".
        // Exactly 200 is still "II".
        int category = 0;
        while (category < 4 && x > limits[category]) ++category;
        return kCategories[category];
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        ShowMessage(0, "Err " + std::to_string(error.number) + kCrLf + error.description, "Warning!", {}, {},
                    {}, "GetPEDcategory");
        return {};
    }
}

bool IsTubeMaterialAllowed(const std::string& sTubeMaterial, float sngRefrigerantCode) {
    if (sngRefrigerantCode != 48 && sngRefrigerantCode != 5138) return true;
    // Case is ignored, but the whole name must match: "Cu/Ni" is refused for these refrigerants, a
    // longer name that merely contains "CU" is not.
    const std::string material = Upper(sTubeMaterial);
    return material != "CU" && material != "CU/NI";
}

std::string ResolveModelName(const std::string& sSeries, const std::string& sModel,
                             const std::string& sPasses) {
    const int passes = sPasses.empty() ? 1 : basic::CInt(basic::ToDouble(sPasses));
    static const char* const kYs[] = {"1", "2", "3", "4"};
    static const char* const kOther[] = {"S", "D", "T", "Q"};
    std::string replacement;
    // Two passes turn "A_B" into "A2B" for series YS and "ADB" for another series. Outside 1 to 4
    // the replacement stays empty; the range check also guards the array index.
    if (passes >= 1 && passes <= 4) replacement = (sSeries == "YS" ? kYs : kOther)[passes - 1];
    return QString::fromStdString(sModel)
        .replace(QLatin1Char('_'), QString::fromLatin1(replacement.c_str()))
        .toStdString();
}

bool CheckFoulingFactorTemp(int16_t iBox, const std::string& sOutletTemperature, float sngShownFouling,
                            float sngTemperatureLimit, float sngFoulingNormal, float sngFoulingHigh,
                            float& sngFoulingOut) {
    if (iBox != 4) return false;
    double temperature = 0;
    // An outlet text that is not a number counts as 0 degrees, in the same way as a real 0.
    if (!ParseLocalNumber(sOutletTemperature, temperature)) temperature = 0;
    // The box shows the factor times 10000: 0.86 stands for 0.000086.
    const double fouling = sngShownFouling / 10000.0;
    // The factors arrive as floats and the division is in double, so equal factors may differ by a
    // tiny remainder; rounding to six decimals makes that difference 0.
    const double highDifference = basic::Round(fouling - sngFoulingHigh, 6);
    if (basic::Round(temperature - sngTemperatureLimit, 4) < 0) {
        // Below the limit just the high factor is taken back, without a message. Another value,
        // perhaps typed by the user, stands. With limit 50, high 0.000086 and outlet 45, a shown
        // 0.86 returns to the normal factor.
        if (highDifference != 0) return false;
        sngFoulingOut = sngFoulingNormal;
        return true;
    }
    // An outlet equal to the limit already comes here. A factor at or above the high one is kept;
    // with the same numbers and outlet 55, a shown 0.43 is raised to 0.000086.
    if (highDifference >= 0) return false;
    sngFoulingOut = sngFoulingHigh;
    ShowMessage(0,
                "If the secondary fluid outlet temperature is higher than " +
                    Decimals(sngTemperatureLimit, 2) + " a fouling factor of " + Decimals(sngFoulingOut, 6) +
                    " is suggested!",
                "Warning!");
    return true;
}

bool CheckSeaWaterFouling(float sngBrineCode, float sngFouling, float sngFoulingNormal, float sngFoulingSea,
                          float& sngFoulingOut) {
    if (sngBrineCode != calc::kSeaWater) {
        // Ten decimals hide float noise but still notice a real excess smaller than the six
        // decimals normally shown.
        if (basic::Round(static_cast<double>(sngFouling) - sngFoulingNormal, 10) > 0) {
            // A factor that six decimals show as the suggested one gets the decimals that tell them
            // apart.
            const auto shown = TextsApart(sngFouling, sngFoulingNormal,
                                          [](float value, int extra) { return Decimals(value, 6 + extra); });
            ShowMessage(0,
                        "The secondary fluid fouling factor " + shown[0] +
                            " is higher than the suggested one " + shown[1] +
                            ". Please, be sure that's the correct value!",
                        "Warning!");
        }
        // Other fluids leave the factor as it is, even after the warning, so the answer is false
        // in both cases.
        return false;
    }
    if (basic::Round(static_cast<double>(sngFouling) - sngFoulingSea, 10) >= 0) return false;
    sngFoulingOut = sngFoulingSea;
    ShowMessage(0,
                std::string("By chosing sea water as secondary fluid") + " a fouling factor of " +
                    Decimals(sngFoulingOut, 6) + " is suggested!",
                "Warning!");
    return true;
}

// The index counts positions in gtOilShellFluids, whereas GetOilCode_ThermalOil counts in
// gtOilTubeFluids; an index for one list means nothing in the other.
float GetOilCode_HFO(int16_t iIndex) {
    return basic::At(g.gtOilShellFluids, iIndex).sngCode;
}

float GetOilCode_ThermalOil(int16_t iIndex) {
    return basic::At(g.gtOilTubeFluids, iIndex).sngCode;
}

}  // namespace frame
