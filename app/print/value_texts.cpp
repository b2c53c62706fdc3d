/*
 * Composes short printable texts from codes and values, with wording passed in or looked up in the
 * dictionary; the functions do not depend on one another.
 */
#include "print/value_texts.h"

#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"

namespace print {

std::string GetPedCategoryText(const std::string& category, const std::string& exemptText) {
    if (category.empty()) return "-";
    if (category == "PedExempt") return exemptText;
    return category;
}

std::string GetAsmeApprovalText(const std::string& series, const std::string& approval,
                                const std::string& notApplicableText, const std::string& passesText) {
    // Tested before the passes text, so "NA" gives the not-applicable text even when a passes text
    // is present.
    if (approval == "NA") return notApplicableText;
    if (!passesText.empty()) return frame::ResolveModelName(series, approval, passesText);
    return approval;
}

// The flag alone decides: an unset user value is not replaced by the calculated one.
std::string FormatPropertyValue(bool userFluid, float userValue, float calculatedValue, int16_t quantity) {
    return ConvertedValueText(userFluid ? userValue : calculatedValue, quantity);
}

std::string GetFluidDescription(int16_t fluidCode, float concentration,
                                const frame::tOtherFluidData& userFluid,
                                const frame::TranslationDictionary& dictionary) {
    if (userFluid.boOK) return userFluid.sName;
    std::string text = DictText(dictionary, std::to_string(fluidCode));
    // A negative concentration adds nothing, while 0 still prints a number and " %".
    if (concentration >= 0) text += " " + frame::FormatNumber(concentration, "0.0") + " %";
    return text;
}

// Both spellings of a code lead to the same dictionary key; an unknown code returns an empty text
// without a lookup.
std::string GetPassesText(const std::string& passesCode, const frame::TranslationDictionary& dictionary) {
    if (passesCode == "M" || passesCode == "1P") return DictText(dictionary, "1 pass");
    if (passesCode == "T" || passesCode == "2P") return DictText(dictionary, "2 passes");
    if (passesCode == "C" || passesCode == "4P") return DictText(dictionary, "4 passes");
    return {};
}

// Only 1 drops the number: 2 puts "2 x " before the text, and 0 puts "0 x ".
std::string GetQuantityText(const std::string& text, int16_t count) {
    if (count == 1) return text;
    return std::to_string(count) + " x " + text;
}

}  // namespace print
