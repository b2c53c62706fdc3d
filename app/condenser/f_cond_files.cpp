// The condenser window's job files and default inputs, its user-defined secondary fluid, the
// internal-results export and the hand-off to the printing.  Until these are joined to the
// window, Export and "Set as default" write nothing (and say so), Import and the default inputs
// read nothing, the user-defined fluid stays unset, and Save and Print do nothing.
#include "condenser/f_cond.h"

namespace condenser {

bool FCond::Export2File(const std::string&) {
    return false;
}

bool FCond::ImportFromFile(const std::string&) {
    return false;
}

void FCond::LoadDefaults() {
    ImportFromFile(DefaultInputsPath());
}

void FCond::EditOtherFluid() {}

void FCond::cmdSave_Click() {}

void FCond::SaveInternalResults(const std::string&) {}

void FCond::cmdPrint_Click() {
    PrintSelectedResult();
}

void FCond::PrintSelectedResult() {}

}  // namespace condenser
