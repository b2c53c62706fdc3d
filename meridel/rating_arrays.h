// The rating engines of this module read and write their arrays through the shared helper.
#pragma once

#include "calc/rating_arrays.h"

namespace meridel {
using calc::RatingArrays;
}  // namespace meridel
