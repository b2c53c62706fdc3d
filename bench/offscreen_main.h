// The main of a benchmark program whose cases show windows or paint pages: the Qt application on
// the offscreen platform, made before anything else; `prepare` runs after it, before the cases, and
// `finish` after the cases, while the application still lives.  Then the program's state is given
// back, whatever `prepare` or a case left in it (a case that loads the program data keeps the
// product database's connection there): a connection closed by the program state's own end, after
// Qt's globals have gone at the program's end, would crash the exit.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

#include "frame/program_state.h"

inline int RunBenchmarksOffscreen(int argc, char** argv, const std::function<void()>& prepare = {},
                                  const std::function<void()>& finish = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish) finish();
    frame::ResetProgramState();
    return 0;
}
