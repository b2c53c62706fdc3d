// What the rating sweep's applications share: the seeded draws, the tally of the models a series
// run rated, blocked or ended with a run-time error (with the inputs of each such error), the
// optional record of every rating's outputs, and a message sink that keeps the boxes off the
// screen.
#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/status.h"
#include "frame/types.h"
#include "frame/ui_sink.h"

namespace sweep {

// Seeded draws, the same sequence on every machine for a seed.
class Draws {
  public:
    explicit Draws(uint64_t seed) : engine_(seed) {}
    // Uniform in [a, b).
    double uniform(double a, double b) {
        return a + (b - a) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    // Uniform in [a, b) on a logarithmic scale (a, b > 0).
    double logUniform(double a, double b) { return std::exp(uniform(std::log(a), std::log(b))); }
    // 0 to n - 1.
    size_t index(size_t n) { return static_cast<size_t>(engine_() % n); }
    // True once in n draws.
    bool oneIn(size_t n) { return index(n) == 0; }
    // A value of [a, b] that lands on each limit exactly once in eight draws: the boundary draws
    // (a value a user types at a box's bound, at a check's limit).
    double within(double a, double b) {
        const size_t k = index(8);
        return k == 0 ? a : k == 1 ? b : uniform(a, b);
    }
    // The same on a logarithmic scale (a, b > 0).
    double logWithin(double a, double b) {
        const size_t k = index(8);
        return k == 0 ? a : k == 1 ? b : logUniform(a, b);
    }
    // A realistic value of [a, b]; in a wide draw one of the whole accepted [lo, hi] instead, each
    // limit exactly now and then.
    double range(bool wide, double a, double b, double lo, double hi) {
        return wide ? within(lo, hi) : uniform(a, b);
    }
    double logRange(bool wide, double a, double b, double lo, double hi) {
        return wide ? logWithin(lo, hi) : logUniform(a, b);
    }
    // One of the entries.
    template <class T>
    const T& pick(const std::vector<T>& entries) {
        return entries[index(entries.size())];
    }
    // A value as typed into a box with the given decimals.
    static float typed(double value, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return static_cast<float>(std::round(value * scale) / scale);
    }

    // The largest value typed with the decimals that is not above the limit (as the checks compare
    // it, in 32-bit floats): a value at a check's limit exactly.
    static float typedAtMost(float limit, int decimals) {
        const double step = std::pow(10.0, -decimals);
        float v = typed(limit, decimals);
        while (v > limit) v = typed(v - step, decimals);
        return v;
    }

  private:
    std::mt19937_64 engine_;
};

// Every text the windows showed during the draw under way: the notices of their steps (through
// the sweep's notice sink) and their message boxes (through the message sink).  A new draw starts
// it empty.
inline std::vector<std::string>& ShownTexts() {
    static std::vector<std::string> texts;
    return texts;
}

// The status-2 answers of one code: shared by every model of the series, or model-dependent.
struct StopCodeCount {
    int64_t shared = 0;
    int64_t modelDependent = 0;
};

// The box whose value says whether a run's values are realistic or cover the whole ranges.
inline const std::string kValuesBox = "values";

// The counts of one application.
struct Tally {
    std::string application;
    int64_t runs = 0;                // series runs started
    int64_t refused = 0;             // draws the window's checks refused before a run
    int64_t rated = 0;               // models rated (with or without customer warnings)
    int64_t blocked = 0;             // models blocked by a W5 check (lngErr 500000)
    int64_t runErrors = 0;           // models that ended in a run-time error (an unexpected failure)
    int64_t fluidErrors = 0;         // models the fluid-property library refused (lngErr 1000 to 1030)
    int64_t skipped = 0;             // models a run reached and did not rate
    int64_t failedRuns = 0;          // runs that reported a failure after starting
    int64_t endedEarly = 0;          // runs a status-2 answer ended before the last model
    int64_t notReached = 0;          // the models those runs never reached
    int64_t modelDependentEnds = 0;  // of those, the ends that are one model's own state
    std::map<std::string, StopCodeCount> stopCodes;  // every status-2 answer by its code
    std::vector<std::string> endInputs;              // the inputs of each model-dependent end
    std::vector<std::string> failedInputs;           // the inputs and last notice of each failed run
    std::vector<std::string> errorInputs;            // the inputs of each run-time error
    std::vector<std::string> fluidErrorInputs;       // the inputs of each fluid-library failure
    std::map<std::string, int64_t> blockCodes;       // every W5 code of the ratings' lists, by code
    int64_t contradictions = 0;                      // self-contradicting texts (see ContradictsItself)
    std::vector<std::string> contradictionInputs;    // the inputs and text of each
    int64_t unitDependent = 0;                       // draws another unit system would judge otherwise
    std::vector<std::string> unitDependentInputs;    // the inputs and each unit system's verdict
    int64_t shownAgain = 0;                          // draws re-shown or opened again judged otherwise
    std::vector<std::string> shownAgainInputs;       // the inputs and each showing's verdict
    int64_t leftRefused = 0;                         // draws with a box refused as it is left untouched
    std::vector<std::string> leftRefusedInputs;      // the inputs and each showing's refused boxes
    int64_t byNameRatings = 0;                       // ratings by name at the inputs' limits
    int64_t byNameFaults = 0;                        // of those, faults (see sweep_by_name.h)
    std::vector<std::string> byNameInputs;           // the arrays' run, method, input and answer of each
    int64_t flowScans = 0;                           // models rated again over a range of flows
    int64_t flowBlocks = 0;                          // non-convergence blocks beside a rated flow
    std::vector<std::string> flowBlockInputs;        // the run, model and every flow's answer of each
    int64_t flowSwitchBlocks = 0;                    // of those, across the kept switch, not faults
    std::vector<std::string> flowSwitchBlockInputs;  // the run, model and every flow's answer of each
    int64_t flowNamedBlocks = 0;                     // blocks beside a rated flow naming a switch, kept
    std::vector<std::string> flowNamedBlockInputs;   // the run, model and every flow's answer of each
    int64_t flowNoBalanceBlocks = 0;                 // blocks beside a rated flow finding no balance, kept
    std::vector<std::string> flowNoBalanceInputs;    // the run, model and every flow's answer of each
    int64_t flowFalls = 0;                           // capacities that fall with a rising flow
    std::vector<std::string> flowFallInputs;         // the run, model and every flow's answer of each scan
    int64_t flowSwitchFalls = 0;                     // falls at the kept switch, not faults
    std::vector<std::string> flowSwitchInputs;       // the run, model and every flow's answer of each scan
    std::string keptSwitch = "the kept switch";      // the name of the application's kept switch
    int64_t domainRatings = 0;                       // ratings by name across the slots' domains
    int64_t domainFaults = 0;                        // of those, faults (see sweep_domains.h)
    std::vector<std::string> domainInputs;          // the arrays' run, method, slot, value and answer of each
    int64_t dewReads = 0;                           // library reads along the refrigerants' dew lines
    int64_t dewFaults = 0;                          // of those, answers the tables contradict
    std::vector<std::string> dewInputs;             // the refrigerant and the first mismatches of each
    int64_t itemsCompared = 0;                      // items compared with the list's number
    int64_t itemsOtherwise = 0;                     // items that show another number than the list
    std::vector<std::string> itemsOtherwiseInputs;  // the inputs, item and list cell of each
    std::map<std::string, int64_t> boxes;           // the runs started, by "box: value drawn"
    std::vector<std::string> drawn;                 // the boxes' values of the draw under way
    std::string values;                             // the run's values: "realistic" or "wide"
    std::string arraysFolder;                       // where the arrays of each failure go ("" nowhere)
    std::string unitSystem;                         // the unit system of the draw under way ("" not drawn)
    int64_t ratings() const { return rated + blocked + runErrors + fluidErrors; }
    // A new draw: the values and shown texts of the one before (refused) are dropped; the unit
    // system it is typed in is its first box.
    void newDraw() {
        drawn.clear();
        ShownTexts().clear();
        if (!unitSystem.empty()) drew("unit system", unitSystem);
    }
    // A box's value of the draw under way, as "box: value".
    void drew(const std::string& box, const std::string& value) { drawn.push_back(box + ": " + value); }
    // The run's values: realistic, or the whole accepted ranges (wide).
    void drewValues(bool wide) { drew(kValuesBox, wide ? "wide" : "realistic"); }
    // A run started on the draw under way: its boxes' values are counted.
    void startRun() {
        ++runs;
        values.clear();
        for (const std::string& value : drawn) {
            ++boxes[value];
            if (value.rfind(kValuesBox + ": ", 0) == 0) values = value.substr(kValuesBox.size() + 2);
        }
        drawn.clear();
    }
};

// A tick box's state as the boxes drawn are counted.
inline std::string OnOff(bool ticked) {
    return ticked ? "on" : "off";
}

// Every rating's outputs, one line each, for the comparison of two builds: the application, the
// run, the model, lngErr, sErrMsg and every sngOUT slot as exact hexadecimal floats.
class Recorder {
  public:
    explicit Recorder(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}
    ~Recorder() {
        if (file_) std::fclose(file_);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    bool ok() const { return file_ != nullptr; }
    void write(const std::string& application, int64_t run, const frame::tResultRecord& r) {
        std::string list;  // on one line
        for (char ch : r.sErrText) list += ch == '\r' ? "\\r" : ch == '\n' ? "\\n" : std::string(1, ch);
        std::fprintf(file_, "%s\t%lld\t%s\t%d\t%s\t", application.c_str(), static_cast<long long>(run),
                     r.sModel.c_str(), r.lngErrCode, list.c_str());
        for (float v : r.sngResults) std::fprintf(file_, "%a ", static_cast<double>(v));
        std::fputc('\n', file_);
    }

  private:
    std::FILE* file_;
};

// The fluid-property library's failures; any other number but 0 and 500000 is an unexpected
// failure, a run-time error.
using calc::IsFluidLibraryFailure;

// A record's application with the run's values ("evaporator wide"), so that a comparison of two
// builds counts realistic and wide ratings apart; "" while no run drew them.
inline std::string RecordedApplication(const std::string& application, const Tally& tally) {
    return tally.values.empty() ? application : application + " " + tally.values;
}

// The rated records of one series run written to the recorder (R&D mode: every rated model keeps
// its record).
inline void RecordRecords(const std::vector<frame::tResultRecord>& records, const Tally& tally,
                          Recorder* recorder) {
    if (!recorder) return;
    for (const frame::tResultRecord& r : records)
        if (!r.sModel.empty()) recorder->write(RecordedApplication(tally.application, tally), tally.runs, r);
}

// The arrays of a rating that ended in a run-time error, as a JSON case of the modules' rating
// tests: the fluid selections ([side, code, concentration]) and the arrays as the run passed them.
inline void WriteErrorArrays(const std::string& path, const std::string& about, const std::string& method,
                             const std::vector<std::vector<float>>& fluids, const std::vector<float>& sngIN,
                             const std::vector<float>& sngCheckValue) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return;
    auto array = [f](const std::vector<float>& v) {
        std::fputc('[', f);
        for (size_t i = 0; i < v.size(); ++i)
            std::fprintf(f, "%s%.9g", i ? ", " : "", static_cast<double>(v[i]));
        std::fputc(']', f);
    };
    std::string text;  // JSON string: quotes and control characters escaped
    for (char ch : about)
        text += ch == '"' ? "\\\"" : ch == '\r' ? "\\r" : ch == '\n' ? "\\n" : std::string(1, ch);
    std::fprintf(f, "{\n \"about\": \"%s\",\n \"method\": \"%s\",\n \"fluids\": [", text.c_str(),
                 method.c_str());
    for (size_t i = 0; i < fluids.size(); ++i) {
        if (i) std::fputs(", ", f);
        array(fluids[i]);
    }
    std::fputs("],\n \"sngIN\": ", f);
    array(sngIN);
    std::fputs(",\n \"sngCheckValue\": ", f);
    array(sngCheckValue);
    std::fputs("\n}\n", f);
    std::fclose(f);
}

// A message sink that answers every box with OK and keeps its text among the texts shown: the
// refusals of the window's checks end a draw instead of waiting for a click.
class QuietSink : public frame::UiSink {
  public:
    int messageBox(const frame::BoxRequest& request) override {
        last = request.text.toStdString();
        ShownTexts().push_back(last);
        return frame::answer::OK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    int execDialog(QDialog&) override { return 0; }
    std::string last;
};

}  // namespace sweep
