// Rules of the product range that several rating windows apply.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

// Category of the refrigerant side under the pressure-equipment rules from PS (bar above
// atmosphere) times V / sngVolumeDivisor (litres): "PedExempt", "I", "II", "III" or "IV", every
// limit belonging to the lower class; the fluid group from the saved query GetPEDFluid1.  A
// failure shows its box (routine "GetPEDcategory") and gives "".
std::string GetPEDcategory(double volume, float fluidCode, double designPressure, float sngVolumeDivisor);

// The same for the models of one run and one fluid: the fluid group is read once, by the first
// model that needs it.
class PEDCategories {
  public:
    explicit PEDCategories(float fluidCode) : fluidCode_(fluidCode) {}
    std::string of(double volume, double designPressure, float sngVolumeDivisor);

  private:
    float fluidCode_;
    int group_ = 0;  // 0 not read yet, 1 or 2
};

// False for the refrigerants 48 and 5138 with copper ("CU") or copper-nickel ("CU/NI") tubes.
bool IsTubeMaterialAllowed(const std::string& sTubeMaterial, float sngRefrigerantCode);

// Every "_" of the model replaced by the passes designation of the series ("YS": 1 to 4,
// others: S, D, T, Q; empty passes as 1; other numbers remove the "_").  A pass text that is not
// a number raises type mismatch.
std::string ResolveModelName(const std::string& sSeries, const std::string& sModel,
                             const std::string& sPasses);

// Fouling advice when the secondary-fluid outlet temperature box (index 4) is left: the normal
// factor when the outlet falls below the limit while the high-temperature factor stands; the
// high factor, with a message, when the outlet reaches the limit with a smaller factor.
bool CheckFoulingFactorTemp(int16_t iBox, const std::string& sOutletTemperature, float sngShownFouling,
                            float sngTemperatureLimit, float sngFoulingNormal, float sngFoulingHigh,
                            float& sngFoulingOut);
// Fouling advice on the choice of secondary fluid: sea water (10001) below the sea-water factor
// gets that factor with a message; another fluid above the normal factor only gets a message.
bool CheckSeaWaterFouling(float sngBrineCode, float sngFouling, float sngFoulingNormal, float sngFoulingSea,
                          float& sngFoulingOut);

// Fluid codes of the oil lists; an index outside the list raises subscript error 9.
float GetOilCode_HFO(int16_t iIndex);
float GetOilCode_ThermalOil(int16_t iIndex);

}  // namespace frame
