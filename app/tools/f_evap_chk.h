// FEvapChk: the editor of the evaporator and heat-pump check values.  One application is shown
// at a time, chosen by the options "Evaporator" and "Heat Pump Evaporator", with its captions;
// entries holding -999 are hidden.  Save writes the application's file and refreshes its array
// in the program; "Reset default" restores the file from its factory copy.
#pragma once

#include <QWidget>
#include <memory>

#include "tools/check_value_files.h"

class QPushButton;
class QRadioButton;

namespace frame {
class FormEvents;
}

namespace tools {

class CheckValuePanel;

// The captions of the twenty entries for the evaporator (true) or the heat pump.
QStringList EvapCheckValueCaptions(bool evaporator);

class FEvapChk : public QWidget {
    Q_OBJECT
  public:
    explicit FEvapChk(QWidget* parent = nullptr);
    ~FEvapChk() override;

    // The option clicked: its application's file shown, or, when it cannot be read, the option
    // of the application still shown selected again.
    void optApp_Click(int index);
    void cmdClose_Click();

    bool Evaporator() const { return boEvaporator; }
    CheckValuePanel* Values() const { return panel_; }

  private:
    void load();

    bool boEvaporator = true;
    CheckValuePanel* panel_ = nullptr;
    QRadioButton* optApp[2] = {nullptr, nullptr};
    QPushButton* cmdClose = nullptr;
    // The context of the connections to the window's handlers and the event habits: they go
    // with the members, before the controls are destroyed.
    QObject handlers_;
    std::unique_ptr<frame::FormEvents> events_;
};

}  // namespace tools
