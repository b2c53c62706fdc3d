// The condenser, desuperheater and legacy condenser data sheets: each built from its record and
// written as PDF, target under 100 ms; its first page painted for the preview at zoom 100,
// target under 50 ms.  Part of print_bench.
#include <benchmark/benchmark.h>

#include <QImage>

#include "model_document.h"
#include "print/page_painter.h"
#include "sheet_fixture.h"
#include "test_support.h"

namespace {

frame::tResultRecord SheetRecord(int code) {
    return code == 4 ? condsheettest::DesupRecord() : [code] {
        frame::tResultRecord rec = condsheettest::CondenserRecord();
        rec.iApplicationCode = static_cast<int16_t>(code);
        return rec;
    }();
}

void BM_CondenserSheetToPdf(benchmark::State& state) {
    frametest::ScriptedSink sink;
    frame::TranslationDictionary dict;
    condsheettest::PrepareSheets(dict);
    const frame::tResultRecord rec = SheetRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        print::ReportDocument doc;
        if (!condsheettest::Build(doc, dict, rec, true)) state.SkipWithError("the sheet was not built");
        const QByteArray pdf = print::PdfBytes(doc);
        benchmark::DoNotOptimize(pdf.data());
    }
    if (!sink.log.empty()) state.SkipWithError("a box was shown while building");
}
BENCHMARK(BM_CondenserSheetToPdf)->Arg(8)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CondenserSheetPaintFirstPage(benchmark::State& state) {
    frametest::ScriptedSink sink;
    frame::TranslationDictionary dict;
    condsheettest::PrepareSheets(dict);
    print::ReportDocument doc;
    if (!condsheettest::Build(doc, dict, SheetRecord(static_cast<int>(state.range(0)))))
        state.SkipWithError("the sheet was not built");
    QImage page(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        printtest::PaintPreviewPage(page, doc);
    }
}
BENCHMARK(BM_CondenserSheetPaintFirstPage)->Arg(8)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
