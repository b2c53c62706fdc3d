// The internal-results export of the R&D mode: every rated model of the last calculation with its
// whole output array, as comma-separated text for analysis outside the program.  A window gives
// its table of titled columns and the units of its output slots; the writer does the rest.
//
// Line 1 the program line; line 2 the titles, each followed by ",", then 1, 2, ... n each
// followed by "," (n the last index of the first record's output array); line 3 the units, each
// followed by ",", then the slot units as the window gives them; then one line per record: the
// titled values joined by ",", "," and each output slot 1 .. its last index, "," and the warning
// list.  Numbers in the general 32-bit number text with "." (the unset marker as "-1E+35"), text
// in UTF-8, every line ended by CR LF.  Nothing is quoted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rating {

// What a titled column shows of a record.
enum class ResultField { Index, Model, Configuration, Status, Margin, Slot };

struct InternalResultsColumn {
    std::string title;
    std::string unit;
    ResultField field = ResultField::Slot;
    int slot = 0;  // the output slot of a Slot column
};

struct InternalResultsTable {
    std::vector<InternalResultsColumn> columns;
    std::string slotUnits;  // units of output slots 1 .. n, written as they stand
};

// The fields of one rated model the export reads.
struct InternalResultsRecord {
    std::string sModel;
    std::string sConfiguration;
    int16_t iStatus = 0;
    std::string sMargin;  // the margin text as stored
    const std::vector<float>* sngResults = nullptr;
    std::string sErrText;
};

// The whole file.  A record without outputs raises Subscript out of range (9).
std::string InternalResultsText(const std::string& programLine, const InternalResultsTable& table,
                                const std::vector<InternalResultsRecord>& records);

// Writes the file under a temporary name in the same folder and renames it over the path: a
// failure raises the file error and leaves an existing file as it was.
void WriteInternalResults(const std::filesystem::path& path, const std::string& programLine,
                          const InternalResultsTable& table,
                          const std::vector<InternalResultsRecord>& records);

}  // namespace rating
