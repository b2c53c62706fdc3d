/*
 * Puts a window's caption together from the texts its combo boxes show at the moment of the call,
 * so a later selection needs a new call.
 */
#include "rating/window_caption.h"

#include <QComboBox>

#include "frame/qt_text.h"

namespace rating {

QString RatingCaption(const QString& kind, const QComboBox* models, const QComboBox* passes,
                      const QComboBox* refrigerants, const QComboBox* brines,
                      const frame::tOtherFluidData& userFluid, const QString& concentration) {
    QString model = models->currentText();
    // Only the dashes go: "-- ALL --" becomes " ALL " with its blanks.
    model.remove("--");
    const QString fluid = userFluid.boOK ? frame::Q(userFluid.sName) : brines->currentText();
    return kind + ": " + model + " [" + passes->currentText() + "]" +
           " -  Fluids:  " + refrigerants->currentText() + "  /  " + fluid + " " + concentration +
           (concentration.isEmpty() ? "" : "%");
}

}  // namespace rating
