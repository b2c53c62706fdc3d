// The library objects: fluid selection and working folder of the calling thread, and the
// property queries on them.
#include <atomic>
#include <cmath>

#include "errors.h"
#include "fluid.h"
#include "fluid_store.h"
#include "fluxen/fluxen.h"

namespace fluxen {

namespace {

using detail::Fluid;
using detail::Selection;
using detail::State;

// The fluid set on a side and its selection, which is made again with every setting.
struct SideSelection {
    std::shared_ptr<const Fluid> fluid;
    Selection selection;
};

// Everything the objects of one thread share.
struct ThreadState {
    std::string drive;
    std::string folder;  // empty: the data folder beside the library
    SideSelection sides[2];
    // The code that named each side's fluid, 0 without one (no fluid of the library has code 0);
    // kept apart from the selections, which the queries index.
    int32_t codes[2] = {0, 0};
};

thread_local ThreadState tls;

SideSelection& side(int16_t iSide) {
    if (iSide != 1 && iSide != 2)
        detail::failNotSet("Fluid not set on side " + std::to_string(iSide) + " (the sides are 1 and 2)");
    return tls.sides[iSide - 1];
}

std::string dataFolder() {
    std::string folder = tls.folder;
    if (folder.empty()) return detail::defaultDataFolder();
    // A drive letter ("C:") has no meaning here; any other drive text is a folder prefix.
    const std::string& d = tls.drive;
    const bool letter = d.size() == 2 && d[1] == ':';
    if (!d.empty() && !letter) folder = d + (d.back() == '/' || folder.front() == '/' ? "" : "/") + folder;
    if (folder.back() != '/') folder += '/';
    return folder;
}

// A value below -5E34 is the marker "not given".
bool given(double v, const char* what) {
    if (std::isnan(v)) detail::failInvalid(std::string(what) + " is not a number");
    return v > -5e34;
}

double query(int32_t code, double T, double P, double X, int16_t iSide) {
    const SideSelection& s = side(iSide);
    if (!s.fluid) detail::failNotSet("Fluid not set on side " + std::to_string(iSide));
    State st;
    st.hasT = given(T, "T");
    st.hasP = given(P, "P");
    st.hasX = given(X, "X");
    st.T = T;
    st.P = P;
    st.X = X;
    return s.fluid->property(code, st, s.selection);
}

class Setting final : public PhysPropGlobalSetting {
  public:
    void SetPhysPropFluid(int16_t iSide, int32_t fluidCode, float concentration) override {
        SideSelection& s = side(iSide);
        // A failed selection leaves the side without a fluid, never with the previous one.
        s = SideSelection{};
        int32_t& code = tls.codes[iSide - 1];
        code = 0;
        auto fluid = detail::loadFluid(dataFolder(), fluidCode);
        const Selection selection = fluid->select(concentration);
        s.fluid = std::move(fluid);
        s.selection = selection;
        code = fluidCode;
    }
    bool PhysPropFluidSelected(int16_t iSide) const override {
        return (iSide == 1 || iSide == 2) && tls.sides[iSide - 1].fluid != nullptr;
    }
    std::optional<int32_t> PhysPropFluidCode(int16_t iSide) const override {
        if (iSide != 1 && iSide != 2) return std::nullopt;
        const int32_t code = tls.codes[iSide - 1];
        return code != 0 ? std::optional<int32_t>(code) : std::nullopt;
    }
    void SetPhysPropWorkingDrive(const std::string& drive) override { tls.drive = drive; }
    void SetPhysPropWorkingFolder(const std::string& folder) override { tls.folder = folder; }
};

class Calculator final : public PhysPropCalculator {
  public:
    double GetPhysProp(int32_t lngProperty, float T, float P, float X, int16_t iSide, std::string&) override {
        return query(lngProperty, T, P, X, iSide);
    }
    void Get2phData(double T, double P, double X, int16_t iSide, const std::vector<int32_t>& codes,
                    std::vector<double>& values) override {
        values.resize(codes.size());
        for (std::size_t k = 0; k < codes.size(); ++k) values[k] = query(codes[k], T, P, X, iSide);
    }
};

LibraryObjects realObjects() {
    return {std::make_shared<Calculator>(), std::make_shared<Setting>()};
}

std::atomic<Factory> gFactory{nullptr};

}  // namespace

LibraryObjects CreateLibraryObjects() {
    const Factory f = gFactory.load();
    return f ? f() : realObjects();
}

void SetFactoryForTesting(Factory factory) {
    gFactory.store(factory);
}

}  // namespace fluxen
