// The list entries of the rating sweep's draws: the texts of a query's field, and a fluid of a
// window's list (the secondary fluid not the user-defined one, with a concentration in its range
// as typed).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/fluid_selection.h"
#include "database/recordset.h"
#include "frame/number_format.h"
#include "frame/types.h"
#include "rating/notice.h"
#include "sweep_support.h"

namespace sweep {

// The notices of the windows' steps, kept among the texts shown (nothing reaches the screen).
inline rating::NoticeSink Quiet() {
    return [](const rating::Notice& notice) { ShownTexts().push_back(notice.text); };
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

// A secondary fluid of the list, the user-defined one once in ten draws when the list offers it
// (its properties then drawn within the dialog's bounds into `user`), with a concentration in
// its range, each limit exactly now and then.
inline const frame::tFluidEntry& DrawBrine(Draws& draws, const std::vector<frame::tFluidEntry>& list,
                                           std::string& concentration, frame::tOtherFluidData& user) {
    std::vector<const frame::tFluidEntry*> offered;
    const frame::tFluidEntry* userEntry = nullptr;
    for (const frame::tFluidEntry& b : list)
        (b.sngCode == calc::kUserFluid ? userEntry : offered.emplace_back()) = &b;
    const bool userFluid = userEntry && draws.oneIn(10);
    const frame::tFluidEntry& b = userFluid ? *userEntry : *offered[draws.index(offered.size())];
    concentration.clear();
    if (b.sngConcMax > 0)
        concentration = frame::LocalNumberText(Draws::typed(draws.within(b.sngConcMin, b.sngConcMax), 1));
    user = {};
    if (userFluid) {
        user.sName = "sweep fluid";
        user.boOK = true;
        user.sngDensity = Draws::typed(draws.within(600, 2500), 1);
        user.sngSpHeat = Draws::typed(draws.within(1000, 5000), 0);
        user.sngThCond = Draws::typed(draws.within(0.05, 1), 3);
        user.sngViscosity = Draws::typed(draws.logWithin(0.0001, 0.2), 5);
        user.sngFPoint = draws.oneIn(2) ? -1000.0f : Draws::typed(draws.within(-50, 50), 1);
    }
    return b;
}

// A secondary-fluid fouling factor (m2 K/W): the suggested minimum once in four draws, else a
// realistic one (up to four times the minimum) or in a wide draw one of [0, largest] with each
// limit exactly now and then; never above the box's largest.
inline double DrawFouling(Draws& draws, bool wide, double suggested, double largest) {
    const double fouling =
        draws.oneIn(4) ? suggested : draws.range(wide, suggested, 4 * suggested, 0, largest);
    return std::min(fouling, largest);
}

// The correction choice of an R&D run (0 to 3) and, for the general correction on the capacity
// (3), the reference refrigerant typed into the window's prompt: one of the codes it offers.
inline void DrawCorrection(Draws& draws, const std::vector<int32_t>& offered, int& corrIndex,
                           int32_t& referenceCode) {
    corrIndex = static_cast<int>(draws.index(4));
    referenceCode = corrIndex == 3 ? draws.pick(offered) : -1;
}

// The model choice of a window: every model of the series (index 0), or in one R&D run of eight
// one model of the query's models (its index from 1).  True when one model was chosen.
template <class Choices>
bool DrawOneModel(Draws& draws, bool rndMode, const std::vector<std::string>& models, Choices& in,
                  Tally& tally) {
    in.modelIndex = 0;
    in.sModel.clear();
    const bool one = rndMode && !models.empty() && draws.oneIn(8);
    tally.drew("model", one ? "one of the series" : "every model of the series");
    if (!one) return false;
    in.modelIndex = 1 + static_cast<int>(draws.index(models.size()));
    in.sModel = models[static_cast<size_t>(in.modelIndex - 1)];
    return true;
}

// The quantity a window's heat balance computes (the option ticked beside the secondary fluid's
// boxes, numbered as the boxes): the flow (2) in one draw of two, the capacity from a typed flow
// (0) in one of four, the inlet (3) or the outlet temperature (4) in one of eight each.
inline int DrawBalanceOption(Draws& draws, Tally& tally) {
    const size_t k = draws.index(8);
    const int option = k < 4 ? 2 : k < 6 ? 0 : k == 6 ? 3 : 4;
    tally.drew("quantity the balance computes", option == 0   ? "capacity"
                                                : option == 2 ? "flow"
                                                : option == 3 ? "inlet temperature"
                                                              : "outlet temperature");
    return option;
}

// The user-defined fluid of a run's description ("" when none).
inline std::string UserFluidText(const frame::tOtherFluidData& user) {
    if (!user.boOK) return {};
    auto t = [](float v) { return frame::LocalNumberText(v); };
    return " user fluid " + t(user.sngDensity) + " " + t(user.sngSpHeat) + " " + t(user.sngThCond) + " " +
           t(user.sngViscosity) + " " + t(user.sngFPoint);
}

}  // namespace sweep
