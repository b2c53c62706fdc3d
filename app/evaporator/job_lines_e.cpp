#include "evaporator/job_lines_e.h"

#include "condenser/job_lines.h"

namespace evaporator {

const rating::JobFormat& EvaporatorJobFormat() {
    static const rating::JobFormat format = [] {
        using K = rating::JobLineKind;
        namespace L = evap_job;
        rating::JobFormat f;
        f.tag = kEvaporatorJobTag;
        f.lines.resize(L::Count);
        auto set = [&f](size_t first, size_t count, K kind) {
            for (size_t i = first; i < first + count; ++i) f.lines[i].kind = kind;
        };
        set(L::Application, 2, K::Integer);
        set(L::Series, 4, K::Text);
        set(L::OptBrine0, 6, K::Integer);
        set(L::BrineBox0, 6, K::RealOrEmpty);
        set(L::BrineBox0 + 1, 1, K::Text);
        set(L::BrineCode, 1, K::Real);
        set(L::OtherFluidOK, 1, K::Integer);
        set(L::OtherFluidName, 1, K::Text);
        set(L::OtherFluidDensity, 5, K::Real);
        for (size_t i = L::OtherFluidOK; i <= L::OtherFluidFPoint; ++i) {
            f.lines[i].presentWhenLine = L::BrineCode;
            f.lines[i].presentWhenValue = condenser::kUserFluidCode;
        }
        set(L::RefCode, 1, K::Real);
        set(L::RefBox0, 7, K::RealOrEmpty);
        set(L::CorrIndex, 3, K::Integer);
        set(L::DPModel, 1, K::Text);
        set(L::OilBox0, 2, K::RealOrEmpty);
        return f;
    }();
    static const bool registered = (rating::RegisterJobFormat(format), true);
    (void)registered;
    return format;
}

void RegisterEvaporatorJobFormat() {
    EvaporatorJobFormat();
}

}  // namespace evaporator
