// The refrigerant nozzle boxes of the condenser-family windows: a diameter in mm or a number of
// connections each, the nozzles of a model as the boxes show them, and the nozzles the user typed
// kept across a change of the lists.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "rating/job_file.h"
#include "rating/value_boxes.h"

class QLineEdit;

namespace rating {

struct NozzleBox {
    QLineEdit* box = nullptr;
    bool count = false;  // a number of connections (else a diameter, mm)
};

// The text of a nozzle value: a count as a whole number, a diameter as the general number text of
// its 32-bit value.
QString NozzleText(double value, bool count);

// The nozzle boxes as job lines from line `first` on, one a box in order: the number typed, or an
// empty line for an empty box (a text that is no number raises Type mismatch).
void PutNozzleLines(std::vector<JobValue>& values, size_t first, const std::vector<NozzleBox>& boxes);
// The nozzle lines of a job file into their boxes: a line that is not empty shows its value in its
// box (NozzleText); an empty line leaves the box as it is.  True when a line held a nozzle.
bool FillNozzleBoxes(const std::vector<JobValue>& values, size_t first, const std::vector<NozzleBox>& boxes);

// A nozzle box takes a size in (0, 1000] mm or a count in (0, 10].
ValueBoxDefinition NozzleDefinition(bool count);
// The nozzle lines of a read file judged as their boxes judge the text FillNozzleBoxes writes
// into them; raises JobValueRefused for the first one refused.
void CheckNozzleLines(const std::vector<JobValue>& values, size_t first, const std::vector<NozzleBox>& boxes);

// The nozzles of a model from the catalogue's inlet and outlet diameters (m): in mm to three
// decimals, one inlet, the outlet split over two connections of the same total area for the
// nozzle configurations 2 and 3.
struct ModelNozzles {
    double inlet = 0;
    int outletCount = 1;
    double outlet = 0;
};
ModelNozzles ModelNozzlesOf(float inletDiameter, float outletDiameter, int16_t configuration);

// The values typed into nozzle boxes (0 for an empty box or a text that is no number), read as
// the object is made; PutBack writes each value above 0 into its box again, in the boxes' order.
class TypedNozzles {
  public:
    explicit TypedNozzles(const std::vector<NozzleBox>& boxes);
    void PutBack() const;

  private:
    std::vector<std::pair<NozzleBox, double>> values_;
};

}  // namespace rating
