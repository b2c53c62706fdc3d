/*
 * Finds the capacity and pressure-drop correction factors of one model. The pressure-drop factor
 * comes from the two arguments alone, while the capacity factor is read from the saved query of
 * the pass table, by reference refrigerant code or, failing that, by the rows marked ALL. The
 * capacity factor starts at 1, so a missing correction leaves the model rated without one. Only a
 * database failure or a missing factor for an explicitly chosen reference refrigerant returns
 * false.
 */
#include "condenser/corrective_factors.h"

#include <cctype>

#include "database/recordset.h"
#include "rating/matching_ref_code.h"

namespace condenser {

namespace {

const char* const kRoutine = "AssignCorrectiveFactors_C";
const char* const kTheoretical =
    " are missing from the database. Calculated performances are theoretical and not validated.";

std::string Upper(std::string text) {
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char above 127 can have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The correction table of a configuration code: one pass "M", two "T", four "C".
std::string PassTable(const std::string& configuration) {
    // The first digit that matches in the order 1, 2, 4 decides, so 1P gives M and 4P gives C. A
    // code without these digits, such as T, passes through unchanged and is checked by the caller.
    if (configuration.find('1') != std::string::npos) return "M";
    if (configuration.find('2') != std::string::npos) return "T";
    if (configuration.find('4') != std::string::npos) return "C";
    return configuration;
}

}  // namespace

bool AssignCorrectiveFactors_C(const frame::ProductDatabase& db, const std::string& series,
                               const std::string& model, const std::string& tubeMaterial,
                               float& pressureDropFactor, float& commercialPressureDropFactor,
                               const std::string& configuration, int32_t refrigerantCode,
                               float& capacityFactorSlot, float& pressureDropFactorSlot,
                               int32_t correctionChoice, int32_t referenceRefrigerantCode,
                               const rating::NoticeSink& sink) {
    auto notify = [&](int16_t style, const std::string& text) {
        if (sink) sink({style, text, "Warning!", kRoutine});
    };
    capacityFactorSlot = 1;
    // Compared in upper case, so Cu and CU both count as copper.
    const bool otherQAMaterial = series == "QA" && Upper(tubeMaterial) != "CU";
    if (otherQAMaterial) {
        // For these tubes both factors of the record are discarded. In the other branch only the
        // commercial one is neutralised, so 1.2 with a commercial factor of 0 gives 1.2 * 1.
        pressureDropFactor = 1;
        commercialPressureDropFactor = 1;
    } else if (correctionChoice == correction::kNoCommercial || commercialPressureDropFactor <= 0) {
        commercialPressureDropFactor = 1;
    }
    // Stored before the table lookup, so this slot is filled however the search for the capacity
    // factor ends.
    pressureDropFactorSlot = pressureDropFactor * commercialPressureDropFactor;

    // QA tubes other than copper are rated with the factors measured on one VKA model.
    const std::string factorSeries = otherQAMaterial ? "VKA" : series;
    const std::string factorModel = otherQAMaterial ? "VKA417-3" : model;

    const std::string table = PassTable(configuration);
    // Checked before the query because the table letter becomes part of the query's name. The
    // calculation goes on with a capacity factor of 1 after the notice.
    if (table != "M" && table != "T" && table != "C") {
        notify(0, std::string("The correction factors") + kTheoretical);
        return true;
    }
    frame::DbError err;
    frame::RecordSet rs =
        db.runSavedQuery(QString::fromStdString("C_GetCorrectiveFactors_" + table),
                         {{QStringLiteral("[SERIES?]"), QString::fromStdString(factorSeries)},
                          {QStringLiteral("[MODEL?]"), QString::fromStdString(factorModel)}},
                         err);
    // Captures err by reference, so it reports the latest failure whichever of the steps below
    // caused it.
    auto failed = [&] {
        notify(1, rating::ErrorText(err.number, err.description.toStdString()));
        return false;
    };
    if (err.failed()) return failed();
    // A model without correction rows is not an error: it keeps the capacity factor 1, and no
    // notice is given.
    if (rs.recordCount() == 0) return true;

    // A chosen reference code, 0 included, takes precedence over the model's own refrigerant; a
    // negative one means that none was chosen.
    const int32_t sought = referenceRefrigerantCode >= 0 ? referenceRefrigerantCode : refrigerantCode;
    const QString match = rating::MatchingRefCode(rs, sought, err);
    if (err.failed()) return failed();
    err = rs.setFilter(QStringLiteral("REFCODE"), match);
    if (err.failed()) return failed();
    // The slot is written only after the number was read without error, so a failed read leaves
    // the 1 in place.
    auto takeFactor = [&] {
        const double factor = rs.number(QStringLiteral("Factor"), err);
        if (err.failed()) return failed();
        capacityFactorSlot = static_cast<float>(factor);
        return true;
    };
    if (rs.recordCount() > 0) return takeFactor();
    // The general rows are tried only when no reference was chosen. An explicit choice must not be
    // replaced silently by a general factor, so it falls through to the stop below.
    if (referenceRefrigerantCode < 0) {
        err = rs.setFilter(QStringLiteral("ALL"), 1);
        if (err.failed()) return failed();
        if (rs.recordCount() > 0) return takeFactor();
        notify(0, std::string("The correction factors related with the selected refrigerant") + kTheoretical);
        return true;
    }
    notify(1, "The correction factors related with the refrigerant code " +
                  std::to_string(referenceRefrigerantCode) +
                  " are missing from the database. End of calculation!");
    return false;
}

}  // namespace condenser
