// FLegend ("Results grid header"): what the short column heads of the result lists mean, for the
// condenser and for the evaporator and heat-pump lists.  It has no inputs and changes nothing.
#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QRadioButton;

namespace print {

class FLegend : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRows = 17;
    explicit FLegend(QWidget* parent = nullptr);
    // Fills the rows for application index 0 (condenser) or 1 (evaporator and heat pump).
    void ShowLegend(int index);

  private:
    std::array<QRadioButton*, 5> optApp_{};
    std::array<QLabel*, kRows> label1_{};
    std::array<QLabel*, kRows> label2_{};
    QLabel* label3_;
};

// Joins the windows of the printing to the main window's menu.
void RegisterPrintWindows();

}  // namespace print
