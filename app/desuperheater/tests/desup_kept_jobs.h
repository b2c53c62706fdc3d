// The desuperheater jobs the window tests enter every way: typed in a unit system, shown again after
// a change of unit system (to each other system and back), and opened from the window's own job
// file in SI, metric-technical and US, each judged at CALCULATE: one verdict every way, no library
// text, no error box.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <vector>

namespace desupjobs {

// A value typed into a box, in the modules' units: degrees C, Pa, W, m3/s, kg/s, m2 K/W.
struct Typed {
    const char* box;
    double value;
};

// The text a user types for a value in a unit system: the value in the system's unit of the box,
// by the units table's published factors (data/units.txt), to six decimals without trailing
// zeros.  The fouling boxes show the factor times 10000.
QString TypedText(const Typed& t, int system);

// A job of the window, in copper tubes, counter-current: its choices, the boxes typed (every other
// thermal box emptied), the dew temperature the typed pressure keeps (NAN: not checked) and the
// verdict every way: refused with the text of the unit system shown (SI, metric-technical, US), or
// rated (every refusal "") with the notices shown on the way (of each system; "{inlet}" stands for
// the text the vapour inlet box shows) and, where the balance computes it, the vapour inlet
// temperature within a tolerance (NAN: typed).
struct Job {
    const char* name;
    const char* configuration;
    const char* series;
    const char* model;
    const char* refrigerant;
    std::vector<Typed> typed;
    double dew;
    std::array<QString, 3> refusal;
    std::array<QStringList, 3> notices;
    double vapourInlet = NAN, inletTolerance = 0;
};

// The same notices in every unit system.
std::array<QStringList, 3> Everywhere(const QStringList& notices);

// The default job's secondary side (water 40 -> 45 C, 50 kW, fouling 0.43) with R407C at 20 bar
// cooled from `inlet` to 60 C, its mass flow computed.
std::vector<Typed> VapourInletJob(double inlet);

// The job typed in the unit system `typedIn` into a window of its choices (the default job, its
// thermal boxes emptied) and judged at CALCULATE; shown in each other unit system and back, and
// opened from its job file in each unit system, judged again.
void JudgeEveryWay(const Job& job, int typedIn);

// A test of a table of jobs: each job typed in each unit system (the rows of this test's part),
// judged every way (JudgeEveryWay).
class JobTableTest : public QObject {
    Q_OBJECT
  public:
    explicit JobTableTest(const std::vector<Job>& jobs) : jobs_(jobs) {}

  private slots:
    void oneVerdictEveryWay_data();
    void oneVerdictEveryWay();

  private:
    const std::vector<Job>& jobs_;
};

}  // namespace desupjobs
