// The product lines of a condenser-family job file: six lines from `first` on, the secondary
// fluid's code, the positions of the passes and flow lists and the texts of the tube material,
// series and model, written from the lists and applied through them; and the secondary fluid
// read again after them, with the user-defined fluid the file names.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/job_file.h"

class QComboBox;

namespace frame {
class FormEvents;
}

namespace rating {

// The lists of a window the product lines stand for.
struct ProductLists {
    QComboBox* brines = nullptr;
    QComboBox* passes = nullptr;
    QComboBox* flow = nullptr;
    QComboBox* tubeMaterials = nullptr;
    QComboBox* series = nullptr;
    QComboBox* models = nullptr;
};

void PutProductLines(std::vector<JobValue>& values, size_t first, float brineCode, const ProductLists& lists);

// The user-defined fluid of a file whose fluid-code line (`codeLine`) names it, its lines from
// `firstLine` on.  The default file hands it to the fluid's dialog: it is taken before the lists
// are chosen unless the user imports the file, and again after them unless the dialog ran
// meanwhile (`asked`, reset here, set by the window's dialog).
class JobUserFluid {
  public:
    JobUserFluid(const std::vector<JobValue>& lines, size_t codeLine, size_t firstLine,
                 frame::tOtherFluidData& fluid, bool importing, bool& asked);
    // After the lists: true when the file names the user-defined fluid.
    bool TakeAfterLists() const;

  private:
    void Take() const;

    const std::vector<JobValue>& lines_;
    size_t firstLine_;
    frame::tOtherFluidData& fluid_;
    const bool& asked_;
    bool named_;
};

// The job lines of the secondary fluid and the refrigerant: the fluid's code (read again after the
// product lines) and the refrigerant's code.
struct FluidLines {
    size_t brineCodeAgain;
    size_t refCode;
};

// What a window does among its product and fluid lines.
struct FluidLineSteps {
    std::function<void()> fillBrineBoxes;  // the secondary-fluid boxes from the file
    std::function<void()> fillRefBoxes;    // the refrigerant boxes from the file
    std::function<void()> afterProducts;   // the window's own lines of the choices (may be empty)
    std::function<void()> updateCaption;
};

// The product lines (from `first`), the secondary fluid and the refrigerant of a file through the
// window's controls.  The choices' handlers read the boxes (the fouling factor for the fluid's
// advice, the refrigerant's values for its derived temperatures): the file's values go in before
// anything is chosen, so no message speaks of values the file does not hold; the choices may
// clear or advise boxes, so the values go in again after them.  In order: both rows of boxes, the
// product lines, the window's own steps, the secondary-fluid boxes, the fluid read again with the
// user-defined fluid of the file (the caption then names it), the refrigerant by its code and the
// refrigerant boxes.  False, with the message in `failure`, when a list lacks what a line names.
bool ApplyProductAndFluidLines(frame::FormEvents& events, const std::vector<JobValue>& values, size_t first,
                               const FluidLines& lines, const ProductLists& lists, QComboBox* refrigerants,
                               const JobUserFluid& fileFluid, const FluidLineSteps& steps, bool restoring,
                               std::string& failure);

}  // namespace rating
