/*
 * Loads a class from a library under PROGRAM_DIR and gives the object its working folder before
 * the caller gets it.
 */
#include "built_module.h"

#include <string>

#include "automation/create_object.h"
#include "frame/module_clients.h"

namespace testprogram {

automation::Object BuiltModule(const char* library, const char* className) {
    // The paths are joined without a separator, so PROGRAM_DIR must end with one.
    automation::Object o = automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + library, className);
    int32_t lngErr = 0;
    std::string sErrMsg;
    frame::ModuleClient(o).SetWorkingFolder_CAS(std::string(PROGRAM_DIR) + "veltrop", lngErr, sErrMsg);
    return o;
}

}  // namespace testprogram
