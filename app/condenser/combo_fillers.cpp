#include "condenser/combo_fillers.h"

#include <QComboBox>

#include "condenser/condenser_queries.h"
#include "frame/db_routines.h"

namespace condenser {

void FillComboTubeMaterials_C(const frame::ProductDatabase& db, const std::string& configuration,
                              float brineCode, QComboBox* tubeMaterials, QComboBox* series, QComboBox* models,
                              frame::FormEvents* events, const rating::NoticeSink& notify) {
    frame::RecordSet rs;
    if (!GetTubeMaterials_C(db, rs, configuration, GetQueryBrineCode_C(brineCode), notify)) return;
    if (rs.recordCount() != 0) {
        frame::FillComboFromRecordset(rs, QStringLiteral("TubeMaterial"), tubeMaterials, QString(), false,
                                      events);
        return;
    }
    if (notify)
        notify({0, "No available tube materials for the selected configuration and brine!", "Warning!", {}});
    tubeMaterials->clear();
    series->clear();
    models->clear();
}

}  // namespace condenser
