// Start of the program to its main window, without the start-up window's wait: the start-up
// sequence (every settings and data file) and the main window's load (database, menus, units),
// in a temporary program folder with the build's data.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "frame/f_container.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "offscreen_main.h"
#include "test_support.h"

namespace {

void BM_StartToMainWindow(benchmark::State& state) {
    frametest::TempProgram program;
    if (!program.useProgramData()) program.copyDatabases();
    frametest::ScriptedSink sink;
    for (auto _ : state) {
        frame::ResetProgramState();
        frame::SetAppPath(program.path());
        frame::GetPgmInfo();
        frame::InitSession();
        frame::FContainer window;
        window.Load();
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(frame::g.gdbProducts.get());
        state.PauseTiming();
        window.CloseTheProgram();
        state.ResumeTiming();
    }
    if (!sink.log.empty()) state.SkipWithError("a box was shown during the start");
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(argc, argv);
}
