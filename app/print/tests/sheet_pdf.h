// Saving a printout through the print dialog as a user does, for the data-sheet tests, and keeping
// the pages of the PDF for review.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "test_support.h"

namespace printtest {

// What the user does in the print dialog before Save.
struct SaveChoices {
    QString language = "English";             // the language entry shown
    int printType = 0;                        // position in the print types
    bool word = false;                        // MS Word, else PDF
    std::optional<bool> drawing = {};         // "Add drawing" ticked or not; none: as it loads
    std::function<void(QDialog&)> fill = {};  // customer, reference, notes typed
};

// Scripts the next print dialog: the choices, Save into `folder` as `name` through the file
// dialog, Close.  When the dialog refuses to save, the file dialog's script stays unused:
// ForgetScripts drops it.
void ScriptSave(frametest::ScriptedSink& sink, const SaveChoices& choices, const QString& folder,
                const QString& name);
void ForgetScripts(frametest::ScriptedSink& sink);

// Every page of the PDF as a PNG under build/screenshots/ (<name>-<page>.png).
void KeepPages(const QString& pdf, const QString& name);

}  // namespace printtest
