#include "calc/library_binding.h"

#include <dlfcn.h>

#include <filesystem>

#include "automation/create_object.h"

namespace calc {

void BindModuleLibraries(std::shared_ptr<fluxen::PhysPropCalculator>& calculator,
                         std::shared_ptr<fluxen::PhysPropGlobalSetting>& setting, automation::Object& math) {
    if (!calculator || !setting) {
        fluxen::LibraryObjects objects = fluxen::CreateLibraryObjects();
        if (!calculator) calculator = objects.calculator;
        if (!setting) setting = objects.setting;
    }
    if (math.isNothing())
        math = automation::CreateObjectFromDll(ModuleFolder() + "libquantor.so", "cQuantorrary");
}

std::string ModuleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) == 0 || !info.dli_fname) return "./";
    return std::filesystem::path(info.dli_fname).parent_path().string() + "/";
}

}  // namespace calc
