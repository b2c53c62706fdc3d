#include "rating/secondary_fluid_frame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "frame/form_controls.h"

namespace rating {

SecondaryFluidFrame NewSecondaryFluidFrame(QWidget* window) {
    SecondaryFluidFrame f;
    const frame::FluidGroup group = frame::NewFluidGroup(window, "fraBrine", "cboBrine", 4);
    f.frame = group.frame;
    f.fluids = group.fluids;
    QGridLayout* grid = group.grid;
    const char* texts[kSecondaryFluidRows] = {
        "Capacity", "Conc.", "Flow rate", "Inlet Temperature", "Outlet Temperature", "Fouling  * 10000"};
    auto* options = new QButtonGroup(window);
    for (size_t k = 0; k < kSecondaryFluidRows; ++k) {
        const int i = static_cast<int>(k);
        f.options[k] = new QRadioButton(window);
        f.options[k]->setObjectName(QString("optBrine%1").arg(i));
        f.options[k]->setFocusPolicy(Qt::ClickFocus);  // Enter and the arrows go from box to box
        options->addButton(f.options[k], i);
        f.boxes[k] = frame::NewValueBox(window, QString("txtBrine%1").arg(i));
        f.units[k] = frame::NewCaption(window, {}, QString("LabBrineUnit%1").arg(i));
        f.captions[k] = frame::NewCaption(window, texts[k]);
        grid->addWidget(f.options[k], i + 1, 0);
        grid->addWidget(f.captions[k], i + 1, 1);
        grid->addWidget(f.boxes[k], i + 1, 2);
        grid->addWidget(f.units[k], i + 1, 3);
    }
    f.options[1]->setVisible(false);
    f.options[5]->setVisible(false);
    // A frame wider than its contents (a tiled window) widens the unit column, so that each option
    // stays beside its caption and box.
    grid->setColumnStretch(3, 1);
    return f;
}

}  // namespace rating
