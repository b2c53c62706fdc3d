// Calculation-module objects for the windows.
//
// The program creates a module class straight from its file in the program folder.  A test
// executable, whose temporary program folder holds data only, registers the build's program
// folder as its development folder: modules are then taken from there by file name.  The
// program itself registers none.
#pragma once

#include <string>

#include "automation/object.h"
#include "basic/run_error.h"

namespace frame {

// True unless a development folder has been registered.
bool IsCompiled();
void RegisterDevelopmentProgramFolder(const std::string& folder);

// CreateObjectFromDll of the module of that path, or of the same file name in the development
// folder; raises on failure as the automation layer does.
automation::Object CreateModuleObject(const std::string& modulePath, const std::string& className);

// What a window does while it loads: creates its object from gsAppPath + moduleFile and sets the
// fluid library's working folder.  A failure shows "Error <n>", the description, title
// "Warning!" (style 0, the window's form name and routine) and gives a Nothing object: the window
// stays open and every later call raises 424 "Object required" in the caller's handler.  The
// error of a failed creation comes back in `failure` when given (a window that names it again).
automation::Object LoadModuleObject(const std::string& moduleFile, const std::string& className,
                                    const std::string& form, const std::string& routine = "Load",
                                    basic::ErrorInfo* failure = nullptr);

// A window's module object ready for calls: true unless it is Nothing; then the error of its
// creation (else 424 "Object required") is shown under the routine and the form.
bool ModuleReady(const automation::Object& module, const basic::ErrorInfo& creationError,
                 const std::string& routine, const std::string& form);

// The module's SetWorkingFolder_CAS with the fluid library's folder; the status pair comes back.
void SetWorkingFolder_CAS(const automation::Object& module, int32_t& lngErr, std::string& sErrMsg);

}  // namespace frame
