#include "sheet_fixture.h"

#include "frame/program_state.h"
#include "frame/startup.h"
#include "model_document.h"
#include "model_facts.h"
#include "print/condenser/condenser_sheets.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/report_dispatch.h"

namespace condsheettest {

using frame::g;

void PrepareSheets(frame::TranslationDictionary& dict) {
    printtest::PrepareSheetProgram(dict);
    print::cond_sheets::RegisterCondenserSheets();
}

frame::tResultRecord CondenserRecord() {
    frame::tResultRecord r;
    r.iApplicationCode = 8;
    r.iStatus = -1;
    r.sSeries = "VKA";
    r.sModel = "VKA 323-20";
    r.sConfiguration = "2P";
    r.sTubeMaterial = "CU";
    r.sRefrigerant = "R134a";
    r.sBrine = "Water";
    r.sMargin = "4.2";
    r.sPEDCategory = "II";
    r.sASME = "NA";
    frametest::SetModelFacts(r, {.connections = {"DN80", "DN80", "DN50", "DN32"},
                                 .volumeR = 120,
                                 .reserveR = 12,
                                 .volumeB = 85.5f,
                                 .dext = 0.508f,
                                 .length = 2400});
    r.sWarnings = {""};
    r.sNotes = {"First note", "", "Permanent note"};
    r.sngResults.assign(202, 0.0f);
    auto& o = r.sngResults;
    o[1] = 1;            // water
    o[2] = -1;           // no concentration
    o[5] = 0.01435f;     // m³/s
    o[6] = 30;           // °C
    o[7] = 25.3f;        // m²
    o[8] = 5;            // K superheat
    o[9] = 3;            // K subcooling
    o[22] = 34.8f;       // °C calculated outlet
    o[28] = 1.82f;       // m/s
    o[40] = 41000;       // Pa
    o[43] = 45;          // °C
    o[44] = 40;          // °C
    o[45] = 1016600;     // Pa
    o[46] = 39.5f;       // °C
    o[49] = 1.58f;       // kg/s
    o[57] = 11200;       // Pa
    o[67] = 312600;      // W
    o[68] = 4.2f;        // %
    o[71] = 4179;        // J/(kg K)
    o[72] = 0.618f;      // W/(m K)
    o[73] = 994.6f;      // kg/m³
    o[74] = 0.000735f;   // Pa s
    o[88] = 35;          // °C
    o[94] = 1.85f;       // m/s
    o[106] = 42500;      // Pa
    o[110] = 39.2f;      // °C
    o[115] = 1.62f;      // kg/s
    o[123] = 11500;      // Pa
    o[135] = 7.1f;       // K
    o[136] = 1650;       // W/(m² K)
    o[137] = 4178;       // J/(kg K)
    o[138] = 0.62f;      // W/(m K)
    o[139] = 994.3f;     // kg/m³
    o[140] = 0.000719f;  // Pa s
    o[153] = 2;          // passes
    o[154] = 96;         // tubes
    o[156] = 2.4f;       // m
    o[181] = 0.000018f;  // m² K/W
    o[190] = 0.000044f;  // m² K/W
    o[198] = 0.025f;     // m³/s
    o[199] = 0.008f;     // m³/s
    return r;
}

frame::tResultRecord DesupRecord() {
    frame::tResultRecord r = CondenserRecord();
    r.iApplicationCode = 4;
    r.sModel = "VKA 212-10";
    r.sRefrigerant = "R407C";
    r.sMargin = "2.9";
    r.sngResults.assign(201, 0.0f);
    auto& o = r.sngResults;
    o[1] = 1;
    o[2] = -1;
    o[4] = 70000;       // W required
    o[5] = 0.0038f;     // m³/s
    o[6] = 40;          // °C
    o[7] = 6.2f;        // m²
    o[8] = 85;          // °C refrigerant in
    o[9] = 2.5f;        // kg/s
    o[10] = 45;         // °C
    o[11] = 58;         // °C refrigerant out
    o[12] = 2000000;    // Pa
    o[28] = 1.2f;       // m/s
    o[40] = 18000;      // Pa
    o[44] = 46.3f;      // °C
    o[50] = 12.5f;      // m/s
    o[52] = 9.5f;       // m/s
    o[57] = 6500;       // Pa
    o[71] = 4180;       // J/(kg K)
    o[72] = 0.635f;     // W/(m K)
    o[73] = 990.2f;     // kg/m³
    o[74] = 0.000596f;  // Pa s
    o[153] = 4;
    o[190] = 0.000044f;
    return r;
}

bool Build(print::ReportDocument& doc, const frame::TranslationDictionary& dict,
           const frame::tResultRecord& rec, bool boAddDrawing, bool boSaveToWord) {
    print::SetPageMargins(doc);
    const print::Picture drawing = print::LoadPicture(g.gsAppPath + "draw/arvento.jpg");
    return print::ShowReport(doc, dict, rec, rec, 0, boAddDrawing, drawing, boSaveToWord);
}

}  // namespace condsheettest
