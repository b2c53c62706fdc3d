// The line table of the evaporator window's job and default files (application tag "EvapHP").
// Lines 1 and 2 are the stamp and the tag; the table starts at file line 3.  35 lines, or 42
// when the secondary fluid is the user-defined one (code 9999).
#pragma once

#include <cstddef>

#include "rating/job_file.h"
#include "rating/job_inputs.h"

namespace evaporator {

namespace evap_job {
// Index of each line in the table (file line = index + 3).
enum Line : size_t {
    Application = 0,            // index of cboApp
    Flow,                       // index of cboFlow
    Series,                     // text of cboSeries
    TubeMaterial,               // text of cboTubeMat
    Circuits,                   // text of cboNC
    Model,                      // text of cboModel ("-- ALL --")
    OptBrine0,                  // optBrine(0) .. optBrine(5): -1 selected, 0 not
    BrineBox0 = OptBrine0 + 6,  // txtBrine(0) .. txtBrine(5); box 1 (concentration) is a text
    BrineCode = BrineBox0 + 6,
    OtherFluidOK,  // rating::user_fluid_line from here, only when BrineCode is 9999
    RefCode = OtherFluidOK + rating::user_fluid_line::Count,  // code of the chosen refrigerant
    RefBox0,                                                  // txtRef(0) .. txtRef(6)
    CorrIndex = RefBox0 + 7,
    ChkPoly,  // written, never applied: the polynomials start unticked
    ChkResult,
    DPModel,  // text of cboDPModel
    OilBox0,  // txtOil(0), txtOil(1)
    Count = OilBox0 + 2
};
// The kind of each line of the evaporator's own; the rest are texts, the fluid lines from
// BrineBox0 on every window's (rating::JobFluidLines).
inline constexpr rating::JobLineRun kKinds[] = {{Application, 2, rating::JobLineKind::Integer},
                                                {OptBrine0, 6, rating::JobLineKind::Integer},
                                                {CorrIndex, 3, rating::JobLineKind::Integer},
                                                {OilBox0, 2, rating::JobLineKind::RealOrEmpty}};
}  // namespace evap_job

// The application tag of the evaporator's job files.
inline constexpr const char* kEvaporatorJobTag = "EvapHP";
inline constexpr rating::JobLayout kEvaporatorJobLayout{
    kEvaporatorJobTag, evap_job::Count, {evap_job::BrineBox0, 7}, evap_job::kKinds};

// The table, registered with the job-file tables of rating::FindJobFormat on first use.
const rating::JobFormat& EvaporatorJobFormat();

}  // namespace evaporator
