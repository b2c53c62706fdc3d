// The vapour at and just above one refrigerant's dew line, row by row of its saturation table from
// its first row to the last one whose dew pressure the vapour table holds, read from the library
// and judged against the text tables themselves.
//
// At the dew state (no superheat) the vapour is the saturated vapour: its density, enthalpy,
// specific heat, viscosity and conductivity are the row's within the table's own rounding (nine
// significant digits) when asked at the row's temperature and dew pressure, and equal to the
// library's own saturated vapour at that pressure.  Asked as the modules ask, in Singles, the
// pressure's rounding moves the dew point by a few microkelvin either side of the temperature:
// at or below it the answer is the saturated vapour, above it no enthalpy below the saturated
// vapour's (the modules take the saturated vapour's enthalpy as the floor of an entering vapour's).
//
// At 0.01, 0.1 and 1 K of superheat the values follow the isobars from the dew point: the
// enthalpy rises by cp dT within the spread of cp between the dew point and the first two
// superheated rows of the four isobars around the pressure (those the library interpolates
// across); every other column moves from the row's value by no more than twice the steepest slope
// of those rows (from the dew point to the first row and from the first to the second) times dT:
// a monotone cubic whose node slopes are limited to twice the neighbouring secants (Steffen's)
// rises no faster than that.
//
// The library's tests and the rating sweep read the dew lines through this one check.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fluxen/fluxen.h"
#include "text_tables.h"

namespace fluxen::dewline {

// The mismatches of one kind along a dew line: their number and the first few, so that a fault
// along the whole line reads as one failure.
struct Mismatches {
    std::size_t count = 0;
    std::string first;
    void check(bool ok, const std::string& what);
};

// What one refrigerant's dew line came to.
struct DewLine {
    std::string data;              // the table's name
    std::size_t rowsChecked = 0;   // saturation rows read
    std::size_t reads = 0;         // library answers judged
    std::size_t atOrBelowDew = 0;  // of the reads in Singles, those at or below the dew point
    std::size_t aboveDew = 0;      // and those above it
    Mismatches atDew;              // at the row's own temperature and dew pressure, in doubles
    Mismatches asModulesAsk;       // in Singles, as the modules ask
    Mismatches above;              // at 0.01, 0.1 and 1 K of superheat
    Mismatches refused;            // rows at which the library raised an error
    std::size_t mismatches() const { return atDew.count + asModulesAsk.count + above.count + refused.count; }
};

// Every refrigerant of the code table of `tables` (the folder of CODES.md and the text tables).
std::vector<detail::CodeEntry> Refrigerants(const std::string& tables);

// Reads the dew line of `refrigerant` through the calculator and setting of `library` (its
// refrigerant set on side 2) against the text tables of `tables`.
DewLine ReadDewLine(const LibraryObjects& library, const std::string& tables,
                    const detail::CodeEntry& refrigerant);

}  // namespace fluxen::dewline
