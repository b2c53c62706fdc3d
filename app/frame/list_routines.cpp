/*
 * Sizes list columns and fills or searches combo boxes for the windows. The functions keep no
 * state of their own and work directly on the widgets passed in. The position of an item in a
 * fixed list is its index, so reordering the texts changes what a given index selects.
 */
#include "frame/list_routines.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

#include "basic/checked.h"
#include "basic/run_error.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/types.h"

namespace frame {

void AutoSizeListViewColumns(QTreeWidget* listView) {
    for (int i = 0; i < listView->columnCount(); ++i) listView->resizeColumnToContents(i);
}

void AlignListViewColumnWidths(QTreeWidget* listView1, QTreeWidget* listView2) {
    // Checked before the loop so that no width has changed when the error is raised.
    if (listView2->columnCount() < listView1->columnCount()) basic::raise(basic::err::Subscript);
    for (int i = 0; i < listView1->columnCount(); ++i) {
        // Widths of 80 and 120 both become 120; on a tie the second list is set to the width it
        // already has.
        if (listView2->columnWidth(i) > listView1->columnWidth(i))
            listView1->setColumnWidth(i, listView2->columnWidth(i));
        else
            listView2->setColumnWidth(i, listView1->columnWidth(i));
    }
    listView1->viewport()->update();
    listView2->viewport()->update();
}

void FillFluidCombo(QComboBox* combo, const std::vector<tFluidEntry>& fluids, int16_t index,
                    FormEvents* events) {
    combo->clear();
    for (const tFluidEntry& fluid : fluids)
        combo->addItem(QString::fromStdString(fluid.sName), fluid.sngCode);
    // A negative index leaves the selection as filling the list left it.
    if (index < 0) return;
    if (events)
        events->setComboIndex(combo, index);
    else
        combo->setCurrentIndex(index);
}

void FillCorrectionCombo(QComboBox* combo, const std::string& loadLabel) {
    combo->addItems({QStringLiteral("No corr. (Q/DP)"), QStringLiteral("Customer setting"),
                     QStringLiteral("No comm. corr. (Q/DP)")});
    // The optional entry comes last, so the three before it keep their places in this run of items
    // for either label.
    if (loadLabel != "FFloodEvap_Load") combo->addItem(QStringLiteral("Gen. corr. on Q"));
}

void FillRefPassesCombo(QComboBox* combo) {
    combo->addItems({QStringLiteral("-"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
}

void FillFlowCombo(QComboBox* combo) {
    combo->addItems({QStringLiteral("Counter-current"), QStringLiteral("Co-current")});
}

// A result of 0 also stands for the first item, so a caller cannot tell a match there from no
// match.
int16_t FindComboItem(const QComboBox* combo, const std::string& text) {
    if (combo->count() == 0 || text.empty()) return 0;
    const QString wanted = QString::fromStdString(text);
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int16_t>(i);
    return 0;
}

}  // namespace frame
