// The reference refrigerant of the capacity corrective factors, asked for when the correction
// list's fourth item is chosen.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

class QLabel;

namespace rating {

// Asks for the code of the reference refrigerant (the input box suggests `suggested`) until the
// answer is a number; the code, rounded to a whole number, kept in `code` and shown in `label`.
// An answer out of range shows the convention box (routine cboCorr_Click of `form`) and leaves
// both as they were.
void AskReferenceRefrigerant(const QString& suggested, int32_t& code, QLabel* label, const std::string& form);

}  // namespace rating
