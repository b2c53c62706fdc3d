/*
 * Turns slots of a result record into the texts, cells and rows that several data sheets share.
 * The text functions read a slot, put "-" for an unset operand and convert the rest to the user's
 * units; the row and cell functions wrap them in lambdas that run later, with the sheet's context.
 * Both Model cell builders add the same approval text but form the model name in different ways.
 * Only EvapModelDesignation takes the record as changeable.
 */
#include "print/evaporator_rows.h"

#include "basic/checked.h"
#include "basic/run_error.h"
#include "evaporator/rating_slots.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/result_ordering.h"
#include "frame/unit_conversion.h"
#include "print/model_designation.h"
#include "print/report_blocks.h"
#include "print/value_texts.h"

namespace print {

namespace {

namespace slot = evaporator::slot;
// The header states these slots as plain numbers; the assertions stop the build if the module's
// layout moves away from them.
static_assert(echo::kRefPasses == slot::out::kEchoPassesFirst);  // the echo of slot::in::kRefPasses
static_assert(echo::kSextM == slot::out::kEchoTubeFirst + (slot::in::kSextM - slot::in::kTubeLayout));
static_assert(echo::kSintM == slot::out::kEchoTubeFirst + (slot::in::kSintM - slot::in::kTubeLayout));

// The echoes of the tube count and length, the heat pump's dew temperature and inlet superheat,
// the oil concentration and viscosity.
constexpr int kTubeCount = slot::out::kEchoBundleFirst + (slot::in::kTubeCount - slot::in::kDBaffle);
// An echoed input keeps its distance from the first input of its block, so its result slot is the
// block's first echo plus that distance.
constexpr int kTubeLength = slot::out::kEchoTubeFirst + (slot::in::kTubeLength - slot::in::kTubeLayout);
static_assert(kTubeCount == 194 && kTubeLength == 156);
constexpr int kTdew = slot::hp_out::kTdew;
constexpr int kInletSuperheat = slot::hp_out::kInletSuperheat;
constexpr int kOil = slot::out::kOilConcentration;
constexpr int kOilViscosity = slot::out::kOilViscosity;
static_assert(kTdew == 61 && kInletSuperheat == 8 && kOil == 206 && kOilViscosity == 207);

// Freezing points at or below this are no freezing point.
constexpr float kLowestFreezingPoint = -300.0f;

// The approval of an approved ASME model, to follow the model text: " (" approval ") / "
// configuration; empty for CE products and for "NA".
std::string ApprovedAsmeText(const std::string& routine, const frame::tResultRecord& record) {
    // LegacyEvapDesignation reads an empty text as "no approval" and keeps its plain form, so an
    // exit without approval has to return empty.
    if (frame::g.giProductsVersion != 1 || record.sASME == "NA") return {};
    return " (" + ResolveModelNameShown(routine, record.sSeries, record.sASME, record.sNC) + ")" + " / " +
           record.sConfiguration;
}

}  // namespace

std::string FreezingPointText(const frame::tResultRecord& record, int slot) {
    const frame::tOtherFluidData& fluid = record.tOtherFluid;
    if (fluid.boOK) {
        if (fluid.sngFPoint > kLowestFreezingPoint)
            return ConvertedValueText(fluid.sngFPoint, frame::kTemperature);
        // A user-defined fluid without a freezing point ends here and does not fall back on the
        // result slot, which belongs to the other fluids.
        return {};
    }
    const float value = SlotValue(record, slot);
    if (value > kLowestFreezingPoint) return ConvertedValueText(value, frame::kTemperature);
    return {};
}

SheetRow FreezingPointRow(int slot) {
    // The slot is captured by value because the row outlives this call. Cell and condition use the
    // same function, so the row cannot be printed with an empty value.
    const SheetText freezing = [slot](const SheetContext& ctx) { return FreezingPointText(ctx.rec, slot); };
    return Row("FreezingPoint", TextCells(freezing, UnitText(frame::kTemperature)))
        .When([freezing](const SheetContext& ctx) { return !freezing(ctx).empty(); });
}

std::string ScaledResultText(const frame::tResultRecord& record, int slot, int numeratorSlot,
                             int denominatorSlot, int16_t quantity) {
    const float value = SlotValue(record, slot);
    const float numerator = SlotValue(record, numeratorSlot);
    const float denominator = SlotValue(record, denominatorSlot);
    // All three operands are tested before the arithmetic, because an unset marker is an ordinary
    // number and would otherwise give a plausible-looking result.
    for (float operand : {value, numerator, denominator})
        if (operand <= frame::kUnsetThreshold) return "-";
    return ConvertedValueText(frame::ScaleByRatio(value, numerator, denominator), quantity);
}

std::string OuterSurfaceText(const frame::tResultRecord& record, int areaSlot) {
    // With 0.12 and 0.1 m2 per metre, an internal area of 10 m2 becomes 10 x 0.12 / 0.1 = 12 m2.
    return ScaledResultText(record, areaSlot, echo::kSextM, echo::kSintM, frame::kSurface);
}

std::string OuterCoefficientText(const frame::tResultRecord& record, int coefficientSlot) {
    // The ratio is the inverse of the one for the area, so coefficient times area stays the same
    // on either surface. With 0.1 and 0.12, a coefficient of 1500 becomes 1250 while the area
    // grows by 1.2.
    return ScaledResultText(record, coefficientSlot, echo::kSintM, echo::kSextM,
                            frame::kHeatTransferCoefficient);
}

SheetRow OuterSurfaceRow(int areaSlot) {
    return Row("Surface",
               TextCells([areaSlot](const SheetContext& ctx) { return OuterSurfaceText(ctx.rec, areaSlot); },
                         UnitText(frame::kSurface)));
}

SheetRow OuterCoefficientRow(int coefficientSlot) {
    return Row("Kglobal", TextCells(
                              [coefficientSlot](const SheetContext& ctx) {
                                  return OuterCoefficientText(ctx.rec, coefficientSlot);
                              },
                              UnitText(frame::kHeatTransferCoefficient)));
}

std::string ResolveModelNameShown(const std::string& routine, const std::string& series,
                                  const std::string& model, const std::string& circuits) {
    try {
        return frame::ResolveModelName(series, model, circuits);
    } catch (const std::exception&) {
        // Only a type mismatch is answered with the message and the unresolved name; any other
        // error is passed on unchanged to the caller.
        if (basic::currentErrorInfo().number != basic::err::TypeMismatch) throw;
        frame::ShowMessage(1, "Attention: type mismatch", "Warning!", {}, {}, {}, routine);
        return model;
    }
}

std::string LegacyEvapDesignation(const std::string& routine, const frame::tResultRecord& record) {
    const std::string model = ResolveModelNameShown(routine, record.sSeries, record.sModel, record.sNC);
    std::string designation = GetQuantityText(model, 1) + " / " + record.sConfiguration;
    const std::string asme = ApprovedAsmeText(routine, record);
    // The approval text already ends with the configuration, so the designation is rebuilt from
    // the model. Appending to the first form would print the configuration twice.
    if (!asme.empty()) designation = GetQuantityText(model, 1) + asme;
    const float passes = SlotValue(record, echo::kRefPasses);
    // The comparison is strict: 2 passes add nothing, 4 passes add " / 4 P REF". An unset slot is
    // negative and adds nothing either.
    if (passes > 2) designation += " / " + CountText(passes) + " P REF";
    return designation;
}

std::string EvapModelDesignation(const std::string& routine, frame::tResultRecord& record,
                                 const std::string& typeLetters) {
    // Kept as a statement of its own so that the build, which may change the record, is complete
    // before the approval text reads it.
    const std::string designation = BuildEvapModelCode(
        record.sSeries, record.sModel, record.sRefrigerant, record.sBrine, typeLetters, record.sVersion,
        record.sStdMarker, record.sNC, record.sConfiguration, SlotValue(record, echo::kRefPasses));
    return designation + ApprovedAsmeText(routine, record);
}

SheetText InletVapourText() {
    return [](const SheetContext& ctx) {
        const float tdew = SlotValue(ctx.rec, kTdew);
        const float superheat = SlotValue(ctx.rec, kInletSuperheat);
        // Each operand is tested alone, since the sum of an unset marker and a real temperature
        // might no longer be recognised as unset.
        if (tdew <= frame::kUnsetThreshold || superheat <= frame::kUnsetThreshold) return std::string("-");
        return ConvertedValueText(basic::Checked(tdew + superheat), frame::kTemperature);
    };
}

SheetCells TubesCells() {
    return TextCells(
        [](const SheetContext& ctx) {
            // The count has no unit and is not converted, which is why the unit cell shows "-" in
            // its place; only the length follows the user's unit system.
            return SlotCountText(kTubeCount)(ctx) + " / " +
                   ResultValueText(ctx.rec, kTubeLength, frame::kLength);
        },
        [](const SheetContext&) { return "- / " + UnitLabel(frame::kLength); });
}

SheetCells OilCells(const std::string& separator) {
    // The separator is copied into the lambda, which runs after this function has returned, when a
    // reference to the argument might no longer be valid.
    return TextCells(
        [separator](const SheetContext& ctx) {
            const float oil = SlotValue(ctx.rec, kOil);
            // An unset concentration gives "-", while a concentration of 0 is a real value and
            // gives "0.0".
            const std::string percent = oil <= frame::kUnsetThreshold ? "-" : frame::FormatNumber(oil, "0.0");
            return percent + separator + ResultValueText(ctx.rec, kOilViscosity, frame::kDynamicViscosity);
        },
        [](const SheetContext&) { return "% / " + UnitLabel(frame::kDynamicViscosity); });
}

bool OilPrinted(const SheetContext& ctx) {
    // The slot is read only when internal details are on. Both 0 and the negative unset marker
    // fail the test, so a record with 0 in slot 206 prints no oil row.
    return InternalDetails(ctx) && SlotValue(ctx.rec, kOil) > 0;
}

}  // namespace print
