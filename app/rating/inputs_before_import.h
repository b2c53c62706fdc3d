// What an import of a job file may change in a condenser-family rating window, kept before the
// import to put the window back when a list lookup fails on the way: the inputs as job lines, the
// texts of the value and nozzle boxes, the kept values, the user-defined fluid and the reference
// refrigerant of the corrections with its label.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/types.h"
#include "rating/job_controls.h"
#include "rating/job_file.h"
#include "rating/ref_nozzles.h"

namespace rating {

template <class Values>
class InputsBeforeImport {
  public:
    void Keep(std::vector<JobValue> lines, const std::array<QLineEdit*, 6>& brineBoxes,
              const std::array<QLineEdit*, 6>& refBoxes, const std::vector<NozzleBox>& nozzles,
              const Values& kept, const frame::tOtherFluidData& userFluid, int32_t corrRefCode,
              const QLabel* corrLabel) {
        lines_ = std::move(lines);
        std::vector<QLineEdit*> boxes(brineBoxes.begin(), brineBoxes.end());
        boxes.insert(boxes.end(), refBoxes.begin(), refBoxes.end());
        for (const NozzleBox& nozzle : nozzles) boxes.push_back(nozzle.box);
        texts_.Keep(boxes);
        kept_ = kept;
        userFluid_ = userFluid;
        corrRefCode_ = corrRefCode;
        corrLabel_ = corrLabel->text();
    }

    // The job lines kept, to be applied again through the controls.
    const std::vector<JobValue>& Lines() const { return lines_; }
    // The box texts as they were.
    void PutBackTexts() const { texts_.PutBack(); }
    // The kept values, the user-defined fluid and the reference refrigerant as they were.
    void PutBackValues(Values& kept, frame::tOtherFluidData& userFluid, int32_t& corrRefCode,
                       QLabel* corrLabel) const {
        kept = kept_;
        userFluid = userFluid_;
        corrRefCode = corrRefCode_;
        corrLabel->setText(corrLabel_);
    }

  private:
    std::vector<JobValue> lines_;
    BoxTexts texts_;
    Values kept_{};
    frame::tOtherFluidData userFluid_;
    int32_t corrRefCode_ = -1;
    QString corrLabel_;
};

}  // namespace rating
