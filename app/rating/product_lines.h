// The product lines of a condenser-family job file: six lines from `first` on, the secondary
// fluid's code, the positions of the passes and flow lists and the texts of the tube material,
// series and model, written from the lists and applied through them; and the secondary fluid
// read again after them, with the user-defined fluid the file names.
#pragma once

#include <cstddef>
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

// Through the lists' handlers: the fluid of the code read (when listed), the passes and flow
// positions, then the tube material, series and model by their texts.  False, with the message
// in `failure`, when a list lacks the text a line names (as ChooseListText says).
bool ApplyProductLines(frame::FormEvents& events, const std::vector<JobValue>& values, size_t first,
                       const ProductLists& lists, bool restoring, std::string& failure);

// The fluid of the code read once more, after the lists: chosen through its handler when another
// item is chosen; as ChooseFluidCode when the list lacks it ("The brine ").
bool ChooseBrineAgain(frame::FormEvents& events, QComboBox* brines, double code, bool restoring,
                      std::string& failure);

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

}  // namespace rating
