/*
 * Queues a script that plays a user's pass through the print dialog, to run later when the dialog
 * opens, and turns a finished PDF into page pictures with pdftoppm.
 */
#include "sheet_pdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "pdf_tools.h"

namespace printtest {

void ScriptSave(frametest::ScriptedSink& sink, const SaveChoices& choices, const QString& folder,
                const QString& name) {
    // The sink is held by reference and must outlive the script; the choices and names are copied
    // because the script runs after this call returns.
    sink.dialogScripts.push_back([&sink, choices, folder, name](QDialog& dialog) {
        auto* languages = dialog.findChild<QComboBox*>("cboLanguage");
        languages->setCurrentIndex(languages->findText(choices.language));
        dialog.findChild<QComboBox*>("cboPrintType")->setCurrentIndex(choices.printType);
        dialog.findChild<QRadioButton*>(choices.word ? "optExtension0" : "optExtension1")->setChecked(true);
        if (choices.drawing) dialog.findChild<QCheckBox*>("ChkDraw")->setChecked(*choices.drawing);
        if (choices.fill) choices.fill(dialog);
        // Queued before the click, since click() runs the save, file dialog included, before it
        // returns.
        frametest::AnswerFileDialog(sink, std::filesystem::path(folder.toStdString()) / name.toStdString());
        dialog.findChild<QPushButton*>("CmdSave")->click();
        dialog.findChild<QPushButton*>("CmdClose")->click();
        return dialog.result();
    });
}

void ForgetScripts(frametest::ScriptedSink& sink) {
    sink.dialogScripts.clear();
}

void KeepPages(const QString& pdf, const QString& name) {
    QDir().mkpath(SCREENSHOT_DIR);
    RunTool("pdftoppm", {"-png", "-r", "60", pdf, QString(SCREENSHOT_DIR) + name});
}

}  // namespace printtest
