// The line table of the condenser window's job and default files (application tag "CondOut").
// Lines 1 and 2 are the stamp and the tag; the table starts at file line 3.  37 lines, or 44
// when the secondary fluid is the user-defined one (code 9999).
#pragma once

#include <cstddef>

#include "rating/job_file.h"
#include "rating/job_inputs.h"

namespace condenser {

namespace cond_job {
// Index of each line in the table (file line = index + 3).
enum Line : size_t {
    BrineCode = 0,              // code of the chosen secondary fluid
    Configuration,              // index of cboConfiguration
    Flow,                       // index of cboFlow
    TubeMaterial,               // text of cboTubeMat
    Series,                     // text of cboSeries
    Model,                      // text of cboModel ("-- ALL --")
    OptBrine0,                  // optBrine(0) .. optBrine(5): -1 selected, 0 not
    BrineBox0 = OptBrine0 + 6,  // txtBrine(0) .. txtBrine(5); box 1 (concentration) is a text
    BrineCodeAgain = BrineBox0 + 6,
    OtherFluidOK,  // rating::user_fluid_line from here, only when BrineCodeAgain is 9999
    RefCode = OtherFluidOK + rating::user_fluid_line::Count,  // code of the chosen refrigerant
    RefBox0,                                                  // txtRef(0) .. txtRef(5)
    ChkSuph = RefBox0 + 6,
    ChkSubc,
    ChkResult,
    CorrIndex,  // index of cboCorr
    ChkPhysProp,
    NozzleDin,  // txtDin (mm), txtNConnIn, txtDout (mm), txtNConnOut
    NozzleNConnIn,
    NozzleDout,
    NozzleNConnOut,
    Count
};
// The kind of each line of the condenser's own; the rest are texts, the fluid lines from BrineBox0
// on every window's (rating::JobFluidLines).
inline constexpr rating::JobLineRun kKinds[] = {{BrineCode, 1, rating::JobLineKind::Real},
                                                {Configuration, 2, rating::JobLineKind::Integer},
                                                {OptBrine0, 6, rating::JobLineKind::Integer},
                                                {ChkSuph, 5, rating::JobLineKind::Integer},
                                                {NozzleDin, 4, rating::JobLineKind::RealOrMinusOne}};
}  // namespace cond_job

// The application tag of the condenser's job files.
inline constexpr const char* kCondenserJobTag = "CondOut";
inline constexpr rating::JobLayout kCondenserJobLayout{
    kCondenserJobTag, cond_job::Count, {cond_job::BrineBox0, 6}, cond_job::kKinds};

// The table, registered with the job-file tables of rating::FindJobFormat on first use.
const rating::JobFormat& CondenserJobFormat();

}  // namespace condenser
