#include "property_support.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "frame/form_events.h"
#include "tools/tool_windows.h"

namespace proptest {

ToolProgram::ToolProgram(int unitSystem) : frametest::Program(false, unitSystem) {
    // Runs after the base Program is constructed and before a test can open a window from this
    // object.
    tools::RegisterToolWindows();
}

QString Text(QWidget* w, const QString& name) {
    auto* box = w->findChild<QLineEdit*>(name);
    // A missing box yields a marker naming it, which cannot be mistaken for the empty text of an
    // existing box and which ShownValue turns into NaN.
    return box ? box->text() : QString("<no box %1>").arg(name);
}

QString Label(QWidget* w, const QString& name) {
    auto* label = w->findChild<QLabel*>(name);
    return label ? label->text() : QString("<no label %1>").arg(name);
}

double ShownValue(const QString& text) {
    QString t = text;
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Empty or non-numeric text becomes NaN rather than 0, so an empty box cannot pass as a shown
    // zero.
    return ok ? v : std::nan("");
}

double HalfLastDigit(const QString& text) {
    QString t = text;
    t.replace(',', '.');
    int exponent = 0;
    if (const int e = t.indexOf('E'); e >= 0) {
        exponent = t.mid(e + 1).toInt();
        t = t.left(e);
    }
    const int dot = t.indexOf('.');
    const int decimals = dot < 0 ? 0 : static_cast<int>(t.size()) - dot - 1;
    // "7.99E-02" has exponent -2 and two decimals, giving 0.5 x 10^-4 = 0.00005; "104" gives 0.5.
    return 0.5 * std::pow(10.0, exponent - decimals);
}

bool Shows(const QString& text, double expected, double relative) {
    const double shown = ShownValue(text);
    if (std::isnan(shown)) return false;
    // The factor 1.0001 lets a value exactly half a digit away pass despite floating-point error.
    // With `relative` 0 only the display rounding is allowed.
    return std::fabs(shown - expected) <= relative * std::fabs(expected) + HalfLastDigit(text) * 1.0001;
}

FluidTable::FluidTable(const std::string& relative) : table_(fluid_tables::kTables + relative) {}

double FluidTable::at(size_t row, const std::string& column) const {
    return table_.rows().at(row).at(table_.column(column));
}

std::vector<size_t> FluidTable::where(const std::string& column, double value) const {
    std::vector<size_t> found;
    for (size_t r = 0; r < size(); ++r)
        if (std::fabs(at(r, column) - value) < 1e-9 * std::max(1.0, std::fabs(value))) found.push_back(r);
    return found;
}

// Lagrange form: each y is weighted by a product that is 1 at its own x and 0 at the other two.
// The three x values must differ, or a divisor is zero. Points (0,0), (1,1), (2,4) at 3 give 0 - 3
// + 12 = 9.
double Quadratic(const double x[3], const double y[3], double at) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        double term = y[i];
        for (int j = 0; j < 3; ++j)
            if (j != i) term *= (at - x[j]) / (x[i] - x[j]);
        sum += term;
    }
    return sum;
}

namespace {

// Three rows around `value` of a column increasing along `rows`.
std::vector<size_t> Around(const FluidTable& t, const std::vector<size_t>& rows, const std::string& column,
                           double value) {
    // k becomes the first row at or above `value`, starting from the second so that a row exists
    // before it. `rows` needs at least three entries.
    size_t k = 1;
    while (k + 1 < rows.size() && t.at(rows[k], column) < value) ++k;
    // Past the end, k steps back to keep a row after it. With 0, 10, 20, 30, 40 the value 12
    // selects 10, 20, 30 and 35 selects 20, 30, 40. Values outside the column are extrapolated
    // from the end rows.
    if (k + 1 >= rows.size()) k = rows.size() - 2;
    return {rows[k - 1], rows[k], rows[k + 1]};
}

double Through(const FluidTable& t, const std::vector<size_t>& three, const std::string& xColumn, double x,
               const std::string& column) {
    const double xs[3] = {t.at(three[0], xColumn), t.at(three[1], xColumn), t.at(three[2], xColumn)};
    const double ys[3] = {t.at(three[0], column), t.at(three[1], column), t.at(three[2], column)};
    return Quadratic(xs, ys, x);
}

std::vector<size_t> All(const FluidTable& t) {
    std::vector<size_t> rows(t.size());
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    return rows;
}

}  // namespace

double Saturation(const std::string& fluid, double T, const std::string& column) {
    const FluidTable t("refrigerants/" + fluid + ".sat.csv");
    return Through(t, Around(t, All(t), "T", T), "T", T, column);
}

// Inverts the table by using pressure as x and T as y, so the pressure column must increase down
// the rows.
double SaturationTemperature(const std::string& fluid, double p, const std::string& pressureColumn) {
    const FluidTable t("refrigerants/" + fluid + ".sat.csv");
    return Through(t, Around(t, All(t), pressureColumn, p), pressureColumn, p, "T");
}

double SinglePhase(const std::string& fluid, const std::string& kind, double p, double T,
                   const std::string& column) {
    const FluidTable t("refrigerants/" + fluid + "." + kind + ".csv");
    std::vector<double> pressures;
    // Keeps one entry per run of equal pressures, which relies on the rows of an isobar standing
    // together in the file.
    for (size_t r = 0; r < t.size(); ++r)
        if (pressures.empty() || pressures.back() != t.at(r, "p")) pressures.push_back(t.at(r, "p"));
    size_t k = 1;
    while (k + 1 < pressures.size() && pressures[k] < p) ++k;
    double ps[3], values[3];
    for (int i = 0; i < 3; ++i) {
        ps[i] = pressures[k - 1 + size_t(i)];
        // The pressure comes from the table itself, so its rows are found again. The temperature
        // rows are then chosen separately for each isobar.
        const std::vector<size_t> isobar = t.where("p", ps[i]);
        values[i] = Through(t, Around(t, isobar, "T", T), "T", T, column);
    }
    return Quadratic(ps, values, p);
}

double Brine(const std::string& brine, double c, double T, const std::string& column) {
    const FluidTable t("brines/" + brine + ".csv");
    // There is no interpolation in concentration: `c` must be one the table holds, with at least
    // three temperature rows.
    return Through(t, Around(t, t.where("concentration", c), "T", T), "T", T, column);
}

}  // namespace proptest

#include "automation/server.h"

namespace proptest {

std::vector<float> StandInModule::brine;
std::vector<float> StandInModule::condensing;
std::vector<float> StandInModule::evaporating;

// Only the error code is written; the other reference arguments keep the caller's values.
void StandInModule::SetFluid_CAS(int32_t, float, int16_t&, int32_t& lngErr, std::string&) {
    lngErr = 0;
}

void StandInModule::CalculateBrineProperties(float, std::vector<float>& sngRes, int32_t& lngErr,
                                             std::string&) {
    // The assignment replaces both size and contents of the caller's array, whatever temperature
    // was passed.
    sngRes = brine;
    lngErr = 0;
}

void StandInModule::CalculateCondensingFluidProperties(float, float, float, float, std::vector<float>& sngRes,
                                                       int32_t& lngErr, std::string&) {
    sngRes = condensing;
    lngErr = 0;
}

void StandInModule::CalculateEvaporatingFluidProperties(float, float, float, float, float, float, float,
                                                        float&, int32_t&, std::vector<float>& sngRes,
                                                        int32_t& lngErr, std::string&) {
    sngRes = evaporating;
    lngErr = 0;
}

const automation::DispatchTable<StandInModule>& StandInModule::dispatchTable() {
    static const auto t =
        automation::DispatchTable<StandInModule>()
            .method("SetFluid_CAS", &StandInModule::SetFluid_CAS)
            .method("CalculateBrineProperties", &StandInModule::CalculateBrineProperties)
            .method("CalculateCondensingFluidProperties", &StandInModule::CalculateCondensingFluidProperties)
            .method("CalculateEvaporatingFluidProperties",
                    &StandInModule::CalculateEvaporatingFluidProperties);
    return t;
}

const automation::ClassDescription& StandInModule::description() {
    static const automation::ClassDescription d{"cStandIn", "", true, "", "", {}};
    return d;
}

automation::Object NewStandIn() {
    // Each call creates a separate object, though all of them answer from the same static arrays.
    return automation::Object::adopt(new automation::DispatchObject<StandInModule>());
}

}  // namespace proptest
