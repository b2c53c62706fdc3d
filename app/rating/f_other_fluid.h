// FOtherFluid ("Enter fluid data"): the modal dialog in which the user gives the physical
// properties of a secondary fluid of his own (the list entry with the code 9999).  The condenser,
// evaporator and desuperheater windows share it: each keeps one tOtherFluidData record, hands it
// to the dialog with PutOtherFluidData, shows the dialog and takes the answer back with
// GetOtherFluidData (AskOtherFluidData does the whole sequence).
//
// The public members hold the values in the calculation modules' units; the boxes show them in
// the current unit system.  A box's value becomes the member's when the box accepts it as the
// focus leaves it; an emptied box keeps its member.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "frame/types.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FormEvents;
}

namespace rating {

class FOtherFluid : public QDialog {
    Q_OBJECT
  public:
    explicit FOtherFluid(QWidget* parent = nullptr);

    // Readable and writable by the windows before and after the dialog is shown.
    std::string sName;
    bool boOK = false;
    float sngDensity = 0;
    float sngSpHeat = 0;
    float sngThCond = 0;
    float sngViscosity = 0;
    float sngFPoint = 0;

    // The dialog's load: unit tags, the members into the boxes when boOK is set, the units of the
    // current system.  Runs once, before the dialog is first shown.
    void Load();

    // Unit labels and the boxes in unit system iTo, rendered from the members (iFrom is not
    // needed: the members always hold the modules' units).
    Q_INVOKABLE void UpdateUnits(qint16 iFrom, qint16 iTo);

    void okClicked();
    void cancelClicked();

    // The value boxes (density, specific heat, thermal conductivity, dynamic viscosity, freezing
    // point) with their quantity codes.
    static constexpr int kValueCount = 5;
    static const std::array<int16_t, kValueCount> kQuantities;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  public slots:
    void reject() override;  // Escape: as Cancel

  private:
    float& member(int index);
    bool validateValue(int index);
    void nameEdited(const QString& text);

    bool loaded_ = false;
    frame::tOtherFluidData opened_;  // the members as the dialog was opened, given back by Cancel
    frame::FormEvents* events_;
    QLineEdit* txtName_;
    std::array<QLineEdit*, kValueCount> txtVal_{};
    std::array<QLabel*, kValueCount> labUnit_{};
    std::array<bool, kValueCount> given_{};  // a value taken for the box (typed and taken, or opened)
    int16_t iUnitErr_ = 0;
};

// The fluid name as the dialog takes it, one a job-file line can hold: commas and double quotes
// taken out, each line break (CR LF, CR or LF, as a pasted spreadsheet cell ends) one blank.
QString JobFileFluidName(const QString& text);

// Record fields := the dialog's members, and the reverse copy.
void GetOtherFluidData(const FOtherFluid& dialog, frame::tOtherFluidData& record);
void PutOtherFluidData(FOtherFluid& dialog, const frame::tOtherFluidData& record);

// The calling order of every window: a new dialog, pre-filled when the record holds accepted
// data, shown modally through the program's dialog seam, its members copied back into the
// record, the dialog released.
void AskOtherFluidData(frame::tOtherFluidData& record, QWidget* parent = nullptr);

}  // namespace rating
