/*
 * Runs a question loop whose only way out is an answer that parses as a number. No answer and
 * unreadable text both lead to the warning and then to the same question with the same suggestion.
 */
#include "rating/reference_refrigerant.h"

#include <QLabel>
#include <optional>

#include "basic/rounding.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/qt_text.h"
#include "frame/ui_sink.h"

namespace rating {

void AskReferenceRefrigerant(const QString& suggested, int32_t& code, QLabel* label,
                             const std::string& form) {
    const QString prompt = QString("Select which refrigerant is to be considered to get the capacity") +
                           " corrective factors:" + "\r\n" + "81=R134a" + "\r\n" + "1004=R407C" + "\r\n" +
                           "1001=R404A";
    while (true) {
        const std::optional<QString> answer =
            frame::InputBox(prompt, "Select the reference refrigerant", suggested);
        double value = 0;
        if (answer && frame::ParseLocalNumber(frame::S(answer->trimmed()), value)) {
            frame::Guarded("cboCorr_Click", form, [&] {
                // Converted before the label is touched, so a failure here changes neither.
                code = basic::CLng(value);
                label->setText(QString::number(code));
            });
            // Outside the guarded call, so a number out of range ends the questions too.
            return;
        }
        frame::ShowMessage(0, "Please, enter a valid number", "Warning!");
    }
}

}  // namespace rating
