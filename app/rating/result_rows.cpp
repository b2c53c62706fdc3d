/*
 * Turns a table of column definitions into the list's head and then into one row per record. Cells
 * follow the order of the definitions, so SetResultColumns and ListResults must be given the same
 * table for values to stand under their titles.
 */
#include "rating/result_rows.h"

#include <QTreeWidget>

#include "frame/result_list.h"
#include "rating/status_row.h"

namespace rating {

frame::ResultColumn ListColumnOf(const ResultColumnDefinition& c, bool rndMode) {
    frame::ResultColumn column;
    const bool shown = !c.rndOnly || rndMode;
    // Outside R&D mode an R&D column keeps its place with a blank title and the quantity of a
    // text, so the columns after it do not shift.
    column.title = shown ? QString(c.title) : QString(" ");
    column.quantity = shown ? c.quantity : int16_t(-1);
    column.rndOnly = c.rndOnly;
    column.format = c.pattern;
    column.unitPattern = column.format.empty();
    column.unconverted = c.unconverted;
    column.unsetText = "-";
    return column;
}

void SetResultColumns(frame::ResultList* list, const std::vector<ResultColumnDefinition>& definitions,
                      bool rndMode) {
    std::vector<frame::ResultColumn> columns;
    for (const ResultColumnDefinition& c : definitions) columns.push_back(ListColumnOf(c, rndMode));
    list->setColumns(std::move(columns));
}

bool ListResults(frame::ResultList* list, const std::vector<ResultColumnDefinition>& columns,
                 const std::vector<frame::tResultRecord>& records) {
    QTreeWidget* rows = list->resultList();
    // Hidden while the rows are replaced; every normal path shows it again at the end.
    rows->setVisible(false);
    list->clearRows();
    // A single record without outputs means nothing was rated: the old rows are still cleared, but
    // none is added. An empty vector also adds no rows, yet returns true.
    const bool rated = !(records.size() == 1 && records.front().sngResults.empty());
    for (size_t i = 0; rated && i < records.size(); ++i) {
        const frame::tResultRecord& r = records[i];
        // Only -1 and 0 count as usable; with any other status the row keeps its model name and
        // sign, and the rest becomes "-".
        const bool usable = r.iStatus == -1 || r.iStatus == 0;
        std::vector<frame::ResultCell> cells;
        for (const ResultColumnDefinition& c : columns) {
            switch (c.source) {
                case ResultSource::Model:
                    cells.push_back(frame::ResultCell::text(r.sModel));
                    break;
                case ResultSource::Sign:
                    cells.push_back(frame::ResultCell::text(StatusSign(r.iStatus)));
                    break;
                case ResultSource::Margin:
                    cells.push_back(frame::ResultCell::text(usable ? r.sMargin : "-"));
                    break;
                case ResultSource::Configuration:
                    cells.push_back(frame::ResultCell::text(usable ? r.sConfiguration : "-"));
                    break;
                case ResultSource::Value:
                    // The value function is called for usable records only, and a Value column
                    // must have one, since calling an empty std::function throws.
                    cells.push_back(usable ? frame::ResultCell::value(c.value(r))
                                           : frame::ResultCell::text("-"));
                    break;
            }
        }
        StyleStatusRow(list, list->addRow(std::move(cells), !usable), r.iStatus);
    }
    rows->setVisible(true);
    return rated;
}

}  // namespace rating
