// The list entries of the rating sweep's draws: the texts of a query's field, and a fluid of a
// window's list (the secondary fluid not the user-defined one, with a concentration in its range
// as typed).
#pragma once

#include <string>
#include <vector>

#include "calc/fluid_selection.h"
#include "database/recordset.h"
#include "frame/number_format.h"
#include "frame/types.h"
#include "rating/notice.h"
#include "sweep_support.h"

namespace sweep {

// The notices of the windows' steps and runs, dropped.
inline rating::NoticeSink Quiet() {
    return [](const rating::Notice&) {};
}

inline std::vector<std::string> ListTexts(frame::RecordSet& rs, const char* field) {
    std::vector<std::string> out;
    frame::DbError err;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs.text(field, err).toStdString());
    return out;
}

inline const frame::tFluidEntry& DrawEntry(Draws& draws, const std::vector<frame::tFluidEntry>& list) {
    return list[draws.index(list.size())];
}

inline const frame::tFluidEntry& DrawBrine(Draws& draws, const std::vector<frame::tFluidEntry>& list,
                                           std::string& concentration) {
    std::vector<const frame::tFluidEntry*> offered;
    for (const frame::tFluidEntry& b : list)
        if (b.sngCode != calc::kUserFluid) offered.push_back(&b);
    const frame::tFluidEntry& b = *offered[draws.index(offered.size())];
    concentration.clear();
    if (b.sngConcMax > 0)
        concentration = frame::LocalNumberText(Draws::typed(draws.uniform(b.sngConcMin, b.sngConcMax), 1));
    return b;
}

}  // namespace sweep
