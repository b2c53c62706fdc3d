/*
 * Gives the module-level variables their per-thread storage, with property reuse off until a
 * mean-difference rating reads its switch.
 */
#include "declare.h"

namespace folquin {

thread_local std::shared_ptr<fluxen::PhysPropCalculator> gCalc;
thread_local std::shared_ptr<fluxen::PhysPropGlobalSetting> gSet;
thread_local automation::Object gMath;
thread_local std::string gsFluidLibMsg;
thread_local tPhysProps gtRefProps;
thread_local tRefPropsOrigin gtRefPropsOrigin;
thread_local double gdblRecalcProps = 0.0;

}  // namespace folquin
