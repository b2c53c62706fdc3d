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
    // The selection at the mass fraction the tables are read at for a concentration in percent.
    Selection select(double givenConcentration) const override {
        return at(concentration(givenConcentration));
    }
    double property(int code, const State& s, const Selection& selection) const override;

    // The mass fraction the tables are read at for a concentration in percent.
    double concentration(double given) const;
    // The selection at concentration c (a mass fraction inside the table): its freezing point
    // and the table's lowest temperature there.
    Selection at(double c) const;
    // Liquid property of a selection at T.
    double value(BrineColumn col, const Selection& selection, double T) const;
    // Liquid property at concentration c (a mass fraction inside the table) and T.
    double value(BrineColumn col, double c, double T) const { return value(col, at(c), T); }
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
