// The export of the tube-side pressure drops: every point of every row, 42 fields a line.
#include "basic/format_shown.h"
#include "basic/number_text.h"
#include "basic/replace_file.h"
#include "frame/number_format.h"
#include "tools/brine_dp.h"

namespace tools {

namespace {

constexpr const char* kLineEnd = "\r\n";

// A number with the pattern, or the one its magnitude chooses when the pattern is empty.
std::string Number(float value, const std::string& pattern) {
    // The magnitude is that of the value passed in, after the caller's unit conversion. Columns
    // such as the friction factor or the surface ratio pass an empty pattern and so get decimals
    // that suit each value.
    return basic::FormatShown(value, pattern.empty() ? frame::MagnitudePattern(value) : pattern);
}

// The field order here is the column order of both header lines in PressureDropText, so a field
// added or moved needs the same change in the names and the units. The row's curve is repeated on
// each of its point lines, as A, B, C and then R2, which sngCurve holds first.
std::string PointLine(const tDPModelRow& row, size_t p) {
    // The caller bounds p by points(), which counts lngPointErr, so sngPointValues must hold at
    // least as many entries.
    const tDPPoint& k = row.sngPointValues[p];
    // SI values become the units of the header: a flow of 0.01 m3/s is written as 36.000 m3/h, a
    // drop of 25000 Pa as 25.000 kPa and a diameter of 0.016 m as 16.000 mm.
    const std::vector<std::string> fields = {
        row.sBrine,
        Number(row.sngTemperature, "0.00"),
        Number(row.sngDensity, "0.00"),
        Number(row.sngViscosity, "0.00"),
        row.sSeries,
        row.sModel,
        row.sConfiguration,
        Number(k[dp::kFlow] * 3600, "0.000"),
        Number(k[dp::kTubeVelocity], "0.000"),
        Number(k[dp::kTubeReynolds], "0"),
        Number(k[dp::kFriction], ""),
        Number(k[dp::kCorrection], "0.0000"),
        Number(k[dp::kTotalDrop] / 1000, "0.000"),
        Number(k[dp::kInletDrop] / 1000, "0.000"),
        Number(k[dp::kOutletDrop] / 1000, "0.000"),
        Number(k[dp::kDistributedDrop] / 1000, "0.000"),
        Number(k[dp::kConcentratedDrop] / 1000, "0.000"),
        Number(k[dp::kBendDrop] / 1000, "0.000"),
        Number(k[dp::kNozzleShare], "0.00"),
        Number(k[dp::kDistributedShare], "0.00"),
        Number(k[dp::kConcentratedShare], "0.00"),
        Number(k[dp::kInletVelocity], "0.000"),
        Number(k[dp::kInletReynolds], "0"),
        Number(k[dp::kOutletVelocity], "0.000"),
        Number(k[dp::kOutletReynolds], "0"),
        Number(k[dp::kPasses], "0.0"),
        Number(k[dp::kTubes], "0.0"),
        Number(k[dp::kTubeLength] * 1000, "0.0"),
        Number(k[dp::kSurfaceRatio], ""),
        Number(k[dp::kTubeId], ""),
        row.sTubeMaterial,
        Number(k[dp::kInnerDiameter] * 1000, "0.000"),
        Number(k[dp::kFinHeight] * 1000, "0.000"),
        Number(k[dp::kRibStarts], ""),
        Number(k[dp::kHelixAngle], ""),
        Number(k[dp::kFrictionFactor], ""),
        Number(k[dp::kBendMultiplier], ""),
        std::to_string(row.lngPointErr[p]),
        basic::SingleText(row.sngCurve[1]),
        basic::SingleText(row.sngCurve[2]),
        basic::SingleText(row.sngCurve[3]),
        basic::SingleText(row.sngCurve[0]),
    };
    std::string line;
    // The comma goes before each field except the first, so a line ends without a trailing
    // separator.
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line + kLineEnd;
}

}  // namespace

std::string PressureDropText(const std::vector<tDPModelRow>& rows, bool velocityInput,
                             const frame::tPgmInfo& info) {
    std::string text = info.sPgmName + " " + info.sPgmVersion + " - " + info.sPgmDate + kLineEnd;
    // The std::string around the first literal lets + join the pieces; two bare literals cannot be
    // added.
    text += std::string(
                "BRINE,Temperature,Density,Viscosity,SERIES,MODEL,CFG,Flow rate,Velocity,Reynolds,"
                "Friction f,Corr f,") +
            "DPtot,DPnozzleIN,DPnozzleOUT,DPtubeD,DPtubeC,DPbends," +
            "Nozzle/DPtot,TubeD/DPtot,Conc/DPtot,VnozzleIN,REnozzleIN," +
            "VnozzleOUT,REnozzleOUT,NP,NT,LT,SRatio," +
            "ID_TUBE,MATERIAL,DIbase,Fin height,Nstart,Elicity,FFenh,Fbend,Err,A,B,C,RC" + kLineEnd;
    // The flag changes only the unit given for B, not a number, so it must be the choice the
    // curves were fitted with.
    text += std::string("-,°C,kg/m3,cP,-,-,-,m3/h,m/s,-,-,-,") + "kPa,kPa,kPa,kPa,kPa,kPa," + "%,%,%,m/s,-," +
            "m/s,-,-,-,mm,-," + "-,-,mm,mm,-,°deg,-,-,-,-," +
            (velocityInput ? "DP/(m/s),-,-" : "DP/(m3/h),-,-") + kLineEnd;
    // A row without points adds no line, and without rows the text is the three headers alone.
    for (const tDPModelRow& row : rows)
        for (size_t p = 0; p < row.points(); ++p) text += PointLine(row, p);
    return text;
}

void ExportPressureDrops(const std::string& path, const std::vector<tDPModelRow>& rows, bool velocityInput,
                         const frame::tPgmInfo& info) {
    // The whole text is built before the replacement starts, so a failure while formatting leaves
    // the path untouched.
    basic::ReplaceFile(path, PressureDropText(rows, velocityInput, info));
}

}  // namespace tools
