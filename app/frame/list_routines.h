// Routines the windows share for lists, combo boxes and small value helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/text_routines.h"

class QComboBox;
class QTreeWidget;

namespace frame {

class FormEvents;
struct tFluidEntry;

// Every column fitted to its contents.
void AutoSizeListViewColumns(QTreeWidget* listView);
// Each column of the two lists takes the wider of the two widths (header list above result
// list).  A second list with fewer columns raises subscript error 9 and changes nothing.
void AlignListViewColumnWidths(QTreeWidget* listView1, QTreeWidget* listView2);

// Combo fillers.  FillFluidCombo clears the list first, gives each item its fluid code as item
// data (a float) and selects `index` when it is 0 or more, through the form's event helper when
// given (so the Click handler runs); the others append.
void FillFluidCombo(QComboBox* combo, const std::vector<tFluidEntry>& fluids, int16_t index,
                    FormEvents* events = nullptr);
void FillCorrectionCombo(QComboBox* combo, const std::string& loadLabel);
void FillRefPassesCombo(QComboBox* combo);
void FillFlowCombo(QComboBox* combo);

// Index of the first item equal to the text, letter case aside; 0 when there is none, the text
// is empty or the list is empty.
int16_t FindComboItem(const QComboBox* combo, const std::string& text);

}  // namespace frame
