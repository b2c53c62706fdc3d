// Routines the windows share for lists, combo boxes and small value helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// Moves the distinct elements (letter case aside) to the front in first-seen order and empties
// the places behind them; answers the number of duplicates.
int32_t RemoveDuplicates(std::vector<std::string>& elements);

// Field n (from 0) of the text split at the delimiter; a failure shows its box (routine
// "GetComponent") and gives "".
std::string GetComponent(const std::string& text, int16_t n, const std::string& delimiter);

// y1 + (y2 - y1) (x - x1) / (x2 - x1); x1 = x2 raises division by zero (11).
double LinearInterpolation(double x1, double x2, double y1, double y2, double x);

// "1P", "2P", "4P" for the configuration indexes 0, 1, 2; "" for any other.
std::string GetPassesCode_C(int16_t configurationIndex);

}  // namespace frame
