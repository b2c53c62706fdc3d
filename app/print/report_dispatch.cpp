/*
 * Keeps one table of generator functions and sends a printout record to one of them. ShowReport
 * has DispatchReport turn the record's application code and the print type into a slot and an
 * evaporator flag, looks the slot up in the table and calls what it finds there.
 * SetReportGenerator has to fill a slot before a report for it is shown; otherwise the user gets a
 * warning.
 */
#include "print/report_dispatch.h"

#include <array>

#include "frame/message.h"
#include "frame/program_state.h"

namespace print {

namespace {

constexpr size_t kSlots = static_cast<size_t>(ReportSlot::FloodedEv) + 1;
// A static local is built on first use, so a component can register from its own static
// initialiser, whatever the order in which source files are initialised.
std::array<ReportGenerator, kSlots>& Generators() {
    static std::array<ReportGenerator, kSlots> generators;
    return generators;
}

// The program's application code k (1 to 9).
int16_t Code(int k) {
    return frame::g.giApplicationCode[static_cast<size_t>(k - 1)];
}

}  // namespace

void SetReportGenerator(ReportSlot slot, ReportGenerator generator) {
    Generators()[static_cast<size_t>(slot)] = std::move(generator);
}

std::optional<DispatchChoice> DispatchReport(int16_t code, int printType) {
    if (code == Code(1)) return DispatchChoice{ReportSlot::CondOut};
    if (code == Code(8)) return DispatchChoice{ReportSlot::CondOutNEW};
    if (code == Code(2)) return DispatchChoice{ReportSlot::Evap, true};
    if (code == Code(7)) return DispatchChoice{ReportSlot::EvapNEW, true};
    // Print type 2 selects the combined sheet here and at code 9; other values give the plain
    // sheet with isEvap left false, unlike codes 2 and 7.
    if (code == Code(3))
        return printType == 2 ? DispatchChoice{ReportSlot::Evap_HP} : DispatchChoice{ReportSlot::Evap};
    if (code == Code(9))
        return printType == 2 ? DispatchChoice{ReportSlot::Evap_HPNEW} : DispatchChoice{ReportSlot::EvapNEW};
    if (code == Code(4)) return DispatchChoice{ReportSlot::DesupOut};
    if (code == Code(5)) return DispatchChoice{ReportSlot::OilHeater};
    if (code == Code(6)) return DispatchChoice{ReportSlot::FloodedEv};
    return std::nullopt;
}

bool ShowReport(ReportDocument& doc, const frame::TranslationDictionary& dict,
                const frame::tResultRecord& rec, const frame::tResultRecord& rec2, int printType,
                bool boAddDrawing, const Picture& imaDraw, bool boSaveToWord) {
    const std::optional<DispatchChoice> choice = DispatchReport(rec.iApplicationCode, printType);
    if (!choice) {
        frame::ShowMessage(0,
                           "The application flag " + std::to_string(rec.iApplicationCode) +
                               " is not valid. No document available to print!",
                           "WARNING");
        return false;
    }
    const ReportGenerator& generator = Generators()[static_cast<size_t>(choice->slot)];
    if (!generator) {
        frame::ShowMessage(0, "No data sheet is available for this application in this version.", "WARNING");
        return false;
    }
    const bool ran = generator({doc, dict, rec, rec2, choice->isEvap, boAddDrawing, imaDraw, boSaveToWord});
    return ran && doc.isEnded();
}

}  // namespace print
