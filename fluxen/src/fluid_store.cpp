#include "fluid_store.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <stdexcept>

#include "brine.h"
#include "errors.h"
#include "fluid_file.h"
#include "refrigerant.h"

namespace fluxen::detail {

namespace {

struct Store {
    std::mutex mutex;
    std::map<std::string, FluidIndex> indexes;                   // by folder
    std::map<std::string, std::shared_ptr<const Fluid>> fluids;  // by file path and concentration
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

std::shared_ptr<const Fluid> readFluid(const std::string& path, const IndexEntry& e) {
    FileKind kind;
    auto data = DataSet::read(path, kind);
    try {
        if (kind != (e.refrigerant ? FileKind::Refrigerant : FileKind::Brine))
            throw std::runtime_error(e.refrigerant ? "not a refrigerant" : "not a secondary fluid");
        std::shared_ptr<const Fluid> fluid;
        if (e.refrigerant)
            fluid = std::make_shared<const Refrigerant>(std::move(data));
        else
            fluid = std::make_shared<const Brine>(std::move(data), e.fixedConcentration);
        // The file names its fluid: another fluid's file under this code is not this fluid.
        if (fluid->name() != e.table)
            throw std::runtime_error("it holds " + fluid->name() + ", the index names " + e.table);
        return fluid;
    } catch (const std::runtime_error& err) {
        failNotReadable("Fluid data file is not readable: " + path + " (" + err.what() + ")");
    }
}

std::shared_ptr<const Fluid> loadFluid(const std::string& folder, std::int32_t code) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto idx = s.indexes.find(folder);
    if (idx == s.indexes.end()) idx = s.indexes.emplace(folder, readIndex(folder + kIndexName)).first;
    const auto entry = idx->second.find(code);
    if (entry == idx->second.end()) failNotSet("Unknown fluid code " + std::to_string(code));
    const IndexEntry& e = entry->second;
    const std::string path = folder + e.file;
    const std::string key = path + "|" + num(e.fixedConcentration);
    auto it = s.fluids.find(key);
    if (it == s.fluids.end()) it = s.fluids.emplace(key, readFluid(path, e)).first;
    return it->second;
}

std::string defaultDataFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&defaultDataFolder), &info) && info.dli_fname) {
        std::string lib = info.dli_fname;
        const auto slash = lib.rfind('/');
        return (slash == std::string::npos ? std::string("./") : lib.substr(0, slash + 1)) + "veltrop/";
    }
    return "veltrop/";
}

}  // namespace fluxen::detail
