/*
 * Creates the buttons, the run counter and the result list of a rating window in one call and lays
 * them out below its inputs. The pointers are null until AddButtonsAndList has run, so it must
 * come before any code that connects or uses these controls.
 */
#include "rating/rating_buttons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "frame/form_controls.h"
#include "frame/result_list.h"

namespace rating {

void RatingButtons::AddButtonsAndList(QWidget* window, QBoxLayout* root, const QString& counterName,
                                      const RunButtonTips& tips, std::initializer_list<OwnButton> own) {
    using frame::NewButton;
    auto* row = new QHBoxLayout;
    cmdCalculate = NewButton(window, "cmdCalculate", "CALCULATE", tips.calculate);
    cmdMsg = NewButton(window, "cmdMsg", "Warnings", tips.warnings);
    cmdPrint = frame::NewPictureButton(window, "cmdPrint", "print.bmp", "Print/Save to file", "Print");
    cmdImport = NewButton(window, "cmdImport", "Import", "Import calculation data from file");
    cmdExport = NewButton(window, "cmdExport", "Export", "Export calculation data to file");
    cmdDefault = NewButton(window, "cmdDefault", "Set as default",
                           "Click to save the entered data as default values for this application");
    cmdSave =
        frame::NewPictureButton(window, "cmdSave", "save.bmp", "Save internal results  to csv file", "Save");
    // Appending keeps the order of `own`, so a window finds its first button at ownButtons[0].
    for (const OwnButton& o : own) ownButtons.push_back(NewButton(window, o.name, o.text, o.tip));
    cmdClose = NewButton(window, "cmdClose", "Close", {});
    LabCounter = frame::NewCaption(window, {}, counterName);
    for (QPushButton* button : {cmdCalculate, cmdMsg, cmdPrint, cmdImport, cmdExport, cmdDefault, cmdSave})
        row->addWidget(button);
    for (QPushButton* button : ownButtons) row->addWidget(button);
    // The stretch of 1 gives the counter the spare width of the row, which holds Close at the far
    // end.
    row->addWidget(LabCounter, 1);
    row->addWidget(cmdClose);
    // The row was made without a parent; adding it here hands its ownership to `root`.
    root->addLayout(row);

    lstResult = new frame::ResultList(window);
    lstResult->setObjectName("resultList");
    lstResult->headerList()->setObjectName("lstHeader");
    lstResult->resultList()->setObjectName("lstResult");
    root->addWidget(lstResult, 1);
}

}  // namespace rating
