/*
 * Writes the laid-out pages as tab-separated lines that can be compared as text. Within a page the
 * pictures come first, then the texts, each group in the order the page holds it; ruled lines are
 * left out.
 */
#include "print/page_dump.h"

#include <cmath>

#include "basic/number_text.h"
#include "frame/qt_text.h"

namespace print {

using frame::S;

namespace {
// Rounds to the nearest whole twip, halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string Whole(double v) {
    return std::to_string(std::lround(v));
}
}  // namespace

std::string PageDump(const ReportDocument& document) {
    std::string out;
    for (int p = 0; p < document.pageCount(); ++p) {
        const Page& page = document.pages()[static_cast<size_t>(p)];
        const std::string number = std::to_string(p + 1);
        // The line ends in a tab with nothing after it, so pictures have the same five columns as
        // texts.
        for (const PlacedPicture& pic : page.pictures)
            out += number + "\t" + Whole(pic.rect.left()) + "\t" + Whole(pic.rect.top()) + "\tpicture " +
                   Whole(pic.rect.width()) + "x" + Whole(pic.rect.height()) + "\t\n";
        for (const PlacedText& t : page.texts) {
            std::string style = S(t.font.name) + " " + basic::SingleText(t.font.size);
            if (t.font.bold) style += " bold";
            if (t.font.italic) style += " italic";
            out += number + "\t" + Whole(t.x) + "\t" + Whole(t.baseline) + "\t" + style + "\t" + S(t.text) +
                   "\n";
        }
    }
    return out;
}

}  // namespace print
