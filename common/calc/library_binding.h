// Start-up of a calculation module's class: the fluid-property library's calculator and
// global-setting objects and the math library's object, created once per thread and shared by
// every object of the class on that thread.
#pragma once

#include <memory>
#include <string>

#include "automation/object.h"
#include "fluxen/fluxen.h"

namespace calc {

// Creates each object that the thread does not hold yet; the math library comes from
// libquantor.so in the module's own folder.  A failure is raised, so that the creation of the
// class object fails with it.
void BindModuleLibraries(std::shared_ptr<fluxen::PhysPropCalculator>& calculator,
                         std::shared_ptr<fluxen::PhysPropGlobalSetting>& setting, automation::Object& math);

// The folder of the module file that holds this code, with a trailing "/".
std::string ModuleFolder();

}  // namespace calc
