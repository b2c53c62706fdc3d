/*
 * Makes the condenser class reachable by name from automation callers. The constructor binds the
 * libraries the ratings use, and the dispatch table ties each published name to a member function.
 * The class description takes its method names from that table, the type library is built from the
 * description, and the export line at the end joins class and library. The tables are built on
 * first use and hold no state of a rating.
 */
#include "st_cond_outside.h"

#include "automation/server.h"
#include "calc/library_binding.h"
#include "declare.h"
#include "signed_slots.h"

using namespace folquin;

cSTCondOutside::cSTCondOutside() {
    calc::BindModuleLibraries(gCalc, gSet, gMath);
}

// The static local is filled once by the lambda, on the first call, and every later call returns
// the same table.
const automation::DispatchTable<cSTCondOutside>& cSTCondOutside::dispatchTable() {
    // Methods in interface order.  The ratings and the property method that take a superheat or a
    // subcooling judge its sign first, minus infinity included (signed_slots.h); sngIN is the
    // ratings' first parameter.
    static const auto table = [] {
        // Parameter positions count from zero, as in kCondensingPropertySignedSlots, where 1 is
        // rDTsubc and 2 is rDTsuph because rTdew is 0.
        constexpr int16_t kInputs = 0;
        // One check serves both condenser ratings, so they judge superheat before subcooling
        // alike. It looks at elements inside the array sngIN, whereas the property method's check
        // looks at scalar parameters.
        const auto condenser = automation::SignFirstElements(kInputs, kCondenserSignedSlots);
        // The two entries given 1, SetWorkingFolder_CAS and WriteArrayToCSV, are the ones whose
        // signature has one more parameter after lngErr and sErrMsg; the other methods end with
        // that pair.
        return automation::DispatchTable<cSTCondOutside>()
            .method("CalculateMeanCondensingTemperature", &cSTCondOutside::CalculateMeanCondensingTemperature)
            .method("CheckTdrop", &cSTCondOutside::CheckTdropByName)
            .method("CalculateBrineProperties", &cSTCondOutside::CalculateBrineProperties)
            .method("CalculateTPref", &cSTCondOutside::CalculateTPref)
            .method("CalculateCondensingFluidProperties", &cSTCondOutside::CalculateCondensingFluidProperties,
                    0, automation::SignFirstScalars(kCondensingPropertySignedSlots))
            .method("BalanceBrineSide", &cSTCondOutside::BalanceBrineSide)
            .method("BalanceBrineSideDesup", &cSTCondOutside::BalanceBrineSideDesup)
            .method("CalculateDT", &cSTCondOutside::CalculateDT)
            .method("CheckVelocityInOut", &cSTCondOutside::CheckVelocityInOut)
            .method("MakeRating", &cSTCondOutside::MakeRating, 0, condenser)
            .method("MakeRatingNEW", &cSTCondOutside::MakeRatingNEW, 0, condenser)
            .method("MakeRatingDesuperheater", &cSTCondOutside::MakeRatingDesuperheater)
            .method("MakeRatingDesuperheater_NTU", &cSTCondOutside::MakeRatingDesuperheater_NTU)
            .method("CalculateDPTUBE", &cSTCondOutside::CalculateDPTUBE)
            .method("Test_CAS", &cSTCondOutside::Test_CAS)
            .method("SetWorkingFolder_CAS", &cSTCondOutside::SetWorkingFolder_CAS, 1)
            .method("SetFluid_CAS", &cSTCondOutside::SetFluid_CAS)
            .method("CalculateDTML", &cSTCondOutside::CalculateDTML)
            .method("WriteArrayToCSV", &cSTCondOutside::WriteArrayToCSV, 1);
    }();
    return table;
}

// Taking the names from dispatchTable() keeps the described methods and the callable ones in step,
// so a new method is entered only there.
const automation::ClassDescription& cSTCondOutside::description() {
    static const automation::ClassDescription d{
        "cSTCondOutside",  "{92B72084-12CB-4020-AA47-F653582BF07D}", true,
        "_cSTCondOutside", "{A082C97E-5113-4B82-89F1-06F9E0EF03B8}", dispatchTable().names()};
    return d;
}

// The first call builds whatever is still unbuilt in the order of need: dispatch table, class
// description, then library, so nothing depends on the initialisation order of globals.
const automation::TypeLibrary& FolquinTypeLibrary() {
    static const automation::TypeLibrary lib{"Folquin2_5",
                                             "1.0",
                                             "{5D1E2B7C-8A43-4F69-B0C2-7E91A4D3F215}",
                                             "S&T Condensing (outside tubes) calculation module v 2.5",
                                             "4.00.0002",
                                             {cSTCondOutside::description()}};
    return lib;
}

AUTOMATION_MODULE_EXPORTS(cSTCondOutside, FolquinTypeLibrary)
