// Every warning code the modules and the program can raise has a text in both databases.  The
// codes are gathered from the sources when the test runs, so that a code added later without a
// text fails here.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <map>
#include <set>

#include "products.h"

namespace {

// Code literals in the sources of the modules and the program, with the first file naming
// each.  Test folders are left out: tests may use codes that have no text on purpose.
std::map<QString, QString> CodesInSources() {
    std::map<QString, QString> codes;
    static const QRegularExpression literal("\\bW[05]\\d{3}\\b");
    for (const char* folder : {"meridel", "folquin", "common", "app"}) {
        QDirIterator it(QString(SOURCE_ROOT) + folder, {"*.cpp", "*.h", "*.txt", "*.dat"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Judged inside the source tree, which may itself lie in a folder named tests.
            const QString inTree = path.mid(QString(SOURCE_ROOT).size());
            if (inTree.contains("/tests/")) continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = literal.globalMatch(text); m.hasNext();) codes.emplace(m.next().captured(), inTree);
        }
    }
    return codes;
}

class MessageTexts : public ::testing::TestWithParam<int> {};

TEST_P(MessageTexts, EveryCodeInTheSourcesHasAText) {
    const int version = GetParam();
    const auto codes = CodesInSources();
    ASSERT_GT(codes.size(), 100u);  // the modules are there
    for (const auto& [code, file] : codes) {
        frame::RecordSet rs = products_test::RunQuery(version, "Get_Message", {{"[CODE?]", code}});
        EXPECT_EQ(rs.recordCount(), 1) << code.toStdString() << " (" << file.toStdString() << ") has no text";
    }
}

// A text holds at most two values, but for the item of an input outside its domain, which names the
// value and both ends of the range (three values) and, as texts, the slot and the words of each end;
// the item of a side without a fluid names the side as a text.
TEST_P(MessageTexts, TextsArePlainWithAtMostTwoValues) {
    QSqlQuery q(products_test::Database(GetParam()).connection());
    ASSERT_TRUE(q.exec("SELECT CODE, Message FROM Messages"));
    static const QRegularExpression code("^W[05]\\d{3}$");
    int rows = 0;
    while (q.next()) {
        ++rows;
        const QString c = q.value(0).toString(), text = q.value(1).toString();
        EXPECT_TRUE(code.match(c).hasMatch()) << c.toStdString();
        const bool domain = c == "W5594";
        EXPECT_LE(text.count("%V"), domain ? 3 : 2) << c.toStdString();
        EXPECT_EQ(text.count("%S"), domain ? 3 : c == "W5595" ? 1 : 0) << c.toStdString();
        EXPECT_FALSE(text.trimmed().isEmpty()) << c.toStdString();
        EXPECT_FALSE(text.contains('\n') || text.contains('/') || text.contains('_')) << c.toStdString();
    }
    EXPECT_GE(rows, 220);
}

// The warnings of checks on the shell side name that side: the shell-side pressure drop of the
// secondary fluid in the evaporator (W0802, W0825), its wall and mean temperatures near the
// freezing point (W0570, W0571, W0573), the desuperheater's shell-side pressure drop (W0042).
TEST_P(MessageTexts, ShellSideChecksNameTheShellSide) {
    for (const char* code : {"W0802", "W0825", "W0570", "W0571", "W0573", "W0042"}) {
        frame::RecordSet rs = products_test::RunQuery(GetParam(), "Get_Message", {{"[CODE?]", code}});
        frame::DbError err;
        const QString text = rs.text("Message", err);
        EXPECT_TRUE(text.startsWith("Shell-side")) << code << ": " << text.toStdString();
        EXPECT_FALSE(text.contains("Tube-side")) << code;
    }
}

// Items raised at their limit too, whose two values may be equal: a gas outlet at the dew
// temperature (W5607, the vapour has no state there) and a temperature-correction parameter on the
// largest one its arrangement reaches (W0803, W5802, where F falls to 0).  Their texts hold between
// equal values.
TEST_P(MessageTexts, ItemsRaisedAtTheirLimitSayAtOr) {
    const std::pair<const char*, const char*> expected[] = {
        {"W5607", "%V is at or below the dew temperature %V"},
        {"W0803", "%V is at or above %V"},
        {"W5802", "%V is at or above %V"},
    };
    for (const auto& [code, words] : expected) {
        frame::RecordSet rs = products_test::RunQuery(GetParam(), "Get_Message", {{"[CODE?]", code}});
        frame::DbError err;
        const QString text = rs.text("Message", err);
        EXPECT_TRUE(text.contains(words)) << code << ": " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothDatabases, MessageTexts, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(products_test::kVersionName[info.param]);
                         });

}  // namespace
