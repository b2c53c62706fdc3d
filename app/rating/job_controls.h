// The widget parts of the rating windows' job files and exports: the file dialogs, a list item
// chosen by the text a file names, the concentration box, the box texts kept while an import
// runs, and the Save button's export of the internal results.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/types.h"
#include "frame/widget_classes.h"
#include "rating/job_file.h"

namespace frame {
class FormEvents;
}

namespace rating {

class JobInputs;

// The program's file dialog for a job file (*.cal), mode 0 (open) or -1 (save), starting in
// `folder`: the path chosen, or nothing when cancelled.  A file saved makes its folder the next
// start folder.
std::optional<std::string> AskJobFile(QWidget* window, int16_t mode, std::string& folder);

// Export2File and ImportFromFile of a rating window: the given path, or (an empty one) the file
// the user picks; true when done or cancelled, false after a reported refusal or failure.  See
// ExportJobValues and ImportJobValues.
bool ExportJob(QWidget* window, const std::string& given, std::string& folder, const JobFormat& format,
               const JobInputs& inputs);
bool ImportJob(QWidget* window, const std::string& given, std::string& folder, const JobFormat& format,
               JobInputs& inputs, bool& importing);

// Chooses the item of a list whose text is the one a file names, through the list's handlers.
// When the list lacks it: the message (NotAvailableToImport of `kind`) in `failure`, and false,
// or true while the kept inputs go back (`restoring`), where the list stays as it is.
bool ChooseListText(frame::FormEvents& events, QComboBox* combo, const std::string& text,
                    const std::string& kind, bool restoring, std::string& failure);

// The item of a fluid list whose code (the item's data) is the code read, or -1.
int FluidItem(const QComboBox* combo, double code);
// The entry of the fluid the list shows for the code read (the list's items in the order of
// `entries`), or nullptr.
const frame::tFluidEntry* ListedFluid(const QComboBox* combo, const std::vector<frame::tFluidEntry>& entries,
                                      double code);

// Chooses the item of a fluid list whose code is the code read, through the list's handlers; as
// ChooseListText when the list lacks it (the code as the message's value).
bool ChooseFluidCode(frame::FormEvents& events, QComboBox* combo, double code, const std::string& kind,
                     bool restoring, std::string& failure);

// The correction list's index read: through its handler, or set quietly while the kept inputs go
// back (the reference refrigerant comes back with them).
void SetCorrectionIndex(frame::FormEvents& events, QComboBox* combo, int index, bool restoring);

// A box whose line is a number text (the concentration) shows it as read, with the decimal
// separator of the user's settings, never rounded by a display format.
void ShowNumberText(QLineEdit* box, const JobValue& value);

// The six secondary-fluid boxes from their job lines, `first` on: the concentration box (1) shows
// its line as read (ShowNumberText), every other box takes its line through the window's `fill`.
void FillBrineBoxes(const std::array<QLineEdit*, 6>& boxes, const std::vector<JobValue>& values, size_t first,
                    const std::function<void(int index, QLineEdit* box, const JobValue& value)>& fill);

// The number typed into a box (a nozzle) as a 32-bit float, or nothing for an empty box; a text
// that is no number raises Type mismatch.
JobValue TypedNumber(const QLineEdit* box);

// The texts of boxes kept while an import runs, to be put back as they were.
class BoxTexts {
  public:
    void Keep(const std::vector<QLineEdit*>& boxes);
    void PutBack() const;

  private:
    std::vector<std::pair<QLineEdit*, QString>> texts_;
};

// The Save button: the CSV file asked for, then, with the hourglass and the button red, the
// internal results written by `save`; the file's folder becomes the next start folder.
void SaveFromButton(QWidget* window, QPushButton* button, std::string& folder,
                    const std::function<void(const std::string&)>& save);

}  // namespace rating
