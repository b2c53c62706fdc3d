#include "desuperheater/job_lines_d.h"

#include "calc/fluid_selection.h"
#include "rating/job_inputs.h"

namespace desuperheater {

const rating::JobFormat& DesupJobFormat() {
    static const rating::JobFormat format = [] {
        using K = rating::JobLineKind;
        rating::JobFormat f;
        f.tag = "Desup";
        f.lines.resize(desup_job::Count);
        auto set = [&f](size_t first, size_t count, K kind) { rating::SetJobLines(f, first, count, kind); };
        set(desup_job::BrineCode, 1, K::Real);
        set(desup_job::Configuration, 2, K::Integer);
        set(desup_job::TubeMaterial, 3, K::Text);
        set(desup_job::BrineBox0, 6, K::RealOrEmpty);
        set(desup_job::BrineBox0 + 1, 1, K::Text);
        set(desup_job::BrineCodeAgain, 1, K::Real);
        rating::SetUserFluidLines(f, desup_job::OtherFluidOK, desup_job::BrineCodeAgain);
        set(desup_job::RefCode, 1, K::Real);
        set(desup_job::RefBox0, 6, K::RealOrEmpty);
        set(desup_job::CorrIndex, 1, K::Integer);
        set(desup_job::NozzleDin, 3, K::RealOrMinusOne);
        return f;
    }();
    static const bool registered = (rating::RegisterJobFormat(format), true);
    (void)registered;
    return format;
}

void RegisterDesupJobFormat() {
    DesupJobFormat();
}

}  // namespace desuperheater
