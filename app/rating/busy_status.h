// A window busy with a long task: its busy flag set, and once shown the hourglass pointer and a
// status line telling what is being done, all put back on every way out.
#pragma once

#include <string>

class QLabel;

namespace rating {

// While alive: the busy flag is set; after showBusy() the pointer is the hourglass and the status
// label is shown, repainted with each showStatus().  Leaving the scope by any way (end, refusal,
// error) clears the flag, restores the pointer and hides the status label.
class BusyStatus {
  public:
    BusyStatus(bool& busyFlag, QLabel* statusLine);
    ~BusyStatus();
    BusyStatus(const BusyStatus&) = delete;
    BusyStatus& operator=(const BusyStatus&) = delete;

    void showBusy();
    void showStatus(const std::string& text);

  private:
    bool& busy_;
    QLabel* statusLine_;
    bool overrideCursor_ = false;
};

}  // namespace rating
