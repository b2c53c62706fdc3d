/*
 * Formats the stored records of a catalogue run as text lines for the result file. EvapResultLines
 * pairs each record with its data line and hands both to Line, which converts the rating slots
 * from SI units and appends them column by column; EvapTrailerLines adds the options of the run.
 * The order of the appended calls is the column layout, so an insertion shifts all columns after
 * it.
 */
#include "catalogue/evap_result_file.h"

#include "basic/checked.h"
#include "basic/number_text.h"
#include "catalogue/result_file.h"

namespace catalogue {

namespace {

constexpr size_t kCatalogueDpField = 7;
constexpr double kOpen = -999.0;  // a value that cannot be formed

// catalogueDp is in bar while slot 38 is in Pa, hence the division by 100000 where the two meet.
std::string Line(const frame::tResultRecord& r, float catalogueDp) {
    auto s = [&](int slot) { return static_cast<double>(basic::At(r.sngResults, slot)); };
    auto c = [&](int k) { return static_cast<double>(basic::At(r.sngCatalogueValues, k)); };
    // Products and quotients in 64 bits: an unset slot is written as the number it is.
    const double externalSurface = QuotientOrOpen(s(7) * s(159), s(171));
    // 55000 Pa against 0.5 bar gives 10; without a positive catalogue value the column shows -999.
    const double dpDeviation =
        catalogueDp > 0 ? static_cast<float>((s(38) / 100000 - catalogueDp) * 100 / catalogueDp) : kOpen;
    const double effectiveLength = (s(156) - s(157)) * s(194);
    // Three outcomes: a negative slot 62 gives -0.999, the same as a -999 divided by 1000; a zero
    // length gives the full -999; otherwise the quotient is scaled by 1000.
    const double specificCapacity = s(62) < 0              ? -999.0 / 1000
                                    : effectiveLength == 0 ? kOpen
                                                           : s(62) / effectiveLength / 1000;
    ResultLine line;
    line.text(r.sModel)
        .general(basic::At(r.sngResults, 3))
        .pattern(s(4) / 1000, "0.00")
        .pattern(s(6), "0.00")
        .pattern(s(81), "0.00")
        .text(" ")
        .pattern(s(5) * 3600, "0.00")
        .pattern(catalogueDp, "0.000")
        .pattern(s(9), "0.00")
        .pattern(s(10), "0.00")
        .pattern(s(61), "0.00")
        .pattern((s(61) + s(60)) / 2, "0.00")
        .pattern(s(8), "0.00")
        .pattern(s(13), "0.000000")
        .general(basic::At(r.sngResults, 1))
        .pattern(s(2), "0")
        .pattern(s(12), "0.000000")
        .integer(r.iStatus)
        .pattern(s(121) / 1000, "0.00")
        .pattern(s(120), "0.00")
        .pattern(externalSurface, "0.00")
        .pattern(s(97) / 1000, "0.00")
        .pattern(s(111) / 1000, "0.00");
    // The order inside the braces is the column order, not a numeric one.
    for (int slot : {80, 79, 113, 112, 74, 115, 124}) line.pattern(s(slot), "0.0");
    for (int slot : {118, 129, 130}) line.pattern(s(slot), "0.0000");
    // Catalogue values are scaled without a test for -999, so in a model without a fit the columns
    // divided by 1000 hold -0.999 and those divided by 100000 hold about -0.01.
    line.pattern(c(0) / 1000, "0.00")
        .pattern(c(1), "0.00")
        .pattern(c(2) / 100000, "0.000")
        .pattern(c(3), "0.00")
        .pattern(c(4), "0.00")
        .pattern(c(5) / 100000, "0.000")
        .pattern(c(6), "0.00")
        .pattern(c(7) / 1000, "0.00")
        .pattern(c(8), "0.00")
        .pattern(c(9), "0.00")
        .pattern(s(131), "0.0000")
        .pattern(s(132), "0.0000")
        .pattern(s(62) / 1000, "0.00")
        .pattern(s(63), "0.00")
        .pattern(s(38) / 100000, "0.000")
        .pattern(dpDeviation, "0.00")
        .pattern(s(213), "0.00")
        .pattern(s(90), "0.00")
        .pattern(s(52) / 100000, "0.000")
        .pattern(s(208), "0.00")
        .pattern(s(120), "0.00")
        .pattern(s(122), "0.00")
        .pattern(specificCapacity, "0.00");
    for (int slot : {20, 21, 15, 53, 54, 56, 65}) line.pattern(s(slot), "0");
    line.pattern(s(216) * 3600, "0.00")
        .text(r.tConn.sBrineInText)
        .text(r.tConn.sBrineOutText)
        .text(r.tConn.sRefInText)
        .text(r.tConn.sRefOutText)
        .pattern(r.sngVolumeR, "0.00#")
        .text(" ")
        .pattern(r.sngVolumeB, "0.00#")
        .general(r.sngDEXT * 1000)
        .general(basic::At(r.sngResults, 194))
        .general(basic::At(r.sngResults, 156) * 1000)
        .general(r.sngLength)
        .text(PressureDropModelText(basic::At(r.sngResults, 138)));
    // Each warning brings its own separator; a record has at least one, perhaps empty.
    if (r.sWarnings.empty()) line.text("");
    for (const std::string& w : r.sWarnings) line.text(w);
    return line.str();
}

}  // namespace

// The comparison is exact, so any value other than 0 or 1, an unset slot included, gives the last
// text.
std::string PressureDropModelText(float slot138) {
    if (slot138 == 0) return "Bell-Delaware";
    if (slot138 == 1) return "Wills-Johnston";
    return "not known!";
}

std::vector<std::string> EvapResultLines(const std::vector<frame::tResultRecord>& records,
                                         const std::vector<size_t>& dataLines, const CatalogueInput& input) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        // dataLines runs parallel to records and needs an entry for each of them; a shorter list
        // makes at() throw std::out_of_range instead of pairing a record with the wrong line.
        const DataLine& paired = input.data.at(dataLines.at(i));
        lines.push_back(Line(records[i], paired.value(kCatalogueDpField)));
    }
    return lines;
}

// The heat pump gets the polynomial line alone; both exclusion arguments are then ignored.
std::vector<std::string> EvapTrailerLines(float sngPoly, bool boEvap, bool excludeSize, bool excludeLowT) {
    std::vector<std::string> lines = {"Used polynomia = " + basic::SingleText(sngPoly)};
    if (boEvap) {
        lines.push_back(excludeSize ? "Excluded corr. factor vs. size"
                                    : "Included corr. factor vs. size (default)");
        lines.push_back(excludeLowT ? "Excluded corr. factor vs. Te at low temperature"
                                    : "Included corr. factor vs. Te at low temperature (default)");
    }
    return lines;
}

}  // namespace catalogue
