// What the catalogue tests share: the condenser module object as a window holds it, the program's
// condenser check values, catalogue files built from lines, and the run with its notices kept.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "automation/object.h"
#include "catalogue/cond_catalogue_run.h"
#include "frame/types.h"
#include "model_facts.h"
#include "rating/notice.h"

namespace cattest {

// The columns of a result-file line joined with ",".
std::string CommaJoined(const std::vector<std::string>& columns);

// A rated record whose `outputs` outputs are all unset and whose `catalogueValues` catalogue values are
// all -999 (not set), without a warning.
frame::tResultRecord UnsetRecord(const std::string& model, int16_t status, size_t outputs,
                                 size_t catalogueValues);

// What a result file prints of a model beside its outputs (its connections, volumes, shell
// diameter and length).
using frametest::ModelFacts;
using frametest::SetModelFacts;

// libfolquin.so of the build with its fluid folder set.
automation::Object CondenserModule();

// The condenser check values of the program (data/checks/cchk.txt).
std::vector<float> CondenserCheckValues();

// The header of a condenser catalogue file (CR LF after each of the nine lines).
std::string CondenserHeader(const std::string& series = "VKA", const std::string& configuration = "2P",
                            const std::string& tubeMaterial = "CU", int superheatTreated = 1,
                            int subcoolingTreated = 1);

// A data line of either window from its values after field 0 (the model), each in its shortest
// round-trip text.
std::string CatalogueLine(const std::string& model, const std::vector<double>& values);
// The file of a header and data lines read with a window's layout (the test fails when it is
// refused).
catalogue::CatalogueInput CatalogueFile(const std::string& header, const std::vector<std::string>& lines,
                                        const catalogue::InputLayout& layout);

// A condenser data line from its 16 values (field 0 the model).
std::string CondenserLine(const std::string& model, const std::vector<double>& values);

// The file of a header and data lines, read with the condenser layout (the test fails when it is
// refused).
catalogue::CatalogueInput CondenserFile(const std::string& header, const std::vector<std::string>& lines);

struct CondenserRun {
    std::vector<rating::Notice> notices;
    std::vector<std::string> fatal;
    std::vector<std::string> models;              // progress, in order
    std::vector<std::vector<float>> ratedInputs;  // sngIN of every rating
    std::vector<std::vector<float>> ratedLimits;  // sngCheckValue of every rating
    catalogue::CatalogueRun result;

    CondenserRun(catalogue::CondCatalogueInputs in, const automation::Object& module);
    int ratingsOf(size_t record) const;  // ratings made for the record's model
    std::vector<int> ratingCounts;       // per record
};

catalogue::CondCatalogueInputs CondenserInputs(const catalogue::CatalogueInput& file, bool find = true);

}  // namespace cattest
