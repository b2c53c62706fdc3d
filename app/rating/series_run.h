// The shape every rating window's calculation run shares: the window's state while it runs
// (running flag, hourglass, counter label with the model being rated), put back on every way
// out, and the preparation of the rated models for the list (margin filter, order, the six
// models around the smallest sufficient one).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/notice.h"

class QLabel;

namespace rating {

// While alive: the window's running flag is set; after startModels() the pointer is the
// hourglass and the counter label is shown, repainted with each model.  Leaving the scope by any
// way (end, refusal, error) clears the flag, restores the pointer and hides the counter.
class RunScope {
  public:
    RunScope(bool& runningFlag, QLabel* counter);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    void startModels();
    void showModel(const std::string& model);

  private:
    bool& running_;
    QLabel* counter_;
    bool overrideCursor_ = false;
};

struct RatedListRules {
    float marginMin = -1;  // per cent, the kept band of the capacity margin
    float marginMax = 75;
    int16_t marginSlot = 68;  // output slot of the capacity margin
    int16_t sortSlot = 67;    // output slot of the calculated capacity
    int32_t aroundBest = 5;   // records after the last insufficient one
    bool rndMode = false;     // R&D: neither filtered nor cut
};

// After the model loop: outside R&D mode the records outside the margin band or blocked go; when
// results remain they are sorted (valid margins first, by capacity) and outside R&D mode cut to
// the six models from the last insufficient one.  A lone record stays whatever its status.
// False, with "No model has been calculated: check your input data" to the sink, when nothing can
// be listed.
bool PrepareRatedList(std::vector<frame::tResultRecord>& results, const RatedListRules& rules,
                      const NoticeSink& notify);

}  // namespace rating
