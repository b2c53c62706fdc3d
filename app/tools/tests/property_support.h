// Support of the property-window tests: the program started on the build's data with the tool
// windows registered, a window opened from its menu item, typing into boxes as a user does, the
// reading of number texts shown, and the fluid tables of the source tree read by the test itself.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>
#include <vector>

#include "automation/dispatch_table.h"
#include "automation/object.h"
#include "fluid_tables.h"
#include "test_program.h"
#include "tools/property_window.h"
#include "user_gestures.h"

namespace proptest {

class ToolProgram : public frametest::Program {
  public:
    explicit ToolProgram(int unitSystem = -1);
};

// Typing into a box and choosing a combo entry as a user does.
using frametest::Choose;
using frametest::Type;

QString Text(QWidget* w, const QString& name);
QString Label(QWidget* w, const QString& name);

// The value of a number text shown ("." or "," decimal mark, exponent form too).
double ShownValue(const QString& text);
// Half a unit of the last digit the text shows.
double HalfLastDigit(const QString& text);
// True when the text shows `expected` within the relative tolerance plus the text's rounding.
bool Shows(const QString& text, double expected, double relative);

// A fluid table of fluxen/data (columns by name), read by the tests' one table reader.
class FluidTable {
  public:
    explicit FluidTable(const std::string& relative);
    size_t size() const { return table_.rows().size(); }
    double at(size_t row, const std::string& column) const;
    // Rows where `column` equals the value.
    std::vector<size_t> where(const std::string& column, double value) const;

  private:
    fluid_tables::Table table_;
};

// Quadratic interpolation through three points.
double Quadratic(const double x[3], const double y[3], double at);
// A saturation column of refrigerant `fluid` at temperature T (quadratic between grid rows).
double Saturation(const std::string& fluid, double T, const std::string& column);
// The temperature at which a saturation pressure column reaches p.
double SaturationTemperature(const std::string& fluid, double p, const std::string& pressureColumn);
// A property of the single-phase grid ("liq" or "vap") at (p, T): quadratic in T along the three
// nearest isobars, then quadratic in p.
double SinglePhase(const std::string& fluid, const std::string& kind, double p, double T,
                   const std::string& column);
// A brine property at concentration c (fraction) and T, quadratic in T.
double Brine(const std::string& brine, double c, double T, const std::string& column);

}  // namespace proptest

namespace proptest {

// A stand-in for the calculation modules: fluid selection succeeds and the property methods
// answer with the arrays the test sets.
class StandInModule {
  public:
    static std::vector<float> brine;        // elements 0 to 4
    static std::vector<float> condensing;   // 35 elements
    static std::vector<float> evaporating;  // 71 elements

    void SetFluid_CAS(int32_t, float, int16_t&, int32_t& lngErr, std::string&);
    void CalculateBrineProperties(float, std::vector<float>& sngRes, int32_t& lngErr, std::string&);
    void CalculateCondensingFluidProperties(float, float, float, float, std::vector<float>& sngRes,
                                            int32_t& lngErr, std::string&);
    void CalculateEvaporatingFluidProperties(float, float, float, float, float, float, float, float&,
                                             int32_t&, std::vector<float>& sngRes, int32_t& lngErr,
                                             std::string&);
    static const automation::DispatchTable<StandInModule>& dispatchTable();
    static const automation::ClassDescription& description();
};

automation::Object NewStandIn();

// A window whose module is the stand-in.
template <class W>
class StandIn : public W {
  public:
    StandIn() { this->objCalcModule = NewStandIn(); }
};

}  // namespace proptest
