// The time of a rating window's calculation run split at its rating calls: the run's hooks mark
// each call, and the counters give the models per run, the time per model and the time per model
// outside the rating (what the window itself adds to it).  TimeWindowRuns runs a window's
// calculation run once an iteration under such hooks.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "rating/notice.h"

class WindowRunTimer {
  public:
    using Clock = std::chrono::steady_clock;

    // For the run's beforeRating and afterRating hooks.
    void ratingStarts() { started_ = Clock::now(); }
    void ratingEnds() {
        inRating_ += Clock::now() - started_;
        ++models_;
    }
    void start() { begin_ = Clock::now(); }

    // The counters of the runs since start(), with the records the last run listed.
    void report(benchmark::State& state, size_t listed) const {
        const double total = std::chrono::duration<double, std::milli>(Clock::now() - begin_).count();
        const double rating = std::chrono::duration<double, std::milli>(inRating_).count();
        const double models = static_cast<double>(models_);
        state.counters["models_per_run"] = models / static_cast<double>(state.iterations());
        state.counters["listed"] = static_cast<double>(listed);
        state.counters["ms_per_model"] = models_ ? total / models : 0;
        state.counters["ms_per_model_outside_rating"] = models_ ? (total - rating) / models : 0;
        state.counters["share_outside_rating_pct"] = total > 0 ? 100.0 * (total - rating) / total : 0;
    }

  private:
    Clock::time_point begin_, started_;
    Clock::duration inRating_{};
    int64_t models_ = 0;
};

// Calls run(hooks) once an iteration, with run hooks (Hooks: the run's hook type) that time the
// rating calls and drop the notices; the counters of WindowRunTimer, with the records the last
// result lists.
template <class Hooks, class Run>
void TimeWindowRuns(benchmark::State& state, Run run) {
    WindowRunTimer timer;
    Hooks hooks;
    hooks.notify = [](const rating::Notice&) {};
    hooks.beforeRating = [&](const std::vector<float>&, const std::vector<float>&) { timer.ratingStarts(); };
    hooks.afterRating = [&] { timer.ratingEnds(); };
    timer.start();
    size_t listed = 0;
    for (auto _ : state) {
        auto result = run(hooks);
        listed = result.records.size();
        benchmark::DoNotOptimize(result);
    }
    timer.report(state, listed);
}
