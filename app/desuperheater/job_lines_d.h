// The line table of the desuperheater window's job and default files (application tag "Desup").
// Lines 1 and 2 are the stamp and the tag; the table starts at file line 3.  26 lines, or 33 when
// the secondary fluid is the user-defined one (code 9999).
#pragma once

#include <cstddef>

#include "rating/job_file.h"
#include "rating/job_inputs.h"

namespace desuperheater {

namespace desup_job {
// Index of each line in the table (file line = index + 3).
enum Line : size_t {
    BrineCode = 0,  // code of the chosen secondary fluid
    Configuration,  // index of cboConfiguration
    Flow,           // index of cboFlow
    TubeMaterial,   // text of cboTubeMat
    Series,         // text of cboSeries
    Model,          // text of cboModel ("-- ALL --")
    BrineBox0,      // txtBrine(0) .. txtBrine(5); box 1 (concentration) is a text
    BrineCodeAgain = BrineBox0 + 6,
    OtherFluidOK,  // rating::user_fluid_line from here, only when BrineCodeAgain is 9999
    RefCode = OtherFluidOK + rating::user_fluid_line::Count,  // code of the chosen refrigerant
    RefBox0,                                                  // txtRef(0) .. txtRef(5)
    CorrIndex = RefBox0 + 6,                                  // index of cboCorr
    NozzleDin,                                                // txtDin (mm), txtDout (mm), txtNConn
    NozzleDout,
    NozzleNConn,
    Count
};
// The kind of each line of the desuperheater's own; the rest are texts, the fluid lines from
// BrineBox0 on every window's (rating::JobFluidLines).
inline constexpr rating::JobLineRun kKinds[] = {{BrineCode, 1, rating::JobLineKind::Real},
                                                {Configuration, 2, rating::JobLineKind::Integer},
                                                {CorrIndex, 1, rating::JobLineKind::Integer},
                                                {NozzleDin, 3, rating::JobLineKind::RealOrMinusOne}};
}  // namespace desup_job

// The desuperheater's job files, application tag "Desup".
inline constexpr rating::JobLayout kDesupJobLayout{
    "Desup", desup_job::Count, {desup_job::BrineBox0, 6}, desup_job::kKinds};

// The table, registered with the job-file tables of rating::FindJobFormat on first use.
const rating::JobFormat& DesupJobFormat();

}  // namespace desuperheater
