// What the windows' tests of typed refrigerant temperatures near the critical point share: the
// refrigerants and where their tables end, the limit a refusal names, the test that no text is the
// fluid library's and no model failed, and a window's refrigerant list as the program folder holds it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/startup.h"
#include "frame/types.h"
#include "rating/result_record.h"
#include "rating/value_boxes.h"

namespace ratingtest {

// Refrigerants near their critical points: the last row of the saturation table and the critical
// temperature, degrees C (fluxen/data/refrigerants).
struct NearCritical {
    const char* name;
    float code, lastRow, critical;
};
inline const NearCritical kNearCritical[] = {
    {"R134a", 81, 100, 101.061967f},  {"R744", 5075, 29.942f, 30.9782f},
    {"R410A", 1005, 70, 71.344101f},  {"R32", 145, 77, 78.1050004f},
    {"R407C", 1004, 85, 86.1378752f}, {"R1234ze(E)", 5130, 108, 109.363003f},
};

// The last number of a refusal ("... the highest ..., 98.53 °C: change the input data!"): the
// number text in front of its unit, as the user would type it back; "" when the text ends
// without a number there.
inline std::string NamedLimit(const std::string& refusal) {
    const size_t end = refusal.rfind(' ', refusal.rfind(':'));
    if (end == std::string::npos) return {};
    size_t begin = end;
    while (begin > 0 && refusal[begin - 1] != ' ') --begin;
    return refusal.substr(begin, end - begin);
}

// The temperature a box keeps (degrees C) when `text` is typed into it in the unit system, as the
// windows store a typed value.
inline float KeptTemperature(const std::string& text, int16_t unitSystem) {
    int16_t unitError = 0;
    return rating::StoredValue(text, rating::DefinitionOf(frame::kTemperature, std::nullopt, std::nullopt),
                               unitSystem, unitError)
        .value();
}

// No text a window showed is the fluid library's or an error's, and no model's rating failed.
inline void ExpectNoLibraryText(const std::vector<std::string>& texts,
                                const std::vector<frame::tResultRecord>& records = {}) {
    for (const std::string& t : texts) {
        EXPECT_EQ(t.find("FLUXEN"), std::string::npos) << t;
        EXPECT_NE(t.rfind("Error", 0), 0u) << t;
    }
    for (const frame::tResultRecord& r : records)
        EXPECT_TRUE(rating::IsWarningList(r.lngErrCode)) << r.sModel << ": " << r.sErrText;
}

// The entries of data/<file> of the build's program folder, read as the program reads them.  The
// folder's settings give the scheme its data files are written in, so they are the program's own
// whatever folder a test runs in.
inline std::vector<frame::tFluidEntry> ProgramFluidList(const std::string& file) {
    frame::g.gsAppPath = PROGRAM_DIR;
    std::vector<frame::tFluidEntry> list;
    frame::ReadFluids(std::string(PROGRAM_DIR) + "data/" + file, list);
    return list;
}

}  // namespace ratingtest
