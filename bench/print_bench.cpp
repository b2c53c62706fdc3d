// The report document engine: laying out the model document (two pages of sheet and the drawing
// page) and writing it as PDF, target under 100 ms; painting one page for the preview at zoom
// 100, target under 50 ms.  The data-sheet benchmarks join this program (print_condenser_bench.cpp,
// print_evaporator_bench.cpp, combined_sheet_bench.cpp, print_flooded_bench.cpp).
#include <benchmark/benchmark.h>

#include <QImage>

#include "model_document.h"
#include "offscreen_main.h"
#include "print/page_painter.h"
#include "test_support.h"

namespace {

void BM_LayOutAndWritePdf(benchmark::State& state) {
    frametest::ScriptedSink sink;
    frame::TranslationDictionary dict;
    printtest::PrepareProgram(dict);
    for (auto _ : state) {
        print::ReportDocument doc;
        printtest::BuildModelDocument(doc, dict);
        const QByteArray pdf = print::PdfBytes(doc);
        benchmark::DoNotOptimize(pdf.data());
    }
    if (!sink.log.empty()) state.SkipWithError("a box was shown while building");
}
BENCHMARK(BM_LayOutAndWritePdf)->Unit(benchmark::kMillisecond);

void BM_PaintPreviewPage(benchmark::State& state) {
    frametest::ScriptedSink sink;
    frame::TranslationDictionary dict;
    printtest::PrepareProgram(dict);
    print::ReportDocument doc;
    printtest::BuildModelDocument(doc, dict);
    QImage page(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        printtest::PaintPreviewPage(page, doc);
    }
}
BENCHMARK(BM_PaintPreviewPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(argc, argv);
}
