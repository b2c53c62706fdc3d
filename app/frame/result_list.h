// The result list of every rating window: a header list of two rows (column titles and unit
// labels of the current unit system) above the list of rated models.  Each column has a
// quantity code and a fixed display pattern; its values are kept in the calculation modules'
// units and shown converted, so a change of unit system only renders the list again.  R&D
// columns stay blank outside R&D mode, except in the rows of models without usable results.
// Cells may carry their own colour and bold type.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QTreeWidget;

namespace frame {

struct ResultColumn {
    QString title;
    int16_t quantity = -1;  // quantity code of the values; -1 for a text column without unit
    std::string format;     // display pattern of the values ("" chooses by magnitude)
    bool rndOnly = false;   // blank outside R&D mode
    // The display pattern of the quantity in the unit system shown (the units table's), in place
    // of `format`, as the value boxes show the same quantity.
    bool unitPattern = false;
    // The value is shown as it stands, in `format`, without a unit conversion.
    bool unconverted = false;
    std::string unsetText{};  // the text of an unset value
    // The unit row's text of a column without a quantity (a window of fixed units).
    QString unitLabel{};
};

// A cell: a value in the calculation modules' units (shown converted and formatted), or a text.
struct ResultCell {
    static ResultCell value(float v) { return {true, v, {}}; }
    static ResultCell text(std::string t) { return {false, 0, std::move(t)}; }
    bool isValue = false;
    float internalValue = 0;
    std::string textValue;
};

// The text of a value cell (in the modules' units) in the column, in the unit system shown: the
// unset text for an unset value, else the value converted and written in the column's pattern.
std::string ShownCellValue(float internalValue, const ResultColumn& column);

class ResultList : public QWidget {
    Q_OBJECT
  public:
    explicit ResultList(QWidget* parent = nullptr);

    void setColumns(std::vector<ResultColumn> columns);
    const std::vector<ResultColumn>& columns() const { return columns_; }
    void clearRows();
    // Appends a row; answers its index.  The row of a model without usable results
    // (`withoutResults`) shows its cells in the R&D columns too, also outside R&D mode, so its
    // "-" marks stand in every column.
    int addRow(std::vector<ResultCell> cells, bool withoutResults = false);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    void setCellStyle(int row, int column, const QColor& colour, bool bold);

    // Selects the row (rowSelected follows); -1 clears the selection.
    void selectRow(int row);
    int selectedRow() const;

    // Unit row and every value again in the current unit system; the selection stays.
    void updateUnits();

    QString cellText(int row, int column) const;
    QString unitText(int column) const;
    QTreeWidget* headerList() const { return header_; }
    QTreeWidget* resultList() const { return list_; }

  signals:
    // A row has been selected, by the user or by code.
    void rowSelected(int row);

  private:
    struct Row {
        std::vector<ResultCell> cells;
        bool withoutResults = false;
    };

    QString shownText(const ResultCell& cell, const ResultColumn& column, bool withoutResults) const;
    void renderRow(int row);
    void renderHeader();
    void alignWidths();

    QTreeWidget* header_;
    QTreeWidget* list_;
    std::vector<ResultColumn> columns_;
    std::vector<Row> rows_;
};

}  // namespace frame
