// Record types shared by every window and report of the program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/unit_conversion.h"

namespace frame {

// Program name, version and release date of the release file.
struct tPgmInfo {
    std::string sPgmName;
    std::string sPgmVersion;
    std::string sPgmDate;
};

// One entry of a fluid list, in file order.
struct tFluidEntry {
    std::string sName;
    float sngCode = 0;  // 9999 the user-defined secondary fluid, 10001 sea water
    int16_t iConcType = 0;
    float sngConcMin = 0;
    float sngConcMax = 0;
};

// One unit system offered in the units menu; its code is also its column of the units table.
struct tUnitSystem {
    std::string sName;
    int16_t iCode = 0;
};

// One cell of the units table.
struct tUnitString {
    std::string sLabel;
    float sngFactor = 0;
    std::string sFormat;  // empty: automatic choice by magnitude
};

// The user's company lines at the top of a report, in file order.
struct tPrintoutHeader {
    std::string sCompany;
    std::string sAddress;
    std::string sZip;
    std::string sCity;
    std::string sCountry;
    std::string sName;
    std::string sPhone;
    std::string sFax;
    std::string sEMail;
};

// A user-defined secondary fluid, values in the calculation modules' units.
struct tOtherFluidData {
    std::string sName;
    bool boOK = false;  // the window uses the record only when True
    float sngDensity = 0;
    float sngSpHeat = 0;
    float sngThCond = 0;
    float sngViscosity = 0;
    float sngFPoint = 0;  // -1000: not given
};

// Connections of a model: texts as the data sheets print them, diameters in the model record's unit.
struct tConnections {
    std::string sRefInText;
    float sngRefIn = 0;
    float sngFloodSize1 = 0;
    float sngFloodSize2 = 0;
    float sngFloodSize3 = 0;
    float sngFloodSize4 = 0;
    std::string sRefOutText;
    float sngRefOut = 0;
    float sngFloodSize5 = 0;
    float sngFloodSize6 = 0;
    std::string sBrineInText;
    float sngBrineIn = 0;
    std::string sBrineOutText;
    float sngBrineOut = 0;
};

// One rated model: what the module returned, the catalogue data to show and print it, warnings
// and status.  A plain value, copied whole (for example into the print snapshot).
struct tResultRecord {
    int16_t iStatus = 0;  // -1 nothing customers see, 0 customer warning, 1 blocked, 2 stop/error
    std::string sSeries;
    std::string sModel;
    std::string sNC;
    std::string sMargin;
    std::string sMargin2;
    std::string sTubeMaterial;
    int16_t iApplicationCode = 0;
    std::string sRefrigerant;
    std::string sBrine;
    tOtherFluidData tOtherFluid;
    std::string sOptions;
    float sngDEXT = 0;
    float sngLength = 0;
    float sngVolumeR = 0;
    float sngReserveR = 0;
    float sngVolumeB = 0;
    std::vector<float> sngResults;
    int32_t lngErrCode = 0;
    std::string sErrText;
    std::vector<std::string> sWarnings;
    tConnections tConn;
    std::string sConfiguration;
    std::string sVersion;
    std::string sDesignLetter;
    std::string sStdMarker;
    std::string sModelSuffix;
    std::vector<float> sngCatalogueValues;
    std::vector<std::string> sNotes;
    std::string sCustomerName;
    std::string sCustomerReference;
    bool boMarginValid = false;
    std::string sPEDCategory;
    std::string sASME;
    // Read by the oil-heater data sheet; no window writes them.  The design conditions start
    // unset, so that a sheet never states a design the exchanger was not given.
    std::string sDrawingNumber;
    std::string sInspection;
    float sngShellDesignPressure = kUnsetValue;     // barg
    float sngShellDesignTemperature = kUnsetValue;  // degrees C
    float sngTubeDesignPressure = kUnsetValue;      // barg
    float sngTubeDesignTemperature = kUnsetValue;   // degrees C
};

// Number of physical quantities of the units table (codes 0 to 46).
inline constexpr int kQuantityCount = 47;

// The units table: columns -1 (the calculation modules' units) to the last unit system, each
// with one cell per quantity code.
class tUnitStringTable {
  public:
    void resize(int lastColumn) { columns_.assign(static_cast<size_t>(lastColumn + 2), {}); }
    int lastColumn() const { return static_cast<int>(columns_.size()) - 2; }
    bool empty() const { return columns_.empty(); }
    bool has(int column, int quantity) const {
        return column >= -1 && column <= lastColumn() && quantity >= 0 && quantity < kQuantityCount;
    }
    // Raises subscript error 9 for a cell outside the table.
    tUnitString& at(int column, int quantity);
    const tUnitString& at(int column, int quantity) const;

  private:
    std::vector<std::array<tUnitString, kQuantityCount>> columns_;
};

}  // namespace frame
