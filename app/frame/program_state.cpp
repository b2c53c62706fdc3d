/*
 * Defines the shared state object and the checked ways into its units table and product database.
 */
#include "frame/program_state.h"

#include "basic/run_error.h"

namespace frame {

ProgramState g;

void ResetProgramState() {
    g = ProgramState();
}

tUnitString& tUnitStringTable::at(int column, int quantity) {
    if (!has(column, quantity)) basic::raise(basic::err::Subscript);
    // Columns count from -1, hence the shift by one: column -1 is stored at index 0.
    return columns_[static_cast<size_t>(column + 1)][static_cast<size_t>(quantity)];
}

const tUnitString& tUnitStringTable::at(int column, int quantity) const {
    if (!has(column, quantity)) basic::raise(basic::err::Subscript);
    return columns_[static_cast<size_t>(column + 1)][static_cast<size_t>(quantity)];
}

const ProductDatabase& ProductsDatabase() {
    if (!g.gdbProducts) basic::raise(3704, "Operation is not allowed when the object is closed.");
    // The reference shares no ownership, so it must not outlive the object held in gdbProducts.
    return *g.gdbProducts;
}

}  // namespace frame
