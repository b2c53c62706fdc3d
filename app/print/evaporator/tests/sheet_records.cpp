/*
 * Builds the two hand-written result records and the program state that sheet tests start from.
 * Both records begin as the same base, in which every slot is first marked unset and the shared
 * values are then filled in; each public function adds its application code and the slots that
 * differ. A slot named in neither place therefore stays unset.
 */
#include "sheet_records.h"

#include <initializer_list>
#include <utility>

#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/unit_conversion.h"
#include "model_document.h"
#include "model_facts.h"
#include "print/print_dictionary.h"

namespace evapsheettest {

namespace {

// Assigning by index adds no elements, so the results must already be sized and each slot must lie
// inside them. If a slot is listed twice, the later value stands.
void Set(frame::tResultRecord& r, std::initializer_list<std::pair<int, float>> values) {
    for (const auto& [slot, value] : values) r.sngResults[static_cast<size_t>(slot)] = value;
}

frame::tResultRecord CommonRecord() {
    frame::tResultRecord r;
    r.iStatus = -1;
    r.sSeries = "EVX";
    r.sModel = "EV_ 120";
    r.sNC = "1";
    r.sTubeMaterial = "CU";
    r.sRefrigerant = "R407C";
    r.sBrine = "Water";
    r.sConfiguration = "STD";
    r.sASME = "NA";
    r.sPEDCategory = "II";
    r.sMargin = "+25.0";
    frametest::SetModelFacts(r, {.connections = {"DN 65", "DN 65", "28 mm", "42 mm"},
                                 .volumeR = 25,
                                 .volumeB = 40,
                                 .dext = 0.273f,
                                 .length = 2500});
    // Lies below the -300 limit of FreezingPointText, so this entry gives no freezing point.
    r.tOtherFluid.sngFPoint = -1000;
    r.sWarnings = {""};
    // Gives slots 0 to 220, enough for the highest one written, 216. It must precede Set, since
    // assign replaces the whole contents.
    r.sngResults.assign(221, frame::kUnsetValue);
    Set(r, {{1, 1},        {5, 0.005f},    {7, 10},       {12, 0.00005f}, {13, 0.00002f}, {62, 125000},
            {63, 25},      {64, 6.5f},     {65, 1600},    {66, 4200},     {67, 0.57f},    {68, 1000},
            {69, 0.0014f}, {70, -0.5f},    {71, 0.6f},    {72, 120},      {52, 45000},    {38, 36000},
            {97, 35000},   {111, 48000},   {123, 7.5f},   {124, 1500},    {125, 4190},    {126, 0.58f},
            {127, 999.5f}, {128, 0.0013f}, {129, 0.62f},  {130, 125},     {149, 2},       {156, 2.5f},
            {159, 0.12f},  {171, 0.1f},    {194, 120},    {206, 0},       {207, 0.01f},   {208, 9.5f},
            {209, 10.25f}, {210, 480000},  {216, 0.0125f}});
    return r;
}

}  // namespace

void PrepareProgram(frame::TranslationDictionary& dictionary, int unitSystem,
                    const std::string& languageFile) {
    printtest::PrepareSheetProgram(dictionary);
    // Follows the shared preparation so that the caller's unit system is the one that stands.
    frame::g.giUnitSystem = static_cast<int16_t>(unitSystem);
    if (languageFile != "steng.txt") printtest::LoadLanguage(dictionary, languageFile);
}

frame::tResultRecord EvaporatorRecord() {
    frame::tResultRecord r = CommonRecord();
    r.iApplicationCode = 7;
    Set(r, {{6, 12}, {8, 5}, {9, 40}, {10, 3}, {22, 7.2f}, {59, 0.25f}, {60, 1.5f}, {61, 2}, {81, 7}});
    return r;
}

frame::tResultRecord HeatPumpRecord() {
    frame::tResultRecord r = CommonRecord();
    r.iApplicationCode = 9;
    r.sVersion = "HP";
    // Dew 50 in slot 61 plus superheat 20 in slot 8 makes InletVapourText start from 70 degrees C.
    Set(r, {{6, 40}, {8, 20}, {10, 3}, {22, 44.8f}, {60, 48}, {61, 50}, {81, 45}});
    return r;
}

}  // namespace evapsheettest
