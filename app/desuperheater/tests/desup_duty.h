// The balanced duty of the desuperheater tests: water 40 -> 45 C at 0.96 l/s taking 20 kW from
// 0.4 kg/s of vapour cooled from 85 to 60 C.
#pragma once

#include "desuperheater/kept_values_d.h"

namespace desuperheater::test {

inline DesupValues BalancedDuty() {
    return {.sngCapacity = 20000,
            .sngBrineFlow = 0.00096f,
            .sngBrineTin = 40,
            .sngBrineTout = 45,
            .sngVaporTin = 85,
            .sngVaporTout = 60,
            .sngRefMassFlow = 0.4f};
}

}  // namespace desuperheater::test
