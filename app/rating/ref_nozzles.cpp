/*
 * Carries nozzle sizes and connection counts between text boxes, job-file lines and catalogue
 * data. Filling a box, judging a file's line and putting a typed value back all go through
 * NozzleText, so a line is judged by the very text its box would show. Boxes and lines are paired
 * by position: box i belongs to values[first + i]. The box list must therefore keep one order for
 * writing, checking and filling, and values must already reach first + boxes.size().
 */
#include "rating/ref_nozzles.h"

#include <QLineEdit>
#include <cmath>

#include "basic/rounding.h"
#include "frame/number_format.h"
#include "frame/qt_text.h"
#include "rating/job_controls.h"
#include "rating/job_inputs.h"

namespace rating {

namespace {

constexpr const char* kNozzleUnit = "mm";

}  // namespace

QString NozzleText(double value, bool count) {
    return count ? QString::number(basic::CInt(value))
                 : frame::Q(frame::LocalNumberText(static_cast<float>(value)));
}

void PutNozzleLines(std::vector<JobValue>& values, size_t first, const std::vector<NozzleBox>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) values[first + i] = TypedNumber(boxes[i].box);
}

bool FillNozzleBoxes(const std::vector<JobValue>& values, size_t first, const std::vector<NozzleBox>& boxes) {
    bool any = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const JobValue& value = values[first + i];
        if (value.empty) continue;
        any = true;
        boxes[i].box->setText(NozzleText(value.number, boxes[i].count));
    }
    return any;
}

ValueBoxDefinition NozzleDefinition(bool count) {
    ValueBoxDefinition s;
    s.type = count ? "integer" : "single";
    s.lower = BoxBound::Fixed(0, "S");
    s.upper = BoxBound::Fixed(count ? 10 : 1000, "L");
    return s;
}

void CheckNozzleLines(const std::vector<JobValue>& values, size_t first,
                      const std::vector<NozzleBox>& boxes) {
    int16_t unitError = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const JobValue& value = values[first + i];
        if (value.empty) continue;
        // The unit system is fixed at 0 because the lines hold millimetres or plain counts,
        // whichever units are on display.
        const frame::EntryRules rules = EntryRulesFor(NozzleDefinition(boxes[i].count), 0, unitError);
        std::optional<frame::RangeFailure> failure;
        std::string shown;
        try {
            shown = frame::S(NozzleText(value.number, boxes[i].count));
            const frame::EntryVerdict verdict = frame::CheckEntry(shown, rules);
            // A text the box's type cannot hold lies beyond its upper bound.
            if (!verdict.accepted)
                failure = verdict.failure ? verdict.failure : frame::BoundFailure(HUGE_VAL, rules);
        } catch (const std::exception&) {
            // A count beyond the whole numbers has no text.
            failure = frame::BoundFailure(HUGE_VAL, rules);
            // NozzleText threw before shown was assigned, so the refusal names the number as the
            // file holds it.
            shown = frame::LocalNumberText(value.number);
        }
        if (!failure) continue;
        // The diameters in millimetres, as their captions say; a count without a unit.
        const std::string unit = boxes[i].count ? std::string() : std::string(kNozzleUnit);
        throw JobValueRefused(first + i, value.number, *failure, unit, LabelledTexts(shown, *failure, unit));
    }
}

ModelNozzles ModelNozzlesOf(float inletDiameter, float outletDiameter, int16_t configuration) {
    ModelNozzles n;
    n.inlet = basic::Round(double(inletDiameter) * 1000, 3);
    n.outletCount = configuration == 2 || configuration == 3 ? 2 : 1;
    // Two outlets of d / sqrt(2) have the area of one of d: 0.1 m in configuration 2 gives 100 /
    // 1.41421 = 70.711 mm for each of the two.
    n.outlet = basic::Round(double(outletDiameter) * 1000 / std::sqrt(double(n.outletCount)), 3);
    return n;
}

TypedNozzles::TypedNozzles(const std::vector<NozzleBox>& boxes) {
    for (const NozzleBox& nozzle : boxes) {
        double value = 0;
        // A failed parse counts as 0 whatever it left in value, and 0 is what PutBack skips.
        if (!frame::ParseLocalNumber(frame::S(nozzle.box->text()), value)) value = 0;
        values_.emplace_back(nozzle,
                             nozzle.count ? double(basic::CInt(value)) : double(static_cast<float>(value)));
    }
}

// The stored pairs hold plain widget pointers, so the boxes must still exist when this runs. A box
// whose value was 0 or less keeps its current text.
void TypedNozzles::PutBack() const {
    for (const auto& [nozzle, value] : values_)
        if (value > 0) nozzle.box->setText(NozzleText(value, nozzle.count));
}

}  // namespace rating
