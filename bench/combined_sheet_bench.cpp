// The current combined data sheet of a rated pair (the sample model rated as evaporator and as
// heat-pump condenser by the real module, once at the start): the sheet built and written as PDF,
// target under 100 ms; its first page painted for the preview at zoom 100, target under 50 ms.
// Part of print_bench.
#include <benchmark/benchmark.h>

#include <QImage>

#include "evaporator/tests/replay_support.h"
#include "evaporator_program.h"
#include "frame/program_state.h"
#include "model_document.h"
#include "print/combined/combined_sheets.h"
#include "print/page_painter.h"
#include "rated_pair.h"
#include "test_support.h"

namespace {

struct CombinedPair {
    frame::TranslationDictionary dict;
    std::optional<combinedtest::RatedPair> pair;
};

// The program's data as the start-up reads it, then the pair rated on the sample database.
const CombinedPair& Pair() {
    static const CombinedPair loaded = [] {
        CombinedPair p;
        printtest::PrepareProgram(p.dict);
        LoadEvaporatorProgramData(frame::ProductDatabase::defaultPath(PROGRAM_DIR, 0));
        p.pair = combinedtest::RatePair(evaptest::Module(), false);
        return p;
    }();
    return loaded;
}

bool BuildSheet(print::ReportDocument& doc, const CombinedPair& p) {
    const print::Picture none;
    return print::combined::GenerateDoc_Evap_HPNEW(
        {doc, p.dict, p.pair->heatPump, p.pair->evaporator, false, false, none, false});
}

void BM_CombinedSheetToPdf(benchmark::State& state) {
    frametest::ScriptedSink sink;
    const CombinedPair& p = Pair();
    if (!p.pair) return state.SkipWithError("the sample model gave no rated pair");
    for (auto _ : state) {
        print::ReportDocument doc;
        if (!BuildSheet(doc, p)) return state.SkipWithError("the sheet was not built");
        const QByteArray pdf = print::PdfBytes(doc);
        benchmark::DoNotOptimize(pdf.data());
    }
    if (!sink.log.empty()) state.SkipWithError("a box was shown while building");
}
BENCHMARK(BM_CombinedSheetToPdf)->Unit(benchmark::kMillisecond);

void BM_CombinedSheetPreviewPage(benchmark::State& state) {
    frametest::ScriptedSink sink;
    const CombinedPair& p = Pair();
    if (!p.pair) return state.SkipWithError("the sample model gave no rated pair");
    print::ReportDocument doc;
    if (!BuildSheet(doc, p)) return state.SkipWithError("the sheet was not built");
    QImage page(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        printtest::PaintPreviewPage(page, doc);
    }
}
BENCHMARK(BM_CombinedSheetPreviewPage)->Unit(benchmark::kMillisecond);

}  // namespace
