/*
 * Runs the poppler tools and LibreOffice as child processes and turns what they print or write
 * into pages, words and counts that tests can check. Each tool goes through RunTool, and its
 * callers turn a failure into an empty result or -1 instead of stopping the test. PdfPageDeparture
 * brings two sides together: LayoutWords reads the words out of the laid-out document, PdfWords
 * reads them back from the file, and the two are compared page by page.
 */
#include "pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "print/office_conversion.h"

namespace printtest {

void GiveOfficeTheToolsTime() {
    print::SetOfficeTimeoutMs(kToolTimeoutMs);
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess p;
    p.start(program, arguments);
    // A tool that does not start or runs too long leaves output untouched; the destructor of p
    // kills one still running.
    if (!p.waitForStarted() || !p.waitForFinished(kToolTimeoutMs)) return false;
    // Stored before the exit is judged, so a tool that ends with an error still hands over what it
    // printed.
    if (output) *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::vector<std::vector<PdfWord>> PdfWords(const QString& pdf) {
    std::vector<std::vector<PdfWord>> pages;
    QByteArray html;
    if (!RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &html))
        return pages;
    // Page openings and words are matched by one pattern so that they come in file order: a page
    // tag, two words and another page tag give two pages, the second empty.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    auto it = tag.globalMatch(QString::fromUtf8(html));
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.emplace_back();
            continue;
        }
        // pages.back() needs a page, so a word ahead of the first page tag is dropped.
        if (pages.empty()) continue;
        QString text = m.captured(5);
        // The ampersand is decoded last: "&amp;lt;" stands for the text "&lt;" and would end as
        // "<" if it were decoded first.
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                m.captured(4).toDouble(), text});
    }
    return pages;
}

QString PdfText(const QString& pdf) {
    QByteArray text;
    RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text);
    return QString::fromUtf8(text);
}

std::vector<QString> OfficePdfs(const std::vector<std::string>& documents) {
    QTemporaryDir work;  // LibreOffice's own profile and its output folder
    const QString out = work.filePath(QStringLiteral("out"));
    QStringList inputs, names;
    for (const std::string& document : documents) {
        inputs << QString::fromStdString(document);
        // Only the last suffix is cut and the folder is ignored, so a/x.doc and b/x.doc both give
        // "x" and are refused below.
        names << QFileInfo(inputs.back()).completeBaseName();
    }
    if (names.removeDuplicates() > 0) return {};  // their PDFs would meet in the output folder
    if (!work.isValid() || !QDir().mkpath(out) ||
        !RunTool(QStringLiteral("soffice"), print::OfficeArguments(work.filePath(QStringLiteral("profile")),
                                                                   QStringLiteral("pdf"), out, inputs)))
        return {};
    std::vector<QString> pdfs;
    for (const std::string& document : documents) {
        const QFileInfo info(QString::fromStdString(document));
        const QString pdf = info.dir().filePath(info.completeBaseName() + QStringLiteral("_back.pdf"));
        // QFile::copy does not overwrite, so the PDF of an earlier run has to go first.
        QFile::remove(pdf);
        // The copy has to be made here because the output folder is deleted with work on return.
        if (!QFile::copy(QDir(out).filePath(info.completeBaseName() + QStringLiteral(".pdf")), pdf))
            return {};
        pdfs.push_back(pdf);
    }
    return pdfs;
}

int PdfPageCount(const QString& pdf) {
    QByteArray info;
    if (!RunTool(QStringLiteral("pdfinfo"), {pdf}, &info)) return -1;
    static const QRegularExpression pages(QStringLiteral(R"re(Pages:\s+(\d+))re"));
    const auto m = pages.match(QString::fromUtf8(info));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::vector<std::vector<LayoutWord>> LayoutWords(const print::ReportDocument& doc) {
    std::vector<std::vector<LayoutWord>> pages;
    for (const print::Page& page : doc.pages()) {
        pages.emplace_back();
        for (const print::PlacedText& t : page.texts)
            for (const auto& [x, word] : t.words)
                pages.back().push_back({x, t.baseline, t.ascent, t.descent, word});
    }
    return pages;
}

namespace {

// The characters of some words, blanks left out, sorted.
QString SortedGlyphs(const QStringList& words) {
    // Sorting makes word limits and reading order irrelevant: "ab", "c" and "c", "ab" both become
    // "abc". Characters in another order or place on the page are therefore not seen as a
    // difference.
    QString glyphs = words.join(QString()).remove(QLatin1Char(' '));
    std::sort(glyphs.begin(), glyphs.end());
    return glyphs;
}

}  // namespace

QString PdfPageDeparture(const print::ReportDocument& doc, const QString& pdf) {
    const auto layout = LayoutWords(doc);
    const auto words = PdfWords(pdf);
    // Equal counts let the loop index both lists with p. When pdftotext fails, this reports 0
    // pages in the PDF.
    if (words.size() != layout.size())
        return QStringLiteral("%1 pages in the PDF, %2 in the layout").arg(words.size()).arg(layout.size());
    for (size_t p = 0; p < layout.size(); ++p) {
        QStringList laid, written;
        for (const LayoutWord& w : layout[p]) laid << w.text;
        for (const PdfWord& w : words[p]) written << w.text;
        // The two texts go into one arg call, so a "%3" inside the page text is not taken for a
        // place to fill.
        if (SortedGlyphs(laid) != SortedGlyphs(written))
            return QStringLiteral("page %1 of the PDF holds \"%2\", the layout's \"%3\"")
                .arg(p + 1)
                .arg(written.join(QLatin1Char(' ')), laid.join(QLatin1Char(' ')));
    }
    return {};
}

}  // namespace printtest
