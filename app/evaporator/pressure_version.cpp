/*
 * Compares the refrigerant's pressure with the standard limit first and the high-pressure limit
 * second, and hands back the chosen limit and version text through reference arguments.
 * SelectPressureVersion_E makes the choice. CheckPressureVersion_E repeats it for GLAVION when a
 * model's limits no longer fit sngPSChosen and sVersionText, so the caller must carry both from
 * model to model. Notices are dropped when the sink is empty, without changing the answer.
 */
#include "evaporator/pressure_version.h"

#include <cmath>

#include "basic/format.h"
#include "basic/parse.h"
#include "evaporator/series_rules.h"

namespace evaporator {

namespace {

constexpr float kPascalPerBar = 100000.0f;

// Equal when the difference, written with two decimals, reads zero.
bool SamePressure(float a, float b) {
    return basic::Val(basic::Format(a - b, "0.00")) == 0;
}

}  // namespace

bool SelectPressureVersion_E(float sngPSMax, float sngPSMaxHP, float& sngPSChosen, float sngPRef,
                             const std::string& sSeries, const std::string& sRefrigerant,
                             std::string& sVersionText, bool rndMode, const rating::NoticeSink& sink) {
    auto notify = [&](const std::string& text) {
        if (sink) sink({0, text, "Warning!", {}});
    };
    const std::string notApproved = "This series is not approved with " + sRefrigerant + "!";
    sVersionText.clear();
    sngPSChosen = sngPSMax;
    const float standard = sngPSMax * kPascalPerBar;
    if (standard >= sngPRef) return true;
    const std::string series = UpperSeries(sSeries);
    if (series == "YR") {
        notify(notApproved);
        // YR is not tried against the second limit: sngPSChosen stays at the standard one and the
        // version text stays empty.
        return rndMode;
    }
    sngPSChosen = sngPSMaxHP;
    const float high = sngPSMaxHP * kPascalPerBar;
    // With limits of 16 and 25 bar, 2,000,000 Pa lies above 1,600,000 but below 2,500,000, which
    // gives "HP".
    if (high >= sngPRef) {
        notify("It is needed the High Pressure version with the selected refrigerant!");
        sVersionText = "HP";
    } else {
        notify(notApproved);
        if (!rndMode) return false;
        sVersionText = "N/A";
    }
    // Comes last because it replaces "HP" as well as "N/A".
    if (series == "YS" && sRefrigerant == "R32") sVersionText = "XP";
    return true;
}

bool CheckPressureVersion_E(float sngPSMax, float sngPSMaxHP, float& sngPSChosen, float sngPRef,
                            const std::string& sSeries, const std::string& sRefrigerant,
                            std::string& sVersionText, bool rndMode, const rating::NoticeSink& sink) {
    if (UpperSeries(sSeries) != "GLAVION") return true;
    // A standard limit goes with an empty text, the high one with a non-empty text; any other
    // pairing is chosen anew.
    if (SamePressure(sngPSMax, sngPSChosen)) {
        if (sVersionText.empty()) return true;
    } else if (SamePressure(sngPSMaxHP, sngPSChosen) && !sVersionText.empty()) {
        return true;
    }
    return SelectPressureVersion_E(sngPSMax, sngPSMaxHP, sngPSChosen, sngPRef, sSeries, sRefrigerant,
                                   sVersionText, rndMode, sink);
}

std::vector<std::string> GetCustomerWarningCodes_E(const std::vector<std::string>& evapCustomerWarnings) {
    std::vector<std::string> codes = evapCustomerWarnings;
    for (const char* code :
         {"W0570", "W0571", "W0575", "W0576", "W0650", "W0651", "W0652", "W0653", "W0654", "W0802"})
        codes.emplace_back(code);
    return codes;
}

}  // namespace evaporator
