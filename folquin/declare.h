// Module-level state of the condensing-outside-tubes module.  Each thread that uses the module
// has its own set; all objects created on one thread share it.
#pragma once

#include <memory>
#include <string>

#include "automation/object.h"
#include "fluxen/fluxen.h"
#include "phys_props.h"

namespace folquin {

// The fluid-property library's calculator and global-setting objects and the math library's
// object, created by the first object of the thread and kept until the thread ends.
extern thread_local std::shared_ptr<fluxen::PhysPropCalculator> gCalc;
extern thread_local std::shared_ptr<fluxen::PhysPropGlobalSetting> gSet;
extern thread_local automation::Object gMath;

// Message argument of every property query; never read.
extern thread_local std::string gsFluidLibMsg;

// The refrigerant properties of the rating in progress; they survive between calls on a thread.
extern thread_local tPhysProps gtRefProps;
// What gtRefProps was computed from; no filler while it is being filled or after a failure.
extern thread_local tRefPropsOrigin gtRefPropsOrigin;

// The property-reuse switch of the rating in progress (input slot 27).
extern thread_local double gdblRecalcProps;

}  // namespace folquin
