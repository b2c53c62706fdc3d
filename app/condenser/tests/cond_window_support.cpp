/*
 * Opens the condenser window for tests through the program's menu and probes whether its
 * calculation module can rate. The window is registered when the test program is constructed,
 * before a menu item is used to open it.
 */
#include "cond_window_support.h"

#include <string>
#include <vector>

#include "calc/fluid_selection.h"
#include "frame/module_clients.h"

namespace condtest {

CondenserProgram::CondenserProgram(bool rnd, int unitSystem) : frametest::Program(rnd, unitSystem) {
    condenser::RegisterCondenserWindows();
}

condenser::FCond* CondenserProgram::openCondenser() {
    auto* w = open<condenser::FCond>("mnuApplicationCondRating");  // the Condenser item "&Calculate"
    frametest::Maximise(w);
    return w;
}

bool ModuleRates(condenser::FCond* w) {
    try {
        int16_t iCase = 4, side = 2;
        float ro = 998, cp = 4180;
        int32_t err = 0;
        std::string msg;
        const frame::FolquinClient folquin(w->CalcModule());
        // The error code and message are not read: a balance or rating that ends with an error
        // status still counts as built.
        folquin.BalanceBrineSide(iCase, ro, cp, calc::kUserFluid, 30.0f, 35.0f, 0.001f, 1.0f, side, err, msg);
        std::vector<float> in(111, -1E35f), cv(26, 0), out(202, 0);
        folquin.Rate(frame::FolquinClient::Rating::MakeRatingNEW, in, cv, out, err, msg);
        return true;
    } catch (const std::exception& e) {
        // Only the "not available" error means that the module does not rate; another exception
        // shows that the call was reached.
        return basic::errorInfoOf(e).number != basic::err::NotAvailable;
    }
}

}  // namespace condtest
