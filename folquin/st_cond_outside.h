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
    // the mean condensing temperature.  W5830 / W5831 beyond the fluid's limits.
    void CalculateMeanCondensingTemperature(float& sngTdewIN, float& sngPcondIN, float& sngTmean,
                                            float& sngTbub, int32_t& lngErr, std::string& sErrMsg);
    // Appends the warning sWar when the dew temperature drops by more than 1 K from dblPin to dblPout.
    void CheckTdrop(double& dblPin, double& dblPout, std::string& sWar, int32_t& lngErr,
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

    static const automation::DispatchTable<cSTCondOutside>& dispatchTable();
    static const automation::ClassDescription& description();
};

const automation::TypeLibrary& FolquinTypeLibrary();
