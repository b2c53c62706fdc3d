// The flooded-evaporator and oil-heater data sheets: each built on the report document from a
// rated record and written as PDF, target under 100 ms; its first page painted for the preview at
// zoom 100, target under 50 ms.
#include <benchmark/benchmark.h>

#include <QImage>

#include "flooded_records.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "model_document.h"
#include "print/flooded/flooded_sheets.h"
#include "print/page_painter.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "test_support.h"

namespace {

// The application codes of the sheets.
enum Sheet { kOilHeater = 5, kFlooded = 6 };

// The program state of a printout, the shipped SI units and a rated record of the sheet.
bool PrepareSheet(Sheet sheet, frame::TranslationDictionary& dict, frame::tResultRecord& rec) {
    printtest::PrepareProgram(dict);
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    frame::g.giUnitSystem = 0;
    for (int k = 1; k <= 9; ++k)
        frame::g.giApplicationCode[static_cast<size_t>(k - 1)] = static_cast<int16_t>(k);
    std::string message;
    return sheet == kFlooded ? sheettest::RateFlooded({}, rec, message)
                             : sheettest::RateOilHeater(sheettest::kTherminol66,
                                                        sheettest::OilRating::Effectiveness, rec, message);
}

bool BuildSheet(Sheet sheet, print::ReportDocument& doc, const frame::TranslationDictionary& dict,
                const frame::tResultRecord& rec) {
    print::SetPageMargins(doc);
    const print::Picture none;
    const print::ReportCall call{doc, dict, rec, rec, false, false, none, false};
    return sheet == kFlooded ? print::GenerateDoc_FloodedEv(call) : print::GenerateDoc_OilHeater(call);
}

void BM_FloodedSheetToPdf(benchmark::State& state) {
    const Sheet sheet = static_cast<Sheet>(state.range(0));
    frametest::ScriptedSink sink;
    frame::TranslationDictionary dict;
    frame::tResultRecord rec;
    if (!PrepareSheet(sheet, dict, rec)) return state.SkipWithError("the record could not be rated");
    for (auto _ : state) {
        print::ReportDocument doc;
        if (!BuildSheet(sheet, doc, dict, rec)) return state.SkipWithError("the sheet was not built");
        const QByteArray pdf = print::PdfBytes(doc);
        benchmark::DoNotOptimize(pdf.data());
    }
    if (!sink.log.empty()) state.SkipWithError("a box was shown while building");
}
BENCHMARK(BM_FloodedSheetToPdf)->Arg(kFlooded)->Arg(kOilHeater)->Unit(benchmark::kMillisecond);

void BM_FloodedSheetPreviewPage(benchmark::State& state) {
    const Sheet sheet = static_cast<Sheet>(state.range(0));
    frametest::ScriptedSink sink;
    frame::TranslationDictionary dict;
    frame::tResultRecord rec;
    if (!PrepareSheet(sheet, dict, rec)) return state.SkipWithError("the record could not be rated");
    print::ReportDocument doc;
    if (!BuildSheet(sheet, doc, dict, rec)) return state.SkipWithError("the sheet was not built");
    QImage page(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) printtest::PaintPreviewPage(page, doc);
}
BENCHMARK(BM_FloodedSheetPreviewPage)->Arg(kFlooded)->Arg(kOilHeater)->Unit(benchmark::kMillisecond);

}  // namespace
