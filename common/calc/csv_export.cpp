#include "calc/csv_export.h"

#include "basic/number_text.h"
#include "basic/replace_file.h"
#include "basic/run_error.h"
#include "calc/status.h"

namespace calc {

namespace {

// True when the filter names slot j: "/j" followed by "/" or by the end of the text.
bool IsSelected(const std::string& filter, std::size_t j) {
    // Appended, not "/" + text: GCC 12 at -O3 warns of an overlap (-Wrestrict) in that operator+.
    std::string key = "/";
    key += std::to_string(j);
    for (std::size_t at = filter.find(key); at != std::string::npos; at = filter.find(key, at + 1)) {
        const std::size_t after = at + key.size();
        if (after == filter.size() || filter[after] == '/') return true;
    }
    return false;
}

std::string CsvText(const std::vector<float>& values, const std::string& filter) {
    std::string indices, data;
    for (std::size_t j = 0; j < values.size(); ++j) {
        indices += std::to_string(j) + ",";
        data += (filter.empty() || IsSelected(filter, j)) ? basic::SingleText(values[j]) + "," : "-,";
    }
    return indices + "\r\n" + data + "\r\n";
}

}  // namespace

void WriteArrayToCSV(const std::vector<float>& sngOUT, const std::string& sCSVfile, int32_t& lngErr,
                     std::string& sErrMsg, const std::string& sWhichData) {
    Guarded("WriteArrayToCSV", lngErr, sErrMsg, [&] {
        if (sCSVfile.empty()) return;
        // An array without elements has no upper bound to run to.
        if (sngOUT.empty()) basic::raise(basic::err::Subscript);
        basic::ReplaceFile(sCSVfile, CsvText(sngOUT, sWhichData));
    });
}

}  // namespace calc
