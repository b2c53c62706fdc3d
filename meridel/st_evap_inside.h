// cSTEvapInside: the one creatable class of the evaporating-inside-tubes module.  An object is
// a stateless front; the state lives in the module variables of its thread (declare.h).
// Every public method ends with the status pair lngErr / sErrMsg (common/calc/status.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "automation/dispatch_table.h"

// Offers fluid properties, heat balances, single correlations and complete ratings as member
// functions that pass results back through reference arguments. For a library fluid,
// SetWorkingFolder_CAS comes first, then SetFluid_CAS for each side in use, and only then a method
// that asks for properties. The selection is kept for the thread, so it serves later calls there.
// Input arrays are read by fixed slots, so a moved slot has to move in the callers and in the sign
// and domain tables too.
class cSTEvapInside {
  public:
    using Floats = std::vector<float>;
    using Doubles = std::vector<double>;

    // Binds the fluid-property and math libraries for this thread if it has none yet.  A
    // failure makes the creation of the object fail with that error.
    cSTEvapInside();

    // Fluid selection and property methods.
    void CalculateMeanRefTemperature(bool& boEvap, float& sngTdew, float& sngTmean, float& sngTx,
                                     float& sngPoly, int32_t& lngCode, int32_t& lngErr, std::string& sErrMsg,
                                     float& sngTc, float& sngDTsubc);
    void CalculateInletQuality(float& sngTdew, float& sngTc, float& sngDTsubc, float& sngPoly,
                               int32_t& lngCode, float& sngXi, int32_t& lngErr, std::string& sErrMsg);
    void CalculateTPref(float sngt, float sngP, float sngX, float& sngValue, int32_t& lngErr,
                        std::string& sErrMsg);
    void CalculateEvaporatingFluidProperties(float rTdew, float rDTsuph, float rTCbub, float rDTsubc,
                                             float rXi, float rDPvap, float rDPsuph, float& sngPoly,
                                             int32_t& lngCode, Floats& sngRes, int32_t& lngErr,
                                             std::string& sErrMsg);
    void CalculateTCbub(float sngPcond, float sngTliq, float& sngPoly, int32_t& lngCode, float& sngTCbub,
                        float& sngDTsubc, int32_t& lngErr, std::string& sErrMsg);
    void CalculateCondensingFluidProperties(float rTdew, float rDTsubc, float rDTsuph, float rPmax,
                                            float rDPsuph, float rDPcon, float& sngPoly, int32_t& lngCode,
                                            Floats& sngRes, int32_t& lngErr, std::string& sErrMsg);
    void CalculateBrineProperties(float sngt, Floats& sngRes, int16_t& iSide, int32_t& lngErr,
                                  std::string& sErrMsg);
    // iSide is 1 or 2, and each side keeps its own fluid. sngConcentration is in percent, 30 for a
    // 30 % glycol, and -1E+35 for a fluid without one, such as water.
    void SetFluid_CAS(int32_t lngFluidCode, float sngConcentration, int16_t& iSide, int32_t& lngErr,
                      std::string& sErrMsg);
    void SetWorkingFolder_CAS(std::string sPath, int32_t& lngErr, std::string& sErrMsg, std::string& sDrive);
    void Test_CAS(float& sngt, float& sngX, Floats& sngResult, int16_t& iSide, int32_t& lngErr,
                  std::string& sErrMsg);

    // Heat balances, temperature differences and the array export.
    double CalculateDTML(double& DT1, double& DT2, int32_t& lngErr, std::string& sErrMsg);
    // Divides the duty by the surface and the mean difference, the surface being SperMeter * (TubL
    // - TubDL) * TubN: 50000 W over 0.05 * (3.0 - 0.1) * 120 = 17.4 m2 at 5 K gives 574.7 W/(m2
    // K).
    double CalculateOHTC(double& Qnom, double& dblDTML, double& SperMeter, double& TubL, double& TubDL,
                         double& TubN, int32_t& lngErr, std::string& sErrMsg);
    // CalculateOHTC as a caller reaches it by name: the duty not below 0 and the log-mean difference
    // above 0 judged first (W5594), the flooded rating's own call left as it is.
    double CalculateOHTCByName(double& Qnom, double& dblDTML, double& SperMeter, double& TubL, double& TubDL,
                               double& TubN, int32_t& lngErr, std::string& sErrMsg);
    void CalculateDryoutQuality(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);
    // iCase picks the unknown returned: 1 inlet temperature, 2 outlet temperature, 3 volume flow,
    // 4 duty; another value returns 0. With boEvap the fluid is cooled: 10000 W on 0.001 m3/s at
    // 1000 kg/m3 and 4000 J/(kg K) is 2.5 K, so an outlet of 7 C gives an inlet of 9.5 C, or 4.5 C
    // when warmed. Code 9999 takes the caller's sngRO and sngCP; a library fluid is asked again at
    // each new mean temperature, and one still moving after 51 passes adds warning W0032.
    double BalanceBrineSide(int16_t& iCase, float& sngRO, float& sngCP, int32_t lngCode, float sngTi,
                            float sngTu, float sngMV, float sngQ, int16_t& iSide, bool& boEvap,
                            int32_t& lngErr, std::string& sErrMsg);
    // Case 1 returns the duty over the latent heat, vapour minus liquid enthalpy at sngP, and
    // leaves that heat in sngDH: 50000 W / 200000 J/kg = 0.25 kg/s. Other cases return 0 and leave
    // sngDH alone.
    double BalanceCondSide(int16_t& iCase, int32_t lngCode, float sngP, float sngQ, float sngM,
                           int16_t& iSide, float& sngDH, int32_t& lngErr, std::string& sErrMsg);
    // Writes a row of indexes and a row of values. With sWhichData given as "/2/", slots 0 and 1
    // are written as "-" and slot 2 keeps its value.
    void WriteArrayToCSV(Floats& sngOUT, std::string& sCSVfile, int32_t& lngErr, std::string& sErrMsg,
                         std::string& sWhichData);
    void CalculateDT(bool& boCounterCurrent, double& rTdew, double& wTu, double& rTstart, double& wTi,
                     double& DT1, double& DT2, int32_t& lngErr, std::string& sErrMsg);

    // Single correlations.
    void CalculateALFAE(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);
    void CalculateALFAIvap(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);
    void CalculateALFAIcon(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);
    void CalculateALFAIsuph(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);
    // Its slots differ from CalculateALFAE's, the viscosity being at 2 and not 4, and its pass
    // lane is half the width, so one array cannot serve both.
    void CalculateDPSHELL(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);
    void CalculateDPTUBEsuph(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);
    // The superheat is at slot 6 and the subcooling at slot 8, each one lower than in
    // CalculateDPTUBEsuph.
    void CalculateDPTUBE2ph(Doubles& dblIN, Doubles& dblOUT, int32_t& lngErr, std::string& sErrMsg);

    // Ratings.
    void MakeEvapRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                        std::string& sErrMsg);
    void MakeEvapRatingNEW(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                           std::string& sErrMsg);
    // Only the subcooling in sngIN has its sign judged first; the DX ratings judge a superheat as
    // well.
    void MakeFloodRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngDtl_db, Floats& sngtlie_db,
                         Floats& sngEv_m_db, Floats& sngEv_q_db, Floats& sngOUT, int32_t& lngErr,
                         std::string& sErrMsg);
    void MakeCondRatingNEW(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                           std::string& sErrMsg);
    void MakeCondRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                        std::string& sErrMsg);
    void MakeDesupRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                         std::string& sErrMsg);
    void MakeOilHeaterRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                             std::string& sErrMsg);
    void MakeOilHeaterRating_NTU(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                 std::string& sErrMsg);

    static const automation::DispatchTable<cSTEvapInside>& dispatchTable();
    static const automation::ClassDescription& description();
};

const automation::TypeLibrary& MeridelTypeLibrary();
