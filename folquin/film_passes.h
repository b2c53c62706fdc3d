// The film temperature differences of a coefficient pass, shared by the condenser and
// desuperheater ratings: the mean difference dTm shared by the two films in the ratio of their
// resistances.
#pragma once

#include <cmath>

#include "basic/checked.h"

namespace folquin {

// The shell film's difference dTm U / alfaE and the tube film's dTm U areaRatio / alfaI replace
// `shellFilm` and `tubeFilm`; true when both moved less than `tolerance` from them.
inline bool FilmsSettled(double dTm, double U, double areaRatio, double alfaE, double alfaI, double tolerance,
                         double& shellFilm, double& tubeFilm) {
    const double shell = basic::Div(dTm * U, alfaE);
    const double tube = basic::Div(dTm * U * areaRatio, alfaI);
    const bool settled = std::fabs(shell - shellFilm) < tolerance && std::fabs(tube - tubeFilm) < tolerance;
    shellFilm = shell;
    tubeFilm = tube;
    return settled;
}

}  // namespace folquin
