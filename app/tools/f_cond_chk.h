// FCondChk: the editor of the limits the condenser rating applies.  Three frames: the fixed
// check values of data/cchk.dat, the brine velocity ranges (table C_VELOCITY_RANGE) and the
// design pressures (table C_PMAX) of the product database.  A table frame browses its rows by
// position; Edit unlocks the row's boxes, Update writes the changes in one transaction, Cancel
// drops them, "Reset default" restores the table from its factory copy.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tools/limit_table_frame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FormEvents;
}

namespace tools {

class CheckValuePanel;

// The captions of the eleven fixed condenser check values.
QStringList CondCheckValueCaptions();

class FCondChk : public QWidget {
    Q_OBJECT
  public:
    // The table frames.
    static constexpr int kVelocity = 0;  // "Brine velocity range": txtFields, lblStatus, cmdFirst ...
    static constexpr int kPressure = 1;  // "Design pressure (relative)": txtPre, lblStatus1, cmdFirst1 ...

    explicit FCondChk(QWidget* parent = nullptr);
    ~FCondChk() override;

    // The buttons of table frame f.
    void cmdFirst_Click(int f);
    void cmdLast_Click(int f);
    void cmdNext_Click(int f);
    void cmdPrevious_Click(int f);
    void cmdEdit_Click(int f);
    void cmdUpdate_Click(int f);
    void cmdCancel_Click(int f);
    void cmdSetDefault_Click(int f);
    void cmdClose_Click();

    const LimitTableFrame& Table(int f) const { return frames_[f]->table; }
    CheckValuePanel* FixedValues() const { return panel_; }
    // True while a row of either table is in edit: the arrow keys are then left to the boxes.
    bool Editing() const;

  private:
    struct TableControls {
        TableControls(frame::LimitTable t, int boxes) : table(t, boxes) {}
        LimitTableFrame table;
        QString suffix;  // of the controls' names and the handlers' routines
        std::vector<QLineEdit*> boxes;
        QPushButton *first = nullptr, *previous = nullptr, *next = nullptr, *last = nullptr;
        QPushButton *edit = nullptr, *update = nullptr, *cancel = nullptr, *setDefault = nullptr;
        QLabel* status = nullptr;
    };

    QWidget* buildTableFrame(int f, const QString& title, const QStringList& labels);
    void load();
    bool openTable(int f, const std::string& routine);
    // Boxes and status line of the current row (the refresh after every move).
    void showRow(int f);
    // A move of the frame's rows under the handler `name`; a beep when there is no row to go to.
    void move(int f, const char* name, bool (LimitTableFrame::*step)());
    void setButtons(int f, bool browse);
    void lockFields(int f, bool locked);
    void followEditing();
    std::string routine(const char* name, int f) const;

    std::unique_ptr<TableControls> frames_[2];
    CheckValuePanel* panel_ = nullptr;
    QPushButton* cmdClose = nullptr;
    // The context of every connection to the window's handlers and the window's event habits:
    // they go with the members, before the controls are destroyed.
    QObject handlers_;
    std::unique_ptr<frame::FormEvents> events_;
    // Up and Down (and Enter) between the boxes while no row is in edit.
    std::unique_ptr<frame::FormEvents> arrows_;
};

}  // namespace tools
