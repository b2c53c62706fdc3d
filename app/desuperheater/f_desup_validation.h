// FDesupValidation: the R&D window that checks the desuperheater rating against measured tests.
// It rates the tests of the program folder's desuph files with the window's module object and
// writes the results, with the deviations from the measured values, to a CSV file of the name
// the user types.
#pragma once

#include <QWidget>

#include "automation/object.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace desuperheater {

class FDesupValidation : public QWidget {
    Q_OBJECT
  public:
    explicit FDesupValidation(QWidget* parent = nullptr);

    // The run (the Calculate button) and the module object (Nothing when it could not be made).
    void cmdCalculate_Click();
    const automation::Object& CalcModule() const { return objCalcModule; }

  private:
    void buildControls();
    void load();

    automation::Object objCalcModule;
    QLabel* labDescription = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace desuperheater
