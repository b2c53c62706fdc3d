// The frame of the property windows (condensing and evaporating refrigerant, brine): the module
// object made on load, values kept in the modules' units and shown in the user's unit system by
// the quantity code in the Tag of each box and unit label, the input boxes (check on leaving,
// value kept, results cleared by typing), Calculate under one handler, the CSV save, the print of
// the window's image and Close.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "basic/run_error.h"
#include "frame/widget_classes.h"
#include "rating/value_boxes.h"

namespace frame {
class FormEvents;
}

namespace tools {

class PropertyWindow : public QWidget {
    Q_OBJECT
  public:
    ~PropertyWindow() override;

    // Unit change: every tagged unit label and every value rewritten in unit system iTo from the
    // values kept (iFrom plays no part).
    Q_INVOKABLE void UpdateUnits(qint16 iFrom, qint16 iTo);

    // Leaving an input box: its check, then (when accepted) the value kept.  True when accepted.
    bool LeaveBox(QLineEdit* box);

    void cmdCalculate_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    // The window's image on one page of the printer; raises a printer error when it cannot print.
    void PrintImage(QPrinter& printer);
    // The CSV file of the window as shown; raises on a failure to write (an earlier file stays whole).
    void SaveToCsv(const std::filesystem::path& file) const;

    bool Calculated() const { return boCalculated; }
    const automation::Object& CalcModule() const { return objCalcModule; }
    frame::FormEvents* Events() const { return events_; }

  protected:
    PropertyWindow(const char* form, const char* moduleFile, const char* className, QWidget* parent);

    // Load step common to the windows: font, size, icon, the module object and its working folder.
    void LoadFrame(int width, int height);

    // An input box with its unit label: the quantity code goes into both Tags; the box's value is
    // kept in `member` (modules' units).
    void AddInputBox(QLineEdit* box, QLabel* unit, int16_t quantity, float* member);
    void SetBoxQuantity(QLineEdit* box, QLabel* unit, int16_t quantity);
    void SetBoxMember(QLineEdit* box, float* member);
    // A box with a check of its own (run as the focus leaves it); it keeps no value.
    void AddCheckedBox(QLineEdit* box, std::function<bool()> check);
    void AddResultBox(QLineEdit* box, QLabel* unit = nullptr, int16_t quantity = -1);
    // The description of a box as its Tag says.
    static rating::ValueBoxDefinition Definition(const QLineEdit* box);
    static int16_t Quantity(const QWidget* control);

    // Buttons and the event helper; the window adds them to its layout.
    void MakeButtons();
    QWidget* ButtonRow() const { return buttons_; }

    virtual void ClearResults();
    // Rewrites the inputs and, when calculated, the results in unit system `toColumn`.
    virtual void ShowValues(int16_t toColumn) = 0;
    // The module calls of Calculate (inputs already cleared of results); true on success.
    virtual bool Calculate() = 0;
    // The lines of the CSV file.
    virtual std::vector<std::string> CsvLines() const = 0;
    // What the window does after an accepted box was left (and its value kept).
    virtual void BoxLeft(QLineEdit*) {}

    // The non-empty input boxes rewritten from their members.
    void ShowInputs(int16_t toColumn);
    // A value of the module in a box: converted by the box's Tag, formatted with the pattern of
    // that quantity (or the automatic pattern when `automatic`).
    void ShowValue(QLineEdit* box, float value, int16_t toColumn, bool automatic = false);
    // The field of a box in the CSV file: its text with "." as decimal separator.
    static std::string FileText(const QLineEdit* box);
    static std::string FileText(const QLabel* label);
    // Refuses with the verdict's message and focuses the box.
    void Refuse(const std::string& message, QWidget* focus);
    // The value kept for an input box (modules' units), nothing while the box is empty: the value
    // typed or brought, never the digits a box shows of it.
    std::optional<float> KeptInput(const QLineEdit* box) const;
    template <size_t N>
    std::array<std::optional<float>, N> KeptInputs(const std::array<QLineEdit*, N>& boxes) const {
        std::array<std::optional<float>, N> kept;
        for (size_t i = 0; i < N; ++i) kept[i] = KeptInput(boxes[i]);
        return kept;
    }
    // The end of a calculation's module calls: the window's refusal of a state the library does
    // not hold (focus on its box among `inputs`), else the module's error; true when either was
    // shown.
    template <size_t N>
    bool Failed(const std::string& refusal, int refusedBox, const std::array<QLineEdit*, N>& inputs) {
        if (!refusal.empty()) {
            Refuse(refusal, refusedBox >= 0 && size_t(refusedBox) < N ? inputs[size_t(refusedBox)] : nullptr);
            return true;
        }
        return CalcFailed();
    }
    bool CalcFailed();
    // A module ready for calls, or the creation error shown under the routine.
    bool ModuleReady(const std::string& routine);

    automation::Object objCalcModule;
    basic::ErrorInfo creationError_;
    int32_t lngErr = 0;
    std::string sErrMsg;
    std::vector<float> sngRes;
    std::string sSaveFolder;
    bool boUpdatingUnits = false;
    bool boCalculated = false;
    std::string form_;

    frame::FormEvents* events_ = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    std::string moduleFile_;
    std::string className_;
    QWidget* buttons_ = nullptr;
    std::vector<QLineEdit*> inputs_;
    std::vector<QLineEdit*> results_;
    std::vector<std::pair<QLineEdit*, float*>> members_;
    std::map<QLineEdit*, std::function<bool()>> checks_;
};

// Small builders of the windows' controls.
QLineEdit* MakeBox(QWidget* parent, const QString& name, bool result);
QLabel* MakeLabel(QWidget* parent, const QString& text, const QString& name = {});

}  // namespace tools
