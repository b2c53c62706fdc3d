#include "declare.h"
#include "ref_phys_props.h"

namespace meridel {

thread_local std::shared_ptr<fluxen::PhysPropCalculator> gCalc;
thread_local std::shared_ptr<fluxen::PhysPropGlobalSetting> gSet;
thread_local automation::Object gMath;
thread_local bool gboUseFluidLib = false;
thread_local std::string gsFluidLibMsg;
thread_local tRefPhysProps gtRefPhysProps;

}  // namespace meridel
