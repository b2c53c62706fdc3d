/*
 * Turns a laid-out document into one RTF string by walking its logical blocks in written order and
 * appending each to a growing body. Fonts get their numbers as blocks use them, so the head with
 * the font table is built last and put in front. The page reached so far is shared state: moving
 * on marks a break as pending, and the next paragraph started writes it. Pictures travel inside
 * the paragraph or table row they belong to, because RTF anchors a shape where it stands in the
 * text.
 */
#include "print/rtf_writer.h"

#include <QBuffer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

#include "basic/replace_file.h"
#include "frame/qt_text.h"
#include "print/font_metrics.h"

namespace print {

using frame::Q;
using frame::S;

namespace {

// Blank between a table cell's edge and its text (the layout's).
constexpr int kCellGap = 57;
// Square-wrap distance beside an anchored picture: 0.32 cm, in EMU (635 per twip).
constexpr long kWrapDistance = static_cast<long>(0.32 * 1440 / 2.54 * 635);

std::string N(double v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

// Keeps references to the document and the anchored pictures, so both must outlive it. Good for
// one run(): the body, page and shape counters are not reset.
class Writer {
  public:
    Writer(const ReportDocument& d, const std::vector<AnchoredPicture>& anchored)
        : doc_(d), anchored_(anchored) {}
    std::string run();

  private:
    // The number is the map's size before the insertion, so fonts count 0, 1, 2 in order of first
    // use, while the map itself is ordered by name.
    int fontIndex(const QString& name) {
        auto it = fonts_.find(name);
        if (it == fonts_.end()) it = fonts_.emplace(name, static_cast<int>(fonts_.size())).first;
        return it->second;
    }
    // \fs counts half points, so 10 pt gives \fs20. The blank at the end closes the last control
    // word; without it, text that follows would be read as part of it.
    std::string fontCodes(const FontSpec& f) {
        std::string s = "\\f" + std::to_string(fontIndex(f.name)) + "\\fs" + N(f.size * 2);
        s += f.bold ? "\\b" : "\\b0";
        s += f.italic ? "\\i" : "\\i0";
        return s + " ";
    }
    // A negative \sl with \slmult0 is an exact line height; a positive one would let tall
    // characters stretch the line and move the page's content away from the layout.
    static std::string lineHeight(double twips) { return "\\sl-" + N(twips) + "\\slmult0"; }
    void pageTo(int page);
    std::string paragraphStart();
    std::string shapes(int page, int firstLine, int lineCount);
    std::string pictureShape(const PlacedPicture& p);
    std::string anchoredShape(const AnchoredPicture& p);
    static std::string pictData(const Picture& picture, double width, double height);
    void paragraph(const Block& b);
    void textLine(size_t& i);
    void table(const Block& b);

    const ReportDocument& doc_;
    const std::vector<AnchoredPicture>& anchored_;
    std::map<QString, int> fonts_;
    std::string body_;
    int page_ = 0;
    // Set by pageTo(), written and cleared by paragraphStart(), so one paragraph carries the
    // break.
    bool breakPending_ = false;
    // One flag per page: its own pictures have been written.
    std::vector<bool> pagePicturesDone_;
    int shapeId_ = 1;
};

// Only moves forward; a page already reached changes nothing. The break itself is not written
// here, so a call needs a paragraphStart() after it.
void Writer::pageTo(int page) {
    while (page_ < page) {
        ++page_;
        breakPending_ = true;
    }
}

// \pagebb makes the paragraph itself begin the page, so no extra line is spent on the break. \pard
// and \plain drop the settings of the paragraph before, which RTF would otherwise carry on.
std::string Writer::paragraphStart() {
    std::string s = "\\pard\\plain\\nowidctlpar";
    if (breakPending_) s += "\\pagebb";
    breakPending_ = false;
    return s;
}

// JPEG and PNG bytes are embedded as loaded, without encoding them again; other formats are
// converted to PNG from the decoded image. \picw and \pich give the size in pixels, the goal
// values the size to show in twips.
std::string Writer::pictData(const Picture& picture, double width, double height) {
    QByteArray data = picture.bytes;
    std::string kind = "\\jpegblip";
    const QByteArray format = picture.format.toLower();
    if (format == "png") {
        kind = "\\pngblip";
    } else if (format != "jpg" && format != "jpeg") {
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        picture.image.save(&buffer, "PNG");
        kind = "\\pngblip";
    }
    std::string s = "{\\pict" + kind + "\\picw" + std::to_string(picture.image.width()) + "\\pich" +
                    std::to_string(picture.image.height()) + "\\picwgoal" + N(width) + "\\pichgoal" +
                    N(height) + "\n";
    const QByteArray hex = data.toHex();
    // 128 hex digits, 64 bytes of the picture, go on each line; readers skip line breaks within
    // the data.
    for (qsizetype i = 0; i < hex.size(); i += 128) s += S(hex.mid(i, 128)) + "\n";
    return s + "}";
}

// Positions count from the page's edges and \shpwr3 turns wrapping off, so the picture does not
// push text about, as in the layout. The id is also the stacking order: a picture written later
// lies above an earlier one.
std::string Writer::pictureShape(const PlacedPicture& p) {
    const QRectF& r = p.rect;
    const std::string id = std::to_string(shapeId_++);
    return "{\\shp{\\*\\shpinst\\shpleft" + N(r.left()) + "\\shptop" + N(r.top()) + "\\shpright" +
           N(r.right()) + "\\shpbottom" + N(r.bottom()) +
           "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" +
           id + "\\shplid" + id +
           "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn posrelh}{\\sv 1}}{\\sp{\\sn posrelv}{\\sv 1}}" +
           "{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn pib}{\\sv " + pictData(*p.picture, r.width(), r.height()) +
           "}}}}";
}

// Unlike a page picture, this one is placed from the column and the paragraph holding it, so it
// must be written inside the right paragraph. The \shpbx and \shpby words and the posrelh and
// posrelv properties state the same origin and have to change together.
std::string Writer::anchoredShape(const AnchoredPicture& p) {
    const std::string id = std::to_string(shapeId_++);
    std::string wrap = p.squareWrap ? "\\shpwr2\\shpwrk0" : "\\shpwr3\\shpwrk0";
    std::string s =
        "{\\shp{\\*\\shpinst\\shpleft" + N(p.left) + "\\shptop" + N(p.top) + "\\shpright" +
        N(p.left + p.width) + "\\shpbottom" + N(p.top + p.height) +
        "\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore" + wrap + "\\shpfblwtxt0\\shpz" + id +
        "\\shplid" + id +
        "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn posrelh}{\\sv 2}}{\\sp{\\sn posrelv}{\\sv 2}}"
        "{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn fLockAspectRatio}{\\sv 1}}";
    if (p.squareWrap) {
        // Shape properties measure in EMU, whereas the \shp position words above are in twips.
        s += "{\\sp{\\sn dxWrapDistLeft}{\\sv " + std::to_string(kWrapDistance) + "}}";
        s += "{\\sp{\\sn dxWrapDistRight}{\\sv " + std::to_string(kWrapDistance) + "}}";
        s += "{\\sp{\\sn dyWrapDistTop}{\\sv 0}}{\\sp{\\sn dyWrapDistBottom}{\\sv 0}}";
    }
    if (p.picture) s += "{\\sp{\\sn pib}{\\sv " + pictData(*p.picture, p.width, p.height) + "}}";
    return s + "}}";
}

// The shapes that belong to a paragraph or row: the page's own pictures with the page's first
// one, the anchored pictures whose line it holds.
std::string Writer::shapes(int page, int firstLine, int lineCount) {
    std::string s;
    // The first paragraph or row to ask for a page takes all of that page's pictures; the flag
    // keeps later ones from repeating them.
    if (page < static_cast<int>(pagePicturesDone_.size()) && !pagePicturesDone_[static_cast<size_t>(page)]) {
        pagePicturesDone_[static_cast<size_t>(page)] = true;
        for (const PlacedPicture& p : doc_.pages()[static_cast<size_t>(page)].pictures) s += pictureShape(p);
    }
    for (const AnchoredPicture& a : anchored_) {
        const int line = a.line - 1;
        if (a.page - 1 == page && line >= firstLine && (line < firstLine + std::max(1, lineCount)))
            s += anchoredShape(a);
    }
    return s;
}

void Writer::paragraph(const Block& b) {
    pageTo(b.page);
    static const char* kAlign[] = {"\\ql", "\\qc", "\\qr"};
    // The clamp keeps an alignment outside 0 to 2 from indexing past the array. \keepn asks the
    // word processor to keep a heading with its next paragraph, as the layout did.
    std::string s = paragraphStart() + kAlign[std::clamp(b.align, 0, 2)] + (b.keepWithNext ? "\\keepn" : "") +
                    lineHeight(b.lineHeight) + fontCodes(b.font);
    // Shapes go before the text and ahead of \par, which makes this paragraph their anchor.
    s += shapes(b.page, b.firstLine, b.lineCount);
    s += RtfEscape(Q(b.text));
    body_ += s + "\\par\n";
}

// Text written at positions: the runs of one line become one paragraph with a tab stop at each.
void Writer::textLine(size_t& i) {
    // Takes the block at i and the sameLine blocks straight after it. On return i stands on the
    // last one taken, so the loop in run() steps to the first block not yet written.
    const auto& blocks = doc_.blocks();
    size_t end = i + 1;
    while (end < blocks.size() && blocks[end].kind == Block::TextAt && blocks[end].sameLine) ++end;
    const Block& first = blocks[i];
    pageTo(first.page);
    double height = 0;
    std::string stops;
    for (size_t k = i; k < end; ++k) {
        // One paragraph has one exact height, so the tallest run sets it.
        height = std::max(height, blocks[k].lineHeight);
        // Tab stops count from the left margin, x from the page edge: x 2440 with a margin of 1440
        // gives \tx1000. A run within half a twip of the margin needs no stop.
        if (blocks[k].x > doc_.marginLeft() + 0.5) stops += "\\tx" + N(blocks[k].x - doc_.marginLeft());
    }
    std::string s = paragraphStart() + "\\ql" + lineHeight(height) + stops + " ";
    s += shapes(first.page, first.firstLine, 1);
    for (size_t k = i; k < end; ++k) {
        s += "{" + fontCodes(blocks[k].font);
        // Must be the same test as for the stops above; otherwise tabs and stops fall out of step
        // and later runs land at wrong positions.
        if (blocks[k].x > doc_.marginLeft() + 0.5) s += "\\tab ";
        s += RtfEscape(Q(blocks[k].text)) + "}";
    }
    body_ += s + "\\par\n";
    i = end - 1;
}

void Writer::table(const Block& b) {
    std::vector<double> right(b.columns.size());
    double x = 0;
    // \cellx wants the right edge of a cell, not its width, hence running sums: widths 1000, 2000
    // and 500 give 1000, 3000 and 3500.
    for (size_t c = 0; c < b.columns.size(); ++c) right[c] = x += b.columns[c].width;
    static const char* kAlign[] = {"\\ql", "\\qc", "\\qr"};
    const std::string border = "\\brdrs\\brdrw10";
    for (const TableRowContent& row : b.rows) {
        if (row.page > page_) {
            // A page the layout began with this row: an empty 1-point paragraph carries the break.
            pageTo(row.page);
            // Rows start with \trowd and not through paragraphStart(), so they cannot carry the
            // pending break themselves. The page's own pictures are anchored here too.
            body_ +=
                paragraphStart() + "\\fs2\\sl-20\\slmult0 " + shapes(row.page, row.firstLine, 0) + "\\par\n";
        }
        // RTF needs the definitions of all cells before the first cell's text, so the two are
        // collected apart and joined at the end of the row. A positive \trrh is a minimum height:
        // the row may still grow.
        std::string def = "\\trowd\\trgaph" + std::to_string(kCellGap) + "\\trleft0\\trrh" + N(row.height);
        std::string cells;
        std::string pictures = shapes(row.page, row.firstLine, row.lineCount);
        // A row may have fewer or more cells than the table has columns; only those with both are
        // written.
        const size_t count = std::min(b.columns.size(), row.cells.size());
        for (size_t c = 0; c < count;) {
            const TableCellContent& cell = row.cells[c];
            // Keeps the span within the row: with 3 cells, a span of 5 at index 1 becomes 2, and 0
            // becomes 1. The right edge is then that of the last column covered, and the covered
            // cells' own texts are not written.
            const size_t span = std::clamp<size_t>(static_cast<size_t>(cell.span), 1, count - c);
            if (b.border != 0)
                def +=
                    "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border;
            def += "\\cellx" + N(right[c + span - 1]);
            FontSpec f = row.font;
            // An unset value leaves the row font's emphasis; a set one overrides it, also to
            // switch it off.
            if (cell.bold) f.bold = *cell.bold;
            if (cell.italic) f.italic = *cell.italic;
            cells += "\\pard\\plain\\intbl\\nowidctlpar" +
                     std::string(kAlign[std::clamp(b.columns[c].align, 0, 2)]) +
                     (row.keepWithNext ? "\\keepn" : "") + lineHeight(MetricsOf(f).lineHeight) +
                     fontCodes(f) + pictures + RtfEscape(Q(cell.text)) + "\\cell\n";
            // The shapes belong to the row once, so they go into its first cell only.
            pictures.clear();
            c += span;
        }
        body_ += def + "\n" + cells + "\\row\n";
    }
}

std::string Writer::run() {
    // Must be sized before any block is written, since shapes() treats a page beyond the list as
    // having no pictures to write.
    pagePicturesDone_.assign(static_cast<size_t>(doc_.pageCount()), false);
    // Claims index 0 for Arial, the font \deff0 in the head names as default.
    fontIndex(QStringLiteral("Arial"));
    const auto& blocks = doc_.blocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        if (b.kind == Block::Paragraph) paragraph(b);
        // Moves i past the runs it joined; b still refers to the block the line began with.
        if (b.kind == Block::TextAt) textLine(i);
        if (b.kind == Block::Table) table(b);
    }
    // Pages that hold nothing but pictures (or nothing) still get their page.
    for (int p = page_ + 1; p < doc_.pageCount(); ++p) {
        // Each page gets a paragraph of its own, because several moves without one between them
        // would leave a single break.
        pageTo(p);
        body_ += paragraphStart() + "\\fs2\\sl-20\\slmult0 " + shapes(p, 0, 0) + "\\par\n";
    }
    std::string head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    std::vector<std::pair<int, QString>> byIndex;
    for (const auto& [name, index] : fonts_) byIndex.emplace_back(index, name);
    // The map yields fonts by name; the table is written by number.
    std::sort(byIndex.begin(), byIndex.end());
    for (const auto& [index, name] : byIndex)
        head += "{\\f" + std::to_string(index) + "\\fswiss\\fcharset0 " + RtfEscape(name) + ";}";
    head += "}\n{\\colortbl;\\red0\\green0\\blue0;}\n";
    head += "\\paperw" + N(kPageWidth) + "\\paperh" + N(kPageHeight) + "\\margl" + N(doc_.marginLeft()) +
            "\\margr" + N(doc_.marginRight()) + "\\margt" + N(doc_.marginTop()) + "\\margb" +
            N(doc_.marginBottom()) + "\n";
    head += "\\sectd\\pgwsxn" + N(kPageWidth) + "\\pghsxn" + N(kPageHeight) + "\\marglsxn" +
            N(doc_.marginLeft()) + "\\margrsxn" + N(doc_.marginRight()) + "\\margtsxn" + N(doc_.marginTop()) +
            "\\margbsxn" + N(doc_.marginBottom()) + "\n";
    return head + body_ + "}\n";
}

}  // namespace

std::string RtfEscape(const QString& text) {
    std::string s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Drops the first half of a CR LF pair, so the pair gives one line break, not two.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) continue;
        if (c == u'\r' || c == u'\n') {
            s += "\\line ";
        } else if (c == u'\t') {
            s += "\\tab ";
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            // Other control characters carry nothing printable.
        } else if (c < 0x80) {
            s += static_cast<char>(c);
        } else {
            s += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
        }
    }
    return s;
}

std::string RtfText(const ReportDocument& document, const std::vector<AnchoredPicture>& pictures) {
    return Writer(document, pictures).run();
}

void WriteRtfFile(const ReportDocument& document, const std::string& path,
                  const std::vector<AnchoredPicture>& pictures) {
    // The whole text is built before the file is touched, so a failure while building leaves
    // `path` as it was.
    basic::ReplaceFile(path, RtfText(document, pictures));
}

}  // namespace print
