// What the tests of the evaporator catalogue run and window share: the sample database with the
// program's check-value tables, catalogue files written line by line, points made by construction
// (the rating called by name on arrays built here from the slot tables), and a scripted stand-in
// for the module where the real one cannot reach a case.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "catalogue/input_file.h"
#include "database/product_database.h"

namespace evapcat {

// The sample database, also as the program's connection, with the check-value tables of
// data/checks/echk.txt and hchk.txt in the program's state.
const frame::ProductDatabase& Products();
extern const std::vector<float> kEvapTable;
extern const std::vector<float> kHPTable;

// The nine header lines (series, NC, tube material, property switch and five lines the run does
// not read) followed by the data lines.
std::vector<std::string> Catalogue(const std::string& series, const std::string& nc, const std::string& tube,
                                   const std::string& propertySwitch, const std::vector<std::string>& data);

// The lines as the window reads them (CR LF between lines), checked with the evaporator layout.
catalogue::CatalogueInput Parsed(const std::vector<std::string>& lines);

// A data line of 17 fields; numbers in their shortest round-trip text.
std::string Line(const std::string& model, const std::vector<double>& fields16);

// A catalogue point of one model made by construction: the model rated by name at a fixed dew
// temperature with the given correction factors, on water with R407C, and the data line that
// holds its capacity and pressure drop.
struct ConstructedPoint {
    std::string line;
    float capacity = 0;  // W
    float dp = 0;        // Pa
};
ConstructedPoint Construct(bool boEvap, const std::string& model, float factor, float dpFactor);

// A stand-in module: fluid selection and the balance succeed (density 1000, flow from the given
// values), the secondary fluid is held at every temperature, the mean refrigerant temperature is `meanOf`(dew
// temperature), and both ratings answer through `rate`.
struct StandInScript {
    std::function<void(std::vector<float>& sngIN, std::vector<float>& sngOUT, int32_t& lngErr,
                       std::string& sErrMsg)>
        rate;
    std::function<float(float)> meanOf = [](float t) { return t; };
    int ratings = 0;
};
StandInScript& Script();
automation::Object NewStandIn();

}  // namespace evapcat
