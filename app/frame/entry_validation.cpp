/*
 * Carries the result of the pure entry check over to the line edit. ValidateTextBox reads the box
 * and hands CheckEntry's verdict to ApplyVerdict, which answers whether the entry stands.
 * EnableLimitedText separately ties a concentration box to its fluid.
 */
#include "frame/entry_validation.h"

#include <QLineEdit>
#include <QPalette>

#include "frame/number_format.h"
#include "frame/types.h"
#include "frame/ui_sink.h"

namespace frame {

bool ValidateTextBox(QLineEdit* box, const EntryRules& rules) {
    return ApplyVerdict(box, CheckEntry(box->text().toStdString(), rules));
}

bool ApplyVerdict(QLineEdit* box, const EntryVerdict& verdict) {
    const QString text = QString::fromStdString(verdict.text);
    // Writing only a changed text leaves the cursor and selection alone otherwise.
    if (text != box->text()) box->setText(text);
    if (verdict.accepted) return true;
    // ShowRangeMessage beeps itself and returns false, so this path must not reach the Beep below.
    if (verdict.failure)
        return ShowRangeMessage(verdict.failure->mode, verdict.failure->bound, verdict.failure->value);
    Beep();
    return false;
}

void EnableLimitedText(const tFluidEntry& fluidEntry, QLineEdit* box) {
    QPalette palette = box->palette();
    if (fluidEntry.iConcType > 0) {
        palette.setColor(QPalette::Base, QPalette().color(QPalette::Base));
        box->setPalette(palette);
        box->setEnabled(true);
        if (box->text().isEmpty()) return;
        double concentration = 0;
        const bool number = ParseLocalNumber(box->text().toStdString(), concentration);
        const float value = static_cast<float>(concentration);
        if (!number || value < fluidEntry.sngConcMin || value > fluidEntry.sngConcMax) box->clear();
        return;
    }
    box->clear();
    palette.setColor(QPalette::Base, QPalette().color(QPalette::Button));
    box->setPalette(palette);
    box->setEnabled(false);
}

}  // namespace frame
