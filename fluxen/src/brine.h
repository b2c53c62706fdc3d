// A secondary fluid (brine, water, thermal oil): liquid properties by concentration and T.
#pragma once

#include <memory>
#include <span>

#include "curve_family.h"
#include "fluid.h"
#include "text_tables.h"

namespace fluxen::detail {

class Brine : public Fluid {
  public:
    // Compiles the table into the data of a fluid file; throws std::runtime_error when it is
    // malformed.
    static void compile(const BrineTables& t, DataSet& out);
    // Reads compiled data (std::runtime_error when inconsistent; the object keeps it alive).
    // fixedConcentration >= 0: the fluid is always read at it (sea water).
    Brine(std::shared_ptr<const DataSet> data, double fixedConcentration);
    // Compiles the table for itself.
    Brine(const BrineTables& t, double fixedConcentration);

    const std::string& name() const override { return name_; }
    // The mass fraction the tables are read at for a concentration in percent.
    double concentration(double given) const override;
    double property(int code, const State& s, double concentration) const override;

    // Liquid property at concentration c (a mass fraction inside the table) and T.
    double value(BrineColumn col, double c, double T) const;
    double freezingPoint(double c) const;
    // Lowest temperature of the table at concentration c.
    double lowestT(double c) const;

  private:
    std::shared_ptr<const DataSet> data_;
    std::string name_;
    double fixed_;
    bool hasFreezing_;
    std::span<const double> freezing_;
    CurveFamily curves_;
};

}  // namespace fluxen::detail
