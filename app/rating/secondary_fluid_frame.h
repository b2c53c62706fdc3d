// The secondary-fluid frame of the condenser and evaporator windows: the fluid list over six rows
// of option, caption, value box and unit (capacity, concentration, flow rate, inlet and outlet
// temperature, fouling); the concentration and fouling rows have no option.
#pragma once

#include <array>
#include <cstddef>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace rating {

inline constexpr size_t kSecondaryFluidRows = 6;

struct SecondaryFluidFrame {
    QGroupBox* frame = nullptr;                                // "fraBrine"
    QComboBox* fluids = nullptr;                               // "cboBrine"
    std::array<QRadioButton*, kSecondaryFluidRows> options{};  // "optBrine0" ... (one button group)
    std::array<QLabel*, kSecondaryFluidRows> captions{};
    std::array<QLineEdit*, kSecondaryFluidRows> boxes{};  // "txtBrine0" ...
    std::array<QLabel*, kSecondaryFluidRows> units{};     // "LabBrineUnit0" ...
};

// The frame's controls, made on `window` in the order the window tabs through them.
SecondaryFluidFrame NewSecondaryFluidFrame(QWidget* window);

}  // namespace rating
