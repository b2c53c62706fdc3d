// Quantity codes: the row of the units table a physical value belongs to.  Text boxes and their
// unit labels carry the code in their tag, result-list columns in theirs, warning items as their
// kind.  Codes that stand only for the value of a few warnings or one report entry keep their
// number in the name.
#pragma once

#include <cstdint>

namespace frame {

enum Quantity : int16_t {
    kTemperatureDifference = 0,
    kTemperature = 1,
    kDensity = 2,
    kSpecificHeat = 3,
    kThermalConductivity = 4,
    kDynamicViscosity = 5,
    kMassFlowRate = 6,
    kSurface = 9,
    kHeatTransferCoefficient = 10,
    kLength = 11,
    kQuantity14 = 14,  // W5509, W5530: a length
    kVelocity = 16,
    kPressure = 17,
    kPureNumber = 18,
    kSpecificEnthalpy = 19,
    kFoulingFactor = 22,
    kQuantity24 = 24,  // W5601: a volume flow
    kPercentage = 25,
    kMolarMass = 27,
    kSurfaceTension = 28,
    kPressureDrop = 30,
    kQuantity33 = 33,  // the evaporator result column "HF": a heat flux
    kRefrigerantVolume = 34,
    kQuantity36 = 36,  // the secondary-fluid pressure drop of the data sheets
    kQuantity37 = 37,  // W0020, W0025, W0554: an angle
    kMassFlux = 39,
    kVolumeFlowRate = 40,
    kCapacity = 41,
    kSecondaryVolume = 42,
    kVapourQuality = 44,
    kQuantity45 = 45,  // RefEntr, W0705, W5707: a pure number
    kQuantity46 = 46,  // W5578, W5579: a heat flux
};

}  // namespace frame
