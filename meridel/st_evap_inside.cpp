/*
 * Publishes cSTEvapInside to callers that reach it by name. A call is looked up in the dispatch
 * table, passes the sign check its entry carries, if it has one, and then runs the bound member
 * function. The class description takes its method names from that table, and the type library
 * holds the class description, so each is built from the one before it. All three are
 * function-local statics, built once at first use, while the constructor binds the libraries the
 * calculations need.
 */
#include "st_evap_inside.h"

#include "automation/server.h"
#include "calc/library_binding.h"
#include "declare.h"
#include "signed_slots.h"

using namespace meridel;

cSTEvapInside::cSTEvapInside() {
    // gCalc, gSet and gMath belong to the thread and not to the object, so objects created on one
    // thread work with the same libraries and selected fluids.
    calc::BindModuleLibraries(gCalc, gSet, gMath);
}

const automation::DispatchTable<cSTEvapInside>& cSTEvapInside::dispatchTable() {
    // Methods in interface order.  The three ratings arm no error handler: their failures are
    // raised to the caller.  The ratings and property methods that take a superheat or a subcooling
    // judge its sign first, minus infinity included (signed_slots.h); sngIN is every rating's first
    // parameter.
    static const auto table = [] {
        // Zero-based parameter position of sngIN. The element checks need it to find the array;
        // the scalar checks need none, as their slot tables hold parameter positions themselves.
        constexpr int16_t kInputs = 0;
        const auto dx = automation::SignFirstElements(kInputs, kDxSignedSlots);
        const auto heatPump = automation::SignFirstElements(kInputs, kHeatPumpSignedSlots);
        // The number after a member pointer counts the trailing parameters a caller may omit: 2
        // lets CalculateMeanRefTemperature go without sngTc and sngDTsubc, and a 0 only makes room
        // for the sign check behind it. CalculateOHTC is bound to CalculateOHTCByName, so a caller
        // by name gets the domain checks that the flooded rating's own call skips. An entry made
        // with method turns a failure into the status pair, as zero tubes in CalculateOHTC come
        // back as error 5.
        return automation::DispatchTable<cSTEvapInside>()
            .method("CalculateMeanRefTemperature", &cSTEvapInside::CalculateMeanRefTemperature, 2,
                    automation::SignFirstScalars(kMeanRefTemperatureSignedSlots))
            .method("CalculateInletQuality", &cSTEvapInside::CalculateInletQuality, 0,
                    automation::SignFirstScalars(kInletQualitySignedSlots))
            .method("CalculateTPref", &cSTEvapInside::CalculateTPref)
            .method("CalculateDTML", &cSTEvapInside::CalculateDTML)
            .method("CalculateOHTC", &cSTEvapInside::CalculateOHTCByName)
            .method("CalculateDryoutQuality", &cSTEvapInside::CalculateDryoutQuality)
            .methodRaising("MakeEvapRating", &cSTEvapInside::MakeEvapRating, dx)
            .methodRaising("MakeEvapRatingNEW", &cSTEvapInside::MakeEvapRatingNEW, dx)
            .methodRaising("MakeFloodRating", &cSTEvapInside::MakeFloodRating,
                           automation::SignFirstElements(kInputs, kFloodSignedSlots))
            .method("MakeCondRating", &cSTEvapInside::MakeCondRating, 0, heatPump)
            .method("MakeCondRatingNEW", &cSTEvapInside::MakeCondRatingNEW, 0, heatPump)
            .method("MakeDesupRating", &cSTEvapInside::MakeDesupRating)
            .method("MakeOilHeaterRating", &cSTEvapInside::MakeOilHeaterRating)
            .method("MakeOilHeaterRating_NTU", &cSTEvapInside::MakeOilHeaterRating_NTU)
            .method("CalculateDT", &cSTEvapInside::CalculateDT)
            .method("CalculateEvaporatingFluidProperties",
                    &cSTEvapInside::CalculateEvaporatingFluidProperties, 0,
                    automation::SignFirstScalars(kEvaporatingPropertySignedSlots))
            .method("CalculateTCbub", &cSTEvapInside::CalculateTCbub)
            .method("CalculateCondensingFluidProperties", &cSTEvapInside::CalculateCondensingFluidProperties,
                    0, automation::SignFirstScalars(kCondensingPropertySignedSlots))
            .method("CalculateALFAE", &cSTEvapInside::CalculateALFAE)
            .method("CalculateALFAIvap", &cSTEvapInside::CalculateALFAIvap)
            .method("CalculateALFAIcon", &cSTEvapInside::CalculateALFAIcon)
            .method("CalculateALFAIsuph", &cSTEvapInside::CalculateALFAIsuph)
            .method("CalculateBrineProperties", &cSTEvapInside::CalculateBrineProperties)
            .method("CalculateDPSHELL", &cSTEvapInside::CalculateDPSHELL)
            .method("CalculateDPTUBEsuph", &cSTEvapInside::CalculateDPTUBEsuph)
            .method("CalculateDPTUBE2ph", &cSTEvapInside::CalculateDPTUBE2ph)
            .method("BalanceBrineSide", &cSTEvapInside::BalanceBrineSide)
            .method("BalanceCondSide", &cSTEvapInside::BalanceCondSide)
            .method("WriteArrayToCSV", &cSTEvapInside::WriteArrayToCSV, 1)
            .method("SetFluid_CAS", &cSTEvapInside::SetFluid_CAS)
            .method("SetWorkingFolder_CAS", &cSTEvapInside::SetWorkingFolder_CAS, 1)
            .method("Test_CAS", &cSTEvapInside::Test_CAS);
    }();
    return table;
}

const automation::ClassDescription& cSTEvapInside::description() {
    // The names come from the table itself, so a method added there is described here without a
    // second list.
    static const automation::ClassDescription d{
        "cSTEvapInside",  "{CABD4A57-2D63-4140-B612-FD14DD2B3BF9}", true,
        "_cSTEvapInside", "{0FCD0141-D30C-40BB-9ABB-885C4AAB22EE}", dispatchTable().names()};
    return d;
}

const automation::TypeLibrary& MeridelTypeLibrary() {
    static const automation::TypeLibrary lib{"Meridel2_5",
                                             "1.0",
                                             "{2FC2520A-D148-450E-9C07-4E1AB77A40F0}",
                                             "S&T Evaporating (inside tubes) calculation module v 2.5",
                                             "4.00.0002",
                                             {cSTEvapInside::description()}};
    return lib;
}

AUTOMATION_MODULE_EXPORTS(cSTEvapInside, MeridelTypeLibrary)
