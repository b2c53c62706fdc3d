// Module-level state of the evaporating-inside-tubes module.  Each thread that uses the module
// has its own set; all objects created on one thread share it.
#pragma once

#include <memory>
#include <string>

#include "automation/object.h"
#include "fluxen/fluxen.h"

namespace meridel {

// The fluid-property library's calculator and global-setting objects and the math library's
// object, created by the first object of the thread and kept until the thread ends.
extern thread_local std::shared_ptr<fluxen::PhysPropCalculator> gCalc;
extern thread_local std::shared_ptr<fluxen::PhysPropGlobalSetting> gSet;
extern thread_local automation::Object gMath;

// True: refrigerant properties come from the fluid library; false: from the built-in routines.
extern thread_local bool gboUseFluidLib;
// Message argument of every property query; never read.
extern thread_local std::string gsFluidLibMsg;

}  // namespace meridel
