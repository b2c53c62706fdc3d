/*
 * Styles a row whose cells are already filled, since the margin's colour is read from its cell
 * text.
 */
#include "rating/status_row.h"

#include <QTreeWidget>

#include "frame/result_list.h"

namespace rating {

void StyleStatusRow(frame::ResultList* list, int row, int16_t status) {
    // Status -1 gives green, 0 orange, any other value red.
    const QColor colour =
        status == -1 ? QColor(0, 255, 0) : (status == 0 ? QColor(255, 128, 0) : QColor(255, 0, 0));
    list->setCellStyle(row, 1, colour, true);
    const bool negative = list->cellText(row, 2).startsWith('-');
    list->setCellStyle(
        row, 2, negative ? QColor(255, 0, 0) : list->resultList()->palette().color(QPalette::Text), true);
}

}  // namespace rating
