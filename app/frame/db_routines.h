// The program's routines on the product database, with their messages, on the silent access
// layer of frame/database.
#pragma once

#include <QString>
#include <string>

#include "database/product_database.h"

class QComboBox;

namespace frame {

class FormEvents;

// Opens the product database of the path (empty: the default of giProductsVersion) into the
// connection and sets gsDBFile.  A failure shows "<number> : <description>" (style 1, title
// "Error in OpenDBConnection") and sets the flag; success leaves the flag as it was.
void OpenDBConnection(ProductDatabase& connection, bool& failed, const std::string& path);

// Fills the combo box with one field of the recordset, keeping the previous choice when it is
// among the new values; with a first item ("-- ALL --") that item leads the list.  The selection
// runs the combo's Click handler through the form's event helper (when given).  A recordset
// without records or another failure shows its box (style 1, "FillComboFromRecordset") and
// clears the combo box.  The recordset is left on its first record.
void FillComboFromRecordset(RecordSet& recordset, const QString& fieldName, QComboBox* combo,
                            const QString& firstItem, bool keepItems, FormEvents* events = nullptr);

}  // namespace frame
