/*
 * Computes the pressure drops of each model the database query finds, over a list of flows or tube
 * velocities. CalculatePressureDrops puts the fluid into the calculation module first, since every
 * later point relies on it, then lists the points, queries the records and walks them one by one.
 * For each point the walk gathers record fields or typed replacements, calls the module and keeps
 * its status, message and values; from these come the model's fitted curve and message texts.
 * Values the module has not set carry the unset marker, which has to be tested before any
 * arithmetic.
 */
#include "tools/brine_dp.h"

#include "basic/checked.h"
#include "basic/number_text.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/condenser_queries.h"
#include "condenser/model_inputs.h"
#include "database/record_fields.h"
#include "frame/least_squares.h"
#include "frame/message.h"
#include "frame/module_clients.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "tools/property_calcs.h"

namespace tools {

namespace {

constexpr double kUnsetValue = calc::kUnset;  // the marker widened, as the module compares it
// The one status other than 0 whose message ComposePointMessages still reads as a warning list
// instead of showing it as an error.
constexpr int32_t kBlockingStatus = 500000;

// The limit is half the marker instead of the marker itself, so that a marker slightly changed by
// rounding still counts as unset.
bool IsUnset(double value) {
    return value <= kUnsetValue / 2;
}

// Without a sink the text is dropped and the calculation takes the same course.
void Warn(const rating::NoticeSink& notify, const std::string& text, const std::string& routine = {}) {
    if (notify) notify({0, text, "Warning!", routine});
}

// The geometry of one model as the module takes it, record values or their replacements.
struct Geometry {
    // Lengths are kept in metres, while the boxes of the geometry frame hold millimetres: a
    // diameter of 0.016 is 16 in its box.
    double tubes = 0, length = 0, diameter = 0, ribStarts = 0, finHeight = 0, helix = 0;
    double nozzleIn = 0, nozzleOut = 0, surfaceRatio = 0, bend = 0, friction = 0;

    // The position of a value is its only name: replaceBy and GeometryPatterns use the same order,
    // so a change here has to be made in all three.
    GeometryBoxes boxes() const {
        return {static_cast<float>(tubes),
                static_cast<float>(length * 1000),
                static_cast<float>(diameter * 1000),
                static_cast<float>(ribStarts),
                static_cast<float>(finHeight * 1000),
                static_cast<float>(helix),
                static_cast<float>(nozzleIn * 1000),
                static_cast<float>(nozzleOut * 1000),
                static_cast<float>(surfaceRatio),
                static_cast<float>(bend),
                static_cast<float>(friction)};
    }
    void replaceBy(const GeometryBoxes& b) {
        // Each box is a 32-bit value; millimetres become metres in 32 bits as well.
        const auto metres = [](float mm) { return static_cast<double>(mm / 1000.0f); };
        tubes = b[0];
        length = metres(b[1]);
        diameter = metres(b[2]);
        ribStarts = b[3];
        finHeight = metres(b[4]);
        helix = b[5];
        nozzleIn = metres(b[6]);
        nozzleOut = metres(b[7]);
        surfaceRatio = b[8];
        bend = b[9];
        friction = b[10];
    }
};

// Reads the fields of the current record and remembers the one being read, so that a failure
// can name it.
class RecordReader {
  public:
    // Only a reference is kept, so the record set must outlive the reader; one reader serves all
    // models because it reads whichever record is current.
    explicit RecordReader(const frame::RecordSet& rs) : rs_(rs) {}
    double number(const char* field) {
        // The name is set before the read and cleared after it, so it survives only when the read
        // throws, and the handler in CalculatePressureDrops can then report it.
        field_ = field;
        const double value = frame::Field(rs_, field);
        field_.clear();
        return value;
    }
    std::string text(const char* field) {
        field_ = field;
        std::string value = frame::FieldText(rs_, field);
        field_.clear();
        return value;
    }
    const std::string& field() const { return field_; }

  private:
    const frame::RecordSet& rs_;
    std::string field_;
};

// The fluid of the points and the fluid fields of the rows.
struct Fluid {
    // What stays unset here reaches the module as the marker: the temperature of a user-defined
    // fluid, the density and viscosity of a library fluid.
    double temperature = kUnsetValue, density = kUnsetValue, viscosity = kUnsetValue;
    float rowDensity = 0, rowViscosity = 0;  // kg/m3 and cP, as a row shows them
};

// The fluid in the module (library fluid, its density and viscosity at the temperature asked once
// for every row) or the typed properties (user-defined fluid); false when the module refused the
// fluid or its properties (the message shown): a temperature the library holds no properties of
// the fluid at is refused as the rating windows refuse it, before any point.
bool SetThermalInputData(const BrineDPInputs& in, const automation::Object& module, Fluid& fluid,
                         const rating::NoticeSink& notify) {
    if (in.fluidCode == calc::kUserFluid) {
        fluid.density = in.density;
        // The typed viscosity is in cP and the module's value a thousandth of it (1.5 becomes
        // 0.0015); the row keeps the typed figure.
        fluid.viscosity = in.viscosity / 1000;
        fluid.rowDensity = static_cast<float>(in.density);
        fluid.rowViscosity = static_cast<float>(in.viscosity);
        return true;
    }
    // A fluid without a concentration is passed with the unset marker in its place.
    const float concentration = in.concentration ? *in.concentration : calc::kUnset;
    int16_t side = in.brineSide;
    int32_t lngErr = 0;
    std::string message;
    const frame::FolquinClient folquin(module);
    folquin.SetFluid_CAS(in.moduleFluidCode, concentration, side, lngErr, message);
    if (frame::CheckCalcError(lngErr, message, false)) {
        if (notify) notify({1, frame::CalcErrorPrompt(lngErr, message), "Warning!", {}});
        return false;
    }
    const float temperature = static_cast<float>(in.temperature);
    std::vector<float> results;
    folquin.CalculateBrineProperties(temperature, results, lngErr, message);
    if (BrineTemperatureRefused(lngErr)) {
        const std::string refusal =
            SecondaryFluidTemperatureRefusal(folquin, "temperature", temperature, frame::kSIUnits);
        // An empty refusal text does not end the matter: the status then goes on to the general
        // check below.
        if (!refusal.empty()) {
            if (notify) notify({0, refusal, "Warning!", {}});
            return false;
        }
    }
    if (frame::CheckCalcError(lngErr, message, false)) {
        if (notify) notify({1, frame::CalcErrorPrompt(lngErr, message), "Warning!", {}});
        return false;
    }
    // Only the temperature goes into the points; the density and viscosity read here serve the
    // rows alone.
    fluid.temperature = in.temperature;
    fluid.rowDensity = results.at(0);
    fluid.rowViscosity = results.at(3) * 1000;
    return true;
}

// The four fluid fields of a row.
void SetRowBrineData(const BrineDPInputs& in, const Fluid& fluid, tDPModelRow& row) {
    row.sBrine = in.brineText;
    row.sngDensity = fluid.rowDensity;
    row.sngViscosity = fluid.rowViscosity;
    if (in.fluidCode == calc::kUserFluid) {
        // A user-defined fluid has no temperature of its own, so the row carries a fixed value in
        // its place, and no concentration is added to the name.
        row.sngTemperature = kUserFluidTemperature;
        return;
    }
    if (in.concentration) row.sBrine += " " + basic::SingleText(*in.concentration);
    row.sngTemperature = static_cast<float>(in.temperature);
}

// The module's outputs of one point, unset before the call.
struct Outputs {
    std::array<double, 13> v;
    // Filling with the marker first lets an output the module leaves untouched be told from a real
    // zero.
    Outputs() { v.fill(kUnsetValue); }
};

// Turns the module's 13 outputs into a point: 0 to 6 are copied, 7 to 11 are the single drops and
// take the correction factor, 12 is the total and is copied as it comes. The loops rely on the dp
// indexes of each group being consecutive and in the module's order.
tDPPoint PointValues(double flow, const Outputs& out, double factor, double passes, const Geometry& geo,
                     double tubeId) {
    tDPPoint p{};
    const auto f = [](double x) { return static_cast<float>(x); };
    // The marker is tested before the multiplication: times a factor of 0.4 it would pass the
    // half-marker limit and look like a real drop.
    const auto corrected = [&](double x) { return IsUnset(x) ? f(kUnsetValue) : f(factor * x); };
    p[dp::kFlow] = f(flow);
    for (size_t k = 0; k < 7; ++k) p[dp::kTubeVelocity + k] = f(out.v[k]);
    for (size_t k = 0; k < 5; ++k) p[dp::kInletDrop + k] = corrected(out.v[7 + k]);
    p[dp::kTotalDrop] = f(out.v[12]);
    // One missing drop would distort the sum behind all three shares, so they are given only when
    // all five are set. The uncorrected drops serve as well as the corrected ones, since a common
    // factor cancels out.
    const bool dropsSet = !IsUnset(out.v[7]) && !IsUnset(out.v[8]) && !IsUnset(out.v[9]) &&
                          !IsUnset(out.v[10]) && !IsUnset(out.v[11]);
    if (dropsSet) {
        const auto shares = DropShares(out.v[7], out.v[8], out.v[9], out.v[10], out.v[11]);
        for (size_t k = 0; k < 3; ++k) p[dp::kNozzleShare + k] = f(shares[k]);
    } else {
        for (size_t k = 0; k < 3; ++k) p[dp::kNozzleShare + k] = f(kUnsetValue);
    }
    p[dp::kPasses] = f(passes);
    p[dp::kTubes] = f(geo.tubes);
    p[dp::kTubeLength] = f(geo.length);
    p[dp::kCorrection] = f(factor);
    p[dp::kSurfaceRatio] = f(geo.surfaceRatio);
    p[dp::kTubeId] = f(tubeId);
    p[dp::kInnerDiameter] = f(geo.diameter);
    p[dp::kFinHeight] = f(geo.finHeight);
    p[dp::kRibStarts] = f(geo.ribStarts);
    p[dp::kHelixAngle] = f(geo.helix);
    p[dp::kFrictionFactor] = f(geo.friction);
    p[dp::kBendMultiplier] = f(geo.bend);
    return p;
}

// One model: every point on the current record.
tDPModelRow WalkModel(const BrineDPInputs& in, const automation::Object& module, RecordReader& read,
                      const Fluid& fluid, const std::vector<double>& list, BrineDPRun& run,
                      const rating::NoticeSink& notify, const DPCallHooks& hooks) {
    const frame::FolquinClient folquin(module);
    tDPModelRow row;
    Geometry geo;
    double passes = 0;
    // The record does not move during this loop, so each point reads the same fields; after it,
    // geo still holds the last point's geometry, which the nozzle sizes of the row are taken from.
    for (size_t i = 0; i < list.size(); ++i) {
        geo.finHeight = read.number("FinHI");
        geo.diameter = read.number("DIbase");
        geo.ribStarts = read.number("NSTART");
        geo.helix = read.number("Alfa");
        geo.tubes = read.number("NTUBES");
        passes = read.number("NPASSES");
        geo.length = read.number("LTUBE");
        geo.nozzleIn = read.number("BRINEIN");
        geo.nozzleOut = read.number("BRINEOUT");
        geo.surfaceRatio = read.number("sRatio");
        geo.bend = in.bendMultiplier;
        double flagDPI = read.number("FlagDPI");
        double disposition = read.number("TubeDisposition");
        const double pitch = read.number("TubePitch");
        double diOverPitch = basic::Div(geo.diameter, pitch);
        geo.friction = read.number("FFenh");
        double factor = 1;
        if (!in.noCorrection) {
            const double common = read.number("CommCorrDP");
            // A common correction that is not above 0 counts as 1: 0 with a CorrDP of 1.1 gives
            // 1.1, while 1.2 with 1.1 gives 1.32.
            factor = (common > 0 ? common : 1) * read.number("CorrDP");
        }
        // The typed geometry counts only with the frame in use. Otherwise the record's own values
        // are handed back for the boxes, and with several models those of the last one walked
        // remain.
        if (in.geometryFrame) {
            if (in.useModified) {
                geo.replaceBy(in.modified);
            } else {
                run.recordGeometry = geo.boxes();
            }
        }
        double flow = 0;
        if (in.velocityInput) {
            // A typed velocity becomes a flow through the diameter and tubes in geo, so the
            // replacement above has to come first.
            flow = condenser::CalculateFlowArea(static_cast<float>(list[i]), static_cast<float>(geo.diameter),
                                                static_cast<float>(geo.tubes), static_cast<float>(passes));
        } else {
            // The list holds flow per hour and the module takes it per second: 36 becomes 0.01.
            flow = list[i] / 3600;
        }
        // The module knows these values by position alone, so their order must not change.
        std::array<double, 20> point = {flow,          geo.tubes,        passes,        fluid.temperature,
                                        disposition,   flagDPI,          geo.diameter,  geo.ribStarts,
                                        geo.finHeight, geo.helix,        geo.length,    diOverPitch,
                                        geo.nozzleIn,  geo.nozzleOut,    fluid.density, fluid.viscosity,
                                        geo.friction,  geo.surfaceRatio, geo.bend,      factor};
        Outputs out;
        int32_t lngErr = 0;
        std::string sErrMsg;
        if (hooks.beforeCall) hooks.beforeCall();
        folquin.CalculateDPTUBE(point, out.v, lngErr, sErrMsg);
        if (hooks.afterCall) hooks.afterCall();
        frame::RemoveDuplicateItems(sErrMsg);
        // A failed point is kept too, so that the three lists stay equally long and index i means
        // the same point in the curve and the messages.
        row.lngPointErr.push_back(lngErr);
        row.sPointErrMsg.push_back(sErrMsg);
        row.sngPointValues.push_back(PointValues(flow, out, factor, passes, geo, read.number("ID_TUBE")));
    }
    row.sngCurve = CalculateDPcurve(in.velocityInput, row.sngPointValues, row.lngPointErr, notify);
    row.sTubeMaterial = in.tubeMaterial;
    SetRowBrineData(in, fluid, row);
    row.sModel = read.text("Model");
    row.sSeries = read.text("Series");
    row.sConfiguration = in.configuration;
    // These sizes follow a typed replacement, whereas the two connection texts below always come
    // from the record.
    row.tConn.sngBrineIn = static_cast<float>(geo.nozzleIn);
    row.tConn.sngBrineOut = static_cast<float>(geo.nozzleOut);
    row.tConn.sBrineInText = read.text("BRINEIN_String");
    row.tConn.sBrineOutText = read.text("BRINEOUT_String");
    ComposePointMessages(row);
    return row;
}

}  // namespace

const std::array<const char*, kGeometryBoxes>& GeometryPatterns() {
    // In the order of Geometry::boxes(): the length in box 1 shows whole millimetres, the diameter
    // in box 2 two decimals.
    static const std::array<const char*, kGeometryBoxes> patterns = {
        "0", "0", "0.00", "0.0", "0.00", "0.0", "0.00", "0.00", "0.00", "0.00", "0.00"};
    return patterns;
}

// From 1 to 3 in steps of 0.5, n is 4 and the list has five points, both ends included. Without a
// maximum n stays 0, which gives the minimum alone and leaves the step unused; a maximum several
// steps below the minimum makes n negative and the list empty.
std::vector<double> PointList(double min, std::optional<double> max, double step) {
    int16_t n = 0;
    if (max) n = basic::CInt(basic::Div(*max - min, step));
    std::vector<double> list;
    // Each point is computed from its index instead of adding up steps, so rounding errors do not
    // accumulate.
    for (int i = 0; i <= n; ++i) list.push_back(i * step + min);
    return list;
}

std::array<double, 3> DropShares(double nozzleIn, double nozzleOut, double distributed, double concentrated,
                                 double bend) {
    // Nozzle drops of 2 and 1, a distributed drop of 5, a concentrated one of 1 and a bend drop of
    // 1 add up to 10 and give shares of 30, 50 and 20 percent. A sum of 0 gives zeros instead of a
    // division by zero.
    const double sum = nozzleIn + nozzleOut + distributed + concentrated + bend;
    if (sum == 0) return {0, 0, 0};
    return {(nozzleIn + nozzleOut) * 100 / sum, distributed * 100 / sum, (concentrated + bend) * 100 / sum};
}

// Fits a second-order curve of the total drop over velocity or flow and returns the fit figure
// followed by the three coefficients. All four stay 0 when there is no curve.
std::array<float, 4> CalculateDPcurve(bool velocityInput, const std::vector<tDPPoint>& values,
                                      const std::vector<int32_t>& statuses,
                                      const rating::NoticeSink& notify) {
    std::array<float, 4> curve{};
    std::vector<float> X, Y;
    for (size_t i = 0; i < values.size(); ++i) {
        // Any status but 0 leaves the point out, the blocking one included, since its outputs may
        // still be markers.
        if (statuses[i] != 0) continue;
        // The flow goes back to the hourly figure the list was typed in, so the coefficients apply
        // to that unit.
        X.push_back(velocityInput ? values[i][dp::kTubeVelocity] : values[i][dp::kFlow] * 3600);
        Y.push_back(values[i][dp::kTotalDrop] / 1000);
    }
    // Three coefficients cannot be determined from fewer than three points.
    if (X.size() < 3) return curve;
    std::vector<float> coefficients(3, 0.0f);
    float fit = 0;
    int32_t lngErr = 0;
    std::string sErrMsg;
    frame::MakeInterpolation(X, Y, 2, coefficients, fit, lngErr, sErrMsg);
    // A failed fit costs the model only its curve: the row is still completed and the next model
    // follows.
    if (lngErr != 0) {
        Warn(notify, sErrMsg, "CalculateDPcurve");
        return curve;
    }
    return {fit, coefficients[0], coefficients[1], coefficients[2]};
}

void ComposePointMessages(tDPModelRow& row) {
    // Starting from empty texts, one per point, makes a repeated call replace the messages instead
    // of adding to them.
    row.sPointMessages.assign(row.points(), std::string());
    for (size_t i = 0; i < row.points(); ++i) {
        const int32_t status = row.lngPointErr[i];
        if (status != 0 && status != kBlockingStatus) {
            row.sPointMessages[i] = "Error " + std::to_string(status) + frame::kCrLf + row.sPointErrMsg[i];
            continue;
        }
        // GetMessage works on a copy, so the row keeps the module's raw list beside the composed
        // text.
        std::string list = row.sPointErrMsg[i];
        std::vector<std::string> texts;
        frame::GetMessage(list, texts);
        std::string joined;
        for (size_t t = 0; t < texts.size(); ++t) joined += (t ? "/" : "") + texts[t];
        row.sPointMessages[i] = joined;
    }
}

BrineDPRun CalculatePressureDrops(const BrineDPInputs& in, const automation::Object& module,
                                  const frame::ProductDatabase& db, const rating::NoticeSink& notify,
                                  const DPCallHooks& hooks) {
    // The run counts as completed only at the very end, so each earlier return hands back an
    // uncompleted one.
    BrineDPRun run;
    Fluid fluid;
    if (!SetThermalInputData(in, module, fluid, notify)) return run;
    const std::vector<double> list = PointList(in.min, in.max, in.step);

    frame::RecordSet rs;
    if (!condenser::GetTubeData_C(db, in.series, in.model, in.configuration, in.tubeMaterial, rs, notify))
        return run;
    if (rs.recordCount() == 0) {
        Warn(notify, "No available models to calculate!");
        return run;
    }
    RecordReader read(rs);
    std::string model;
    try {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // The name is read before the walk so that the handler can tell which model failed.
            model = frame::FieldText(rs, "Model");
            // A row is added only once its model is finished; a failure midway drops that model
            // but keeps the rows before it.
            run.rows.push_back(WalkModel(in, module, read, fluid, list, run, notify, hooks));
        }
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        std::string text = rating::ErrorText(e.number, e.description) + frame::kCrLf + "MODEL: " + model;
        // A field is named only when reading it failed; after a failure elsewhere the reader holds
        // no name.
        if (!read.field().empty()) text += std::string(frame::kCrLf) + "FIELD: " + read.field();
        Warn(notify, text);
        return run;
    }
    run.completed = true;
    return run;
}

}  // namespace tools
