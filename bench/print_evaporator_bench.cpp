// The evaporator and heat-pump-condenser data sheets (current): each built from its record and
// written as PDF, target under 100 ms; its first page painted for the preview at zoom 100, target
// under 50 ms.  Part of print_bench.
#include <benchmark/benchmark.h>

#include <QImage>

#include "model_document.h"
#include "print/evaporator/evap_sheet.h"
#include "print/page_painter.h"
#include "print/report_blocks.h"
#include "sheet_records.h"
#include "test_support.h"

namespace {

// The current evaporator sheet (argument 1) or heat-pump-condenser sheet (0) of a hand-written
// record, built as the preview builds it.
struct EvapSheet {
    frame::TranslationDictionary dict;
    bool isEvap;
    frame::tResultRecord rec;
    explicit EvapSheet(const benchmark::State& state) : isEvap(state.range(0) == 1) {
        evapsheettest::PrepareProgram(dict);
        rec = isEvap ? evapsheettest::EvaporatorRecord() : evapsheettest::HeatPumpRecord();
    }
    bool build(print::ReportDocument& doc) const {
        print::SetPageMargins(doc);
        const print::Picture none;
        return print::GenerateDoc_EvapNEW({doc, dict, rec, rec, isEvap, false, none, false});
    }
};

void BM_EvapSheetToPdf(benchmark::State& state) {
    frametest::ScriptedSink sink;
    const EvapSheet sheet(state);
    for (auto _ : state) {
        print::ReportDocument doc;
        if (!sheet.build(doc)) state.SkipWithError("the sheet was not built");
        const QByteArray pdf = print::PdfBytes(doc);
        benchmark::DoNotOptimize(pdf.data());
    }
    if (!sink.log.empty()) state.SkipWithError("a box was shown while building");
}
BENCHMARK(BM_EvapSheetToPdf)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_EvapSheetPreviewPage(benchmark::State& state) {
    frametest::ScriptedSink sink;
    const EvapSheet sheet(state);
    print::ReportDocument doc;
    if (!sheet.build(doc)) state.SkipWithError("the sheet was not built");
    QImage page(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) printtest::PaintPreviewPage(page, doc);
}
BENCHMARK(BM_EvapSheetPreviewPage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
