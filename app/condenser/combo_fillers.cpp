/*
 * Fills the dependent lists of a window from the product database, each choice narrowing the next:
 * tube materials, then series with their capacity ranges, then models. Some steps are linked only
 * through the form's events, because filling or selecting in a list with events runs the window's
 * handler, which fills the list after it. Ranges and series come from the same records, so a row
 * number means the same series in both. A query that fails leaves the material and series lists
 * alone, while one that finds nothing empties the lists that depended on it.
 */
#include "condenser/combo_fillers.h"

#include <QComboBox>

#include "condenser/condenser_queries.h"
#include "frame/db_routines.h"
#include "frame/form_events.h"
#include "frame/list_routines.h"
#include "frame/qt_text.h"
#include "rating/capacity_range.h"

namespace condenser {

void FillComboTubeMaterials_C(const frame::ProductDatabase& db, const std::string& configuration,
                              float brineCode, QComboBox* tubeMaterials, QComboBox* series, QComboBox* models,
                              frame::FormEvents* events, const rating::NoticeSink& notify) {
    frame::RecordSet rs;
    // The brine code is reduced to the form the queries expect before it is bound.
    if (!GetTubeMaterials_C(db, rs, configuration, GetQueryBrineCode_C(brineCode), notify)) return;
    if (rs.recordCount() != 0) {
        frame::FillComboFromRecordset(rs, QStringLiteral("TubeMaterial"), tubeMaterials, QString(), false,
                                      events);
        return;
    }
    if (notify)
        notify({0, "No available tube materials for the selected configuration and brine!", "Warning!", {}});
    // Entries from the former configuration would otherwise remain selectable although the new one
    // does not offer them.
    tubeMaterials->clear();
    series->clear();
    models->clear();
}

void FillListsOfBrine_C(const frame::ProductDatabase& db, const std::string& configuration, float brineCode,
                        QComboBox* tubeMaterials, QComboBox* series, QComboBox* models,
                        frame::FormEvents* events, const rating::NoticeSink& notify) {
    FillComboTubeMaterials_C(db, configuration, brineCode, tubeMaterials, series, models, events, notify);
    // This must follow the fill, whose handlers rebuild the series list and would discard an
    // earlier selection. The test is wider than the sea water test of the queries: code 10002 is
    // queried as -1, yet VKB is still preferred.
    if (brineCode > 10000) {
        const int vkb = series->findText("VKB", Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A missing VKB gives -1 and changes nothing; if it is already current, its handler is not
        // run a second time.
        if (vkb >= 0 && series->currentIndex() != vkb) events->setComboIndex(series, vkb);
    }
}

bool GetSeriesList_C(const frame::ProductDatabase& db, frame::RecordSet& rs, const std::string& configuration,
                     float brineCode, const std::string& tubeMaterial, QComboBox* series, QComboBox* models,
                     const rating::NoticeSink& notify) {
    // On failure the series and models shown before stay in place.
    if (!GetSeries_C(db, rs, configuration, GetQueryBrineCode_C(brineCode), tubeMaterial, notify))
        return false;
    if (rs.recordCount() > 0) return true;
    if (notify) notify({0, "No available series to calculate!", "Warning!", {}});
    series->clear();
    models->clear();
    return false;
}

void FillComboSeries_C(frame::RecordSet& rs, QComboBox* series, QComboBox* ranges,
                       std::vector<std::string>& storedRanges, frame::FormEvents* events, int16_t unitSystem,
                       int16_t& unitError) {
    // The ranges are filled before the series, and without events, because choosing a series looks
    // up its range by row.
    frame::FillComboFromRecordset(rs, QStringLiteral("QRANGE"), ranges, QString(), false);
    // The texts are saved before the next call rewrites the list in the chosen unit system, so
    // storedRanges keeps them as the database gave them.
    storedRanges.clear();
    for (int i = 0; i < ranges->count(); ++i) storedRanges.push_back(frame::S(ranges->itemText(i)));
    rating::FillCapacityRangeCombo(ranges, storedRanges, -1, unitSystem, unitError);
    frame::FillComboFromRecordset(rs, QStringLiteral("SERIES"), series, QString(), false, events);
}

void FollowSeries_C(const frame::ProductDatabase& db, const std::string& configuration,
                    const QComboBox* series, QComboBox* ranges, QComboBox* models, frame::FormEvents* events,
                    const rating::NoticeSink& notify) {
    // Relies on both lists having the same order. With three ranges, series row 2 shows range row
    // 2, while row 3 shows none.
    ranges->setCurrentIndex(series->currentIndex() < ranges->count() ? series->currentIndex() : -1);
    FillComboModels_C(db, configuration, frame::S(series->currentText()), models, events, notify);
}

void FillComboModels_C(const frame::ProductDatabase& db, const std::string& configuration,
                       const std::string& series, QComboBox* models, frame::FormEvents* events,
                       const rating::NoticeSink& notify) {
    // Read before the list is cleared, since clearing loses the current text.
    const std::string model = frame::S(models->currentText());
    models->clear();
    frame::RecordSet rs;
    if (GetModels_C(db, rs, configuration, series, notify))
        frame::FillComboFromRecordset(rs, QStringLiteral("MODEL"), models, QStringLiteral("-- ALL --"),
                                      false);
    // Runs after a failed query too, when the list is empty and has not even the "-- ALL --"
    // entry.
    events->setComboIndex(models, frame::FindComboItem(models, model));
}

}  // namespace condenser
