// The main of a benchmark program whose cases show windows or paint pages: the Qt application on
// the offscreen platform, made before anything else; `prepare` runs after it, before the cases, and
// `finish` after the cases, while the application still lives: what `prepare` left to the
// program's state that holds on Qt (the product database's connection) is given back there, before
// the application and Qt's globals go at the program's end.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

inline int RunBenchmarksOffscreen(int argc, char** argv, const std::function<void()>& prepare = {},
                                  const std::function<void()>& finish = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish) finish();
    return 0;
}
