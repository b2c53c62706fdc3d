/*
 * Connects a rating window's widgets to the job-file routines. ExportJob and ImportJob settle on a
 * path and hand over to ExportJobValues and ImportJobValues, while the other helpers turn job
 * values into list selections and box texts, or box texts into values. The list choosers look an
 * item up first and report a missing one through `failure` and their result.
 */
#include "rating/job_controls.h"

#include "basic/number_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "basic/run_error.h"
#include "frame/f_save_open.h"
#include "frame/form_events.h"
#include "frame/number_format.h"
#include "frame/window_routines.h"
#include "rating/job_inputs.h"

namespace rating {

std::optional<std::string> AskJobFile(QWidget* window, int16_t mode, std::string& folder) {
    const auto chosen = frame::AskFileName(window, mode, "*.cal", "Text file (*.CAL)", folder);
    if (!chosen) return std::nullopt;
    if (mode != 0) folder = chosen->parent_path().string();
    return chosen->string();
}

bool ExportJob(QWidget* window, const std::string& given, std::string& folder, const JobFormat& format,
               const JobInputs& inputs) {
    // A given path makes an engaged optional, so an empty one here can only mean a cancelled
    // dialog; the test of it must stay ahead of the dereference.
    const auto path = given.empty() ? AskJobFile(window, -1, folder) : given;
    return !path || ExportJobValues(*path, format, inputs);
}

bool ImportJob(QWidget* window, const std::string& given, std::string& folder, const JobFormat& format,
               JobInputs& inputs, bool& importing) {
    const auto path = given.empty() ? AskJobFile(window, 0, folder) : given;
    // The last argument says that the user picked the file, which makes ImportJobValues raise
    // `importing` for the run; with a given path the flag starts as the caller left it.
    return !path || ImportJobValues(*path, format, inputs, importing, given.empty());
}

bool ChooseListText(frame::FormEvents& events, QComboBox* combo, const std::string& text,
                    const std::string& kind, bool restoring, std::string& failure) {
    const int index =
        combo->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        failure = NotAvailableToImport(kind, text);
        return restoring;
    }
    events.setComboIndex(combo, index);
    return true;
}

int FluidItem(const QComboBox* combo, double code) {
    // The code is narrowed to 32 bits before the lookup, so a double is compared with the items'
    // data as the Single it rounds to.
    return combo->findData(static_cast<float>(code));
}

const frame::tFluidEntry* ListedFluid(const QComboBox* combo, const std::vector<frame::tFluidEntry>& entries,
                                      double code) {
    const int item = FluidItem(combo, code);
    // The item's position doubles as the index into `entries`, so a list with more items than
    // entries gives nullptr. The pointer refers into the caller's vector and lasts only as long as
    // that is unchanged.
    return item >= 0 && static_cast<size_t>(item) < entries.size() ? &entries[static_cast<size_t>(item)]
                                                                   : nullptr;
}

bool ChooseFluidCode(frame::FormEvents& events, QComboBox* combo, double code, const std::string& kind,
                     bool restoring, std::string& failure) {
    const int index = FluidItem(combo, code);
    if (index < 0) {
        failure = NotAvailableToImport(kind, basic::SingleText(static_cast<float>(code)));
        return restoring;
    }
    events.setComboIndex(combo, index);
    return true;
}

void SetCorrectionIndex(frame::FormEvents& events, QComboBox* combo, int index, bool restoring) {
    if (restoring)
        combo->setCurrentIndex(index);
    else
        events.setComboIndex(combo, index);
}

void ShowNumberText(QLineEdit* box, const JobValue& value) {
    // Only the text counts: a value made by JobValue::Number has none and leaves the box empty.
    box->clear();
    if (!value.text.empty()) box->setText(QString::fromStdString(frame::WithDecimalSeparator(value.text)));
}

void FillBrineBoxes(const std::array<QLineEdit*, 6>& boxes, const std::vector<JobValue>& values, size_t first,
                    const std::function<void(int index, QLineEdit* box, const JobValue& value)>& fill) {
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (i == 1)
            ShowNumberText(boxes[k], values.at(first + k));
        else
            fill(i, boxes[k], values.at(first + k));
    }
}

JobValue TypedNumber(const QLineEdit* box) {
    // An empty box stays distinct from a typed 0: the first gives Empty(), the second Number(0).
    if (box->text().isEmpty()) return JobValue::Empty();
    return JobValue::Number(static_cast<float>(frame::LocalNumber(box->text().toStdString())));
}

void BoxTexts::Keep(const std::vector<QLineEdit*>& boxes) {
    // A second Keep replaces the first set. The boxes are not owned and must still exist when
    // PutBack runs.
    texts_.clear();
    for (QLineEdit* box : boxes) texts_.emplace_back(box, box->text());
}

void BoxTexts::PutBack() const {
    for (const auto& [box, text] : texts_) box->setText(text);
}

void SaveFromButton(QWidget* window, QPushButton* button, std::string& folder,
                    const std::function<void(const std::string&)>& save) {
    const auto chosen = frame::AskFileName(window, -1, "*.csv", "Comma Sep. Value (*.CSV)", folder);
    if (!chosen) return;
    frame::WaitCursor hourglass;
    folder = chosen->parent_path().string();
    button->setStyleSheet("background-color: red;");
    // `save` runs before control returns to the event loop, so the colour has to be painted at
    // once to be seen.
    button->repaint();
    save(chosen->string());
    button->setStyleSheet(QString());
    button->repaint();
}

}  // namespace rating
