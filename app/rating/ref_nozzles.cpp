#include "rating/ref_nozzles.h"

#include <QLineEdit>
#include <cmath>

#include "basic/rounding.h"
#include "frame/number_format.h"
#include "frame/qt_text.h"
#include "rating/job_controls.h"

namespace rating {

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

ModelNozzles ModelNozzlesOf(float inletDiameter, float outletDiameter, int16_t configuration) {
    ModelNozzles n;
    n.inlet = basic::Round(double(inletDiameter) * 1000, 3);
    n.outletCount = configuration == 2 || configuration == 3 ? 2 : 1;
    n.outlet = basic::Round(double(outletDiameter) * 1000 / std::sqrt(double(n.outletCount)), 3);
    return n;
}

TypedNozzles::TypedNozzles(const std::vector<NozzleBox>& boxes) {
    for (const NozzleBox& nozzle : boxes) {
        double value = 0;
        if (!frame::ParseLocalNumber(frame::S(nozzle.box->text()), value)) value = 0;
        values_.emplace_back(nozzle,
                             nozzle.count ? double(basic::CInt(value)) : double(static_cast<float>(value)));
    }
}

void TypedNozzles::PutBack() const {
    for (const auto& [nozzle, value] : values_)
        if (value > 0) nozzle.box->setText(NozzleText(value, nozzle.count));
}

}  // namespace rating
