// FCondBrineDP: the input checks, Calculate, the list, the point details, Warnings, Add, Show
// and the export.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "basic/number_text.h"
#include "calc/fluid_selection.h"
#include "condenser/condenser_queries.h"
#include "condenser/model_inputs.h"
#include "frame/entry_validation.h"
#include "frame/f_save_open.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/result_list.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "frame/window_routines.h"
#include "rating/input_check.h"
#include "rating/notice.h"
#include "tools/f_cond_brine_dp.h"

namespace tools {

namespace {

constexpr const char* kForm = "FCondBrineDP";

using frame::Q;

// A value of a point as shown: "-" when its call left it unset, else scaled and formatted.
QString Shown(float value, float scale, const char* pattern) {
    // The threshold is tested on the raw value, before scaling, so a unit factor can never lift an
    // unset marker into the range of real numbers.
    if (value <= frame::kUnsetThreshold) return QStringLiteral("-");
    return Q(frame::FormatNumber(value * scale, pattern));
}

// A box's number as the calculation reads it: text that is not a number is a type mismatch.
double Number(const QLineEdit* box) {
    return frame::LocalNumber(box->text().toStdString());
}

rating::NoticeSink Showing() {
    return rating::ShowingSink();
}

}  // namespace

void FCondBrineDP::InitListHeader() {
    // The order of the columns is the order in which ShowResult adds its five cells, so a column
    // added or moved here must be moved there too.
    std::vector<frame::ResultColumn> columns = {
        {QStringLiteral("Model"), -1, {}, false, false, false, {}, QStringLiteral("-")},
        {QStringLiteral("Velocity"), -1, {}, false, false, false, {}, QStringLiteral("m/s")},
        {QStringLiteral("Flow Rate"), -1, {}, false, false, false, {}, QStringLiteral("m3/h")},
        {QStringLiteral("Pr. Drop"), -1, {}, false, false, false, {}, QStringLiteral("kPa")},
        {QStringLiteral("Error"), -1, {}, false, false, false, {}, QStringLiteral("-")},
    };
    lstResult->setColumns(std::move(columns));
}

// Stops at the first failed check and shows one message at a time. The tests for empty boxes come
// before a number is read, because Number raises on text that is not numeric. The method also
// edits the form: it clears a Step that has no Max.
bool FCondBrineDP::CheckDPInputData() {
    // Always returns false, so a check can show its message, move the focus and leave in one
    // statement. The sea water refusal passes no box, as it concerns the choice of fluid and
    // series.
    const auto refuse = [this](const std::string& text, QLineEdit* focus) {
        Say(0, text);
        if (focus) focus->setFocus();
        return false;
    };
    // The series query is handed over as a callable, so the database is asked only if the sea
    // water rule calls it. An empty text means there is no objection.
    const std::string seaWater = rating::SeaWaterRefusal(BrineEntry().sngCode, [this] {
        return condenser::IsMarineSeries(*frame::g.gdbProducts, cboSeries->currentText().toStdString(),
                                         sConfiguration, Showing());
    });
    if (!seaWater.empty()) return refuse(seaWater, nullptr);
    if (txtConc->isEnabled() && txtConc->text().isEmpty())
        return refuse("You must enter the brine concentration!", txtConc);
    // A concentration beyond the fluid's range is refused as the box refuses it typed, before the
    // library is asked for the fluid.
    if (txtConc->isEnabled() && !frame::ValidateTextBox(txtConc, ConcentrationRules())) {
        txtConc->setFocus();
        return false;
    }
    // A hidden temperature box marks the user-defined fluid, for which density and viscosity are
    // required instead. isHidden reports the box's own state, whereas isVisible would also be
    // false while the window itself is not shown.
    const bool user = Text1[0]->isHidden();
    if (!user && Text1[0]->text().isEmpty()) return refuse("You must enter the temperature!", Text1[0]);
    if (user && Text1[1]->text().isEmpty()) return refuse("You must enter the brine density!", Text1[1]);
    if (user && Text1[2]->text().isEmpty()) return refuse("You must enter the brine viscosity!", Text1[2]);
    // Min alone gives a single value, and Min with Max needs a Step. Min with Step but no Max is
    // accepted as a single value, and the unused Step is cleared below.
    const bool noMin = Text2[0]->text().isEmpty(), noMax = Text2[1]->text().isEmpty();
    const bool noStep = Text2[2]->text().isEmpty();
    if (noMin && noMax && noStep)
        return refuse("Some data is missing: you must enter at least the Min value!", Text2[0]);
    if (noMin) return refuse("You must enter the Min value!", Text2[0]);
    if (!noMax && noStep) return refuse("You must enter the Step value!", Text2[2]);
    if (noMax) {
        Text2[2]->clear();
        return true;
    }
    // Both limits are compared in single precision, so values that differ only beyond it count as
    // equal and are refused: 1 and 1.00000001 both become 1.
    if (static_cast<float>(Number(Text2[0])) >= static_cast<float>(Number(Text2[1])))
        return refuse("The Max value must be higher than the Min value!", Text2[1]);
    return true;
}

// Expects CheckDPInputData to have returned true, since Min and the fluid's own boxes are read
// here without a test for empty text. A box that does not hold a number raises out of this method
// to the caller's guard.
BrineDPInputs FCondBrineDP::ReadInputs() const {
    BrineDPInputs in;
    const frame::tFluidEntry& entry = BrineEntry();
    in.brineText = cboBrine->currentText().toStdString();
    in.fluidCode = entry.sngCode;
    // The codes are passed in the order of gtCondBrines together with the combo's index, so the
    // combo must list the fluids in that same order.
    std::vector<float> codes;
    for (const frame::tFluidEntry& e : frame::g.gtCondBrines) codes.push_back(e.sngCode);
    in.moduleFluidCode = condenser::GetBrineCode_C(codes, cboBrine->currentIndex());
    if (!txtConc->text().isEmpty()) in.concentration = static_cast<float>(Number(txtConc));
    // Only the properties that belong to the chosen kind of fluid are filled; the others keep the
    // defaults of BrineDPInputs.
    if (entry.sngCode == calc::kUserFluid) {
        in.density = Number(Text1[1]);
        in.viscosity = Number(Text1[2]);
    } else {
        in.temperature = Number(Text1[0]);
    }
    in.velocityInput = IsVelocityInput();
    in.min = Number(Text2[0]);
    // Without a Max, both max and step stay at their defaults. With one, the check has already
    // made sure that Step is not empty.
    if (!Text2[1]->text().isEmpty()) {
        in.max = Number(Text2[1]);
        in.step = Number(Text2[2]);
    }
    in.configuration = sConfiguration;
    in.tubeMaterial = cboTubeMat->currentText().toStdString();
    in.series = cboSeries->currentText().toStdString();
    // The first entry of the model list is sent as "%" and not by its text; every other entry is
    // sent by name.
    in.model = cboModel->currentIndex() == 0 ? "%" : cboModel->currentText().toStdString();
    in.noCorrection = chkNoCorr->isChecked();
    // The geometry overrides count only while their frame is shown, so a tick left in a hidden
    // frame has no effect.
    in.geometryFrame = !fraMore->isHidden();
    in.useModified = in.geometryFrame && chkMore->isChecked();
    if (in.useModified)
        for (size_t i = 0; i < kGeometryBoxes; ++i) in.modified[i] = static_cast<float>(Number(txtMore[i]));
    in.bendMultiplier = frame::g.gsngCondCalcParameters[1];
    return in;
}

// The old results are cleared before anything is checked, so a refused input does not leave a list
// that belongs to earlier entries. The inputs are read only after they pass the checks, and the
// whole run is guarded, so an error from a box or from the calculation ends here.
void FCondBrineDP::cmdCalculate_Click() {
    frame::Guarded("", [this] {
        ClearResults(!fraMore->isHidden());
        // When the calculation module could not be created, the error kept from the load is raised
        // again, so the user sees the original cause at each attempt.
        if (objCalcModule.isNothing()) basic::raise(loadFailure_.number, loadFailure_.description);
        if (!CheckDPInputData()) return;
        const BrineDPInputs in = ReadInputs();
        frame::WaitCursor hourglass;
        // One blank row replaces the previous results before the calculation starts. If it raises
        // or returns no rows, the old points are already gone from tModelRows.
        tModelRows.assign(1, tDPModelRow());
        BrineDPRun run = CalculatePressureDrops(in, objCalcModule, *frame::g.gdbProducts, Showing());
        if (run.rows.empty()) return;
        tModelRows = std::move(run.rows);
        if (run.recordGeometry) {
            for (size_t i = 0; i < kGeometryBoxes; ++i)
                txtMore[i]->setText(Q(frame::FormatNumber((*run.recordGeometry)[i], GeometryPatterns()[i])));
        }
        if (in.geometryFrame) chkMore->setEnabled(true);
        ListAfterCalculation();
    });
}

// Sets the current item itself, so Warnings has a point to work on before the user clicks the
// list. Items count from 1 and list rows from 0, hence the 1 and the 0 for the same line.
void FCondBrineDP::ListAfterCalculation() {
    ShowResult();
    iCurrentItem = 1;
    lstResult->selectRow(0);
}

// The list and items_ are emptied and filled in step, one entry per point. With three points in
// the first model and two in the second, item 4 carries the pair (1, 0).
void FCondBrineDP::ShowResult() {
    lstResult->clearRows();
    items_.clear();
    const QColor blue(0, 0, 255), black(0, 0, 0);
    for (size_t r = 0; r < tModelRows.size(); ++r) {
        const tDPModelRow& row = tModelRows[r];
        for (size_t p = 0; p < row.points(); ++p) {
            const tDPPoint& k = row.sngPointValues[p];
            // The points hold SI units and the list shows the customary ones: a flow of 0.01 m3/s
            // times 3600 reads 36.000 m3/h, and a drop of 12500 Pa times 0.001 reads 12.50 kPa.
            const int item = lstResult->addRow({
                frame::ResultCell::text(row.sModel),
                frame::ResultCell::text(Shown(k[dp::kTubeVelocity], 1, "0.00").toStdString()),
                frame::ResultCell::text(Shown(k[dp::kFlow], 3600, "0.000").toStdString()),
                frame::ResultCell::text(Shown(k[dp::kTotalDrop], 0.001f, "0.00").toStdString()),
                frame::ResultCell::text(std::to_string(row.lngPointErr[p])),
            });
            items_.emplace_back(static_cast<int>(r), static_cast<int>(p));
            // The colour changes with the model row and not with the line, so all points of one
            // model share a colour and the next model stands out.
            for (int c = 0; c < 5; ++c) lstResult->setCellStyle(item, c, r % 2 == 0 ? blue : black, false);
        }
    }
}

// Leaves row and point untouched when it returns false. An item of 0, the value before anything is
// selected, is refused here, so callers need no test of their own.
bool FCondBrineDP::GetRowAndPoint(int item, int& row, int& point) const {
    if (item < 1 || static_cast<size_t>(item) > items_.size()) return false;
    row = items_[static_cast<size_t>(item - 1)].first;
    point = items_[static_cast<size_t>(item - 1)].second;
    return true;
}

void FCondBrineDP::lstResult_ItemClick(int item) {
    frame::Guarded("lstResult_ItemClick", kForm, [this, item] {
        iCurrentItem = item;
        ShowPointDetails(iCurrentItem);
    });
}

// Fills the detail boxes from the point behind the item. The pair indexes tModelRows directly, so
// the list must have been built from the rows held now; an unknown item changes nothing.
void FCondBrineDP::ShowPointDetails(int item) {
    int r = 0, p = 0;
    if (!GetRowAndPoint(item, r, p)) return;
    const tDPModelRow& row = tModelRows[static_cast<size_t>(r)];
    const tDPPoint& k = row.sngPointValues[static_cast<size_t>(p)];
    txtRe[0]->setText(Shown(k[dp::kInletReynolds], 1, "0"));
    txtRe[1]->setText(Shown(k[dp::kOutletReynolds], 1, "0"));
    txtRe[2]->setText(Shown(k[dp::kTubeReynolds], 1, "0"));
    txtVel[0]->setText(Shown(k[dp::kInletVelocity], 1, "0.00"));
    txtVel[1]->setText(Shown(k[dp::kOutletVelocity], 1, "0.00"));
    txtVel[2]->setText(Shown(k[dp::kTubeVelocity], 1, "0.00"));
    txtDP[0]->setText(Shown(k[dp::kInletDrop], 0.001f, "0.000"));
    txtDP[1]->setText(Shown(k[dp::kOutletDrop], 0.001f, "0.000"));
    txtDP[2]->setText(Shown(k[dp::kBendDrop], 0.001f, "0.000"));
    txtDP[3]->setText(Shown(k[dp::kConcentratedDrop], 0.001f, "0.000"));
    txtDP[4]->setText(Shown(k[dp::kDistributedDrop], 0.001f, "0.000"));
    txtPerc[0]->setText(Shown(k[dp::kNozzleShare], 1, "0.00"));
    txtPerc[1]->setText(Shown(k[dp::kConcentratedShare], 1, "0.00"));
    txtPerc[2]->setText(Shown(k[dp::kDistributedShare], 1, "0.00"));
    // The three boxes show elements 1 to 3 of the curve; element 0 is passed over.
    for (size_t i = 0; i < 3; ++i) txtCoeff[i]->setText(Q(frame::LocalNumberText(row.sngCurve[i + 1])));
    cmdWarning->setEnabled(!row.sPointMessages[static_cast<size_t>(p)].empty());
    if (!fraMore->isHidden()) {
        // The order must match the txtMore boxes and GeometryPatterns. Lengths go from metres to
        // millimetres, so 0.016 becomes 16. The two connection sizes come from the model row, the
        // rest from the point. ReadInputs later reads these same boxes when modified geometry is
        // ticked.
        const GeometryBoxes used = {k[dp::kTubes],
                                    k[dp::kTubeLength] * 1000,
                                    k[dp::kInnerDiameter] * 1000,
                                    k[dp::kRibStarts],
                                    k[dp::kFinHeight] * 1000,
                                    k[dp::kHelixAngle],
                                    row.tConn.sngBrineIn * 1000,
                                    row.tConn.sngBrineOut * 1000,
                                    k[dp::kSurfaceRatio],
                                    k[dp::kBendMultiplier],
                                    k[dp::kFrictionFactor]};
        for (size_t i = 0; i < kGeometryBoxes; ++i)
            txtMore[i]->setText(Q(frame::FormatNumber(used[i], GeometryPatterns()[i])));
    }
    labVal[0]->setText(Q(row.sBrine));
    labVal[1]->setText("T=" + Q(frame::FormatNumber(row.sngTemperature, "0.00")));
    labVal[2]->setText(Q(frame::FormatNumber(row.sngDensity, "0.0")) + " kg/m3");
    labVal[3]->setText(Q(frame::FormatNumber(row.sngViscosity, "0.00")) + " cP");
    labVal[4]->setText("Corr=" + Q(frame::LocalNumberText(k[dp::kCorrection])));
}

void FCondBrineDP::cmdWarning_Click() {
    frame::Guarded("cmdWarning_Click", kForm, [this] {
        int r = 0, p = 0;
        if (lstResult->rowCount() == 0 || !GetRowAndPoint(iCurrentItem, r, p)) return;
        const tDPModelRow& row = tModelRows[static_cast<size_t>(r)];
        std::string text;
        // The messages of a point are kept in one string with '/' between them; each piece gets a
        // line of its own.
        for (const std::string& piece : frame::SplitText(row.sPointMessages[static_cast<size_t>(p)], '/'))
            text += piece + frame::kCrLf;
        const std::string title =
            row.sModel +
            " - v = " + frame::LocalNumberText(row.sngPointValues[static_cast<size_t>(p)][dp::kTubeVelocity]);
        frame::ShowMessage(0, text, title);
    });
}

// Copies the first row of the current results, so later calculations do not alter what was
// collected. It does nothing while the geometry frame is hidden or the list is empty, which also
// keeps out the blank row left by a failed run.
void FCondBrineDP::cmdAdd_Click() {
    frame::Guarded("cmdAdd_Click", kForm, [this] {
        if (fraMore->isHidden() || lstResult->rowCount() == 0 || tModelRows.empty()) return;
        // The flag or an empty vector starts a new collection, replacing whatever was kept;
        // otherwise the row is appended.
        if (boKeptRowsEmpty || tKeptRows.empty()) {
            tKeptRows.assign(1, tModelRows[0]);
        } else {
            tKeptRows.push_back(tModelRows[0]);
        }
        boKeptRowsEmpty = false;
    });
}

void FCondBrineDP::cmdShow_Click() {
    frame::Guarded("cmdShow_Click", kForm, [this] {
        if (lstResult->rowCount() == 0 || tKeptRows.empty() || tKeptRows[0].sModel.empty()) return;
        // The kept rows take the place of the current results, so the details, the warnings and
        // the export work on them as well. ClearResults must leave tModelRows alone, because the
        // list is built from it next.
        tModelRows = tKeptRows;
        ClearResults(false);
        ListAfterCalculation();
    });
}

bool FCondBrineDP::ExportTo(const std::string& path) {
    return frame::Guarded("cmdSave_Click", kForm, [this, &path] {
        frame::WaitCursor hourglass;
        const QString plain = cmdSave->styleSheet();
        cmdSave->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0)"));
        // Painted at once, because the export keeps the thread busy and a normal update would wait
        // until it is over.
        cmdSave->repaint();
        // The destructor puts the button's style back on every way out, including an error raised
        // by the export.
        struct Restore {
            QPushButton* button;
            QString sheet;
            ~Restore() {
                button->setStyleSheet(sheet);
                button->repaint();
            }
        } restore{cmdSave, plain};
        ExportPressureDrops(path, tModelRows, IsVelocityInput(), frame::g.gtPgmInfo);
    });
}

void FCondBrineDP::cmdSave_Click() {
    frame::Guarded("cmdSave_Click", kForm, [this] {
        if (lstResult->rowCount() == 0) return;
        const auto path = frame::AskFileName(this, -1, "*.csv", "Comma Sep. Value (*.CSV)",
                                             frame::RemoveTrailingBackslash(sSaveFolder));
        if (!path) return;
        // The folder is remembered before the export runs, so the next dialog opens there even if
        // the writing fails.
        sSaveFolder = path->parent_path().string() + "/";
        ExportTo(path->string());
    });
}

}  // namespace tools
