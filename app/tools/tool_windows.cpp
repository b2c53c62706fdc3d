/*
 * Ties menu item names to factories in the frame's window registry, so the frame can open tool
 * windows without knowing their classes.
 */
#include "tools/tool_windows.h"

#include "frame/window_registry.h"
#include "tools/f_brine_pp.h"
#include "tools/f_cond_brine_dp.h"
#include "tools/f_cond_chk.h"
#include "tools/f_cond_rpp.h"
#include "tools/f_evap_chk.h"
#include "tools/f_evap_rpp.h"

namespace tools {

void RegisterToolWindows() {
    // The key must match the menu item's name exactly. The lambda runs only when called, so
    // registering builds no window, and each call makes a new one.
    frame::RegisterWindow("mnuApplicationCondChk", {[] { return new FCondChk(); }, true});
    frame::RegisterWindow("mnuApplicationEvapChk", {[] { return new FEvapChk(); }, true});
    frame::RegisterWindow("mnuApplicationCondWDP", {[] { return new FCondBrineDP(); }, false});
    frame::RegisterWindow("mnuApplicationBrinePP", {[] { return new FBrinePP(); }, false});
    frame::RegisterWindow("mnuApplicationCondPP", {[] { return new FCondRPP(); }, false});
    frame::RegisterWindow("mnuApplicationEvapPP", {[] { return new FEvapRPP(); }, false});
}

}  // namespace tools
