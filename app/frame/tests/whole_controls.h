// Whether a window shows each of its captions and values whole: every shown label, button, check
// box and option button at least as large as it asks to be, every value box wide enough for its
// text, every drop-down list and list of choices for its widest item, and none of them cut by the frame
// around it.
#pragma once

#include <QStringList>

class QWidget;

namespace frametest {

// The controls of `window` that are cut, each as "name (class): what is cut"; empty when every
// caption and value shows whole.
QStringList CutControls(const QWidget* window);

}  // namespace frametest
