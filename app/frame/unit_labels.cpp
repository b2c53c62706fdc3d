#include "frame/unit_labels.h"

#include <QLabel>
#include <QVariant>
#include <algorithm>

#include "basic/run_error.h"
#include "frame/program_state.h"

namespace frame {

namespace {

constexpr const char* kRoom = "unitLabelRoom";
constexpr const char* kRoomFont = "unitLabelRoomFont";

QString UnitText(int16_t unitSystem, int quantity) {
    return QString::fromStdString(g.gtUnitStrings.at(unitSystem, static_cast<int16_t>(quantity)).sLabel);
}

// The widest size hint the label takes with its quantity's unit of any unit system: the text is
// measured by the label itself (margins, indent and the platform's text layout included).
int WidestUnitHint(QLabel* label, int quantity) {
    const QString shown = label->text();
    int widest = 0;
    for (int column = 0; column <= g.gtUnitStrings.lastColumn(); ++column) {
        label->setText(UnitText(static_cast<int16_t>(column), quantity));
        widest = std::max(widest, label->sizeHint().width());
    }
    label->setText(shown);
    return widest;
}

}  // namespace

void ShowUnitLabel(QLabel* label, int16_t unitSystem) {
    const QString tag = label->property("Tag").toString();
    if (tag.isEmpty()) return;
    bool ok = false;
    const int quantity = tag.toInt(&ok);
    if (!ok || !g.gtUnitStrings.has(unitSystem, static_cast<int16_t>(quantity)))
        basic::raise(basic::err::Subscript);
    const QString font = label->font().key();
    if (label->property(kRoomFont).toString() != font || !label->property(kRoom).isValid()) {
        label->setProperty(kRoom, WidestUnitHint(label, quantity));
        label->setProperty(kRoomFont, font);
    }
    label->setMinimumWidth(label->property(kRoom).toInt());
    label->setText(UnitText(unitSystem, quantity));
}

}  // namespace frame
