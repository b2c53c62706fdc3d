/*
 * Lays out a document from top to bottom while it is being described, and keeps it in two forms:
 * placed texts, rules and pictures per page, and a list of text and table blocks in document
 * order. After startDoc, calls add paragraphs, running text, tables and pictures until endDoc lays
 * out what is pending and closes the document. Two things can be pending: a heading held in kept_
 * until the height of what follows is known, and a table in table_ that still collects rows. The
 * layout methods share the position y_, which moves down line by line and which startPage sets
 * back to the top margin.
 */
#include "print/report_document.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "basic/parse.h"
#include "basic/run_error.h"
#include "frame/qt_text.h"
#include "print/font_metrics.h"
#include "print/rtf_writer.h"
#include "print/text_wrap.h"

namespace print {

namespace {

// Blank between a table cell's edge and its text, on both sides.
constexpr double kCellPadding = 57;
// Rounding slack of the layout: a line ending this close below the body still fits.
constexpr double kSlack = 0.01;

[[noreturn]] void InvalidCall() {
    basic::raise(basic::err::InvalidCall);
}

// "30%" of a natural length, or a length text.
double SizeOf(const std::string& text, double natural) {
    std::string t = text;
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    // A percentage scales the natural length, so "30%" of 2000 twips gives 600. Other text goes to
    // ParseLength, and on either path an unreadable number raises an invalid call.
    if (!t.empty() && t.back() == '%') {
        double percent = 0;
        if (!basic::ParseDouble(t.substr(0, t.size() - 1), percent)) InvalidCall();
        return natural * percent / 100.0;
    }
    return ParseLength(text);
}

// Columns of a table format: entries joined by "|", each alignment marks ("<" left, "^" centre,
// ">" right; "+" and other marks accepted) and a width.  An entry without width shares what the
// others leave of the body; an empty format is one column the body's width.
std::vector<TableColumn> ParseFormat(const std::string& format, double bodyWidth) {
    std::vector<TableColumn> columns;
    // Indexes of the columns without a width. Their share is known only once the other widths are
    // summed up: in a body of 9000 twips, "<3000|^|>" gives 3000 to the first column and (9000 -
    // 3000) / 2 = 3000 to each of the others.
    std::vector<size_t> open;
    double used = 0;
    size_t start = 0;
    while (true) {
        const size_t bar = format.find('|', start);
        std::string entry = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        TableColumn column;
        size_t i = 0;
        while (i < entry.size() && std::string("<>^=+~ ").find(entry[i]) != std::string::npos) {
            if (entry[i] == '<') column.align = 0;
            if (entry[i] == '^' || entry[i] == '=') column.align = 1;
            if (entry[i] == '>') column.align = 2;
            ++i;
        }
        const std::string width = entry.substr(i);
        if (width.find_first_not_of(' ') == std::string::npos) {
            open.push_back(columns.size());
        } else {
            column.width = ParseLength(width);
            used += column.width;
        }
        columns.push_back(column);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (!open.empty()) {
        const double share = std::max(0.0, bodyWidth - used) / static_cast<double>(open.size());
        for (size_t k : open) columns[k].width = share;
    }
    return columns;
}

}  // namespace

// Blanks, tabs and case do not matter, and the trailing letters are the unit: "12 PT" gives 12 *
// 20 = 240 twips, while a number alone is taken as twips. An empty text, a unit without a number
// and an unknown unit raise an invalid call.
double ParseLength(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t unitAt = t.size();
    while (unitAt > 0 && std::isalpha(static_cast<unsigned char>(t[unitAt - 1]))) --unitAt;
    const std::string unit = t.substr(unitAt);
    double value = 0;
    if (unitAt == 0 || !basic::ParseDouble(t.substr(0, unitAt), value)) InvalidCall();
    if (unit == "cm") return value * kTwipsPerCm;
    if (unit == "mm") return value * kTwipsPerCm / 10.0;
    if (unit == "in") return value * kTwipsPerInch;
    if (unit == "pt") return value * 20.0;
    if (unit.empty() || unit == "tw") return value;
    InvalidCall();
}

// Rounding undoes the metric conversion: 3780 dots per metre * 0.0254 = 96.012 becomes 96, so 192
// dots make exactly 2 inches. A resolution that rounds to less than 1 counts as 96.
QSizeF Picture::naturalSize() const {
    if (image.isNull()) return {};
    // Files store whole dots per inch; Qt keeps them as whole dots per metre.
    const auto dpi = [](int dotsPerMeter) {
        const double d = std::round(dotsPerMeter * 0.0254);
        return d >= 1 ? d : 96.0;
    };
    return {image.width() * kTwipsPerInch / dpi(image.dotsPerMeterX()),
            image.height() * kTwipsPerInch / dpi(image.dotsPerMeterY())};
}

// The reader is given only the bytes, so the format is found from the content and not from the
// file extension. The raw bytes stay in the result beside the decoded image.
Picture LoadPicture(const std::string& path) {
    QFile file(frame::Q(path));
    if (!file.exists()) basic::raise(basic::err::FileNotFound);
    if (!file.open(QIODevice::ReadOnly)) basic::raise(basic::err::PathFileAccess);
    Picture p;
    p.bytes = file.readAll();
    QBuffer buffer(&p.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    p.format = reader.format();
    p.image = reader.read();
    if (p.image.isNull()) basic::raise(basic::err::InvalidPicture);
    return p;
}

ReportDocument::ReportDocument() = default;
ReportDocument::~ReportDocument() = default;

void ReportDocument::setFontName(const std::string& name) {
    font_.name = frame::Q(name);
}
void ReportDocument::setFontSize(float points) {
    if (!(points > 0) || points > 1638) InvalidCall();
    font_.size = points;
}
void ReportDocument::setFontBold(bool on) {
    font_.bold = on;
}
void ReportDocument::setFontItalic(bool on) {
    font_.italic = on;
}
void ReportDocument::setFontUnderlineFlag(bool on) {
    underlineFlag_ = on;
}
void ReportDocument::setTextAlign(int align) {
    align_ = align;
}

// Stores a copy of the current font, so the font has to be set before the call. A known name is
// overwritten and keeps its place in the list.
void ReportDocument::addStyle(const std::string& name, int flags) {
    for (auto& s : styles_)
        if (s.first == name) {
            s.second = {font_, flags};
            return;
        }
    styles_.push_back({name, {font_, flags}});
}
bool ReportDocument::hasStyle(const std::string& name) const {
    return std::any_of(styles_.begin(), styles_.end(), [&](const auto& s) { return s.first == name; });
}

void ReportDocument::setMarginLeft(const std::string& length) {
    marginLeft_ = ParseLength(length);
}
void ReportDocument::setMarginTop(const std::string& length) {
    marginTop_ = ParseLength(length);
}
void ReportDocument::setMarginRight(const std::string& length) {
    marginRight_ = ParseLength(length);
}
void ReportDocument::setMarginBottom(const std::string& length) {
    marginBottom_ = ParseLength(length);
}

void ReportDocument::requireOpen() const {
    if (!open_) InvalidCall();
}

void ReportDocument::startPage() {
    pages_.emplace_back();
    y_ = marginTop_;
    lineOnPage_ = 0;
    blankRun_ = 0;
}

// Drops the content and pending parts of an earlier run, but fonts, styles, margins, border and
// export settings stay. Set the top margin before this call, since startPage copies it into y_.
void ReportDocument::startDoc() {
    pages_.clear();
    blocks_.clear();
    table_.reset();
    kept_.reset();
    tableBlock_ = false;
    textLineOpen_ = false;
    currentX_.reset();
    lastTableRows_ = 0;
    lastColumns_.clear();
    open_ = true;
    ended_ = false;
    startPage();
}

// The order matters: the open text line ends first so that y_ lies below it, then the table goes
// out and takes a kept heading along. The last call places a heading that nothing followed.
void ReportDocument::layoutPending() {
    closeTextLine();
    flushTable();
    releaseKept(0);
}

// Tells how many pages there would be if the document ended now. The pending parts are laid out in
// a copy, so this document can still take rows and its heading stays tied to what follows.
int ReportDocument::pageCountAtEnd() const {
    if (!open_ || (!kept_ && !table_)) return pageCount();
    ReportDocument probe(*this);
    probe.layoutPending();
    return probe.pageCount();
}

void ReportDocument::endDoc() {
    requireOpen();
    layoutPending();
    tableBlock_ = false;
    open_ = false;
    ended_ = true;
    if (!rtfExport_.empty()) WriteRtfFile(*this, rtfExport_, rtfPictures_);
}

void ReportDocument::newPage() {
    requireOpen();
    layoutPending();
    startPage();
}

void ReportDocument::closeTextLine() {
    if (textLineOpen_) {
        y_ = textLineTop_ + textLineHeight_;
        textLineOpen_ = false;
    }
    currentX_.reset();
}

// Places a paragraph at y_ and records in the block where it began. It moves whole to a new page
// when it does not fit, and the check inside the loop splits it only when it is taller than a
// page. Both breaks require y_ to be below the top margin, since otherwise an oversized paragraph
// would leave an empty page behind.
void ReportDocument::layoutParagraph(Block& block) {
    const TwipsMetrics& m = MetricsOf(block.font);
    const double left = marginLeft_;
    const double width = kPageWidth - marginLeft_ - marginRight_;
    const double bottom = kPageHeight - marginBottom_;
    const std::vector<QString> lines = WrapText(block.font, frame::Q(block.text), width);
    block.lineHeight = m.lineHeight;
    const bool blank = std::all_of(lines.begin(), lines.end(),
                                   [](const QString& line) { return TrimmedRight(line).isEmpty(); });
    block.page = pageCount() - 1;
    block.firstLine = lineOnPage_;
    if (y_ + m.lineHeight * lines.size() > bottom + kSlack && y_ > marginTop_ + kSlack) {
        // Empty lines that do not fit end the page: the page break is their space.
        if (blank) {
            block.lineCount = 0;
            return;
        }
        startPage();
        block.page = pageCount() - 1;
        block.firstLine = lineOnPage_;
    }
    block.lineCount = static_cast<int>(lines.size());
    // Empty paragraphs in a row add up here and one with text resets the sum; releaseKept reads it
    // as the space it may take back.
    blankRun_ = blank ? blankRun_ + m.lineHeight * lines.size() : 0.0;
    for (const QString& line : lines) {
        if (y_ + m.lineHeight > bottom + kSlack && y_ > marginTop_ + kSlack) startPage();
        const double w = TextWidth(block.font, TrimmedRight(line));
        double x = left;
        if (block.align == 1) x = left + (width - w) / 2;
        if (block.align == 2) x = left + width - w;
        if (!TrimmedRight(line).isEmpty()) pages_.back().texts.push_back(PlaceText(block.font, line, x, y_));
        y_ += m.lineHeight;
        ++lineOnPage_;
    }
}

namespace {

// Height of a paragraph laid out in the body's width.
double ParagraphHeight(const Block& block, double width) {
    return MetricsOf(block.font).lineHeight *
           static_cast<double>(WrapText(block.font, frame::Q(block.text), width).size());
}

}  // namespace

// Lays out the heading held back, given the height that has to stay with it. Example: bottom
// 15000, y_ 14800, 480 of empty lines above and 600 needed. 15400 is too low, but 14800 - 480 +
// 600 = 14920 fits, so y_ becomes 15000 - 600 = 14400 and the heading takes back 400 of the 480.
// Without enough empty lines it opens a new page.
void ReportDocument::releaseKept(double following) {
    if (!kept_) return;
    Block block = std::move(*kept_);
    kept_.reset();
    const double bottom = kPageHeight - marginBottom_;
    const double needed = ParagraphHeight(block, kPageWidth - marginLeft_ - marginRight_) + following;
    if (y_ + needed > bottom + kSlack && y_ > marginTop_ + kSlack) {
        // The empty lines just above the heading give way to it as far as it needs, rather than
        // let it open the next page.
        if (blankRun_ > 0 && y_ - blankRun_ + needed <= bottom + kSlack)
            y_ = bottom - needed;
        else
            startPage();
    }
    layoutParagraph(block);
    blocks_.push_back(std::move(block));
}

// Font and alignment are copied into the block now, so later setter calls do not change a kept
// paragraph. The table is flushed before releaseKept because a heading above that table has to go
// out with its first row.
void ReportDocument::paragraph(const std::string& text, bool keepWithNext) {
    requireOpen();
    closeTextLine();
    flushTable();
    Block block;
    block.kind = Block::Paragraph;
    block.text = text;
    block.font = font_;
    block.align = align_;
    block.keepWithNext = keepWithNext;
    // A paragraph moves whole when it does not fit, so a heading above it needs room for all of
    // it (or a fresh page).
    releaseKept(ParagraphHeight(block, kPageWidth - marginLeft_ - marginRight_));
    // One paragraph is held at a time. Of two kept ones in a row, the first was released above
    // with the height of the second alone.
    if (keepWithNext) {
        kept_ = std::move(block);
        return;
    }
    layoutParagraph(block);
    blocks_.push_back(std::move(block));
}

// Writes from the current x and wraps at the right margin, each piece becoming its own block. The
// last line stays open, so the next call continues it, perhaps in another font. An empty text
// still passes the loop once and opens a line.
void ReportDocument::text(const std::string& text) {
    requireOpen();
    flushTable();
    const TwipsMetrics& m = MetricsOf(font_);
    releaseKept(m.lineHeight);
    const double right = kPageWidth - marginRight_;
    const double bottom = kPageHeight - marginBottom_;
    QString rest = frame::Q(text);
    double x = currentX();
    bool first = true;
    while (first || !rest.isEmpty()) {
        const bool continuing = textLineOpen_;
        if (!textLineOpen_) {
            if (y_ + m.lineHeight > bottom + kSlack && y_ > marginTop_ + kSlack) startPage();
            textLineOpen_ = true;
            textLineTop_ = y_;
            textLineHeight_ = 0;
            ++lineOnPage_;
        }
        textLineHeight_ = std::max(textLineHeight_, m.lineHeight);
        // What fits between x and the right margin stays on this line; the rest goes below.
        QString line = rest;
        if (x + TextWidth(font_, TrimmedRight(rest)) > right + kSlack) {
            const std::vector<QString> parts =
                WrapText(font_, rest, std::max(0.0, right - x), x <= marginLeft_ + kSlack);
            line = parts.empty() ? QString() : parts.front();
            if (line.isEmpty() && x > marginLeft_) {
                // Nothing fits after what the line holds: go on at the left margin below.
                y_ = textLineTop_ + textLineHeight_;
                textLineOpen_ = false;
                x = marginLeft_;
                continue;
            }
            // At the left margin no other line offers more room, so one character is taken even if
            // it is too wide; without it rest would not get shorter and the loop would not end.
            if (line.isEmpty()) line = rest.left(1);
        }
        Block block;
        block.kind = Block::TextAt;
        block.text = frame::S(line);
        block.font = font_;
        block.x = x;
        block.lineHeight = m.lineHeight;
        block.page = pageCount() - 1;
        block.firstLine = lineOnPage_ - 1;
        block.lineCount = 1;
        block.sameLine = continuing;
        blocks_.push_back(block);
        blankRun_ = 0;
        PlacedText placed = PlaceText(font_, line, x, textLineTop_);
        x += placed.width;
        if (!TrimmedRight(line).isEmpty()) pages_.back().texts.push_back(std::move(placed));
        rest = rest.mid(line.size());
        first = false;
        if (!rest.isEmpty()) {
            while (rest.startsWith(' ')) rest.remove(0, 1);
            y_ = textLineTop_ + textLineHeight_;
            textLineOpen_ = false;
            x = marginLeft_;
        }
    }
    currentX_ = x;
}

void ReportDocument::setCurrentX(double twips) {
    currentX_ = twips;
}

double ReportDocument::currentX() const {
    return currentX_ ? *currentX_ : marginLeft_;
}

// x and y are positions on the current page, independent of y_, and the text flow leaves no room
// for the picture. The lengths are parsed before the null check, so a bad one raises even for an
// empty picture.
void ReportDocument::drawPicture(const Picture& picture, const std::string& x, const std::string& y,
                                 const std::string& width, const std::string& height) {
    requireOpen();
    const double left = ParseLength(x);
    const double top = ParseLength(y);
    const QSizeF natural = picture.naturalSize();
    const double w = SizeOf(width, natural.width());
    const double h = SizeOf(height, natural.height());
    if (picture.isNull()) return;
    pages_.back().pictures.push_back({QRectF(left, top, w, h), std::make_shared<const Picture>(picture)});
}

// Opens a block in which rows collect across addTable calls. Cell and row formatting depends on
// it: outside a block addTable lays its row out at once, and the formatting setters then find no
// table and raise.
void ReportDocument::startTable() {
    requireOpen();
    closeTextLine();
    flushTable();
    tableBlock_ = true;
}

void ReportDocument::endTable() {
    requireOpen();
    flushTable();
    tableBlock_ = false;
}

void ReportDocument::setTableBorder(int border) {
    border_ = border;
}

// With append, the row joins the open table, whose columns and border hold, and format is ignored.
// If no table is open, append starts one with the columns of the last table, or parses format if
// the document has had none.
void ReportDocument::addTable(const std::string& format, const std::string& header, const TableRow& body,
                              bool append) {
    requireOpen();
    closeTextLine();
    const double bodyWidth = kPageWidth - marginLeft_ - marginRight_;
    if (!append || !table_) {
        std::vector<TableColumn> columns =
            (append && !lastColumns_.empty()) ? lastColumns_ : ParseFormat(format, bodyWidth);
        flushTable();
        table_ = Block();
        table_->kind = Block::Table;
        table_->columns = std::move(columns);
        table_->border = border_;
        lastColumns_ = table_->columns;
    }
    auto addRow = [&](const TableRow& cells, bool bold) {
        TableRowContent row;
        row.font = font_;
        for (const std::string& c : cells) row.cells.push_back({c, {}, {}, 1});
        while (row.cells.size() < table_->columns.size()) row.cells.push_back({});
        if (bold)
            for (auto& c : row.cells) c.bold = true;
        table_->rows.push_back(std::move(row));
    };
    // The reports pass no header; one given is printed as a bold row above the body.
    if (!header.empty() && !append) {
        TableRow cells;
        size_t start = 0;
        while (true) {
            const size_t bar = header.find('|', start);
            cells.push_back(header.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        addRow(cells, true);
    }
    addRow(body, false);
    if (!tableBlock_) flushTable();
}

int ReportDocument::tableRowCount() const {
    return table_ ? static_cast<int>(table_->rows.size()) : lastTableRows_;
}

// Rows and columns count from 1, and firstColumn 0 stands for the whole row: with 4 cells it
// becomes 1 to 4. The range is checked before the first cell changes, so a refused call leaves the
// table as it was.
void ReportDocument::applyCells(const CellRange& cells, const std::function<void(TableCellContent&)>& apply) {
    if (!table_ || cells.row < 1 || cells.row > static_cast<int>(table_->rows.size())) InvalidCall();
    auto& row = table_->rows[static_cast<size_t>(cells.row - 1)];
    const int count = static_cast<int>(row.cells.size());
    const int first = cells.firstColumn == 0 ? 1 : cells.firstColumn;
    const int last = cells.firstColumn == 0 ? count : cells.lastColumn;
    if (first < 1 || last < first || last > count) InvalidCall();
    for (int c = first; c <= last; ++c) apply(row.cells[static_cast<size_t>(c - 1)]);
}

void ReportDocument::setCellBold(const CellRange& cells, bool on) {
    applyCells(cells, [on](TableCellContent& c) { c.bold = on; });
}
void ReportDocument::setCellItalic(const CellRange& cells, bool on) {
    applyCells(cells, [on](TableCellContent& c) { c.italic = on; });
}
void ReportDocument::setCellSpan(const CellRange& cells, int columns) {
    if (columns < 1) InvalidCall();
    applyCells(cells, [columns](TableCellContent& c) { c.span = columns; });
}

void ReportDocument::setRowKeepWithNext(int row) {
    if (!table_ || row < 1 || row > static_cast<int>(table_->rows.size())) InvalidCall();
    table_->rows[static_cast<size_t>(row - 1)].keepWithNext = true;
}

void ReportDocument::setRtfExport(const std::string& path, std::vector<AnchoredPicture> pictures) {
    rtfExport_ = path;
    rtfPictures_ = std::move(pictures);
}

// Laying out before adding the block keeps blocks_ in document order, since layoutTable first
// releases a kept heading into the same list. A table without rows is dropped and lastTableRows_
// keeps its value.
void ReportDocument::flushTable() {
    if (!table_) return;
    if (!table_->rows.empty()) {
        layoutTable(*table_);
        lastTableRows_ = static_cast<int>(table_->rows.size());
        blocks_.push_back(std::move(*table_));
    }
    table_.reset();
}

// Works in two passes. The first wraps the cells and measures each row, because a kept heading
// needs the height of the first row and a heading row that of the row below. The second places the
// rows and their rules.
void ReportDocument::layoutTable(Block& table) {
    const double bottom = kPageHeight - marginBottom_;
    const size_t columnCount = table.columns.size();
    // Column edges, one more than there are columns: a left margin of 1000 and widths of 3000 and
    // 2000 give 1000, 4000 and 6000.
    std::vector<double> columnX(columnCount + 1, marginLeft_);
    for (size_t c = 0; c < columnCount; ++c) columnX[c + 1] = columnX[c] + table.columns[c].width;

    struct CellLines {
        size_t column;
        size_t span;
        FontSpec font;
        std::vector<CellLine> lines;
        double lineHeight;
    };
    struct RowLines {
        std::vector<CellLines> cells;
        std::vector<double> heights;  // of its lines
        double total = 0;
    };
    std::vector<RowLines> laid;
    for (TableRowContent& row : table.rows) {
        std::vector<CellLines> cells;
        for (size_t c = 0; c < std::min(columnCount, row.cells.size());) {
            const TableCellContent& content = row.cells[c];
            // In a table of 4 columns, a span of 5 in the third is cut to 4 - 2 = 2. The step
            // below skips the cells it covers, so their text is not printed.
            const size_t span = std::clamp<size_t>(static_cast<size_t>(content.span), 1, columnCount - c);
            FontSpec f = row.font;
            if (content.bold) f.bold = *content.bold;
            if (content.italic) f.italic = *content.italic;
            const double inner = std::max(0.0, columnX[c + span] - columnX[c] - 2 * kCellPadding);
            cells.push_back(
                {c, span, f, WrapCellText(f, frame::Q(content.text), inner), MetricsOf(f).lineHeight});
            c += span;
        }
        // The k-th line of the row is as high as the highest k-th line of its cells.
        std::vector<double> heights;
        for (const CellLines& cell : cells)
            for (size_t k = 0; k < cell.lines.size(); ++k) {
                if (heights.size() <= k) heights.push_back(0);
                heights[k] = std::max(heights[k], cell.lineHeight);
            }
        // A row without lines still takes up one line, and heights.front() below relies on there
        // being an entry.
        if (heights.empty()) heights.push_back(MetricsOf(row.font).lineHeight);
        double total = 0;
        for (double h : heights) total += h;
        laid.push_back({std::move(cells), std::move(heights), total});
    }

    releaseKept(laid.empty() ? 0.0 : laid.front().total);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        TableRowContent& row = table.rows[r];
        const std::vector<CellLines>& cells = laid[r].cells;
        const std::vector<double>& heights = laid[r].heights;
        const double total = laid[r].total;
        // A heading row needs room for the row below it too (rows move whole).
        const double following = row.keepWithNext && r + 1 < laid.size() ? laid[r + 1].total : 0.0;
        if (y_ + total + following > bottom + kSlack && y_ > marginTop_ + kSlack) startPage();
        row.page = pageCount() - 1;
        row.firstLine = lineOnPage_;
        row.lineHeight = heights.front();
        row.lineCount = static_cast<int>(heights.size());
        const double rowTop = y_;
        const int rowPage = row.page;
        for (size_t k = 0; k < heights.size(); ++k) {
            if (y_ + heights[k] > bottom + kSlack && y_ > marginTop_ + kSlack) startPage();
            for (const CellLines& cell : cells) {
                if (k >= cell.lines.size()) continue;
                const QString& line = cell.lines[k].text;
                const FontSpec& font = cell.lines[k].font;
                const double left = columnX[cell.column];
                const double right = columnX[cell.column + cell.span];
                const double w = TextWidth(font, TrimmedRight(line));
                double x = left + kCellPadding;
                const int align = table.columns[cell.column].align;
                if (align == 1) x = left + (right - left - w) / 2;
                if (align == 2) x = right - kCellPadding - w;
                // A line in a smaller font keeps the baseline of the cell's font.
                const double top = y_ + MetricsOf(cell.font).ascent - MetricsOf(font).ascent;
                if (!TrimmedRight(line).isEmpty())
                    pages_.back().texts.push_back(PlaceText(font, line, x, top));
            }
            y_ += heights[k];
            ++lineOnPage_;
        }
        blankRun_ = 0;
        // Once a row has broken across pages, y_ - rowTop mixes positions of two pages, so the sum
        // of the line heights is used. The rules are left out for the same reason.
        row.height = pageCount() - 1 == rowPage ? y_ - rowTop : total;
        if (table.border != 0 && pageCount() - 1 == rowPage) {
            auto& rules = pages_.back().rules;
            rules.emplace_back(columnX.front(), rowTop, columnX.back(), rowTop);
            rules.emplace_back(columnX.front(), y_, columnX.back(), y_);
            for (const CellLines& cell : cells)
                rules.emplace_back(columnX[cell.column], rowTop, columnX[cell.column], y_);
            rules.emplace_back(columnX.back(), rowTop, columnX.back(), y_);
        }
    }
}

}  // namespace print
