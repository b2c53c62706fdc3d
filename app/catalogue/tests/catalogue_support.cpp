/*
 * Builds condenser catalogue input in memory and records what a run does with it. A header and
 * data lines are joined into one text, read by the program's own parser and paired with the stored
 * check values. CondenserRun then rates that input on the sample database, its hooks filling the
 * vectors the tests compare.
 */
#include "catalogue_support.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "built_module.h"
#include "calc/status.h"
#include "sample_database.h"

namespace cattest {

std::string CommaJoined(const std::vector<std::string>& columns) {
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i) line += (i ? "," : "") + columns[i];
    return line;
}

frame::tResultRecord UnsetRecord(const std::string& model, int16_t status, size_t outputs,
                                 size_t catalogueValues) {
    frame::tResultRecord r;
    r.sModel = model;
    r.iStatus = status;
    r.sngResults.assign(outputs, calc::kUnset);
    r.sngCatalogueValues.assign(catalogueValues, -999.0f);
    // One empty text, so the list has size 1, not 0.
    r.sWarnings = {""};
    return r;
}

automation::Object CondenserModule() {
    return testprogram::BuiltModule("libfolquin.so", "cSTCondOutside");
}

std::vector<float> CondenserCheckValues() {
    return {3000, -999, -999,  -999,  -999, 0.00002f, 0.0005f, 20,   65,   -999, 120,
            0.8f, 0.5f, 0.01f, 0.01f, 1,    3,        3.5f,    -999, -999, -999, 120};
}

std::string CondenserHeader(const std::string& series, const std::string& configuration,
                            const std::string& tubeMaterial, int superheatTreated, int subcoolingTreated) {
    return "Series," + series + "\r\nConfiguration," + configuration + "\r\nSuperheating treated," +
           std::to_string(superheatTreated) + "\r\nSubcooling treated," + std::to_string(subcoolingTreated) +
           "\r\nPhys prop recalculation,0\r\nTube material," + tubeMaterial +
           "\r\nNote,made by the test\r\n,\r\n,\r\n";
}

std::string CondenserLine(const std::string& model, const std::vector<double>& values) {
    return CatalogueLine(model, values);
}

std::string CatalogueLine(const std::string& model, const std::vector<double>& values) {
    std::string line = model;
    for (double v : values) {
        char text[64];
        // Nine significant digits bring back any 32-bit float, but not every double: 2147483648 is
        // written 2.14748365e+09.
        std::snprintf(text, sizeof text, "%.9g", v);
        line += ",";
        line += text;
    }
    return line;
}

catalogue::CatalogueInput CondenserFile(const std::string& header, const std::vector<std::string>& lines) {
    return CatalogueFile(header, lines, catalogue::kCondenserLayout);
}

catalogue::CatalogueInput CatalogueFile(const std::string& header, const std::vector<std::string>& lines,
                                        const catalogue::InputLayout& layout) {
    std::string text = header;
    for (const std::string& l : lines) text += l + "\r\n";
    catalogue::InputVerdict v = catalogue::ParseInputText(text, layout);
    // A refusal marks the test failed without stopping it, so the input is still returned to the
    // caller.
    EXPECT_TRUE(v.ok) << v.message;
    return v.input;
}

catalogue::CondCatalogueInputs CondenserInputs(const catalogue::CatalogueInput& file, bool find) {
    catalogue::CondCatalogueInputs in;
    in.file = file;
    in.find = find;
    in.storedCheckValues = CondenserCheckValues();
    return in;
}

CondenserRun::CondenserRun(catalogue::CondCatalogueInputs in, const automation::Object& module) {
    catalogue::CondCatalogueHooks hooks;
    hooks.notify = [this](const rating::Notice& n) { notices.push_back(n); };
    hooks.fatal = [this](const std::string& text) { fatal.push_back(text); };
    hooks.progress = [this](const std::string& model) {
        models.push_back(model);
        // Opens this model's count at 0; the ratings that follow add to the last entry until the
        // next model is announced.
        ratingCounts.push_back(0);
    };
    hooks.beforeRating = [this](const std::vector<float>& sngIN, const std::vector<float>& cv) {
        ratedInputs.push_back(sngIN);
        ratedLimits.push_back(cv);
        if (!ratingCounts.empty()) ++ratingCounts.back();
    };
    // Called in the body, not the initializer list: the hooks write to ratingCounts, which is
    // declared after result and would not be constructed yet.
    result = catalogue::RunCondenserCatalogue(in, module, sampledb::SampleDatabase(), hooks);
}

// The index follows the progress calls; a model announced but never rated gives 0, as does an
// index past the end.
int CondenserRun::ratingsOf(size_t record) const {
    return record < ratingCounts.size() ? ratingCounts[record] : 0;
}

}  // namespace cattest
