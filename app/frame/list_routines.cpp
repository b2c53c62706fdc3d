#include "frame/list_routines.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <set>

#include "basic/checked.h"
#include "basic/run_error.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/types.h"

namespace frame {

namespace {

QString CaseKey(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded();
}

}  // namespace

void AutoSizeListViewColumns(QTreeWidget* listView) {
    for (int i = 0; i < listView->columnCount(); ++i) listView->resizeColumnToContents(i);
}

void AlignListViewColumnWidths(QTreeWidget* listView1, QTreeWidget* listView2) {
    if (listView2->columnCount() < listView1->columnCount()) basic::raise(basic::err::Subscript);
    for (int i = 0; i < listView1->columnCount(); ++i) {
        if (listView2->columnWidth(i) > listView1->columnWidth(i))
            listView1->setColumnWidth(i, listView2->columnWidth(i));
        else
            listView2->setColumnWidth(i, listView1->columnWidth(i));
    }
    listView1->viewport()->update();
    listView2->viewport()->update();
}

void FillFluidCombo(QComboBox* combo, const std::vector<tFluidEntry>& fluids, int16_t index,
                    FormEvents* events) {
    combo->clear();
    for (const tFluidEntry& fluid : fluids)
        combo->addItem(QString::fromStdString(fluid.sName), fluid.sngCode);
    if (index < 0) return;
    if (events)
        events->setComboIndex(combo, index);
    else
        combo->setCurrentIndex(index);
}

void FillCorrectionCombo(QComboBox* combo, const std::string& loadLabel) {
    combo->addItems({QStringLiteral("No corr. (Q/DP)"), QStringLiteral("Customer setting"),
                     QStringLiteral("No comm. corr. (Q/DP)")});
    if (loadLabel != "FFloodEvap_Load") combo->addItem(QStringLiteral("Gen. corr. on Q"));
}

void FillRefPassesCombo(QComboBox* combo) {
    combo->addItems({QStringLiteral("-"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
}

void FillFlowCombo(QComboBox* combo) {
    combo->addItems({QStringLiteral("Counter-current"), QStringLiteral("Co-current")});
}

int16_t FindComboItem(const QComboBox* combo, const std::string& text) {
    if (combo->count() == 0 || text.empty()) return 0;
    const QString wanted = QString::fromStdString(text);
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int16_t>(i);
    return 0;
}

int32_t RemoveDuplicates(std::vector<std::string>& elements) {
    std::set<QString> seen;
    int32_t count = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!seen.insert(CaseKey(elements[i])).second) {
            elements[i].clear();
            ++count;
        } else if (count > 0) {
            elements[i - static_cast<size_t>(count)] = std::move(elements[i]);
            elements[i].clear();
        }
    }
    return count;
}

std::string GetComponent(const std::string& text, int16_t n, const std::string& delimiter) {
    try {
        std::vector<std::string> fields;
        size_t start = 0;
        while (!delimiter.empty()) {
            const size_t at = text.find(delimiter, start);
            if (at == std::string::npos) break;
            fields.push_back(text.substr(start, at - start));
            start = at + delimiter.size();
        }
        fields.push_back(text.substr(start));
        return basic::At(fields, n);
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        ShowMessage(0, "Error: " + std::to_string(error.number) + kCrLf + error.description, "Warning!", {},
                    {}, {}, "GetComponent");
        return {};
    }
}

double LinearInterpolation(double x1, double x2, double y1, double y2, double x) {
    if (x2 == x1) basic::raise(basic::err::DivisionByZero);
    return basic::Checked(y1 + basic::Div((y2 - y1) * (x - x1), x2 - x1));
}

std::string GetPassesCode_C(int16_t configurationIndex) {
    switch (configurationIndex) {
        case 0:
            return "1P";
        case 1:
            return "2P";
        case 2:
            return "4P";
        default:
            return {};
    }
}

}  // namespace frame
