/*
 * Decides which refrigerants and pass counts a series accepts, from fixed tables and per-series
 * branches. Public functions first bring the series name to upper case through UpperSeries, and
 * the tables hold upper-case names, so callers may pass any case; refrigerant names must match
 * exactly. The checks return true to accept. Reasons for a refusal leave through the notice sink
 * or sSeriesMsg, and some refusals give none.
 */
#include "evaporator/series_rules.h"

#include <algorithm>
#include <cctype>

#include "basic/parse.h"
#include "basic/rounding.h"

namespace evaporator {

namespace {

struct SeriesList {
    const char* series;
    std::vector<std::string> refrigerants;
};

// Built once on first use and kept for the whole program, which lets SeriesRefrigerants return
// references into it.
const std::vector<SeriesList>& Lists() {
    static const std::vector<SeriesList> lists = {
        {"GLAVION",
         {"R1234yf", "R1234ze", "R134a", "R450A", "R513A", "R515B", "R290", "R1270", "R600", "R600a",
          "R1233zdE", "R245fa"}},
        {"YR",
         {"R22",   "R1234yf", "R1234ze", "R134a", "R404A", "R407A", "R407C", "R407F", "R448A", "R449A",
          "R450A", "R454C",   "R455A",   "R507",  "R513A", "R515B", "R290",  "R1270", "R600",  "R600a"}},
    };
    return lists;
}

struct SeriesDefault {
    const char* series;
    const char* refrigerant;
};
// A series without an entry here, such as SELBAR2, gets an empty default refrigerant.
constexpr SeriesDefault kDefaults[] = {
    {"SELBAR3", "R407C"}, {"SELBAR-E", "R134a"}, {"GLAVION", "R134a"}, {"YR", "R407F"}, {"YS", "R407C"},
};

const char* const kHighPressure[] = {"R410A", "R452B", "R454B", "DR5"};
const char* const kHighPressureNotice =
    "It is needed the High Pressure version with the selected refrigerant!";

bool IsHighPressure(const std::string& refrigerant) {
    return std::any_of(std::begin(kHighPressure), std::end(kHighPressure),
                       [&](const char* r) { return refrigerant == r; });
}

// The passes text as a number, false for "-" (passes from the database).
bool NumericPasses(const std::string& text, int16_t& passes) {
    double value = 0;
    // Text that is no number leaves passes unchanged, so callers must not use it after false.
    if (!basic::ParseDouble(text, value)) return false;
    passes = basic::CInt(value);
    return true;
}

int16_t Circuits(const std::string& text) {
    return basic::CInt(basic::ToDouble(text));
}

}  // namespace

std::string UpperSeries(const std::string& series) {
    std::string s = series;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

const std::vector<std::string>& SeriesRefrigerants(const std::string& series) {
    // An unlisted series gets this shared empty list. Callers read it as "no restriction", not as
    // "nothing allowed".
    static const std::vector<std::string> none;
    const std::string s = UpperSeries(series);
    for (const SeriesList& l : Lists())
        if (s == l.series) return l.refrigerants;
    return none;
}

std::string DefaultRefrigerant(const std::string& series) {
    const std::string s = UpperSeries(series);
    for (const SeriesDefault& d : kDefaults)
        if (s == d.series) return d.refrigerant;
    return {};
}

std::string SeriesRefrigerantsMessage(const std::string& series) {
    const std::vector<std::string>& list = SeriesRefrigerants(series);
    if (list.empty()) return {};
    std::string text = "The selected series can be calculated with the following refrigerants:";
    for (const std::string& r : list) text += "\r\n - " + r;
    return text;
}

// YS and SELBAR3 restrict refrigerants only in condenser mode, a listed series in both modes, and
// any other series not at all.
bool CheckRefrigerantForSeries(const std::string& sRefrigerant, const std::string& sSeries, bool boEvaporator,
                               bool rndMode, const rating::NoticeSink& sink) {
    auto notify = [&](const std::string& text) {
        if (sink) sink({0, text, "Warning!", {}});
    };
    const std::string s = UpperSeries(sSeries);
    if (s == "YS") {
        if (boEvaporator) return true;
        if (IsHighPressure(sRefrigerant)) {
            notify(kHighPressureNotice);
        } else if (sRefrigerant == "R32") {
            notify("This series requires special approval with " + sRefrigerant + "!" +
                   " Please, contact HALVORN for checking the approval limits in the required Application "
                   "conditions!");
            // R32 is refused here even in R&D mode, while the high-pressure refrigerants pass with
            // a notice.
            return false;
        }
        return true;
    }
    if (s == "SELBAR3") {
        if (boEvaporator) return true;
        const bool high = IsHighPressure(sRefrigerant);
        if (!high && sRefrigerant != "R32") return true;
        notify(std::string(kHighPressureNotice) + "\r\n" +
               "Please, contact HALVORN VESTRANDER GMBH for availability");
        // R32 gets the same notice as the high-pressure refrigerants but is refused in either
        // mode; those pass in R&D mode only.
        return rndMode && high;
    }
    const std::vector<std::string>& list = SeriesRefrigerants(s);
    // A refusal by the list sends no notice; SeriesRefrigerantsMessage supplies a text for it.
    if (!list.empty()) return std::find(list.begin(), list.end(), sRefrigerant) != list.end();
    return true;
}

bool CheckSeriesPasses(const std::string& sSeries, const std::string& sNC, std::string& sNCOut,
                       const std::string& sNPref, std::string& sSeriesMsg, const rating::NoticeSink& sink) {
    const int16_t nc = Circuits(sNC);
    // Set before any return, so the caller has a circuit count even when the passes are refused or
    // are no number. sSeriesMsg, by contrast, is written only on refusal.
    sNCOut = std::to_string(nc);
    int16_t np = 0;
    if (!NumericPasses(sNPref, np)) return true;
    const std::string s = UpperSeries(sSeries);
    const std::string cannot =
        "The series " + sSeries + " cannot be selected with " + std::to_string(np) + " refrigerant passes.";
    if (s == "YS") {
        if (np > 2) {
            // More than two passes scale the circuits by half the pass count: 4 passes with 2
            // circuits give 4 / 2.0 * 2 = 4. That case is accepted, while 3 circuits would be
            // refused below.
            sNCOut = std::to_string(basic::CInt(np / 2.0 * nc));
            if (sink)
                sink({0, "Please, check refrigerant side connections with Technical Office", "Warning!", {}});
        }
        if (np > 4) {
            sSeriesMsg = cannot;
            return false;
        }
        if (np > 2 && nc > 2) {
            sSeriesMsg = "The series " + sSeries + " with " + std::to_string(nc) +
                         " circuits cannot be selected with " + std::to_string(np) + " refrigerant passes.";
            return false;
        }
        return true;
    }
    if (s == "GLAVION" || s == "YR") {
        if (np <= 1) return true;
        sSeriesMsg = cannot;
        return false;
    }
    // For the remaining series any numeric pass count is refused, even 1; only text such as "-"
    // has already returned true above.
    sSeriesMsg = "The series " + sSeries + " could not be selected with " + std::to_string(np) +
                 " refrigerant passes.";
    return false;
}

bool CheckCircuitsPasses(const std::string& sSeries, float sngDEXT, const std::string& sNC,
                         const std::string& sNPref, std::string& sSeriesMsg) {
    const int16_t nc = Circuits(sNC);
    int16_t np = 0;
    if (!NumericPasses(sNPref, np)) return true;
    // Rounding to three decimals lets a diameter of 0.1684 count as 0.168 and be refused with 3
    // passes, while 0.169 leaves 0.001 and is accepted.
    if (UpperSeries(sSeries) == "YS" && nc == 2 && basic::Round(sngDEXT - 0.168f, 3) <= 0 && np > 2) {
        sSeriesMsg = "The current model with " + std::string("2") + " circuits cannot be selected with " +
                     std::to_string(np) + " refrigerant passes.";
        return false;
    }
    return true;
}

bool IsCopperOnlySeries(const std::string& series) {
    // The names are separate from Lists(), so a series added there does not become copper-only by
    // itself.
    const std::string s = UpperSeries(series);
    return s == "YR" || s == "GLAVION";
}

}  // namespace evaporator
