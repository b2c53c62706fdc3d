// Refrigerant property records as the tests fill them from the reference tables, in place of the
// fillers of the module: the condensing record of a dew temperature and single rows of the
// superheated-vapour and subcooled-liquid tables.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "fluid_tables.h"
#include "phys_props.h"

namespace folquin_test {

using fluid_tables::Refrigerant;

inline const Refrigerant& R449A() {
    static const Refrigerant r(5121, "R449A");
    return r;
}

// The condensing record at dew temperature Tdew: the vapour at the dew point, the liquid at the
// bubble point of the same pressure, the latent heat between the two.
inline folquin::tPhysProps CondensingRecord(const Refrigerant& f, double Tdew) {
    folquin::tPhysProps r;
    r.FluidCode = f.code;
    r.Tdew = Tdew;
    r.Pin = f.pDew(Tdew);
    r.Tbub = f.blend() ? f.TBubble(r.Pin) : Tdew;
    r.Prop19 = r.Tdew - r.Tbub;
    const auto vap = [&](const char* c) { return f.sat.at("T", r.Tdew, c); };
    const auto liq = [&](const char* c) { return f.sat.at("T", r.Tbub, c); };
    r.RhoVapSat = vap("rho_vap");
    r.MuVapSat = vap("mu_vap") / 1000;
    r.CpVapSat = vap("cp_vap");
    r.KVapSat = vap("k_vap");
    r.hVapSat = vap("h_vap");
    r.RhoLiqSat = liq("rho_liq");
    r.MuLiqSat = liq("mu_liq") / 1000;
    r.CpLiqSat = liq("cp_liq");
    r.KLiqSat = liq("k_liq");
    r.hLiqSat = liq("h_liq");
    r.Prop11 = liq("sigma");
    r.AuxValue = r.hVapSat - r.hLiqSat;
    return r;
}

// The row of a superheated-vapour or subcooled-liquid table ("R134a.vap.csv") on the isobar p
// nearest to T; viscosity in Pa s.
struct TableRow {
    double T, rho, cp, mu, k;
    TableRow(const std::string& file, double p, double Tnear) {
        const fluid_tables::Table t(fluid_tables::kTables + "refrigerants/" + file);
        const auto cp_ = t.column("p"), cT = t.column("T");
        const std::vector<double>* best = nullptr;
        for (const auto& row : t.rows())
            if (row[cp_] == p && (!best || std::fabs(row[cT] - Tnear) < std::fabs((*best)[cT] - Tnear)))
                best = &row;
        if (!best) throw std::runtime_error("no isobar " + std::to_string(p) + " in " + file);
        const auto& r = *best;
        T = r[cT], rho = r[t.column("rho")], cp = r[t.column("cp")], mu = r[t.column("mu")] / 1000;
        k = r[t.column("k")];
    }
};

// An isobar of the R134a tables near its dew point of 40 degrees C.
inline constexpr double kR134aIsobar = 1019957.61;

}  // namespace folquin_test
