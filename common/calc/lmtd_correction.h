// Correction factor F of the log-mean temperature difference for multi-pass shell-and-tube
// exchangers, and the check that a temperature program can be reached in an arrangement.
//
// Arrangement codes (GetFlowArrangement): 0 one shell and one tube pass, 1 one shell pass with
// two or more tube passes, 2 two shell and two tube passes, 3 two shell passes with four or more
// tube passes.  T1, T2 are inlet and outlet of the first fluid, T3, T4 the second fluid's.
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The arrangement code of the shell (secondary-fluid) and tube (refrigerant) pass counts; -1 for
// counts that fit none.
int16_t GetFlowArrangement(double shellPasses, double tubePasses);

// Whether an evaporating refrigerant's temperature falls along the tubes: in an arrangement of
// several tube passes in one shell pass (1) or more than two in two (3), the evaporation starting
// at `start` at or above the saturation temperature `end` at which it ends (the pressure drop of
// the passes outweighs the glide).  The evaporating zone then works against the refrigerant's
// mean temperature with a fixed correction factor instead of the arrangement's, and its duty
// steps where this turns.
inline bool FallingEvaporation(int16_t arrangement, double start, double end) {
    return (arrangement == 1 || arrangement == 3) && start >= end;
}

// R = (T3 - T4) / (T2 - T1) and P = (T2 - T1) / (T3 - T1), each 0 when below 0.0001 in size.  A
// P that counts as 0 (a first fluid that keeps its temperature included) leaves R at 0, which it
// does not need.  A first fluid that changes against equal inlet temperatures (T3 = T1) raises
// Division by zero.
struct TemperatureRatios {
    double R = 0.0;
    double P = 0.0;
};
TemperatureRatios GetTemperatureRatios(double T1, double T2, double T3, double T4);

// The largest P an arrangement 1 or 3 can reach at R (the asymptote of the F curves).
double GetMaxP(int16_t type, double R);

// F for the four temperatures; 0 after a failure.  A P that counts as 0 gives F = 1 (every R has
// that limit), also where the first fluid keeps its temperature.
double Get_TFactor(int16_t type, double T1, double T2, double T3, double T4, int32_t& lngErr,
                   std::string& sErrMsg);

// F for R and P.  A P below 0.0001 in size gives 1, the limit of every R.  A P within 0.0001 of the
// reachable maximum or beyond it is evaluated 0.0001 below it and written back, so that F is
// continuous in P.  An unknown arrangement blocks with W5001.
double Get_TFactor_RP(int16_t type, double R, double& P, int32_t& lngErr, std::string& sErrMsg);

// Reports a temperature program beyond the reachable P: with severity 1 or less (first outer
// pass of a rating) the warning W0803 is appended, with 2 or more it blocks with W5802.  A P that
// counts as 0 has nothing to reach.
void CheckTFactor(int16_t severity, int16_t type, double T1, double T2, double T3, double T4, int32_t& lngErr,
                  std::string& sErrMsg);

}  // namespace calc
