// cSTCondOutside: the one creatable class of the condensing-outside-tubes module.  An object is a
// stateless front; the state lives in the module variables of its thread (declare.h).  Every
// public method ends with the status pair lngErr / sErrMsg (common/calc/status.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "automation/dispatch_table.h"

class cSTCondOutside {
  public:
    using Floats = std::vector<float>;

    // Binds the fluid-property and math libraries for this thread if it has none yet.  A failure
    // makes the creation of the object fail with that error.
    cSTCondOutside();

    // Refrigerant (fluid slot 1) saturation: the dew temperature from the condensing pressure or
    // the other way round (whichever is given: a dew temperature of at least -300), the bubble and
    // the mean condensing temperature.  W5830 / W5831 at or beyond the fluid's limits.
    void CalculateMeanCondensingTemperature(float& sngTdewIN, float& sngPcondIN, float& sngTmean,
                                            float& sngTbub, int32_t& lngErr, std::string& sErrMsg);
    // Appends the warning sWar when the dew temperature drops by more than 1 K from dblPin to dblPout.
    void CheckTdrop(double& dblPin, double& dblPout, std::string& sWar, int32_t& lngErr,
                    std::string& sErrMsg);
    // CheckTdrop as a caller reaches it by name: the refrigerant judged to be selected first (the
    // condenser ratings, which call CheckTdrop, judged theirs at the start).
    void CheckTdropByName(double& dblPin, double& dblPout, std::string& sWar, int32_t& lngErr,
                          std::string& sErrMsg);
    // Density, specific heat, conductivity, viscosity (Pa s) and freezing point of the tube-side fluid.
    void CalculateBrineProperties(float sngT, Floats& sngRes, int32_t& lngErr, std::string& sErrMsg);
    // Saturation pressure at a temperature (pressure not given) or saturation temperature at a
    // pressure (temperature not given), at quality sngX; both given: sngValue is left alone.
    void CalculateTPref(float sngT, float sngP, float sngX, float& sngValue, int32_t& lngErr,
                        std::string& sErrMsg);
    // The condensing refrigerant's property table, 35 slots.
    void CalculateCondensingFluidProperties(float rTdew, float rDTsubc, float rDTsuph, float rPmax,
                                            Floats& sngRes, int32_t& lngErr, std::string& sErrMsg);
    // The missing one of the secondary fluid's inlet temperature (iCase 1), outlet temperature (2),
    // volume flow (3) or duty (4); 0 for another case.  sngRO and sngCP return the density and
    // specific heat used (inputs for the user-defined fluid 9999).
    double BalanceBrineSide(int16_t& iCase, float& sngRO, float& sngCP, int32_t lngCode, float sngTi,
                            float sngTu, float sngMV, float sngQ, int16_t& iSide, int32_t& lngErr,
                            std::string& sErrMsg);
    // A desuperheater's balance between the secondary fluid and the gas: the duty from the fluid
    // (JT 1) or the gas (JT 2) into sngX, the fluid's flow, inlet or outlet temperature (JB 2, 3,
    // 4) into sngY, the gas inlet or outlet temperature or mass flow (JR 2, 3, 4) into sngZ.
    void BalanceBrineSideDesup(int16_t& JT, int16_t& JB, int16_t& JR, float& sngRO, float& sngCP,
                               int32_t lngCode, float sngTi, float sngTu, float sngMV, float sngQ,
                               float& sngRTi, float& sngRTu, float& sngRM, float& sngPin, float& sngX,
                               float& sngY, float& sngZ, int16_t& iSideB, int16_t& iSideR, int32_t& lngErr,
                               std::string& sErrMsg);
    // The terminal temperature differences of a condenser (W5004 / W5005 when they cross).
    void CalculateDT(bool& boCounterCurrent, double& rTdew, double& wTu, double& rTbub, double& wTi,
                     double& DT1, double& DT2, int32_t& lngErr, std::string& sErrMsg);
    // Refrigerant nozzle velocities against their limits; the caller names the warning codes.
    void CheckVelocityInOut(double& VELin, double& VELout, std::string& sWin, std::string& sWout,
                            int32_t& lngErr, std::string& sErrMsg);
    // The logarithmic mean temperature difference.
    double CalculateDTML(double& DT1, double& DT2, int32_t& lngErr, std::string& sErrMsg);
    // Rates one condenser model: the inputs, check values and results of the condenser arrays
    // (folquin/cond_rating_slots.h).  MakeRating is the older form of the same rating.
    void MakeRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                    std::string& sErrMsg);
    void MakeRatingNEW(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                       std::string& sErrMsg);
    // The tube-side pressure drop of one flow and its parts (the curve of the pressure-drop window).
    void CalculateDPTUBE(double& wWV, double& Ntubes, double& wNPasses, double& Temp,
                         double& FlagTubeDisposition, double& FlagwDP, double& DIbase, double& Nstart,
                         double& IFinHeight, double& Elicity, double& TubeLength, double& DIoverPitch,
                         double& NozzleDin, double& NozzleDout, double& FluidDensity, double& FluidViscosity,
                         double& FFenh, double& SNoverS, double& FBEND, double& wDPCorrFactor,
                         double& wVelTube, double& wREYtube, double& FFtube, double& wVelNozzleIn,
                         double& wReyNozzleIn, double& wVelNozzleOut, double& wReyNozzleOut,
                         double& wDPNozzleIn, double& wDPNozzleOut, double& wDPTubeDistributed,
                         double& wDPTubeConcentrated, double& wDPBend, double& wDPTot, int32_t& lngErr,
                         std::string& sErrMsg);
    // Molar mass, liquid and vapour density of the refrigerant at sngT and quality sngX.
    void Test_CAS(float& sngT, float& sngX, Floats& sngResult, int32_t& lngErr, std::string& sErrMsg);
    void SetWorkingFolder_CAS(std::string sPath, int32_t& lngErr, std::string& sErrMsg, std::string& sDrive);
    void SetFluid_CAS(int32_t lngFluidCode, float sngConcentration, int16_t& iSide, int32_t& lngErr,
                      std::string& sErrMsg);
    void WriteArrayToCSV(Floats& sngOUT, std::string& sCSVfile, int32_t& lngErr, std::string& sErrMsg,
                         std::string& sWhichData);

    // Desuperheater by effectiveness-NTU: capacity, both outlet temperatures and their deviation
    // from the required capacity (slots: include/folquin/desup_rating_slots.h).
    void MakeRatingDesuperheater_NTU(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                     std::string& sErrMsg);
    // Desuperheater at given outlet temperatures: the surface the required capacity needs and the
    // margin of the model's surface over it.
    void MakeRatingDesuperheater(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                 std::string& sErrMsg);

    static const automation::DispatchTable<cSTCondOutside>& dispatchTable();
    static const automation::ClassDescription& description();
};

const automation::TypeLibrary& FolquinTypeLibrary();
