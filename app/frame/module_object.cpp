/*
 * Creates calculation-module objects for the windows and shows what goes wrong on the way. One
 * folder text decides where modules are taken from, so a development folder has to be registered
 * before the first module is created. Loading creates the object, then hands it the fluid data
 * folder; the readiness check later stops calls on an object that was never created.
 */
#include "frame/module_object.h"

#include <filesystem>

#include "automation/create_object.h"
#include "frame/error_text.h"
#include "frame/message.h"
#include "frame/module_clients.h"
#include "frame/program_state.h"
#include "frame/window_routines.h"

namespace frame {

namespace {

// Empty means that no folder is registered, so registering "" switches back to the program folder.
std::string& developmentFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

bool IsCompiled() {
    return developmentFolder().empty();
}

void RegisterDevelopmentProgramFolder(const std::string& folder) {
    developmentFolder() = folder;
}

automation::Object CreateModuleObject(const std::string& modulePath, const std::string& className) {
    if (IsCompiled()) return automation::CreateObjectFromDll(modulePath, className);
    // Only the file name survives: "sub/a.dll" is taken from the development folder itself as
    // "a.dll".
    const std::string file = std::filesystem::path(modulePath).filename().string();
    return automation::CreateObjectFromDll((std::filesystem::path(developmentFolder()) / file).string(),
                                           className);
}

automation::Object LoadModuleObject(const std::string& moduleFile, const std::string& className,
                                    const std::string& form, const std::string& routine,
                                    basic::ErrorInfo* failure) {
    automation::Object module;
    try {
        module = CreateModuleObject(g.gsAppPath + moduleFile, className);
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        if (failure) *failure = error;
        ReportError(error, routine, form);
        return module;
    }
    // The fluid library reads the folder last set on this thread (by whichever window), else its own
    // file's folder: a window's module reads the program's fluid data from its first call on.
    Guarded(routine, form, [&] {
        int32_t lngErr = 0;
        std::string sErrMsg;
        SetWorkingFolder_CAS(module, lngErr, sErrMsg);
        // A positive status is only shown; the module is returned all the same.
        if (lngErr > 0) ShowMessage(1, ErrorText(lngErr, sErrMsg), "Error", form);
    });
    return module;
}

bool ModuleReady(const automation::Object& module, const basic::ErrorInfo& creationError,
                 const std::string& routine, const std::string& form) {
    if (!module.isNothing()) return true;
    basic::ErrorInfo info = creationError;
    // Number 0 means that no creation error was kept, so the box still needs one to name.
    if (info.number == 0) info = {basic::err::ObjectRequired, "Object required"};
    ReportError(info, routine, form);
    return false;
}

void SetWorkingFolder_CAS(const automation::Object& module, int32_t& lngErr, std::string& sErrMsg) {
    ModuleClient(module).SetWorkingFolder_CAS(GetFluidDataFolder(), lngErr, sErrMsg);
}

}  // namespace frame
