#include "condenser/job_lines.h"

#include "rating/job_inputs.h"

namespace condenser {

const rating::JobFormat& CondenserJobFormat() {
    static const rating::JobFormat format = [] {
        using K = rating::JobLineKind;
        rating::JobFormat f;
        f.tag = kCondenserJobTag;
        f.lines.resize(cond_job::Count);
        auto set = [&f](size_t first, size_t count, K kind) { rating::SetJobLines(f, first, count, kind); };
        set(cond_job::BrineCode, 1, K::Real);
        set(cond_job::Configuration, 2, K::Integer);
        set(cond_job::TubeMaterial, 3, K::Text);
        set(cond_job::OptBrine0, 6, K::Integer);
        set(cond_job::BrineBox0, 6, K::RealOrEmpty);
        set(cond_job::BrineBox0 + 1, 1, K::Text);
        set(cond_job::BrineCodeAgain, 1, K::Real);
        rating::SetUserFluidLines(f, cond_job::OtherFluidOK, cond_job::BrineCodeAgain);
        set(cond_job::RefCode, 1, K::Real);
        set(cond_job::RefBox0, 6, K::RealOrEmpty);
        set(cond_job::ChkSuph, 5, K::Integer);
        set(cond_job::NozzleDin, 4, K::RealOrMinusOne);
        return f;
    }();
    static const bool registered = (rating::RegisterJobFormat(format), true);
    (void)registered;
    return format;
}

void RegisterCondenserJobFormat() {
    CondenserJobFormat();
}

}  // namespace condenser
