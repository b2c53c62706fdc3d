/*
 * Connects the silent database layer to the user interface: one routine opens a product database,
 * the other loads a field of a recordset into a combo box. Both gather failures in a DbError and
 * report them by ShowMessage instead of throwing. The path chosen on opening is kept in the shared
 * program state.
 */
#include "frame/db_routines.h"

#include <QComboBox>

#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/program_state.h"

namespace frame {

void OpenDBConnection(ProductDatabase& connection, bool& failed, const std::string& path) {
    // The path is stored before the open is tried, so gsDBFile names the requested file even when
    // opening fails.
    g.gsDBFile = path.empty()
                     ? ProductDatabase::defaultPath(QString::fromStdString(g.gsAppPath), g.giProductsVersion)
                           .toStdString()
                     : path;
    DbError e = connection.open(QString::fromStdString(g.gsDBFile));
    if (e.failed())
        ShowMessage(1, std::to_string(e.number) + " : " + e.description.toStdString(),
                    "Error in OpenDBConnection");
    if (!connection.isOpen()) failed = true;
}

void FillComboFromRecordset(RecordSet& recordset, const QString& fieldName, QComboBox* combo,
                            const QString& firstItem, bool keepItems, FormEvents* events) {
    // Read before the clear below, which would empty the current text.
    const QString previous = combo->currentText();
    const bool allKept = keepItems && combo->count() > 0 && combo->itemText(0) == "-- ALL --";
    const int kept = keepItems ? combo->count() : 0;
    DbError e;
    const int field = recordset.fieldIndex(fieldName);
    if (field < 0)
        e.set(dberr::kItemNotFound,
              "Item cannot be found in the collection corresponding to the "
              "requested name or ordinal.");
    if (!keepItems) combo->clear();
    const bool hasFirst = !firstItem.isEmpty() && !allKept;
    if (!e.failed() && hasFirst) combo->addItem(firstItem);
    int matched = -1;
    // An empty recordset is turned into an error here, so it shares the message and the clearing
    // below with real failures.
    if (!e.failed() && recordset.recordCount() == 0) e.set(dberr::kNoCurrentRecord, "No current record.");
    if (!e.failed()) e = recordset.moveFirst();
    for (int position = 0; !e.failed() && !recordset.eof(); ++position) {
        QVariant v = recordset.value(field, e);
        if (e.failed()) break;
        const QString text = v.isNull() ? QString() : v.toString();
        combo->addItem(text);
        // With duplicate values the last match wins, since the loop runs on to the end.
        if (text == previous) matched = position;
        e = recordset.moveNext();
    }
    if (!e.failed()) recordset.moveFirst();
    if (e.failed()) {
        const std::string description = e.number == dberr::kNoCurrentRecord ? std::string("No record found!")
                                                                            : e.description.toStdString();
        ShowMessage(1, "Error " + std::to_string(e.number) + kCrLf + description, "Warning!", {}, {}, {},
                    "FillComboFromRecordset");
        combo->clear();
        return;
    }
    // Positions count the items kept before the fill and the first item.
    const int offset = kept + (hasFirst ? 1 : 0);
    // matched counts records, not combo rows: with nothing kept, a first item added and the
    // previous text in the third record, matched is 2, offset 1 and the index 3. Without a match
    // the index stays 0.
    int index = 0;
    if (!firstItem.isEmpty() && firstItem == previous)
        index = 0;
    else if (matched >= 0)
        index = matched + offset;
    if (events)
        events->setComboIndex(combo, index);
    else
        combo->setCurrentIndex(index);
}

}  // namespace frame
