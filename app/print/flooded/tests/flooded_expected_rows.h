// The rows a data sheet must show for a record, worked out by the test: every number from the
// record's slot (or field) with the factor of its unit written here, in the display pattern of
// the units table; labels from the dictionary.
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"
#include "frame/warning_texts.h"

namespace sheettest {

struct ExpectedRow {
    std::string label, value, unit;  // unit empty: a row of three cells
    std::string joined() const {
        return unit.empty() ? label + "|" + value : label + "|" + value + "|" + unit;
    }
};

// The unit systems of the shipped units table.
inline constexpr int16_t kSI = 0;
inline constexpr int16_t kUS = 2;

// A slot of the calculation modules' units in the unit system `system`, converted by hand and
// formatted with the quantity's display pattern (g.gtUnitStrings).
std::string Shown(float value, int16_t quantity, int16_t system);
std::string UnitOf(int16_t quantity, int16_t system);

// The flooded sheet's rows from the model row to the connection counts (headings and separators
// left out), for the record and the dictionary, in the user's unit system.
std::vector<ExpectedRow> FloodedRows(const frame::tResultRecord& rec,
                                     const frame::TranslationDictionary& dict, const std::string& designation,
                                     int16_t system);
// The oil-heater sheet's rows, in fixed units; sextM and sintM the model's tube surfaces per metre.
std::vector<ExpectedRow> OilHeaterRows(const frame::tResultRecord& rec,
                                       const frame::TranslationDictionary& dict, double sextM, double sintM);

}  // namespace sheettest
