// The report document: the page-building engine every data sheet writes on.
//
// A report generator drives it with typed calls, in the order a sheet is written: font state,
// paragraphs, text at a position, tables in the "<+2.5cm|<+14 cm" format with cell emphasis and
// spans, pictures at page positions, new pages.  Everything is laid out once, in twips
// (1/1440 inch) with unhinted font metrics, into A4 portrait pages (pages()); the preview, a
// printer and the PDF writer paint those same pages at their own resolution (page_painter.h), the
// RTF writer exports the same pages (rtf_writer.h), and PageDump (page_dump.h) lists them as text.
//
// Layout rules:
// - A paragraph wraps at the right margin (line breaks in its text are kept); a paragraph that
//   does not fit moves whole to the next page; one taller than a page body breaks between lines.
// - Text written with text() starts at currentX() on the current line and does not end it; what
//   does not fit before the right margin goes on at the left margin below; the next paragraph or
//   table starts below it.
// - A table is laid out when it ends (endTable()); an addTable() outside startTable()/endTable()
//   is a table of its own, laid out at once.  Text wider than its cell wraps inside it, only after a
//   blank, "/", "·" or "-" (text_wrap.h); a piece that still does not fit is drawn smaller, down
//   to 6 pt.  A row that does not fit moves whole to the next page, a row taller than a page body
//   breaks between lines.  Nothing is clipped.
// - A heading kept with what follows (a paragraph written with keepWithNext, a row marked with
//   setRowKeepWithNext) goes to the next page with the first line or row after it rather than
//   stand alone at the foot of a page; empty lines just above a heading paragraph give way to it
//   (as far as it needs) before it does.
// - Empty lines (a paragraph of blanks) that do not fit at the foot of a page end it: they do not
//   open the next page.
// - Pictures sit from the page's top-left edge and do not move the text.
// - pageCount() counts the pages the layout has opened so far.  pageCountAtEnd() also counts the
//   page that what still waits for its layout (a heading kept with what follows, the rows of an
//   open table) opens when the document ends now, laid out by the very code the end runs, so a
//   count read just before the end is that of the pages every device then paints.
//
// The rest of the printing: report_blocks.h (page header, rows, empty lines, text at a position,
// drawing page, the generators' skeleton and error scheme), print_dictionary.h (the translation
// dictionary), value_texts.h and model_designation.h (composed value texts and designations),
// page_painter.h (preview painting, PDF), printer_output.h (a real printer), document_view.h (the
// preview widget), rtf_writer.h and office_conversion.h (the MS Word output), page_dump.h (pages as
// text).
//
// Failures raise basic::RunError with the number a generator's handler expects: a content call
// outside an open document or a cell setting outside an open table is an invalid call (5), a
// length text that is no length too.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace print {

// A4 portrait in twips.
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerCm = 1440.0 / 2.54;
inline constexpr double kPageWidth = 210.0 / 25.4 * 1440.0;
inline constexpr double kPageHeight = 297.0 / 25.4 * 1440.0;

// A length text in twips: a number followed by "cm", "mm", "in", "pt" or "tw" (none: twips),
// blanks allowed anywhere ("2 cm", "1.5cm").  Raises invalid call (5) for anything else.
double ParseLength(const std::string& text);

// The font of a piece of text.  The name is what the generator set ("Arial"); the engine resolves
// it through its font substitutions ("Arial" is Liberation Sans).
struct FontSpec {
    QString name = QStringLiteral("Arial");
    float size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// A picture as loaded from its file: the file's bytes (kept for the RTF export) and the image.
struct Picture {
    QByteArray bytes;
    QByteArray format;  // "jpg", "png", ...
    QImage image;
    bool isNull() const { return image.isNull(); }
    // Its own size in twips: pixels at the file's resolution, 96 dpi when the file stores none.
    QSizeF naturalSize() const;
};
// The picture of a file; raises "File not found" (53) when it does not exist and invalid picture
// (481) when it is no picture.
Picture LoadPicture(const std::string& path);

// One text item of a laid-out page: a line of a paragraph, of a table cell or of text().  x is the
// left edge of the text, baseline the baseline, both in twips from the page's top-left edge.
struct PlacedText {
    double x = 0;
    double baseline = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    FontSpec font;
    QString text;
    // The words of the text (runs without blanks) with their left edges: painting places each word
    // there, so every device shows them where the layout put them.
    std::vector<std::pair<double, QString>> words;
};

struct PlacedPicture {
    QRectF rect;  // twips from the page's top-left edge
    std::shared_ptr<const Picture> picture;
};

struct Page {
    std::vector<PlacedText> texts;
    std::vector<PlacedPicture> pictures;
    std::vector<QLineF> rules;  // table borders, twips
};

// One cell of a table row as the generator gives it: the engine never splits a cell's text, so a
// "|" typed by a user stays in its cell.
using TableRow = std::vector<std::string>;

// Cells a table setting applies to: a whole row, one cell, or columns of a row (1-based; the
// row count read with tableRowCount() is the index of the row just added).
struct CellRange {
    int row = 0;
    int firstColumn = 0;  // 0: the whole row
    int lastColumn = 0;
    static CellRange Row(int row) { return {row, 0, 0}; }
    static CellRange Cell(int row, int column) { return {row, column, column}; }
    static CellRange Columns(int row, int first, int last) { return {row, first, last}; }
};

// The logical content, in the order it was written: what the RTF export reproduces.
struct TableColumn {
    double width = 0;  // twips
    int align = 0;     // 0 left, 1 centre, 2 right
};
struct TableCellContent {
    std::string text;
    std::optional<bool> bold;
    std::optional<bool> italic;
    int span = 1;  // columns the cell covers
};
struct TableRowContent {
    std::vector<TableCellContent> cells;
    FontSpec font;
    int page = 0;       // page of its first line (0-based)
    int firstLine = 0;  // line index on that page where the row starts
    int lineCount = 0;
    double height = 0;  // twips
    double lineHeight = 0;
    bool keepWithNext = false;  // a heading row: on the page of the row below it
};
struct Block {
    enum Kind { Paragraph, TextAt, Table } kind = Paragraph;
    // Paragraph and text(): the text, its font, alignment and (text()) position.
    std::string text;
    FontSpec font;
    int align = 0;
    double x = 0;
    double lineHeight = 0;
    int page = 0;       // page of its first line (0-based)
    int firstLine = 0;  // line index on that page
    int lineCount = 0;
    bool sameLine = false;      // text() continuing the line of the text() before
    bool keepWithNext = false;  // a heading paragraph: on the page of the first line after it
    // Table.
    std::vector<TableColumn> columns;
    std::vector<TableRowContent> rows;
    int border = 0;
};

// A picture the RTF export adds beside the document's own (the word-processor output's logos):
// anchored to the paragraph or table row holding line `line` (1-based) of page `page` (1-based),
// placed `left` and `top` twips from that paragraph's column and top, square wrap with 0.32 cm
// beside it when `squareWrap` is set.
struct AnchoredPicture {
    int page = 1;
    int line = 1;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool squareWrap = true;
    std::shared_ptr<const Picture> picture;
};

class ReportDocument {
  public:
    ReportDocument();
    ~ReportDocument();
    ReportDocument& operator=(const ReportDocument&) = delete;

    // Font state of what follows: name, size in points, bold, italic, and the underline flag that
    // the text-at-position routine sets (kept, no effect on the layout).
    void setFontName(const std::string& name);
    void setFontSize(float points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderlineFlag(bool on);
    const FontSpec& font() const { return font_; }
    // 0 left, 1 centred, 2 right.
    void setTextAlign(int align);
    int textAlign() const { return align_; }
    // Stores the current font and alignment under a name (flags kept as given).
    void addStyle(const std::string& name, int flags);
    bool hasStyle(const std::string& name) const;

    // Page margins as length texts; the left one reads back in twips.  Set before startDoc().
    void setMarginLeft(const std::string& length);
    void setMarginTop(const std::string& length);
    void setMarginRight(const std::string& length);
    void setMarginBottom(const std::string& length);
    double marginLeft() const { return marginLeft_; }
    double marginTop() const { return marginTop_; }
    double marginRight() const { return marginRight_; }
    double marginBottom() const { return marginBottom_; }

    // A new empty document of one page (whatever was there goes); ending it lays out what is
    // pending and writes the RTF export when one is set.
    void startDoc();
    void endDoc();
    bool isOpen() const { return open_; }
    bool isEnded() const { return ended_; }
    void newPage();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The pages of the document if it ended now (pageCount() once it has ended).
    int pageCountAtEnd() const;

    // Appends a paragraph in the current font and alignment; "" is an empty line.  A paragraph
    // kept with the next (a heading) is laid out with what follows it: when the two do not fit
    // together, both start the next page.
    void paragraph(const std::string& text, bool keepWithNext = false);
    // Writes a text at the current position without ending the line; the current x moves past it.
    void text(const std::string& text);
    // Position of the next text(), twips from the page's left edge.
    void setCurrentX(double twips);
    double currentX() const;

    // Draws a picture on the current page: x and y from the page's top-left edge, width and
    // height as lengths or per cent of the picture's own size ("30%").  An empty picture draws
    // nothing.
    void drawPicture(const Picture& picture, const std::string& x, const std::string& y,
                     const std::string& width, const std::string& height);

    // Tables.  addTable without append starts a table with the format (a table already holding
    // rows in the block is laid out first); with append the row goes below the rows there.
    void startTable();
    void endTable();
    void setTableBorder(int border);
    void addTable(const std::string& format, const std::string& header, const TableRow& body,
                  bool append = false);
    // Rows of the table so far (the block's open table; outside a block, the last table's).
    int tableRowCount() const;
    void setCellBold(const CellRange& cells, bool on);
    void setCellItalic(const CellRange& cells, bool on);
    // The cell spans `columns` columns (2: itself and the next one).
    void setCellSpan(const CellRange& cells, int columns);
    // The row (1-based, as tableRowCount()) stays on the page of the row below it.
    void setRowKeepWithNext(int row);

    // Writes the document as RTF to `path` when it ends (the word-processor output), with the
    // anchored pictures given; an empty path: none.
    void setRtfExport(const std::string& path, std::vector<AnchoredPicture> pictures = {});
    const std::string& rtfExport() const { return rtfExport_; }
    // The switch the preview sets as it loads; accepted, it changes nothing.
    void setPreviewSwitch(bool on) { previewSwitch_ = on; }

    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<Block>& blocks() const { return blocks_; }

  private:
    // A copy works out what the end of the document would lay out (pageCountAtEnd).
    ReportDocument(const ReportDocument&) = default;
    void requireOpen() const;
    // Lays out what waits (the text line, an open table, a kept heading) as the end of the
    // document or of a page does.
    void layoutPending();
    void closeTextLine();
    void flushTable();
    void layoutTable(Block& table);
    void startPage();
    void layoutParagraph(Block& block);
    // Lays out the paragraph held as kept with the next, starting a page first when it and the
    // `following` twips of what comes next do not fit below the current line.
    void releaseKept(double following);
    void applyCells(const CellRange& cells, const std::function<void(TableCellContent&)>& apply);

    FontSpec font_;
    int align_ = 0;
    bool underlineFlag_ = false;
    bool previewSwitch_ = true;
    std::vector<std::pair<std::string, std::pair<FontSpec, int>>> styles_;
    double marginLeft_ = 1440, marginTop_ = 1440, marginRight_ = 1440, marginBottom_ = 1440;
    bool open_ = false;
    bool ended_ = false;
    std::vector<Page> pages_;
    std::vector<Block> blocks_;
    std::optional<Block> kept_;  // a heading paragraph waiting for what follows it
    double y_ = 0;               // top of the next line on the current page
    double blankRun_ = 0;        // height of the empty lines laid out last on the current page
    int lineOnPage_ = 0;         // lines placed on the current page
    std::optional<double> currentX_;
    // text() line in progress: its top and height.
    bool textLineOpen_ = false;
    double textLineTop_ = 0;
    double textLineHeight_ = 0;
    double textLineAscent_ = 0;
    // Table block.
    bool tableBlock_ = false;
    std::optional<Block> table_;  // rows collected, laid out at the block's end
    int border_ = 0;
    int lastTableRows_ = 0;
    std::vector<TableColumn> lastColumns_;  // format of rows appended after a break in a block
    std::string rtfExport_;
    std::vector<AnchoredPicture> rtfPictures_;
};

}  // namespace print
