// The main of a benchmark program whose cases show windows or paint pages: the Qt application on
// the offscreen platform, made before anything else; `prepare` runs after it, before the cases.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

inline int RunBenchmarksOffscreen(int argc, char** argv, const std::function<void()>& prepare = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
