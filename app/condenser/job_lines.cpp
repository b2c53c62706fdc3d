#include "condenser/job_lines.h"

namespace condenser {

const rating::JobFormat& CondenserJobFormat() {
    static const rating::JobFormat format = [] {
        using K = rating::JobLineKind;
        rating::JobFormat f;
        f.tag = kCondenserJobTag;
        f.lines.resize(cond_job::Count);
        auto set = [&f](size_t first, size_t count, K kind) {
            for (size_t i = first; i < first + count; ++i) f.lines[i].kind = kind;
        };
        set(cond_job::BrineCode, 1, K::Real);
        set(cond_job::Configuration, 2, K::Integer);
        set(cond_job::TubeMaterial, 3, K::Text);
        set(cond_job::OptBrine0, 6, K::Integer);
        set(cond_job::BrineBox0, 6, K::RealOrEmpty);
        set(cond_job::BrineBox0 + 1, 1, K::Text);
        set(cond_job::BrineCodeAgain, 1, K::Real);
        set(cond_job::OtherFluidOK, 1, K::Integer);
        set(cond_job::OtherFluidName, 1, K::Text);
        set(cond_job::OtherFluidDensity, 5, K::Real);
        for (size_t i = cond_job::OtherFluidOK; i <= cond_job::OtherFluidFPoint; ++i) {
            f.lines[i].presentWhenLine = cond_job::BrineCodeAgain;
            f.lines[i].presentWhenValue = kUserFluidCode;
        }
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
