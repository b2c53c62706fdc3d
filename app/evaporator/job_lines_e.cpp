#include "evaporator/job_lines_e.h"

#include "rating/job_inputs.h"

namespace evaporator {

const rating::JobFormat& EvaporatorJobFormat() {
    static const rating::JobFormat format = [] {
        using K = rating::JobLineKind;
        namespace L = evap_job;
        rating::JobFormat f;
        f.tag = kEvaporatorJobTag;
        f.lines.resize(L::Count);
        auto set = [&f](size_t first, size_t count, K kind) { rating::SetJobLines(f, first, count, kind); };
        set(L::Application, 2, K::Integer);
        set(L::Series, 4, K::Text);
        set(L::OptBrine0, 6, K::Integer);
        set(L::BrineBox0, 6, K::RealOrEmpty);
        set(L::BrineBox0 + 1, 1, K::Text);
        set(L::BrineCode, 1, K::Real);
        rating::SetUserFluidLines(f, L::OtherFluidOK, L::BrineCode);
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
