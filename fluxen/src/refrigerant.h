// A refrigerant: saturation, superheated vapour and subcooled liquid from its tables.
#pragma once

#include "curve_family.h"
#include "fluid.h"
#include "saturation.h"
#include "text_tables.h"

namespace fluxen::detail {

class Refrigerant : public Fluid {
  public:
    // Tags of its file's arrays: the name, and the bases of the saturation data and the vapour
    // grid.
    static constexpr std::uint32_t kTagName = 1, kTagSaturation = 100, kTagVapour = 300;
    // Compiles the tables into the data of a fluid file; throws std::runtime_error when they
    // are malformed.
    static void compile(const RefrigerantTables& t, DataSet& out);
    // Reads compiled data (std::runtime_error when inconsistent); the object keeps it alive.
    explicit Refrigerant(std::shared_ptr<const DataSet> data);
    // Compiles the tables for itself.
    explicit Refrigerant(const RefrigerantTables& t);

    const std::string& name() const override { return name_; }
    Selection select(double) const override { return {}; }
    double property(int code, const State& s, const Selection&) const override;

    const Saturation& saturation() const { return sat_; }
    double molarMass() const { return molarMass_; }

    // Single phase at (T, p) from the grids; raise when (T, p) is not in that phase or outside.
    // A liquid within the rounding band above its bubble point is the saturated liquid, a vapour at
    // its dew point or within the band below it the saturated vapour.  Liquid
    // at a pressure above the liquid table (which ends at 0.95 p_crit) is the saturated liquid
    // at its temperature, its enthalpy corrected for the pressure: h = h_f(T) + v_f(T) (p -
    // p_sat(T)), p_sat the bubble pressure.
    double vapour(GridColumn c, double T, double p) const;
    double liquid(GridColumn c, double T, double p) const;
    // Latent heat at T: for a blend the heat of condensation at the pressure whose bubble
    // temperature is T, h_vap(dew point) - h_liq(T).
    double latentHeat(double T) const;

  private:
    // The same with the dew (bubble) temperature at p known.
    double vapourAt(GridColumn c, double T, double p, double Td) const;
    double liquidAt(GridColumn c, double T, double p, double Tb) const;
    // Liquid at a pressure above the liquid table (T within the saturation table).
    double compressedLiquid(GridColumn c, double T, double p) const;
    double singlePhase(bool liquidSide, GridColumn c, const State& s) const;
    double saturatedAtP(bool liquidSide, GridColumn c, double p) const;

    std::shared_ptr<const DataSet> data_;
    std::string name_;
    double molarMass_;
    Saturation sat_;
    CurveFamily vap_, liq_;
};

}  // namespace fluxen::detail
