/*
 * Shows the results in two tree widgets, a two-row header above the scrolling list, kept in step
 * in column width and sideways scrolling. The values stay in rows_ in the modules' units and the
 * widgets hold just the rendered text, so a change of units renders everything again from rows_.
 * Row n of rows_ and top-level item n of list_ must describe the same model, which is why both are
 * filled and cleared together. Columns have to be set before rows are added, since each row is
 * fitted to the column count.
 */
#include "frame/result_list.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frame/list_routines.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"

namespace frame {

namespace {

QTreeWidget* MakeList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A stretched last column would take its width from the window instead of from the common
    // alignment of the two lists.
    list->header()->setStretchLastSection(false);
    return list;
}

}  // namespace

ResultList::ResultList(QWidget* parent) : QWidget(parent), header_(MakeList(this)), list_(MakeList(this)) {
    header_->setObjectName(QStringLiteral("lvHeader"));
    list_->setObjectName(QStringLiteral("lvResults"));
    header_->setSelectionMode(QAbstractItemView::NoSelection);
    // Together with the missing selection and scroll bars this makes the widget act as a plain
    // heading; its hidden horizontal bar still exists and is moved by the connection below.
    header_->setFocusPolicy(Qt::NoFocus);
    header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(list_, 1);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // No current item means the selection was cleared, and that is not reported.
        if (current) emit rowSelected(list_->indexOfTopLevelItem(current));
    });
    // The header list follows the result list when it scrolls sideways.
    connect(list_->horizontalScrollBar(), &QScrollBar::valueChanged, header_->horizontalScrollBar(),
            &QScrollBar::setValue);
}

void ResultList::setColumns(std::vector<ResultColumn> columns) {
    columns_ = std::move(columns);
    // Old rows hold one cell per old column, so they cannot be shown under the new ones.
    clearRows();
    header_->setColumnCount(static_cast<int>(columns_.size()));
    list_->setColumnCount(static_cast<int>(columns_.size()));
    renderHeader();
}

void ResultList::clearRows() {
    rows_.clear();
    list_->clear();
}

int ResultList::addRow(std::vector<ResultCell> cells, bool withoutResults) {
    // A short row is padded with empty text cells and a long one is cut, so renderRow can index
    // the cells by column without a check.
    cells.resize(columns_.size());
    rows_.push_back({std::move(cells), withoutResults});
    // The item and the entry in rows_ must both exist before renderRow, which looks them up by the
    // same index.
    list_->addTopLevelItem(new QTreeWidgetItem());
    const int row = rowCount() - 1;
    renderRow(row);
    alignWidths();
    return row;
}

// Colour and bold type live in the item alone. They survive updateUnits, because renderRow sets
// just text and alignment, but are lost with clearRows. A row that does not exist is ignored.
void ResultList::setCellStyle(int row, int column, const QColor& colour, bool bold) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (!item) return;
    item->setForeground(column, colour);
    QFont font = item->font(column);
    font.setBold(bold);
    item->setFont(column, font);
}

void ResultList::selectRow(int row) {
    QTreeWidgetItem* item = row >= 0 ? list_->topLevelItem(row) : nullptr;
    if (!item) {
        list_->clearSelection();
        list_->setCurrentItem(nullptr);
        return;
    }
    // Qt reports a change of the current item, not a repeated choice of the same one. Emitting
    // here lets the listeners hear of the row in that case too, while the other branch leaves the
    // signal to the connection made in the constructor.
    if (list_->currentItem() == item) {
        emit rowSelected(row);
    } else {
        list_->setCurrentItem(item);
    }
    item->setSelected(true);
    list_->scrollToItem(item);
}

int ResultList::selectedRow() const {
    QTreeWidgetItem* item = list_->currentItem();
    return item ? list_->indexOfTopLevelItem(item) : -1;
}

// The existing items are rewritten rather than replaced, which is what keeps the current row and
// the cell styles.
void ResultList::updateUnits() {
    renderHeader();
    for (int row = 0; row < rowCount(); ++row) renderRow(row);
    alignWidths();
}

QString ResultList::cellText(int row, int column) const {
    const QTreeWidgetItem* item = list_->topLevelItem(row);
    return item ? item->text(column) : QString();
}

QString ResultList::unitText(int column) const {
    // Row 1 holds the units because renderHeader adds the titles first.
    const QTreeWidgetItem* units = header_->topLevelItem(1);
    return units ? units->text(column) : QString();
}

QString ResultList::shownText(const ResultCell& cell, const ResultColumn& column, bool withoutResults) const {
    if (column.rndOnly && !g.gboRnDVersion && !withoutResults) return {};
    if (!cell.isValue) return QString::fromStdString(cell.textValue);
    return QString::fromStdString(ShownCellValue(cell.internalValue, column));
}

std::string ShownCellValue(float internalValue, const ResultColumn& column) {
    // This test must come before the conversion, since a converted marker for an unset value might
    // no longer lie below the threshold.
    if (internalValue <= kUnsetThreshold) return column.unsetText;
    // Such columns use their own format even when unitPattern is set.
    if (column.quantity < 0 || column.unconverted) return FormatNumber(internalValue, column.format);
    // The -1 names the modules' own units as the source of the conversion.
    const float shown = UnitCoversion(internalValue, -1, g.giUnitSystem, column.quantity);
    std::string pattern = column.format;
    // Without an entry in the units table the pattern is empty, and the number format is then
    // chosen by magnitude.
    if (column.unitPattern)
        pattern = g.gtUnitStrings.has(g.giUnitSystem, column.quantity)
                      ? g.gtUnitStrings.at(g.giUnitSystem, column.quantity).sFormat
                      : std::string();
    return FormatNumber(shown, pattern);
}

void ResultList::renderRow(int row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    const Row& shown = rows_[static_cast<size_t>(row)];
    for (size_t c = 0; c < columns_.size(); ++c) {
        item->setText(static_cast<int>(c), shownText(shown.cells[c], columns_[c], shown.withoutResults));
        item->setTextAlignment(static_cast<int>(c), Qt::AlignCenter);
    }
}

void ResultList::renderHeader() {
    header_->clear();
    auto* titles = new QTreeWidgetItem();
    auto* units = new QTreeWidgetItem();
    for (size_t c = 0; c < columns_.size(); ++c) {
        const ResultColumn& column = columns_[c];
        const int i = static_cast<int>(c);
        titles->setText(i, column.title);
        QFont bold = titles->font(i);
        bold.setBold(true);
        titles->setFont(i, bold);
        titles->setTextAlignment(i, Qt::AlignCenter);
        // A column with a quantity but no entry in the units table keeps an empty unit cell;
        // unitLabel is used just for columns without a quantity.
        if (column.quantity >= 0 && g.gtUnitStrings.has(g.giUnitSystem, column.quantity))
            units->setText(
                i, QString::fromStdString(g.gtUnitStrings.at(g.giUnitSystem, column.quantity).sLabel));
        else if (column.quantity < 0)
            units->setText(i, column.unitLabel);
        units->setTextAlignment(i, Qt::AlignCenter);
    }
    header_->addTopLevelItem(titles);
    header_->addTopLevelItem(units);
    // The height can be measured only once the items are in the list. It may still be 0 before the
    // widget is laid out, and then the font height plus 4 stands in. A row of 20 pixels gives a
    // fixed height of 2 * 20 + 4 = 44.
    const int rowHeight = header_->visualItemRect(titles).height();
    header_->setFixedHeight(2 * (rowHeight > 0 ? rowHeight : header_->fontMetrics().height() + 4) + 4);
    alignWidths();
}

void ResultList::alignWidths() {
    AutoSizeListViewColumns(header_);
    AutoSizeListViewColumns(list_);
    AlignListViewColumnWidths(header_, list_);
}

}  // namespace frame
