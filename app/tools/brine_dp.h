// The tube-side pressure drop of condenser models over a list of velocities or flow rates: the
// point list, one CalculateDPTUBE call per point and model, the row kept per model with its
// quadratic curve DP = A + B X + C X^2, and the readable message of each point.  No widget: the
// window hands its inputs in one record and shows the rows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "calc/fluid_selection.h"
#include "database/product_database.h"
#include "frame/types.h"
#include "rating/notice.h"

namespace tools {

// Quantities of a point, all in the module's SI units.
namespace dp {
inline constexpr size_t kFlow = 0;          // m3/s
inline constexpr size_t kTubeVelocity = 1;  // m/s
inline constexpr size_t kTubeReynolds = 2;
inline constexpr size_t kFriction = 3;
inline constexpr size_t kInletVelocity = 4;  // m/s
inline constexpr size_t kInletReynolds = 5;
inline constexpr size_t kOutletVelocity = 6;  // m/s
inline constexpr size_t kOutletReynolds = 7;
inline constexpr size_t kInletDrop = 8;           // Pa, corrected
inline constexpr size_t kOutletDrop = 9;          // Pa, corrected
inline constexpr size_t kDistributedDrop = 10;    // Pa, corrected
inline constexpr size_t kConcentratedDrop = 11;   // Pa, corrected
inline constexpr size_t kBendDrop = 12;           // Pa, corrected
inline constexpr size_t kTotalDrop = 13;          // Pa, as the module returns it
inline constexpr size_t kNozzleShare = 14;        // %
inline constexpr size_t kDistributedShare = 15;   // %
inline constexpr size_t kConcentratedShare = 16;  // %, concentrated and bends
inline constexpr size_t kPasses = 17;
inline constexpr size_t kTubes = 18;
inline constexpr size_t kTubeLength = 19;  // m
inline constexpr size_t kCorrection = 20;
inline constexpr size_t kSurfaceRatio = 21;
inline constexpr size_t kTubeId = 22;
inline constexpr size_t kInnerDiameter = 23;  // m
inline constexpr size_t kFinHeight = 24;      // m
inline constexpr size_t kRibStarts = 25;
inline constexpr size_t kHelixAngle = 26;      // degrees
inline constexpr size_t kFrictionFactor = 27;  // friction-factor multiplier
inline constexpr size_t kBendMultiplier = 28;
inline constexpr size_t kQuantities = 29;
}  // namespace dp

using tDPPoint = std::array<float, dp::kQuantities>;

// One calculated model.
struct tDPModelRow {
    std::string sBrine;
    float sngTemperature = 0;  // deg C; -999 for the user-defined fluid
    float sngDensity = 0;      // kg/m3
    float sngViscosity = 0;    // cP
    std::string sSeries;
    std::string sModel;
    std::array<float, 4> sngCurve{};  // R2, A, B, C
    std::vector<tDPPoint> sngPointValues;
    std::vector<int32_t> lngPointErr;
    std::vector<std::string> sPointErrMsg;
    std::vector<std::string> sPointMessages;
    frame::tConnections tConn;  // secondary-fluid members only
    std::string sConfiguration;
    std::string sTubeMaterial;

    size_t points() const { return lngPointErr.size(); }
};

// The modified-geometry boxes, in their own units: NT, LT mm, Di mm, nRibs, FH mm, helix angle,
// inlet and outlet nozzle mm, surface ratio, bend multiplier, friction-factor multiplier.
inline constexpr size_t kGeometryBoxes = 11;
using GeometryBoxes = std::array<float, kGeometryBoxes>;
// Their display patterns.
const std::array<const char*, kGeometryBoxes>& GeometryPatterns();

inline constexpr float kUserFluidTemperature = -999;

// Everything the calculation reads, as the window's boxes and lists give it.
struct BrineDPInputs {
    std::string brineText;               // the fluid list's text
    float fluidCode = 0;                 // the list entry's code (9999 user-defined, 10001 sea water)
    float moduleFluidCode = 0;           // the code the module takes (sea water as water, 1)
    std::optional<float> concentration;  // the concentration box, when it holds a value
    double temperature = 0;              // deg C, library fluid
    double density = 0;                  // kg/m3, user-defined fluid
    double viscosity = 0;                // cP, user-defined fluid
    bool velocityInput = true;           // X is the velocity (m/s), else the flow rate (m3/h)
    double min = 0;
    std::optional<double> max;
    double step = 0;
    std::string configuration;  // "1P", "2P", "4P"
    std::string tubeMaterial;
    std::string series;
    std::string model;  // "%" for every model of the series
    bool noCorrection = false;
    bool geometryFrame = false;  // one model in R&D mode: the boxes take part
    bool useModified = false;    // the boxes replace the record's values
    GeometryBoxes modified{};
    float bendMultiplier = 1.5f;  // the condenser calculation constant
    int16_t brineSide = 2;
};

struct BrineDPRun {
    std::vector<tDPModelRow> rows;
    // The record's geometry, for the boxes, when they took part without replacing it.
    std::optional<GeometryBoxes> recordGeometry;
    bool completed = false;  // every model walked
};

// The point list: n = (Max - Min) / Step as a 16-bit integer (halves to even; Overflow beyond),
// value i = i Step + Min; Min alone without Max.
std::vector<double> PointList(double min, std::optional<double> max, double step);

// The three shares (%) of the uncorrected drops: nozzles, distributed, concentrated and bends;
// 0 each when their sum is 0.
std::array<double, 3> DropShares(double nozzleIn, double nozzleOut, double distributed, double concentrated,
                                 double bend);

// The curve through the points whose status is 0: X the tube velocity (m/s) or the flow (m3/h),
// Y the total drop in kPa.  Under three such points, or when the fit fails (its message to the
// sink), all four values stay 0.
std::array<float, 4> CalculateDPcurve(bool velocityInput, const std::vector<tDPPoint>& values,
                                      const std::vector<int32_t>& statuses, const rating::NoticeSink& notify);

// The readable text of each point: "Error <n>", CR LF and the module text for a status other
// than 0 and 500000, else the texts of its warning records joined by "/".
void ComposePointMessages(tDPModelRow& row);

// Called around each module call (a benchmark's timer); both may be empty.
struct DPCallHooks {
    std::function<void()> beforeCall;
    std::function<void()> afterCall;
};

// The whole calculation: the fluid set in the module, the point list, the model records of the
// choice and one module call per point.  Messages go to the sink; a failure of the walk (a Null
// field, a failed call) keeps the rows finished before it and names the model and field.
// Run-time errors before the walk (the point list) raise.
BrineDPRun CalculatePressureDrops(const BrineDPInputs& in, const automation::Object& module,
                                  const frame::ProductDatabase& db, const rating::NoticeSink& notify,
                                  const DPCallHooks& hooks = {});

// The export file's text: three header lines and one line of 42 fields per point, CR LF, "."
// decimals.
std::string PressureDropText(const std::vector<tDPModelRow>& rows, bool velocityInput,
                             const frame::tPgmInfo& info);
// Writes it whole to the path (the old file stays on a failure, which raises).
void ExportPressureDrops(const std::string& path, const std::vector<tDPModelRow>& rows, bool velocityInput,
                         const frame::tPgmInfo& info);

}  // namespace tools
