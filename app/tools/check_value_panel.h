// The boxes of one check-value file with their captions and the buttons "Save" and "Reset
// default", as the condenser and the evaporator/heat-pump editors show them.  Box k
// (Text2<k>, caption Label2<k>) shows entry k of the application's layout; the first `left`
// boxes form the left column.  The boxes check numbers as they are left.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "frame/widget_classes.h"
#include "tools/check_value_files.h"

namespace frame {
class FormEvents;
}

namespace tools {

// The check of a number box as it is left: a number of the type ("integer", "single",
// "double") without bounds, the text written back as the number.
bool ValidateNumberBox(QLineEdit* box, const char* type);

class CheckValuePanel : public QWidget {
    Q_OBJECT
  public:
    // hideUnset: boxes whose value is -999 are hidden with their captions.
    CheckValuePanel(CheckApplication application, int left, bool hideUnset, frame::FormEvents* events,
                    QWidget* parent);

    CheckApplication application() const { return application_; }
    // Reads the application's file and, when it is read whole, shows it with these captions and
    // becomes that application's panel.  False (reported) leaves everything as it was.
    bool ReadCheckValues(CheckApplication application, const QStringList& captions);
    void cmdSave_Click();
    void cmdSetDefaultFixed_Click();

    QLineEdit* box(int k) const { return boxes_.at(static_cast<size_t>(k)); }
    int boxCount() const { return static_cast<int>(boxes_.size()); }
    // The row of "Save" and "Reset default", where a window may add its own buttons.
    QHBoxLayout* buttonRow() const { return buttonRow_; }

  private:
    void showEntries(const std::vector<CheckValueEntry>& entries);

    CheckApplication application_;
    bool hideUnset_;
    QStringList captions_;
    std::vector<CheckValueEntry> read_;  // the file as read or last written
    std::vector<QLineEdit*> boxes_;
    std::vector<QLabel*> labels_;
    QHBoxLayout* buttonRow_ = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSetDefaultFixed = nullptr;
};

}  // namespace tools
