// The refrigerant property record of the ratings: the refrigerant's properties at every state
// a rating needs, filled in one pass from the fluid-property library.  Temperatures in degrees C,
// other properties SI, viscosities in Pa s.  The routines that fill it never preset it: a field
// a call does not write keeps what the instance held.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace meridel {

struct tRefPhysProps {
    int32_t lngCode = 0;        // fluid code, set by the caller
    double dblGlide = 0.0;      // temperature glide (property 19)
    double dblTFreeze = 0.0;    // freezing point (property 20)
    double dblMolWeight = 0.0;  // molar mass (property 16)
    double dblPcrit = 0.0;      // critical pressure (property 17)
    double dblTcrit = 0.0;      // critical temperature (property 18); the limit of warning W5830
    double dblTdewPmax = 0.0;   // dew temperature at the maximum operating pressure
    double dblTdew = 0.0;       // dew temperature
    double dblRhoDew = 0.0;     // saturated-vapour density at the dew point
    double dblCpDew = 0.0;      // saturated-vapour specific heat at the dew point
    double dblLambdaDew = 0.0;  // saturated-vapour thermal conductivity at the dew point
    double dblMuDew = 0.0;      // saturated-vapour dynamic viscosity at the dew point
    double dblHDew = 0.0;       // saturated-vapour enthalpy at the dew point
    double dblTBub = 0.0;       // bubble temperature at the dew pressure
    double dblRhoBub = 0.0;     // saturated-liquid density at the bubble point
    double dblCpBub = 0.0;      // saturated-liquid specific heat at the bubble point
    double dblLambdaBub = 0.0;  // saturated-liquid thermal conductivity at the bubble point
    double dblMuBub = 0.0;      // saturated-liquid dynamic viscosity at the bubble point
    double dblHBub = 0.0;       // saturated-liquid enthalpy at the bubble point
    double dblSigmaBub = 0.0;   // surface tension at the bubble point
    double dblPdewCond = 0.0;   // condensing dew pressure
    double dblPGasIn = 0.0;     // pressure of the superheated vapour at the inlet
    double dblPdew = 0.0;       // evaporating dew pressure
    double dblXin = 0.0;        // inlet vapour quality at the dew pressure
    double dblPin = 0.0;        // refrigerant pressure at the evaporator inlet
    double dblHLiqRef =
        0.0;              // saturated-liquid enthalpy at the saturation pressure of the reference temperature
    double dblTin = 0.0;  // refrigerant temperature at the evaporator inlet, at dblPin
    double dblXinP = 0.0;    // inlet vapour quality at dblPin
    double dblHin = 0.0;     // refrigerant enthalpy at the evaporator inlet
    double dblTInlet = 0.0;  // inlet temperature (evaporation: at the dew pressure and dblXin; condensing and
                             // desuperheating: of the gas entering; single phase: of the fluid entering)
    double dblPOutlet = 0.0;       // refrigerant pressure at the outlet
    double dblTOutlet = 0.0;       // refrigerant temperature at the outlet
    double dblRhoVapIn = 0.0;      // vapour density of the inlet state
    double dblMuVapIn = 0.0;       // vapour dynamic viscosity of the inlet state
    double dblCpVapIn = 0.0;       // vapour specific heat of the inlet state
    double dblLambdaVapIn = 0.0;   // vapour thermal conductivity of the inlet state
    double dblHVapIn = 0.0;        // vapour enthalpy of the inlet state
    double dblRhoLiqIn = 0.0;      // liquid density of the two-phase inlet state
    double dblMuLiqIn = 0.0;       // liquid dynamic viscosity of the two-phase inlet state
    double dblCpLiqIn = 0.0;       // liquid specific heat of the two-phase inlet state
    double dblLambdaLiqIn = 0.0;   // liquid thermal conductivity of the two-phase inlet state
    double dblSigmaLiqIn = 0.0;    // surface tension of the two-phase inlet state
    double dblRhoGas1 = 0.0;       // superheated-vapour density, first superheated state
    double dblMuGas1 = 0.0;        // superheated-vapour dynamic viscosity, first state
    double dblCpGas1 = 0.0;        // superheated-vapour specific heat, first state
    double dblLambdaGas1 = 0.0;    // superheated-vapour thermal conductivity, first state
    double dblHGas1 = 0.0;         // superheated-vapour enthalpy, first state
    double dblRhoGas2 = 0.0;       // superheated-vapour density, second superheated state
    double dblMuGas2 = 0.0;        // superheated-vapour dynamic viscosity, second state
    double dblCpGas2 = 0.0;        // superheated-vapour specific heat, second state
    double dblLambdaGas2 = 0.0;    // superheated-vapour thermal conductivity, second state
    double dblHGas2 = 0.0;         // superheated-vapour enthalpy, second state
    double dblTBubOut = 0.0;       // bubble temperature at the condenser outlet pressure
    double dblRhoBubOut = 0.0;     // saturated-liquid density at the outlet pressure
    double dblCpBubOut = 0.0;      // saturated-liquid specific heat at the outlet pressure
    double dblLambdaBubOut = 0.0;  // saturated-liquid thermal conductivity at the outlet pressure
    double dblMuBubOut = 0.0;      // saturated-liquid dynamic viscosity at the outlet pressure
    double dblHBubOut = 0.0;       // saturated-liquid enthalpy at the outlet pressure
    double dblSigmaBubOut = 0.0;   // surface tension at the outlet pressure
    double dblTSubc = 0.0;         // subcooled-liquid temperature
    double dblRhoSubc = 0.0;       // subcooled-liquid density
    double dblCpSubc = 0.0;        // subcooled-liquid specific heat
    double dblLambdaSubc = 0.0;    // subcooled-liquid thermal conductivity
    double dblMuSubc = 0.0;        // subcooled-liquid dynamic viscosity
    double dblHSubc = 0.0;         // subcooled-liquid enthalpy
    double dblSigmaSubc = 0.0;     // subcooled-liquid surface tension
    double dblDH = 0.0;  // enthalpy difference: latent heat dblHDew − dblHBub (R F C), inlet minus outlet
                         // gas enthalpy (D)
    double dblRhoLiq = 0.0;     // single-phase fluid density (asked with quality 0)
    double dblMuLiq = 0.0;      // single-phase fluid dynamic viscosity (quality 0)
    double dblCpLiq = 0.0;      // single-phase fluid specific heat (quality 0)
    double dblLambdaLiq = 0.0;  // single-phase fluid thermal conductivity (quality 0)
    double dblRhoVap = 0.0;     // single-phase fluid density (asked with quality 1)
    double dblMuVap = 0.0;      // single-phase fluid dynamic viscosity (quality 1)
    double dblCpVap = 0.0;      // single-phase fluid specific heat (quality 1)
    double dblLambdaVap = 0.0;  // single-phase fluid thermal conductivity (quality 1)
};

// The module's record, kept between ratings of one thread.
extern thread_local tRefPhysProps gtRefPhysProps;

// The routines that can fill the module's record.  Each successful fill of gtRefPhysProps notes
// which routine filled it from which arguments (the fluid code and the property source
// included); a failed fill, or a fill of another record, leaves the note alone or clears it.
enum class RefPropsFiller { None, Evaporating, Flooded, Condensing, Desuperheating, SinglePhase, UserFluid };

// True when the module's record was last filled by `filler` for fluid `lngCode` from exactly
// these arguments (and the same choice between the library and the built-in routines): a rating
// asked to reuse the record may then take it; otherwise it computes it again.
bool RefPhysPropsFrom(RefPropsFiller filler, int32_t lngCode, std::initializer_list<double> args);

// Notes a fill of the module's record made outside the routines below (the user-defined fluid of
// a rating, keyed on its property values).
void NoteRefPhysPropsFill(RefPropsFiller filler, int32_t lngCode, std::initializer_list<double> args);

// The routines that fill the record.  Each clears lngErr, reports a failure through the status
// pair under its own name and leaves the record partly written; a blocking W5830 (a condensing
// temperature at or above the critical temperature) restarts sErrMsg.  iCase 1 computes the full set;
// any other iCase updates only the fields that follow the dew temperature and the inlet and
// outlet states, and relies on the rest still holding an earlier full call's values.  Pressure
// differences are in Pa; 0 or less means none.

// Whether the saturated liquid's and vapour's enthalpies of refrigerant `lngCode` under P are held as
// the records ask them (from the library, or from the built-in routines where the module takes
// those).  Nothing is raised or reported.
bool SaturatedEnthalpiesHeld(double P, int16_t side, int32_t lngCode);

// Refrigerant evaporating inside the tubes (library side 2): dew and bubble points, the
// two-phase inlet (dblXi < 0: the quality follows from the liquid entering the valve at
// dblTCbub - dblDTsubc), the superheated outlet.
void CalculateRPP(double dblTdew, double dblDTsuph, double dblTCbub, double dblDTsubc, double dblXi,
                  double dblDPvap, double dblDPsuph, tRefPhysProps& tRef, int32_t& lngErr,
                  std::string& sErrMsg, int16_t iCase);
// The same for a flooded evaporator (library side 1), without the superheated states; the
// two-phase inlet properties are asked one by one.
void CalculateRPP_Flood(double dblTdew, double dblDTsuph, double dblTCbub, double dblDTsubc, double dblXi,
                        double dblDPvap, double dblDPsuph, tRefPhysProps& tRef, int32_t& lngErr,
                        std::string& sErrMsg, int16_t iCase);
// Inlet quality of a flooded evaporator fed with liquid at dblTc - dblDTsubc (library side 1);
// 0 after a failure.
double Get_Xi_Theo_EF(double dblTdew, double dblTc, double dblDTsubc, int32_t& lngErr, std::string& sErrMsg);

// Refrigerant condensing inside the tubes (library side 2): superheated vapour entering, dew
// and bubble points, saturated liquid at the outlet pressure, subcooled liquid.  A full call
// (iCase 1) asks `beforeStates`, when given, after the test of the critical temperature and before
// the first saturation state: a rating's own checks of the dew temperature, which block (false,
// the status pair set by them) before the library is asked for a state it may not hold.
void CalculateRPP_CO(double dblTdew, double dblDTsuph, double dblDTsubc, double dblPmax, double dblDPsuph,
                     double dblDPcon, tRefPhysProps& tRef, int32_t& lngErr, std::string& sErrMsg,
                     int16_t iCase, const std::function<bool()>& beforeStates = {});
// Superheated vapour cooled inside the tubes without condensing (library side 2).  A gas outlet at
// or below the dew temperature of the inlet pressure blocks with W5607, then a gas inlet there with
// W5600 (calc::BlockGasOutletAtDew, calc::BlockGasInletAtDew), before any vapour state is asked for.
void CalculateRPP_DESUP(double dblTGasIn, double dblTGasOut, double dblPGas, double dblDPgas,
                        tRefPhysProps& tRef, int32_t& lngErr, std::string& sErrMsg, int16_t iCase);
// A single-phase fluid on side iSide at the mean of its inlet and outlet temperatures; the
// user-defined fluid (code 9999) is left to the caller.
void CalculateRPP_MONOPHASE(double dblT1, double dblT2, tRefPhysProps& tRef, int32_t& lngErr,
                            std::string& sErrMsg, int16_t iSide);

}  // namespace meridel
