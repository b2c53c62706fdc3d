// A module object seen through a stand-in that keeps the status pair of every rating it passes
// on: the rating sweep learns each model's answer whatever the run then keeps of its records
// (outside R&D mode the list is filtered and cut).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "automation/object.h"

namespace sweep {

// One rating as the module answered it, with the model the run was rating.
struct CapturedRating {
    std::string model;
    int32_t lngErr = 0;
    std::string sErrMsg;
};

// What the stand-in has seen; shared by the stand-in and the sweep.
struct RatingLog {
    std::string model;  // the model being rated, set by the run's progress hook
    std::vector<CapturedRating> ratings;
};

// A module object whose rating methods (the NEW evaporator and heat-pump ratings, the condenser
// rating and the desuperheater's effectiveness-NTU rating) log their status pair into `log`;
// every call goes on to `module` unchanged.
automation::Object CapturingModule(const automation::Object& module, std::shared_ptr<RatingLog> log);

}  // namespace sweep
