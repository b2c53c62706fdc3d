// The foot of every rating window: the row of buttons under the inputs (Calculate, Warnings,
// Print, Import, Export, Set as default, Save, the window's own buttons, the run counter, Close)
// and the result list below it.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace frame {
class ResultList;
}

namespace rating {

// A window's own button of the row: object name, caption, tool tip.
struct OwnButton {
    QString name;
    QString text;
    QString tip;
};

// The tool tips of Calculate and Warnings (a window may have none).
struct RunButtonTips {
    QString calculate = "Press to start the calculation";
    QString warnings = "Press to see eventual warnings";
};

// The controls of the foot; a rating window holds them as a base, with these names.
struct RatingButtons {
    // Adds the row and the list to the window's layout; the window's `own` buttons stand after
    // Save, the counter label is named `counterName`.
    void AddButtonsAndList(QWidget* window, QBoxLayout* root, const QString& counterName,
                           const RunButtonTips& tips = {}, std::initializer_list<OwnButton> own = {});

    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdMsg = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* LabCounter = nullptr;
    frame::ResultList* lstResult = nullptr;
    std::vector<QPushButton*> ownButtons;  // the window's own buttons, in the order asked for
};

}  // namespace rating
