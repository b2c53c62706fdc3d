/*
 * Turns the result records of a condenser catalogue run into text lines, one per record.
 * CondenserResultLines finds the data line a record belongs to and passes its catalogue pressure
 * drop to CondenserResultLine, which writes the columns in a fixed order and converts units on the
 * way. Two comparison columns get -999 when their divisor is missing, so one such record does not
 * stop the output; an array that is too short still raises its error through both functions.
 */
#include "catalogue/cond_result_file.h"

#include "basic/checked.h"
#include "basic/run_error.h"
#include "catalogue/cond_catalogue_run.h"
#include "catalogue/result_file.h"
#include "condenser/correction_polynomials.h"

namespace catalogue {

namespace {

constexpr float kOpen = -999.0f;

// The capacity per metre of effective tube length, kW/m.
double CapacityPerMetre(const std::vector<float>& o) {
    try {
        // The division by 1000 also applies to a marker returned by CalculateKValue: -999 comes
        // out as -0.999, distinct from the plain -999 of the catch branch.
        return condenser::CalculateKValue(basic::At(o, 67), basic::At(o, 154), basic::At(o, 156),
                                          basic::At(o, 157)) /
               1000.0;
    } catch (const basic::RunError& e) {
        // A subscript error means the record itself is too short, so it goes on to the caller;
        // other run errors just leave this column open.
        if (e.number() == basic::err::Subscript) throw;
        return kOpen;  // no effective tube length
    }
}

}  // namespace

std::string CondenserResultLine(const frame::tResultRecord& r, float c) {
    const std::vector<float>& o = r.sngResults;
    const std::vector<float>& cat = r.sngCatalogueValues;
    auto at = [&](size_t k) { return static_cast<double>(basic::At(o, k)); };
    auto catalogue = [&](size_t k) { return static_cast<double>(basic::At(cat, k)); };
    // Deviation in per cent of the catalogue value, both in bar: 52000 at slot 40 with c = 0.5
    // gives (0.52 - 0.5) * 100 / 0.5 = 4.
    const double d = c == 0 ? kOpen : (at(40) / 100000 - c) * 100 / c;
    const double s = CapacityPerMetre(o);
    ResultLine line;
    // The order of the calls is the column order. Slots 7, 67, 94 and 110 are written twice on
    // purpose of position: dropping a repeat would shift the columns after it.
    line.text(r.sModel)
        .general(basic::At(o, 3))
        .pattern(at(4) / 1000, "0.00")
        .pattern(at(6), "0.00")
        .pattern(at(88), "0.00")
        .pattern(at(94), "0.00")
        .pattern(at(5) * 3600, "0.00")
        .pattern(c, "0.000")
        .pattern(at(43), "0.00")
        .pattern(at(9), "0.00")
        .pattern(at(44), "0.00")
        .pattern((at(44) + at(46)) / 2, "0.00")
        .pattern(at(181), "0.000000")
        .general(basic::At(o, 1))
        .pattern(at(2), "0")
        .pattern(at(190), "0.000000")
        .integer(r.iStatus)
        .pattern(at(67) / 1000, "0.00")
        .pattern(at(110), "0.00")
        .pattern((at(110) + at(112)) / 2, "0.00")
        .pattern(at(7), "0.00")
        .pattern(at(109), "0.00")
        .pattern(at(111), "0")
        .pattern(at(112), "0.00")
        .pattern(at(113), "0")
        .pattern(at(114), "0.00")
        .pattern(at(115), "0.0000")
        .pattern(at(94), "0.00")
        .pattern(at(97), "0.00")
        .pattern(at(99), "0.00")
        .pattern(at(106) / 1000, "0.00")
        .pattern(at(123) / 1000, "0.00")
        .pattern(at(116), "0.00")
        .pattern(at(118), "0.00")
        .pattern(at(13), "0.0")
        .pattern(at(14), "0.0")
        .pattern(at(60), "0.0")
        .pattern(at(61), "0.0")
        .pattern(catalogue(0) / 1000, "0.00")
        .pattern(catalogue(1), "0.00")
        .pattern(catalogue(2) / 100000, "0.000")
        .pattern(catalogue(3), "0.00")
        .pattern(catalogue(4), "0.00")
        .pattern(catalogue(5) / 1000, "0.00")
        .pattern(catalogue(6), "0.00")
        .pattern(catalogue(7), "0.00")
        .pattern(at(7), "0.00")
        .pattern(at(195), "0.0000")
        .pattern(at(196), "0.0000")
        .pattern(at(67) / 1000, "0.00")
        .pattern(at(68), "0.00")
        .pattern(at(40) / 100000, "0.000")
        .pattern(d, "0.00")
        .pattern(at(110), "0.00")
        .pattern(at(134), "0.00")
        .pattern(s, "0.00");
    // Columns 57 to 64, in the order of this list, which is not ascending.
    for (size_t k : {61, 60, 62, 70, 127, 126, 128, 136}) line.pattern(at(k), "0");
    line.pattern(at(135), "0.0000")
        .pattern(at(83), "0.0000")
        .pattern(at(84), "0")
        .text(r.tConn.sBrineInText)
        .text(r.tConn.sBrineOutText)
        .text(r.tConn.sRefInText)
        .text(r.tConn.sRefOutText)
        .pattern(r.sngVolumeR, "0.00#")
        .pattern(r.sngReserveR, "0.00#")
        .pattern(r.sngVolumeB, "0.00#")
        .general(r.sngDEXT * 1000.0f)
        .general(basic::At(o, 154))
        .general(basic::At(o, 156) * 1000.0f)
        .general(basic::At(o, 157) * 1000.0f)
        .warnings(r.sWarnings);
    return line.str();
}

std::vector<std::string> CondenserResultLines(const std::vector<frame::tResultRecord>& records,
                                              const std::vector<size_t>& dataLines,
                                              const CatalogueInput& input) {
    std::vector<std::string> lines;
    // Without a data line there is no pressure drop to compare with, and size() - 1 below would
    // wrap round.
    if (input.data.empty()) return lines;
    for (size_t i = 0; i < records.size(); ++i) {
        size_t k = i < dataLines.size() ? dataLines[i] : i;
        // Holds a given index within the data as well: with 3 data lines, k = 5 becomes 2.
        if (k >= input.data.size()) k = input.data.size() - 1;
        lines.push_back(CondenserResultLine(records[i], input.data[k].value(ccol::kPressureDrop)));
    }
    return lines;
}

}  // namespace catalogue
