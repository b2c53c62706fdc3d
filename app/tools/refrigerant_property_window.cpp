/*
 * Builds the controls a refrigerant property window shares with its sibling and ties the choice of
 * refrigerant to the clearing of results. The list has to be made before the load, because the
 * load fills and selects through cboRef, which is null until then. General-data boxes and table
 * boxes alike go through AddResultBox, which hands them to the base class together with their
 * quantity codes.
 */
#include "tools/refrigerant_property_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "tools/property_rows.h"

namespace tools {

RefrigerantPropertyWindow::RefrigerantPropertyWindow(const char* form, const char* moduleFile,
                                                     const char* className, const char* process,
                                                     QWidget* parent)
    : PropertyWindow(form, moduleFile, className, parent), process_(process) {}

void RefrigerantPropertyWindow::cboRef_Click() {
    ClearResults();
    setWindowTitle(cboRef->currentText() + " (" + process_ + "): physical properties");
}

void RefrigerantPropertyWindow::MakeRefrigerantList(const QColor& background, std::optional<QColor> text) {
    cboRef = new QComboBox(this);
    cboRef->setObjectName("cboRef");
    QFont bold = cboRef->font();
    bold.setBold(true);
    cboRef->setFont(bold);
    frame::ColourClosedList(cboRef, background, text);
    // The handler captures this window and goes through the event helper of the base class, the
    // same helper the load uses to set the index.
    events_->onComboClick(cboRef, [this] { cboRef_Click(); });
}

void RefrigerantPropertyWindow::LoadWithRefrigerants(const std::vector<frame::tFluidEntry>& refrigerants) {
    LoadFrame(667, 367);  // 10000 x 5500 twips
    frame::FillFluidCombo(cboRef, refrigerants, -1);
    events_->setComboIndex(cboRef, frame::FindComboItem(cboRef, "R407C"));
}

// Boxes run down three rows and then across, with three grid columns for each group: i = 4 gives
// row 1 and columns 3, 4 and 5 for caption, box and unit.
QLabel* RefrigerantPropertyWindow::AddGeneralDataBox(QGridLayout* grid, size_t i, const char* caption,
                                                     int16_t quantity, QLineEdit*& box) {
    const int r = static_cast<int>(i);
    box = MakeBox(this, QString("txtGen%1").arg(i), true);
    QLabel* unit = MakeLabel(this, QString::number(i), QString("LabUMgen%1").arg(i));
    grid->addWidget(MakeLabel(this, caption, QString("labGen%1").arg(i)), r % 3, (r / 3) * 3);
    grid->addWidget(box, r % 3, (r / 3) * 3 + 1);
    grid->addWidget(unit, r % 3, (r / 3) * 3 + 2);
    AddResultBox(box, unit, quantity);
    return unit;
}

QGridLayout* RefrigerantPropertyWindow::MakePropertyTable(std::initializer_list<PropertyColumn> columns,
                                                          std::array<QLabel*, 6>& captions,
                                                          std::array<QLabel*, 6>& units) {
    // The layout has no parent here, so the caller must put it into a layout or widget that takes
    // ownership.
    auto* table = new QGridLayout;
    int c = 0;
    for (const PropertyColumn& column : columns)
        table->addWidget(MakeLabel(this, column.heading), 0, 2 + c++);
    for (size_t i = 0; i < 6; ++i) {
        const int r = static_cast<int>(i) + 1;
        captions[i] = MakeLabel(this, kRowCaptions[i], QString("Label1_%1").arg(i));
        units[i] = MakeLabel(this, QString::number(i), QString("LabUMout%1").arg(i));
        table->addWidget(captions[i], r, 0);
        table->addWidget(units[i], r, 1);
        c = 0;
        for (const PropertyColumn& column : columns) {
            // A reference into the caller's array, so the new box is stored in the window's own
            // member.
            QLineEdit*& box = (*column.boxes)[i];
            box = MakeBox(this, QString("%1%2").arg(column.name).arg(i), true);
            table->addWidget(box, r, 2 + c);
            // The unit label is shared by the whole row, so it is registered once, with the first
            // column; the other columns pass the quantity alone.
            AddResultBox(box, c == 0 ? units[i] : nullptr, iOutQuantity[i]);
            ++c;
        }
    }
    return table;
}

}  // namespace tools
