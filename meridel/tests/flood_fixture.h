// Test fixture of the flooded-evaporator rating: the model of flood_model.h rated by name, with
// its arrays open to each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flood_model.h"

namespace flood_test {

class FloodRating : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(module.Open()) << module.sErrMsg;
        o = module.o;
        IN = FloodInputs();
        CV = FloodCheckValues();
        catalogue = FloodCatalogue();
    }

    void Rate() { module.Rate(IN, CV, catalogue, OUT, lngErr, sErrMsg); }

    // The catalogue temperature V and the fixture's correction at 300 kW, half-way between
    // 0.5 K at 200 kW and 1.0 K at 400 kW.
    static constexpr double kCorrection = 0.75;

    FloodModule module;
    automation::Object o;
    std::vector<float> IN, CV, OUT;
    Catalogue catalogue;
    int32_t lngErr = -1;
    std::string sErrMsg;
};

}  // namespace flood_test
