// The data sheet of an evaporator result (application code 7, and 2 for the older sheet) and of a
// heat-pump-condenser result (code 9 with a single-result print type, and 3): the refrigerant in
// the tubes, the secondary fluid on the shell side.  One generator lays out both generations of
// the sheet; the older one (GenerateDoc_Evap) differs from the current one (GenerateDoc_EvapNEW)
// only by the switches of EvapSheetVariant:
//   - the result slots of EvapSheetSlots: the current sheet prints the converged block of
//     MakeEvapRatingNEW / MakeCondRatingNEW, the older one the first block, which is what the
//     older ratings MakeEvapRating / MakeCondRating hold;
//   - the Model cell: BuildEvapModelCode, or the resolved model name with " P REF" passes;
//   - the calculated capacity ("Capacity_Cal") below the required temperatures;
//   - the start of evaporation / end of condensation (slot 60) in the refrigerant rows;
//   - the largest secondary-fluid flow ("BrineMaxFlowRate") with its spacer;
//   - the version notes (W0045, W0046) ahead of the warnings.
#pragma once

#include <string>
#include <vector>

#include "print/report_dispatch.h"
#include "print/sheet_rows.h"

namespace print {

// The result slots that the two generations of the sheet read apart.
struct EvapSheetSlots {
    int kGlobal;       // mean overall coefficient ("Kglobal", per internal area)
    int lmtd;          // log-mean temperature difference ("DTML")
    int brineOutletT;  // secondary-fluid outlet ("FluidTemperature")
    int brineDp;       // secondary-fluid pressure drop
    int brineCp;       // mean properties of the secondary fluid
    int brineLambda;
    int brineRho;
    int brineMu;
    int vapourVelocity;   // "VaporVelocity"
    int refFlow;          // refrigerant mass flow
    int refSpecificFlow;  // refrigerant mass flux
    int refDp;            // refrigerant pressure drop
};

struct EvapSheetVariant {
    std::string routine;  // the routine of the sheet's messages
    EvapSheetSlots slotMap;
    bool legacy = false;  // the older sheet's Model cell, rows and warnings
};

// GenerateDoc_EvapNEW and GenerateDoc_Evap.
const EvapSheetVariant& CurrentEvapSheet();
const EvapSheetVariant& LegacyEvapSheet();

// The rows of the sheet's one table, from "Series" to "RefConn", in order, each with its
// condition: the evaporator's (isEvap) or the heat-pump condenser's.
std::vector<SheetRow> EvapSheetRows(const EvapSheetVariant& variant, bool isEvap);

// Lays out the whole sheet on the call's document; false when the build failed.
bool GenerateEvapSheet(const EvapSheetVariant& variant, const ReportCall& call);
bool GenerateDoc_EvapNEW(const ReportCall& call);
bool GenerateDoc_Evap(const ReportCall& call);

// Fills the dispatch slots EvapNEW (codes 7 and 9) and Evap (codes 2 and 3).
void RegisterEvaporatorSheets();

}  // namespace print
