/*
 * Fills the geometry slots of sngIN from a model record and holds small helpers for the brine
 * code, the flow area and the choice of passes. Slot numbers are fixed positions, so the order of
 * the field name tables decides which value lands where. Missing list items are marked unset, and
 * a fault in the record is kept as an error for the caller to test.
 */
#include "condenser/model_inputs.h"

#include <numbers>

#include "basic/checked.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "rating/call_status.h"

namespace condenser {

namespace {

// Writes the "/"-separated items of a list into slots first .. first + capacity - 1; the other
// slots of the group hold the unset marker.  More items than slots is a fault of the record.
void WriteList(std::vector<float>& sngIN, size_t first, size_t capacity, const std::string& text,
               const char* field) {
    // The whole group is reset before the empty text returns, so a shorter list leaves no values
    // of a previous model behind.
    for (size_t i = 0; i < capacity; ++i) sngIN.at(first + i) = calc::kUnset;
    if (text.empty()) return;
    size_t start = 0;
    size_t item = 0;
    // The text "12/14/12" written from slot 92 puts 12, 14 and 12 into slots 92 to 94 and leaves
    // 95 to 97 unset. A slash at the end would yield one more, empty item.
    while (true) {
        const size_t slash = text.find('/', start);
        const std::string part =
            text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Tested before the write, so a list that is too long raises an error instead of running
        // into the slots after its group.
        if (item >= capacity)
            basic::raise(basic::err::Subscript, std::string("The field ") + field + " holds more than " +
                                                    std::to_string(capacity) + " items");
        sngIN.at(first + item) = static_cast<float>(basic::ToDouble(part));
        ++item;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
}

}  // namespace

// The highest slot written is 108, so sngIN needs at least 109 elements; a shorter vector makes
// at() throw, which is caught below and reported like a bad field.
void AssignGeometricInputData_C(const frame::RecordSet& rs, std::vector<float>& sngIN, int32_t& lngErr,
                                std::string& sErrMsg, const std::array<float, 2>& calcParameters,
                                const rating::NoticeSink& sink) {
    // Any earlier error number is dropped here, so callers must test lngErr after this call and
    // before using the slots.
    lngErr = 0;
    try {
        auto put = [&](size_t slot, double value) { sngIN.at(slot) = static_cast<float>(value); };
        put(35, frame::Field(rs, "NPRef"));
        put(36, frame::Field(rs, "NPASSES"));
        put(37, frame::Field(rs, "NTUBES"));
        put(38, frame::Field(rs, "NTALIGNED"));
        put(39, frame::Field(rs, "LTUBE"));
        put(40, frame::Field(rs, "DLTUBE"));
        // The inner diameter is the outer one less the wall on both sides: 19 with a wall of 1
        // gives 17.
        put(41, frame::Field(rs, "DEXT") - 2 * frame::Field(rs, "Thickness"));
        put(42, frame::Field(rs, "RefNozzleCfg"));
        // FAreaBaffleM takes precedence, and FAreaBaffle is read when it is null.
        put(43, frame::FieldIsNull(rs, "FAreaBaffleM") ? frame::Field(rs, "FAreaBaffle")
                                                       : frame::Field(rs, "FAreaBaffleM"));
        put(44, frame::Field(rs, "BaffleNumber"));
        put(45, frame::Field(rs, "CONDUCTIVITY"));
        // Nozzle configuration 2: both refrigerant nozzles at the outlet end.
        if (basic::Round(static_cast<double>(sngIN.at(42)) - 2, 2) == 0)
            put(46, 2 * frame::Field(rs, "DistanceROP"));
        else
            put(46, frame::Field(rs, "DistanceRIP") + frame::Field(rs, "DistanceROP"));
        // The names follow slots 47 to 53, so a name added or moved shifts the ones behind it.
        // AssignInputData may later replace the first two by typed nozzles.
        const char* const fields47[] = {"refin",  "refout",    "BRINEIN",        "BRINEOUT",
                                        "sRatio", "TubePitch", "TubeDisposition"};
        for (size_t i = 0; i < 7; ++i) put(47 + i, frame::Field(rs, fields47[i]));
        // These go to slots 55 to 63; slot 54 is not written here.
        const char* const fields55[] = {"SextM", "DEbase",   "DEtip", "FinHE",         "FinThE",
                                        "Theta", "FinPitch", "Gamma", "ExtSurfaceFlag"};
        for (size_t i = 0; i < 9; ++i) put(55 + i, frame::Field(rs, fields55[i]));
        const char* const fields70[] = {"SintM", "DIbase", "DItip",         "NSTART",
                                        "FinHI", "Alfa",   "IntSurfaceFlag"};
        for (size_t i = 0; i < 7; ++i) put(70 + i, frame::Field(rs, fields70[i]));
        put(81, calcParameters[0]);
        put(82, frame::Field(rs, "FFenh"));
        put(83, calcParameters[1]);
        put(84, 1.0);
        put(85, 1.0);
        put(86, 0);
        put(91, frame::Field(rs, "HL1"));
        WriteList(sngIN, 92, 6, frame::FieldText(rs, "NTLINE"), "NTLINE");
        // Slots 105 to 108 are reset here because WriteList, which would do it, is skipped for a
        // null field.
        for (size_t i = 0; i < 4; ++i) sngIN.at(105 + i) = calc::kUnset;
        if (!frame::FieldIsNull(rs, "NTTxP"))
            WriteList(sngIN, 105, 4, frame::FieldText(rs, "NTTxP"), "NTTxP");
    } catch (const std::exception& e) {
        rating::KeepCaughtError(e, 1, "AssignGeometricInputData_C", lngErr, sErrMsg, sink);
    }
}

float GetBrineCode_C(const std::vector<float>& brineCodes, int index) {
    // The negative test has to come first, as the cast would turn a negative index into a huge
    // one.
    if (index < 0 || static_cast<size_t>(index) >= brineCodes.size()) basic::raise(basic::err::Subscript);
    const float code = brineCodes[static_cast<size_t>(index)];
    return code == calc::kSeaWater ? 1.0f : code;
}

// Gives the area of n circles of diameter d, scaled by a / b: n = 4, d = 2, a = 1 and b = 2 give
// pi / 4 * 4 * 4 * 0.5, about 6.28.
float CalculateFlowArea(float n, float d, float a, float b) {
    basic::Div(a, b);  // raises for b = 0
    // Pi is cut to float precision before the long double arithmetic; using the full value could
    // change the last digits of the result.
    const long double pi = static_cast<float>(std::numbers::pi);
    const long double area = pi / 4 * static_cast<long double>(d) * d * n * (static_cast<long double>(a) / b);
    return static_cast<float>(area);
}

const std::vector<std::string>& PassesItems() {
    static const std::vector<std::string> items = {"1", "2", "4"};
    return items;
}

}  // namespace condenser
