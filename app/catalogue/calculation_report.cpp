/*
 * Gathers one line per reported record into a single string; if every record has a negative status
 * the string stays empty and the all-clear text takes its place.
 */
#include "catalogue/calculation_report.h"

namespace catalogue {

std::string CalculationReport(const std::vector<frame::tResultRecord>& records,
                              const std::string& statusZeroText) {
    std::string lines;
    for (const frame::tResultRecord& r : records) {
        if (r.iStatus < 0) continue;
        // A status above 0 without warnings gives an empty message, because front() on an empty
        // list is undefined.
        const std::string message =
            r.iStatus == 0 ? statusZeroText : (r.sWarnings.empty() ? std::string() : r.sWarnings.front());
        lines += r.sModel + " - " + message + "\r\n";
    }
    return "Calculation Report:\r\n" + (lines.empty() ? std::string("0 errors - 0 warnings") : lines);
}

}  // namespace catalogue
