// The condensing-refrigerant and brine property windows: a fluid chosen in the list and Calculate
// pressed, up to the filled result boxes, on the build's program folder and real modules.  Each
// iteration alternates between two fluids, so every calculation selects its fluid anew; the first
// run of a new window (the fluid's tables read by the library) is measured apart.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "database/product_database.h"
#include "frame/form_events.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "offscreen_main.h"
#include "program_data.h"
#include "tools/f_brine_pp.h"
#include "tools/f_cond_rpp.h"

namespace {

void Type(tools::PropertyWindow& w, const char* name, const char* text) {
    QLineEdit* box = w.findChild<QLineEdit*>(name);
    box->setText(text);
    w.LeaveBox(box);
}

void Choose(tools::PropertyWindow& w, const char* combo, const char* item) {
    auto* c = w.findChild<QComboBox*>(combo);
    w.Events()->setComboIndex(c, c->findText(item));
}

std::unique_ptr<tools::FCondRPP> CondensingWindow() {
    auto w = std::make_unique<tools::FCondRPP>();
    Type(*w, "txtIN0", "70");
    Type(*w, "txtIN1", "40");
    Type(*w, "txtIN2", "5");
    return w;
}

std::unique_ptr<tools::FBrinePP> BrineWindow() {
    auto w = std::make_unique<tools::FBrinePP>();
    Type(*w, "txtIN0", "12");
    Type(*w, "txtIN1", "7");
    return w;
}

void CondensingCalculate(benchmark::State& state) {
    auto w = CondensingWindow();
    const char* fluids[2] = {"R134a", "R407C"};
    size_t n = 0;
    for (auto _ : state) {
        Choose(*w, "cboRef", fluids[n++ % 2]);
        w->cmdCalculate_Click();
        if (!w->Calculated()) state.SkipWithError("not calculated");
    }
}
BENCHMARK(CondensingCalculate)->Unit(benchmark::kMillisecond);

void CondensingFirstCalculate(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = CondensingWindow();
        state.ResumeTiming();
        Choose(*w, "cboRef", "R410A");
        w->cmdCalculate_Click();
        if (!w->Calculated()) state.SkipWithError("not calculated");
    }
}
BENCHMARK(CondensingFirstCalculate)->Unit(benchmark::kMillisecond)->Iterations(5);

void BrineCalculate(benchmark::State& state) {
    auto w = BrineWindow();
    const char* fluids[2] = {"Water", "Propylene glycol"};
    auto* conc = w->findChild<QLineEdit*>("txtConc");
    size_t n = 0;
    for (auto _ : state) {
        Choose(*w, "cboBrine", fluids[n % 2]);
        if (n++ % 2) {
            conc->setText("30");
            w->LeaveBox(conc);
        }
        w->cmdCalculate_Click();
        if (!w->Calculated()) state.SkipWithError("not calculated");
    }
}
BENCHMARK(BrineCalculate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(
        argc, argv, [] { LoadProgramData(); }, CloseProgramData);
}
